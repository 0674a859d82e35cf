#!/usr/bin/env bash
# Takes the screenshots of the AppStream metainfo (desktop/screenshots/) and
# of the README (docs/pernola.png) from the game of a build, in English
# ("NAME-en.png") and in German ("NAME.png"): the layout dialog at the start,
# a game in progress on the 33-hole board, a hint, the high-score list, and
# the statistics.
# It plays the game itself on a private X server under openbox, so it can be
# run again whenever the windows change.
#
#   tools/screenshots/make_screenshots.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
programm=$build/app/pernola
out=$repo/desktop/screenshots
[ -x "$programm" ] || { echo "no game in $build; build it first (scripts/build.sh)" >&2; exit 1; }
"$repo/scripts/install-deps.sh" xvfb xdotool imagemagick openbox x11-utils

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A display of our own.
anzeige=99
while [ -e "/tmp/.X11-unix/X$anzeige" ] || [ -e "/tmp/.X$anzeige-lock" ]; do anzeige=$((anzeige + 1)); done
export DISPLAY=:$anzeige
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The visible window whose title matches, once it is there.
fenster() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window '$1'" >&2; exit 1; }
  echo "$id"
}
taste() { xdotool windowactivate --sync "$1" key --delay 80 "${@:2}"; sleep 0.4; }
# Where a window lies on the screen, as WIDTHxHEIGHT+X+Y: with the frame the
# window manager puts around it, or with "innen" the window alone.
rahmen() {
  local info x y w h l r o u
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  l=0 r=0 o=0 u=0
  [ "${2:-}" = innen ] || read -r l r o u < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((w + l + r))x$((h + o + u))+$((x - l))+$((y - o))"
}
aufnahme() {  # WINDOW FILE [innen]
  sleep 0.6
  import -window root "$arbeit/schirm.png"
  convert "$arbeit/schirm.png" -crop "$(rahmen "$1" "${3:-}")" +repage -strip "$2"
  echo "$2"
}

# A high-score list with a line on every board (names in Windows-1252).
bestenliste() {
  printf '\003Ada\0\0\0\0\0\0\0\0\0' >"$1"
  printf '\005Grete\0\0\0\0\0\0\0' >>"$1"
  printf '\006J\374rgen\0\0\0\0\0\0' >>"$1"
  printf '\003Lin\0\0\0\0\0\0\0\0\0' >>"$1"
  printf '\001\002\003\001' >>"$1"
  printf '\215\000\351\000\234\001\216\001' >>"$1"
}

# Statistics of a player who has played a while: free games and random
# starts on every board, and some tasks solved, a few at par.
statistik() {
  python3 - "$1" <<'PY'
import json, sys
zeiten = {1: [(1, 41, 5), (2, 38, 4), (3, 95, 8), (7, 22, 3), (8, 57, 5)],
          2: [(1, 33, 4), (3, 120, 7), (7, 61, 5)],
          3: [(4, 140, 8), (5, 133, 7)],
          4: [(3, 98, 7)]}
felder = []
for L, (frei, fertig, zufall, zfertig, eins, bestes) in enumerate(
        [(12, 9, 5, 4, 3, (1, 412)), (6, 5, 2, 2, 1, (1, 530)), (4, 3, 1, 1, 0, (2, 611)), (3, 2, 0, 0, 0, (3, 702))], 1):
    felder.append({
        "spielfeld": L,
        "freieSpiele": {"gespielt": frei, "beendet": fertig},
        "zufallsstarts": {"gespielt": zufall, "beendet": zfertig},
        "einSteinEnden": eins,
        "bestes": {"steine": bestes[0], "sekunden": bestes[1]},
        "aufgaben": [{"aufgabe": t, "zuerstGeloest": "2026-12-%02dT18:30:00Z" % (1 + t), "besteZeit": s,
                      "wenigsteZuege": z} for t, s, z in zeiten[L]],
    })
json.dump({"format": "Pernola-Statistik", "version": 1, "spielfelder": felder}, open(sys.argv[1], "w"), indent=1)
PY
}

for sprache in en de; do
  if [ "$sprache" = en ]; then
    endung=-en wahl='^Choose the board$' liste='^Hall of Fame$' zahlen='^Statistics$' menue='alt+g t'
  else
    endung='' wahl='^Spielfeldlayout wählen$' liste='^Hier sind die Besten$' zahlen='^Statistik$' menue='alt+s s'
  fi
  ordner=$arbeit/$sprache
  mkdir -p "$ordner"
  cp "$repo"/assets/sound/* "$repo"/assets/help/* "$ordner"/
  bestenliste "$ordner/PERNOLA.DAT"
  statistik "$ordner/Pernola-Statistik.json"
  (cd "$ordner" && PERNOLA_LANGUAGE=$sprache SDL_AUDIODRIVER=dummy exec "$programm") >"$arbeit/spiel-$sprache.log" 2>&1 &
  spiel=$!
  pids+=("$spiel")

  haupt=$(fenster '^Pernola$')
  dialog=$(fenster "$wahl")
  aufnahme "$haupt" "$out/auswahl$endung.png"
  taste "$dialog" Return

  # A game in progress: the hint empties the first hole and plays on, each
  # key once its search has answered (a key pressed during a search is
  # ignored).
  for _ in $(seq 16); do taste "$haupt" h; done
  aufnahme "$haupt" "$out/brett1$endung.png"
  [ "$sprache" = en ] && aufnahme "$haupt" "$repo/docs/pernola.png" innen
  taste "$haupt" h
  sleep 1  # the hint's search
  aufnahme "$haupt" "$out/tipp$endung.png"

  taste "$haupt" ctrl+b
  fenster "$liste" >/dev/null
  aufnahme "$haupt" "$out/bestenliste$endung.png"
  taste "$(fenster "$liste")" Return

  # shellcheck disable=SC2086  # the menu's two keys
  taste "$haupt" $menue
  fenster "$zahlen" >/dev/null
  aufnahme "$(fenster "$zahlen")" "$out/statistik$endung.png"
  taste "$(fenster "$zahlen")" Return

  kill "$spiel"
  wait "$spiel" 2>/dev/null || true
done
