#!/usr/bin/env bash
# Renders the four board scenes and cuts them into assets/pictures/.
#
#   tools/art/make_art.sh [LAYOUT...]     (default: all four layouts)
#
# ART_FINE=1 renders with antialiasing (slower); ART_WORK sets the scratch
# folder (default /tmp/pernola-art). Needs the packages of install-art-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=${ART_WORK:-/tmp/pernola-art}
out="$repo/assets/pictures"
py=/usr/bin/python3
layouts=("$@")
[ ${#layouts[@]} -eq 0 ] && layouts=(1 2 3 4)
mkdir -p "$work" "$out"

cd "$here"
$py fit_camera.py "$work"
$py note_text.py "$work"
for n in "${layouts[@]}"; do
  mkdir -p "$work/L$n"
  echo "layout $n: rendering"
  "$here/render.sh" "$work" "$n" "$work/L$n/bg.png" Declare=PegSet=0
  "$here/render.sh" "$work" "$n" "$work/L$n/all.png" Declare=PegSet=2 Declare=PegColour=1
  for k in 1 2; do
    for g in 0 1 2 3; do
      "$here/render.sh" "$work" "$n" "$work/L$n/peg_c${k}_g${g}.png" \
        Declare=PegSet=1 Declare=PegGroup=$g Declare=PegColour=$k
    done
  done
done
$py cut_frames.py "$work" "$out" "${layouts[@]}"
$py dialog_pictures.py "$out"
echo "pictures written to $out"
