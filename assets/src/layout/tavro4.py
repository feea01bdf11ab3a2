from common import *
from stage import stage_defs
from figures import jacket, path
import random
W, H, DEST = target("tavro4")
dx, dy, X0, Y0, X1, Y1 = frame(W, H)
o = [svg_open(W, H, title="Hanging upside down in a straitjacket")]
o.append('<defs>')
o.append(stage_defs())
o.append(f'''
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#080203"/><stop offset="0.45" stop-color="#24050a"/><stop offset="0.8" stop-color="#5a0e16"/><stop offset="1" stop-color="#7a1a1a"/>
  </linearGradient>
  <linearGradient id="searchL" x1="0" y1="1" x2="1" y2="0">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.22"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="searchR" x1="1" y1="1" x2="0" y2="0">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.2"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="canvas" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3e3424"/><stop offset="0.45" stop-color="#7a6c4e"/><stop offset="1" stop-color="#342a1c"/>
  </linearGradient>
  <linearGradient id="rope" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3a2a14"/><stop offset="0.5" stop-color="#a88a5a"/><stop offset="1" stop-color="#3a2a14"/>
  </linearGradient>
  <radialGradient id="halo" cx="405" cy="560" r="420" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#8e1620" stop-opacity="0.75"/><stop offset="0.6" stop-color="#5c0a12" stop-opacity="0.35"/><stop offset="1" stop-color="#5c0a12" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="rayFade" cx="405" cy="560" r="520" gradientUnits="userSpaceOnUse">
    <stop offset="0.15" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <mask id="rayMask"><rect {full(X0, Y0, W, H)} fill="url(#rayFade)"/></mask>
  <linearGradient id="bldg" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1a0508"/><stop offset="1" stop-color="#080203"/>
  </linearGradient>
''')
o.append('</defs>')
o.append(f'<rect {full(w=W, h=H)} fill="url(#sky)"/>')
o.append(f'<g transform="translate({f(dx)},{f(dy)})">')
o.append(f'<rect {full(X0, Y0, W, H)} fill="url(#halo)"/>')
o.append('<g mask="url(#rayMask)">' + rays(405, 560, 36, 1100, "#e8c46a", 0.5, rot=2, extra='opacity="0.07"') + '</g>')
rnd = random.Random(4)
# the same density of stars over whatever sky the picture has
for i in range(round(60 * W * (740 - Y0) / (800 * 740))):
    x = rnd.uniform(X0, X1); y = rnd.uniform(Y0 + 20, 760); r = rnd.uniform(0.6, 1.8)
    o.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#f3e6c4" opacity="{0.2 + 0.4 * rnd.random():.2f}"/>')
for x, y, r in ((120, 300, 9), (690, 420, 7), (600, 170, 6)):
    o.append(sparkle(x, y, r, "#f3e6c4", 'opacity="0.5"'))
# searchlights from the street
def searchlight(x0, x1, tip1, tip0, fill):
    """A beam from the street at the bottom edge up to its tip, kept on its line."""
    k = lambda tip, x: tip[0] + (x - tip[0]) * (Y1 - tip[1]) / (1200 - tip[1])
    o.append(f'<path d="M{f(k(tip0, x0))},{f(Y1)} L{f(k(tip1, x1))},{f(Y1)} L{tip1[0]},{tip1[1]} L{tip0[0]},{tip0[1]} Z" fill="url(#{fill})"/>')
searchlight(60, 140, (560, 560), (470, 520), "searchL")
searchlight(740, 660, (330, 580), (420, 540), "searchR")
# skyline
far = f"M{f(X0)},{f(Y1)} V930 H60 V900 H110 V950 H170 V880 H230 V860 H250 V880 H300 V960 H360 V920 H440 V900 H470 V940 H520 V880 H560 V850 H590 V880 H640 V940 H700 V900 H760 V940 H{f(X1)} V{f(Y1)} Z"
o.append(f'<path d="{far}" fill="#2a070c"/>')
# the two near buildings stand on the side edges, as wide as the picture is wider
o.append(f'<path d="M{f(X0)},{f(Y1)} V420 H40 V380 H120 V420 H170 V{f(Y1)} Z" fill="url(#bldg)"/>')
o.append(f'<path d="M640,{f(Y1)} V520 H680 V470 H760 V520 H{f(X1)} V{f(Y1)} Z" fill="url(#bldg)"/>')
o.append(f'<path d="M{f(X0 + 34)},420 H176 M634,520 H{f(X1 + 6)}" stroke="#5a3e10" stroke-width="4"/>')
for (x0, x1, y0) in ((round(X0) + 14, 160, 450), (654, round(X1) - 10, 550)):
    for y in range(y0, round(Y1 - 100), 46):
        for x in range(x0, x1 - 18, 30):
            if rnd.random() < 0.3:
                o.append(f'<rect x="{x + 2}" y="{y}" width="12" height="20" fill="#d9a64a" opacity="{0.25 + 0.3 * rnd.random():.2f}"/>')
# the crowd below
# the crowd below stands on the bottom edge
crowd = [f"M{f(X0)},{f(Y1)} V{f(Y1 - 90)}"]
x = X0
while x < X1:
    w = rnd.uniform(34, 48); top = Y1 - 1200 + rnd.uniform(1060, 1095)
    hat = rnd.random() < 0.45
    if hat:
        crowd.append(f"L{f(x + 4)},{f(top + 30)} L{f(x + 6)},{f(top + 22)} L{f(x + 12)},{f(top + 20)} L{f(x + 13)},{f(top)} Q{f(x + w / 2)},{f(top - 8)} {f(x + w - 13)},{f(top)} L{f(x + w - 12)},{f(top + 20)} L{f(x + w - 6)},{f(top + 22)} L{f(x + w - 4)},{f(top + 30)}")
    else:
        crowd.append(f"L{f(x + 8)},{f(top + 30)} Q{f(x + 8)},{f(top)} {f(x + w / 2)},{f(top)} Q{f(x + w - 8)},{f(top)} {f(x + w - 8)},{f(top + 30)}")
    x += w
crowd.append(f"L{f(X1)},{f(Y1)} Z")
o.append(f'<path d="{" ".join(crowd)}" fill="#050102"/>')
# rope from above down to the ankles
top = Y0 - 10
o.append(f'<rect x="402" y="{f(top)}" width="12" height="{f(252 - top)}" fill="#120607"/><rect x="404" y="{f(top)}" width="8" height="{f(252 - top)}" fill="url(#rope)"/>')
o.append('<path d="' + " ".join(f"M404,{y} l8,7" for y in range(-5 - 8 * int(-Y0 // 8), 250, 8)) + '" stroke="#2a1c0c" stroke-width="1.3"/>')
# the figure, head down, swinging a little
body = path(jacket())
o.append('<g transform="translate(408,530) rotate(183) scale(0.95)">')
o.append('<clipPath id="body"><path d="' + body + '"/></clipPath>')
o.append(f'<path d="{body}" fill="#e8c46a" transform="translate(4,0)"/>')
o.append(f'<path d="{body}" fill="#0d0405"/>')
o.append('<g clip-path="url(#body)">')
# the jacket: canvas from the shoulders to the hips, arms wrapped round the chest
o.append('<rect x="-120" y="-205" width="240" height="236" fill="url(#canvas)"/>')
# sleeves: the arms folded across the chest, one over the other, their ends strapped
for d, yy, shade in ((-1, -70, "#b4a47c"), (1, -112, "#cbbd96")):
    sleeve = f"M{d * 84},-182 C{d * 112},-150 {d * 106},{yy + 20} {d * 70},{yy + 14} C{d * 30},{yy + 8} {-d * 40},{yy - 8} {-d * 88},{yy - 30}"
    o.append(f'<path d="{sleeve}" fill="none" stroke="#1e180e" stroke-width="46" stroke-linecap="round"/>')
    o.append(f'<path d="{sleeve}" fill="none" stroke="{shade}" stroke-width="37" stroke-linecap="round"/>')
    o.append(f'<path d="{sleeve}" fill="none" stroke="#e6dab8" stroke-width="3" stroke-linecap="round" opacity="0.5" transform="translate(0,-11)"/>')
o.append('<path d="M0,-200 V30" stroke="#3a3020" stroke-width="3" opacity="0.6"/>')
for yy in (-14,):
    o.append(f'<rect x="-110" y="{yy}" width="220" height="14" fill="#3a2412"/>')
    o.append(f'<rect x="-12" y="{yy - 3}" width="24" height="20" rx="3" fill="none" stroke="#e8c46a" stroke-width="4"/>')
o.append('<rect x="-8" y="10" width="16" height="60" fill="#3a2412"/>')
o.append('</g>')
o.append('<path d="M0,40 V296" stroke="#3a2a24" stroke-width="2.5"/>')
# rope coiled round the ankles
for yy in (262, 274, 286):
    o.append(f'<path d="M-36,{yy} Q0,{yy + 10} 36,{yy}" fill="none" stroke="#120607" stroke-width="10" stroke-linecap="round"/>')
    o.append(f'<path d="M-36,{yy} Q0,{yy + 10} 36,{yy}" fill="none" stroke="url(#rope)" stroke-width="6" stroke-linecap="round"/>')
o.append('</g>')
o.append('</g>')
o.append(grain(W, H))
o.append('</svg>')
open(DEST, "w").write("\n".join(o))
