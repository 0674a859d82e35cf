#!/usr/bin/env bash
# Installs what the sound generators and checks need: numpy and scipy for
# synthesis and measuring, sox to listen and look, the SoundFont the music is
# voiced for. The checks render the music through the game's own synthesiser
# (build/tools/sound/pernola_musik_rendern).
# Idempotent: prints nothing when everything is present.
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" python3 python3-numpy python3-scipy sox timgm6mb-soundfont
