#!/usr/bin/env bash
# Regenerates every sound file of the game into assets/sound/ and measures
# them (see check_sound.py). The output is the same on every run.
set -euo pipefail
cd "$(dirname "$0")"
./install-sound-deps.sh
/usr/bin/python3 make_effects.py ../../assets/sound
/usr/bin/python3 make_music.py ../../assets/sound
/usr/bin/python3 check_sound.py ../../assets/sound "${1:-$(mktemp -d)}"
