#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Pictures of the common bunt case: a bunted ear beside healthy ones; grains
and bunt balls, one crushed; the grain from the rejected load beside the
seed left from the autumn; the teliospores under the microscope, to their
true size; and the map of the field with its clean strip of treated seed."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sampledraw import PALETTE, Canvas, Random, save  # noqa: E402

PALETTE.update({
    'ripe': (222, 190, 110), 'ripedark': (170, 135, 65), 'bunted': (80, 110, 100),
    'buntdark': (50, 75, 70), 'ball': (130, 115, 95), 'balldark': (95, 82, 68),
    'spores': (30, 26, 24), 'dusty': (185, 165, 125), 'ergot': (55, 35, 50),
    'teliospore': (150, 95, 55), 'ridge': (95, 55, 30), 'field': (235, 230, 220),
})


def ear(c, x, base, length, bunted):
    """An ear standing on its stalk at (x, base): spikelets alternate along
    the rachis, each overlapping the one above; a bunted ear's glumes gape
    and show the bunt balls between them."""
    edge, fill = ('buntdark', 'bunted') if bunted else ('ripedark', 'ripe')
    c.line(x, 199, x, base, edge, 3)
    step = 9
    count = int(length // step)
    for k in range(count - 1, -1, -1):  # from the tip down, so lower spikelets overlap
        y = base - 6 - k * step
        side = -1 if k % 2 else 1
        if bunted:
            # no wider than a healthy ear: the bunted ear is slender, its
            # glumes only spread apart round a bunt ball of about 5 by 4 mm
            for glume in (-1, 1):
                angle = -90 + side * (22 + glume * 12)
                a = math.radians(angle)
                gx, gy = x + side * 3 + math.cos(a) * 5, y + math.sin(a) * 5
                c.ellipse(gx, gy, 9, 3.5, edge, angle)
                c.ellipse(gx, gy, 8, 2.5, fill, angle)
            c.ellipse(x + side * 5, y - 5, 3.4, 4, 'balldark')
            c.ellipse(x + side * 5, y - 5, 2.6, 3.2, 'ball')
        else:
            angle = -90 + side * 24
            c.ellipse(x + side * 4, y - 4, 11, 6, edge, angle)
            c.ellipse(x + side * 4, y - 4, 10, 5, fill, angle)
            c.line(x + side * 2, y, x + side * 8, y - 10, edge, 1)  # the lemma's edge


def ears_picture():
    c = Canvas(260, 200, 'sky')
    c.rect(0, 150, 260, 200, 'ripe')
    for x, base in ((40, 170), (100, 165), (210, 168)):
        ear(c, x, base - 10, 120, False)
    ear(c, 155, 182, 108, True)  # shorter and stunted
    c.text(132, 4, 'BUNTED', 'black')
    c.text(10, 4, 'HEALTHY', 'black')
    c.scale_bar(12, 192, 30, '2 cm', 'black')  # 15 pixels to the centimetre
    return c


def grain(c, cx, cy, angle, colour, crease, back):
    """A wheat grain about 7 mm long (8 pixels to the millimetre) with the
    brush of hairs at its tip. The germ sits at the base of the back and the
    crease runs down the front, so a grain shows one or the other."""
    c.ellipse(cx, cy, 26, 13, colour, angle)
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    if back:
        c.ellipse(cx - ux * 19, cy - uy * 19, 5, 4, crease, angle)  # the germ
    else:
        c.line(cx - ux * 22, cy - uy * 22, cx + ux * 22, cy + uy * 22, crease, 1)
    for k in (-4, 0, 4):  # brush
        c.line(cx + ux * 25 - uy * k, cy + uy * 25 + ux * k, cx + ux * 31 - uy * k * 1.5,
               cy + uy * 31 + ux * k * 1.5, crease, 1)


def bunt_ball(c, cx, cy, rnd, broken=False):
    """A bunt ball, about 5 by 4 mm: rounder and greyer than a grain."""
    c.ellipse(cx, cy, 20, 16, 'ball')
    c.ellipse(cx - 5, cy - 5, 6, 4, 'dusty')
    if broken:
        c.ellipse(cx + 4, cy + 2, 14, 11, 'spores')
        for _ in range(40):  # the black powder smeared out of it
            c.ellipse(cx + 14 + rnd.below(44), cy + rnd.below(22) - 9, 2 + rnd.below(4), 1.5 + rnd.below(2),
                      'spores', rnd.below(180))


def balls_picture():
    c = Canvas(260, 180, 'paper')
    rnd = Random(20260821)
    for k, cy in enumerate((40, 84, 128)):
        grain(c, 52, cy, -8 + k * 8, 'ripe', 'ripedark', k != 1)
    bunt_ball(c, 140, 44, rnd)
    bunt_ball(c, 146, 96, rnd)
    bunt_ball(c, 170, 140, rnd, broken=True)
    c.text(22, 6, 'GRAINS', 'black')
    c.text(112, 6, 'BUNT BALLS', 'black')
    c.text(176, 114, 'CRUSHED', 'black')
    c.scale_bar(12, 170, 40, '5 mm')
    return c


def grain_picture():
    """Left, a handful from the rejected load: dusted grain, bunt balls,
    broken ones, an ergot; right, the clean-looking seed left from the
    autumn. 4 pixels to the millimetre."""
    c = Canvas(260, 190, 'lightgrey')
    rnd = Random(20260822)
    c.rect(0, 18, 128, 190, 'darkgrey')
    c.rect(132, 18, 260, 190, 'darkgrey')

    def spots(left):
        # grains laid in loose rows, each nudged and turned a little
        for row in range(9):
            for col in range(4):
                yield (left + 16 + col * 28 + rnd.below(9) - 4 + (row % 2) * 10, 32 + row * 17 + rnd.below(5) - 2,
                       rnd.below(70) - 35)

    for k, (x, y, angle) in enumerate(spots(0)):
        if k % 18 == 4:  # a bunt ball, shorter and rounder: about one grain in twenty
            c.ellipse(x, y, 10.5, 8.5, 'balldark')
            c.ellipse(x, y, 9.5, 7.5, 'ball')
        elif k % 9 == 7:  # a broken one and its black powder
            c.ellipse(x, y, 8, 6, 'spores', angle)
            for _ in range(10):
                c.ellipse(x + rnd.below(26) - 13, y + rnd.below(16) - 8, 1.5, 1, 'spores', rnd.below(180))
        else:
            c.ellipse(x, y, 13.5, 7, 'ripedark', angle)
            c.ellipse(x, y, 12.5, 6, 'dusty', angle)
    c.ellipse(66, 176, 26, 5, 'ergot', -12)  # an ergot, longer than a grain
    for x, y, angle in spots(132):
        c.ellipse(x, y, 13.5, 7, 'ripedark', angle)
        c.ellipse(x, y, 12.5, 6, 'ripe', angle)
    c.text(6, 5, 'FROM THE LOAD', 'black')
    c.text(136, 5, 'SEED LEFT OVER', 'black')
    c.rect(180, 168, 240, 190, 'darkgrey')
    c.scale_bar(186, 182, 40, '1 cm', 'white')
    return c


def teliospore(c, cx, cy, r, rnd):
    """A teliospore of common bunt: a round, brown spore whose wall is a net
    of low ridges; in profile the ridges stand out round its edge."""
    c.circle(cx, cy, r + 1.2, 'ridge')
    c.circle(cx, cy, r, 'teliospore')
    mesh = 7.0  # about 3 µm between ridges
    offset = rnd.below(7)
    for row in range(-4, 5):
        for col in range(-4, 5):
            # a slightly irregular hexagonal net, kept inside the spore
            px = cx + (col + (row % 2) * 0.5) * mesh + offset * 0.3
            py = cy + row * mesh * 0.87
            points = []
            for k in range(6):
                a = math.radians(30 + 60 * k)
                points.append((px + math.cos(a) * mesh * 0.55, py + math.sin(a) * mesh * 0.55))
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if math.hypot(x0 - cx, y0 - cy) < r - 1 and math.hypot(x1 - cx, y1 - cy) < r - 1:
                    c.line(x0, y0, x1, y1, 'ridge')
    for k in range(0, 360, 15):  # the low ridges seen edge on: a scalloped rim, not spines
        a = math.radians(k + offset * 3)
        c.circle(cx + math.cos(a) * (r + 0.8), cy + math.sin(a) * (r + 0.8), 1.4, 'ridge')


def spores_picture():
    # 2.5 pixels to the micrometre: spores 15 to 20 µm are 38 to 50 pixels
    c = Canvas(260, 200, 'black')
    rnd = Random(20260823)
    c.circle(130, 100, 96, 'paper')
    for cx, cy, diameter in ((84, 62, 18), (132, 48, 17), (178, 70, 19), (100, 112, 16),
                             (150, 110, 18), (196, 124, 15.5), (72, 156, 17), (124, 160, 19)):
        teliospore(c, cx, cy, diameter * 2.5 / 2, rnd)
    for cx, cy in ((54, 110), (170, 160)):  # colourless sterile cells, smooth and smaller
        c.circle(cx, cy, 14, 'lightgrey')
        c.circle(cx, cy, 12.5, 'spore')
    c.rect(186, 178, 236, 198, 'black')
    c.text(190, 180, '20 µm', 'white')
    c.rect(186, 192, 236, 195, 'white')  # 20 µm = 50 pixels
    return c


def map_picture():
    """Top Field from above: bunted plants spread evenly, none in the strip
    of certified, treated seed along the road; ergots on the headland."""
    c = Canvas(260, 220, 'field')
    rnd = Random(20260824)
    c.rect(10, 30, 250, 190, 'ripe')  # the field, about 480 m by 320 m
    c.rect(10, 184, 250, 190, 'yellow')  # the road strip, 12 m
    c.rect(0, 194, 260, 202, 'darkgrey')  # the road
    for _ in range(420):
        x, y = 14 + rnd.below(232), 34 + rnd.below(148)
        c.rect(x, y, x + 2, y + 2, 'bunted')
    for _ in range(14):  # ergots in the blackgrass of the headland
        x = 12 + rnd.below(236)
        y = 32 + rnd.below(4)
        c.rect(x, y, x + 2, y + 2, 'ergot')
    c.key(10, 8, [('bunted', 'BUNTED'), ('yellow', 'TREATED SEED'), ('ergot', 'ERGOT')])
    c.text(10, 206, 'ROAD', 'black')
    c.scale_bar(170, 214, 50, '100 m')
    c.north_arrow(240, 2)
    return c


def main():
    save([
        ('bunt_ears.bmp', ears_picture()),
        ('bunt_balls.bmp', balls_picture()),
        ('bunt_grain.bmp', grain_picture()),
        ('bunt_spores.rle', spores_picture()),
        ('bunt_map.bmp', map_picture()),
    ])


if __name__ == '__main__':
    main()
