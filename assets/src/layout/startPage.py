from common import *
from curtain import folds, fold_defs
from stage import stage_defs, drapes
from title_layout import TitleLayout
W, H, DEST = target("startPage")
L = TitleLayout(W, H)
cx, SY = L.cx, L.medal_y          # the sunburst shines from behind the portrait
DRAPES = H - 80
o = [svg_open(W, H, title="Title screen backdrop")]
o.append('<defs>')
o.append(stage_defs(W, DRAPES))
o.append(fold_defs("v", dark="#2a0508", mid="#6a0e16", hi="#9a1c24"))
o.append(link_defs(hi="#f7e2a0", mid="#c9a24a", lo="#5a3e10"))
VR = 820 * ((W / 2) ** 2 + (H / 2) ** 2) ** 0.5 / 721   # the vignette reaches the corners at every shape
o.append(f'''
  <radialGradient id="bg" cx="{f(cx)}" cy="{f(SY)}" r="760" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#a51c24"/><stop offset="0.45" stop-color="#6e0b14"/><stop offset="1" stop-color="#1e0306"/>
  </radialGradient>
  <radialGradient id="rayFade" cx="{f(cx)}" cy="{f(SY)}" r="700" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0.25"/>
  </radialGradient>
  <mask id="rayMask"><rect {full(w=W, h=H)} fill="url(#rayFade)"/></mask>
  <radialGradient id="vig" cx="{f(cx)}" cy="{f(H / 2)}" r="{f(VR)}" gradientUnits="userSpaceOnUse">
    <stop offset="0.55" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.65"/>
  </radialGradient>
  <linearGradient id="valance" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a0609"/><stop offset="0.7" stop-color="#7a1119"/><stop offset="1" stop-color="#4a0910"/>
  </linearGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f7e2a0"/><stop offset="0.5" stop-color="#c9a24a"/><stop offset="1" stop-color="#6e4f18"/>
  </linearGradient>
  <radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff6d0" stop-opacity="0.9"/><stop offset="0.3" stop-color="#f2d68a" stop-opacity="0.45"/><stop offset="1" stop-color="#f2d68a" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="apron" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a1208"/><stop offset="1" stop-color="#0c0303"/>
  </linearGradient>
  <linearGradient id="spot" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff2cc" stop-opacity="0.16"/><stop offset="1" stop-color="#fff2cc" stop-opacity="0"/>
  </linearGradient>
''')
o.append('</defs>')
o.append(f'<rect {full(w=W, h=H)} fill="url(#bg)"/>')
o.append('<g mask="url(#rayMask)">' + rays(cx, SY, 32, 1500 + H - 1200, "#2a0306", 0.5, rot=0, extra='opacity="0.22"') + '</g>')
# spotlight beams crossing from the top corners onto the stage
R = L.rail + 24
o.append(f'<path d="M40,60 L150,40 L{f(cx + 220)},{f(R)} L{f(cx - 20)},{f(R)} Z" fill="url(#spot)" filter="url(#soft)"/>')
o.append(f'<path d="M{f(W - 40)},60 L{f(W - 150)},40 L{f(cx - 220)},{f(R)} L{f(cx + 20)},{f(R)} Z" fill="url(#spot)" filter="url(#soft)"/>')
# stars: a pair beside the stars over the name, two pairs beside the portrait
mw = max(L.medal_half_width, 100)
stars = [(cx - 195, 170 + L.letter_dy, 7), (cx + 195, 170 + L.letter_dy, 7),
         (cx - mw - 150, SY - 60, 9), (cx + mw + 150, SY - 60, 9), (cx - mw - 50, SY + 20, 6), (cx + mw + 50, SY + 20, 6)]
for x, y, r in stars:
    o.append(star(x, y, r, "#e8c46a", 'stroke="#2a0508" stroke-width="1.5" opacity="0.9"'))
# side drapes tied back
o.append(drapes(8, W, DRAPES))
o.append(f'<rect {full(w=W, h=H)} fill="url(#vig)"/>')
# the stage apron, with both buttons on it, in front of the footlights
y0 = L.rail
o.append(f'<rect y="{f(y0 + 6)}" width="{W}" height="{f(H - y0 - 6)}" fill="url(#apron)"/>')
o.append('<path d="' + " ".join(f"M{cx+(x-cx)*0.5:.0f},{f(y0 + 14)} L{x:.0f},{H}" for x in (cx + k * 100 for k in range(-9, 10))) + '" stroke="#000" stroke-width="2" opacity="0.5"/>')
o.append(f'<rect y="{f(y0)}" width="{W}" height="14" fill="#120607"/><rect y="{f(y0 + 2)}" width="{W}" height="8" fill="url(#gold)"/>')
n = round((W - 80) / 90) + 1
for i in range(n):
    x = cx + (i - (n - 1) / 2) * 90
    o.append(f'<ellipse cx="{f(x)}" cy="{f(y0 - 4)}" rx="60" ry="26" fill="url(#lamp)"/>')
    o.append(f'<path d="M{f(x - 16)},{f(y0 + 2)} Q{f(x)},{f(y0 - 16)} {f(x + 16)},{f(y0 + 2)} Z" fill="#fff2cc" stroke="#5a3e10" stroke-width="2"/>')
# swagged valance with a gold fringe
n = 3
pts = f"M-10,-5 H{W + 10} V56"
trim = f"M{W + 10},56"
for i in reversed(range(n)):
    a = i * W / n; b = (i + 1) * W / n
    pts += f" Q{f((a + b) / 2)},170 {f(a)},56"
    trim += f" Q{f((a + b) / 2)},170 {f(a)},56"
pts += " L-10,56 Z"
o.append(f'<clipPath id="val"><path d="{pts}"/></clipPath>')
o.append('<g clip-path="url(#val)">' + folds(-20, W + 20, -10, 180, seed=2, prefix="v", wmin=26, wmax=44, hem=False) + '</g>')
o.append(f'<path d="{pts}" fill="url(#valance)" opacity="0.55"/>')
# fringe: short gold strokes along the swag edge
import math
fr = []
for i in range(n):
    a = i * W / n; b = (i + 1) * W / n; m = (a + b) / 2
    for k in range(0, 61):
        t = k / 60
        x = (1 - t) ** 2 * a + 2 * (1 - t) * t * m + t * t * b
        y = (1 - t) ** 2 * 56 + 2 * (1 - t) * t * 170 + t * t * 56
        fr.append(f"M{f(x)},{f(y)} v14")
o.append(f'<path d="{" ".join(fr)}" stroke="#120607" stroke-width="5"/>')
o.append(f'<path d="{" ".join(fr)}" stroke="#d9b25a" stroke-width="2.6"/>')
o.append(f'<path d="{trim}" fill="none" stroke="#120607" stroke-width="11"/>')
o.append(f'<path d="{trim}" fill="none" stroke="url(#gold)" stroke-width="6"/>')
for i in range(1, n):
    x = i * W / n
    o.append(f'<path d="M{f(x)},52 V74" stroke="#d9b25a" stroke-width="3"/>')
    o.append(f'<circle cx="{f(x)}" cy="76" r="9" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
    o.append(f'<path d="M{f(x - 7)},84 Q{f(x)},80 {f(x + 7)},84 L{f(x + 12)},128 Q{f(x)},134 {f(x - 12)},128 Z" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
# gold frame round the poster
o.append(f'<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="6" fill="none" stroke="#120607" stroke-width="9"/>')
o.append(f'<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="6" fill="none" stroke="url(#gold)" stroke-width="5"/>')
o.append(f'<rect x="26" y="26" width="{W - 52}" height="{H - 52}" rx="4" fill="none" stroke="#d9b25a" stroke-width="1.5" opacity="0.8"/>')
for x, y in ((20, 20), (W - 20, 20), (20, H - 20), (W - 20, H - 20)):
    o.append(f'<path d="{poly(star_pts(x, y, 16, 6, n=4, rot=0))}" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
