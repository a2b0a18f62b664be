#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the Fusarium wilt of watermelon case: a plant with one runner
wilted and a streak on one side of the crown, the cut crown with brown
vessels, the fungus's spores from the vascular isolate, and the field map."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402



def lobed_leaf(c, x, y, size, colour, droop=0):
    """A deeply lobed watermelon leaf: three lobes round a short stalk."""
    for a in (-80, -40, 0, 40, 80):
        r = math.radians(a + droop - 90)
        lx, ly = x + math.cos(r) * size * 0.55, y + math.sin(r) * size * 0.55
        c.ellipse(lx, ly, size * 0.5, size * 0.2, colour, a + droop - 90)


def plant_picture():
    c = Canvas(280, 200, 'soil')
    c.rect(0, 95, 280, 140, 'black')  # the black plastic of the bed
    crown = (140, 118)
    # a green runner to the left, a wilted one to the right, a dying one up
    green = [(140, 118), (110, 112), (80, 104), (50, 100), (20, 92)]
    wilted = [(140, 118), (175, 124), (210, 128), (245, 132), (272, 138)]
    dying = [(140, 118), (150, 90), (160, 62), (175, 36), (190, 14)]
    c.polyline(green, 'leafdark', 3)
    c.polyline(wilted, 'wilt', 3)
    c.polyline(dying, 'brown', 3)
    for x, y in green[1:]:
        lobed_leaf(c, x, y - 12, 20, 'leaf')
    for x, y in wilted[1:]:
        lobed_leaf(c, x, y + 4, 18, 'wilt', droop=160)
    for x, y in dying[1:]:
        lobed_leaf(c, x + 10, y, 15, 'skeleton', droop=120)
    # a small, sunscalded fruit under the wilted runner
    c.ellipse(215, 160, 26, 17, 'rind')
    for k in range(-20, 21, 8):
        c.line(215 + k, 145, 215 + k * 1.1, 175, 'rindlight')
    c.ellipse(210, 150, 10, 5, 'yellow')
    # the crown: a dark streak down its right side, into the wilted runner,
    # with pale pink mould at the base
    c.ellipse(crown[0], crown[1], 12, 8, 'leafdark')
    c.polyline([(144, 110), (150, 120), (175, 125)], 'darkbrown', 4)
    c.ellipse(136, 126, 9, 4, 'pink')
    c.ellipse(143, 128, 5, 3, 'mycelium')
    c.scale_bar(12, 185, 50, '25 cm', 'white')
    return c


def section_picture():
    c = Canvas(260, 180, 'paper')
    # left: the crown cut across, the vascular bundles browned on the side of
    # the streak (right) and pale on the other
    cx, cy = 70, 90
    c.circle(cx, cy, 52, 'rind')
    c.circle(cx, cy, 47, 'cream')
    c.circle(cx, cy, 18, 'mycelium')  # sound pith
    for k in range(10):
        a = math.radians(k * 36)
        bx, by = cx + math.cos(a) * 32, cy + math.sin(a) * 32
        stained = math.cos(a) > -0.3
        c.ellipse(bx, by, 6, 4, 'vascular' if stained else 'flesh', math.degrees(a))
    # right: a runner split lengthwise, brown strands fading upward
    c.rect(150, 20, 230, 165, 'rind')
    c.rect(156, 20, 224, 165, 'cream')
    c.rect(180, 20, 200, 165, 'mycelium')
    for x in (166, 212):
        for y in range(20, 165):
            if y > 20 + (165 - y) * 0.2 or x == 166:
                if (y + x) % 9 < 7 or y > 110:
                    c.rect(x - 3, y, x + 3, y + 1, 'vascular' if y > 60 or x == 166 else 'flesh')
    c.scale_bar(12, 168, 40, '1 cm')
    c.text(48, 8, 'CROWN', 'black')
    c.text(160, 8, 'RUNNER', 'black')
    return c


def spores_picture():
    # 2.5 pixels to the micrometre throughout
    c = Canvas(260, 200, 'agar')
    rnd = Random(20260717)
    # a hypha with short single phialides bearing false heads of microconidia
    c.polyline([(10, 150), (60, 142), (120, 148), (180, 138), (250, 144)], 'spore', 5)
    for px, py in [(45, 144), (110, 146), (170, 140), (228, 142)]:
        c.line(px, py, px + 3, py - 28, 'spore', 3)
        hx, hy = px + 3, py - 38
        for _ in range(8):
            ox, oy = rnd.below(15) - 7, rnd.below(13) - 6
            angle = rnd.below(180)
            c.ellipse(hx + ox, hy + oy, 11, 5, 'white', angle)
            c.ellipse(hx + ox, hy + oy, 9.5, 3.5, 'spore', angle)
    # free microconidia, one- or two-celled, about 8 × 3 µm
    for x, y, a in [(30, 30, 20), (60, 55, 100), (98, 35, 160), (140, 50, 40), (120, 80, 130), (30, 80, 70)]:
        c.ellipse(x, y, 11, 5, 'white', a)
        c.ellipse(x, y, 9.5, 3.5, 'spore', a)
        if a in (100, 40):  # a septum
            r = math.radians(a)
            c.line(x - math.sin(r) * 3, y + math.cos(r) * 3, x + math.sin(r) * 3, y - math.cos(r) * 3,
                   'darkgrey')
    # a falcate macroconidium, about 36 × 4 µm, with four septa and a foot cell
    pts = [(40 + t * 3.0, 185 - 12 * math.sin(math.pi * t / 30.0)) for t in range(31)]
    c.polyline(pts, 'white', 12)
    c.polyline(pts, 'spore', 9)
    for t in (6, 12, 18, 24):
        x, y = pts[t]
        c.line(x, y - 4, x, y + 4, 'darkgrey')
    fx, fy = pts[-1]
    c.line(fx, fy, fx + 5, fy + 4, 'spore', 3)
    # chlamydospores, about 9 µm, thick-walled, single and paired in a hypha
    c.polyline([(160, 30), (200, 40), (255, 34)], 'spore', 5)
    for x, y in [(186, 36), (218, 38), (240, 36)]:
        c.circle(x, y, 12, 'darkgrey')
        c.circle(x, y, 9, 'cream')
    c.scale_bar(170, 190, 25, '10 µm')
    return c


def map_picture():
    c = Canvas(260, 200, 'grass')
    c.rect(20, 30, 220, 190, 'soil')
    rnd = Random(20260718)
    # the beds run east to west; patches of wilt in the south half
    for row in range(0, 32):
        y = 34 + row * 5
        c.rect(24, y, 216, y + 3, 'leaf')
    patches = [(60, 150, 22, 12), (120, 168, 34, 20), (170, 140, 18, 14), (95, 125, 14, 8),
               (190, 172, 16, 9), (40, 178, 14, 7)]
    for px, py, rx, ry in patches:
        for y in range(py - ry, py + ry + 1):
            for x in range(px - rx, px + rx + 1):
                if ((x - px) / rx) ** 2 + ((y - py) / ry) ** 2 <= 1 and (y - 34) % 5 < 3 \
                        and 24 <= x < 216 and rnd.below(10) < 8:
                    c.put(x, y, c.index('yellow'))
    # the grafted rows run green through the worst patch
    for y in (164, 169, 174, 179):
        c.rect(24, y, 216, y + 3, 'leafdark')
    # the north-west strip, new to watermelons
    c.outline(20, 30, 110, 70, 'white')
    c.text(26, 20, 'NEW GROUND', 'black')
    c.north_arrow(240, 6)
    c.key(20, 6, [('yellow', 'WILTED'), ('leafdark', 'GRAFTED ROWS')])
    return c


def main():
    save([
        ('fon_plant.bmp', plant_picture()),
        ('fon_section.bmp', section_picture()),
        ('fon_spores.rle', spores_picture()),
        ('fon_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
