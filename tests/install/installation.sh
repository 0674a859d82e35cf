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

# The manual pages, English and German, render without a groff warning and
# name both options.
for seite in man/man6/pernola.6:Games man/de/man6/pernola.6:Spiele; do
  datei=$ziel/usr/share/${seite%%:*}
  text=$(MANWIDTH=80 man --warnings -l "$datei" 2>"$ziel.man-fehler") || falsch "man -l $datei fails"
  [ -s "$ziel.man-fehler" ] && falsch "$datei: warnings: $(cat "$ziel.man-fehler")"
  grep -q "^PERNOLA(6) *${seite##*:}" <<<"$text" || falsch "$datei has no PERNOLA(6) heading in its language"
  for option in --version --language PERNOLA_LANGUAGE; do
    grep -q -- "$option" <<<"$text" || falsch "$datei does not name $option"
  done
done

# The command line needs no display: no DISPLAY, no WAYLAND_DISPLAY, and Qt
# left to its default platform, which would fail without an X server.
programm="$ziel/usr/bin/pernola"
ohne_anzeige() { env -i PATH="$PATH" HOME="$ziel" LANG=C.UTF-8 "$programm" "$@"; }
version=$(cd /tmp && ohne_anzeige --version) || falsch "--version exits with $?"
[ "$version" = "Pernola 1.0.0.0" ] || falsch "--version prints '$version'"
# The newest release of the metainfo is this version.
grep -q "<release version=\"${version#Pernola }\"" "$ziel"/usr/share/metainfo/*.metainfo.xml ||
  falsch "the metainfo's releases do not start with ${version#Pernola }"
# German in the C locale, English elsewhere, either one when asked for: the
# environment, an option or none, and the first line of --help.
while IFS='|' read -r umgebung option zeile; do
  # shellcheck disable=SC2086  # the settings and the option are words of their own
  hilfe=$(env -i PATH="$PATH" HOME="$ziel" $umgebung "$programm" $option --help) ||
    falsch "--help exits with $? ($umgebung $option)"
  grep -q "^$zeile" <<<"$hilfe" || falsch "--help with $umgebung $option prints no line '$zeile'"
  grep -q -- '--language' <<<"$hilfe" || falsch "--help with $umgebung $option does not name --language"
done <<'FAELLE'
LANG=C.UTF-8||Aufruf: pernola
LANG=en_US.UTF-8||Usage: pernola
LANG=de_DE.UTF-8 PERNOLA_LANGUAGE=en||Usage: pernola
LANG=en_GB.UTF-8|--language=de|Aufruf: pernola
FAELLE
for falsche in --gibtsnicht -x datei; do
  rc=0
  meldung=$(ohne_anzeige "$falsche" 2>&1 >/dev/null) || rc=$?
  [ "$rc" = 2 ] || falsch "$falsche exits with $rc, not 2"
  grep -q "„$falsche“" <<<"$meldung" || falsch "$falsche: message '$meldung'"
done

[ "$fehler" = 0 ] && echo "installation checked: $(wc -l <"$liste") files"
exit "$fehler"
