# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing helpers for the sample cases' pictures: a canvas of palette
indices, filled shapes, a small bitmap font for labels and scale bars, and
writers for the two bitmap forms the program shows itself (uncompressed
8-bit and 8-bit run-length). Standard library only, so that every drawing
script gives the same bytes wherever it runs."""

import math
import os
import struct
import sys

# Flat colours, named, so that drawings stay within one small palette and
# run-length encode well.
PALETTE = {
    'white': (255, 255, 255), 'black': (0, 0, 0), 'grey': (128, 128, 128),
    'lightgrey': (205, 205, 200), 'darkgrey': (70, 70, 70),
    'paper': (245, 240, 225), 'sky': (200, 225, 240),
    'leaf': (70, 140, 60), 'leafdark': (40, 95, 40), 'leaflight': (130, 185, 95),
    'vein': (175, 205, 130), 'skeleton': (150, 110, 60), 'brown': (120, 80, 40),
    'darkbrown': (75, 50, 25), 'tan': (205, 175, 120), 'soil': (150, 115, 80),
    'grass': (105, 165, 75), 'grassdark': (80, 130, 55),
    'metal': (40, 150, 95), 'metaldark': (20, 95, 60), 'copper': (185, 105, 50),
    'copperdark': (130, 70, 30), 'hair': (250, 250, 245),
    'berry': (60, 70, 130), 'bloom': (120, 135, 185), 'flesh': (175, 185, 150),
    'red': (200, 40, 40), 'yellow': (235, 210, 70), 'orange': (230, 140, 40),
    'cream': (245, 235, 200), 'vascular': (140, 85, 45), 'rind': (50, 120, 50),
    'rindlight': (150, 200, 110), 'melon': (225, 80, 80), 'pink': (240, 170, 160),
    'mycelium': (250, 245, 250), 'purple': (150, 90, 150), 'agar': (235, 220, 170),
    'spore': (225, 225, 235), 'wilt': (160, 160, 80), 'blue': (60, 90, 180),
}


class Canvas:
    def __init__(self, width, height, background='white'):
        self.width = width
        self.height = height
        self.colours = []
        self.pixels = bytearray(width * height)
        self.index(background)

    def index(self, name):
        rgb = PALETTE[name]
        if rgb not in self.colours:
            if len(self.colours) == 256:
                raise ValueError('more than 256 colours')
            self.colours.append(rgb)
        return self.colours.index(rgb)

    def put(self, x, y, colour):
        x, y = int(x), int(y)
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def get(self, x, y):
        return self.colours[self.pixels[int(y) * self.width + int(x)]]

    def rect(self, x0, y0, x1, y1, name):
        c = self.index(name)
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            for x in range(max(0, int(x0)), min(self.width, int(x1))):
                self.pixels[y * self.width + x] = c

    def ellipse(self, cx, cy, rx, ry, name, angle=0.0):
        """A filled ellipse, turned by angle degrees."""
        c = self.index(name)
        a = math.radians(angle)
        ca, sa = math.cos(a), math.sin(a)
        r = int(max(rx, ry)) + 1
        for y in range(int(cy) - r, int(cy) + r + 1):
            for x in range(int(cx) - r, int(cx) + r + 1):
                dx, dy = x - cx, y - cy
                u = dx * ca + dy * sa
                v = -dx * sa + dy * ca
                if (u / rx) ** 2 + (v / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def circle(self, cx, cy, r, name):
        self.ellipse(cx, cy, r, r, name)

    def polygon(self, points, name):
        """A filled polygon (even-odd rule), by scan lines."""
        c = self.index(name)
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[i])), int(round(xs[i + 1]))):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, name, width=1):
        c = self.index(name)
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        half = (width - 1) / 2.0
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            if width <= 1:
                self.put(round(x), round(y), c)
            else:
                for yy in range(int(y - half), int(y + half) + 1):
                    for xx in range(int(x - half), int(x + half) + 1):
                        if (xx - x) ** 2 + (yy - y) ** 2 <= (half + 0.5) ** 2:
                            self.put(xx, yy, c)

    def polyline(self, points, name, width=1):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, name, width)

    def outline(self, x0, y0, x1, y1, name):
        self.polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], name)

    def text(self, x, y, words, name, scale=1):
        """Label in the 5x7 font below: capitals, and the few small letters
        that units need (cm, mm, µm, km); unknown characters are blanks."""
        c = self.index(name)
        for ch in words:
            rows = FONT.get(ch if ch in FONT else ch.upper(), FONT[' '])
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == '#':
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(x + i * scale + sx, y + j * scale + sy, c)
            x += 6 * scale

    def scale_bar(self, x, y, length, label, name='black'):
        """A scale bar of length pixels with its label above it."""
        self.rect(x, y, x + length, y + 3, name)
        self.text(x, y - 10, label, name)


    def north_arrow(self, x, y):
        """A map's north arrow, its tip at (x, y)."""
        self.polygon([(x, y), (x + 6, y + 16), (x - 6, y + 16)], 'black')
        self.text(x - 3, y + 20, 'N', 'black')

    def key(self, x, y, entries):
        """A map's key on one line: (colour, label) pairs from (x, y)."""
        for colour, label in entries:
            self.rect(x, y, x + 6, y + 6, colour)
            self.text(x + 10, y, label, 'black')
            x += 10 + 6 * len(label) + 12


class Random:
    """The pseudo-random sequence of the shell drawings, seeded per picture."""

    def __init__(self, seed):
        self.seed = seed

    def below(self, n):
        self.seed = (self.seed * 1103515245 + 12345) % 2147483648
        return (self.seed // 65536) % n


def _header(canvas, compression, data):
    colours = len(canvas.colours)
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in canvas.colours)
    offset = 14 + 40 + len(palette)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 8, compression, len(data),
                       2835, 2835, colours, colours)
    return struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset) + info + palette + data


def _rows(canvas):
    for y in range(canvas.height - 1, -1, -1):  # bottom-up
        yield canvas.pixels[y * canvas.width:(y + 1) * canvas.width]


def write_bmp8(canvas, path):
    """Uncompressed 8-bit device-independent bitmap."""
    stride = (canvas.width + 3) // 4 * 4
    data = b''.join(bytes(row) + bytes(stride - canvas.width) for row in _rows(canvas))
    with open(path, 'wb') as out:
        out.write(_header(canvas, 0, data))


def write_rle8(canvas, path):
    """8-bit run-length bitmap (BI_RLE8), in encoded runs only."""
    data = bytearray()
    for row in _rows(canvas):
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                run += 1
            data += bytes((run, row[x]))
            x += run
        data += b'\x00\x00'
    data[-2:] = b'\x00\x01'
    with open(path, 'wb') as out:
        out.write(_header(canvas, 1, bytes(data)))


FONT = {
    ' ': ['     '] * 7,
    '0': [' ### ', '#   #', '#  ##', '# # #', '##  #', '#   #', ' ### '],
    '1': ['  #  ', ' ##  ', '  #  ', '  #  ', '  #  ', '  #  ', ' ### '],
    '2': [' ### ', '#   #', '    #', '   # ', '  #  ', ' #   ', '#####'],
    '3': ['#####', '   # ', '  #  ', '   # ', '    #', '#   #', ' ### '],
    '4': ['   # ', '  ## ', ' # # ', '#  # ', '#####', '   # ', '   # '],
    '5': ['#####', '#    ', '#### ', '    #', '    #', '#   #', ' ### '],
    '6': ['  ## ', ' #   ', '#    ', '#### ', '#   #', '#   #', ' ### '],
    '7': ['#####', '    #', '   # ', '  #  ', ' #   ', ' #   ', ' #   '],
    '8': [' ### ', '#   #', '#   #', ' ### ', '#   #', '#   #', ' ### '],
    '9': [' ### ', '#   #', '#   #', ' ####', '    #', '   # ', ' ##  '],
    '.': ['     '] * 5 + ['  ## ', '  ## '],
    ',': ['     '] * 4 + ['  ## ', '  ## ', ' #   '],
    '-': ['     ', '     ', '     ', ' ### ', '     ', '     ', '     '],
    '%': ['##   ', '##  #', '   # ', '  #  ', ' #   ', '#  ##', '   ##'],
    '/': ['     ', '    #', '   # ', '  #  ', ' #   ', '#    ', '     '],
    'c': ['     ', '     ', ' ### ', '#    ', '#    ', '#    ', ' ### '],
    'k': ['#    ', '#    ', '#  # ', '# #  ', '##   ', '# #  ', '#  # '],
    'm': ['     ', '     ', '## # ', '# # #', '# # #', '# # #', '# # #'],
    'µ': ['     ', '     ', '#   #', '#   #', '#   #', '#### ', '#    '],
    'A': [' ### ', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'B': ['#### ', '#   #', '#   #', '#### ', '#   #', '#   #', '#### '],
    'C': [' ### ', '#   #', '#    ', '#    ', '#    ', '#   #', ' ### '],
    'D': ['###  ', '#  # ', '#   #', '#   #', '#   #', '#  # ', '###  '],
    'E': ['#####', '#    ', '#    ', '#### ', '#    ', '#    ', '#####'],
    'F': ['#####', '#    ', '#    ', '#### ', '#    ', '#    ', '#    '],
    'G': [' ### ', '#   #', '#    ', '# ###', '#   #', '#   #', ' ####'],
    'H': ['#   #', '#   #', '#   #', '#####', '#   #', '#   #', '#   #'],
    'I': [' ### ', '  #  ', '  #  ', '  #  ', '  #  ', '  #  ', ' ### '],
    'J': ['  ###', '   # ', '   # ', '   # ', '   # ', '#  # ', ' ##  '],
    'K': ['#   #', '#  # ', '# #  ', '##   ', '# #  ', '#  # ', '#   #'],
    'L': ['#    ', '#    ', '#    ', '#    ', '#    ', '#    ', '#####'],
    'M': ['#   #', '## ##', '# # #', '# # #', '#   #', '#   #', '#   #'],
    'N': ['#   #', '#   #', '##  #', '# # #', '#  ##', '#   #', '#   #'],
    'O': [' ### ', '#   #', '#   #', '#   #', '#   #', '#   #', ' ### '],
    'P': ['#### ', '#   #', '#   #', '#### ', '#    ', '#    ', '#    '],
    'Q': [' ### ', '#   #', '#   #', '#   #', '# # #', '#  # ', ' ## #'],
    'R': ['#### ', '#   #', '#   #', '#### ', '# #  ', '#  # ', '#   #'],
    'S': [' ####', '#    ', '#    ', ' ### ', '    #', '    #', '#### '],
    'T': ['#####', '  #  ', '  #  ', '  #  ', '  #  ', '  #  ', '  #  '],
    'U': ['#   #', '#   #', '#   #', '#   #', '#   #', '#   #', ' ### '],
    'V': ['#   #', '#   #', '#   #', '#   #', '#   #', ' # # ', '  #  '],
    'W': ['#   #', '#   #', '#   #', '# # #', '# # #', '# # #', ' # # '],
    'X': ['#   #', '#   #', ' # # ', '  #  ', ' # # ', '#   #', '#   #'],
    'Y': ['#   #', '#   #', ' # # ', '  #  ', '  #  ', '  #  ', '  #  '],
    'Z': ['#####', '    #', '   # ', '  #  ', ' #   ', '#    ', '#####'],
}


def save(pictures):
    """Writes each (file name, canvas) pair, a .bmp uncompressed and a .rle
    run-length encoded, to samples/media or to the folder given as the
    script's argument (to compare a fresh drawing with the committed one)."""
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                                 'media')
    for name, canvas in pictures:
        writer = write_rle8 if name.endswith('.rle') else write_bmp8
        writer(canvas, os.path.join(folder, name))
