#!/usr/bin/env bash
# render.sh WORKDIR LAYOUT OUTPUT.png [Declare=...]...  -- one POV-Ray render
#
# ART_SCALE=2 renders at twice the board's size (1200 x 900); ART_FINE=1
# antialiases. The camera is the same at every size: pixel (x, y) of the
# board covers pixels (2x, 2y) to (2x + 1, 2y + 1) of the double-size render.
set -euo pipefail
work=$1; layout=$2; out=$3; shift 3
here=$(cd "$(dirname "$0")" && pwd)
scale=${ART_SCALE:-1}
cp "$here"/scenes/*.inc "$here"/scenes/*.pov "$work"/
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$work"/
aa="-A"
if [ "${ART_FINE:-0}" = 1 ]; then aa="+A0.1 +AM2 +R2"; fi
cd "$work"
nice povray -D +I"layout$layout.pov" +O"$out" +W$((600 * scale)) +H$((450 * scale)) +FN24 +WT2 $aa -V +L"$work" "$@" \
  > "$out.log" 2>&1 || { grep -v "^Rendered" "$out.log" | tail -20; exit 1; }
