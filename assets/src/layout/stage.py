from lib import *
from curtain import folds, fold_defs

def drape_edges(W, bottom):
    """Inner edges of the two tied-back drapes, top to bottom, and the height of the tie.
    The curve is the one drawn for 800 x 1200, run down to `bottom` and out to the edges."""
    k = (bottom + 10) / 1130
    Y = lambda y: f(-10 + (y + 10) * k)
    left = f"M210,-10 C190,{Y(260)} 120,{Y(560)} 70,{Y(700)} C110,{Y(820)} 140,{Y(1000)} 150,{f(bottom)}"
    R = lambda x: f(W - 800 + x)
    right = f"M{R(590)},-10 C{R(610)},{Y(260)} {R(680)},{Y(560)} {R(730)},{Y(700)} C{R(690)},{Y(820)} {R(660)},{Y(1000)} {R(650)},{f(bottom)}"
    return left, right, -10 + 710 * k

def stage_defs(W=800, bottom=1120):
    left, right, _ = drape_edges(W, bottom)
    return fold_defs("d", dark="#140204", mid="#3e070d", hi="#631119") + f'''
  <linearGradient id="boards" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2a0c08"/><stop offset="1" stop-color="#0a0202"/>
  </linearGradient>
  <linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.0"/><stop offset="0.4" stop-color="#f3e6c4" stop-opacity="0.08"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0.15"/>
  </linearGradient>
  <radialGradient id="pool" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f3e6c4" stop-opacity="0.25"/><stop offset="1" stop-color="#f3e6c4" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="tie" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f2d68a"/><stop offset="1" stop-color="#7d5a1e"/>
  </linearGradient>
  <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="14"/></filter>
  <filter id="blur6" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="6"/></filter>
  <clipPath id="drapeL"><path d="M-10,-10 L{left[1:]} H-10 Z"/></clipPath>
  <clipPath id="drapeR"><path d="M{W + 10},-10 L{right[1:]} H{W + 10} Z"/></clipPath>
'''

def floor(y=960, glow_rx=340, x0=0, x1=800, bottom=1200):
    """Stage boards from y down to `bottom`, between x0 and x1, seen from the middle."""
    def plank(x):
        # the line from the back edge at y through (x, 1200), run on down to the bottom
        xb = 400 + (x - 400) * 0.4
        return f"M{xb:.0f},{y} L{xb + (x - xb) * (bottom - y) / (1200 - y):.0f},{f(bottom)}"
    o = [f'<rect x="{f(x0)}" y="{y}" width="{f(x1 - x0)}" height="{f(bottom - y)}" fill="url(#boards)"/>']
    o.append('<path d="' + " ".join(plank(x) for x in range(-600, 1401, 100)) + '" stroke="#000" stroke-width="2.5" opacity="0.6"/>')
    o.append(f'<rect x="{f(x0)}" y="{y - 4}" width="{f(x1 - x0)}" height="7" fill="#7d5a1e" opacity="0.65"/>')
    o.append(f'<ellipse cx="400" cy="{y + 60}" rx="{glow_rx}" ry="55" fill="url(#pool)"/>')
    return "\n".join(o)

def drapes(seed=3, W=800, bottom=1120):
    """The two side drapes of a W-wide picture, tied back at the sides; they come down to `bottom`."""
    left, right, tie = drape_edges(W, bottom)
    o = []
    for side, clip in (("L", "drapeL"), ("R", "drapeR")):
        o.append(f'<g clip-path="url(#{clip})">' + folds(-20, W + 20, -10, bottom, seed=seed, prefix="d", wmin=40, wmax=70, hem=False) + '</g>')
    # shadow edge and gold tie-backs
    for edge in (left, right):
        o.append(f'<path d="{edge}" fill="none" stroke="#000" stroke-width="10" opacity="0.45" filter="url(#blur6)"/>')
    o.append(f'<g transform="translate(0,{f(tie - 700)})">')
    for x, d in ((0, 1), (W, -1)):
        cord = f"M{x - d * 10},{690} Q{x + d * 45},{716} {x + d * 78},{700}"
        o.append(f'<path d="{cord}" fill="none" stroke="#120607" stroke-width="13" stroke-linecap="round"/>')
        o.append(f'<path d="{cord}" fill="none" stroke="url(#tie)" stroke-width="8" stroke-linecap="round"/>')
        o.append(f'<path d="{cord}" fill="none" stroke="#5a3e10" stroke-width="8" stroke-dasharray="2 5" opacity="0.6"/>')
        tx = x + d * 80
        o.append(f'<circle cx="{tx}" cy="706" r="9" fill="url(#tie)" stroke="#120607" stroke-width="2.5"/>')
        o.append(f'<path d="M{tx - 6},714 Q{tx},718 {tx + 6},714 L{tx + 12},760 Q{tx},766 {tx - 12},760 Z" fill="url(#tie)" stroke="#120607" stroke-width="2.5"/>')
        o.append(f'<path d="M{tx - 8},740 L{tx - 9},760 M{tx - 3},740 V762 M{tx + 3},740 V762 M{tx + 8},740 L{tx + 9},760" stroke="#5a3e10" stroke-width="1.5"/>')
    o.append('</g>')
    return "\n".join(o)

def beam(x0, x1, bx0, bx1, y1, top=-20):
    """A spotlight beam from above the top edge (at `top`) down to y1, kept on its line."""
    t = (top + 20) / (y1 + 20)
    a0, a1 = x0 + (bx0 - x0) * t, x1 + (bx1 - x1) * t
    return f'<path d="M{f(a0)},{f(top)} L{f(a1)},{f(top)} L{bx1},{y1} L{bx0},{y1} Z" fill="url(#beam)" filter="url(#soft)"/>'
