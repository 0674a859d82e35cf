#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack and unpacks it
# into a root of its own (dpkg-deb -x), without installing it on this
# machine: its control data, its dependencies as dpkg-shlibdeps computed
# them, and its files, which must be those of an installation below /usr.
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
[ "$(feld Version)" = 1.1.0 ] || falsch "Version: $(feld Version)"
[ "$(feld Section)" = games ] || falsch "Section: $(feld Section)"
# Computed from the binary: every library it links, with a version.
abhaengig=$(feld Depends)
for bibliothek in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 libjpeg62-turbo libstdc++6 libc6; do
  [[ ", $abhaengig" == *", $bibliothek (>= "* ]] || falsch "Depends lacks $bibliothek with a version: $abhaengig"
done
[[ ", $abhaengig" == *", timgm6mb-soundfont"* ]] || falsch "Depends lacks the SoundFont: $abhaengig"

dpkg-deb -x "$deb" "$paket/wurzel"
if ! diff -u "$liste" <(cd "$paket/wurzel" && find . -type f | sed 's#^\./#/#' | LC_ALL=C sort); then
  falsch "the package's files differ from $liste"
fi
"$paket/wurzel/usr/bin/pernola" --version >/dev/null || falsch "the packaged binary does not run"

[ "$fehler" = 0 ] && echo "package checked: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
exit "$fehler"
