#!/usr/bin/env bash
# Start-up time of the game from exec to the first painted board, under Xvfb,
# with SDL's dummy audio driver (one silent device, as on a machine with a
# sound card). Usage: bench/startzeit.sh [build folder] [runs]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="$(cd "${1:-$quelle/build}" && pwd)"
starte_xvfb
cd "$arbeit"
SDL_AUDIODRIVER=dummy "$build/bench/pernola_startzeit" "${2:-11}"
