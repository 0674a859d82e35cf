#!/usr/bin/env bash
# Installs what the sound generators and the listening check need:
# numpy for synthesis, fluidsynth to render the MIDI pieces, sox to measure.
# Idempotent: prints nothing when everything is present.
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" python3 python3-numpy fluidsynth sox timgm6mb-soundfont
