#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it: the validators of the
# desktop entry and the metainfo, lintian, and the installed programs run from a
# scratch root made with dpkg -x.
#   tools/package.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-"$top/build"}" && pwd)

(cd "$build" && rm -f sorvanta_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/sorvanta_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "Depends lacks the Qt libraries"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg -x "$deb" "$root"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/org.sorvanta.Sorvanta.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.sorvanta.Sorvanta.metainfo.xml"
echo "== lintian"
# Warnings fail the check as well as errors; the tags we keep are in the package's
# override file with their reasons.
lintian --fail-on error,warning --allow-root "$deb"

echo "== one version throughout"
version=$(dpkg-deb --field "$deb" Version)
for shown in "$("$root/usr/bin/sorvanta" --version)" "$(cd / && "$root/usr/bin/sorvanta-cli" --version)"; do
  [ "$shown" = "sorvanta $version" ] || [ "$shown" = "sorvanta-cli $version" ] || { echo "--version says '$shown', the package $version"; exit 1; }
done
first=$(zcat "$root/usr/share/doc/sorvanta/changelog.gz" | sed -n 1p)
[[ "$first" == "sorvanta ($version) "* ]] || { echo "the changelog's first entry is not $version: $first"; exit 1; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.sorvanta.Sorvanta.metainfo.xml" || { echo "the metainfo lacks release $version"; exit 1; }
# Both manual pages carry the version and one date: the source's, not the build's.
dates=$(for page in sorvanta sorvanta-cli; do zcat "$root/usr/share/man/man1/$page.1.gz" | sed -n 's/^\.TH [^ ]* 1 "\([^"]*\)" "sorvanta \([^"]*\)".*/\1 \2/p'; done | sort -u)
[ "$(wc -l <<<"$dates")" = 1 ] && [ "${dates#* }" = "$version" ] || { echo "manual pages: $dates"; exit 1; }

echo "== the installed sorvanta-cli"
day=$(cd / && "$root/usr/bin/sorvanta-cli" day 2026-12-25)
echo "$day"
[ "$day" = "$(printf 'Christmas Day\tbank holiday')" ] || { echo "unexpected day line"; exit 1; }
man -l "$root/usr/share/man/man1/sorvanta-cli.1.gz" >/dev/null

echo "== the installed sorvanta, offscreen"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
(cd / && exec "$root/usr/bin/sorvanta") >"$scratch/out.txt" 2>&1 &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the installed program ended early:"; cat "$scratch/out.txt"; exit 1
fi
# It runs on the ephemeris of its own scratch root, never one found elsewhere.
grep -q "$root/usr/lib/sorvanta/liborbit_fp.so" "/proc/$pid/maps" || { echo "ephemeris not from the scratch root"; kill "$pid"; exit 1; }
# The chime module comes from there too, once the first paint is done (offscreen paints too).
grep -q "$root/usr/lib/sorvanta/libsorvanta_chime.so" "/proc/$pid/maps" || { echo "chime module not loaded from the scratch root"; kill "$pid"; exit 1; }
# So does the print module, and Qt's print support comes only with it.
grep -q "$root/usr/lib/sorvanta/libsorvanta_print.so" "/proc/$pid/maps" || { echo "print module not loaded from the scratch root"; kill "$pid"; exit 1; }
if readelf -d "$root/usr/bin/sorvanta" | grep -q 'NEEDED.*libQt6PrintSupport'; then
  echo "the program links Qt's print support itself"; kill "$pid"; exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "package checks passed"
