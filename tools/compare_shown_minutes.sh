#!/usr/bin/env bash
# Writes what sorvanta-cli shows of the Sun and the Moon at ten places into a folder, so
# that two builds' outputs can be compared byte for byte (diff -r) after a change to the
# ephemeris that must leave every shown minute alone:
#   sun and moon for 1583-2153 (three runs of 200, 200 and 171 years) at each place, and
#   astro (one snapshot a day at 06:30) and report riseset --months 1-12 for five years.
#
#   tools/compare_shown_minutes.sh OUTDIR [sorvanta-cli]     (default build/bin/sorvanta-cli)
#   tools/compare_shown_minutes.sh /tmp/before && ...change, build... &&
#   tools/compare_shown_minutes.sh /tmp/after && diff -r /tmp/before /tmp/after
set -euo pipefail
out=${1:?usage: compare_shown_minutes.sh OUTDIR [sorvanta-cli]}
cli=$(realpath "${2:-"$(dirname "$0")/../build/bin/sorvanta-cli"}")
mkdir -p "$out"
# name:latitude:longitude (east positive):zone
places="London:51.5:-0.12:0 Reykjavik:64.15:-21.95:0 Tromso:69.65:18.96:1 Quito:-0.22:-78.5:-5
Sydney:-33.87:151.21:10 Ushuaia:-54.8:-68.3:-3 Tokyo:35.68:139.69:9 Honolulu:21.31:-157.86:-10
CapeTown:-33.92:18.42:2 Anchorage:61.22:-149.9:-9"
for p in $places; do
  IFS=: read -r name lat lon tz <<<"$p"
  place=(--lat "$lat" --lon "$lon" --tz "$tz" --dst none)
  for body in sun moon; do
    for years in "1583 1782" "1783 1982" "1983 2153"; do
      echo "$body $years ${place[*]} > $out/$body-$name-${years// /-}.txt"
    done
  done
  for year in 1583 1700 1900 2025 2153; do
    echo "astro $year-01-01 $year-12-31 06:30 ${place[*]} > $out/astro-$name-$year.txt"
    echo "report riseset $year --months 1-12 ${place[*]} > $out/riseset-$name-$year.txt"
  done
done | HOME=/nonexistent xargs -P 6 -I{} sh -c "\"$cli\" {}"
echo "$(ls "$out" | wc -l) files, $(cat "$out"/* | wc -l) lines in $out"
