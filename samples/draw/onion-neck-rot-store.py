#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the onion neck rot in store case: a dry and a green-cut neck
side by side, a bulb rotting from the neck, the bulb cut lengthwise, the
fungus's conidia, the seed health plates and a plan of the store."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402


def onion(c, cx, cy, r, skin='copper', shade='copperdark'):
    """A brown onion bulb: a round body narrowing to the neck, with a few
    darker lines down its skin and a basal plate of root stubs."""
    c.ellipse(cx, cy, r, r * 0.9, skin)
    c.polygon([(cx - r * 0.45, cy - r * 0.7), (cx + r * 0.45, cy - r * 0.7), (cx + r * 0.12, cy - r * 1.05),
               (cx - r * 0.12, cy - r * 1.05)], skin)
    for k in (-0.6, -0.3, 0.0, 0.3, 0.6):
        pts = [(cx + k * r * math.sin(t * math.pi / 16), cy - r * 0.8 + t * r * 0.1) for t in range(17)]
        c.polyline(pts, shade)
    c.rect(cx - r * 0.3, cy + r * 0.85, cx + r * 0.3, cy + r * 0.95, 'tan')
    for k in range(-4, 5):
        c.line(cx + k * r * 0.07, cy + r * 0.93, cx + k * r * 0.1, cy + r * 1.08, 'skeleton')


def necks_picture():
    c = Canvas(280, 200, 'paper')
    # left: Top Fen, a thin neck dried tight; its litter papery and straw-coloured
    onion(c, 70, 110, 40)
    c.polygon([(66, 72), (74, 72), (72, 46), (68, 46)], 'tan')
    c.line(70, 72, 70, 46, 'skeleton')
    for x in range(20, 125, 9):
        c.line(x, 178, x + 14, 172 - (x % 5), 'tan', 2)
    # right: Long Drove, a thick neck cut green, soft and brown, grey with
    # mould at the top; its litter green pieces gone grey
    onion(c, 205, 110, 40)
    c.polygon([(194, 76), (216, 76), (214, 52), (196, 52)], 'wilt')
    c.polygon([(195, 70), (215, 70), (214, 58), (196, 58)], 'vascular')
    c.ellipse(205, 52, 9, 4, 'leaf')
    c.ellipse(205, 52, 5, 2, 'vascular')
    rnd = Random(20261121)
    for _ in range(12):
        c.circle(205 + rnd.below(10), 54 + rnd.below(14), 1.5, 'lightgrey')
    for x in range(155, 262, 11):
        c.line(x, 178, x + 12, 172 - (x % 4), 'wilt', 3)
        c.line(x + 3, 176, x + 8, 174, 'lightgrey', 2)
    c.text(40, 10, 'TOP FEN', 'black')
    c.text(170, 10, 'LONG DROVE', 'black')
    c.text(24, 24, 'DRY, TIGHT NECK', 'black')
    c.text(150, 24, 'THICK NECK CUT GREEN', 'black')
    c.scale_bar(12, 194, 24, '2 cm')  # 12 pixels to the centimetre
    return c


def bulb_picture():
    c = Canvas(260, 200, 'paper')
    onion(c, 120, 120, 62)
    # the neck and the shoulder: sunken, brown and water-soaked, the bulb's
    # own skin recoloured above an uneven edge
    skin = {(185, 105, 50), (130, 70, 30)}
    for y in range(40, 110):
        for x in range(50, 191):
            if y < 84 + 8 * math.sin(x / 9.0) and c.get(x, y) in skin:
                c.put(x, y, c.index('vascular'))
    c.ellipse(120, 62, 20, 6, 'brown')
    # grey velvety mould over the neck and down between the outer skins
    rnd = Random(20261122)
    for _ in range(160):
        a = rnd.below(360)
        d = rnd.below(36)
        c.circle(120 + d * math.cos(math.radians(a)), 62 + d * 0.55 * math.sin(math.radians(a)),
                 1 + rnd.below(2), 'lightgrey')
    for k in (-28, -10, 12, 30):
        for t in range(0, 30, 5):
            c.circle(120 + k + k * t / 60.0, 80 + t, 1, 'lightgrey')
    # black sclerotia round the neck, a few joined into a crust
    for x, y, r in [(98, 58, 3), (106, 52, 4), (136, 55, 3), (143, 62, 2), (95, 66, 2), (129, 48, 3)]:
        c.circle(x, y, r, 'black')
    c.polygon([(112, 46), (126, 45), (128, 50), (111, 51)], 'black')
    c.text(160, 30, 'GREY MOULD', 'black')
    c.line(158, 34, 140, 56, 'black')
    c.text(8, 30, 'SCLEROTIA', 'black')
    c.line(40, 38, 97, 56, 'black')
    c.text(176, 176, 'SOUND BASE', 'black')
    c.line(174, 180, 150, 178, 'black')
    c.scale_bar(10, 194, 40, '2 cm')
    return c


def teardrop(cx, base, w, h):
    """The outline of one fleshy scale cut lengthwise: pointed at the neck
    and at the basal plate, widest below the middle."""
    pts = []
    for step in range(72):
        a = step * math.pi / 36
        pts.append((cx + w * math.sin(a) * ((1 - math.cos(a)) / 2) ** 0.3, base - h - h * math.cos(a)))
    return pts


def section_picture():
    c = Canvas(260, 200, 'paper')
    cx, base = 130, 168
    # nested fleshy scales round the central bud, inside the brown skin
    c.polygon(teardrop(cx, base, 84, 74), 'copper')
    scales = [teardrop(cx, base, 80 - k * 10, 71 - k * 8) for k in range(7)]
    for k, pts in enumerate(scales):
        c.polygon(pts, 'white' if k % 2 == 0 else 'cream')
    for pts in scales:
        c.polyline(pts + pts[:1], 'tan')
    # the rot from the neck: brown, translucent scales above an uneven,
    # clear edge, with grey mycelium between them
    rotted = {(255, 255, 255): 'vascular', (245, 235, 200): 'vascular', (205, 175, 120): 'lightgrey'}
    for y in range(0, base):
        for x in range(40, 221):
            edge = 96 + 6 * math.sin(x / 11.0)
            if y < edge and c.get(x, y) in rotted:
                c.put(x, y, c.index(rotted[c.get(x, y)]))
    # the sound basal plate and the root stubs
    c.rect(cx - 28, base - 6, cx + 28, base + 2, 'tan')
    for k in range(-5, 6):
        c.line(cx + k * 4, base + 2, cx + k * 6, base + 14, 'skeleton')
    c.text(6, 40, 'ROT FROM', 'black')
    c.text(6, 50, 'THE NECK', 'black')
    c.text(6, 100, 'CLEAR EDGE', 'black')
    c.line(66, 103, 84, 100, 'black')
    c.text(178, 150, 'SOUND', 'black')
    c.text(178, 160, 'BASAL PLATE', 'black')
    c.scale_bar(10, 194, 48, '2 cm')
    return c


def conidia_picture():
    # 2.5 pixels to the micrometre: conidia of about 9-10 × 5-6 µm
    c = Canvas(260, 200, 'black')
    c.circle(130, 100, 96, 'agar')
    rnd = Random(20261123)
    # two brown conidiophores, branching near the top, each branch swollen
    # at its tip and bearing a tight cluster of small ellipsoid conidia
    for base, top in [((70, 200), (80, 86)), ((176, 200), (182, 98))]:
        c.line(base[0], base[1], top[0], top[1], 'brown', 24)
        for dx, dy in [(-28, -20), (0, -34), (28, -18)]:
            tx, ty = top[0] + dx, top[1] + dy
            c.line(top[0], top[1], tx, ty, 'brown', 12)
            c.circle(tx, ty, 9, 'tan')
            for _ in range(8):
                a = rnd.below(360)
                ox, oy = 14 * math.cos(math.radians(a)), 14 * math.sin(math.radians(a))
                c.ellipse(tx + ox, ty + oy, 12, 7, 'grey', a)
                c.ellipse(tx + ox, ty + oy, 10.5, 5.5, 'spore', a)
    # free conidia
    for x, y, a in [(128, 40, 20), (134, 96, 120), (118, 136, 70), (130, 166, 160), (216, 150, 40)]:
        c.ellipse(x, y, 12, 7, 'grey', a)
        c.ellipse(x, y, 10.5, 5.5, 'spore', a)
    c.scale_bar(100, 186, 25, '10 µm')
    return c


def seedplate_picture():
    c = Canvas(280, 200, 'lightgrey')
    # 8 plates of 25 seeds; 9 seeds have grown the grey Botrytis
    infected = {(0, 7), (1, 12), (1, 18), (2, 3), (3, 20), (4, 9), (5, 14), (6, 1), (7, 22)}
    for p in range(8):
        px, py = 40 + (p % 4) * 66, 52 + (p // 4) * 74
        c.circle(px, py, 30, 'darkgrey')
        c.circle(px, py, 28, 'agar')
        for s in range(25):
            sx, sy = px - 16 + (s % 5) * 8, py - 16 + (s // 5) * 8
            if (p, s) in infected:
                c.circle(sx, sy, 7, 'grey')
                c.circle(sx, sy, 5, 'lightgrey')
            c.ellipse(sx, sy, 2.5, 1.5, 'black')
    c.text(8, 182, '9 OF 200 SEEDS WITH BOTRYTIS', 'black')
    return c


def map_picture():
    c = Canvas(320, 240, 'white')
    # the store in plan: the old front bays and the unlined extension behind
    x0, x1, mid = 34, 294, 164
    c.rect(x0, 40, mid, 190, 'paper')
    c.rect(mid, 40, x1, 190, 'lightgrey')
    for y in range(42, 190, 6):  # the unlined roof over the back bays
        c.line(mid + 2, y, x1 - 2, y, 'sky')
    c.outline(x0, 40, x1, 190, 'black')
    c.line(mid, 40, mid, 190, 'black')
    c.rect(x0 - 1, 95, x0 + 1, 136, 'white')  # the door in the front wall
    c.text(4, 80, 'DOOR', 'black')
    # box stacks, coloured by the share of bulbs with neck rot
    rnd = Random(20261124)
    for col in range(12):
        for row in range(6):
            x, y = x0 + 6 + col * 21, 48 + row * 23
            back = x > mid
            if not back or row == 5:  # Top Fen, and its one row in the back bays
                colour = 'leaflight'
            else:
                share = rnd.below(100)
                colour = 'yellow' if share < 25 else 'orange' if share < 75 else 'red'
            c.rect(x, y, x + 16, y + 18, colour)
            c.outline(x, y, x + 16, y + 18, 'darkgrey')
    c.text(44, 26, 'FRONT - TOP FEN', 'black')
    c.text(174, 26, 'BACK - LONG DROVE', 'black')
    c.text(192, 6, 'UNLINED ROOF', 'blue')
    c.text(180, 196, 'ONE ROW OF TOP FEN', 'black')
    c.key(20, 222, [('leaflight', 'UNDER 3%'), ('yellow', '12-20%'), ('orange', '20-30%'), ('red', '30-41%')])
    return c


def main():
    save([
        ('neck_necks.bmp', necks_picture()),
        ('neck_bulb.bmp', bulb_picture()),
        ('neck_section.bmp', section_picture()),
        ('neck_conidia.rle', conidia_picture()),
        ('neck_seedplate.bmp', seedplate_picture()),
        ('neck_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
