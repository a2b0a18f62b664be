# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case potato-late-blight.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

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
