from common import *
from curtain import *
from boards import BOARD_DEFS, boards, DEPTH
W, H, DEST = target("env1")
FLOOR = H - DEPTH
o = [svg_open(W, H, title="Stage curtain")]
o.append('<defs>')
o.append(fold_defs())
GY = round(560 + (H - 1200) / 2)
o.append(f'''
  <linearGradient id="shadeV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000" stop-opacity="0.75"/><stop offset="{216 / H:.4g}" stop-color="#000" stop-opacity="0.35"/>
    <stop offset="0.55" stop-color="#000" stop-opacity="0.15"/><stop offset="{1 - 180 / H:.4g}" stop-color="#000" stop-opacity="0.45"/><stop offset="1" stop-color="#000" stop-opacity="0.7"/>
  </linearGradient>
  <linearGradient id="shadeH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.6"/><stop offset="0.22" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.78" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.6"/>
  </linearGradient>
  <radialGradient id="glow" cx="{W / 2:g}" cy="{GY:g}" r="420" gradientUnits="userSpaceOnUse" gradientTransform="translate({W / 2:g} {GY:g}) scale(1 1.4) translate({-W / 2:g} {-GY:g})">
    <stop offset="0" stop-color="#ff9a6a" stop-opacity="0.20"/><stop offset="0.6" stop-color="#ff9a6a" stop-opacity="0.07"/><stop offset="1" stop-color="#ff9a6a" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="valance" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1a0305"/><stop offset="0.6" stop-color="#4a0910"/><stop offset="1" stop-color="#2a0508"/>
  </linearGradient>
''' + BOARD_DEFS)
o.append('</defs>')
o.append(f'<rect {full(w=W, h=H)} fill="#1a0305"/>')
o.append(folds(0, W, 0, FLOOR + 5, seed=7))
for fill in ("glow", "shadeV", "shadeH"):
    o.append(f'<rect {full(w=W, h=H)} fill="url(#{fill})"/>')
# stage floor
o.append(boards(W, H))
# swagged valance across the top; on the squarer screens, whose question
# stands higher, the swags hang shallower and the tassels shorter, so a long
# question's first line clears them
SHORT = H <= 1280
DIP = 100 if SHORT else 122
CORD, TASSEL = (44, 18) if SHORT else (52, 34)
TOP = 40        # where the swags meet
FOLD = 1        # the inner folds' depth, to the swag's
if H <= 1200:
    # the squarest screens, where a long question's first line stands 78 from the top:
    # the swags are hung higher and shallower and the tassels shorter still, so that all of
    # the valance ends 20 units above that line
    TOP, DIP, CORD, TASSEL = 28, 76, 34, 12
    FOLD = 0.6
n = 4
sw = [(i * W / n, (i + 1) * W / n) for i in range(n)]
pts = f"M-10,-5 H{W + 10} V{TOP}"
for a, b in reversed(sw):
    pts += f" Q{f((a + b) / 2)},{DIP} {f(a)},{TOP}"
pts += f" L-10,{TOP} Z"
o.append(f'<path d="{pts}" fill="url(#valance)"/>')
trim = f"M{W + 10},{TOP}"
for a, b in reversed(sw):
    trim += f" Q{f((a + b) / 2)},{DIP} {f(a)},{TOP}"
o.append(f'<path d="{trim}" fill="none" stroke="#0a0102" stroke-width="9"/>')
o.append(f'<path d="{trim}" fill="none" stroke="#9c7a36" stroke-width="4" opacity="0.75"/>')
o.append(f'<path d="{trim}" fill="none" stroke="#f2d68a" stroke-width="1.2" stroke-dasharray="2 5" opacity="0.5"/>')
# inner swag folds
for a, b in sw:
    m = (a + b) / 2
    for k, off in enumerate((14, 30)):
        o.append(f'<path d="M{f(a + 18)},{f(TOP - 2)} Q{f(m)},{f(DIP - off * FOLD)} {f(b - 18)},{f(TOP - 2)}" fill="none" stroke="#000" stroke-width="3" opacity="0.35"/>')
# tassels where the swags meet
for i in range(1, n):
    x = i * W / n
    o.append(f'<path d="M{f(x)},{TOP - 4} V{CORD}" stroke="#9c7a36" stroke-width="3"/>')
    o.append(f'<path d="M{f(x - 7)},{CORD} h14 l5,{TASSEL} h-24 Z" fill="#7d5a1e" stroke="#0a0102" stroke-width="2.5"/>')
    o.append(f'<circle cx="{f(x)}" cy="{CORD}" r="7" fill="#9c7a36" stroke="#0a0102" stroke-width="2.5"/>')
o.append(grain(W, H))
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
