#!/usr/bin/env bash
# Installs what the sound generators and the listening check need:
# numpy for synthesis, fluidsynth to render the MIDI pieces, sox to measure.
# Idempotent: prints nothing when everything is present.
set -euo pipefail

PACKAGES=(python3 python3-numpy fluidsynth sox timgm6mb-soundfont)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
