#!/usr/bin/env bash
# Installs the Debian packages the art pipeline (tools/art/make_art.sh) needs.
# The game itself builds without any of them: the pictures are committed.
# Idempotent: when everything is present it does nothing.
set -euo pipefail

PACKAGES=(
  povray
  python3 python3-numpy python3-pil
  imagemagick
  fonts-dancingscript fonts-dejavu-core
)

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
