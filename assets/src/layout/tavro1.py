from common import *
from stage import beam
import math
W, H, DEST = target("tavro1")
dx, dy, X0, Y0, X1, Y1 = frame(W, H)
o = [svg_open(W, H, title="Handcuffs and chains")]
o.append('<defs>')
o.append(link_defs())
o.append(padlock_defs())
o.append(cuff_defs())
o.append(f'''
  <radialGradient id="bg" cx="400" cy="560" r="640" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#6a111a"/><stop offset="0.45" stop-color="#3a070d"/><stop offset="1" stop-color="#0e0304"/>
  </radialGradient>
  <linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.0"/><stop offset="0.35" stop-color="#f3e6c4" stop-opacity="0.10"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0.16"/>
  </linearGradient>
  <radialGradient id="pool" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.22"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="rayFade" cx="400" cy="620" r="520" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <mask id="rayMask"><rect {full(X0, Y0, W, H)} fill="url(#rayFade)"/></mask>
  <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="14"/></filter>
  <filter id="shadow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter>
''')
o.append('</defs>')
o.append(f'<g transform="translate({f(dx)},{f(dy)})">')
o.append(f'<rect {full(X0, Y0, W, H)} fill="url(#bg)"/>')
# faint rays behind the cuffs
o.append('<g mask="url(#rayMask)">' + rays(400, 600, 36, 1200, "#c9a24a", 0.5, rot=3, extra='opacity="0.06"') + '</g>')
# spotlight from the top
o.append(beam(330, 470, 100, 700, 1000, top=Y0 - 20))
o.append('<ellipse cx="400" cy="930" rx="330" ry="70" fill="url(#pool)"/>')
# stage floor
o.append(f'<rect {full(X0, 960, W, Y1 - 960)} fill="#1a0606"/>')
o.append('<path d="' + " ".join(f"M{400+(x-400)*0.35:.0f},960 L{400+(x-400)*(0.35+0.65*(Y1-960)/240):.0f},{f(Y1)}" for x in range(-600, 1401, 100)) + '" stroke="#0a0203" stroke-width="3"/>')
o.append(f'<rect {full(X0, 955, W, 8)} fill="#7d5a1e" opacity="0.7"/>')
o.append('<ellipse cx="400" cy="1020" rx="360" ry="60" fill="url(#pool)"/>')
# long chain hanging across, the cuffs hang from it
c1 = sag((X0 - 30, 400), (X1 + 30, 380), 120)
o.append(chain(c1, pitch=27, scale=1.15))
o.append('<ellipse cx="400" cy="985" rx="260" ry="22" fill="#000" opacity="0.5" filter="url(#shadow)"/>')
import math
def place(cx, cy, ang):
    e = (cx + 128 * math.cos(math.radians(ang)), cy + 128 * math.sin(math.radians(ang)))
    return e
e1 = place(262, 700, -38); e2 = place(538, 700, 180 + 38)
top = (400, 508)
v = bez(e1, (e1[0] + 10, e1[1] - 60), (top[0] - 30, top[1]), top, 100) + bez(top, (top[0] + 30, top[1]), (e2[0] - 10, e2[1] - 60), e2, 100)[1:]
o.append(chain(v, pitch=26, scale=0.9, start=6))
o.append('<use href="#cuff" transform="translate(262,700) rotate(-38)"/>')
o.append('<use href="#cuff" transform="translate(538,700) rotate(218)"/>')
# a padlock hanging from the chain on the right
# hung on the chain where it crosses x = 676, 67 below it as on the 800-wide chain
lock_y = 67.3 + min(c1, key=lambda p: abs(p[0] - 676))[1]
o.append(f'<use href="#padlock" transform="translate(676,{f(lock_y)}) rotate(8) scale(0.9)"/>')
# on the boards: a sprung padlock and the key that opened it
o.append('<ellipse cx="150" cy="1046" rx="80" ry="12" fill="#000" opacity="0.6" filter="url(#shadow)"/>')
o.append('<g transform="translate(150,1000) rotate(-12) scale(0.8)">')
sh = "M-30,-30 V-86 A30,30 0 0 1 30,-86 V-62"
o.append(f'<path d="{sh}" fill="none" stroke="#0d0806" stroke-width="20"/>')
o.append(f'<path d="{sh}" fill="none" stroke="url(#lockSh)" stroke-width="13"/>')
o.append('<rect x="-52" y="-44" width="104" height="88" rx="14" fill="#0d0806"/>')
o.append('<rect x="-48" y="-40" width="96" height="80" rx="11" fill="url(#lockBody)"/>')
o.append('<path d="M-42,-30 H42 M-42,30 H42" stroke="#6e4f18" stroke-width="2.5" opacity="0.7"/>')
o.append('<path d="M0,-16 a9,9 0 0 1 6,15.7 l4,19.3 h-20 l4,-19.3 A9,9 0 0 1 0,-16 Z" fill="#0d0806"/>')
o.append('</g>')
o.append('<ellipse cx="640" cy="1062" rx="100" ry="10" fill="#000" opacity="0.6" filter="url(#shadow)"/>')
o.append('<g transform="translate(650,1044) rotate(-8) scale(0.85)">')
for stroke, fill, w in (("#0d0806", "#0d0806", 7), (None, "url(#lockBody)", 0)):
    st = f'stroke="{stroke}" stroke-width="{w}" stroke-linejoin="round"' if stroke else ""
    o.append(f'<path d="M-62,-6 H70 V6 H62 V20 H54 V12 H46 V22 H38 V6 H-62 Z" fill="{fill}" {st}/>')
    o.append(f'<circle cx="-84" cy="0" r="26" fill="{fill}" {st}/>')
o.append('<circle cx="-84" cy="0" r="12" fill="#1a0606"/>')
o.append('<path d="M-56,-3 H66" stroke="#fbf3dc" stroke-width="1.6" opacity="0.7"/>')
o.append('</g>')
# glints
for x, y, r in [(225, 630, 18), (590, 640, 14), (712, 480, 10), (420, 560, 9), (120, 480, 8)]:
    o.append(sparkle(x, y, r, "#fbf3dc", 'opacity="0.85"'))
o.append('</g>')
o.append(grain(W, H))
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
