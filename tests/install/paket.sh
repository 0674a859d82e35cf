#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack and unpacks it
# into a root of its own (dpkg-deb -x), without installing it on this
# machine: its control data, its dependencies as dpkg-shlibdeps computed
# them, its files, which must be those of an installation below /usr as a
# Debian game (the program in /usr/games, the manual page gzipped, a
# changelog and a copyright file), and lintian's verdict: no error and no
# warning.
# Usage: paket.sh BUILD_FOLDER PACKAGE_FOLDER EXPECTED_FILE_LIST
set -euo pipefail
build=$1 paket=$2 liste=$3
fehler=0
falsch() { echo "FAIL: $*" >&2; fehler=1; }

rm -rf "$paket"
mkdir -p "$paket"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$paket" >"$paket/cpack.log" 2>&1 ||
  { cat "$paket/cpack.log" >&2; exit 1; }
deb=$(echo "$paket"/pernola_*.deb)
[ -f "$deb" ] || { echo "FAIL: no pernola_*.deb in $paket" >&2; exit 1; }

feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Package)" = pernola ] || falsch "Package: $(feld Package)"
[ "$(feld Version)" = 1.0.0.0 ] || falsch "Version: $(feld Version)"
[ "$(feld Section)" = games ] || falsch "Section: $(feld Section)"
# Computed from the binary: every library it links, with a version.
abhaengig=$(feld Depends)
for bibliothek in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 libjpeg62-turbo libstdc++6 libc6; do
  [[ ", $abhaengig" == *", $bibliothek (>= "* ]] || falsch "Depends lacks $bibliothek with a version: $abhaengig"
done
[[ ", $abhaengig" == *", timgm6mb-soundfont"* ]] || falsch "Depends lacks the SoundFont: $abhaengig"

# The installation's files, with the program in /usr/games, the manual
# page gzipped and the licence's text replaced by the copyright file.
erwartet() {
  sed -e 's#^/usr/bin/#/usr/games/#' -e 's#^/usr/share/man/.*$#&.gz#' -e '\#^/usr/share/doc/pernola/LICENSE$#d' "$liste"
  printf '%s\n' /usr/share/doc/pernola/changelog.gz /usr/share/doc/pernola/copyright
}
dpkg-deb -x "$deb" "$paket/wurzel"
if ! diff -u <(erwartet | LC_ALL=C sort) <(cd "$paket/wurzel" && find . -type f | sed 's#^\./#/#' | LC_ALL=C sort); then
  falsch "the package's files differ from $liste, changed for Debian"
fi
"$paket/wurzel/usr/games/pernola" --version >/dev/null || falsch "the packaged binary does not run"
doc="$paket/wurzel/usr/share/doc/pernola"
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  falsch "the copyright file is not machine-readable"
zcat "$doc/changelog.gz" | head -n1 | grep -q "^pernola ($(feld Version)) " ||
  falsch "the changelog does not begin with this version"

# Every tag lintian shows, with its verdict; errors and warnings fail.
lintian --display-level '>=pedantic' --fail-on error,warning "$deb" >"$paket/lintian.log" 2>&1 ||
  falsch "lintian: $(cat "$paket/lintian.log")"

[ "$fehler" = 0 ] && echo "package checked: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
exit "$fehler"
