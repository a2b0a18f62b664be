# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case raspberry-spotted-wing-drosophila.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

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
