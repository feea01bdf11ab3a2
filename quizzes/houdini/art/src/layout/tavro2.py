from common import *
from question_stage import *
from question_band import QuestionLayout
from figures import arms_up, path
import random
W, H, DEST = target("tavro2")
L = QuestionLayout(W, H)
# The water cell in the band between the question and the answers: brass frame, bright
# water with a lit rim, the escape artist upside down inside, feet locked in the stocks.
# Drawn round x = 0 from the toes (y = 0) down; on short bands it is cut at the band's foot.
GW, GH = 360, 430             # the glass, inside the brass posts
if L.measured and L.band_h < 300:   # a short band: a squatter, wider glass, larger on screen
    GW, GH = 420, 330
elif L.tight:
    # the squarest shapes: a wider, lower cell, wholly below a long question's last line,
    # so that it is as large as their short band allows and its water still shows beside
    # and below the clue's card
    GW, GH = 560, 300
TOP = 96                      # toes to the top of the glass
NATURAL = TOP + GH + 26       # toes to the foot of the bottom rail
fade = min(FADE, L.band_h / 4)
room = L.band_h - 2 * fade
s = max(0.62, min(1.0, room / NATURAL))
if room < 160:      # too short for the whole cell: the feet, the stocks and the water's top
    s = 0.5
if L.ghost or L.measured:     # the whole cell (on short screens its top faint behind the text)
    s = room / NATURAL
y0 = L.band_top + fade + (max(0, room - NATURAL * s) / 2)
if L.tight:         # the toes just below a long question's last line
    y0 = L.lines_foot + 12
    s = (L.band_bottom - fade - y0) / NATURAL
o = [svg_open(W, H, title="The water cell")]
o.append('<defs>')
o.append(band_defs(L, glow="#a23a24", lines=True))
if L.tight:
    o.append(link_defs(hi="#fffaf0", mid="#dcd4be", lo="#7a7262"))
o.append(padlock_defs("S", body_hi="#f4eedd", body="#b9b19a", body_lo="#4a443a").replace('id="Spadlock"', 'id="padlockS"'))
# on the squarest shapes the water is lighter, so that at 40 % it reads as lit water
WATER = ('<stop offset="0" stop-color="#e4fff9"/><stop offset="0.06" stop-color="#a6f6e6"/><stop offset="0.5" stop-color="#70d8c8"/><stop offset="1" stop-color="#4aa89c"/>'
         if L.tight else
         '<stop offset="0" stop-color="#c8fff2"/><stop offset="0.06" stop-color="#7ee6d2"/><stop offset="0.5" stop-color="#46b4a4"/><stop offset="1" stop-color="#2a8078"/>')
o.append(f'''
  <linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
    {WATER}
  </linearGradient>
  <linearGradient id="waterH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.35"/><stop offset="0.25" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.75" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.4"/>
  </linearGradient>
  <linearGradient id="brass" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#7a5a1e"/><stop offset="0.35" stop-color="#fbe7a6"/><stop offset="0.65" stop-color="#dcb65a"/><stop offset="1" stop-color="#6e4f18"/>
  </linearGradient>
  <linearGradient id="brassV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbe7a6"/><stop offset="0.5" stop-color="#dcb65a"/><stop offset="1" stop-color="#7a5a1e"/>
  </linearGradient>
  <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#b07040"/><stop offset="1" stop-color="#5a3018"/>
  </linearGradient>
  <radialGradient id="pool"><stop offset="0" stop-color="#bff0e4" stop-opacity="{0.5 if L.tight else 0.28}"/><stop offset="1" stop-color="#bff0e4" stop-opacity="0"/></radialGradient>
  <clipPath id="glass"><rect x="{-GW / 2}" y="{TOP}" width="{GW}" height="{GH}"/></clipPath>''')
o.append('</defs>')
o.append(ground(L))
m = [f'<g transform="translate({f(L.cx)},{f(y0)}) scale({s:.4f})">']
# the water's light spilling round the cell
m.append(f'<ellipse cx="0" cy="{TOP + GH * 0.45}" rx="{GW * 1.25}" ry="{GH * 0.7}" fill="url(#pool)"/>')
x0, x1 = -GW / 2, GW / 2
# feet above the stocks, soles up
for d in (-1, 1):
    X = lambda u: f(d * u)
    foot = (f"M{X(5)},70 L{X(6)},26 C{X(6)},12 {X(8)},2 {X(16)},0 L{X(52)},6 "
            f"C{X(62)},8 {X(64)},18 {X(56)},22 L{X(36)},28 C{X(32)},38 {X(31)},52 {X(31)},70 Z")
    m.append(f'<path d="{foot}" fill="#f0e2c0" stroke="#0d0806" stroke-width="5" stroke-linejoin="round"/>')
# the glass: bright water, the figure upside down, bubbles, reflections
m.append('<g clip-path="url(#glass)">')
m.append(f'<rect x="{x0}" y="{TOP}" width="{GW}" height="{GH}" fill="url(#water)"/>')
fig = path(arms_up())
fs = GH / 830
m.append(f'<path transform="translate(0,{f(TOP + 300 * fs + 4)}) rotate(180) scale({fs * 1.15:.3f},{fs:.3f})" d="{fig}" fill="#08282a" stroke="#f0fffa" stroke-width="{f(6 / fs)}" stroke-opacity="0.9"/>')
m.append(f'<rect x="{x0}" y="{TOP}" width="{GW}" height="{GH}" fill="url(#waterH)"/>')
m.append(f'<path d="M{x0},{TOP + 14} Q{x0 + GW / 4},{TOP + 6} 0,{TOP + 14} T{x1},{TOP + 12} V{TOP} H{x0} Z" fill="#eafff8" opacity="0.55"/>')
m.append(f'<path d="M{x0 + 40},{TOP} h36 L{x0 - 10},{TOP + GH} h-30 Z M{x0 + 160},{TOP} h24 L{x0 + 100},{TOP + GH} h-20 Z" fill="#eafff8" opacity="0.10"/>')
rnd = random.Random(11)
for i in range(34):
    x = rnd.uniform(x0 + 14, x1 - 14); y = rnd.uniform(TOP + 30, TOP + GH - 20); r = rnd.uniform(3, 8)
    if abs(x) < 70: x += 90 if x > 0 else -90
    m.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="#effff9" stroke-width="2" opacity="{0.45 + 0.4 * rnd.random():.2f}"/>')
m.append(f'<rect x="{x0 + 14}" y="{TOP}" width="14" height="{GH}" fill="#fff" opacity="0.16"/>')
m.append(f'<rect x="{x1 - 30}" y="{TOP}" width="8" height="{GH}" fill="#fff" opacity="0.10"/>')
m.append('</g>')
# the lit rim of the glass
m.append(f'<rect x="{x0 + 2}" y="{TOP + 2}" width="{GW - 4}" height="{GH - 4}" fill="none" stroke="#dff8f0" stroke-width="4" opacity="0.8"/>')
# brass posts and rails
for x in (x0 - 26, x1):
    m.append(f'<rect x="{x - 4}" y="{TOP - 16}" width="34" height="{GH + 40}" rx="5" fill="#0d0806"/><rect x="{x}" y="{TOP - 12}" width="26" height="{GH + 32}" fill="url(#brass)"/>')
    for y in range(TOP + 120, TOP + GH, 150):
        m.append(f'<rect x="{x}" y="{y}" width="26" height="9" fill="#7a5a1e"/>')
m.append(f'<rect x="{x0 - 34}" y="{TOP + GH}" width="{GW + 68}" height="26" rx="5" fill="#0d0806"/><rect x="{x0 - 30}" y="{TOP + GH + 4}" width="{GW + 60}" height="18" fill="url(#brassV)"/>')
# the stocks that hold the ankles, with two padlocks
m.append(f'<rect x="{x0 - 44}" y="48" width="{GW + 88}" height="58" rx="7" fill="#0d0806"/>')
m.append(f'<rect x="{x0 - 39}" y="53" width="{GW + 78}" height="48" rx="5" fill="url(#wood)"/>')
m.append(f'<path d="M{x0 - 36},77 H{x1 + 36}" stroke="#0d0806" stroke-width="2.5" opacity="0.7"/>')
m.append(f'<rect x="{x0 - 39}" y="53" width="{GW + 78}" height="8" fill="#fbe7a6" opacity="0.35"/>')
for x in (x0 - 26, x1 + 26):
    m.append(f'<circle cx="{x}" cy="77" r="6" fill="#dcb65a" stroke="#0d0806" stroke-width="2.5"/>')
for x in (x0 - 4, x1 + 4):
    m.append(f'<use href="#padlockS" transform="translate({x},{TOP + 28}) scale(0.4)"/>')
m.append('</g>')
if L.tight:
    # chains swagged from the ends of the stocks out to the sides, a padlock on each, so the
    # cell stands chained across the band (below a long question's last line in its column)
    for d in (-1, 1):
        end = (L.cx + d * (GW / 2 + 40) * s, y0 + 77 * s)
        side = (L.cx + d * (L.W / 2 + 40), L.lines_foot + 2)
        swag = sag(side, end, 34)
        m.append(chain(swag, pitch=26, scale=0.62))
        lock = min(swag, key=lambda p: abs(p[0] - (L.cx + d * (GW / 2 + 40) * s + d * 0.45 * (L.W / 2 - (GW / 2 + 40) * s))))
        m.append(f'<use href="#padlockS" transform="translate({f(lock[0])},{f(lock[1] + 66 * 0.36)}) rotate({-6 * d}) scale(0.36)"/>')
o.append(in_band("\n".join(m)))
o.append(finish(L))
open(DEST, "w").write("\n".join(o))
