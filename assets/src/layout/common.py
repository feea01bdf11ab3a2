from lib import *
import sys

W, H = 800, 1200

def target(name):
    """Width, height and output file from the command line: NAME.py [W H OUT].
    Without them, the plain 800 x 1200 drawing is written beside render.sh."""
    args = sys.argv[1:]
    if not args:
        return W, H, f"{OUT}/{name}.svg"
    return int(args[0]), int(args[1]), args[2]

def full(x=0, y=0, w=W, h=H):
    """Attributes of a rectangle covering the whole picture."""
    return f'x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"'

def svg_open(w=W, h=H, title=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n<title>{title}</title>\n')

def cuff_defs(prefix=""):
    """One handcuff: ring centred on the origin (outer radius 78), lock box on its right, eye at x=128."""
    return f'''
  <linearGradient id="{prefix}cuffG" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#efe6cf"/><stop offset="0.4" stop-color="#9a9380"/><stop offset="1" stop-color="#35302a"/>
  </linearGradient>
  <linearGradient id="{prefix}cuffBox" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#d9cfb6"/><stop offset="0.5" stop-color="#8a8372"/><stop offset="1" stop-color="#3a342c"/>
  </linearGradient>
  <g id="{prefix}cuff">
    <circle r="66" fill="none" stroke="#0d0806" stroke-width="30"/>
    <circle r="66" fill="none" stroke="url(#{prefix}cuffG)" stroke-width="21"/>
    <circle r="66" fill="none" stroke="#2e2a24" stroke-width="2" stroke-dasharray="3 9" opacity="0.6"/>
    <path d="M-52,-52 A74,74 0 0 1 18,-72" fill="none" stroke="#fbf3dc" stroke-width="3" stroke-linecap="round" opacity="0.8"/>
    <rect x="52" y="-34" width="64" height="68" rx="10" fill="#0d0806"/>
    <rect x="56" y="-30" width="56" height="60" rx="7" fill="url(#{prefix}cuffBox)"/>
    <circle cx="84" cy="-5" r="6" fill="#0d0806"/><path d="M81,-3 h6 l2,16 h-10 Z" fill="#0d0806"/>
    <circle cx="128" cy="0" r="13" fill="none" stroke="#0d0806" stroke-width="11"/>
    <circle cx="128" cy="0" r="13" fill="none" stroke="url(#{prefix}cuffG)" stroke-width="6"/>
  </g>'''

def frame(W, H):
    """How a composition drawn round an 800 x 1200 picture sits on a W x H one: its subject
    is moved by (dx, dy) to stay in the middle, and x0, y0, x1, y1 are the edges of the
    W x H picture in the composition's own units (what the backgrounds must cover)."""
    dx, dy = (W - 800) / 2, (H - 1200) / 2
    return dx, dy, -dx, -dy, 800 + dx, 1200 + dy
