#!/usr/bin/env bash
# Installs what is missing, then configures and builds Pernola into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPERNOLA_WERROR="${PERNOLA_WERROR:-ON}" >/dev/null
cmake --build build -j"${PERNOLA_JOBS:-2}"
