#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libmpfr-dev libgmp-dev   # correctly rounded reference for the software real's tests
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libxkbcommon-dev libgl-dev
  python3-icalendar        # the iCalendar export test parses the output with a real parser
  fonts-liberation         # the serif and sans faces the drawings name
  tzdata                   # the zones the city table is checked against
  poppler-utils            # pdftotext and pdftoppm read the printouts back in the window tests
  clang libclang-rt-14-dev # the fuzz targets (libFuzzer)
  dpkg-dev desktop-file-utils appstream lintian man-db   # the package and its checks
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
