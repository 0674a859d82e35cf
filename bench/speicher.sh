#!/usr/bin/env bash
# Peak memory of a running game under Xvfb: the real binary is started, every
# layout is shown once (all four backgrounds decoded), music and sound effects
# are switched on, a few jumps are played, hints are asked for, and the About box, help and the
# high-score list are opened and closed. Then VmHWM (peak resident set) is
# read from /proc. Usage: bench/speicher.sh [build folder] [scale factor]
# With a scale factor of 2 the game runs at QT_SCALE_FACTOR=2 on a larger
# screen and draws the double-size pictures.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
build="$(cd "${1:-$quelle/build}" && pwd)"
f=${2:-1}
[ "$f" = 2 ] && export XVFB_SCHIRM=2560x1600x24
starte_xvfb
cd "$arbeit"
# In German, whose window titles the script waits for.
PERNOLA_LANGUAGE=de QT_SCALE_FACTOR=$f SDL_AUDIODRIVER=dummy "$build/app/pernola" >/dev/null 2>&1 &
spiel=$!

# The id of the first visible window whose name matches, once it is there.
warte_auf() {
    for _ in $(seq 200); do
        id=$( (xdotool search --onlyvisible --name "$1" 2>/dev/null || true) | sed -n 1p)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.05
    done
    echo "window '$1' did not appear" >&2; exit 1
}
weg() {
    for _ in $(seq 200); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ] && return
        sleep 0.05
    done
    echo "window '$1' did not close" >&2; exit 1
}
# Without a window manager the keyboard goes where the test puts it.
taste() { xdotool windowfocus --sync "$1"; shift; for k in "$@"; do xdotool key --clearmodifiers "$k"; done; }
spitze() { awk '/VmHWM/ {print $2}' "/proc/$spiel/status"; }

dialog=$(warte_auf '^Spielfeldlayout')
haupt=$(warte_auf '^Pernola$')
start_kb=$(spitze)
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
for ort in "159 5" "5 122" "159 122" "5 5"; do  # layouts 2, 3, 4, then 1 again
    set -- $ort
    xdotool mousemove $((DX + f * (8 + $1 + 75))) $((DY + f * (8 + $2 + 56))) click 1
    sleep 0.3
done
taste "$dialog" Return
weg '^Spielfeldlayout'

eval "$(xdotool getwindowgeometry --shell "$haupt")"
brett_x=$((X + f * 11)); brett_y=$((Y + HEIGHT - f * (504 - 12)))
# Middles of the hit boxes of layout-1 cells 17, 5, 8, 10, 1 and 9.
declare -A zelle=([17]="267 255" [5]="318 218" [8]="228 211" [10]="294 236" [1]="310 190" [9]="261 222")
klicke() { for c in "$@"; do set -- ${zelle[$c]}; xdotool mousemove $((brett_x + f * $1)) $((brett_y + f * $2)) click 1; sleep 0.15; done; }

taste "$haupt" alt+o m
taste "$haupt" alt+o t
klicke 17 5 17 8 10 1 9
taste "$haupt" h  # a hint: the solver's table is made
sleep 0.5
taste "$haupt" h h  # the hinted jump, then the next hint
sleep 0.5
taste "$haupt" alt+i
taste "$(warte_auf '^Pernola - Info')" Return
weg '^Pernola - Info'
taste "$haupt" alt+h
taste "$(warte_auf '^Pernola - Hilfe')" alt+s
weg '^Pernola - Hilfe'
taste "$haupt" alt+s l
taste "$(warte_auf '^Hier sind die Besten')" Return
weg '^Hier sind die Besten'
sleep 2  # the music plays on

ende_kb=$(spitze)
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$spiel/status")
taste "$haupt" alt+s b  # Spiel / Beenden
for _ in $(seq 100); do kill -0 "$spiel" 2>/dev/null || break; sleep 0.05; done
kill -KILL "$spiel" 2>/dev/null || true
wait "$spiel" 2>/dev/null || true
printf 'scale %s: peak resident memory (VmHWM): %d kB (%.1f MB) after start-up, %d kB (%.1f MB) at the end; resident now %d kB\n' \
    "$f" "$start_kb" "$(echo "$start_kb/1024" | bc -l)" "$ende_kb" "$(echo "$ende_kb/1024" | bc -l)" "$rss_kb"
