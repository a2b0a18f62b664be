# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case brassica-molybdenum.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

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
