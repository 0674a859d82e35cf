#!/usr/bin/env bash
# render.sh WORKDIR LAYOUT OUTPUT.png [Declare=...]...  -- one POV-Ray render
set -euo pipefail
work=$1; layout=$2; out=$3; shift 3
here=$(cd "$(dirname "$0")" && pwd)
cp "$here"/scenes/*.inc "$here"/scenes/*.pov "$work"/
cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$work"/
aa="-A"
if [ "${ART_FINE:-0}" = 1 ]; then aa="+A0.15 +AM2 +R2"; fi
cd "$work"
povray -D +I"layout$layout.pov" +O"$out" +W600 +H450 +FN24 +WT2 $aa -V +L"$work" "$@" \
  > "$out.log" 2>&1 || { grep -v "^Rendered" "$out.log" | tail -20; exit 1; }
