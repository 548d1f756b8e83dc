#!/usr/bin/env bash
# Start-to-first-paint of the window, beside gsimplecal's as a peer, both measured the
# same way: each started on one private Xvfb (no window manager), timed from the fork to
# the first time its window holds more than one colour (bench/first_paint/first_paint.c).
# The two programs take turns, so that a change in the machine's load falls on both.
#
#   bench/first_paint.sh [runs] [sorvanta-binary]      (defaults: 20, build/bin/sorvanta)
#
# A session bus of its own runs too, as on a desktop (FIRST_PAINT_BUS=0 leaves it out:
# then both toolkits' D-Bus libraries try to start one through dbus-launch, which is
# missing here, and gsimplecal waits for that before its first paint).
# Needs Debian's xvfb, dbus-daemon, gsimplecal, libx11-dev and libxdamage-dev. Prints each run's
# times in ms, then the median and the fastest of each and the ratio of the medians.
# One unmeasured run of each comes first: it writes the settings files of a first start
# (so that the measured starts are not first runs) and fills the file cache. The settings
# then have "Display On This Day at Startup" off: that window opens over the main window,
# whose first paint would then never reach the screen.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
sorvanta=$(realpath "${2:-"$top/build/bin/sorvanta"}")
command -v Xvfb >/dev/null || { echo "Xvfb missing (apt-get install xvfb)"; exit 2; }
command -v gsimplecal >/dev/null || { echo "gsimplecal missing (apt-get install gsimplecal)"; exit 2; }

scratch=$(mktemp -d)
xvfb="" bus=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; [ -n "$bus" ] && kill "$bus" 2>/dev/null; rm -rf "$scratch"' EXIT
cc -O2 -o "$scratch/first_paint" "$top/bench/first_paint/first_paint.c" -lX11 -lXdamage -lXfixes

# Xvfb picks a free display and writes its number once it accepts clients.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
if [ "${FIRST_PAINT_BUS:-1}" = 1 ]; then
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
else
  unset DBUS_SESSION_BUS_ADDRESS
fi
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

measure() { "$scratch/first_paint" -t "$timeout" "$@" 2>>"$scratch/programs.err" | awk '{print $2}'; }
# The first run's Welcome dialog covers the window: that run may time out.
timeout=3
measure "$sorvanta" >/dev/null || true
measure gsimplecal >/dev/null || true
timeout=30
# Line 21 of the settings file is the flag of On This Day at start.
sed -i '21s/^1/0/' "$XDG_CONFIG_HOME/sorvanta/SORVANT4.INI"
[ "$(sed -n 21p "$XDG_CONFIG_HOME/sorvanta/SORVANT4.INI" | tr -d '\r')" = 0 ] || { echo "the settings file's layout changed"; exit 2; }
: >"$scratch/sorvanta.ms"
: >"$scratch/gsimplecal.ms"
echo "run  sorvanta_ms  gsimplecal_ms"
for i in $(seq "$runs"); do
  s=$(measure "$sorvanta")
  g=$(measure gsimplecal)
  echo "$s" >>"$scratch/sorvanta.ms"
  echo "$g" >>"$scratch/gsimplecal.ms"
  printf '%3d  %11s  %13s\n' "$i" "$s" "$g"
done
median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
fastest() { sort -n "$1" | head -1; }
ms=$(median "$scratch/sorvanta.ms")
mg=$(median "$scratch/gsimplecal.ms")
echo "sorvanta:   median $ms ms, fastest $(fastest "$scratch/sorvanta.ms") ms"
echo "gsimplecal: median $mg ms, fastest $(fastest "$scratch/gsimplecal.ms") ms"
awk -v s="$ms" -v g="$mg" 'BEGIN {printf "ratio of the medians: %.2f\n", s / g}'
echo "session bus: $([ -n "$bus" ] && echo yes || echo no)"
echo "machine load at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
