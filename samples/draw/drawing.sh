# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The drawing helpers the cases' picture scripts share: pseudo-random numbers,
# lines, palettes and the bitmap formats the program shows. Sourced by
# scripts/make-sample-media.sh, which sets $im, $font, $bold, $work and $out.

# Deterministic pseudo-random numbers: rnd N sets r to 0 .. N-1.
seed=20240501
rnd() {
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  r=$(( (seed / 65536) % $1 ))
}

# An open line through the given points, drawn as single segments: this
# ImageMagick strokes a polyline as a closed outline.
segments() {
  local from=$1 to
  shift
  for to in "$@"; do printf 'line %s %s ' "$from" "$to"; from=$to; done
}

# Flat drawings reduced to a small palette without dithering, so that the
# run-length encodings stay short.
palette() { "$im" "$1" +dither -colors "$2" -type Palette "${@:3}"; }

# Uncompressed 8-bit device-independent bitmap.
bmp8() { "$im" "$1" -colors 200 -type Palette -compress None "BMP3:$2"; }

# 8-bit run-length compressed bitmap (compression 1, BI_RLE8).
rle8() { palette "$1" 32 -compress RLE "BMP3:$2"; }

# 4-bit run-length compressed bitmap (compression 2, BI_RLE4): ImageMagick
# writes an uncompressed 4-bit bitmap, which the encoder below recompresses.
rle4() {
  palette "$1" 16 -compress None "BMP3:$work/rle4-source.bmp"
  python3 - "$work/rle4-source.bmp" "$2" <<'PY'
import struct, sys

data = open(sys.argv[1], 'rb').read()
offset, = struct.unpack_from('<I', data, 10)
header_size, width, height, planes, bits, compression = struct.unpack_from('<IiiHHI', data, 14)
if bits != 4 or compression != 0 or height <= 0:
    sys.exit('expected a bottom-up uncompressed 4-bit bitmap')
colours_used, = struct.unpack_from('<I', data, 46)
palette = data[14 + header_size:offset]
stride = ((width * 4 + 31) // 32) * 4

encoded = bytearray()
for row in range(height):
    line = data[offset + row * stride: offset + (row + 1) * stride]
    pixels = [(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 0x0F for x in range(width)]
    x = 0
    while x < width:
        run = 1
        while x + run < width and run < 255 and pixels[x + run] == pixels[x]:
            run += 1
        encoded += bytes((run, pixels[x] << 4 | pixels[x]))
        x += run
    encoded += b'\x00\x00'
encoded[-2:] = b'\x00\x01'

info = bytearray(data[14:14 + header_size])
struct.pack_into('<II', info, 16, 2, len(encoded))
pixel_offset = 14 + len(info) + len(palette)
file_header = struct.pack('<2sIHHI', b'BM', pixel_offset + len(encoded), 0, 0, pixel_offset)
open(sys.argv[2], 'wb').write(file_header + info + palette + encoded)
PY
}


# The field maps: calls "CELL COLUMN ROW X Y" for each place of a grid,
# column by column, with a fresh r (0-99) for each; CELL adds its drawing to
# $cells. Usage: grid COLUMNS ROWS X0 DX Y0 DY CELL
grid() {
  local c k
  cells=""
  for ((c = 0; c < $1; c++)); do
    for ((k = 0; k < $2; k++)); do
      rnd 100
      "$7" "$c" "$k" $(($3 + c * $4)) $(($5 + k * $6))
    done
  done
}
