#!/usr/bin/env bash
# Builds Pernola once more with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer into build-san/, and runs the unit, window and
# end-to-end tests there. Any report fails the run. Extra arguments go to
# ctest (for example -R e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPERNOLA_WERROR=ON -DPERNOLA_SANITIZE=ON \
  -DPERNOLA_BUILD_BENCH=OFF -DPERNOLA_BUILD_FUZZ=OFF >/dev/null
cmake --build build-san -j"${PERNOLA_JOBS:-2}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Leaks of system libraries that are none of ours, each named with its reason.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-unterdrueckungen.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir build-san --output-on-failure -j"${PERNOLA_JOBS:-2}" "$@"
