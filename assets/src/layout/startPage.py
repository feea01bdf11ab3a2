from common import *
from curtain import folds, fold_defs
from stage import stage_defs, drapes
o = [svg_open(title="Title screen backdrop")]
o.append('<defs>')
o.append(stage_defs())
o.append(fold_defs("v", dark="#2a0508", mid="#6a0e16", hi="#9a1c24"))
o.append(link_defs(hi="#f7e2a0", mid="#c9a24a", lo="#5a3e10"))
o.append('''
  <radialGradient id="bg" cx="400" cy="560" r="760" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#a51c24"/><stop offset="0.45" stop-color="#6e0b14"/><stop offset="1" stop-color="#1e0306"/>
  </radialGradient>
  <radialGradient id="rayFade" cx="400" cy="560" r="700" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0.25"/>
  </radialGradient>
  <mask id="rayMask"><rect width="800" height="1200" fill="url(#rayFade)"/></mask>
  <radialGradient id="vig" cx="400" cy="600" r="820" gradientUnits="userSpaceOnUse">
    <stop offset="0.55" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.65"/>
  </radialGradient>
  <linearGradient id="valance" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a0609"/><stop offset="0.7" stop-color="#7a1119"/><stop offset="1" stop-color="#4a0910"/>
  </linearGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f7e2a0"/><stop offset="0.5" stop-color="#c9a24a"/><stop offset="1" stop-color="#6e4f18"/>
  </linearGradient>
  <radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff6d0" stop-opacity="0.9"/><stop offset="0.3" stop-color="#f2d68a" stop-opacity="0.45"/><stop offset="1" stop-color="#f2d68a" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="apron" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3a1208"/><stop offset="1" stop-color="#0c0303"/>
  </linearGradient>
  <linearGradient id="spot" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff2cc" stop-opacity="0.16"/><stop offset="1" stop-color="#fff2cc" stop-opacity="0"/>
  </linearGradient>
''')
o.append('</defs>')
o.append('<rect width="800" height="1200" fill="url(#bg)"/>')
o.append('<g mask="url(#rayMask)">' + rays(400, 560, 32, 1500, "#2a0306", 0.5, rot=0, extra='opacity="0.22"') + '</g>')
# spotlight beams crossing from the top corners
o.append('<path d="M40,60 L150,40 L620,1040 L380,1040 Z" fill="url(#spot)" filter="url(#soft)"/>')
o.append('<path d="M760,60 L650,40 L180,1040 L420,1040 Z" fill="url(#spot)" filter="url(#soft)"/>')
# stars scattered round the lettering
import random
rnd = random.Random(9)
for x, y, r in ((150, 560, 9), (650, 560, 9), (250, 640, 6), (550, 640, 6), (205, 170, 7), (595, 170, 7)):
    o.append(star(x, y, r, "#e8c46a", 'stroke="#2a0508" stroke-width="1.5" opacity="0.9"'))
# side drapes tied back
o.append(drapes(seed=8))
o.append('<rect width="800" height="1200" fill="url(#vig)"/>')
# stage apron with footlights
o.append('<rect y="1022" width="800" height="178" fill="url(#apron)"/>')
o.append('<path d="' + " ".join(f"M{400+(x-400)*0.5:.0f},1030 L{x},1200" for x in range(-500, 1301, 100)) + '" stroke="#000" stroke-width="2" opacity="0.5"/>')
o.append('<rect y="1016" width="800" height="14" fill="#120607"/><rect y="1018" width="800" height="8" fill="url(#gold)"/>')
for i in range(9):
    x = 40 + i * 90
    o.append(f'<ellipse cx="{x}" cy="1012" rx="60" ry="26" fill="url(#lamp)"/>')
    o.append(f'<path d="M{x - 16},1018 Q{x},1000 {x + 16},1018 Z" fill="#fff2cc" stroke="#5a3e10" stroke-width="2"/>')
# swagged valance with a gold fringe
n = 3
pts = "M-10,-5 H810 V56"
trim = "M810,56"
for i in reversed(range(n)):
    a = i * 800 / n; b = (i + 1) * 800 / n
    pts += f" Q{f((a + b) / 2)},170 {f(a)},56"
    trim += f" Q{f((a + b) / 2)},170 {f(a)},56"
pts += " L-10,56 Z"
o.append(f'<clipPath id="val"><path d="{pts}"/></clipPath>')
o.append('<g clip-path="url(#val)">' + folds(-20, 820, -10, 180, seed=2, prefix="v", wmin=26, wmax=44, hem=False) + '</g>')
o.append(f'<path d="{pts}" fill="url(#valance)" opacity="0.55"/>')
# fringe: short gold strokes along the swag edge
import math
fr = []
for i in range(n):
    a = i * 800 / n; b = (i + 1) * 800 / n; m = (a + b) / 2
    for k in range(0, 61):
        t = k / 60
        x = (1 - t) ** 2 * a + 2 * (1 - t) * t * m + t * t * b
        y = (1 - t) ** 2 * 56 + 2 * (1 - t) * t * 170 + t * t * 56
        fr.append(f"M{f(x)},{f(y)} v14")
o.append(f'<path d="{" ".join(fr)}" stroke="#120607" stroke-width="5"/>')
o.append(f'<path d="{" ".join(fr)}" stroke="#d9b25a" stroke-width="2.6"/>')
o.append(f'<path d="{trim}" fill="none" stroke="#120607" stroke-width="11"/>')
o.append(f'<path d="{trim}" fill="none" stroke="url(#gold)" stroke-width="6"/>')
for i in range(1, n):
    x = i * 800 / n
    o.append(f'<path d="M{f(x)},52 V74" stroke="#d9b25a" stroke-width="3"/>')
    o.append(f'<circle cx="{f(x)}" cy="76" r="9" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
    o.append(f'<path d="M{f(x - 7)},84 Q{f(x)},80 {f(x + 7)},84 L{f(x + 12)},128 Q{f(x)},134 {f(x - 12)},128 Z" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
# gold frame round the poster
o.append('<rect x="14" y="14" width="772" height="1172" rx="6" fill="none" stroke="#120607" stroke-width="9"/>')
o.append('<rect x="14" y="14" width="772" height="1172" rx="6" fill="none" stroke="url(#gold)" stroke-width="5"/>')
o.append('<rect x="26" y="26" width="748" height="1148" rx="4" fill="none" stroke="#d9b25a" stroke-width="1.5" opacity="0.8"/>')
for cx, cy in ((20, 20), (780, 20), (20, 1180), (780, 1180)):
    o.append(f'<path d="{poly(star_pts(cx, cy, 16, 6, n=4, rot=0))}" fill="url(#gold)" stroke="#120607" stroke-width="2.5"/>')
o.append('</svg>')
open(OUT + "/startPage.svg", "w").write("\n".join(o))
