from lib import *
from curtain import folds, fold_defs

def stage_defs():
    return fold_defs("d", dark="#140204", mid="#3e070d", hi="#631119") + '''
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
  <clipPath id="drapeL"><path d="M-10,-10 H210 C190,260 120,560 70,700 C110,820 140,1000 150,1120 H-10 Z"/></clipPath>
  <clipPath id="drapeR"><path d="M810,-10 H590 C610,260 680,560 730,700 C690,820 660,1000 650,1120 H810 Z"/></clipPath>
'''

def floor(y=960, glow_rx=340):
    o = [f'<rect y="{y}" width="800" height="{1200 - y}" fill="url(#boards)"/>']
    o.append('<path d="' + " ".join(f"M{400+(x-400)*0.4:.0f},{y} L{x},1200" for x in range(-600, 1401, 100)) + '" stroke="#000" stroke-width="2.5" opacity="0.6"/>')
    o.append(f'<rect y="{y - 4}" width="800" height="7" fill="#7d5a1e" opacity="0.65"/>')
    o.append(f'<ellipse cx="400" cy="{y + 60}" rx="{glow_rx}" ry="55" fill="url(#pool)"/>')
    return "\n".join(o)

def drapes(seed=3):
    o = []
    for side, clip in (("L", "drapeL"), ("R", "drapeR")):
        o.append(f'<g clip-path="url(#{clip})">' + folds(-20, 820, -10, 1120, seed=seed, prefix="d", wmin=40, wmax=70, hem=False) + '</g>')
    # shadow edge and gold tie-backs
    o.append('<path d="M210,-10 C190,260 120,560 70,700 C110,820 140,1000 150,1120" fill="none" stroke="#000" stroke-width="10" opacity="0.45" filter="url(#blur6)"/>')
    o.append('<path d="M590,-10 C610,260 680,560 730,700 C690,820 660,1000 650,1120" fill="none" stroke="#000" stroke-width="10" opacity="0.45" filter="url(#blur6)"/>')
    for x, d in ((0, 1), (800, -1)):
        cord = f"M{x - d * 10},{690} Q{x + d * 45},{716} {x + d * 78},{700}"
        o.append(f'<path d="{cord}" fill="none" stroke="#120607" stroke-width="13" stroke-linecap="round"/>')
        o.append(f'<path d="{cord}" fill="none" stroke="url(#tie)" stroke-width="8" stroke-linecap="round"/>')
        o.append(f'<path d="{cord}" fill="none" stroke="#5a3e10" stroke-width="8" stroke-dasharray="2 5" opacity="0.6"/>')
        tx = x + d * 80
        o.append(f'<circle cx="{tx}" cy="706" r="9" fill="url(#tie)" stroke="#120607" stroke-width="2.5"/>')
        o.append(f'<path d="M{tx - 6},714 Q{tx},718 {tx + 6},714 L{tx + 12},760 Q{tx},766 {tx - 12},760 Z" fill="url(#tie)" stroke="#120607" stroke-width="2.5"/>')
        o.append(f'<path d="M{tx - 8},740 L{tx - 9},760 M{tx - 3},740 V762 M{tx + 3},740 V762 M{tx + 8},740 L{tx + 9},760" stroke="#5a3e10" stroke-width="1.5"/>')
    return "\n".join(o)

def beam(x0, x1, bx0, bx1, y1):
    return f'<path d="M{x0},-20 L{x1},-20 L{bx1},{y1} L{bx0},{y1} Z" fill="url(#beam)" filter="url(#soft)"/>'
