from common import *
from question_stage import *
from question_band import QuestionLayout
W, H, DEST = target("tavro3")
L = QuestionLayout(W, H)
# A padlocked trunk bound in chains, hung by two chains from a steel bar across the band
# between the question and the answers. The trunk is drawn in units of k (its height / 400)
# and grows with the band; the hanging chains take what height is left.
fade = min(FADE, L.band_h / 4)
top, bottom = L.band_top + fade, L.band_bottom - fade
room = bottom - top
hung = room >= 300 or L.measured
if L.measured:      # the bar along the band's top, the trunk on short chains below it, a
    # little longer than tall on a short band
    k = (room - 18 - max(48, 0.2 * room)) / 400
    th, tw = 400 * k, 480 * k * (1 + max(0, 300 - room) / 300)
elif room >= 300:   # tall bands: the trunk hangs on chains below the bar
    k = min(1.0, (room - 16) / 560)
    th, tw = 400 * k, 480 * k
else:               # short bands: the bar passes behind the lid, the trunk longer than tall
    k = (room - 8) / 400
    th, tw = 400 * k, min(W - 120, 480 * k * (1.35 + (300 - room) / 300))
bk = max(k, 0.4)
bar_y = top + 8 * bk + ((2 if L.measured else min(60, room * 0.12)) if hung else 0)
hang = max(0.0, bottom - bar_y - 8 - th) if hung else 0.0
YL = bar_y + (8 if hung else 0) + hang / 2 + min(hang, 240 * k) / 2   # the lid's top
if L.tight:
    # The squarest shapes: the trunk lies wholly below a long question's last line, its
    # lid's dome clear of the lettering, at full strength; no bar and no hoist rope,
    # which would run up through the question.
    YL = L.lines_foot + 16 + 40 * 0.38
    k = (bottom - YL) / 400
    th, tw = 400 * k, min(W - 160, 400 * k * 2.4)
    bk = max(k, 0.4)
    bar_y = YL + 30 * k
X0, X1 = L.cx - tw / 2, L.cx + tw / 2
YS, YB = YL + 90 * k, YL + th
o = [svg_open(W, H, title="The padlocked trunk")]
o.append('<defs>')
o.append(band_defs(L, glow="#a8361e", lines=True))
o.append(link_defs(hi="#f4eedd", mid="#b9b19a", lo="#4a443a"))
o.append(padlock_defs(body_hi="#fbe7a6", body="#dcb65a", body_lo="#8a6624"))
o.append('''
  <linearGradient id="plank" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#c07a40"/><stop offset="0.5" stop-color="#9a5a2c"/><stop offset="1" stop-color="#6a3a18"/>
  </linearGradient>
  <linearGradient id="lidG" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#d08a50"/><stop offset="1" stop-color="#7a4420"/>
  </linearGradient>
  <linearGradient id="brassV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbe7a6"/><stop offset="0.5" stop-color="#dcb65a"/><stop offset="1" stop-color="#7a5a1e"/>
  </linearGradient>
  <linearGradient id="brassH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#7a5a1e"/><stop offset="0.4" stop-color="#fbe7a6"/><stop offset="0.7" stop-color="#dcb65a"/><stop offset="1" stop-color="#7a5a1e"/>
  </linearGradient>
  <linearGradient id="steel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f4eedd"/><stop offset="0.5" stop-color="#b9b19a"/><stop offset="1" stop-color="#4a443a"/>
  </linearGradient>
  <linearGradient id="rope" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#6a5430"/><stop offset="0.5" stop-color="#e2c690"/><stop offset="1" stop-color="#6a5430"/>
  </linearGradient>
  <linearGradient id="shadeBody" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.35"/><stop offset="0.25" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.75" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.4"/>
  </linearGradient>
  <radialGradient id="pool"><stop offset="0" stop-color="#f3d9a0" stop-opacity="POOL"/><stop offset="1" stop-color="#f3d9a0" stop-opacity="0"/></radialGradient>'''.replace("POOL", "0.36" if L.tight else "0.22"))
o.append('</defs>')
o.append(ground(L))
m = []
m.append(f'<ellipse cx="{f(L.cx)}" cy="{f((YL + YB) / 2)}" rx="{f(tw * 0.95)}" ry="{f(th * 0.95 + 20)}" fill="url(#pool)"/>')
# a hoist rope down from above the band to a steel bar, two chains from the bar to the lid
bk = max(k, 0.4)
bx0, bx1 = X0 - 50 * bk, X1 + 50 * bk
rw = 10 * bk
if not L.measured and not L.tight:  # where the bar runs along the band's top, its rope would
    # be a stub; on the squarest shapes it would run up through the question
    m.append(f'<rect x="{f(L.cx - rw / 2 - 2)}" y="{f(L.band_top - 2)}" width="{f(rw + 4)}" height="{f(bar_y - L.band_top)}" fill="#0d0806"/>')
    m.append(f'<rect x="{f(L.cx - rw / 2)}" y="{f(L.band_top - 2)}" width="{f(rw)}" height="{f(bar_y - L.band_top)}" fill="url(#rope)"/>')
if not L.tight:     # on the squarest shapes the bar would show only as two stubs at the
    # lid's corners, its chains having no room above the lid: the trunk stands alone
    m.append(f'<rect x="{f(bx0)}" y="{f(bar_y - 8 * bk)}" width="{f(bx1 - bx0)}" height="{f(16 * bk)}" rx="{f(8 * bk)}" fill="#0d0806"/>')
    m.append(f'<rect x="{f(bx0 + 3 * bk)}" y="{f(bar_y - 5 * bk)}" width="{f(bx1 - bx0 - 6 * bk)}" height="{f(10 * bk)}" rx="{f(5 * bk)}" fill="url(#steel)"/>')
    cs = max(0.4, 0.95 * k)
    for d in (-1, 1):
        xa = L.cx + d * tw * 0.36
        if hang > 20 * cs:
            m.append(chain([(xa, bar_y), (xa + d * tw * 0.06, YL + 4)], pitch=27, scale=cs))
        m.append(f'<circle cx="{f(xa)}" cy="{f(bar_y)}" r="{f(9 * bk)}" fill="none" stroke="#0d0806" stroke-width="{f(7 * bk)}"/>')
        m.append(f'<circle cx="{f(xa)}" cy="{f(bar_y)}" r="{f(9 * bk)}" fill="none" stroke="#f4eedd" stroke-width="{f(3.5 * bk)}"/>')
# trunk body, planks and shading
m.append(f'<rect x="{f(X0 - 5 * k)}" y="{f(YS - 5 * k)}" width="{f(tw + 10 * k)}" height="{f(YB - YS + 10 * k)}" rx="{f(10 * k)}" fill="#0d0806"/>')
n = 6
for i in range(n):
    y = YS + (YB - YS) * i / n
    m.append(f'<rect x="{f(X0)}" y="{f(y)}" width="{f(tw)}" height="{f((YB - YS) / n + 0.5)}" fill="url(#plank)"/>')
    m.append(f'<path d="M{f(X0)},{f(y)} H{f(X1)}" stroke="#2a1206" stroke-width="{f(2.5 * k + 0.5)}"/>')
m.append(f'<rect x="{f(X0)}" y="{f(YS)}" width="{f(tw)}" height="{f(YB - YS)}" fill="url(#shadeBody)"/>')
# domed lid
q = lambda v: f(v)
lid = (f"M{q(X0 - 5 * k)},{q(YS)} V{q(YL + 20 * k)} Q{q(X0 - 5 * k)},{q(YL - 4 * k)} {q(X0 + 30 * k)},{q(YL - 8 * k)} "
       f"Q{q(L.cx)},{q(YL - 40 * k)} {q(X1 - 30 * k)},{q(YL - 8 * k)} Q{q(X1 + 5 * k)},{q(YL - 4 * k)} {q(X1 + 5 * k)},{q(YL + 20 * k)} V{q(YS)} Z")
m.append(f'<path d="{lid}" fill="#0d0806"/>')
lid_in = (f"M{q(X0)},{q(YS - 4 * k)} V{q(YL + 20 * k)} Q{q(X0)},{q(YL)} {q(X0 + 30 * k)},{q(YL - 3 * k)} "
          f"Q{q(L.cx)},{q(YL - 34 * k)} {q(X1 - 30 * k)},{q(YL - 3 * k)} Q{q(X1)},{q(YL)} {q(X1)},{q(YL + 20 * k)} V{q(YS - 4 * k)} Z")
m.append(f'<path d="{lid_in}" fill="url(#lidG)"/>')
m.append(f'<path d="M{q(X0 + 20 * k)},{q(YL + 8 * k)} Q{q(L.cx)},{q(YL - 22 * k)} {q(X1 - 20 * k)},{q(YL + 8 * k)}" fill="none" stroke="#f0b070" stroke-width="{q(2.5 * k)}" opacity="0.6"/>')
# brass band along the seam, two brass straps, brass corners
m.append(f'<rect x="{q(X0 - 6 * k)}" y="{q(YS - 8 * k)}" width="{q(tw + 12 * k)}" height="{q(16 * k)}" rx="{q(3 * k)}" fill="#0d0806"/>')
m.append(f'<rect x="{q(X0 - 4 * k)}" y="{q(YS - 6 * k)}" width="{q(tw + 8 * k)}" height="{q(12 * k)}" fill="url(#brassV)"/>')
for bx in (X0 + tw * 0.16, X1 - tw * 0.16 - 24 * k):
    m.append(f'<rect x="{q(bx)}" y="{q(YL - 14 * k)}" width="{q(24 * k)}" height="{q(YB - YL + 14 * k)}" fill="#0d0806"/>')
    m.append(f'<rect x="{q(bx + 3 * k)}" y="{q(YL - 12 * k)}" width="{q(18 * k)}" height="{q(YB - YL + 9 * k)}" fill="url(#brassH)"/>')
for cx, cy, sx, sy in ((X0, YL + 8 * k, 1, 1), (X1, YL + 8 * k, -1, 1), (X0, YB, 1, -1), (X1, YB, -1, -1)):
    d = (f"M{q(cx - sx * 5 * k)},{q(cy - sy * 5 * k)} H{q(cx + sx * 50 * k)} L{q(cx + sx * 40 * k)},{q(cy + sy * 13 * k)} H{q(cx + sx * 13 * k)} "
         f"V{q(cy + sy * 40 * k)} L{q(cx - sx * 5 * k)},{q(cy + sy * 50 * k)} Z")
    m.append(f'<path d="{d}" fill="url(#brassV)" stroke="#0d0806" stroke-width="{q(3 * k)}" stroke-linejoin="round"/>')
# chains across the front, crossing at the padlock
mid = ((YS + YB) / 2 - 10 * k)
a, b = (X0 + 6 * k, YS + 18 * k), (X1 - 6 * k, YB - 20 * k)
c, e = (X1 - 6 * k, YS + 18 * k), (X0 + 6 * k, YB - 20 * k)
ck = max(0.3, 1.0 * k)
m.append(chain(bez(a, (a[0] + tw * 0.2, a[1] + 40 * k), (L.cx - tw * 0.15, mid), (L.cx, mid)) +
               bez((L.cx, mid), (L.cx + tw * 0.15, mid), (b[0] - tw * 0.2, b[1] - 40 * k), b)[1:], pitch=27, scale=ck))
m.append(chain(bez(c, (c[0] - tw * 0.2, c[1] + 40 * k), (L.cx + tw * 0.15, mid), (L.cx, mid)) +
               bez((L.cx, mid), (L.cx - tw * 0.15, mid), (e[0] + tw * 0.2, e[1] - 40 * k), e)[1:], pitch=27, scale=ck, start=13 * k))
m.append(f'<use href="#padlock" transform="translate({q(L.cx)},{q(mid + 8 * k)}) scale({1.2 * k:.3f})"/>')
for x, y, r in ((X0 + 40 * k, YL + 6 * k, 16), (X1 - 24 * k, YS + 44 * k, 12), (L.cx + 70 * k, mid - 30 * k, 13)):
    m.append(sparkle(x, y, r * k, "#fffaf0", 'opacity="0.9"'))
o.append(in_band("\n".join(m)))
o.append(finish(L))
open(DEST, "w").write("\n".join(o))
