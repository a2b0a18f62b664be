#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the strawberry powdery mildew case: a leaf with upturned
leaflets, white growth beneath and purple blotches above; conidia in chains
on a tape lift; and the map of the tunnels."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402



def leaflet(c, cx, cy, angle, underside, rnd):
    """An oval, toothed leaflet; its rolled-up edge shows the underside."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    length, width = 70, 46
    outline = []
    for k in range(0, 360, 6):
        r = math.radians(k)
        tooth = 3 if (k // 6) % 2 else 0
        ex = math.cos(r) * (length / 2 + tooth * abs(math.cos(r)))
        ey = math.sin(r) * (width / 2 + tooth * abs(math.sin(r)))
        outline.append((cx + ux * ex - uy * ey, cy + uy * ex + ux * ey))
    c.polygon(outline, 'leaflight' if underside else 'leaf')
    if underside:
        # white felty growth spreading over the whole underside
        for _ in range(40):
            t = (rnd.below(160) - 80) / 100.0
            s = (rnd.below(160) - 80) / 100.0
            if t * t + s * s < 0.7:
                c.ellipse(cx + ux * t * length / 2 - uy * s * width / 2,
                          cy + uy * t * length / 2 + ux * s * width / 2, 7, 5, 'mycelium', rnd.below(180))
    else:
        for _ in range(7):  # purple blotches above
            t = (rnd.below(140) - 70) / 100.0
            s = (rnd.below(140) - 70) / 100.0
            c.ellipse(cx + ux * t * length / 2 - uy * s * width / 2,
                      cy + uy * t * length / 2 + ux * s * width / 2, 8, 6, 'purple', rnd.below(180))
        # the upturned edge: a band of the pale, mildewed underside along one side
        for k in range(200, 340, 4):
            r = math.radians(k)
            ex, ey = math.cos(r) * length / 2 * 0.95, math.sin(r) * width / 2 * 0.95
            c.circle(cx + ux * ex - uy * ey, cy + uy * ex + ux * ey, 3, 'mycelium')
    # midrib and side veins
    c.line(cx - ux * length / 2, cy - uy * length / 2, cx + ux * length / 2, cy + uy * length / 2, 'leafdark')
    for k in (-2, -1, 0, 1, 2):
        bx, by = cx + ux * k * 12, cy + uy * k * 12
        for side in (-1, 1):
            c.line(bx, by, bx + ux * 8 - uy * side * 18, by + uy * 8 + ux * side * 18, 'leafdark')


def leaf_picture():
    c = Canvas(260, 190, 'soil')
    rnd = Random(20260801)
    c.rect(0, 0, 260, 40, 'black')  # the plastic mulch beyond the bed edge
    c.line(130, 189, 130, 96, 'leafdark', 3)  # the petiole and the leaflets' stalks
    c.line(130, 96, 104, 86, 'leafdark', 2)
    c.line(130, 96, 132, 80, 'leafdark', 2)
    c.line(130, 96, 152, 96, 'leafdark', 2)
    leaflet(c, 92, 78, -150, False, rnd)
    leaflet(c, 132, 52, -90, False, rnd)
    leaflet(c, 178, 92, -20, True, rnd)  # turned over
    c.scale_bar(10, 180, 40, '2 cm', 'white')
    return c


def conidia_picture():
    # 1.2 pixels to the micrometre
    c = Canvas(260, 200, 'sky')
    rnd = Random(20260802)
    c.polyline([(0, 180), (70, 172), (140, 182), (200, 170), (260, 176)], 'spore', 4)
    for base, y in ((40, 176), (120, 178), (200, 172)):
        c.rect(base - 4, y - 44, base + 4, y, 'spore')  # the conidiophore's foot cell
        top = y - 44
        for k in range(4):  # a chain of barrel-shaped conidia, youngest at the bottom
            cy = top - 18 - k * 36
            if cy < 14:
                break
            c.ellipse(base, cy, 11, 18, 'darkgrey')
            c.ellipse(base, cy, 9.5, 16.5, 'white')
            for _ in range(4):  # fibrosin bodies
                fx, fy = base + rnd.below(11) - 5, cy + rnd.below(21) - 10
                c.line(fx, fy, fx + 3, fy + rnd.below(3) - 1, 'grey', 2)
    c.scale_bar(214, 194, 24, '20 µm')
    return c


def map_picture():
    c = Canvas(260, 200, 'grass')
    # six tunnels running north-south; the old plants in the west tunnel
    rnd = Random(20260803)
    for t in range(6):
        x0 = 14 + t * 40
        c.rect(x0, 30, x0 + 32, 185, 'tan')
        for row in range(4):
            x = x0 + 3 + row * 8
            c.rect(x, 34, x + 5, 181, 'leafdark')
        # mildew: the old tunnel white, then less eastwards, most mid-tunnel
        share = 95 if t == 0 else max(5, 70 - (t - 1) * 15)
        for y in range(34, 181, 2):
            middle = 1.0 - abs(y - 107) / 90.0
            for row in range(4):
                inner = 1.0 if row in (1, 2) else 0.7
                if rnd.below(100) < share * middle * inner:
                    x = x0 + 3 + row * 8
                    c.rect(x, y, x + 5, y + 2, 'mycelium')
    c.text(12, 188, 'OLD PLANTS', 'black')
    c.north_arrow(246, 4)
    c.key(14, 8, [('mycelium', 'MILDEW'), ('leafdark', 'CLEAN ROWS')])
    return c


def main():
    save([
        ('spm_leaf.bmp', leaf_picture()),
        ('spm_conidia.rle', conidia_picture()),
        ('spm_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
