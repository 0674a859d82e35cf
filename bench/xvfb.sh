# Shared by the measurement scripts (sourced, not run): a private Xvfb and a
# fresh working directory holding the game's sound and help files. Both go
# away when the script ends.

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
arbeit="$(mktemp -d)"
xvfb_pid=""

aufraeumen() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

cp "$quelle"/assets/sound/* "$quelle"/assets/help/* "$arbeit"/

# Starts Xvfb on the first free display and exports DISPLAY. XVFB_SCHIRM sets
# the screen (default 1024x768x24).
starte_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCHIRM:-1024x768x24}" -nolisten tcp -noreset 3>"$arbeit/anzeige" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$arbeit/anzeige" ] && break
        sleep 0.05
    done
    [ -s "$arbeit/anzeige" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
    export QT_QPA_PLATFORM=xcb
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="$arbeit/laufzeit"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    unset WAYLAND_DISPLAY
}
