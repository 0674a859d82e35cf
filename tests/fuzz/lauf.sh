#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: lauf.sh TARGET SEEDS WORKDIR SECONDS.
# New inputs go to WORKDIR/korpus, never into the seed corpus of the
# repository; a crashing input is left in WORKDIR.
set -euo pipefail
ziel=$1 saat=$2 arbeit=$3 sekunden=$4
rm -rf "$arbeit"
mkdir -p "$arbeit/korpus"
exec "$ziel" -max_total_time="$sekunden" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$arbeit/" "$arbeit/korpus" "$saat"
