#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the Fusarium wilt and root-knot case: a cotton leaf yellowing
and browning from the margins, the stem cut with its brown wood, galled
roots, and the field map with the patches on the sandy knolls."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import Canvas, Random, save  # noqa: E402



def leaf_outline(cx, cy, size, lobes=5):
    """A palmately lobed cotton leaf as one polygon."""
    points = []
    for k in range(0, 360, 4):
        r = math.radians(k)
        # lobes point upwards and sideways; the base (k near 90) is notched
        lobe = 0.75 + 0.25 * abs(math.cos(lobes / 2.0 * (r + math.pi / 2)))
        notch = 0.55 if abs(k - 90) < 12 else 1.0
        points.append((cx + math.cos(r) * size * lobe * notch, cy + math.sin(r) * size * lobe * notch))
    return points


def leaf_picture():
    c = Canvas(240, 200, 'soil')
    cx, cy, size = 120, 95, 80
    c.polygon(leaf_outline(cx, cy, size), 'darkbrown')       # the dry margin
    c.polygon(leaf_outline(cx, cy, size * 0.85), 'yellow')   # yellow between the veins
    c.polygon(leaf_outline(cx, cy, size * 0.55), 'leaf')     # still green at the centre
    for a in (-90, -45, -135, -10, -170):                    # main veins stay green longest
        r = math.radians(a)
        c.line(cx, cy + size * 0.45, cx + math.cos(r) * size * 0.8, cy + math.sin(r) * size * 0.8, 'leafdark', 3)
    c.line(cx, cy + size * 0.45, cx, 199, 'leafdark', 3)   # the petiole
    c.scale_bar(10, 190, 40, '5 cm', 'white')
    return c


def stem_picture():
    c = Canvas(240, 170, 'paper')
    # across: the brown ring of the wood round a sound pith
    cx, cy = 60, 85
    c.circle(cx, cy, 42, 'leafdark')     # the bark
    c.circle(cx, cy, 38, 'darkbrown')    # the browned wood
    c.circle(cx, cy, 22, 'cream')        # sound pith
    # lengthwise: the brown running up from the taproot
    c.rect(140, 16, 200, 160, 'leafdark')
    c.rect(145, 16, 195, 160, 'darkbrown')
    c.rect(160, 16, 180, 160, 'cream')
    c.text(42, 4, 'ACROSS', 'black')
    c.text(140, 4, 'LENGTHWISE', 'black')
    c.scale_bar(10, 162, 40, '1 cm')
    return c


def roots_picture():
    c = Canvas(240, 200, 'darkgrey')  # washed roots on a dark tray
    rnd = Random(20260705)
    c.rect(0, 0, 240, 20, 'leafdark')
    c.line(120, 0, 120, 190, 'tan', 7)   # the taproot
    for k in range(9):
        y = 30 + k * 18
        side = -1 if k % 2 else 1
        length = 70 - k * 5
        c.line(120, y, 120 + side * length, y + 18, 'tan', 3)
        for g in range(3):  # galls, single and in chains
            t = 0.3 + g * 0.25 + rnd.below(10) / 100.0
            gx, gy = 120 + side * length * t, y + 18 * t
            c.ellipse(gx, gy, 5 + rnd.below(3), 4, 'cream')
    for y in (60, 100, 140):
        c.ellipse(120, y, 7, 9, 'cream')  # galls on the taproot
    c.scale_bar(10, 192, 40, '2 cm', 'white')
    return c


def map_picture():
    c = Canvas(260, 200, 'darkbrown')  # heavier, darker ground
    rnd = Random(20260706)
    knolls = [(60, 60, 40, 28), (170, 80, 50, 30), (100, 150, 45, 25), (215, 165, 30, 20)]
    for kx, ky, rx, ry in knolls:
        c.ellipse(kx, ky, rx, ry, 'tan')  # the sandy knolls
    for row in range(36):
        y = 22 + row * 5
        for x in range(10, 250, 2):
            on_knoll = any(((x - kx) / rx) ** 2 + ((y - ky) / ry) ** 2 <= 0.8 for kx, ky, rx, ry in knolls)
            if on_knoll and rnd.below(10) < 8:
                c.rect(x, y, x + 2, y + 2, 'yellow')
            else:
                c.rect(x, y, x + 2, y + 2, 'leaf')
    c.rect(0, 0, 260, 18, 'grass')
    c.key(8, 6, [('yellow', 'YELLOW, WILTED'), ('tan', 'SANDY KNOLL')])
    c.north_arrow(246, 0)
    return c


def main():
    save([
        ('fwrk_leaf.bmp', leaf_picture()),
        ('fwrk_stem.rle', stem_picture()),
        ('fwrk_roots.bmp', roots_picture()),
        ('fwrk_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
