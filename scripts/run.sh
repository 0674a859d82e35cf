#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. The game runs in
# spielstand/, which holds its sound and help files and keeps PERNOLA.DAT
# across rebuilds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
mkdir -p spielstand
for f in assets/sound/* assets/help/*; do [ -f "$f" ] && cp -u "$f" spielstand/; done
cd spielstand
if [ -x ../build/app/pernola ]; then exec ../build/app/pernola "$@"; fi
echo "The game window is not built yet."
