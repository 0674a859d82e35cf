#!/usr/bin/env bash
# Installs the Debian packages the art pipeline (tools/art/make_art.sh) needs.
# The game itself builds without any of them: the pictures are committed.
# Idempotent: when everything is present it does nothing.
set -euo pipefail
exec "$(dirname "$0")/../../scripts/install-deps.sh" \
  povray python3 python3-numpy python3-pil imagemagick fonts-dancingscript fonts-dejavu-core
