from lib import *
import random, math

def fold_defs(prefix="", dark="#1a0305", mid="#4e0a11", hi="#7a1520"):
    return f'''
  <linearGradient id="{prefix}foldA" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{dark}"/><stop offset="0.22" stop-color="{mid}"/><stop offset="0.45" stop-color="{hi}"/>
    <stop offset="0.62" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/>
  </linearGradient>
  <linearGradient id="{prefix}foldB" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{dark}"/><stop offset="0.35" stop-color="{mid}"/><stop offset="0.58" stop-color="{hi}"/>
    <stop offset="0.78" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/>
  </linearGradient>'''

def folds(x0, x1, y0, y1, seed=1, prefix="", wmin=55, wmax=105, hem=True, taper=0.0):
    """Vertical curtain folds filling x0..x1, y0..y1; each fold a slightly wavy strip."""
    rnd = random.Random(seed)
    out = []
    x = x0 - 30
    i = 0
    while x < x1 + 30:
        w = rnd.uniform(wmin, wmax)
        g = f"{prefix}foldA" if i % 2 == 0 else f"{prefix}foldB"
        bw = rnd.uniform(-6, 6)
        hy = y1 + (rnd.uniform(-6, 10) if hem else 0)
        # strip with a gentle hem curve at the bottom
        d = (f"M{f(x)},{f(y0)} L{f(x + w + 14)},{f(y0)} "
             f"C{f(x + w + 14 + bw)},{f((y0 + y1) / 2)} {f(x + w + 14 - bw)},{f(y1 - 60)} {f(x + w + 14)},{f(hy - 8)} "
             f"Q{f(x + w / 2 + 7)},{f(hy + 14)} {f(x)},{f(hy - 8)} "
             f"C{f(x - bw)},{f(y1 - 60)} {f(x + bw)},{f((y0 + y1) / 2)} {f(x)},{f(y0)} Z")
        out.append(f'<path d="{d}" fill="url(#{g})"/>')
        x += w
        i += 1
    return "\n".join(out)
