#!/usr/bin/env bash
# Regenerates every sound file of the game into assets/sound/ and checks
# them (see check_sound.py); the renders of the music are kept in the given
# directory, to be listened to. The output is the same on every run. Needs a
# build (./scripts/build.sh) for the music renderer.
# Usage: tools/sound/make-sound.sh [render directory]
set -euo pipefail
cd "$(dirname "$0")"
./install-sound-deps.sh
renderer=../../build/tools/sound/pernola_musik_rendern
[ -x "$renderer" ] || { echo "build the game first: $renderer is missing" >&2; exit 1; }
renders="${1:-$(mktemp -d)}"
/usr/bin/python3 make_effects.py ../../assets/sound
/usr/bin/python3 make_music.py ../../assets/sound
/usr/bin/python3 check_sound.py effects
for n in 1 2 3 4; do /usr/bin/python3 check_sound.py music "$n" --renderer "$renderer" --render-dir "$renders"; done
