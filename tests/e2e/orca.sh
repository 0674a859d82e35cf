#!/usr/bin/env bash
# The game with a real screen reader: Orca over AT-SPI on a private X server
# under openbox, its speech going to espeak-ng and on to ALSA's null device.
# Keys are pressed with xdotool, and what Orca says is read from its debug
# log ("SPEECH OUTPUT: '...'"): the layout dialog, Space, undo, redo, the
# hint, Tab to the strip, the high-score list and Escape in the help window.
# Usage: tests/e2e/orca.sh GAME
set -euo pipefail
source "$(dirname "$0")/../../bench/xvfb.sh"
spiel="$1"

pids=()
ende() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    aufraeumen
}
trap ende EXIT

for programm in orca speech-dispatcher /usr/libexec/at-spi-bus-launcher dbus-daemon xdotool setpriv; do
    command -v "$programm" >/dev/null || { echo "missing: $programm (scripts/install-deps.sh)" >&2; exit 1; }
done

starte_xvfb
starte_fenstermanager openbox

# A home of its own: Orca's settings, speech-dispatcher's configuration and
# an ALSA default that swallows the sound.
export HOME="$arbeit/heim" XDG_CONFIG_HOME="$arbeit/heim/.config" XDG_DATA_HOME="$arbeit/heim/.local/share"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
LogDir "$arbeit"
EOF

mit_uns dbus-daemon --session --nofork --nopidfile --print-address=1 >"$arbeit/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$arbeit/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$arbeit/bus")"
# The accessibility bus: the launcher takes its own bus down when it is told
# to end, so it gets a TERM, not a KILL, when this script ends.
(exec setpriv --pdeathsig TERM /usr/libexec/at-spi-bus-launcher --launch-immediately) >/dev/null 2>&1 &
pids+=($!)
mit_uns speech-dispatcher -s -t 0 -c unix_socket -S "$arbeit/speechd.sock" -C "$XDG_CONFIG_HOME/speech-dispatcher" \
    >/dev/null 2>&1 &
pids+=($!)
export SPEECHD_ADDRESS="unix_socket:$arbeit/speechd.sock"
for _ in $(seq 100); do [ -S "$arbeit/speechd.sock" ] && break; sleep 0.05; done

protokoll="$arbeit/orca.log"
LANG=C.UTF-8 mit_uns orca --replace -u "$HOME/orca" --debug-file="$protokoll" >/dev/null 2>&1 &
pids+=($!)

# Waits until Orca says something that contains the text (a fixed string),
# after what the last wait found; the reader may run far behind the keys.
# The debug log grows fast, so only its new part is searched.
gelesen=0
hoert() {
    local text="$1" treffer frist=$((SECONDS + 90))
    while [ "$SECONDS" -lt "$frist" ]; do
        treffer=$(tail -c +"$((gelesen + 1))" "$protokoll" 2>/dev/null | grep -a -b -F -- "$text" |
                  grep -a -m1 "SPEECH OUTPUT: '" || true)
        if [ -n "$treffer" ]; then
            gelesen=$((gelesen + ${treffer%%:*} + 1))
            echo "heard: $text"
            return
        fi
        sleep 0.2
    done
    echo "Orca did not say: $text" >&2
    echo "--- what it said:" >&2
    grep -a "SPEECH OUTPUT: '" "$protokoll" | sed "s/^.*SPEECH OUTPUT: '//" >&2 || true
    exit 1
}
taste() { xdotool key --clearmodifiers "$@"; }

hoert "Screen reader on."
cd "$arbeit"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy mit_uns "$spiel" >/dev/null 2>&1 &
pids+=($!)

# The layout dialog: one focused object, the marked picture.
hoert "Spielfeldlayout wählen dialog"
hoert "Spielfeldlayout 1: Kreuz mit 33 Löchern"
taste Return
hoert "Spielfeld Kreuz mit 33 Löchern, 33 Steine"

taste space
hoert "Stein von Loch 17 genommen. Noch 32 Steine."
taste Up Up space
hoert "Stein auf Loch 5 ausgewählt."
taste Down Down space
hoert "Sprung von Loch 5 nach Loch 17, der Stein auf Loch 10 ist vom Brett. Noch 31 Steine."
taste ctrl+z
hoert "Zurückgenommen: Sprung von Loch 5 nach Loch 17, der Stein auf Loch 10 ist wieder da. Noch 32 Steine."
taste ctrl+y
hoert "Wiederholt: Sprung von Loch 5 nach Loch 17"
taste h
hoert "Tipp: Sprung von Loch"

# Tab to the strip: the current button, not just the tool bar.
taste Tab
hoert "Freier Start"
taste shift+Tab
hoert "Spielfeld Kreuz mit 33 Löchern, 31 Steine"

# The high-score list, empty, read as rows.
taste ctrl+b
hoert "Hier sind die Besten dialog Form 1, Kreuz mit 33 Löchern: noch kein Eintrag."
hoert "Form 4, Quadrat mit 49 Löchern: noch kein Eintrag."
taste Return
hoert "Spielfeld Kreuz mit 33 Löchern"

# Escape closes the help window.
taste F1
hoert "Pernola - Hilfe"
taste Escape
for _ in $(seq 100); do
    [ -z "$(xdotool search --onlyvisible --name '^Pernola - Hilfe' 2>/dev/null || true)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Pernola - Hilfe' 2>/dev/null || true)" ] || {
    echo "Escape does not close the help window" >&2
    exit 1
}
echo "Orca heard it all"
