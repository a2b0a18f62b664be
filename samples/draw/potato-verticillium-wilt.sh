# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case potato-verticillium-wilt.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Potatoes: Verticillium wilt ---------------------------------------------

# A potato leaf yellowing on one side of the midrib only.
"$im" -size 240x170 xc:'#e8ecef' +antialias \
  -fill '#5c9a3a' -draw "ellipse 120,50 30,18 0,360 ellipse 70,100 26,15 0,360 ellipse 170,100 26,15 0,360 ellipse 92,140 18,11 0,360 ellipse 148,140 18,11 0,360" \
  -fill '#d8c040' -draw "ellipse 170,100 26,15 0,360 ellipse 148,140 18,11 0,360 polygon 120,32 150,50 120,68" \
  -stroke '#3f7a2d' -strokewidth 3 -draw "line 120,166 120,40 line 120,100 70,100 line 120,100 170,100 line 120,140 92,140 line 120,140 148,140" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'yellowing on one side of the leaf'" \
  "$work/vw_leaf.png"
bmp8 "$work/vw_leaf.png" "$out/vw_leaf.bmp"

# A stem cut across near the soil line: a light brown vascular ring.
"$im" -size 200x170 xc:'#eef0e6' +antialias \
  -fill '#5c8a3a' -draw "circle 100,80 100,22" -fill '#e8eed0' -draw "circle 100,80 100,28" \
  -stroke '#a07040' -strokewidth 6 -fill none -draw "circle 100,80 100,42" \
  -stroke none -fill '#f4f6ea' -draw "circle 100,80 100,54" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 26,158 'brown ring in the vascular tissue'" \
  "$work/vw_stem.png"
bmp8 "$work/vw_stem.png" "$out/vw_stem.bmp"

# The pivot circle from above: dying plants scattered all over, with no
# pattern along the spans; the corner of a more tolerant variety greener.
dying=""
for p in 60,70 90,52 130,44 170,60 196,90 70,110 110,96 150,104 184,130 84,150 124,140 160,168 100,190 140,196 60,170 200,170; do
  dying+="circle ${p%,*},${p#*,} $(( ${p%,*} + 6 )),${p#*,} "
done
"$im" -size 260x240 xc:'#cfc7a8' +antialias \
  -fill '#5f9a3c' -draw "circle 130,120 130,12" \
  -fill '#3f8a2a' -draw "polygon 222,200 256,200 256,236 222,236" \
  -fill '#b8902a' -draw "$dying" \
  -stroke '#555' -strokewidth 2 -draw "line 130,120 238,120" \
  -stroke none -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 4,232 'brown: dying plants'" -draw "text 148,232 'corner: Ranger'" \
  -draw "text 172,114 'pivot'" \
  "$work/vw_map.png"
bmp8 "$work/vw_map.png" "$out/vw_map.bmp"
