#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the Japanese beetle case: a skeletonised blueberry shoot with
feeding beetles, an adult under the stereo microscope, and the field map."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402



def small_beetle(c, x, y, angle):
    """A feeding beetle about 1 cm long at the shoot's scale (8 px to the cm)."""
    a = math.radians(angle)
    dx, dy = math.sin(a), -math.cos(a)
    c.ellipse(x - dx * 1, y - dy * 1, 2.6, 3.6, 'copper', angle)
    c.ellipse(x + dx * 3, y + dy * 3, 2.2, 1.6, 'metal', angle)
    c.circle(x + dx * 4.6, y + dy * 4.6, 1.1, 'metaldark')
    # the white tufts at the bare tip
    c.put(x - dx * 4.5, y - dy * 4.5, c.index('hair'))


def leaf(c, cx, cy, length, angle, eaten, rnd):
    """An elliptic blueberry leaf; an eaten one keeps only its veins."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    width = length * 0.42
    if not eaten:
        c.ellipse(cx, cy, length / 2, width / 2, 'leaf', angle)
        c.line(cx - ux * length / 2, cy - uy * length / 2, cx + ux * length / 2, cy + uy * length / 2, 'vein')
        return
    # the lace: midrib, side veins and a fine net of brown, dead tissue
    c.line(cx - ux * length / 2, cy - uy * length / 2, cx + ux * length / 2, cy + uy * length / 2,
           'skeleton', 2)
    for k in range(-4, 5):
        t = k / 5.0
        bx, by = cx + ux * t * length / 2, cy + uy * t * length / 2
        span = width / 2 * math.sqrt(max(0.0, 1 - t * t))
        for side in (-1, 1):
            ex = bx + (-uy * side) * span + ux * span * 0.5
            ey = by + (ux * side) * span + uy * span * 0.5
            c.line(bx, by, ex, ey, 'skeleton')
    for _ in range(int(length * 1.2)):
        t = (rnd.below(200) - 100) / 110.0
        s = (rnd.below(200) - 100) / 110.0
        if t * t + s * s < 0.8:
            px = cx + ux * t * length / 2 - uy * s * width / 2
            py = cy + uy * t * length / 2 + ux * s * width / 2
            c.line(px, py, px + rnd.below(5) - 2, py + rnd.below(5) - 2, 'skeleton')
    # the rim often stays as a thin green or brown edge
    for k in range(0, 360, 6):
        r = math.radians(k)
        px = cx + ux * math.cos(r) * length / 2 - uy * math.sin(r) * width / 2
        py = cy + uy * math.cos(r) * length / 2 + ux * math.sin(r) * width / 2
        c.put(px, py, c.index('skeleton'))


def shoot_picture():
    c = Canvas(260, 190, 'sky')
    rnd = Random(20260715)
    c.rect(0, 150, 260, 190, 'grass')
    # a cane rising from the lower left, side shoots to the right
    c.line(30, 189, 120, 40, 'brown', 4)
    c.line(80, 110, 200, 70, 'brown', 3)
    c.line(105, 65, 170, 25, 'brown', 2)
    c.line(60, 140, 150, 150, 'brown', 2)
    c.line(190, 63, 230, 60, 'brown', 2)
    c.line(135, 147, 175, 145, 'brown', 1)
    c.line(95, 151, 110, 160, 'brown', 1)
    leaves = [
        (150, 40, 40, -30, True), (180, 58, 38, 20, True), (125, 30, 34, -80, True),
        (205, 85, 36, 35, True), (160, 90, 34, 60, False), (120, 95, 36, -20, True),
        (95, 60, 32, -120, True), (70, 95, 34, 200, False), (175, 145, 34, 10, False),
        (110, 160, 32, 30, False), (140, 125, 30, -40, False), (230, 60, 30, -10, True),
    ]
    for cx, cy, length, angle, eaten in leaves:
        leaf(c, cx, cy, length, angle, eaten, rnd)
    # a cluster of ripening berries with their bloom and crown
    for bx, by in [(205, 112), (218, 120), (196, 126), (211, 134), (226, 106), (188, 112)]:
        c.circle(bx, by, 7, 'berry')
        c.circle(bx - 2, by - 2, 3, 'bloom')
        c.circle(bx, by + 5, 1.5, 'darkgrey')
    c.line(200, 80, 207, 104, 'brown', 2)
    # beetles feeding together on the top leaves and on a berry
    for x, y, angle in [(150, 36, 30), (160, 44, 200), (143, 48, 110), (178, 56, 300), (186, 62, 10),
                        (126, 28, 250), (210, 112, 60), (221, 124, 160), (232, 60, 90), (203, 86, 320)]:
        small_beetle(c, x, y, angle)
    c.scale_bar(12, 12, 40, '5 cm')
    return c


def adult_picture():
    c = Canvas(240, 220, 'paper')
    cx = 120
    # legs first, under the body
    for side in (-1, 1):
        c.polyline([(cx + side * 28, 70), (cx + side * 52, 58), (cx + side * 64, 36)], 'metaldark', 3)
        for tooth in (0, 1):  # the fore tibia's two outer teeth
            tx, ty = cx + side * (56 + tooth * 5), 50 - tooth * 8
            c.line(tx, ty, tx + side * 5, ty - 2, 'metaldark', 2)
        c.polyline([(cx + side * 34, 110), (cx + side * 62, 120), (cx + side * 76, 146)], 'metaldark', 3)
        c.polyline([(cx + side * 30, 140), (cx + side * 58, 168), (cx + side * 70, 204)], 'metaldark', 3)
        # antenna with its three-leaved club
        c.line(cx + side * 8, 30, cx + side * 20, 18, 'darkbrown', 2)
        for k in range(3):
            c.ellipse(cx + side * (22 + k * 2), 14 - k * 3, 5, 1.5, 'darkbrown', -side * 30)
    # abdomen: the exposed tip (pygidium) below the wing cases
    c.ellipse(cx, 160, 30, 24, 'copperdark')
    c.ellipse(cx, 122, 42, 50, 'copperdark')  # the sides of the abdomen
    # head, pronotum, scutellum
    c.ellipse(cx, 36, 13, 11, 'metal')
    c.circle(cx - 8, 32, 3, 'black')
    c.circle(cx + 8, 32, 3, 'black')
    c.polygon([(cx - 20, 46), (cx + 20, 46), (cx + 34, 78), (cx - 34, 78)], 'metal')
    c.ellipse(cx - 10, 58, 6, 3, 'leaflight', -20)  # the metallic shine
    # the wing cases, shorter than the abdomen, with rows of punctures
    for side in (-1, 1):
        c.polygon([(cx, 78), (cx + side * 35, 78), (cx + side * 38, 110), (cx + side * 32, 148),
                   (cx + side * 4, 152), (cx, 150)], 'copper')
        for row in range(1, 5):
            x = cx + side * row * 7
            for y in range(84, 146, 4):
                c.put(x, y, c.index('copperdark'))
    c.line(cx, 78, cx, 151, 'copperdark')
    c.polygon([(cx - 6, 78), (cx + 6, 78), (cx, 90)], 'metaldark')
    # five white tufts along each side, below the edge of the wing cases,
    # and two on the pygidium: twelve in all
    for side in (-1, 1):
        for k in range(5):
            c.ellipse(cx + side * (40 - k * 1.2), 94 + k * 12, 3.5, 4.5, 'hair')
        c.ellipse(cx + side * 12, 170, 5, 4, 'hair')
    c.scale_bar(16, 206, 30, '2 mm')
    return c


def map_picture():
    c = Canvas(260, 200, 'grass')
    # the blueberry field: 14 rows north to south, the sports field to the south
    c.rect(20, 22, 200, 132, 'tan')
    rnd = Random(20260716)
    for row in range(14):
        x = 28 + row * 12
        c.rect(x, 26, x + 5, 128, 'leafdark')
    for y in range(26, 128, 2):
        share = (y - 26) / 102.0
        for row in range(14):
            x = 28 + row * 12
            if rnd.below(100) < int(share * share * 70):
                c.rect(x, y, x + 5, y + 2, 'orange')
    c.rect(20, 140, 200, 178, 'grassdark')
    c.text(58, 155, 'SPORTS FIELD', 'white')
    c.text(206, 100, 'FENCE', 'black')
    c.line(202, 22, 202, 132, 'brown', 2)
    c.polygon([(106, 196), (100, 186), (112, 186)], 'black')
    c.text(122, 186, 'MOTORWAY 1.5 km', 'black')
    c.north_arrow(236, 8)
    c.key(24, 6, [('orange', 'BEETLES'), ('leafdark', 'ROWS')])
    return c


def main():
    save([
        ('popillia_leaf.bmp', shoot_picture()),
        ('popillia_adult.rle', adult_picture()),
        ('popillia_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
