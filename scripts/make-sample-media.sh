#!/usr/bin/env bash
# Draws the pictures and the video clip that the sample scenarios name and
# writes them to samples/media/. Everything is drawn from fixed coordinates and
# a fixed pseudo-random sequence, so a rerun gives the same pictures.
#
# Needs ImageMagick, ffmpeg and python3 (for the 4-bit run-length encoder,
# which ImageMagick lacks; it writes 8-bit run-length bitmaps itself).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/samples/media
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

im=$(command -v magick || command -v convert)
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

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

# --- Apples: scab ---------------------------------------------------------

lesions=""
for i in $(seq 1 14); do
  rnd 150; x=$((45 + r)); rnd 70; y=$((55 + r)); rnd 6; s=$((5 + r))
  lesions+="fill '#5d5b2c' circle $x,$y $((x + s)),$y "
  lesions+="fill '#3e3c1a' circle $x,$y $((x + s / 2)),$y "
  for a in 0 1 2 3; do
    rnd 2; dx=$(( (a % 2 == 0 ? 1 : -1) * (s + r) )); dy=$(( (a < 2 ? 1 : -1) * (s - 2) ))
    lesions+="fill '#6b6a34' circle $((x + dx)),$((y + dy)) $((x + dx + 2)),$((y + dy)) "
  done
done
"$im" -size 240x180 xc:'#dfe6e9' +antialias \
  -fill '#3f7f2d' -draw "polygon 20,95 60,50 130,35 200,55 225,90 195,125 125,148 55,135" \
  -stroke '#8fbf6a' -strokewidth 2 -draw "line 10,96 222,90" \
  -strokewidth 1 -draw "line 60,95 90,55 line 100,93 125,45 line 140,92 170,50 line 60,95 85,132 line 100,93 128,142 line 140,92 168,132" \
  -stroke none -draw "$lesions" \
  -fill '#6f4a2a' -draw "rectangle 0,94 22,98" \
  "$work/scab_leaf.png"
rle8 "$work/scab_leaf.png" "$out/scab_leaf.rle"

spots=""
for i in $(seq 1 9); do
  rnd 90; x=$((55 + r)); rnd 90; y=$((55 + r)); rnd 7; s=$((4 + r))
  spots+="fill '#4a3b22' circle $x,$y $((x + s)),$y fill '#8a7a55' circle $x,$y $((x + 2)),$y "
done
"$im" -size 200x200 xc:'#f3efe2' \
  -fill '#b8322a' -draw "circle 100,105 100,25" \
  -fill '#d8c04a' -draw "ellipse 70,80 28,40 0,360" \
  -fill '#c9502e' -draw "ellipse 130,120 35,30 0,360" \
  -draw "$spots" \
  -stroke '#3a2a16' -strokewidth 2 -fill none -draw "$(segments 95,100 105,112 99,124 110,138)" \
  -stroke '#5a3b1e' -strokewidth 4 -draw "line 100,28 108,8" \
  "$work/scab_fruit.png"
bmp8 "$work/scab_fruit.png" "$out/scab_fruit.bmp"

conidia=""
for i in $(seq 1 16); do
  rnd 150; x=$((45 + r)); rnd 110; y=$((35 + r)); rnd 180; a=$r
  conidia+="push graphic-context translate $x,$y rotate $a "
  conidia+="fill '#7a6a2e' ellipse 0,0 5,9 0,360 fill '#7a6a2e' ellipse 0,-8 2,4 0,360 "
  conidia+="fill '#5a4c1e' line -5,2 5,2 pop graphic-context "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0d8' -draw "circle 120,90 120,5" \
  -stroke '#8a7a44' -strokewidth 3 -draw "line 30,150 200,120" -stroke none \
  -draw "$conidia" \
  "$work/scab_conidia.png"
rle4 "$work/scab_conidia.png" "$out/scab_conidia.rle"

# Sponsor start-up picture and logo for the apple case.
"$im" -size 320x240 xc:'#1d4d2b' +antialias \
  -fill '#e8e2c8' -draw "rectangle 12,12 307,227" \
  -fill '#6b4a2a' -draw "rectangle 150,120 170,200" \
  -fill '#2f7a34' -draw "circle 160,100 160,40" \
  -fill '#c0282d' -draw "circle 135,95 135,85 circle 180,80 180,70 circle 170,120 170,110 circle 140,125 140,115" \
  -fill '#1d4d2b' -font "$bold" -pointsize 17 -draw "text 46,36 'Valley Orchard Advisory'" \
  -font "$font" -pointsize 14 -draw "text 70,222 'supports this training case'" \
  "$work/sponsor.png"
rle8 "$work/sponsor.png" "$out/sponsor.rle"

"$im" -size 140x60 xc:white \
  -fill '#1d4d2b' -draw "roundrectangle 2,2 137,57 8,8" \
  -fill '#c0282d' -draw "circle 28,30 28,14" \
  -fill '#2f7a34' -draw "ellipse 32,13 6,3 0,360" \
  -fill white -font "$bold" -pointsize 16 -draw "text 50,28 'VOA'" \
  -font "$font" -pointsize 9 -draw "text 50,44 'orchard advice'" \
  "$work/logo.png"
bmp8 "$work/logo.png" "$out/logo.bmp"

# --- Potatoes: late blight ------------------------------------------------

# Leaflets of a compound leaf (centre, half-axes, angle) with irregular dark
# lesions at the tip or a margin, a pale water-soaked border and the white
# growth at their edge; the lesions are clipped to the leaflets.
leaflets="200,52,34,20,-30 146,70,30,17,-20 104,58,25,14,-35 132,118,30,17,15 84,128,25,14,20 40,152,18,11,30"
geom=$(cat <<'PY'
import math, sys
leaf, halo, white, dark = [], [], [], []
# (centre x, centre y, a, b, angle); lesions sit at the tip or on a margin.
leaves = [tuple(map(int, l.split(','))) for l in sys.argv[1].split()]
def pt(cx, cy, a, b, ang, u, v):
    t = math.radians(ang)
    return cx + u * math.cos(t) - v * math.sin(t), cy + u * math.sin(t) + v * math.cos(t)
def outline(cx, cy, a, b, ang):
    pts = []
    for k in range(36):
        s = 2 * math.pi * k / 36
        u, v = a * math.cos(s), b * math.sin(s)
        if u > 0: u *= 1 + 0.25 * (u / a) ** 4   # pointed tip
        pts.append(pt(cx, cy, a, b, ang, u, v))
    return pts
def blob(x, y, r, seed):
    pts = []
    for k in range(14):
        s = 2 * math.pi * k / 14
        rr = r * (0.75 + 0.35 * math.sin(3 * s + seed) * math.cos(2 * s - seed))
        pts.append((x + rr * math.cos(s), y + rr * 0.8 * math.sin(s)))
    return pts
def poly(pts):
    return 'polygon ' + ' '.join('%d,%d' % (round(x), round(y)) for x, y in pts)
lesions = {0: [(0.85, 0.0, 0.65)], 1: [(0.3, 0.9, 0.45)], 3: [(0.9, 0.1, 0.6), (-0.2, -0.9, 0.35)], 4: [(0.2, 0.95, 0.4)]}
for i, (cx, cy, a, b, ang) in enumerate(leaves):
    leaf.append(poly(outline(cx, cy, a, b, ang)))
    for j, (u, v, r) in enumerate(lesions.get(i, [])):
        x, y = pt(cx, cy, a, b, ang, u * a, v * b)
        rad = r * a
        halo.append(poly(blob(x, y, rad * 1.6, i + j)))
        white.append(poly(blob(x, y, rad * 1.25, i + j)))
        dark.append(poly(blob(x, y, rad, i + j)))
print('|'.join(' '.join(p) for p in (leaf, halo, white, dark)))
PY
)
IFS='|' read -r leaf halo white dark <<<"$(python3 -c "$geom" "$leaflets")"
"$im" -size 240x180 xc:'#e4e0d0' +antialias \
  -stroke '#4b6b2a' -strokewidth 3 -draw "line 8,172 226,40 line 146,70 120,88 line 104,58 100,78 line 132,118 124,100 line 84,128 90,118" \
  -stroke none -fill '#4f8a32' -draw "$leaf" \
  "$work/blight-leaves.png"
"$im" -size 240x180 xc:none +antialias \
  -fill '#b9c56a' -draw "$halo" -fill '#f6f6f0' -draw "$white" -fill '#3e2618' -draw "$dark" \
  "$work/blight-lesions.png"
"$im" -size 240x180 xc:black -fill white +antialias -draw "$leaf" "$work/blight-mask.png"
"$im" "$work/blight-lesions.png" \( "$work/blight-mask.png" -alpha copy \) -compose DstIn -composite "$work/blight-clipped.png"
"$im" "$work/blight-leaves.png" "$work/blight-clipped.png" -compose Over -composite -alpha off "$work/blight_leaf.png"
bmp8 "$work/blight_leaf.png" "$out/blight_leaf.bmp"

rot=""
for i in $(seq 1 60); do
  rnd 360; a=$r; rnd 22; d=$((58 + r))
  x=$(python3 -c "import math; print(int(110 + $d * math.cos(math.radians($a))))")
  y=$(python3 -c "import math; print(int(90 + 0.8 * $d * math.sin(math.radians($a))))")
  if (( a > 200 && a < 330 )); then continue; fi
  rot+="circle $x,$y $((x + 3)),$y "
done
"$im" -size 220x180 xc:'#efeadf' +antialias \
  -fill '#a07850' -draw "ellipse 110,90 92,74 0,360" \
  -fill '#f1e6b0' -draw "ellipse 110,90 86,69 0,360" \
  -fill '#8a4a2a' -draw "$rot" \
  -fill '#e8dca0' -draw "ellipse 110,90 45,35 0,360" \
  -stroke '#d8c888' -fill none -draw "ellipse 110,90 62,50 0,360" \
  "$work/tuber_section.png"
rle8 "$work/tuber_section.png" "$out/tuber_section.rle"

"$im" -size 240x180 xc:'#eef0f2' \
  -stroke '#9aa0a8' -strokewidth 2 -fill none \
  -draw "$(segments 120,175 118,120 100,80 90,45) $(segments 118,120 140,85 160,55) $(segments 100,80 75,62)" \
  -stroke '#7a8088' -strokewidth 1 -fill '#d6dbe0' \
  -draw "ellipse 90,35 9,13 0,360 ellipse 163,44 9,13 0,360 ellipse 70,52 9,13 0,360 ellipse 140,75 9,13 0,360" \
  -draw "ellipse 195,140 9,13 0,360 ellipse 45,130 9,13 0,360" \
  -fill '#7a8088' -draw "circle 90,23 90,21 circle 163,32 163,30 circle 70,40 70,38 circle 140,63 140,61 circle 195,128 195,126 circle 45,118 45,116" \
  -fill '#333' -stroke none -font "$font" -pointsize 10 -draw "text 6,174 '20 µm'" \
  -stroke '#333' -strokewidth 2 -draw "line 47,170 64,170" \
  "$work/sporangia.png"
"$im" "$work/sporangia.png" -colors 32 "GIF:$out/sporangia.gif"

# --- Strawberries: two-spotted spider mite --------------------------------

stipple=""
for i in $(seq 1 700); do
  rnd 200; x=$((20 + r)); rnd 150; y=$((15 + r))
  # keep the specks on the three leaflets
  inside=0
  for e in "120 55 42 40" "65 115 40 36" "175 115 40 36"; do
    read -r cx cy rx ry <<<"$e"
    (( (x - cx) * (x - cx) * ry * ry + (y - cy) * (y - cy) * rx * rx < rx * rx * ry * ry )) && inside=1
  done
  (( inside )) && stipple+="rectangle $x,$y $((x + 1)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#d9d3c4' +antialias \
  -fill '#5a8a3a' -draw "ellipse 120,55 42,40 0,360 ellipse 65,115 40,36 0,360 ellipse 175,115 40,36 0,360" \
  -fill '#a89a48' -draw "ellipse 130,60 20,16 0,360 ellipse 60,120 18,15 0,360" \
  -fill '#e4e6b8' -draw "$stipple" \
  -stroke '#f4f4f4' -strokewidth 1 -fill none \
  -draw "line 150,95 205,120 line 155,100 200,140 line 150,95 185,145 line 170,100 210,105" \
  -stroke '#3a6a24' -strokewidth 3 -draw "line 120,100 120,178" \
  "$work/mite_leaf.png"
bmp8 "$work/mite_leaf.png" "$out/mite_leaf.bmp"

legs=""
for y in 60 75 90 105; do
  legs+="line 85,$y 40,$((y - 20 + (y - 60))) line 115,$y 160,$((y - 20 + (y - 60))) "
done
"$im" -size 200x150 xc:'#dfe8d0' +antialias \
  -stroke '#a89a5a' -strokewidth 3 -draw "$legs" -stroke none \
  -fill '#d6cf7a' -draw "ellipse 100,85 30,42 0,360" \
  -fill '#e0d890' -draw "ellipse 100,45 12,10 0,360" \
  -fill '#2e2a14' -draw "ellipse 84,88 9,14 0,360 ellipse 116,88 9,14 0,360" \
  -fill '#b02020' -draw "circle 92,40 92,38 circle 108,40 108,38" \
  "$work/mite_adult.png"
rle4 "$work/mite_adult.png" "$out/mite_adult.rle"

# Clip: mites walking over the underside of a leaflet, 3 s at 10 frames/s.
"$im" -size 160x120 xc:'#6e9a4a' \
  -stroke '#88b060' -strokewidth 2 -draw "line 0,60 160,55 line 40,58 20,10 line 80,57 70,5 line 120,56 130,8 line 40,58 25,115 line 80,57 85,118 line 120,56 140,115" \
  -stroke '#e8e8e8' -strokewidth 1 -draw "line 10,20 60,40 line 15,30 70,25 line 100,90 150,100" \
  "$work/clip-back.png"
for f in $(seq 0 29); do
  mites=""
  for m in 0 1 2 3 4; do
    x=$(( (15 + m * 31 + f * (2 + m % 3)) % 160 ))
    y=$(( 20 + m * 19 + (f * (m - 2)) % 9 ))
    mites+="fill '#d6cf7a' ellipse $x,$y 4,5 0,360 fill '#2e2a14' circle $((x - 2)),$y $((x - 1)),$y circle $((x + 2)),$y $((x + 3)),$y "
  done
  eggs="fill '#f0f0e0' circle 30,90 31,90 circle 34,92 35,92 circle 120,30 121,30"
  "$im" "$work/clip-back.png" -draw "$eggs $mites" "$work/frame$(printf %03d "$f").png"
done
ffmpeg -loglevel error -y -framerate 10 -i "$work/frame%03d.png" \
  -c:v mjpeg -q:v 5 -pix_fmt yuvj420p -bitexact "$out/mites.avi"

# --- Cereal: take-all -----------------------------------------------------

plants=""
for i in 0 1 2 3 4 5; do
  x=$((30 + i * 36))
  plants+="stroke '#c8b870' line $x,150 $((x + 4)),40 "
  plants+="stroke none fill '#f2eed8' ellipse $((x + 4)),32 5,14 0,360 "
  plants+="stroke '#1a1a1a' stroke-width 5 line $x,150 $((x + 1)),130 stroke-width 3 "
  plants+="stroke '#2a2218' line $x,152 $((x - 14)),176 line $x,152 $((x + 10)),178 line $x,152 $((x - 2)),179 "
done
"$im" -size 240x180 xc:'#cfe0ec' \
  -fill '#8a6a48' -draw "rectangle 0,150 240,180" \
  -strokewidth 3 -draw "$plants" \
  "$work/takeall_plants.png"
bmp8 "$work/takeall_plants.png" "$out/takeall_plants.bmp"

hyphae=""
for i in 0 1 2 3; do
  y=$((40 + i * 30))
  hyphae+="$(segments 10,$y 60,$((y + 8)) 110,$((y - 4)) 160,$((y + 10)) 230,$((y + 2))) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f0ead2' -draw "circle 120,90 120,5" \
  -fill '#e2d2a0' -draw "rectangle 0,50 240,130" \
  -stroke '#3a2612' -strokewidth 2 -fill none -draw "$hyphae" \
  -stroke none -fill '#3a2612' -draw "ellipse 60,48 5,3 0,360 ellipse 110,66 5,3 0,360 ellipse 160,110 5,3 0,360 ellipse 200,132 5,3 0,360" \
  "$work/runner_hyphae.png"
rle8 "$work/runner_hyphae.png" "$out/runner_hyphae.rle"

# --- Bananas: burrowing nematode ------------------------------------------

"$im" -size 240x180 xc:'#e9e4d8' +antialias \
  -fill '#eae0c0' -draw "roundrectangle 10,30 230,62 14,14 roundrectangle 10,80 230,112 14,14 roundrectangle 10,130 230,162 14,14" \
  -fill '#f6f2e4' -draw "rectangle 12,44 228,48 rectangle 12,94 228,98 rectangle 12,144 228,148" \
  -fill '#8a2f24' -draw "ellipse 60,38 22,6 0,360 ellipse 150,54 30,6 0,360 ellipse 90,88 18,6 0,360 ellipse 185,104 26,6 0,360 ellipse 50,154 30,6 0,360 ellipse 140,138 16,6 0,360" \
  -fill '#4a1a16' -draw "ellipse 58,38 10,3 0,360 ellipse 150,54 14,3 0,360 ellipse 185,104 12,3 0,360 ellipse 50,154 14,3 0,360" \
  "$work/banana_roots.png"
bmp8 "$work/banana_roots.png" "$out/banana_roots.bmp"

nematodes=""
for i in 0 1 2 3 4; do
  rnd 120; x=$((50 + r)); rnd 90; y=$((45 + r))
  points=()
  for d in 0 -4 -7 -8 -7 -4 0 4 7 8 7 4 0; do points+=("$((x - 30 + ${#points[@]} * 5)),$((y + d))"); done
  nematodes+="$(segments "${points[@]}") "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2e8e0' -draw "circle 120,90 120,5" \
  -stroke '#e0c8c0' -strokewidth 1 -fill none -draw "rectangle 40,30 200,150 line 80,30 80,150 line 120,30 120,150 line 160,30 160,150 line 40,70 200,70 line 40,110 200,110" \
  -stroke '#c02868' -strokewidth 5 -draw "$nematodes" \
  "$work/radopholus.png"
rle4 "$work/radopholus.png" "$out/radopholus.rle"

# --- Brassicas: molybdenum deficiency (whiptail) --------------------------

# Pale, mottled older leaves cupped upwards with scorched margins, and the
# strap-like young leaves reduced to the midrib with ragged edges.
geom=$(cat <<'PY'
import math
def cup(cx, cy, w, depth, rise, tilt):
    # A leaf seen from the side, its margins cupped upwards: the lower edge
    # sags, the upper edge rises towards both ends.
    low, up = [], []
    for k in range(21):
        t = -1 + k / 10
        x = cx + w * t
        low.append((x, cy + depth * (1 - t * t) + tilt * t))
        up.append((x, cy - rise * t * t + tilt * t + 6))
    return low, up[::-1]
def poly(pts):
    return 'polygon ' + ' '.join('%d,%d' % (round(x), round(y)) for x, y in pts)
def line(pts):
    return ' '.join('line %d,%d %d,%d' % (round(a[0]), round(a[1]), round(b[0]), round(b[1])) for a, b in zip(pts, pts[1:]))
leaves, rims, veins, mottle, scorch = [], [], [], [], []
for cx, cy, w, tilt in ((58, 128, 50, 8), (146, 126, 52, -8)):
    low, up = cup(cx, cy, w, 26, 22, tilt)
    leaves.append(poly(low + up))
    rims.append(line(up))
    scorch.append(line(up[:4]) + ' ' + line(up[-4:]))
    mid = [(cx - w * 0.95, cy + 4 + tilt * -0.95), (cx + w * 0.95, cy + 4 + tilt * 0.95)]
    veins.append(line(mid))
    for k in range(-3, 4):
        x = cx + k * w / 4
        veins.append(line([(x, cy + 4 + tilt * k / 4), (x + 5 * (1 if k >= 0 else -1), cy + 20 - abs(k) * 5)]))
    for k in range(-3, 3):
        x = cx + (k + 0.5) * w / 4
        mottle.append('ellipse %d,%d 5,4 0,360' % (round(x + 3), round(cy + 12 - abs(k))))
strips = []
for (x0, y0), (x1, y1), (x2, y2) in (((100, 158), (90, 100), (80, 48)), ((100, 158), (112, 98), (124, 44)), ((100, 158), (101, 95), (99, 32))):
    pts_l, pts_r = [], []
    for k in range(13):
        t = k / 12
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2
        half = 1 + (4 if 0.3 < t < 0.95 else 1) * (1 + math.sin(k * 2.1)) / 2
        pts_l.append((x - half - 1, y)); pts_r.append((x + half + 1, y))
    strips.append(poly(pts_l + pts_r[::-1]))
print('|'.join(' '.join(p) for p in (leaves, rims, veins, mottle, scorch, strips)))
PY
)
IFS='|' read -r leaves rims veins mottle scorch strips <<<"$(python3 -c "$geom")"
"$im" -size 200x200 xc:'#e6e2d6' +antialias \
  -fill '#7a5a3a' -draw "rectangle 0,172 200,200" \
  -fill '#a9b466' -draw "$leaves" \
  -fill '#d9d98e' -draw "$mottle" \
  -stroke '#6f9050' -strokewidth 1 -fill none -draw "$veins" \
  -stroke '#c9cf86' -strokewidth 3 -draw "$rims" \
  -stroke '#8a6230' -strokewidth 3 -draw "$scorch" \
  -stroke '#3f6f4a' -strokewidth 4 -draw "line 100,172 100,150" \
  -stroke '#a8a860' -strokewidth 1 -fill '#5f8f58' -draw "$strips" \
  -stroke '#3f6f4a' -strokewidth 2 -fill none -draw "line 100,158 90,100 line 90,100 80,48 line 100,158 112,98 line 112,98 124,44 line 100,158 101,95 line 101,95 99,32" \
  -stroke '#8a6230' -strokewidth 2 -draw "line 80,48 79,42 line 124,44 126,38 line 99,32 99,26" \
  "$work/whiptail.png"
bmp8 "$work/whiptail.png" "$out/whiptail.bmp"

# === Case library, second set (fire blight, ...) ===========================
# Each case below restarts the pseudo-random sequence, so a change above
# leaves these pictures as they are.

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

# --- Tree Crops: fire blight of pear --------------------------------------

seed=1201
# A shoot bent into a shepherd's crook: green below, black above, with the
# blackened leaves hanging on and beads of amber ooze near the margin.
"$im" -size 240x200 xc:'#dfe7ee' +antialias \
  -stroke '#6b5a3a' -strokewidth 6 -fill none -draw "$(segments 60,198 72,150 84,110)" \
  -stroke '#2a2218' -strokewidth 5 -draw "$(segments 84,110 98,70 120,40 148,30 170,40 180,62 176,84)" \
  -stroke '#4f8a32' -strokewidth 2 -draw "line 68,160 50,158 line 78,138 98,140 line 80,124 56,120" \
  -stroke none -fill '#4f8a32' \
  -draw "ellipse 46,160 22,9 30,390 ellipse 98,140 24,9 -30,330 ellipse 50,120 20,8 20,380" \
  -fill '#1e1a14' \
  -draw "ellipse 118,72 8,20 -20,340 ellipse 140,50 7,18 10,370 ellipse 184,94 7,18 -10,350 ellipse 168,104 6,16 20,380 ellipse 94,96 7,18 -30,330" \
  -fill '#d89a2a' -draw "circle 88,104 88,99 circle 80,122 80,118 circle 92,88 92,84 circle 176,84 176,80" \
  -fill '#f2d080' -draw "circle 87,102 87,101 circle 79,120 79,119" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 130,190 'ooze at the margin'" \
  -stroke '#333' -strokewidth 1 -draw "line 128,186 92,126" \
  "$work/blight_shoot.png"
bmp8 "$work/blight_shoot.png" "$out/blight_shoot.bmp"

# A spur with a withered, blackened late blossom cluster still hanging on,
# ooze at the stalks, beside a healthy green spur.
flowers=""
for a in 0 60 120 180 240 300; do
  x=$(python3 -c "import math; print(int(150 + 26 * math.cos(math.radians($a))))")
  y=$(python3 -c "import math; print(int(70 + 20 * math.sin(math.radians($a))))")
  flowers+="stroke '#2a2018' stroke-width 2 line 150,110 $x,$y stroke none fill '#3a2a1e' ellipse $x,$y 9,7 0,360 "
done
"$im" -size 240x180 xc:'#e6ece0' +antialias \
  -stroke '#5a4a32' -strokewidth 9 -fill none -draw "line 0,150 240,140" \
  -stroke '#2e2418' -strokewidth 6 -draw "line 150,146 150,110" \
  -stroke '#5a4a32' -strokewidth 6 -draw "line 60,148 58,118" \
  -stroke none -fill '#4f8a32' -draw "ellipse 40,105 20,8 -30,330 ellipse 78,102 20,8 30,390" \
  -draw "$flowers" \
  -fill '#d89a2a' -draw "circle 150,112 150,108 circle 140,124 140,121 circle 158,132 158,129" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 8,20 'healthy spur'" -draw "text 124,20 'blighted blossoms'" \
  "$work/blight_blossom.png"
bmp8 "$work/blight_blossom.png" "$out/blight_blossom.bmp"

# A branch canker with the bark peeled back at its edge: the sunken dark
# canker and reddish streaks running on into green bark.
streaks=""
for y in 74 82 90 98 106; do
  rnd 40; streaks+="line 150,$y $((185 + r)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#e4e6dc' +antialias \
  -fill '#6f7a4a' -draw "roundrectangle 0,60 240,120 20,20" \
  -fill '#2a1e16' -draw "ellipse 95,90 60,26 0,360" \
  -fill '#4a3222' -draw "ellipse 95,90 48,18 0,360" \
  -stroke '#1a120c' -strokewidth 2 -draw "line 40,84 150,96 line 60,100 130,80" \
  -stroke none -fill '#e6d8a8' -draw "rectangle 150,70 236,110" \
  -stroke '#a8422a' -strokewidth 3 -draw "$streaks" \
  -stroke none -fill '#d89a2a' -draw "circle 70,72 70,68 circle 118,110 118,106" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 10,40 'canker'" -draw "text 120,140 'streaks run on'" -draw "text 120,154 'beyond the edge'" \
  "$work/blight_canker.png"
rle8 "$work/blight_canker.png" "$out/blight_canker.rle"

# Bacterial streaming: a section's cut edge in a drop of water, with a cloud
# of tiny rods pouring from it.
rods=""
for i in $(seq 1 160); do
  rnd 110; d=$r; rnd 90; y=$((45 + r)); rnd 2; o=$r
  x=$((112 + d - (y - 90) * (y - 90) / 60))
  (( (x - 120) * (x - 120) + (y - 90) * (y - 90) > 6400 )) && continue
  if (( o == 0 )); then rods+="line $x,$y $((x + 3)),$y "; else rods+="line $x,$y $x,$((y + 3)) "; fi
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#e8eef2' -draw "circle 120,90 120,5" \
  -fill '#b8c890' -draw "rectangle 40,20 110,160" \
  -fill '#8a9a60' -draw "rectangle 60,20 66,160 rectangle 84,20 90,160" \
  -stroke '#405060' -strokewidth 1 -draw "$rods" \
  "$work/blight_streaming.png"
rle4 "$work/blight_streaming.png" "$out/blight_streaming.rle"

# The block from above: rows of trees, each dot darker with more strikes;
# the hawthorn hedge on the west side, the hail from the west, the pruned
# rows and the nearly clean pollinators.
pear_tree() {
  local fill chance=$(( 95 - $1 * 10 + ($1 == 6 || $1 == 7 ? 35 : 0) ))
  if (( $2 % 5 == 2 )); then fill='#7ab04a'; (( r < 15 )) && fill='#c08a3a'
  elif (( r < chance )); then fill='#2a1e16'
  elif (( r < chance + 15 )); then fill='#8a5a2a'
  else fill='#4f8a32'; fi
  cells+="fill '$fill' circle $3,$4 $(($3 + 5)),$4 "
}
grid 10 10 52 18 32 14 pear_tree
"$im" -size 260x204 xc:'#dce8c8' +antialias \
  -fill '#2f5a2a' -draw "rectangle 14,20 32,170" \
  -draw "$cells" \
  -stroke '#a03020' -strokewidth 1 -fill none -draw "rectangle 157,22 193,166" -stroke none \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 4,14 'hawthorn hedge'" -draw "text 150,14 'pruned last week'" \
  -draw "text 4,184 'dark: many strikes, green: none'" -draw "text 4,196 'pale row: Harrow Sweet pollinators'" \
  -draw "text 226,96 'N'" -draw "text 200,184 'hail from'" -draw "text 200,196 'the west'" \
  -stroke '#333' -strokewidth 1 -draw "line 230,80 230,60 line 230,60 226,66 line 230,60 234,66" \
  "$work/blight_map.png"
bmp8 "$work/blight_map.png" "$out/blight_map.bmp"

# --- Curcurbit: downy mildew of cucumber ----------------------------------

seed=1202
# A cucumber leaf with angular yellow spots boxed in by the veins, the oldest
# brown in the centre; an inset of the underside with the grey-purple down.
veins=""
for a in -60 -30 0 30 60; do
  x=$(python3 -c "import math; print(int(110 + 80 * math.sin(math.radians($a))))")
  y=$(python3 -c "import math; print(int(150 - 80 * math.cos(math.radians($a))))")
  veins+="line 110,150 $x,$y "
done
spots=""
for i in $(seq 1 22); do
  rnd 130; x=$((45 + r)); rnd 90; y=$((60 + r)); rnd 3; s=$((7 + r * 2))
  (( (x - 110) * (x - 110) + (y - 95) * (y - 95) > 3000 )) && continue
  rnd 4
  if (( r == 0 )); then c='#9a7a3a'; else c='#e4d860'; fi
  spots+="fill '$c' rectangle $x,$y $((x + s)),$((y + s - 2)) "
done
"$im" -size 240x180 xc:'#e6e8de' +antialias \
  -fill '#3f7a2d' -draw "polygon 110,160 40,120 30,70 60,35 95,45 110,20 130,45 170,35 195,75 185,120" \
  -draw "$spots" \
  -stroke '#2e5a22' -strokewidth 2 -fill none -draw "$veins" \
  -stroke '#2e5a22' -strokewidth 1 -draw "line 60,80 160,80 line 50,110 170,110 line 75,55 150,55" \
  -stroke '#3f7a2d' -strokewidth 4 -draw "line 110,158 112,178" \
  -stroke '#555' -strokewidth 1 -fill '#b4b040' -draw "rectangle 184,130 236,176" \
  -stroke none -fill '#6a5a72' -draw "rectangle 192,138 212,156 rectangle 216,150 230,170" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 186,126 'underside'" \
  "$work/dm_leaf.png"
bmp8 "$work/dm_leaf.png" "$out/dm_leaf.bmp"

# Sporangiophores out of a stoma, branched like a tree, with lemon-shaped
# sporangia at the tips.
branches="$(segments 120,170 120,110) $(segments 120,110 95,80 80,50) $(segments 120,110 145,78 165,52)"
branches+=" $(segments 95,80 110,55) $(segments 145,78 135,48) $(segments 80,50 70,32) $(segments 80,50 92,30)"
branches+=" $(segments 165,52 158,30) $(segments 165,52 180,34) $(segments 110,55 116,34) $(segments 135,48 128,28)"
sporangia=""
for p in 70,26 92,24 158,24 180,28 116,28 128,22 60,120 190,110 40,80; do
  x=${p%,*}; y=${p#*,}
  sporangia+="fill '#7a6a86' ellipse $x,$y 6,9 0,360 fill '#5a4a66' circle $x,$((y - 9)) $x,$((y - 7)) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#eef0e8' -draw "circle 120,90 120,5" \
  -fill '#9ab86a' -draw "rectangle 30,168 210,180" \
  -stroke '#b8b8a8' -strokewidth 3 -fill none -draw "$branches" \
  -stroke none -draw "$sporangia" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 150,150 '20 µm'" \
  -stroke '#333' -strokewidth 2 -draw "line 150,156 163,156" \
  "$work/dm_sporangia.png"
rle4 "$work/dm_sporangia.png" "$out/dm_sporangia.rle"

# The field from above: beds running north-south, the sprinkler reach over
# the southern half, the dewy corner by the windbreak, spotted volunteers in
# the headland.
cucumber_plant() {
  local fill level=$(( $2 * 7 + ($1 < 3 && $2 > 6 ? 30 : 0) ))
  if (( r < level - 10 )); then fill='#8a6a2a'; elif (( r < level + 25 )); then fill='#d8cc50'; else fill='#4f8a32'; fi
  cells+="fill '$fill' circle $3,$4 $(($3 + 4)),$4 "
}
grid 12 11 30 17 28 13 cucumber_plant
"$im" -size 260x200 xc:'#e2dcc8' +antialias \
  -fill '#c8d8e8' -draw "rectangle 22,96 222,170" \
  -fill '#2f5a2a' -draw "rectangle 4,20 16,170" \
  -draw "$cells" \
  -fill '#8a6a2a' -draw "circle 236,40 236,36 circle 244,70 244,66 circle 238,120 238,116" \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 4,14 'windbreak'" -draw "text 150,14 'N: outside sprinklers'" \
  -draw "text 40,186 'blue: evening sprinkler reach (south)'" -draw "text 40,198 'yellow spotted, brown dying'" \
  -draw "text 226,160 'volun-'" -draw "text 226,172 'teers'" \
  "$work/dm_map.png"
bmp8 "$work/dm_map.png" "$out/dm_map.bmp"

# --- Sugar Cane: white leaf phytoplasma -----------------------------------

seed=1203
# Young cane leaves: green older leaves, white-striped and wholly white young
# ones, narrow and upright.
"$im" -size 240x180 xc:'#dfe6ec' +antialias \
  -fill '#4f8a32' -draw "polygon 20,170 30,168 110,40 104,38" -draw "polygon 220,170 210,168 140,50 146,48" \
  -fill '#f2f0e0' -draw "polygon 112,170 120,170 124,14 118,14" \
  -fill '#4f8a32' -draw "polygon 80,170 90,170 96,30 88,30" \
  -fill '#f2f0e0' -draw "polygon 83,170 86,170 93,34 91,34" \
  -fill '#4f8a32' -draw "polygon 150,170 160,170 152,34 146,34" \
  -fill '#f2f0e0' -draw "polygon 152,170 154,170 149,40 148,40 polygon 156,170 158,170 151,40 150,40" \
  -fill '#e8e6d2' -draw "polygon 130,170 135,170 140,40 137,40" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 4,14 'white and white-striped young leaves'" \
  "$work/swl_leaves.png"
bmp8 "$work/swl_leaves.png" "$out/swl_leaves.bmp"

# A grassy white stool with many thin tillers beside a healthy stool.
tillers=""
for i in $(seq 0 24); do
  rnd 60; x=$((130 + r)); rnd 50; h=$((70 + r)); rnd 3
  if (( r == 0 )); then c='#7aa050'; else c='#f0eed8'; fi
  tillers+="stroke '$c' line $((140 + i)),170 $x,$((170 - h)) "
done
"$im" -size 240x180 xc:'#dce6ee' +antialias \
  -fill '#8a6a48' -draw "rectangle 0,168 240,180" \
  -stroke '#6a8a3a' -strokewidth 6 -draw "line 40,170 38,50 line 60,170 62,40 line 80,170 84,55" \
  -stroke '#4f8a32' -strokewidth 3 -draw "line 38,50 10,20 line 38,50 60,10 line 62,40 40,6 line 62,40 95,12 line 84,55 110,20" \
  -strokewidth 2 -draw "$tillers" \
  -stroke none -fill white -font "$font" -pointsize 10 -draw "text 34,179 'healthy'" -draw "text 124,179 'white, grassy stool'" \
  "$work/swl_stool.png"
bmp8 "$work/swl_stool.png" "$out/swl_stool.bmp"

# The leafhopper, seen from above, with the zigzag marks on its forewings.
"$im" -size 200x150 xc:'#e8ecd8' +antialias \
  -fill '#c8a878' -draw "polygon 100,20 118,34 122,128 100,140 78,128 82,34" \
  -fill '#b89868' -draw "ellipse 100,30 20,12 0,360" \
  -fill '#3a2a1a' -draw "circle 86,28 86,24 circle 114,28 114,24" \
  -stroke '#5a3a1a' -strokewidth 2 -fill none \
  -draw "$(segments 86,50 94,60 86,70 96,80 88,92 96,104) $(segments 114,50 106,60 114,70 104,80 112,92 104,104)" \
  -draw "line 100,44 100,136" \
  -stroke '#8a6a48' -strokewidth 1 -draw "line 82,60 60,52 line 82,80 58,84 line 118,60 140,52 line 118,80 142,84" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 140,140 '1 mm'" \
  -stroke '#333' -strokewidth 2 -draw "line 140,128 170,128" \
  "$work/swl_leafhopper.png"
rle8 "$work/swl_leafhopper.png" "$out/swl_leafhopper.rle"

# The field from above: white stools in runs along the rows in the main
# field, a nearly clean certified block to the north, and the neighbour's
# sprayed field to the east, downwind on the day it was sprayed.
stools=""
for row in $(seq 0 12); do
  y=$((30 + row * 11))
  x=20
  while (( x < 236 )); do
    rnd 100
    if (( row >= 4 && r < 5 )); then
      rnd 4; n=$((2 + r))
      for k in $(seq 1 $n); do
        (( x < 236 )) && stools+="fill '#f4f2e0' rectangle $x,$((y - 3)) $((x + 5)),$((y + 3)) "
        x=$((x + 8))
      done
    else
      stools+="fill '#4f8a32' rectangle $x,$((y - 3)) $((x + 5)),$((y + 3)) "; x=$((x + 8))
    fi
  done
done
"$im" -size 310x200 xc:'#b89868' +antialias \
  -fill '#c9c08a' -draw "rectangle 248,22 306,176" \
  -draw "$stools" \
  -fill '#f4f2e0' -draw "rectangle 20,60 25,66 rectangle 28,60 33,66 rectangle 204,71 209,77" \
  -stroke '#f0f0f0' -strokewidth 1 -fill none -draw "rectangle 16,22 244,70" -stroke none \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 20,16 'north: certified seed cane'" -draw "text 18,186 'main field: seed cane from next door'" \
  -draw "text 18,198 'white: white-leaf stools, in runs along rows'" \
  -draw "text 251,34 'east: the'" -draw "text 251,46 'field'" -draw "text 251,58 'sprayed'" \
  -draw "text 251,70 'on the 12th'" -draw "text 251,140 'wind that'" -draw "text 251,152 'day: west'" \
  -stroke '#222' -strokewidth 2 -draw "line 254,164 298,164 line 298,164 290,159 line 298,164 290,169" \
  "$work/swl_map.png"
bmp8 "$work/swl_map.png" "$out/swl_map.bmp"

# --- Peanuts: root-knot nematode ------------------------------------------

seed=1204
# A galled root system beside a healthy one with nodules on the side of the
# roots.
galls=""
for p in 164,30 163,52 165,78 167,98 167,128 166,146 152,62 176,80 156,113 181,129 144,74 189,89 148,123 190,139; do
  rnd 4; s=$((3 + r * 2))
  galls+="ellipse ${p%,*},${p#*,} $((s + 2)),$s 0,360 "
done
"$im" -size 240x180 xc:'#e8e2d2' +antialias \
  -stroke '#c8b48a' -strokewidth 3 -fill none \
  -draw "$(segments 60,10 58,60 62,120 58,170) line 58,50 30,80 line 60,70 90,100 line 58,100 34,140 line 60,120 84,160 line 30,80 20,120 line 90,100 100,140" \
  -draw "$(segments 165,10 162,60 168,110 166,150) line 163,50 140,75 line 165,70 190,90 line 166,100 146,125 line 168,115 192,140" \
  -stroke none -fill '#e8a89a' -draw "circle 38,72 38,68 circle 80,92 80,88 circle 44,128 44,124 circle 70,140 70,136 circle 26,104 26,100" \
  -fill '#c8b48a' -draw "$galls" \
  -fill '#b09a70' -draw "ellipse 164,62 9,7 0,360 ellipse 166,104 11,8 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 10,176 'healthy: nodules'" -draw "text 130,176 'galled roots'" \
  "$work/rkn_roots.png"
bmp8 "$work/rkn_roots.png" "$out/rkn_roots.bmp"

# Pods: smooth, netted shells beside shells with warty galls and knobbly pegs.
warts=""
for i in $(seq 1 14); do
  rnd 36; x=$((157 + r)); rnd 56; y=$((66 + r)); rnd 3
  warts+="circle $x,$y $((x + 3 + r)),$y "
done
"$im" -size 240x180 xc:'#e4ddc8' +antialias \
  -stroke '#8a7a5a' -strokewidth 2 -draw "line 60,20 62,60 line 175,20 172,60" \
  -stroke none -fill '#d8c498' -draw "ellipse 62,95 24,38 0,360" -draw "ellipse 175,92 26,36 0,360" \
  -fill '#e8d8ae' -draw "ellipse 62,80 18,14 0,360 ellipse 62,112 18,14 0,360" \
  -stroke '#b8a478' -strokewidth 1 -fill none -draw "line 44,80 80,100 line 44,100 80,80 line 44,118 80,100" \
  -stroke none -fill '#9a7a4a' -draw "$warts" \
  -fill '#8a7a5a' -draw "ellipse 174,40 6,5 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,170 'healthy pod'" -draw "text 130,170 'galled pod and peg'" \
  "$work/rkn_pods.png"
bmp8 "$work/rkn_pods.png" "$out/rkn_pods.bmp"

# The perineal pattern of M. arenaria: a low, rounded dorsal arch whose
# striae bend into shoulders near the lateral fields.
striae=""
for k in 0 1 2 3 4 5 6 7; do
  h=$((10 + k * 5)); w=$((28 + k * 7))
  striae+="$(segments $((120 - w)),110 $((120 - w + 10)),$((104 - h / 3)) $((120 - w / 2)),$((100 - h / 2)) $((120 - w / 3)),$((96 - h))  $((120 + w / 3)),$((96 - h)) $((120 + w / 2)),$((100 - h / 2)) $((120 + w - 10)),$((104 - h / 3)) $((120 + w)),110) "
  striae+="$(segments $((120 - w)),116 $((120 - w / 2)),$((124 + k * 4)) $((120 + w / 2)),$((124 + k * 4)) $((120 + w)),116) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2eee4' -draw "circle 120,90 120,5" \
  -stroke '#7a6a5a' -strokewidth 1 -fill none -draw "$striae" \
  -stroke none -fill '#5a4a3a' -draw "ellipse 120,112 6,3 0,360 circle 120,98 120,96" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 84,160 'anus and vulva'" \
  "$work/rkn_perineal.png"
rle4 "$work/rkn_perineal.png" "$out/rkn_perineal.rle"

# Second-stage juveniles from the soil on a counting dish.
worms=""
for i in 0 1 2 3 4 5; do
  rnd 60; x=$((90 + r)); rnd 80; y=$((50 + r)); rnd 2; f=$(( r == 0 ? 1 : -1 ))
  points=()
  for d in 0 2 4 5 4 2 0 -2 -4 -5 -4 -2 0; do points+=("$((x - 30 + ${#points[@]} * 5)),$((y + f * d))"); done
  worms+="$(segments "${points[@]}") "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#eceee6' -draw "circle 120,90 120,5" \
  -stroke '#d0d4c8' -strokewidth 1 -fill none -draw "line 40,60 200,60 line 40,120 200,120" \
  -stroke '#7a8a6a' -strokewidth 2 -draw "$worms" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 130,156 '0.1 mm'" \
  -stroke '#333' -strokewidth 2 -draw "line 130,144 143,144" \
  "$work/rkn_juveniles.png"
rle8 "$work/rkn_juveniles.png" "$out/rkn_juveniles.rle"

# The field: oval patches drawn out along the rows in the east half, two
# small ones at the gate in the west half.
patches=""
for i in $(seq 1 9); do
  rnd 90; x=$((140 + r)); rnd 120; y=$((36 + r)); rnd 10; w=$((5 + r)); rnd 14; h=$((10 + r))
  patches+="ellipse $x,$y $w,$h 0,360 "
done
"$im" -size 260x200 xc:'#4f8a32' +antialias \
  -stroke '#5a9a3a' -strokewidth 1 -draw "$(for x in $(seq 16 8 244); do printf 'line %s,24 %s,170 ' "$x" "$x"; done)" \
  -stroke none -fill '#d8cc6a' -draw "$patches ellipse 30,160 5,8 0,360 ellipse 44,150 4,7 0,360" \
  -stroke white -strokewidth 2 -draw "line 128,20 128,172" -stroke none \
  -fill '#8a6a48' -draw "rectangle 20,172 60,178" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 10,14 'west: cotton last year'" -draw "text 140,14 'east: 3 years peanuts'" \
  -draw "text 10,192 'gate'" -draw "text 70,192 'yellow: stunted patches'" \
  "$work/rkn_map.png"
bmp8 "$work/rkn_map.png" "$out/rkn_map.bmp"

# --- Legume: halo blight of beans -----------------------------------------

seed=1205
# A trifoliate bean leaf with small brown spots in wide lime-yellow halos,
# and a young leaf yellowed all over by the toxin.
halos=""
for i in $(seq 1 18); do
  rnd 3; leaf=$r
  case $leaf in 0) cx=70; cy=110 ;; 1) cx=120; cy=60 ;; *) cx=170; cy=110 ;; esac
  rnd 44; x=$((cx - 22 + r)); rnd 36; y=$((cy - 18 + r))
  halos+="fill '#d8dc5a' circle $x,$y $((x + 7)),$y fill '#6a4a2a' circle $x,$y $((x + 2)),$y "
done
"$im" -size 240x180 xc:'#e2e8ec' +antialias \
  -stroke '#4a7a2a' -strokewidth 3 -draw "line 120,178 120,100 line 120,100 70,110 line 120,100 170,110 line 120,100 120,60" \
  -stroke none -fill '#4a8a34' -draw "ellipse 70,110 34,26 0,360 ellipse 170,110 34,26 0,360 ellipse 120,60 30,34 0,360" \
  -draw "$halos" \
  -fill '#d4d870' -draw "ellipse 215,30 18,14 0,360" \
  -stroke '#4a8a34' -strokewidth 1 -draw "line 215,16 215,44 line 200,30 230,30" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 150,14 'young leaf'" \
  "$work/halo_leaf.png"
bmp8 "$work/halo_leaf.png" "$out/halo_leaf.bmp"

# Bean pods with greasy, water-soaked spots crusted with dried ooze.
spots=""
for i in $(seq 1 11); do
  rnd 150; x=$((40 + r)); rnd 2; y=$(( r == 0 ? 66 : 124 ))
  spots+="fill '#2f5a22' ellipse $x,$y 7,6 0,360 fill '#e4e2cc' ellipse $((x + 1)),$((y - 1)) 3,2 0,360 "
done
"$im" -size 240x180 xc:'#ece6d8' +antialias \
  -fill '#6aa040' -draw "roundrectangle 20,54 220,80 12,12 roundrectangle 20,112 220,138 12,12" \
  -stroke '#4a7a2a' -strokewidth 2 -draw "line 220,67 236,60 line 220,125 236,118" -stroke none \
  -draw "$spots" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 20,170 'greasy spots with dried ooze'" \
  "$work/halo_pod.png"
bmp8 "$work/halo_pod.png" "$out/halo_pod.bmp"

# The field: foci around single infected seedlings, drawn out to the
# north-east, lines along the sprayer wheelings, a clean certified strip.
foci=""
for i in $(seq 1 10); do
  rnd 170; x=$((30 + r)); rnd 90; y=$((70 + r))
  foci+="fill '#d8cc5a' ellipse $((x + 8)),$((y - 6)) 16,9 -30,330 fill '#6a4a2a' circle $x,$y $((x + 3)),$y "
done
"$im" -size 260x200 xc:'#4f8a32' +antialias \
  -fill '#5f9a40' -draw "rectangle 10,20 250,50" \
  -stroke '#8a6a48' -strokewidth 2 -draw "line 80,50 80,180 line 170,50 170,180" -stroke none \
  -fill '#d8cc5a' -draw "rectangle 78,120 82,170 rectangle 168,80 172,150" \
  -draw "$foci" \
  -fill '#d8cc5a' -draw "circle 60,52 60,49 circle 130,51 130,48" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 12,14 'north strip: certified seed'" -draw "text 12,194 'wheelings'" \
  -draw "text 100,194 'wind and rain from SW'" \
  -stroke '#222' -strokewidth 1 -draw "line 226,190 246,170 line 246,170 240,171 line 246,170 245,176" \
  "$work/halo_map.png"
bmp8 "$work/halo_map.png" "$out/halo_map.bmp"

# --- Berry Crops: spotted wing drosophila in raspberries ------------------

seed=1206
# Raspberries: a firm berry, a soft, leaking one with collapsed drupelets and
# a berry split open with white maggots at the plug.
drupelets() {  # centre x, centre y, colour, collapsed colour, share collapsed (0-9)
  local d="" i j x y c
  for i in -2 -1 0 1 2; do
    for j in -3 -2 -1 0 1 2 3; do
      (( i * i * 49 + j * j * 25 > 306 )) && continue
      x=$(( $1 + i * 9 + (j % 2) * 4 )); y=$(( $2 + j * 8 ))
      rnd 10; c=$3; (( r < $5 )) && c=$4
      d+="fill '$c' circle $x,$y $((x + 5)),$y "
    done
  done
  printf '%s' "$d"
}
"$im" -size 240x180 xc:'#efe8e0' +antialias \
  -draw "$(drupelets 50 80 '#c0203a' '#c0203a' 0)" \
  -draw "$(drupelets 122 84 '#a8203a' '#5a1a22' 4)" \
  -fill '#8a1a2a' -draw "ellipse 124,124 20,6 0,360 ellipse 150,134 9,4 0,360" \
  -fill '#f0e8e0' -draw "ellipse 200,84 20,30 0,360" \
  -fill '#a8203a' -draw "ellipse 200,84 28,36 90,270 ellipse 200,84 28,36 270,450" \
  -fill '#f0e8e0' -draw "ellipse 200,84 12,22 0,360" \
  -fill '#fafaf0' -draw "ellipse 196,76 2,5 0,360 ellipse 204,92 2,5 20,380 ellipse 199,98 2,4 0,360" \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 30,150 'firm'" -draw "text 96,158 'soft, leaking'" -draw "text 176,150 'maggots'" \
  -draw "text 10,20 'pinprick egg scars with two white threads:'" \
  -stroke '#fafafa' -strokewidth 1 -draw "line 40,66 37,58 line 40,66 43,58 line 58,90 55,82 line 58,90 61,82" \
  "$work/swd_fruit.png"
bmp8 "$work/swd_fruit.png" "$out/swd_fruit.bmp"

# Egg slits in the skin of a drupelet, each with two curled breathing tubes.
tubes=""
for p in 80,70 150,60 110,120 170,130; do
  x=${p%,*}; y=${p#*,}
  tubes+="fill '#5a1a22' ellipse $x,$y 7,2 0,360 "
  tubes+="$(segments $x,$y $((x - 4)),$((y - 10)) $((x - 2)),$((y - 18)) $((x - 7)),$((y - 24))) "
  tubes+="$(segments $((x + 2)),$y $((x + 5)),$((y - 11)) $((x + 3)),$((y - 19)) $((x + 8)),$((y - 25))) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#b8283e' -draw "circle 120,90 120,5" \
  -fill '#c84a5a' -draw "circle 100,80 100,40 circle 160,120 160,90" \
  -stroke '#f4f4ec' -strokewidth 2 -fill none -draw "$tubes" \
  -stroke none -fill white -font "$font" -pointsize 10 -draw "text 140,168 '0.5 mm'" \
  -stroke white -strokewidth 2 -draw "line 140,156 170,156" \
  "$work/swd_eggs.png"
rle8 "$work/swd_eggs.png" "$out/swd_eggs.rle"

# Adults: a male with a dark spot near each wing tip and a female with a
# saw-toothed ovipositor.
fly() {  # centre x, male (1) or female (0)
  local x=$1 d
  d="fill '#e8ecf0' ellipse $((x - 18)),70 10,30 20,380 ellipse $((x + 18)),70 10,30 -20,340 "
  (( $2 )) && d+="fill '#2a2a2a' circle $((x - 19)),92 $((x - 14)),92 circle $((x + 19)),92 $((x + 14)),92 "
  d+="fill '#c89a50' ellipse $x,60 11,13 0,360 ellipse $x,90 10,20 0,360 "
  d+="fill '#c02828' ellipse $((x - 8)),44 5,6 0,360 ellipse $((x + 8)),44 5,6 0,360 "
  d+="fill '#5a3a1a' rectangle $((x - 9)),86 $((x + 9)),89 rectangle $((x - 8)),96 $((x + 8)),99 "
  (( $2 )) || d+="fill '#3a2410' polygon $((x - 3)),108 $((x + 3)),108 $((x + 1)),126 $((x - 1)),126 "
  printf '%s' "$d"
}
"$im" -size 240x180 xc:'#e4ead8' +antialias \
  -draw "$(fly 65 1) $(fly 175 0)" \
  -stroke '#1a1a1a' -strokewidth 1 -draw "line 172,112 170,113 line 172,117 170,118 line 172,122 170,123 line 178,112 180,113 line 178,117 180,118 line 178,122 180,123" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 28,160 'male: wing spots'" -draw "text 120,160 'female: saw-toothed'" -draw "text 150,172 'ovipositor'" \
  "$work/swd_adults.png"
rle8 "$work/swd_adults.png" "$out/swd_adults.rle"

# The plantation: infestation highest by the wood with wild hosts and around
# the cull heaps at the row ends, lowest in the farm-shop rows picked often.
raspberry_plot() {
  local fill level=$(( 10 + $1 * 5 + (($2 == 0 || $2 == 13) ? 30 : 0) - ($1 < 2 ? 20 : 0) ))
  if (( r < level - 15 )); then fill='#6a1a28'; elif (( r < level + 15 )); then fill='#c0504a'; else fill='#4f8a32'; fi
  cells+="fill '$fill' rectangle $(($3 - 4)),$(($4 - 3)) $(($3 + 4)),$(($4 + 3)) "
}
grid 12 14 30 16 30 10 raspberry_plot
"$im" -size 260x200 xc:'#d8dcc0' +antialias \
  -fill '#2f5a2a' -draw "rectangle 222,16 250,174" \
  -draw "$cells" \
  -fill '#7a5a3a' -draw "ellipse 60,18 8,4 0,360 ellipse 140,18 8,4 0,360 ellipse 100,182 8,4 0,360 ellipse 180,182 8,4 0,360" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 200,12 'wood, wild'" -draw "text 200,196 'blackberries'" \
  -draw "text 4,12 'shop rows'" -draw "text 4,196 'dark: most infested; brown: culls'" \
  "$work/swd_map.png"
bmp8 "$work/swd_map.png" "$out/swd_map.bmp"

# --- Cotton: 2,4-D drift ---------------------------------------------------

seed=1207
# A normal, broad, lobed older cotton leaf beside a young strapped leaf with
# parallel veins and finger-like teeth.
"$im" -size 240x180 xc:'#e4e8ea' +antialias \
  -fill '#3f7a2d' -draw "ellipse 60,76 22,40 0,360 ellipse 34,100 20,30 0,360 ellipse 86,100 20,30 0,360 polygon 60,160 24,112 96,112" \
  -stroke '#2e5a22' -strokewidth 2 -draw "line 60,160 30,88 line 60,160 60,44 line 60,160 90,88" \
  -stroke none -fill '#3f7a2d' \
  -draw "polygon 178,160 164,120 150,60 156,62 158,40 164,66 170,22 176,64 182,38 184,66 192,58 190,120" \
  -stroke '#2e5a22' -strokewidth 1 -draw "line 178,160 166,70 line 178,160 172,40 line 178,160 180,68" \
  -stroke '#5a7a3a' -strokewidth 3 -draw "line 60,160 60,178 line 178,160 178,178" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,14 'older leaf: normal'" -draw "text 130,14 'young leaf: strapped'" \
  "$work/drift_leaves.png"
bmp8 "$work/drift_leaves.png" "$out/drift_leaves.bmp"

# Broadleaf weeds on the east margin: a twisted, bent morningglory with
# cupped, strapped leaves beside an upright, unharmed grass.
"$im" -size 240x180 xc:'#e0e6ea' +antialias \
  -fill '#8a6a48' -draw "rectangle 0,164 240,180" \
  -stroke '#4a7a2a' -strokewidth 3 -fill none -draw "$(segments 70,166 72,130 60,100 78,80 96,92 104,74)" \
  -stroke none -fill '#4f8a32' -draw "ellipse 56,108 8,16 0,360 ellipse 84,82 6,14 0,360 ellipse 108,70 5,12 0,360 ellipse 74,132 14,8 0,360" \
  -stroke '#7aa04a' -strokewidth 2 -draw "line 170,166 164,40 line 176,166 184,50 line 180,166 200,70 line 166,166 150,60" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,20 'morningglory: twisted'" -draw "text 140,30 'grass: unharmed'" \
  "$work/drift_weeds.png"
bmp8 "$work/drift_weeds.png" "$out/drift_weeds.bmp"

# The field: injury severe at the east edge by the pasture, fading westward
# across the rows; the grower's sprayer passes drawn north-south do not
# match it.
cotton_plot() {
  local fill score=$(( $1 * 5 + r / 4 ))
  if (( score > 88 )); then fill='#8a3a2a'; elif (( score > 58 )); then fill='#d8a040'; else fill='#4f8a32'; fi
  cells+="fill '$fill' rectangle $3,$4 $(($3 + 8)),$(($4 + 8)) "
}
grid 20 14 10 10 28 10 cotton_plot
"$im" -size 260x200 xc:'#e4e0cc' +antialias \
  -draw "$cells" \
  -fill '#b8c070' -draw "rectangle 214,24 256,168" \
  -stroke '#1a3a8a' -strokewidth 1 -draw "line 50,24 50,168 line 100,24 100,168 line 150,24 150,168" -stroke none \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 214,16 'pasture'" -draw "text 8,16 'west'" -draw "text 100,16 'blue: sprayer passes'" \
  -draw "text 8,184 'dark: severe, orange: slight, green: none'" -draw "text 8,196 'wind from the east on 17 June'" \
  -stroke '#222' -strokewidth 1 -draw "line 250,190 210,190 line 210,190 216,186 line 210,190 216,194" \
  "$work/drift_map.png"
bmp8 "$work/drift_map.png" "$out/drift_map.bmp"

# --- Flowers: tomato spotted wilt virus in chrysanthemums -----------------
seed=20261181

# Ring spots: two or three rings inside one another, some with a dead centre.
rings=""
for spot in "70,70 9" "112,58 7" "150,80 8" "95,105 6" "128,112 7" "60,110 5"; do
  read -r c s <<<"$spot"
  x=${c%,*}; y=${c#*,}
  rings+="stroke '#d8d070' stroke-width 2 fill none circle $x,$y $((x + s + 6)),$y "
  rings+="circle $x,$y $((x + s + 2)),$y "
  rings+="stroke none fill '#7a5230' circle $x,$y $((x + s - 3)),$y "
done
flecks=""
for i in $(seq 1 40); do
  rnd 110; x=$((60 + r)); rnd 60; y=$((55 + r))
  flecks+="fill '#e4ece4' rectangle $x,$y $((x + 2)),$((y + 1)) fill '#202020' point $((x + 3)),$y "
done
"$im" -size 240x180 xc:'#e4e0d0' \
  -fill '#4e7f36' -draw "polygon 20,90 40,50 60,62 75,30 100,48 120,25 140,45 165,30 175,58 205,55 225,88 200,118 178,112 170,145 140,128 118,155 100,130 72,148 62,118 38,125" \
  -fill '#8a6436' -draw "polygon 120,92 140,45 165,30 175,58 205,55 225,88 200,118 178,112 170,145 140,128" \
  -stroke '#8fbf6a' -strokewidth 2 -draw "line 10,92 222,88" -stroke none \
  -draw "$rings" -draw "$flecks" \
  -fill '#5a4024' -stroke '#5a4024' -strokewidth 1 -draw "line 130,70 190,72 line 150,100 200,106" \
  -fill '#333' -stroke none -font "$font" -pointsize 10 -draw "text 6,174 'ring spots, dead half-leaf, thrips flecks'" \
  "$work/flower_leaf.png"
bmp8 "$work/flower_leaf.png" "$out/flower_leaf.bmp"

# Stem streaked from the top on one side; the top bent over and dead.
"$im" -size 200x240 xc:'#e6e6dc' +antialias \
  -fill '#7a5a3a' -draw "rectangle 0,220 200,240" \
  -stroke '#4a8a34' -strokewidth 9 -fill none -draw "line 100,222 100,70" \
  -stroke '#3a2618' -strokewidth 4 -draw "$(segments 102,72 103,110 101,140 102,165)" \
  -stroke '#4a3420' -strokewidth 7 -draw "$(segments 100,72 110,50 128,40 142,46)" \
  -stroke none -fill '#4e7f36' \
  -draw "ellipse 75,190 24,9 -20,340 ellipse 70,150 24,9 0,360 ellipse 78,110 22,8 0,360" \
  -fill '#5a7f36' -draw "ellipse 126,195 24,9 0,360" \
  -fill '#8a6436' -draw "ellipse 126,155 22,8 0,360 ellipse 122,115 20,8 0,360" \
  -fill '#6a4a2a' -draw "ellipse 150,52 10,14 20,380" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 8,14 'streak runs down from the top'" \
  -fill '#f0ece0' -draw "text 8,234 'stem base green and firm'" \
  "$work/flower_stem.png"
rle8 "$work/flower_stem.png" "$out/flower_stem.rle"

# A flower head with streaked petals, and the thrips tapped onto a white card.
petals=""
for a in $(seq 0 20 340); do
  petals+="push graphic-context translate 120,62 rotate $a fill '#e07aa8' ellipse 0,-30 7,22 0,360 "
  (( a % 60 == 0 )) && petals+="fill '#f4d8e4' ellipse 2,-34 2,12 0,360 "
  (( a == 100 || a == 120 )) && petals+="fill '#8a4a3a' ellipse 0,-36 5,10 0,360 "
  petals+="pop graphic-context "
done
thrips=""
for i in $(seq 1 14); do
  rnd 180; x=$((30 + r)); rnd 40; y=$((132 + r)); rnd 180; a=$r
  rnd 3; col='#6a4a24'; (( r == 0 )) && col='#c8b060'
  thrips+="push graphic-context translate $x,$y rotate $a fill '$col' ellipse 0,0 2,7 0,360 "
  thrips+="stroke '#9a8a70' stroke-width 1 line -1,-2 -6,4 line 1,-2 6,4 stroke none pop graphic-context "
done
"$im" -size 240x180 xc:'#dfe8d8' \
  -fill '#3e7a2e' -draw "rectangle 117,92 123,120" \
  -draw "$petals" -fill '#d8b040' -draw "circle 120,62 120,50" \
  -fill white -draw "rectangle 18,122 222,178" \
  -stroke none -draw "$thrips" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 24,176 'thrips tapped onto a white card'" \
  "$work/flower_thrips.png"
rle8 "$work/flower_thrips.png" "$out/flower_thrips.rle"

# Slide mount of an adult western flower thrips: eight antennal segments,
# long setae at the pronotum, fringed wings, the comb on segment VIII.
fringe=""
for i in $(seq 0 3 96); do
  fringe+="line $((140 + i)),$((62 - i / 8)) $((140 + i)),$((48 - i / 8)) line $((140 + i)),$((74 + i / 8)) $((140 + i)),$((88 + i / 8)) "
done
segs=""
for i in 0 1 2 3 4 5 6 7 8 9; do segs+="line $((84 + i * 12)),56 $((84 + i * 12)),84 "; done
antenna=""
for i in 0 1 2 3 4 5 6 7; do antenna+="ellipse $((40 - i * 4)),$((62 - i * 6)) 3,4 0,360 ellipse $((40 - i * 4)),$((78 + i * 6)) 3,4 0,360 "; done
comb=""
for i in 0 1 2 3 4 5 6; do comb+="line 192,$((60 + i * 4)) 198,$((59 + i * 4)) "; done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f4eedc' -draw "circle 120,90 120,3" \
  -stroke '#b8a078' -strokewidth 1 -fill none -draw "$fringe" \
  -stroke none -fill '#d8c8a0' -draw "polygon 140,62 236,50 236,56 140,68 polygon 140,74 236,86 236,80 140,80" \
  -fill '#c09050' -draw "ellipse 120,70 84,16 0,360" \
  -fill '#a87838' -draw "ellipse 56,70 14,12 0,360 ellipse 76,70 12,15 0,360" \
  -fill '#8a6030' -draw "$antenna" \
  -stroke '#6a4822' -draw "$segs" \
  -stroke '#3a2812' -strokewidth 2 -draw "line 64,60 52,46 line 64,80 52,94 line 60,64 70,52" \
  -strokewidth 1 -draw "$comb" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 150,124 'comb on VIII'" \
  -fill '#e8e8e8' -draw "text 186,176 '0.5 mm'" -stroke '#333' -strokewidth 2 -draw "line 140,160 200,160" \
  "$work/flower_thrips_slide.png"
rle8 "$work/flower_thrips_slide.png" "$out/flower_thrips_slide.rle"

# Plan of house 3: affected plants thickest by the end door and the north
# wall, thinning towards the far end.
plan=""
for i in $(seq 1 260); do
  rnd 290; x=$((32 + r)); rnd 150; y=$((36 + r))
  # keep a point with a chance that falls with the distance from the door
  # (left) and from the north wall (top)
  rnd 100
  d=$(( (x - 32) * 100 / 290 + (y - 36) * 70 / 150 ))
  (( r * 2 > 170 - d * 3 / 2 )) && continue
  plan+="circle $x,$y $((x + 2)),$y "
done
rows=""
for y in $(seq 44 16 180); do rows+="line 32,$y 322,$y "; done
"$im" -size 360x236 xc:white \
  -fill '#f0ecd8' -stroke '#444' -strokewidth 2 -draw "rectangle 30,34 324,190" \
  -stroke '#c8c8b0' -strokewidth 1 -draw "$rows" \
  -stroke none -fill '#7fae5a' -draw "rectangle 32,36 322,41" \
  -fill '#9a7a4a' -draw "rectangle 32,120 60,188" \
  -fill '#c0282d' -draw "$plan" \
  -fill white -draw "rectangle 26,96 34,128" \
  -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 30,18 'North wall: weeds under the heating pipes'" \
  -draw "text 2,92 'door'" \
  -draw "text 36,208 'benches where the pot plants stood'" \
  -draw "text 278,206 'far end'" \
  -fill '#c0282d' -draw "circle 40,226 42,226" -fill '#222' -draw "text 48,230 'plant with symptoms'" \
  "$work/flower_map.png"
bmp8 "$work/flower_map.png" "$out/flower_map.bmp"

# --- Pineapples: mealybug wilt --------------------------------------------

seed=20261182

# A healthy plant with stiff, upright leaves beside a wilted one: red, limp
# leaves bent down with dry tips round a green heart.
healthy=""
for a in -60 -42 -25 -10 10 25 42 60; do
  healthy+="push graphic-context translate 62,150 rotate $a fill '#3f7a3a' polygon -4,0 4,0 0,-95 pop graphic-context "
done
wilted=""
for leaf in "20 100 48 98 64 122" "14 92 34 84 52 100" "26 112 60 112 74 140" "8 86 20 74 34 80"; do
  read -r x1 y1 x2 y2 x3 y3 <<<"$leaf"
  for side in 1 -1; do
    wilted+="stroke '#b0486a' stroke-width 6 fill none "
    wilted+="$(segments 178,148 $((178 + side * x1)),$y1 $((178 + side * x2)),$y2) "
    wilted+="stroke '#8a6a40' stroke-width 5 line $((178 + side * x2)),$y2 $((178 + side * x3)),$y3 "
  done
done
heart=""
for a in -15 0 15; do
  heart+="push graphic-context translate 178,150 rotate $a fill '#4f8a3a' polygon -3,0 3,0 0,-50 pop graphic-context "
done
"$im" -size 240x180 xc:'#dce8f0' \
  -fill '#8a3a24' -draw "rectangle 0,150 240,180" \
  -fill '#2a2a2a' -draw "rectangle 0,146 240,152" \
  -draw "$healthy" -draw "$wilted" -draw "$heart" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,14 'healthy'" -draw "text 128,14 'wilted: red and limp'" \
  -fill '#f0ece0' -draw "text 6,172 'green heart stays upright'" \
  "$work/pineapple_plant.png"
bmp8 "$work/pineapple_plant.png" "$out/pineapple_plant.bmp"

# Stem base pulled up: collapsed roots with dead tips, pink mealybugs in
# white wax, ants running over them.
bugs=""
for i in $(seq 1 18); do
  rnd 70; x=$((85 + r)); rnd 50; y=$((70 + r))
  bugs+="fill '#f4f0f0' ellipse $x,$y 8,5 0,360 fill '#d88a9a' ellipse $x,$y 5,3 0,360 "
done
ants=""
for i in $(seq 1 7); do
  rnd 120; x=$((60 + r)); rnd 90; y=$((50 + r))
  ants+="fill '#5a2a10' circle $x,$y $((x + 2)),$y circle $((x + 4)),$y $((x + 5)),$y circle $((x - 4)),$y $((x - 1)),$y "
done
roots=""
for i in 0 1 2 3 4 5; do
  x=$((90 + i * 12))
  roots+="stroke '#b8a070' stroke-width 3 line $x,125 $((x - 30 + i * 12)),$((150 + i * 3)) "
  roots+="stroke '#3a2010' stroke-width 4 line $((x - 30 + i * 12)),$((150 + i * 3)) $((x - 34 + i * 12)),$((160 + i * 3)) "
done
"$im" -size 240x180 xc:'#e8e0d0' \
  -fill '#d8d0b8' -draw "roundrectangle 80,20 160,128 12,12" \
  -stroke '#7a8a4a' -strokewidth 4 -fill none -draw "line 84,22 70,2 line 156,22 170,2 line 120,20 120,0" -stroke none \
  -draw "$roots" -stroke none -draw "$bugs" -draw "$ants" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'mealybugs and ants'" -draw "text 6,176 'dead root tips'" \
  "$work/pineapple_mealybugs.png"
rle8 "$work/pineapple_mealybugs.png" "$out/pineapple_mealybugs.rle"

# Slide mount of an adult female: an oval body with 17 pairs of cerarii
# round its margin, legs and antennae.
cerarii=""
for i in $(seq 0 16); do
  for side in 1 -1; do
    read -r x y < <(python3 -c "import math; a=math.radians(-80 + $i * 10); print(int(120 + $side * 64 * math.cos(a)), int(92 + 42 * math.sin(a)))")
    cerarii+="circle $x,$y $((x + 2)),$y "
  done
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f4eedc' -draw "circle 120,90 120,3" \
  -fill '#e8cdb8' -stroke '#a87a60' -strokewidth 1 -draw "ellipse 120,92 62,40 0,360" \
  -stroke '#a87a60' -strokewidth 2 -fill none \
  -draw "line 80,70 64,52 line 160,70 176,52 line 80,112 62,130 line 160,112 178,130 line 120,114 120,132 line 100,114 92,134" \
  -draw "line 96,56 84,32 line 144,56 156,32" \
  -stroke none -fill '#5a3422' -draw "$cerarii" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 70,156 'cerarii on the margin'" \
  "$work/pineapple_mealybug_slide.png"
rle8 "$work/pineapple_mealybug_slide.png" "$out/pineapple_mealybug_slide.rle"

# The block: wilt patches along the windbreak and the old ratoon field,
# ant trails leading into them, the centre and the low corner clean.
patches=""
for p in "70,50 22" "130,46 16" "200,52 20" "260,48 14" "52,110 18" "50,160 14" "150,118 8"; do
  read -r c s <<<"$p"
  x=${c%,*}; y=${c#*,}
  patches+="fill '#e8a0a0' circle $x,$y $((x + s)),$y fill '#b02a3a' circle $x,$y $((x + s / 2)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#e4eed8' -stroke '#444' -strokewidth 2 -draw "rectangle 34,30 320,196" \
  -stroke none -fill '#2f6a2a' -draw "rectangle 34,18 320,28" \
  -fill '#c8c090' -draw "rectangle 4,30 32,196" \
  -fill '#bcd4e8' -draw "rectangle 270,160 318,194" \
  -draw "$patches" \
  -stroke '#5a2a10' -strokewidth 1 -fill none \
  -draw "$(segments 70,28 72,38 70,50) $(segments 200,28 198,40 200,52) $(segments 32,110 42,108 52,110) $(segments 32,160 40,158 50,160)" \
  -stroke none -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 120,14 'windbreak'" \
  -draw "text 140,216 'centre of the block healthy'" \
  -draw "text 252,156 'low corner'" \
  -font "$font" -pointsize 10 -draw "translate 22,180 rotate -90 text 0,0 'old ratoon field'" \
  -fill '#b02a3a' -draw "circle 44,222 48,222" -fill '#222' -draw "text 54,226 'wilt patch'" \
  "$work/pineapple_map.png"
bmp8 "$work/pineapple_map.png" "$out/pineapple_map.bmp"

# --- Bulb crops: onion white rot ------------------------------------------

seed=20261184

# A collapsed plant pulled up: white fluffy mycelium over the bulb base with
# tiny black sclerotia in it, the roots rotted to stubs.
fluff=""
for i in $(seq 1 60); do
  rnd 90; x=$((75 + r)); rnd 40; y=$((118 + r))
  fluff+="circle $x,$y $((x + 5)),$y "
done
scl=""
for i in $(seq 1 45); do
  rnd 86; x=$((77 + r)); rnd 40; y=$((118 + r))
  scl+="circle $x,$y $((x + 1)),$y "
done
"$im" -size 240x180 xc:'#e4e0d4' \
  -stroke '#b8b060' -strokewidth 6 -fill none -draw "$(segments 112,70 100,40 70,20) $(segments 128,70 140,36 176,18)" \
  -stroke '#98a048' -draw "line 120,70 122,8" -stroke none \
  -fill '#c89868' -draw "ellipse 120,110 48,44 0,360" \
  -fill '#a8886a' -draw "ellipse 120,110 48,44 20,160" \
  -fill '#f8f8f4' -draw "$fluff" \
  -fill '#111111' -draw "$scl" \
  -stroke '#6a4a2a' -strokewidth 2 -draw "line 104,158 98,168 line 120,160 121,170 line 136,158 142,167" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 6,174 'white mycelium, black sclerotia'" -draw "text 168,110 'soft outer'" -draw "text 168,122 'scales'" \
  "$work/onion_bulb.png"
bmp8 "$work/onion_bulb.png" "$out/onion_bulb.bmp"

# Microscope: round sclerotia with a dark rind on a web of hyphae.
web=""
for i in $(seq 1 14); do
  rnd 200; x1=$((20 + r)); rnd 150; y1=$((15 + r)); rnd 200; x2=$((20 + r)); rnd 150; y2=$((15 + r))
  web+="line $x1,$y1 $x2,$y2 "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0e4' -draw "circle 120,90 120,5" \
  -stroke '#c8c8c0' -strokewidth 1 -fill none -draw "$web" \
  -stroke black -strokewidth 60 -draw "circle 120,90 120,-25" \
  -stroke none -fill '#1a1410' -draw "circle 90,80 90,58 circle 150,100 150,82 circle 120,135 120,123" \
  -fill '#8a7a5a' -draw "circle 90,80 90,66 circle 150,100 150,89 circle 120,135 120,128" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 84,170 '0.3 mm'" \
  -stroke '#333' -strokewidth 2 -draw "line 76,160 120,160" \
  "$work/onion_sclerotia.png"
rle8 "$work/onion_sclerotia.png" "$out/onion_sclerotia.rle"

# Ten plates: nine overrun by a fast violet-white Fusarium, one with the
# slow white colony and its rings of black sclerotia.
plates=""
for i in $(seq 0 9); do
  x=$((30 + (i % 5) * 46)); y=$((44 + (i / 5) * 70))
  plates+="fill '#e8e4d8' stroke '#9a9a9a' stroke-width 1 circle $x,$y $((x + 20)),$y stroke none "
  if (( i == 7 )); then
    plates+="fill '#fafaf8' circle $x,$y $((x + 11)),$y fill '#111' "
    for a in 0 45 90 135 180 225 270 315; do
      plates+="circle $((x + a % 7 - 3 + (a < 180 ? 7 : -7))),$((y + (a % 90 == 0 ? 7 : -5))) $((x + a % 7 - 2 + (a < 180 ? 7 : -7))),$((y + (a % 90 == 0 ? 7 : -5))) "
    done
  else
    plates+="fill '#e6d8ee' circle $x,$y $((x + 19)),$y fill '#c8a8d8' circle $x,$y $((x + 9)),$y "
  fi
done
"$im" -size 240x180 xc:'#d4d8dc' -draw "$plates" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,172 'nine plates overrun by Fusarium'" \
  "$work/onion_plates.png"
bmp8 "$work/onion_plates.png" "$out/onion_plates.bmp"

# The field: patches along the drill rows, most in the first 80 m from
# the gate.
rows=""
for y in $(seq 40 8 192); do rows+="line 40,$y 320,$y "; done
patches=""
for i in $(seq 1 22); do
  rnd 100; x=$((44 + r)); rnd 18; y=$((40 + r * 8)); rnd 14; l=$((4 + r))
  patches+="rectangle $x,$((y - 2)) $((x + l)),$((y + 2)) "
done
for i in $(seq 1 4); do
  rnd 150; x=$((160 + r)); rnd 18; y=$((40 + r * 8))
  patches+="rectangle $x,$((y - 2)) $((x + 5)),$((y + 2)) "
done
"$im" -size 340x230 xc:white \
  -fill '#e8eed8' -stroke '#444' -strokewidth 2 -draw "rectangle 38,34 322,196" \
  -stroke '#b8c8a0' -strokewidth 1 -draw "$rows" \
  -stroke none -fill '#bcd4e8' -draw "rectangle 270,170 320,194" \
  -fill '#b88a2a' -draw "$patches" \
  -fill white -draw "rectangle 34,100 42,130" \
  -fill '#888' -draw "line 140,204 140,212" \
  -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 2,96 'gate'" -draw "text 44,216 'first 80 m'" -draw "text 200,216 'rows run this way'" \
  -draw "text 262,166 'wet corner'" \
  -stroke '#222' -draw "line 40,206 140,206 line 300,212 320,212 line 314,208 320,212 line 314,216 320,212" \
  -stroke none -fill '#b88a2a' -draw "rectangle 44,222 54,226" -fill '#222' -draw "text 60,228 'collapsed and yellow plants'" \
  "$work/onion_map.png"
bmp8 "$work/onion_map.png" "$out/onion_map.bmp"

# --- Root crops: carrot root fly ------------------------------------------

seed=20261185

# Three lifted carrots, two with rusty winding tunnels under the skin and a
# maggot, one clean.
tunnels=""
for c in 70 130; do
  for t in 0 1 2; do
    rnd 30; y=$((70 + t * 28 + r))
    tunnels+="$(segments $((c - 8)),$y $((c - 3)),$((y + 6)) $((c + 4)),$((y + 2)) $((c + 7)),$((y + 9))) "
  done
done
"$im" -size 240x180 xc:'#e6e2d8' +antialias \
  -stroke '#4f8a32' -strokewidth 3 -fill none \
  -draw "line 70,30 60,4 line 70,30 80,4 line 130,30 120,4 line 130,30 140,4 line 190,30 182,4 line 190,30 198,4" \
  -stroke none -fill '#e8822a' \
  -draw "polygon 56,30 84,30 72,172 68,172 polygon 116,30 144,30 132,172 128,172 polygon 176,30 204,30 192,172 188,172" \
  -stroke '#8a3a14' -strokewidth 3 -draw "$tunnels" \
  -stroke none -fill '#7a4a20' -draw "ellipse 130,128 7,4 0,360 ellipse 72,112 6,4 0,360" \
  -fill '#f4f0e0' -draw "ellipse 131,98 5,2 20,380" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 160,176 'healthy'" -draw "text 4,176 'rusty tunnels, maggot'" \
  "$work/carrot_roots.png"
bmp8 "$work/carrot_roots.png" "$out/carrot_roots.bmp"

# The larva under the microscope: legless, tapering to the mouth hooks,
# blunt at the rear with two small spiracle plates.
bands=""
for i in $(seq 0 9); do bands+="line $((58 + i * 14)),$((74 - i)) $((58 + i * 14)),$((106 + i)) "; done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0e4' -draw "circle 120,90 120,5" \
  -fill '#f0ead0' -stroke '#c8bc98' -strokewidth 1 -draw "polygon 40,90 60,72 190,66 200,72 204,90 200,108 190,114 60,108" \
  -stroke '#d8ceb0' -draw "$bands" -stroke none \
  -fill '#1a1a1a' -draw "polygon 36,88 46,84 46,96 36,92 polygon 36,92 44,96 40,100" \
  -fill '#4a3a20' -draw "circle 198,82 198,79 circle 198,98 198,95" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,122 'mouth hooks'" -draw "text 150,132 'spiracles'" \
  -draw "text 96,160 '2 mm'" -stroke '#333' -strokewidth 2 -draw "line 80,150 140,150" \
  "$work/carrot_larva.png"
rle8 "$work/carrot_larva.png" "$out/carrot_larva.rle"

# The reared adult: slender, shiny black, reddish-yellow head, yellow legs.
"$im" -size 200x150 xc:'#e8ecf0' +antialias \
  -stroke '#d8b040' -strokewidth 2 \
  -draw "line 90,80 70,104 line 100,82 96,110 line 112,82 124,108 line 90,74 66,60 line 100,72 100,50 line 112,74 130,56" \
  -stroke '#aab4c0' -strokewidth 1 -fill '#f4f8fc' -draw "ellipse 128,62 42,10 -18,342 ellipse 128,92 42,10 18,378" \
  -stroke none -fill '#141414' -draw "ellipse 116,77 40,9 0,360" \
  -fill '#1e1e1e' -draw "ellipse 90,77 12,11 0,360" \
  -fill '#d07a2a' -draw "circle 70,77 70,68" \
  -fill '#8a2a10' -draw "ellipse 66,73 4,6 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,144 'adult carrot fly, 4 to 5 mm'" \
  "$work/carrot_fly.png"
rle8 "$work/carrot_fly.png" "$out/carrot_fly.rle"

# The field: damage at the wood (north) and the hedge (west), falling off
# within 20 to 50 m; the open east side and the middle nearly clean.
spots=""
for i in $(seq 1 420); do
  rnd 270; x=$((46 + r)); rnd 150; y=$((40 + r))
  dx=$((x - 46)); dy=$((y - 40)); d=$(( dx < dy ? dx : dy ))
  rnd 100
  (( r > 95 - d * 2 )) && continue
  spots+="circle $x,$y $((x + 1)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#2e5a2a' -draw "rectangle 44,10 320,30" \
  -fill '#5a8a3a' -draw "rectangle 24,40 36,196" \
  -fill '#f0ead8' -stroke '#444' -strokewidth 2 -draw "rectangle 44,38 320,196" \
  -stroke none -fill '#a04a18' -draw "$spots" \
  -fill '#f0ead8' -draw "rectangle 2,40 20,196" \
  -fill '#222' -font "$font" -pointsize 11 -draw "text 150,24 'wood'" -fill '#f0f0f0' -draw "text 150,24 'wood'" \
  -fill '#222' -draw "translate 16,170 rotate -90 text 0,0 'hedge; old carrots beyond'" \
  -draw "text 252,214 'open east side'" \
  -fill '#a04a18' -draw "circle 50,222 52,222" -fill '#222' -draw "text 58,226 'damaged roots'" \
  "$work/carrot_map.png"
bmp8 "$work/carrot_map.png" "$out/carrot_map.bmp"

# --- Lettuce: lettuce drop ------------------------------------------------

seed=20261186

# A collapsed lettuce: outer leaves flat on the soil, the head standing on a
# rotted base wrapped in white mycelium with small black sclerotia.
fluff=""
for i in $(seq 1 40); do
  rnd 60; x=$((90 + r)); rnd 22; y=$((118 + r))
  fluff+="circle $x,$y $((x + 5)),$y "
done
scl=""
for i in $(seq 1 40); do
  rnd 60; x=$((92 + r)); rnd 22; y=$((118 + r))
  scl+="rectangle $x,$y $((x + 1)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#dde6ea' \
  -fill '#7a5a3a' -draw "rectangle 0,128 240,180" \
  -fill '#9ab85a' -draw "ellipse 50,136 48,10 0,360 ellipse 190,138 48,10 0,360 ellipse 120,150 70,12 0,360" \
  -fill '#c8b870' -draw "ellipse 70,138 20,6 0,360 ellipse 170,140 20,6 0,360" \
  -fill '#8ec050' -draw "circle 120,84 120,40" \
  -fill '#b8dc7a' -draw "circle 120,80 120,52" \
  -fill '#a88a5a' -draw "rectangle 100,112 140,132" \
  -fill '#f8f8f4' -draw "$fluff" \
  -fill '#111' -draw "$scl" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'outer leaves dropped flat'" \
  -fill '#f0ece0' -draw "text 6,174 'white mycelium and small sclerotia at the base'" \
  "$work/lettuce_base.png"
bmp8 "$work/lettuce_base.png" "$out/lettuce_base.bmp"

# Stereo microscope: many small sclerotia of S. minor, a large one of
# S. sclerotiorum, on white hyphae.
small=""
for i in $(seq 1 18); do
  rnd 150; x=$((45 + r)); rnd 110; y=$((35 + r)); rnd 8; s=$((5 + r))
  small+="polygon $x,$y $((x + s)),$((y - 1)) $((x + s + 1)),$((y + s)) $((x - 1)),$((y + s + 1)) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0e8' -draw "circle 120,90 120,5" \
  -fill '#111' -draw "$small" \
  -draw "ellipse 150,118 30,12 -20,340" \
  -fill '#e8e4dc' -draw "ellipse 150,118 4,2 0,360" \
  -stroke black -strokewidth 60 -fill none -draw "circle 120,90 120,-25" \
  -stroke none -fill '#333' -undercolor '#f2f0e8' -font "$font" -pointsize 10 -draw "text 58,64 'S. minor'" -draw "text 100,144 'S. sclerotiorum'" \
  -draw "text 94,164 '5 mm'" -stroke '#333' -strokewidth 2 -draw "line 80,154 130,154" \
  "$work/lettuce_sclerotia.png"
rle8 "$work/lettuce_sclerotia.png" "$out/lettuce_sclerotia.rle"

# Spore cups: small tan apothecia on stalks from a buried large sclerotium.
"$im" -size 240x180 xc:'#dcd8cc' \
  -fill '#6a4c30' -draw "rectangle 0,90 240,180" \
  -fill '#111' -draw "ellipse 110,150 26,9 -10,350" \
  -stroke '#c09060' -strokewidth 3 -fill none -draw "$(segments 96,146 90,120 86,88) $(segments 112,142 116,110 120,80) $(segments 126,146 140,120 150,92)" \
  -stroke none -fill '#d0a070' -draw "ellipse 86,84 14,6 0,360 ellipse 120,76 12,5 0,360 ellipse 150,88 10,4 0,360" \
  -fill '#b08050' -draw "ellipse 86,82 10,3 0,360 ellipse 120,74 8,2 0,360 ellipse 150,86 7,2 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'spore cups, 5 to 8 mm, in the wet corner'" \
  -fill '#f0ece0' -draw "text 140,160 'buried sclerotium'" \
  "$work/lettuce_apothecia.png"
bmp8 "$work/lettuce_apothecia.png" "$out/lettuce_apothecia.bmp"

# The field: collapsed plants scattered over all beds, densest in the low
# south-east corner.
beds=""
for y in $(seq 44 12 188); do beds+="line 40,$y 320,$y "; done
plants=""
for i in $(seq 1 90); do
  rnd 280; x=$((40 + r)); rnd 13; y=$((44 + r * 12))
  plants+="circle $x,$y $((x + 2)),$y "
done
for i in $(seq 1 60); do
  rnd 80; x=$((240 + r)); rnd 5; y=$((140 + r * 12))
  plants+="circle $x,$y $((x + 2)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#e8eed8' -stroke '#444' -strokewidth 2 -draw "rectangle 38,34 322,196" \
  -stroke '#b8c8a0' -strokewidth 1 -draw "$beds" \
  -stroke none -fill '#bcd4e8' -draw "rectangle 236,134 320,194" \
  -fill '#7a3a1a' -draw "$plants" \
  -fill '#222' -font "$font" -pointsize 11 -draw "text 40,24 'N'" -draw "line 44,26 44,12" \
  -draw "text 176,214 'low, wet south-east corner'" \
  -fill '#7a3a1a' -draw "circle 44,222 46,222" -fill '#222' -draw "text 52,226 'collapsed plant'" \
  "$work/lettuce_map.png"
bmp8 "$work/lettuce_map.png" "$out/lettuce_map.bmp"

# --- General crop: salt damage in glasshouse tomatoes ---------------------

seed=20261187

# A compound tomato leaf, dark bluish green, with a dry brown band along the
# margins of each leaflet and a yellow fringe inside it.
leaflets=""
for l in "70,60 26,14 -30" "70,120 26,14 30" "130,52 28,15 -25" "130,128 28,15 25" "196,90 34,18 0"; do
  read -r c r a <<<"$l"
  x=${c%,*}; y=${c#*,}; rx=${r%,*}; ry=${r#*,}
  leaflets+="push graphic-context translate $x,$y rotate $a "
  leaflets+="fill '#8a5a2a' ellipse 0,0 $rx,$ry 0,360 "
  leaflets+="fill '#c8c050' ellipse 0,0 $((rx - 4)),$((ry - 4)) 0,360 "
  leaflets+="fill '#2f5a48' ellipse 0,0 $((rx - 6)),$((ry - 6)) 0,360 "
  leaflets+="stroke '#6a9a70' stroke-width 1 line -$((rx - 6)),0 $((rx - 6)),0 stroke none pop graphic-context "
done
"$im" -size 240x180 xc:'#e6e6dc' \
  -stroke '#4a7a3a' -strokewidth 4 -draw "line 20,90 196,90 line 70,90 70,60 line 70,90 70,120 line 130,90 130,52 line 130,90 130,128" -stroke none \
  -draw "$leaflets" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,174 'dry brown margins with a yellow fringe'" \
  "$work/salt_leaf.png"
bmp8 "$work/salt_leaf.png" "$out/salt_leaf.bmp"

# Small, deep red fruit on a short truss, two with blossom-end rot.
"$im" -size 240x180 xc:'#e4e8e0' \
  -stroke '#4a7a3a' -strokewidth 3 -fill none -draw "$(segments 20,30 70,40 120,44 170,40 215,32)" \
  -draw "line 60,40 60,62 line 110,44 110,72 line 160,42 160,62 line 205,34 205,56" -stroke none \
  -fill '#c8281e' -draw "circle 60,86 60,62 circle 110,96 110,72 circle 160,86 160,62 circle 205,78 205,58" \
  -fill '#3a2418' -draw "ellipse 110,112 14,8 0,360 ellipse 160,102 11,7 0,360" \
  -fill '#5a3a28' -draw "ellipse 110,110 8,4 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,150 'small fruit; blossom-end rot: dark, sunken, dry'" \
  "$work/salt_fruit.png"
bmp8 "$work/salt_fruit.png" "$out/salt_fruit.bmp"

# A slab cut open: salt crust on top, few roots with dead brown tips.
crust=""
for i in $(seq 1 50); do
  rnd 200; x=$((20 + r)); rnd 6; y=$((58 + r))
  crust+="circle $x,$y $((x + 2)),$y "
done
roots=""
for x in 50 95 140 185; do
  roots+="stroke '#e8e0c8' stroke-width 2 line $x,70 $((x - 8)),100 stroke '#7a4a22' stroke-width 3 line $((x - 8)),100 $((x - 10)),108 "
done
"$im" -size 240x180 xc:'#e0e4e8' \
  -fill '#c8b898' -draw "rectangle 16,60 224,150" \
  -fill '#f8f8f8' -draw "$crust" \
  -fill '#303030' -draw "rectangle 100,30 104,60" -draw "rectangle 96,56 108,60" \
  -draw "$roots" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'salt crust on the slab'" -draw "text 6,172 'few roots, tips dead, no rot'" \
  "$work/salt_roots.png"
rle8 "$work/salt_roots.png" "$out/salt_roots.rle"

# The dosing unit's screen beside the hand meter in the same water.
"$im" -size 240x180 xc:'#d8dce0' \
  -fill '#404850' -draw "roundrectangle 14,30 118,150 6,6" \
  -fill '#9ad0a0' -draw "rectangle 24,46 108,86" \
  -fill '#183018' -font "$bold" -pointsize 20 -draw "text 30,76 'EC 3.5'" \
  -fill '#f0f0f0' -font "$font" -pointsize 10 -draw "text 26,108 'dosing unit'" -draw "text 26,122 'section B'" \
  -fill '#e8c020' -draw "roundrectangle 150,24 214,150 10,10" \
  -fill '#e8f0e0' -draw "rectangle 158,40 206,70" \
  -fill '#183018' -font "$bold" -pointsize 16 -draw "text 162,62 '6.8'" \
  -fill '#303030' -font "$font" -pointsize 10 -draw "text 158,96 'hand'" -draw "text 158,110 'meter'" \
  -fill '#333' -draw "text 20,172 'the same drip water, in mS/cm'" \
  "$work/salt_dosing.png"
rle8 "$work/salt_dosing.png" "$out/salt_dosing.rle"

# The glasshouse: every row of section B affected, section A healthy up to
# the dividing wall; worst on the south side and the far ends of the rows.
rowsA=""; rowsB=""
for y in $(seq 44 10 186); do
  rowsA+="line 36,$y 170,$y "
  rowsB+="line 176,$y 320,$y "
done
"$im" -size 340x230 xc:white \
  -fill '#eef2e4' -stroke '#444' -strokewidth 2 -draw "rectangle 34,34 322,194" \
  -stroke '#6aa04a' -strokewidth 3 -draw "$rowsA" \
  -stroke '#b8863a' -draw "$rowsB" \
  -stroke '#a05a20' -strokewidth 4 -draw "line 176,164 320,164 line 176,174 320,174 line 176,184 320,184" \
  -stroke '#a05a20' -strokewidth 3 -draw "$(for y in $(seq 44 10 154); do printf 'line 290,%s 320,%s ' "$y" "$y"; done)" \
  -stroke '#444' -strokewidth 3 -draw "line 173,34 173,194" \
  -stroke none -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 64,26 'section A (old unit)'" -draw "text 190,26 'section B (new unit)'" \
  -draw "text 180,212 'south side'" -draw "text 276,212 'far ends'" \
  -fill '#6aa04a' -draw "rectangle 36,220 50,224" -fill '#222' -draw "text 56,226 'healthy'" \
  -fill '#b8863a' -draw "rectangle 120,220 134,224" -fill '#222' -draw "text 140,226 'scorched'" \
  -fill '#a05a20' -draw "rectangle 210,220 224,224" -fill '#222' -draw "text 230,226 'worst'" \
  "$work/salt_map.png"
bmp8 "$work/salt_map.png" "$out/salt_map.bmp"

# --- Cereal: yellow rust of wheat ------------------------------------------

# Two wheat leaves with long stripes of tiny yellow-orange pustules between
# the veins, on a pale chlorotic band; the lower leaf is drying from its tip.
stripes=""
for y in 52 60 68 122 130; do
  for x in $(seq 40 5 214); do
    (( (x / 5 + y) % 9 == 0 )) && continue
    stripes+="ellipse $x,$y 2,1 0,360 "
  done
done
"$im" -size 260x180 xc:'#e8ecef' +antialias \
  -fill '#5c9a3a' -draw "polygon 12,48 200,42 250,58 200,76 12,74" \
  -fill '#5c9a3a' -draw "polygon 12,116 190,112 246,126 190,140 12,138" \
  -fill '#c8b070' -draw "polygon 200,114 246,126 200,139" \
  -stroke '#3f7a2d' -strokewidth 1 -draw "line 12,56 220,52 line 12,64 230,60 line 12,72 210,70 line 12,124 230,122 line 12,132 220,132" \
  -stroke '#d8d468' -strokewidth 5 -draw "line 36,52 218,52 line 36,60 218,60 line 36,68 218,68 line 36,122 200,122 line 36,130 200,130" \
  -stroke none -fill '#eea21c' -draw "$stripes" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 12,26 'stripes of pustules between the veins'" \
  -draw "text 12,166 'lower leaf drying from the tip'" \
  "$work/rust_leaf.png"
bmp8 "$work/rust_leaf.png" "$out/rust_leaf.bmp"

# Urediniospores scraped from a pustule: round to oval, about 25 × 22 µm,
# with spiny walls; the bar of 20 µm is 14 pixels, the spores 18 across.
spores=""
for p in 70,60 96,52 124,66 150,56 84,92 112,96 140,90 168,84 100,124 130,122 156,118 74,120; do
  x=${p%,*}; y=${p#*,}
  spores+="ellipse $x,$y 9,8 0,360 "
done
spines=""
for p in 70,60 96,52 124,66 150,56 84,92 112,96 140,90 168,84 100,124 130,122 156,118 74,120; do
  x=${p%,*}; y=${p#*,}
  for d in -5,-3 0,-5 5,-3 -5,3 0,5 5,3 -2,0 3,0; do
    spines+="circle $((x + ${d%,*})),$((y + ${d#*,})) $((x + ${d%,*} + 1)),$((y + ${d#*,})) "
  done
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2efe4' -draw "circle 120,90 120,6" \
  -stroke '#a8640e' -strokewidth 1 -fill '#eaa22c' -draw "$spores" \
  -stroke none -fill '#7a4a08' -draw "$spines" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 146,156 '20 µm'" \
  -stroke '#333' -strokewidth 2 -draw "line 146,144 160,144" \
  "$work/rust_spores.png"
rle8 "$work/rust_spores.png" "$out/rust_spores.rle"

# The field from above: foci of yellow rust, most and largest on the
# south-west side by the neighbour's wheat, newer ones downwind to the
# north-east, and the clean strip of another variety along the headland.
foci=""
for p in 50,150,12 70,128,10 44,110,9 92,160,9 118,140,7 86,100,6 140,118,5 166,96,4 120,78,4 190,70,3 210,104,3 176,132,4; do
  IFS=, read -r x y radius <<<"$p"
  foci+="circle $x,$y $((x + radius)),$y "
done
"$im" -size 260x220 xc:'#e6e2d4' +antialias \
  -fill '#b9b27a' -draw "rectangle 6,40 26,196" \
  -fill '#5f9a3c' -draw "rectangle 30,40 246,196" \
  -fill '#4a8a30' -draw "rectangle 30,40 246,52" \
  -fill '#e8d030' -draw "$foci" \
  -stroke '#222' -strokewidth 2 -draw "line 170,180 214,150 line 214,150 204,151 line 214,150 209,159" \
  -stroke none -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 32,34 'gate headland: Cordwell, clean'" -draw "text 226,34 'N'" \
  -draw "text 6,210 \"SW: the neighbour's Harbinger\"" -draw "text 160,210 'wind from SW'" \
  "$work/rust_map.png"
bmp8 "$work/rust_map.png" "$out/rust_map.bmp"

ls -l "$out"
