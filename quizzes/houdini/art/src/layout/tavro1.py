from common import *
from question_stage import *
from question_band import QuestionLayout
import math
W, H, DEST = target("tavro1")
L = QuestionLayout(W, H)
# Handcuffs hung from a chain swag, with a padlock on the swag; all of it in the band
# between the question and the answers, the cuffs as large as the band allows.
r = max(34, min(108, 0.36 * L.band_h))          # outer radius of a cuff's ring
k = r / 78                                     # the cuff symbol's scale
fade = min(FADE, L.band_h / 4)
ring_y = L.band_bottom - fade - r - 4
end_y = L.band_top + fade + 6 * k + 6           # the swag's ends at the sides
if L.measured:      # the swag low enough that the padlock's shackle, hung on it, stays in
    # the band, and the cuffs' rings clear of the swag
    top = L.band_top + fade
    r = min(r, (L.band_bottom - fade - 4 - top - 30) / (2 + 36 * 0.85 / 78))
    k = r / 78
    ring_y = L.band_bottom - fade - r - 4
    end_y = top + 36 * 0.85 * k + 6
low_y = max(end_y + 4, ring_y - r - 96 * k)   # the swag's lowest point, above the cuffs
spread = r + 58 * k                            # ring centres either side of the middle


def tight_cuffs(m):
    """The squarest shapes: the two cuffs wide apart at the band's foot, their chain hanging
    between them with a padlock on it, all below a long question's last line and at full
    strength; beside and below the clue's card they stay in sight."""
    r = 70
    k = r / 78
    ring_y = L.band_bottom - fade - r - 4
    spread = 250 + (W - 800) * 0.25
    aim = (L.cx, ring_y - 150)
    eyes = []
    cuffs = []
    for d in (-1, 1):
        c = (L.cx + d * spread, ring_y)
        a = math.atan2(aim[1] - c[1], aim[0] - c[0])
        eyes.append((c[0] + 128 * k * math.cos(a), c[1] + 128 * k * math.sin(a)))
        cuffs.append(f'<use href="#cuff" transform="translate({f(c[0])},{f(c[1])}) rotate({f(math.degrees(a))}) scale({k:.3f})"/>')
    low = ring_y + 24
    m.append(f'<ellipse cx="{f(L.cx)}" cy="{f(ring_y - 10)}" rx="{f(spread + 1.6 * r)}" ry="{f(1.5 * r)}" fill="url(#pool)"/>')
    between = sag(eyes[0], eyes[1], low - eyes[0][1])
    m.append(chain(between, pitch=26, scale=0.8 * k, start=6 * k))
    m.extend(cuffs)
    lk = 0.42
    m.append(f'<use href="#padlock" transform="translate({f(L.cx)},{f(low + 66 * lk)}) scale({lk:.3f})"/>')
    for x, y, g in ((L.cx - spread - 0.55 * r, ring_y - 0.55 * r, 16), (L.cx + spread + 0.5 * r, ring_y - 0.6 * r, 12), (L.cx + 26, low + 14, 8)):
        m.append(sparkle(x, y, g * k, "#fffaf0", 'opacity="0.9"'))


o = [svg_open(W, H, title="Handcuffs and chains")]
o.append('<defs>')
o.append(band_defs(L, lines=True))
if L.tight:
    # there the steel is lighter and the light behind the cuffs stronger, so that at 40 %
    # over the curtain they read as bright metal, not as grey rings
    o.append(link_defs(hi="#fffaf0", mid="#dcd4be", lo="#7a7262"))
    o.append(padlock_defs(body_hi="#fff2c0", body="#ecc868", body_lo="#9a7430"))
    o.append(cuff_defs().replace("#9a9380", "#d4ccb6").replace("#35302a", "#6e6858").replace("#8a8372", "#c4bca6").replace("#3a342c", "#6e6858"))
    pool = 0.34
else:
    o.append(link_defs(hi="#f4eedd", mid="#b9b19a", lo="#4a443a"))
    o.append(padlock_defs(body_hi="#fbe7a6", body="#dcb65a", body_lo="#8a6624"))
    o.append(cuff_defs())
    pool = 0.22
o.append(f'<radialGradient id="pool"><stop offset="0" stop-color="#f3d9a0" stop-opacity="{pool}"/><stop offset="1" stop-color="#f3d9a0" stop-opacity="0"/></radialGradient>')
o.append('</defs>')
o.append(ground(L))
m = []
if L.tight:
    tight_cuffs(m)
else:
    # a soft pool of light behind the cuffs
    m.append(f'<ellipse cx="{f(L.cx)}" cy="{f(ring_y)}" rx="{f(spread + 2.2 * r)}" ry="{f(1.6 * r)}" fill="url(#pool)"/>')
    swag = sag((-40, end_y), (W + 40, end_y), low_y - end_y)
    m.append(chain(swag, pitch=27, scale=max(0.55, 1.05 * k)))
    # the cuffs: eyes pointing up and in, towards the swag's lowest point
    top = (L.cx, low_y + 8 * k)
    eyes = []
    for d in (-1, 1):
        c = (L.cx + d * spread, ring_y)
        a = math.atan2(top[1] - c[1], top[0] - c[0])
        ang = math.degrees(a)
        eyes.append((c[0] + 128 * k * math.cos(a), c[1] + 128 * k * math.sin(a)))
        m.append(f'<use href="#cuff" transform="translate({f(c[0])},{f(c[1])}) rotate({f(ang)}) scale({k:.3f})"/>')
    hang = bez(eyes[0], (eyes[0][0] + 10 * k, eyes[0][1] - 30 * k), (top[0] - 24 * k, top[1]), top, 60) + \
        bez(top, (top[0] + 24 * k, top[1]), (eyes[1][0] - 10 * k, eyes[1][1] - 30 * k), eyes[1], 60)[1:]
    links = chain(hang, pitch=26, scale=max(0.45, 0.85 * k), start=6 * k)
    m.insert(2, links)
    # a padlock hung on the swag to the right
    lk = 0.85 * k
    px = min(L.cx + spread + 2.2 * r, W - 60 * lk - 16)
    py = min(swag, key=lambda p: abs(p[0] - px))[1]
    m.append(f'<use href="#padlock" transform="translate({f(px)},{f(py + 66 * lk)}) rotate(6) scale({lk:.3f})"/>')
    for x, y, g in ((L.cx - spread - 0.55 * r, ring_y - 0.55 * r, 16), (L.cx + spread + 0.5 * r, ring_y - 0.6 * r, 12), (px + 34 * lk, py + 30 * lk, 9)):
        m.append(sparkle(x, y, g * k, "#fffaf0", 'opacity="0.9"'))
o.append(in_band("\n".join(m)))
o.append(finish(L))
open(DEST, "w").write("\n".join(o))
