#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev libgmp-dev   # correctly rounded reference for the software real's tests
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libxkbcommon-dev libgl-dev
  qt6-translations-l10n    # Qt's own buttons and dialogs in German and French
  python3-icalendar        # the iCalendar export test parses the output with a real parser
  fonts-liberation         # the serif and sans faces the drawings name
  tzdata                   # the zones the city table is checked against
  poppler-utils            # pdftotext and pdftoppm read the printouts back in the window tests
  clang libclang-rt-14-dev # the fuzz targets (libFuzzer)
  dpkg-dev desktop-file-utils appstream lintian man-db   # the package and its checks
  locales-all faketime     # CI runs the tests again under another locale, zone and date
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  # Wait for another install (a desktop's automatic updates) instead of failing at once.
  # install waits for dpkg's lock by itself; update does not wait for the lists' lock, so
  # it is tried again while another holds it, for up to five minutes.
  lock=(-o DPkg::Lock::Timeout=300)
  for attempt in $(seq 60); do
    if out=$($sudo apt-get "${lock[@]}" update -q 2>&1); then echo "$out"; break; fi
    if ! grep -q "Could not get lock" <<<"$out" || [ "$attempt" -eq 60 ]; then echo "$out" >&2; exit 1; fi
    [ "$attempt" -gt 1 ] || echo "waiting for another package manager to finish..."
    sleep 5
  done
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -q "${missing[@]}"
fi
