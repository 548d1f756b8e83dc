#!/usr/bin/env bash
# One fuzz target for a while: the committed seeds, and a working corpus that grows in
# the build tree. A crash leaves its input in the working folder and fails the test.
#   fuzz/run.sh TARGET SEEDS WORK SECONDS
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus" "$work/crashes"
exec "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds"
