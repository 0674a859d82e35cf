#!/usr/bin/env bash
# Renders the four board scenes and cuts them into assets/pictures/.
#
#   tools/art/make_art.sh [LAYOUT...]     (default: all four layouts)
#
# Every scene is rendered once at twice the board's size; the 1x pictures
# are those renders reduced by half, the @2x pictures the renders themselves.
# ART_FINE=1 antialiases (slower); ART_WORK sets the scratch folder (default
# /tmp/pernola-art). ART_PEGS_ONLY=1 is for a change to the pegs alone: it
# renders only what the peg strips are cut from (the scene without pegs and
# the peg renders) and writes only the strips and the backgrounds, leaving the
# thumbnails, the edge masks and the dialog pictures as they are. Needs the
# packages of install-art-deps.sh. Afterwards tools/art/check_pictures.py
# measures the result.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=${ART_WORK:-/tmp/pernola-art}
out="$repo/assets/pictures"
py=/usr/bin/python3
layouts=("$@")
pegs_only=${ART_PEGS_ONLY:-0}
[ ${#layouts[@]} -eq 0 ] && layouts=(1 2 3 4)
mkdir -p "$work" "$out"

cd "$here"
$py fit_camera.py "$work"
$py lochmitten.py
$py note_text.py "$work"
for n in "${layouts[@]}"; do
  mkdir -p "$work/L$n"
  echo "layout $n: rendering"
  export ART_SCALE=2
  "$here/render.sh" "$work" "$n" "$work/L$n/bg.png" Declare=PegSet=0
  [ "$pegs_only" = 1 ] || "$here/render.sh" "$work" "$n" "$work/L$n/all.png" Declare=PegSet=2 Declare=PegColour=1
  # The pegs change nothing outside their frames: their renders cover only
  # the part of the picture the frames lie in (POV-Ray's columns and rows
  # count from 1, the last one included).
  region=$($py -c "import geometry; x0, y0, x1, y1 = geometry.peg_region($n, 2); print('+SC%d +EC%d +SR%d +ER%d' % (x0 + 1, x1, y0 + 1, y1))")
  for k in 1 2; do
    for g in 0 1 2 3; do
      "$here/render.sh" "$work" "$n" "$work/L$n/peg_c${k}_g${g}.png" $region \
        Declare=PegSet=1 Declare=PegGroup=$g Declare=PegColour=$k
    done
  done
  # Scenes with words in them also in English: the background and the
  # thumbnail's render; the pegs and their frames are the same.
  if [ "$n" = 4 ]; then
    "$here/render.sh" "$work" "$n" "$work/L$n/bg_en.png" Declare=PegSet=0 Declare=English=1
    "$here/render.sh" "$work" "$n" "$work/L$n/all_en.png" Declare=PegSet=2 Declare=PegColour=1 Declare=English=1
  fi
  # board and props alone, for the edge check
  [ "$pegs_only" = 1 ] ||
    ART_SCALE=1 ART_FINE=0 "$here/render.sh" "$work" "$n" "$work/L$n/mask.png" Declare=PegSet=0 Declare=Mask=1
done
if [ "$pegs_only" = 1 ]; then
  $py cut_frames.py --pegs-only "$work" "$out" "${layouts[@]}"
else
  $py cut_frames.py "$work" "$out" "${layouts[@]}"
  $py dialog_pictures.py "$out"
fi
echo "pictures written to $out"
