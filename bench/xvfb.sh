# Shared by the measurement scripts and the window-manager tests (sourced,
# not run): a private Xvfb, if asked a window manager on it, and a fresh
# working directory holding the game's sound and help files. All go away when
# the script ends.

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
arbeit="$(mktemp -d)"
xvfb_pid=""
wm_pid=""

# Stops the window manager and the X server, if they run.
stoppe_xvfb() {
    local p
    for p in "$wm_pid" "$xvfb_pid"; do
        if [ -n "$p" ]; then kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; fi
    done
    wm_pid=""
    xvfb_pid=""
}

aufraeumen() {
    stoppe_xvfb
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

cp "$quelle"/assets/sound/* "$quelle"/assets/help/* "$arbeit"/

# Starts a program in the background (call it with &) that the kernel kills
# as soon as this shell ends, however it ends (setpriv from util-linux): a
# killed script leaves nothing behind. The background shell becomes the
# program, so $! is its process.
mit_uns() { exec setpriv --pdeathsig KILL "$@"; }

# Starts Xvfb on the first free display and exports DISPLAY. XVFB_SCHIRM sets
# the screen (default 1024x768x24).
starte_xvfb() {
    rm -f "$arbeit/anzeige"
    mit_uns Xvfb -displayfd 3 -screen 0 "${XVFB_SCHIRM:-1024x768x24}" -nolisten tcp -noreset 3>"$arbeit/anzeige" 2>/dev/null &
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
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    fi
    unset WAYLAND_DISPLAY
}

# Starts a window manager (openbox or metacity) on the display and waits
# until it has taken over the screen; "keiner" starts none.
starte_fenstermanager() {
    case "$1" in
        keiner) return ;;
        openbox) mit_uns openbox --sm-disable >/dev/null 2>&1 & ;;
        metacity) mit_uns metacity --sm-disable >/dev/null 2>&1 & ;;
        *) echo "unknown window manager: $1" >&2; exit 1 ;;
    esac
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return
        sleep 0.05
    done
    echo "$1 did not take over the screen" >&2
    exit 1
}
