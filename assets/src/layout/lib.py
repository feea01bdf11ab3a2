import math

P = dict(
    red_deep="#5c0a12", red="#8e1620", red_hi="#b8252c", red_dark="#2e0509",
    black="#120607", gold="#c9a24a", gold_hi="#f2d68a", gold_lo="#7d5a1e",
    cream="#f3e6c4", steel="#8a8372", steel_hi="#e2d9c2", steel_lo="#2e2a24",
)

def f(v):
    s = f"{v:.1f}"
    if s == "-0.0":
        s = "0.0"
    return s[:-2] if s.endswith(".0") else s

def smooth(points, closed=True, k=1.0):
    """Catmull-Rom through points -> cubic bezier path data."""
    pts = points
    n = len(pts)
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 6, p1[1] + (p2[1] - p0[1]) * k / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 6, p2[1] - (p3[1] - p1[1]) * k / 6)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)

def poly(points, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return d + (" Z" if closed else "")

def bez(p0, p1, p2, p3, n=400):
    out = []
    for i in range(n + 1):
        t = i / n
        a = (1 - t) ** 3; b = 3 * (1 - t) ** 2 * t; c = 3 * (1 - t) * t * t; e = t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + e * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + e * p3[1]))
    return out

def sag(p0, p2, depth, n=400):
    """A hanging curve from p0 to p2 that sags `depth` below the chord."""
    out = []
    for i in range(n + 1):
        t = i / n
        x = p0[0] + (p2[0] - p0[0]) * t
        y = p0[1] + (p2[1] - p0[1]) * t + depth * (1 - (2 * t - 1) ** 2) * (0.85 + 0.15 * math.cosh(2 * t - 1)) / 1.0
        out.append((x, y))
    return out

def chain(path, pitch=26, scale=1.0, face="linkF", edge="linkE", start=0.0, skip=None):
    """Place alternating chain links along a sampled path."""
    # arc length table
    L = [0.0]
    for i in range(1, len(path)):
        L.append(L[-1] + math.dist(path[i - 1], path[i]))
    out = []
    s = start
    j = 0
    idx = 0
    step = pitch * scale
    while s <= L[-1]:
        while idx < len(L) - 2 and L[idx + 1] < s:
            idx += 1
        seg = L[idx + 1] - L[idx] or 1
        t = (s - L[idx]) / seg
        x = path[idx][0] + (path[idx + 1][0] - path[idx][0]) * t
        y = path[idx][1] + (path[idx + 1][1] - path[idx][1]) * t
        a = math.degrees(math.atan2(path[idx + 1][1] - path[idx][1], path[idx + 1][0] - path[idx][0]))
        if not (skip and skip(x, y)):
            sym = face if j % 2 == 0 else edge
            out.append(f'<use href="#{sym}" transform="translate({f(x)},{f(y)}) rotate({f(a)}) scale({scale:g})"/>')
        j += 1
        s += step
    # the face-on links first, the edge-on links over them, so each bar seems to pass through its neighbours
    faces = [o for o in out if f'#{face}"' in o]
    edges = [o for o in out if f'#{edge}"' in o]
    return "\n".join(faces + edges)

def link_defs(prefix="", hi="#e2d9c2", mid="#8a8372", lo="#2e2a24", dark="#0d0806"):
    """Chain link symbols: a face-on oval ring and an edge-on bar, 40 units long."""
    g = f"{prefix}chainG"
    return f'''
  <linearGradient id="{g}" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{hi}"/><stop offset="0.45" stop-color="{mid}"/><stop offset="1" stop-color="{lo}"/>
  </linearGradient>
  <g id="{prefix}linkF">
    <rect x="-21" y="-11" width="42" height="22" rx="11" fill="none" stroke="{dark}" stroke-width="10"/>
    <rect x="-21" y="-11" width="42" height="22" rx="11" fill="none" stroke="url(#{g})" stroke-width="6"/>
    <path d="M-12,-12.5 H10" stroke="{hi}" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>
  </g>
  <g id="{prefix}linkE">
    <rect x="-22" y="-5.5" width="44" height="11" rx="5.5" fill="{dark}"/>
    <rect x="-20" y="-3.5" width="40" height="7" rx="3.5" fill="url(#{g})"/>
    <path d="M-15,-1.8 H13" stroke="{hi}" stroke-width="1.3" stroke-linecap="round" opacity="0.85"/>
  </g>'''

def star_pts(cx, cy, R, r=None, n=5, rot=-90):
    r = r if r is not None else R * 0.42
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts

def star(cx, cy, R, fill, extra="", r=None, rot=-90):
    return f'<path d="{poly(star_pts(cx, cy, R, r, rot=rot))}" fill="{fill}" {extra}/>'

def sparkle(cx, cy, R, fill, extra=""):
    """Four-pointed glint."""
    r = R * 0.18
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return f'<path d="{poly(pts)}" fill="{fill}" {extra}/>'

def rays(cx, cy, n, R, fill, width_frac=0.5, rot=0, extra=""):
    out = []
    for i in range(n):
        a0 = math.radians(rot + i * 360 / n)
        a1 = math.radians(rot + (i + width_frac) * 360 / n)
        out.append(f"M{f(cx)},{f(cy)} L{f(cx + R * math.cos(a0))},{f(cy + R * math.sin(a0))} L{f(cx + R * math.cos(a1))},{f(cy + R * math.sin(a1))} Z")
    return f'<path d="{" ".join(out)}" fill="{fill}" {extra}/>'

def padlock_defs(prefix="", body_hi="#f2d68a", body="#c9a24a", body_lo="#6e4f18", dark="#120607",
                 steel_hi="#e2d9c2", steel="#8a8372", steel_lo="#2e2a24"):
    """A padlock 100 wide: body centred on the origin (100 x 84), shackle above."""
    return f'''
  <linearGradient id="{prefix}lockBody" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="{body_hi}"/><stop offset="0.5" stop-color="{body}"/><stop offset="1" stop-color="{body_lo}"/>
  </linearGradient>
  <linearGradient id="{prefix}lockSh" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{steel_lo}"/><stop offset="0.35" stop-color="{steel_hi}"/><stop offset="0.7" stop-color="{steel}"/><stop offset="1" stop-color="{steel_lo}"/>
  </linearGradient>
  <g id="{prefix}padlock">
    <path d="M-30,-30 V-62 A30,30 0 0 1 30,-62 V-30" fill="none" stroke="{dark}" stroke-width="20"/>
    <path d="M-30,-30 V-62 A30,30 0 0 1 30,-62 V-30" fill="none" stroke="url(#{prefix}lockSh)" stroke-width="13"/>
    <rect x="-52" y="-44" width="104" height="88" rx="14" fill="{dark}"/>
    <rect x="-48" y="-40" width="96" height="80" rx="11" fill="url(#{prefix}lockBody)"/>
    <path d="M-42,-30 H42 M-42,30 H42" stroke="{body_lo}" stroke-width="2.5" opacity="0.7"/>
    <path d="M-42,-33 H42" stroke="{body_hi}" stroke-width="1.5" opacity="0.8"/>
    <path d="M0,-16 a9,9 0 0 1 6,15.7 l4,19.3 h-20 l4,-19.3 A9,9 0 0 1 0,-16 Z" fill="{dark}"/>
  </g>'''

import os
# the SVG sources live one level up, next to render.sh
OUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

def arc_text(word, cx, cy, R, widths, extra=""):
    """One <text> per letter, set along a circle of radius R whose top is at (cx, cy)."""
    out = []
    total = sum(widths) - widths[0] / 2 - widths[-1] / 2
    s = -total / 2
    for i, ch in enumerate(word):
        if i > 0:
            s += (widths[i - 1] + widths[i]) / 2
        a = s / R
        x = cx + R * math.sin(a); y = cy + R - R * math.cos(a)
        out.append(f'<text transform="translate({f(x)},{f(y)}) rotate({f(math.degrees(a))})" {extra}>{ch}</text>')
    return "\n".join(out)

def grain(w=800, h=1200, opacity=0.06, seed=3):
    """A fine print grain over the whole picture; it also hides banding in the gradients."""
    return (f'<filter id="grain" x="0" y="0" width="100%" height="100%" filterUnits="userSpaceOnUse">'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.85" numOctaves="2" seed="{seed}" result="n"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0.5  0 0 0 0 0.45  0 0 0 0 0.4  1.2 0 0 0 -0.35"/></filter>'
            f'<rect width="{w}" height="{h}" filter="url(#grain)" opacity="{opacity}"/>')
