#!/usr/bin/env bash
# Runs a window test on a private X server under a real window manager.
# Usage: tests/window/fenstermanager.sh openbox|metacity PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../bench/xvfb.sh"
wm="$1"
shift
starte_xvfb
starte_fenstermanager "$wm"
cd "$arbeit"
SDL_AUDIODRIVER=dummy mit_uns "$@" &
wait $!
