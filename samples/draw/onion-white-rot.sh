# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case onion-white-rot.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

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
