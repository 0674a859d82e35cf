#!/usr/bin/env bash
# Installs the game from the build folder into a staging root, as a packager
# would, and checks what arrived: the file list, the icon sizes, the desktop
# file, the AppStream metainfo, the manual page, and the command line of the
# installed binary without a display.
# Usage: installation.sh BUILD_FOLDER STAGING_ROOT EXPECTED_FILE_LIST
set -euo pipefail
build=$1 ziel=$2 liste=$3
fehler=0
falsch() { echo "FAIL: $*" >&2; fehler=1; }

rm -rf "$ziel"
DESTDIR="$ziel" cmake --install "$build" --prefix /usr >/dev/null

# Exactly the expected files, nothing else.
if ! diff -u "$liste" <(cd "$ziel" && find . -type f | sed 's#^\./#/#' | LC_ALL=C sort); then
  falsch "installed files differ from $liste"
fi

# Every icon has the size of its folder.
for png in "$ziel"/usr/share/icons/hicolor/*/apps/*.png; do
  groesse=$(basename "$(dirname "$(dirname "$png")")")  # e.g. 16x16
  file "$png" | grep -q ", ${groesse/x/ x }," || falsch "$png is not $groesse"
done

desktop=$(echo "$ziel"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || falsch "desktop-file-validate $desktop"
grep -qx 'Exec=pernola' "$desktop" || falsch "the desktop file does not start pernola"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$ziel/usr/share/icons/hicolor/16x16/apps/$icon.png" ] || falsch "no 16 px icon named $icon"
appstreamcli validate --no-net "$ziel"/usr/share/metainfo/*.metainfo.xml || falsch "appstreamcli validate"

# The manual page renders, without a groff warning.
seite=$(MANWIDTH=80 man --warnings -l "$ziel/usr/share/man/man6/pernola.6" 2>"$ziel.man-fehler") ||
  falsch "man -l fails"
[ -s "$ziel.man-fehler" ] && falsch "man page warnings: $(cat "$ziel.man-fehler")"
grep -q '^PERNOLA(6)' <<<"$seite" || falsch "the man page has no PERNOLA(6) heading"
grep -q -- '--version' <<<"$seite" || falsch "the man page does not name --version"

# The command line needs no display: no DISPLAY, no WAYLAND_DISPLAY, and Qt
# left to its default platform, which would fail without an X server.
programm="$ziel/usr/bin/pernola"
ohne_anzeige() { env -i PATH="$PATH" HOME="$ziel" LANG=C.UTF-8 "$programm" "$@"; }
version=$(cd /tmp && ohne_anzeige --version) || falsch "--version exits with $?"
[ "$version" = "Pernola 1.0.0.0" ] || falsch "--version prints '$version'"
hilfe=$(ohne_anzeige --help) || falsch "--help exits with $?"
grep -q '^Aufruf: pernola' <<<"$hilfe" || falsch "--help prints no usage line"
grep -q -- '--version' <<<"$hilfe" || falsch "--help does not name --version"
for falsche in --gibtsnicht -x datei; do
  rc=0
  meldung=$(ohne_anzeige "$falsche" 2>&1 >/dev/null) || rc=$?
  [ "$rc" = 2 ] || falsch "$falsche exits with $rc, not 2"
  grep -q "„$falsche“" <<<"$meldung" || falsch "$falsche: message '$meldung'"
done

[ "$fehler" = 0 ] && echo "installation checked: $(wc -l <"$liste") files"
exit "$fehler"
