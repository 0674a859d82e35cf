#!/usr/bin/env bash
# Start-up time of the game from exec to the first painted board and on to
# the layout dialog of the first start, under Xvfb, with SDL's dummy audio
# driver (one silent device, as on a machine with a sound card), once without
# a window manager and once under each window manager named (default: none,
# openbox, metacity). Usage: bench/startzeit.sh [build folder] [runs] [wm...]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="$(cd "${1:-$quelle/build}" && pwd)"
laeufe="${2:-11}"
shift $(( $# > 2 ? 2 : $# ))
fenstermanager=("$@")
[ ${#fenstermanager[@]} -eq 0 ] && fenstermanager=(keiner openbox metacity)
cd "$arbeit"
echo "load: $(cat /proc/loadavg)"
for wm in "${fenstermanager[@]}"; do
    echo
    echo "window manager: $wm"
    starte_xvfb
    starte_fenstermanager "$wm"
    SDL_AUDIODRIVER=dummy "$build/bench/pernola_startzeit" "$laeufe"
    stoppe_xvfb
done
