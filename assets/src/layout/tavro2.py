from common import *
from stage import *
from figures import arms_up, path
import random
W, H, DEST = target("tavro2")
dx, dy, X0, Y0, X1, Y1 = frame(W, H)
DRAPES = 1120 + dy           # the drapes come down onto the boards, in the picture's own units
o = [svg_open(W, H, title="The water cell")]
o.append('<defs>')
o.append(stage_defs(W, DRAPES))
o.append(padlock_defs())
o.append(padlock_defs("S", body_hi="#d9cfb6", body="#8a8372", body_lo="#3a342c").replace('id="Spadlock"', 'id="padlockS"'))
o.append('''
  <radialGradient id="bg" cx="400" cy="600" r="620" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#5a0e16"/><stop offset="0.55" stop-color="#2e060b"/><stop offset="1" stop-color="#0c0203"/>
  </radialGradient>
  <linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2f7e7a"/><stop offset="0.08" stop-color="#1f615f"/><stop offset="0.6" stop-color="#123e40"/><stop offset="1" stop-color="#08201f"/>
  </linearGradient>
  <linearGradient id="waterH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.45"/><stop offset="0.3" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.7" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.5"/>
  </linearGradient>
  <linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#5a3e10"/><stop offset="0.35" stop-color="#f2d68a"/><stop offset="0.65" stop-color="#c9a24a"/><stop offset="1" stop-color="#4a320c"/>
  </linearGradient>
  <linearGradient id="brassV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f2d68a"/><stop offset="0.5" stop-color="#c9a24a"/><stop offset="1" stop-color="#5a3e10"/>
  </linearGradient>
  <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6a3a1c"/><stop offset="1" stop-color="#2a140a"/>
  </linearGradient>
  <clipPath id="glass"><rect x="258" y="362" width="284" height="680"/></clipPath>
''')
o.append('</defs>')
o.append(f'<g transform="translate({f(dx)},{f(dy)})">')
o.append(f'<rect {full(X0, Y0, W, H)} fill="url(#bg)"/>')
o.append(beam(320, 480, 150, 650, 1040, top=Y0 - 20))
o.append(floor(1000, x0=X0, x1=X1, bottom=Y1))
o.append('</g>')
o.append(drapes(5, W, DRAPES))
o.append(f'<g transform="translate({f(dx)},{f(dy)})">')
# the figure, hanging head down by the ankles
fig = path(arms_up())
o.append('<ellipse cx="400" cy="1112" rx="250" ry="20" fill="#000" opacity="0.6" filter="url(#blur6)"/>')
# feet above the stocks
for d in (-1, 1):
    X = lambda u: f(400 + d * u)
    foot = (f"M{X(5)},314 L{X(6)},270 C{X(6)},256 {X(8)},246 {X(16)},244 L{X(52)},250 "
            f"C{X(62)},252 {X(64)},262 {X(56)},266 L{X(36)},272 C{X(32)},282 {X(31)},296 {X(31)},314 Z")
    o.append(f'<path d="{foot}" fill="#0a0405"/>')
# the water and everything behind the glass
o.append('<g clip-path="url(#glass)">')
o.append('<rect x="258" y="362" width="284" height="680" fill="url(#water)" opacity="0.85"/>')
o.append(f'<path transform="translate(400,552) rotate(180) scale(0.95)" d="{fig}" fill="#031010" opacity="0.9"/>')
o.append(f'<path transform="translate(403,549) rotate(180) scale(0.95)" d="{fig}" fill="none" stroke="#7fc4b4" stroke-width="2" opacity="0.25"/>')
o.append('<rect x="258" y="362" width="284" height="680" fill="url(#waterH)"/>')
o.append('<path d="M258,376 Q330,368 400,376 T542,374 V362 H258 Z" fill="#bfe3d6" opacity="0.35"/>')
# light in the water
o.append('<path d="M300,362 L340,362 L260,1040 L230,1040 Z M420,362 L445,362 L380,1040 L360,1040 Z" fill="#d8f0e4" opacity="0.06"/>')
rnd = random.Random(11)
for i in range(38):
    x = rnd.uniform(270, 530); y = rnd.uniform(400, 1020); r = rnd.uniform(2, 7)
    if abs(x - 400) < 60 and y > 420: x += 90 if x > 400 else -90
    o.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="#d8f0e4" stroke-width="1.3" opacity="{0.25 + 0.35 * rnd.random():.2f}"/>')
# reflections on the front pane
o.append('<rect x="272" y="362" width="16" height="680" fill="#fff" opacity="0.07"/>')
o.append('<rect x="296" y="362" width="5" height="680" fill="#fff" opacity="0.08"/>')
o.append('<rect x="505" y="362" width="10" height="680" fill="#fff" opacity="0.05"/>')
o.append('</g>')
# brass frame
o.append('<rect x="234" y="346" width="28" height="706" rx="4" fill="#120607"/><rect x="238" y="350" width="20" height="698" fill="url(#brass)"/>')
o.append('<rect x="538" y="346" width="28" height="706" rx="4" fill="#120607"/><rect x="542" y="350" width="20" height="698" fill="url(#brass)"/>')
for y in (520, 700, 880):
    o.append(f'<rect x="238" y="{y}" width="20" height="8" fill="#5a3e10"/><rect x="542" y="{y}" width="20" height="8" fill="#5a3e10"/>')
# plinth
o.append('<path d="M214,1040 H586 L600,1096 H200 Z" fill="#120607"/>')
o.append('<path d="M220,1044 H580 L592,1092 H208 Z" fill="url(#brassV)"/>')
o.append('<path d="M226,1060 H574" stroke="#5a3e10" stroke-width="3"/>')
# the stocks that hold the ankles, with padlocks
o.append('<rect x="218" y="300" width="364" height="56" rx="6" fill="#120607"/>')
o.append('<rect x="223" y="305" width="354" height="46" rx="4" fill="url(#wood)"/>')
o.append('<path d="M226,328 H574" stroke="#120607" stroke-width="2" opacity="0.6"/>')
o.append('<rect x="223" y="305" width="354" height="7" fill="#f2d68a" opacity="0.25"/>')
for x in (232, 560):
    o.append(f'<circle cx="{x + 4}" cy="328" r="5" fill="#c9a24a" stroke="#120607" stroke-width="2"/>')
o.append('<use href="#padlockS" transform="translate(226,372) scale(0.34)"/>')
o.append('<use href="#padlockS" transform="translate(574,372) scale(0.34)"/>')
o.append('</g>')
o.append(grain(W, H))
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
