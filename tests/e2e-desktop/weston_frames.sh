#!/usr/bin/env bash
# Under headless weston, a compositor that draws no window frames (no xdg-decoration, as on
# GNOME), the monitor native on Wayland keeps the frame Qt draws itself: its decoration
# plugin is loaded once the window is shown. The session runs as nobody, like sway's.
. "$(dirname "$0")/lib.sh"
need_tools weston setpriv dbus-daemon
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "qt6-wayland is not installed"
start_bed_and_sim

SESSION_HOME=$WORK/session
chmod 711 "$WORK"
wayland_home "$SESSION_HOME"
SESSION_BUS="unix:path=$SESSION_HOME/run/bus"
in_wayland dbus-daemon --session --nofork --address="$SESSION_BUS" >"$WORK/dbus.log" 2>&1 &
stop_at_end $!
until_true 5 "session bus" test -S "$SESSION_HOME/run/bus"
in_wayland weston --backend=headless-backend.so --socket=wayland-1 >"$WORK/weston.log" 2>&1 &
stop_at_end $!
until_true 10 "compositor" test -S "$SESSION_HOME/run/wayland-1"
WAYLAND_PATH=$SESSION_HOME/run/wayland-1

in_wayland "$LINKPANEL" >"$WORK/linkpanel.log" 2>&1 &
LP_PID=$!
stop_at_end "$LP_PID"
# The monitor's process, once the bed and setpriv have exec'd it: the job itself or a child.
linkpanel_pid() {
    local c
    for c in $LP_PID $(pgrep -P "$LP_PID" || true); do
        [[ $(cat "/proc/$c/comm" 2>/dev/null) == linkpanel ]] && { echo "$c"; return 0; }
    done
    return 1
}
until_true 5 "linkpanel process" linkpanel_pid
pid=$(linkpanel_pid)
until_true 10 "window frame drawn by Qt" grep -q wayland-decoration-client "/proc/$pid/maps"
echo "ok: Qt draws the frame ($(grep -o -m 1 'wayland-decoration-client/[^ ]*' "/proc/$pid/maps"))"
echo passed
