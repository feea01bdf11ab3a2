from lib import *

W, H = 800, 1200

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
