#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the aminopyralid-in-manure case: a potato shoot with normal
lower leaves and fern-like, cupped young leaves on a twisted top; cracked
new tubers beside smooth ones; and the map of the beds."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402



def compound_leaf(c, x0, y0, angle, length, narrow):
    """A pinnate potato leaf: a rachis with paired leaflets and a terminal
    one; a damaged leaf has narrow, strap-like, cupped leaflets."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    x1, y1 = x0 + ux * length, y0 + uy * length
    c.line(x0, y0, x1, y1, 'leafdark', 2)
    rx, ry = (9, 2.2) if narrow else (9, 6)
    for k in (0.3, 0.55, 0.8):
        bx, by = x0 + ux * length * k, y0 + uy * length * k
        for side in (-1, 1):
            la = angle + side * (35 if narrow else 60)
            r = math.radians(la)
            cx, cy = bx + math.cos(r) * 9, by + math.sin(r) * 9
            c.ellipse(cx, cy, rx, ry, 'leaf', la)
            if narrow:  # the rolled-up edge shows the paler underside
                c.ellipse(cx, cy, rx - 1, 0.9, 'leaflight', la)
    c.ellipse(x1 + ux * 8, y1 + uy * 8, rx + 2, ry, 'leaf', angle)
    if narrow:
        c.ellipse(x1 + ux * 8, y1 + uy * 8, rx, 0.9, 'leaflight', angle)


def shoot_picture():
    c = Canvas(260, 200, 'soil')
    c.rect(0, 0, 260, 60, 'sky')
    # a ridge of soil, then the stem rising, twisted in its upper part
    c.polygon([(0, 200), (0, 170), (130, 150), (260, 170), (260, 200)], 'brown')
    stem = [(130, 160), (130, 130), (128, 105), (134, 85), (124, 68), (136, 52), (126, 38), (132, 24)]
    c.polyline(stem, 'leafdark', 4)
    # normal lower leaves
    compound_leaf(c, 130, 140, 200, 60, False)
    compound_leaf(c, 130, 128, -20, 60, False)
    compound_leaf(c, 129, 110, 210, 48, False)
    # cupped, fern-like young leaves at the twisted top
    compound_leaf(c, 133, 88, -40, 44, True)
    compound_leaf(c, 125, 70, 230, 40, True)
    compound_leaf(c, 135, 54, -60, 34, True)
    compound_leaf(c, 127, 40, 250, 28, True)
    compound_leaf(c, 132, 26, -90, 16, True)
    c.scale_bar(10, 190, 40, '15 cm', 'white')
    return c


def tuber(c, x, y, rx, ry, cracked, rnd):
    c.ellipse(x, y, rx, ry, 'tan', rnd.below(30) - 15)
    for _ in range(5):  # eyes
        c.circle(x + rnd.below(int(rx)) - rx / 2, y + rnd.below(int(ry)) - ry / 2, 1.5, 'brown')
    if cracked:
        c.ellipse(x + rx * 0.5, y - ry * 0.4, rx * 0.45, ry * 0.5, 'tan')  # a knob
        c.polyline([(x - rx * 0.7, y - ry * 0.2), (x - rx * 0.2, y + ry * 0.2), (x + rx * 0.2, y - ry * 0.1),
                    (x + rx * 0.7, y + ry * 0.3)], 'darkbrown', 3)


def tubers_picture():
    c = Canvas(240, 160, 'paper')
    rnd = Random(20260601)
    c.text(12, 8, 'UNMANURED BED', 'black')
    for x, y, rx, ry in [(40, 48, 24, 17), (95, 52, 22, 16), (150, 46, 25, 18), (205, 50, 21, 15)]:
        tuber(c, x, y, rx, ry, False, rnd)
    c.text(12, 84, 'MANURED BED', 'black')
    for x, y, rx, ry in [(38, 122, 15, 11), (80, 126, 19, 12), (125, 120, 13, 10), (165, 125, 17, 12),
                         (205, 122, 12, 9)]:
        tuber(c, x, y, rx, ry, True, rnd)
    c.scale_bar(170, 154, 40, '5 cm')
    return c


def map_picture():
    c = Canvas(260, 200, 'grass')
    c.rect(0, 0, 260, 28, 'yellow')  # the neighbour's wheat
    c.text(100, 10, 'WHEAT', 'black')
    c.rect(0, 28, 260, 36, 'grassdark')  # the hedge
    c.text(6, 38, 'HEDGE', 'black')
    rnd = Random(20260602)
    # six beds running north-south; the two manured ones in the middle
    for bed in range(6):
        x0 = 20 + bed * 38
        manured = bed in (2, 3)
        c.rect(x0, 50, x0 + 30, 185, 'darkbrown' if manured else 'soil')
        for row in range(3):
            x = x0 + 4 + row * 9
            for y in range(54, 182, 3):
                affected = manured and rnd.below(10) < 9
                c.rect(x, y, x + 5, y + 2, 'orange' if affected else 'leafdark')
    c.text(96, 188, 'HORSE MANURE', 'black')
    c.north_arrow(246, 40)
    c.key(150, 38, [('orange', 'DAMAGED')])
    return c


def main():
    save([
        ('amp_leaves.bmp', shoot_picture()),
        ('amp_tubers.rle', tubers_picture()),
        ('amp_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
