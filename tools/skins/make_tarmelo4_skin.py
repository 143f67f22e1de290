#!/usr/bin/env python3
# Writes the demo skin "bruotsi" of Tarmelo4 into the given folder
# (content/tarmelo4/olemukset/bruotsi): skin.ini, region.ini, the text-area
# hole and the pictures, from one layout, so that every button's place in
# the pictures matches its place in the window. Run once; the output is
# committed.
import os, sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)

def w(name, text):
    with open(os.path.join(out, name), 'w', encoding='utf-8') as f:
        f.write(text)

# Reader window: (name, x, y, w, h) as thousandths of the window.
tabs = [('Pic_Tab1', 60, 65, 150, 55, '1. välilehti'), ('Pic_Tab2', 215, 65, 150, 55, '2. välilehti'),
        ('Pic_Tab3', 370, 65, 150, 55, '3. välilehti')]
frame = [('Pic_Info', 878, 12, 26, 36, 'i'), ('Pic_Minimize', 908, 12, 26, 36, '_'),
         ('Pic_Maximize', 938, 12, 26, 36, '□'), ('Pic_Poistu', 968, 12, 26, 36, 'X')]
cmds = [('Pic_Nappi1', 300, 886, 90, 94, 'Työkalut'), ('Pic_Nappi8', 400, 886, 90, 94, 'Äänitys'),
        ('Pic_Nappi2', 500, 886, 90, 94, 'Tulosta'), ('Pic_Nappi5', 600, 886, 90, 94, 'Ohje')]
arrows = [('Pic_NaviB_Ylös', 62, 876, 30, 34, 'up'), ('Pic_NaviB_Vasen', 30, 914, 30, 34, 'left'),
          ('Pic_NaviB_Keski', 62, 914, 30, 34, 'mid'), ('Pic_NaviB_Oikea', 94, 914, 30, 34, 'right'),
          ('Pic_NaviB_Alas', 62, 952, 30, 34, 'down')]
scroll = [('Pic_Scrolli_ylös', 910, 132, 30, 38, 'up'), ('Pic_Scrolli_alas', 910, 822, 30, 38, 'down')]
resize = ('Pic_KokoNuoli', 970, 958, 26, 36)
title = ('LbL_Otsikko', 250, 10, 500, 40)
track = ('Pic_Scrolli', 915, 174, 20, 644)
text = (60, 130, 840, 730)  # the reading area

W, H = 1280, 1024

def px(x, y, ww, hh, sw=W, sh=H):
    return round(x * sw / 1000), round(y * sh / 1000), round(ww * sw / 1000), round(hh * sh / 1000)

def label(cx, cy, s, size, colour='#1c3c66'):
    return (f'<text x="{cx}" y="{cy}" font-family="DejaVu Sans, Tahoma, sans-serif" font-size="{size}" '
            f'text-anchor="middle" dominant-baseline="central" fill="{colour}">{s}</text>')

def arrow(kind, x, y, ww, hh, colour):
    cx, cy = x + ww / 2, y + hh / 2
    r = min(ww, hh) * 0.3
    pts = {'up': [(cx, cy - r), (cx + r, cy + r), (cx - r, cy + r)],
           'down': [(cx, cy + r), (cx + r, cy - r), (cx - r, cy - r)],
           'left': [(cx - r, cy), (cx + r, cy - r), (cx + r, cy + r)],
           'right': [(cx + r, cy), (cx - r, cy - r), (cx - r, cy + r)]}
    if kind == 'mid':
        return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{colour}"/>'
    p = ' '.join(f'{a:.1f},{b:.1f}' for a, b in pts[kind])
    return f'<polygon points="{p}" fill="{colour}"/>'

def button(x, y, ww, hh, down, disabled=False):
    fill = '#7fb0e0' if down else '#d8ecff'
    if disabled:
        fill = '#d0d0d0'
    stroke = '#0c2c56' if down else '#1c4466'
    return f'<rect x="{x}" y="{y}" width="{ww}" height="{hh}" rx="5" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'

def tausta(down):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             f'<rect width="{W}" height="{H}" fill="#f3e6c0"/>',
             f'<rect width="{W}" height="{round(H * 0.055)}" fill="#2c5a8a"/>',
             f'<rect y="{round(H * 0.865)}" width="{W}" height="{H - round(H * 0.865)}" fill="#e8d6a4"/>']
    tx, ty, tw, th = px(*text)
    parts.append(f'<rect x="{tx - 6}" y="{ty - 6}" width="{tw + 12}" height="{th + 12}" rx="8" fill="#ffffff" '
                 f'stroke="#8a6a30" stroke-width="3"/>')
    for n, x, y, ww, hh, s in tabs:
        X, Y, WW, HH = px(x, y, ww, hh)
        parts.append(button(X, Y, WW, HH, down))
        parts.append(label(X + WW / 2, Y + HH / 2, s, 22))
    for n, x, y, ww, hh, s in frame:
        X, Y, WW, HH = px(x, y, ww, hh)
        parts.append(button(X, Y, WW, HH, down))
        parts.append(label(X + WW / 2, Y + HH / 2, s, 22))
    for n, x, y, ww, hh, s in cmds:
        X, Y, WW, HH = px(x, y, ww, hh)
        parts.append(button(X, Y, WW, HH, down))
        parts.append(label(X + WW / 2, Y + HH / 2, s, 19))
    for n, x, y, ww, hh, k in arrows + scroll:
        X, Y, WW, HH = px(x, y, ww, hh)
        parts.append(button(X, Y, WW, HH, down))
        parts.append(arrow(k, X, Y, WW, HH, '#1c3c66'))
    X, Y, WW, HH = px(*resize[1:])
    parts.append(f'<polygon points="{X + WW},{Y} {X + WW},{Y + HH} {X},{Y + HH}" fill="#8a6a30"/>')
    X, Y, WW, HH = px(*track[1:])
    parts.append(f'<rect x="{X}" y="{Y}" width="{WW}" height="{HH}" rx="6" fill="#e0d0a0" stroke="#8a6a30"/>')
    parts.append('</svg>\n')
    return '\n'.join(parts)

w('tausta_a_1280x1024.jpg.svg', tausta(False))
w('tausta_b_1280x1024.jpg.svg', tausta(True))

# The hole of the reading area in the background (an inverted shape).
tx, ty, tw, th = px(*text)
w('teksti.inv', f'{W},{H}\n{tx},{ty}\n{tx + tw},{ty}\n{tx + tw},{ty + th}\n{tx},{ty + th}\n')
# region.ini: the reading area in the window's design size 12000 x 9000.
w('region.ini', '[region]\nleft = %d\ntop = %d\nwidth = %d\nheight = %d\nx = 12000\ny = 9000\n' %
  (text[0] * 12, text[1] * 9, text[2] * 12, text[3] * 9))

# Panels: the recorder (2400 x 1200 twips, 160 x 80 pixels) and the tool
# palette (2400 x 1140 twips, 160 x 76 pixels); places in twips.
rec_buttons = [('Pic_Rec_Exit', 2100, 60, 240, 240, 'X'), ('Pic_Rec_Play', 120, 420, 480, 480, '▶'),
               ('Pic_Rec_Stop', 660, 420, 480, 480, '■'), ('Pic_Rec_Rec', 1200, 420, 480, 480, '●'),
               ('Pic_Rec_OnOff', 1740, 420, 480, 480, '♪')]
tools = [('Pic_Työkalu_Kynä', 60, 60, 375, 375, '✎'), ('Pic_Työkalu_Muisti', 480, 60, 375, 375, '▤'),
         ('Pic_Työkalu_Nasta', 1740, 60, 195, 165, '•'), ('Pic_Työkalu_Exit', 2100, 60, 195, 165, 'X')]

def panel(wpx, hpx, items, state, title_text):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" viewBox="0 0 {wpx} {hpx}">',
             f'<rect width="{wpx}" height="{hpx}" rx="6" fill="#f4dc90" stroke="#8a6a30" stroke-width="2"/>',
             label(wpx * 0.38, 10, title_text, 9)]
    for n, x, y, ww, hh, s in items:
        X, Y, WW, HH = round(x / 15), round(y / 15), round(ww / 15), round(hh / 15)
        parts.append(button(X, Y, WW, HH, state == 'b', state == 'c'))
        parts.append(label(X + WW / 2, Y + HH / 2, s, max(7, HH * 0.6)))
    parts.append('</svg>\n')
    return '\n'.join(parts)

for s in 'abc':
    w(f'snd_{s}_1280x1024.jpg.svg', panel(160, 80, rec_buttons, s, 'Äänitys'))
    w(f'box_{s}_1280x1024.jpg.svg', panel(160, 76, tools, s, ''))

# The navigation window (4500 x 6300 twips; pictures 300 x 420 pixels):
# (name, x, y, w, h) as thousandths of the window.
nav_tabs = [(f'Pic_Tab_Nappi{i + 1}', 40 + i * 185, 75, 170, 60, s)
            for i, s in enumerate(['Sisältö', 'Etsi', 'Kokoelma', 'Laput', 'Historia'])]
nav_top = [('Pic_Tab_Menu', 750, 15, 80, 50, '≡'), ('Pic_Tab_Exit', 870, 15, 80, 50, 'X')]
NW, NH = 300, 420

def haku(down):
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{NW}" height="{NH}" viewBox="0 0 {NW} {NH}">',
             f'<rect width="{NW}" height="{NH}" rx="8" fill="#e8f0ff" stroke="#1c4466" stroke-width="3"/>',
             f'<rect x="4" y="4" width="{NW - 8}" height="{round(NH * 0.066)}" rx="5" fill="#2c5a8a"/>']
    for n, x, y, ww, hh, s in nav_tabs + nav_top:
        X, Y, WW, HH = px(x, y, ww, hh, NW, NH)
        parts.append(button(X, Y, WW, HH, down))
        # 9 pixels keeps the longest tab name inside its tab.
        parts.append(label(X + WW / 2, Y + HH / 2, s, 9 if len(s) > 2 else 14))
    X, Y, WW, HH = px(940, 955, 50, 40, NW, NH)
    parts.append(f'<polygon points="{X + WW},{Y} {X + WW},{Y + HH} {X},{Y + HH}" fill="#1c4466"/>')
    parts.append('</svg>\n')
    return '\n'.join(parts)

w('haku_a_1280x1024.jpg.svg', haku(False))
w('haku_b_1280x1024.jpg.svg', haku(True))

def ref(control, prop):
    return f'$({control}).{prop}'

def geom(section, x, y, ww, hh, base, idx=None):
    head = f'[{section}({idx})]' if idx is not None else f'[{section}]'
    return (f'{head}\nLeft = {ref(base, "width")} * {x / 1000:.3f}\nTop = {ref(base, "height")} * {y / 1000:.3f}\n'
            f'Width = {ref(base, "width")} * {ww / 1000:.3f}\nHeight = {ref(base, "height")} * {hh / 1000:.3f}\n')

ini = ['; Ruotsin perusolemus: lukuikkunan ja navigoinnin asettelu. Paikat ovat',
       '; tuhannesosia ikkunan leveydestä ja korkeudesta, joten olemus sopii',
       '; jokaiseen näytön kokoon.', '[skini]', 'versio = 2', '',
       '[Tausta]', 'Left = 0', 'Top = 0', 'Picture = 1', 'region = teksti.inv', '']
for n, x, y, ww, hh, *rest in tabs + frame + cmds + arrows + scroll + [resize + ('',)] + [title + ('',)]:
    ini.append(geom(n, x, y, ww, hh, 'FormiTausta'))
ini.append('[Pic_Maximize]\nPicture = 1\n')
ini.append('[LbL_Otsikko]\nForeColor = 255,255,255\nFont = Tahoma\n')
ini.append(geom('Pic_Scrolli', *track[1:], 'FormiTausta'))
for i in range(3):
    ini.append(f'[TX({i})]\nLeft = {ref("FormiTausta", "width")} * {text[0] / 1000:.3f}\n'
               f'Width = {ref("FormiTausta", "width")} * {text[2] / 1000:.3f}\n')
ini.append('[Pic_Rec]\nLeft = $(FormiTausta).width * 0.620\nTop = $(FormiTausta).height * 0.560\n'
           'Width = 2400\nHeight = 1200\nPicture = 8\ndirection = 1\nmovetop = 0 - 200\n')
for n, x, y, ww, hh, s in rec_buttons:
    ini.append(f'[{n}]\nLeft = {x}\nTop = {y}\nWidth = {ww}\nHeight = {hh}\n')
ini.append('[Pic_Työkalut]\nLeft = $(FormiTausta).width * 0.300\nTop = $(FormiTausta).height * 0.700\n'
           'Width = 2400\nHeight = 1140\nPicture = 5\ndirection = 1\nmovetop = 0 - 200\n')
for n, x, y, ww, hh, s in tools:
    ini.append(f'[{n}]\nLeft = {x}\nTop = {y}\nWidth = {ww}\nHeight = {hh}\n')
pens = ['255,255,128', '128,255,128', '128,192,255', '255,255,255']
for k in range(4):
    ini.append(f'[Pic_Tussin_Väri({k})]\nLeft = {120 + k * 540}\nTop = 600\nWidth = 420\nHeight = 420\n'
               f'BackColor = {pens[k]}\n' + ('Picture = 18\n' if k == 3 else ''))
for k in range(4):
    ini.append(f'[Pic_Muistilappu({k})]\nLeft = {120 + k * 540}\nTop = 600\nWidth = 420\nHeight = 420\n'
               f'Picture = {14 + k}\n')
ini.append('[frmNavigointi]\nWidth = 4500\nHeight = 6300\nBackColor = 232,240,255\n')
ini.append('[Pic_TabLoota]\nLeft = 0\nTop = 0\nWidth = $(frmNavigointi).width\nHeight = $(frmNavigointi).height\n'
           'Picture = 3\nVisible = 1\n')
for n, x, y, ww, hh, s in nav_tabs + nav_top:
    ini.append(geom(n, x, y, ww, hh, 'frmNavigointi'))
ini.append(geom('Pic_Tab_Koko', 940, 955, 50, 40, 'frmNavigointi'))
ini.append(geom('Lbl_Tab_Otsikko', 40, 12, 680, 55, 'frmNavigointi'))
ini.append('[Lbl_Tab_Otsikko]\nForeColor = 255,255,255\n')
for t in ['TV_sisällys', 'TV_omakokoelma', 'TV_muistilaput', 'TV_historia']:
    ini.append(geom(t, 40, 160, 920, 780, 'frmNavigointi'))
ini.append(geom('TV_etsi', 40, 330, 920, 610, 'frmNavigointi'))
ini.append(geom('TB_Etsi', 40, 160, 920, 50, 'frmNavigointi'))
# The search box's font fits the box, also after the window is resized.
ini.append('[TB_Etsi]\nAutosize = 1\n')
for n, x, y in [('Pic_Tab_Kirjainkoko', 40, 225), ('Pic_Tab_VainKokoSanat', 500, 225),
                ('Pic_Tab_MistäHaetaan1', 40, 275), ('Pic_Tab_MistäHaetaan2', 500, 275)]:
    ini.append(geom(n, x, y, 45, 34, 'frmNavigointi') + 'Picture = 19\n')
for n, x, y in [('lblSamaKirjainkoko', 95, 225), ('lblKokonaisetSanat', 555, 225),
                ('lblVainTästäPykälästä', 95, 275), ('lblKokoKirjasta', 555, 275)]:
    ini.append(geom(n, x, y, 400, 40, 'frmNavigointi'))
w('skin.ini', '\n'.join(ini))

# Scroll-bar thumb pieces (yellow shows the background). Whole-pixel
# rectangles only: a smoothed edge would mix yellow into pixels that then
# no longer show the background.
def bar(name, cap):
    edge, fill = '#1c4466', '#5a86c8'
    rects = ['<rect width="16" height="16" fill="#ffff00"/>']
    if cap == 'top':
        rects += [f'<rect x="3" y="2" width="10" height="1" fill="{edge}"/>',
                  f'<rect x="2" y="3" width="12" height="13" fill="{edge}"/>',
                  f'<rect x="3" y="3" width="10" height="13" fill="{fill}"/>']
    elif cap == 'bottom':
        rects += [f'<rect x="2" y="0" width="12" height="13" fill="{edge}"/>',
                  f'<rect x="3" y="13" width="10" height="1" fill="{edge}"/>',
                  f'<rect x="3" y="0" width="10" height="13" fill="{fill}"/>']
    else:
        rects += [f'<rect x="2" y="0" width="12" height="16" fill="{edge}"/>',
                  f'<rect x="3" y="0" width="10" height="16" fill="{fill}"/>']
    w(name, '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
            + ''.join(f'  {r}\n' for r in rects) + '</svg>\n')

bar('bar1_1280x1024.bmp.svg', 'top')
bar('bar2_1280x1024.bmp.svg', 'mid')
bar('bar3_1280x1024.bmp.svg', 'bottom')
