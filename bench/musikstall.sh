#!/usr/bin/env bash
# The longest stall of the game's event loop while the music is switched on
# and off and the layout is changed with the music on, under Xvfb, with SDL's
# dummy audio driver (one silent device that plays in real time).
# Usage: bench/musikstall.sh [build folder] [rounds]
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="$(cd "${1:-$quelle/build}" && pwd)"
starte_xvfb
cd "$arbeit"
SDL_AUDIODRIVER=dummy "$build/bench/pernola_musikstall" "${2:-10}"
