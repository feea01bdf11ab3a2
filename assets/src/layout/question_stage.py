"""What the four question pictures share: a plain dark ground with a warm glow round the
motif's band, env1's boards at env1's place, and a mask that keeps the motif inside the
band (fading out over its last few units), so the question and the answers stand on
plain ground at every shape."""
from lib import f, grain
from boards import BOARD_DEFS, boards
from question_layout import QuestionLayout, GHOST, QUESTION_WIDTH

FADE = 10      # units over which the motif fades out at the band's top and bottom


def faint_stops(L, fade, lines=False):
    """The mask's stops below its top fade: full strength at once, or on short screens
    GHOST down to the text's foot, rising to full strength just below it (with `lines`,
    on the squarest shapes, full strength across: lines_mask() keeps the column faint)."""
    if not L.ghost or (lines and L.tight):
        return f'<stop offset="{fade / L.band_h:.4f}" stop-color="#fff"/>'
    at = lambda y: f"{(y - L.band_top) / L.band_h:.4f}"
    return (f'<stop offset="{fade / L.band_h:.4f}" stop-color="#fff" stop-opacity="{GHOST}"/>'
            f'<stop offset="{at(L.clear_top - 8)}" stop-color="#fff" stop-opacity="{GHOST}"/>'
            f'<stop offset="{at(L.clear_top + 14)}" stop-color="#fff"/>')


def lines_mask(L):
    """On the squarest shapes, what keeps the motif at GHOST behind a long question's last
    line: the question column from the band's top down to lines_foot, soft at its edges."""
    x0, foot = L.cx - QUESTION_WIDTH / 2, L.lines_foot
    return (f'<rect x="{f(x0)}" y="{f(L.band_top - 20)}" width="{QUESTION_WIDTH}" height="{f(foot + 4 - L.band_top + 20)}" '
            f'fill="#000" opacity="{1 - GHOST:.2f}" filter="url(#linesSoft)"/>')


def band_defs(L, glow="#a8321e", ground="#160405", glow_opacity=0.85, lines=False):
    """Gradients of the ground and the glow, and the band's mask ("band"). With `lines`, on
    the squarest shapes the motif is faint only behind a long question's last line."""
    gy = L.band_mid
    rx = L.W * 0.62
    ry = max(L.band_h * 0.95, 170)
    t, b = L.band_top, L.band_bottom
    fade = min(FADE, L.band_h / 4)
    soft, lines_part = "", ""
    if lines and L.tight:
        soft = '\n  <filter id="linesSoft" x="-10%" y="-50%" width="120%" height="200%"><feGaussianBlur stdDeviation="5"/></filter>'
        lines_part = "\n    " + lines_mask(L)
    return BOARD_DEFS + f'''
  <linearGradient id="groundV" x1="0" y1="0" x2="0" y2="{f(L.H)}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#0a0203"/><stop offset="{gy / L.H:.3f}" stop-color="{ground}"/><stop offset="1" stop-color="#0a0203"/>
  </linearGradient>
  <radialGradient id="glow" cx="{f(L.cx)}" cy="{f(gy)}" r="{f(rx)}" gradientUnits="userSpaceOnUse"
      gradientTransform="translate({f(L.cx)} {f(gy)}) scale(1 {ry / rx:.4f}) translate({f(-L.cx)} {f(-gy)})">
    <stop offset="0" stop-color="{glow}" stop-opacity="{glow_opacity}"/><stop offset="0.45" stop-color="{glow}" stop-opacity="{glow_opacity * 0.45:.3f}"/>
    <stop offset="1" stop-color="{glow}" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="bandFade" x1="0" y1="{f(t)}" x2="0" y2="{f(b)}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff" stop-opacity="0"/>{faint_stops(L, fade, lines)}
    <stop offset="{1 - fade / L.band_h:.4f}" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </linearGradient>{soft}
  <mask id="band" maskUnits="userSpaceOnUse" x="-50" y="0" width="{f(L.W + 100)}" height="{f(L.H)}">
    <rect x="-50" y="{f(t)}" width="{f(L.W + 100)}" height="{f(L.band_h)}" fill="url(#bandFade)"/>{lines_part}
  </mask>
  <filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="10"/></filter>'''


def ground(L):
    """The plain ground, the glow behind the band and the boards."""
    return "\n".join([
        f'<rect width="{L.W}" height="{L.H}" fill="url(#groundV)"/>',
        f'<rect width="{L.W}" height="{L.H}" fill="url(#glow)"/>',
        boards(L.W, L.H),
    ])


def in_band(body):
    """The motif, kept inside the band."""
    return f'<g mask="url(#band)">\n{body}\n</g>'


def finish(L):
    # a finer grain than env1's: at 40 % it is not seen, and it costs file size
    return grain(L.W, L.H, opacity=0.045) + "\n</svg>"


def fit(L, w, h, most=1.0, margin=0.0):
    """The scale at which a motif w x h (at scale 1) fills the band, at most `most`, and
    its centre (the band's middle)."""
    s = min(most, (L.band_h - 2 * margin) / h, (L.W - 40) / w)
    return s, L.cx, L.band_mid
