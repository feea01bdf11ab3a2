from common import *
from stage import *
W, H, DEST = target("tavro3")
dx, dy, X0, Y0, X1, Y1 = frame(W, H)
o = [svg_open(W, H, title="The padlocked trunk")]
o.append('<defs>')
o.append(stage_defs())
o.append(link_defs())
o.append(padlock_defs())
o.append(f'''
  <radialGradient id="bg" cx="400" cy="640" r="640" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#641019"/><stop offset="0.5" stop-color="#33070c"/><stop offset="1" stop-color="#0c0203"/>
  </radialGradient>
  <radialGradient id="rayFade" cx="400" cy="640" r="560" gradientUnits="userSpaceOnUse">
    <stop offset="0.2" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <mask id="rayMask"><rect {full(X0, Y0, W, H)} fill="url(#rayFade)"/></mask>
  <linearGradient id="plank" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7a4420"/><stop offset="0.5" stop-color="#5c3014"/><stop offset="1" stop-color="#3a1c0a"/>
  </linearGradient>
  <linearGradient id="lidG" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8a5028"/><stop offset="1" stop-color="#4a240e"/>
  </linearGradient>
  <linearGradient id="brassV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f2d68a"/><stop offset="0.5" stop-color="#c9a24a"/><stop offset="1" stop-color="#5a3e10"/>
  </linearGradient>
  <linearGradient id="brassH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#5a3e10"/><stop offset="0.4" stop-color="#f2d68a"/><stop offset="0.7" stop-color="#c9a24a"/><stop offset="1" stop-color="#5a3e10"/>
  </linearGradient>
  <linearGradient id="shadeBody" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.45"/><stop offset="0.25" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.75" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.5"/>
  </linearGradient>
  <linearGradient id="rope" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3a2a14"/><stop offset="0.5" stop-color="#a88a5a"/><stop offset="1" stop-color="#3a2a14"/>
  </linearGradient>
''')
o.append('</defs>')
o.append(f'<g transform="translate({f(dx)},{f(dy)})">')
o.append(f'<rect {full(X0, Y0, W, H)} fill="url(#bg)"/>')
o.append('<g mask="url(#rayMask)">' + rays(400, 640, 32, 1100, "#e8c46a", 0.5, rot=5, extra='opacity="0.07"') + '</g>')
o.append(beam(330, 470, 120, 680, 900, top=Y0 - 20))
o.append(floor(930, glow_rx=360, x0=X0, x1=X1, bottom=Y1))
# rope and hook lowering the trunk
top = Y0 - 10
o.append(f'<rect x="393" y="{f(top)}" width="14" height="{f(290 - top)}" fill="#120607"/><rect x="395" y="{f(top)}" width="10" height="{f(290 - top)}" fill="url(#rope)"/>')
o.append('<path d="M395,0 ' + " ".join(f"M395,{y} l10,8" for y in range(-9 * int(-top // 9), 290, 9)) + '" stroke="#2a1c0c" stroke-width="1.5"/>')
o.append('<circle cx="400" cy="304" r="16" fill="none" stroke="#120607" stroke-width="11"/><circle cx="400" cy="304" r="16" fill="none" stroke="#c9c0a8" stroke-width="6"/>')
# lifting chains from the ring to the lid corners
o.append(chain(bez((398, 318), (330, 380), (260, 430), (196, 474)), pitch=27, scale=0.95))
o.append(chain(bez((402, 318), (470, 380), (540, 430), (604, 474)), pitch=27, scale=0.95))
# shadow on the boards
o.append('<ellipse cx="400" cy="958" rx="270" ry="20" fill="#000" opacity="0.7" filter="url(#blur6)"/>')
# trunk body
X0, X1, YL, YS, YB = 160, 640, 470, 560, 870
o.append(f'<rect x="{X0 - 5}" y="{YS - 5}" width="{X1 - X0 + 10}" height="{YB - YS + 10}" rx="10" fill="#120607"/>')
for i, y in enumerate(range(YS, YB, 52)):
    h = min(52, YB - y)
    o.append(f'<rect x="{X0}" y="{y}" width="{X1 - X0}" height="{h}" fill="url(#plank)"/>')
    o.append(f'<path d="M{X0},{y} H{X1}" stroke="#1a0a04" stroke-width="2.5"/>')
o.append(f'<rect x="{X0}" y="{YS}" width="{X1 - X0}" height="{YB - YS}" fill="url(#shadeBody)"/>')
# domed lid
lid = f"M{X0 - 5},{YS} V{YL + 20} Q{X0 - 5},{YL - 4} {X0 + 30},{YL - 8} Q400,{YL - 40} {X1 - 30},{YL - 8} Q{X1 + 5},{YL - 4} {X1 + 5},{YL + 20} V{YS} Z"
o.append(f'<path d="{lid}" fill="#120607"/>')
lid_in = f"M{X0},{YS - 4} V{YL + 20} Q{X0},{YL} {X0 + 30},{YL - 3} Q400,{YL - 34} {X1 - 30},{YL - 3} Q{X1},{YL} {X1},{YL + 20} V{YS - 4} Z"
o.append(f'<path d="{lid_in}" fill="url(#lidG)"/>')
o.append(f'<path d="M{X0 + 20},{YL + 8} Q400,{YL - 22} {X1 - 20},{YL + 8}" fill="none" stroke="#c08050" stroke-width="2" opacity="0.5"/>')
o.append(f'<path d="M{X0},{YL + 40} H{X1}" stroke="#1a0a04" stroke-width="2.5"/>')
# brass bands and corners
o.append(f'<rect x="{X0 - 6}" y="{YS - 8}" width="{X1 - X0 + 12}" height="16" rx="3" fill="#120607"/><rect x="{X0 - 4}" y="{YS - 6}" width="{X1 - X0 + 8}" height="12" fill="url(#brassV)"/>')
for bx in (238, 538):
    o.append(f'<path d="M{bx},{YL - 14} Q{bx + 12},{YL - 18} {bx + 24},{YL - 20} V{YB} H{bx} Z" fill="#120607"/>')
    o.append(f'<path d="M{bx + 3},{YL - 12} Q{bx + 12},{YL - 15} {bx + 21},{YL - 17} V{YB - 3} H{bx + 3} Z" fill="url(#brassH)"/>')
    for y in range(YL + 10, YB, 44):
        o.append(f'<circle cx="{bx + 12}" cy="{y}" r="3" fill="#5a3e10"/>')
for cx, cy, sx, sy in ((X0, YL + 8, 1, 1), (X1, YL + 8, -1, 1), (X0, YB, 1, -1), (X1, YB, -1, -1)):
    d = (f"M{cx - sx * 5},{cy - sy * 5} H{cx + sx * 50} L{cx + sx * 40},{cy + sy * 13} H{cx + sx * 13} "
         f"V{cy + sy * 40} L{cx - sx * 5},{cy + sy * 50} Z")
    o.append(f'<path d="{d}" fill="url(#brassV)" stroke="#120607" stroke-width="3" stroke-linejoin="round"/>')
    o.append(f'<circle cx="{cx + sx * 5}" cy="{cy + sy * 5}" r="3" fill="#5a3e10"/>')
# chains wrapped across the front, crossing at the lock
o.append(chain(bez((166, 578), (260, 640), (330, 700), (400, 715)) + bez((400, 715), (470, 730), (560, 790), (634, 850))[1:], pitch=27, scale=1.05))
o.append(chain(bez((634, 578), (540, 640), (470, 700), (400, 715)) + bez((400, 715), (330, 730), (240, 790), (166, 850))[1:], pitch=27, scale=1.05, start=13))
# hasp and padlock
o.append('<rect x="380" y="540" width="40" height="62" rx="6" fill="#120607"/><rect x="384" y="544" width="32" height="54" rx="4" fill="url(#brassV)"/>')
o.append('<use href="#padlock" transform="translate(400,672) scale(1.15)"/>')
for x, y, r in ((214, 480, 14), (612, 600, 10), (470, 640, 12), (300, 820, 8)):
    o.append(sparkle(x, y, r, "#fbf3dc", 'opacity="0.85"'))
o.append('</g>')
o.append(grain(W, H))
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
