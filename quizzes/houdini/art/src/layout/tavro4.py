from common import *
from question_stage import *
from question_band import QuestionLayout
from figures import jacket, path
import random
W, H, DEST = target("tavro4")
L = QuestionLayout(W, H)
# Hanging upside down in a straitjacket from a crane's arm, over a night street: city
# blocks either side of the band, the figure in its middle, the crane's mast in the street
# to its right, the crowd behind the boards' front edge to the left and right of the hint
# key. Nothing behind the question or the answers.
fade = min(FADE, L.band_h / 4)
top, bottom = L.band_top + fade, L.band_bottom - fade
room = bottom - top
arm_y = top + max(6, min(18, room * 0.06))      # the crane's arm, along the band's top
fs = min(0.72, (room - (arm_y - top) - 30) / 620)
fig_top = bottom - 4 - 610 * fs                  # the ankles, the figure's highest point
if room < 160:      # short bands: the arm and the head reach into the band's fades
    arm_y = L.band_top + fade * 0.5
    fs = (L.band_bottom - 4 - arm_y - 16) / 610
    fig_top = L.band_bottom - 4 - 610 * fs
FX = L.cx           # where the figure hangs
if L.tight:
    # The squarest shapes: the crane's arm runs below a long question's last line, the
    # figure hangs from it at full strength, off to the right so that it shows beside the
    # clue's card, and only at the sides, beyond the lettering, do the city blocks rise to
    # the band's top.
    FX = L.cx + min(250, L.W / 2 - 130)
    arm_y = L.lines_foot + 20
    fs = (bottom - 4 - (arm_y + 16)) / 610
    fig_top = bottom - 4 - 610 * fs
o = [svg_open(W, H, title="Hanging upside down in a straitjacket")]
o.append('<defs>')
o.append(band_defs(L, glow="#9a2e22", lines=True))
o.append(f'''
  <linearGradient id="canvas" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8a7a58"/><stop offset="0.45" stop-color="#efe2c0"/><stop offset="1" stop-color="#7a6a48"/>
  </linearGradient>
  <linearGradient id="rope" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#6a5430"/><stop offset="0.5" stop-color="#e2c690"/><stop offset="1" stop-color="#6a5430"/>
  </linearGradient>
  <linearGradient id="steel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f4eedd"/><stop offset="0.5" stop-color="#b9b19a"/><stop offset="1" stop-color="#4a443a"/>
  </linearGradient>
  <linearGradient id="bldg" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a1410"/><stop offset="1" stop-color="#1a0606"/>
  </linearGradient>
  <linearGradient id="street" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#c8642a" stop-opacity="0"/><stop offset="1" stop-color="#c8642a" stop-opacity="0.45"/>
  </linearGradient>
  <radialGradient id="pool"><stop offset="0" stop-color="#f3d9a0" stop-opacity="{0.34 if L.tight else 0.2}"/><stop offset="1" stop-color="#f3d9a0" stop-opacity="0"/></radialGradient>''')
o.append('</defs>')
o.append(ground(L))
rnd = random.Random(4)
m = []
m.append(f'<ellipse cx="{f(FX)}" cy="{f((fig_top + bottom) / 2)}" rx="{f(max(150, 330 * fs))}" ry="{f(max(60, 400 * fs))}" fill="url(#pool)"/>')
# city blocks at the sides of the band, windows lit
gap = max(110, 150 * fs + 40)                     # half the clear street in the middle
for d in (-1, 1):
    x = FX + d * gap
    edge = -20 if d < 0 else W + 20
    while (x - edge) * d < 0:
        bw = rnd.uniform(60, 100) * max(0.6, min(1.0, room / 300))
        bh = rnd.uniform(0.45, 0.9) * room
        if L.tight and min(x, x + d * bw) < L.cx + 330 and max(x, x + d * bw) > L.cx - 330:
            bh = min(bh, bottom - arm_y - 4)     # inside the question's column: below its lines
        x0, x1 = sorted((x, x + d * bw))
        y0 = bottom - bh
        m.append(f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(bw)}" height="{f(bh + fade)}" fill="url(#bldg)" stroke="#0d0806" stroke-width="3"/>')
        step = max(14, min(26, bh / 6))
        for wy in range(round(y0 + step * 0.6), round(bottom - step * 0.5), round(step)):
            for wx in range(round(x0 + 8), round(x1 - 12), 18):
                if rnd.random() < 0.3:
                    m.append(f'<rect x="{wx}" y="{wy}" width="8" height="{f(step * 0.45)}" fill="#f2c25a" opacity="{0.55 + 0.4 * rnd.random():.2f}"/>')
        x += d * bw
# the crane: a lattice mast standing in the street to the right of the figure, its arm
# reaching out to above the figure, held by a diagonal brace; behind the mast a short
# counter-arm with its weight (running off the edge where the mast stands close to it)
ay, ah = arm_y, max(8, min(26, room * 0.06))
xa = FX - 6
MX = min(FX + 0.7 * (W - FX), W - 40)            # the mast's axis
mw = max(12, min(26, ah * 1.2))                  # the mast's width
xe = MX + mw / 2 + 40                            # the counter-arm's end
xe = xe if xe + 24 < W else W + 40
m.append(f'<rect x="{f(MX - mw / 2 - 3)}" y="{f(ay)}" width="{f(mw + 6)}" height="{f(bottom + fade - ay)}" fill="#0d0806"/>')
for x in (MX - mw / 2, MX + mw / 2 - max(3, mw / 5)):
    m.append(f'<rect x="{f(x)}" y="{f(ay)}" width="{f(max(3, mw / 5))}" height="{f(bottom + fade - ay)}" fill="url(#steel)"/>')
lattice = " ".join(f"M{f(MX - mw / 2)},{f(y)} L{f(MX + mw / 2)},{f(y + mw)} L{f(MX - mw / 2)},{f(y + 2 * mw)}"
                   for y in [ay + i * 2 * mw for i in range(int((bottom + fade - ay) / (2 * mw)) + 1)])
m.append(f'<path d="{lattice}" fill="none" stroke="#b9b19a" stroke-width="{f(max(1.5, mw / 8))}"/>')
dx = 0.5 * (MX - mw / 2 - xa)                     # the brace, from the mast up to the arm's middle
bw = max(4, ah * 0.45)
brace = f"M{f(MX - mw / 2)},{f(ay + ah / 2 + dx * 0.7)} L{f(MX - mw / 2 - dx)},{f(ay + ah / 2)}"
m.append(f'<path d="{brace}" stroke="#0d0806" stroke-width="{f(bw + 5)}" stroke-linecap="round"/>')
m.append(f'<path d="{brace}" stroke="#b9b19a" stroke-width="{f(bw)}" stroke-linecap="round"/>')
m.append(f'<rect x="{f(xa - 14)}" y="{f(ay - ah / 2 - 3)}" width="{f(xe - xa + 17)}" height="{f(ah + 6)}" rx="3" fill="#0d0806"/>')
m.append(f'<rect x="{f(xa - 11)}" y="{f(ay - ah / 2)}" width="{f(xe - xa + 11)}" height="{f(ah)}" fill="url(#steel)"/>')
zig = " ".join(f"M{f(x)},{f(ay - ah / 2)} L{f(x + ah)},{f(ay + ah / 2)} L{f(x + 2 * ah)},{f(ay - ah / 2)}" for x in [xa - 8 + i * 2 * ah for i in range(int((xe - xa) / (2 * ah)))])
m.append(f'<path d="{zig}" fill="none" stroke="#4a443a" stroke-width="{f(max(1.5, ah / 8))}"/>')
if xe < W:          # the counterweight hung under the counter-arm's end
    cw = 1.6 * ah + 8
    m.append(f'<rect x="{f(xe - cw - 2)}" y="{f(ay + ah / 2 - 2)}" width="{f(cw)}" height="{f(cw * 1.1)}" rx="2" fill="#3a3630" stroke="#0d0806" stroke-width="3"/>')
# the driver's cab on the mast, just under the arm, its window lit
cab = max(14, ah * 1.3)
m.append(f'<rect x="{f(MX - mw / 2 - cab)}" y="{f(ay + ah / 2 + 2)}" width="{f(cab + 2)}" height="{f(cab)}" rx="2" fill="#4a443a" stroke="#0d0806" stroke-width="3"/>')
m.append(f'<rect x="{f(MX - mw / 2 - cab + 3)}" y="{f(ay + ah / 2 + 5)}" width="{f(cab * 0.55)}" height="{f(cab * 0.45)}" fill="#f2c25a" opacity="0.85"/>')
# the rope down to the ankles
rw = max(4, 9 * fs + 2)
m.append(f'<rect x="{f(FX - rw / 2 - 2)}" y="{f(ay)}" width="{f(rw + 4)}" height="{f(fig_top - ay + 10 * fs)}" fill="#0d0806"/>')
m.append(f'<rect x="{f(FX - rw / 2)}" y="{f(ay)}" width="{f(rw)}" height="{f(fig_top - ay + 10 * fs)}" fill="url(#rope)"/>')
m.append(f'<circle cx="{f(FX)}" cy="{f(ay + ah / 2 + 4)}" r="{f(ah * 0.45 + 2)}" fill="#b9b19a" stroke="#0d0806" stroke-width="3"/>')
# the figure, head down: the jacket's canvas, the arms wrapped round, the straps
body = path(jacket())
m.append(f'<g transform="translate({f(FX)},{f(fig_top + 302 * fs)}) rotate(181) scale({fs:.4f})">')
m.append('<clipPath id="body"><path d="' + body + '"/></clipPath>')
m.append(f'<path d="{body}" fill="#0d0806" stroke="#0d0806" stroke-width="14"/>')
m.append(f'<path d="{body}" fill="#2a1c14"/>')
m.append('<g clip-path="url(#body)">')
m.append('<rect x="-120" y="-205" width="240" height="236" fill="url(#canvas)"/>')
for d, yy, shade in ((-1, -70, "#d8c8a0"), (1, -112, "#f0e4c4")):
    sleeve = f"M{d * 84},-182 C{d * 112},-150 {d * 106},{yy + 20} {d * 70},{yy + 14} C{d * 30},{yy + 8} {-d * 40},{yy - 8} {-d * 88},{yy - 30}"
    m.append(f'<path d="{sleeve}" fill="none" stroke="#2a2014" stroke-width="46" stroke-linecap="round"/>')
    m.append(f'<path d="{sleeve}" fill="none" stroke="{shade}" stroke-width="37" stroke-linecap="round"/>')
m.append('<path d="M0,-200 V30" stroke="#5a4a30" stroke-width="3" opacity="0.7"/>')
m.append('<rect x="-110" y="-14" width="220" height="14" fill="#5a3418"/>')
m.append('<rect x="-12" y="-17" width="24" height="20" rx="3" fill="none" stroke="#fbe7a6" stroke-width="4"/>')
m.append('<rect x="-8" y="10" width="16" height="60" fill="#5a3418"/>')
m.append('</g>')
# trousers and face catch a little light
m.append('<path d="M0,40 V296" stroke="#5a4a40" stroke-width="3"/>')
for yy in (262, 274, 286):
    m.append(f'<path d="M-36,{yy} Q0,{yy + 10} 36,{yy}" fill="none" stroke="#0d0806" stroke-width="10" stroke-linecap="round"/>')
    m.append(f'<path d="M-36,{yy} Q0,{yy + 10} 36,{yy}" fill="none" stroke="url(#rope)" stroke-width="6" stroke-linecap="round"/>')
m.append('</g>')
for x, y, r in ((FX - gap * 1.6, top + room * 0.2, 9), (FX + gap * 1.3, top + room * 0.12, 7), (FX - gap * 0.7, top + room * 0.35, 6)):
    if L.tight and abs(x - L.cx) < 340:
        y = max(y, L.lines_foot + 20)      # in the column, below a long question's lines
    m.append(sparkle(x, y, r, "#f3e6c4", 'opacity="0.7"'))
o.append(in_band("\n".join(m)))
# the crowd behind the boards' front edge, left and right of the hint key, heads and
# shoulders between the answers and the boards
crowd = []
for x0, x1 in ((-20, L.hint[0] - 30), (L.hint[2] + 30, W + 20)):
    x = x0
    while x < x1 - 24:
        w = rnd.uniform(36, 46); r = w * 0.24
        head = L.floor + rnd.uniform(-66, -54)          # the head's centre
        c = x + w / 2
        crowd.append(f'<circle cx="{f(c)}" cy="{f(head)}" r="{f(r)}"/>')
        crowd.append(f'<path d="M{f(x + 2)},{f(L.floor)} V{f(head + r + 16)} Q{f(x + 3)},{f(head + r + 3)} {f(c)},{f(head + r + 2)} '
                     f'Q{f(x + w - 3)},{f(head + r + 3)} {f(x + w - 2)},{f(head + r + 16)} V{f(L.floor)} Z"/>')
        if rnd.random() < 0.4:    # a bowler hat
            crowd.append(f'<path d="M{f(c - r - 5)},{f(head - r * 0.3)} H{f(c + r + 5)} M{f(c - r * 0.8)},{f(head - r * 0.3)} '
                         f'Q{f(c - r * 0.8)},{f(head - r * 1.6)} {f(c)},{f(head - r * 1.6)} Q{f(c + r * 0.8)},{f(head - r * 1.6)} {f(c + r * 0.8)},{f(head - r * 0.3)} Z" '
                         f'stroke="#050102" stroke-width="3"/>')
        x += w * rnd.uniform(0.75, 0.95)
# a warm street light behind them, so their heads stand out
o.append(f'<rect x="-20" y="{f(L.floor - 95)}" width="{W + 40}" height="95" fill="url(#street)"/>')
o.append('<g fill="#050102" stroke="#3a2216" stroke-width="1.5">' + "\n".join(crowd) + '</g>')
o.append(finish(L))
open(DEST, "w").write("\n".join(o))
