from common import *
import math

def notched(x0, y0, x1, y1, r):
    """Rectangle with concave (ticket) corners of radius r."""
    return (f"M{f(x0 + r)},{f(y0)} H{f(x1 - r)} A{f(r)},{f(r)} 0 0 0 {f(x1)},{f(y0 + r)} "
            f"V{f(y1 - r)} A{f(r)},{f(r)} 0 0 0 {f(x1 - r)},{f(y1)} H{f(x0 + r)} "
            f"A{f(r)},{f(r)} 0 0 0 {f(x0)},{f(y1 - r)} V{f(y0 + r)} A{f(r)},{f(r)} 0 0 0 {f(x0 + r)},{f(y0)} Z")

def plaque(w, h, fill_id, edge="#120607", gold="#d9b25a", r=16, inset=(7, 13)):
    o = []
    o.append(f'<path d="{notched(2, 2, w - 2, h - 2, r)}" fill="{edge}"/>')
    o.append(f'<path d="{notched(4, 4, w - 4, h - 4, r - 1)}" fill="url(#{fill_id})"/>')
    a, b = inset
    o.append(f'<path d="{notched(a, a, w - a, h - a, r - a + 4)}" fill="none" stroke="{gold}" stroke-width="3"/>')
    o.append(f'<path d="{notched(b, b, w - b, h - b, r - b + 6)}" fill="none" stroke="{gold}" stroke-width="1.2" opacity="0.8"/>')
    o.append(f'<path d="M{f(b + 6)},{f(b + 3)} H{f(w - b - 6)} V{f(h * 0.46)} H{f(b + 6)} Z" fill="#fff" opacity="0.07"/>')
    return "\n".join(o)

def red_defs():
    return '''
  <linearGradient id="redFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#c42a30"/><stop offset="0.5" stop-color="#981a22"/><stop offset="1" stop-color="#5c0a12"/>
  </linearGradient>
  <linearGradient id="goldFill" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f7e2a0"/><stop offset="0.5" stop-color="#d9b25a"/><stop offset="1" stop-color="#a37a2c"/>
  </linearGradient>'''

def label(x, y, text, size, fam="Cabin Sketch", weight="bold", fill="#f7ecd0", shadow="#2a0508", spacing=0, sdy=3, under=None):
    fs = f'font-family="{fam}" font-weight="{weight}" font-size="{size}" text-anchor="middle" letter-spacing="{spacing}"'
    o = (f'<text x="{f(x)}" y="{f(y + sdy)}" {fs} fill="{shadow}" stroke="{shadow}" stroke-width="4" stroke-linejoin="round">{text}</text>\n')
    if under:
        o += f'<text x="{f(x)}" y="{f(y)}" {fs} fill="{under}" stroke="{under}" stroke-width="1.5" stroke-linejoin="round">{text}</text>\n'
    return o + f'<text x="{f(x)}" y="{f(y)}" {fs} fill="{fill}">{text}</text>'


def write(name, w, h, body, title):
    s = svg_open(w, h, title) + body + "\n</svg>\n"
    open(f"{OUT}/{name}.svg", "w").write(s)

# Start
b = ['<defs>' + red_defs() + '</defs>', plaque(400, 120, "redFill")]
b.append(label(200, 82, "START", 64, spacing=6, under="#c9a86a"))
for x in (52, 348):
    b.append(star(x, 60, 15, "#e8c46a", 'stroke="#2a0508" stroke-width="2"'))
write("start", 400, 120, "\n".join(b), "Start button")

# Next
b = ['<defs>' + red_defs() + '</defs>', plaque(420, 130, "redFill")]
b.append(label(185, 89, "NEXT", 68, spacing=6, under="#c9a86a"))
for i, x in enumerate((318, 342, 366)):
    d = f"M{x},{45} l20,20 l-20,20 h-10 l20,-20 l-20,-20 Z"
    b.append(f'<path d="{d}" fill="#2a0508" transform="translate(0,3)"/>')
    b.append(f'<path d="{d}" fill="#e8c46a" opacity="{0.55 + 0.22 * i:.2f}"/>')
b.append(star(60, 65, 15, "#e8c46a", 'stroke="#2a0508" stroke-width="2"'))
write("next1", 420, 130, "\n".join(b), "Next button")

# Review: one drawing for each size the screens draw it at (420 x 100 on the review panel,
# 350 x 70 on the title), with the same border, so neither is squeezed; the lettering and
# stars are sized to fit each.
def review(w, h, size, name):
    k = h / 100
    b = ['<defs>' + red_defs() + '</defs>', plaque(w, h, "goldFill", edge="#2a0508", gold="#6e0b14", r=14, inset=(7, 12))]
    b.append(label(w / 2, h / 2 + 0.34 * size, "Rate this game", size, fam="Caveat Brush", weight="normal", fill="#5c0a12", shadow="#f7e2a0", sdy=2 * k))
    for x in (38 * k, w - 38 * k):
        b.append(star(x, h / 2, 13 * k, "#8e1620", 'stroke="#2a0508" stroke-width="1.5"'))
    write(name, w, h, "\n".join(b), "Review button")

review(420, 100, 50, "review-button")
review(350, 70, 40, "review-button-350x70")

# Plain button that takes a label on top
b = ['''<defs>
  <linearGradient id="cream" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbf4e2"/><stop offset="0.55" stop-color="#f3e6c4"/><stop offset="1" stop-color="#e2cc98"/>
  </linearGradient>
</defs>''']
b.append('<rect x="1.5" y="1.5" width="697" height="97" rx="20" fill="#3a2210"/>')
b.append('<rect x="4.5" y="4.5" width="691" height="91" rx="17" fill="url(#cream)"/>')
b.append('<rect x="9" y="9" width="682" height="82" rx="13" fill="none" stroke="#b8914a" stroke-width="1.5" opacity="0.8"/>')
write("template", 700, 100, "\n".join(b), "Plain button")

# Hint key
key = []
key.append('''<defs>
  <linearGradient id="keyG" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fbe9a8"/><stop offset="0.45" stop-color="#e0b552"/><stop offset="1" stop-color="#8a6220"/>
  </linearGradient>
  <radialGradient id="bowG" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#fff2c0"/><stop offset="0.5" stop-color="#e0b552"/><stop offset="1" stop-color="#8a6220"/>
  </radialGradient>
</defs>''')
shape = ("M-14,-6 H44 V-4 H50 V22 H42 V14 H36 V22 H28 V6 H-14 Z")
key.append('<g transform="translate(60,53) rotate(-32) scale(0.9)">')
for stroke, fill, sw in (("#120607", "#120607", 7), (None, "url(#keyG)", 0)):
    st = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    key.append(f'<path d="{shape}" fill="{fill}" {st}/>')
    key.append(f'<rect x="-12" y="-10" width="8" height="20" rx="3" fill="{fill}" {st}/>')
    key.append(f'<rect x="0" y="-9" width="6" height="18" rx="3" fill="{fill}" {st}/>')
    key.append(f'<circle cx="-34" cy="0" r="24" fill="{"url(#bowG)" if not stroke else fill}" {st}/>')
key.append('<path d="M-12,-4.5 H44" stroke="#fff6d0" stroke-width="1.5" opacity="0.8"/>')
key.append('<circle cx="-34" cy="0" r="17" fill="none" stroke="#8a6220" stroke-width="2"/>')
key.append('<text transform="translate(-34,0) rotate(32)" y="12" font-family="Caveat Brush" font-size="36" text-anchor="middle" fill="#5c0a12">?</text>')
key.append('</g>')
key.append(sparkle(100, 22, 13, "#fff6d0", 'stroke="#120607" stroke-width="1"'))
key.append(sparkle(18, 88, 8, "#fff6d0", 'opacity="0.9"'))
write("hints", 120, 100, "\n".join(key), "Hint key")
