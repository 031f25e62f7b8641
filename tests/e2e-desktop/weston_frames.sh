#!/usr/bin/env bash
# Under headless weston, a compositor that draws no window frames (no xdg-decoration, as on
# GNOME), the monitor native on Wayland keeps the frame Qt draws itself: its decoration
# plugin is loaded once the window is shown. The session runs as nobody, like sway's.
. "$(dirname "$0")/lib.sh"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "qt6-wayland is not installed"
start_bed_and_sim

SESSION_HOME=$WORK/session
start_weston

in_wayland "$LINKPANEL" >"$WORK/linkpanel.log" 2>&1 &
LP_PID=$!
stop_at_end "$LP_PID"
until_true 5 "linkpanel process" linkpanel_pid
pid=$(linkpanel_pid)
until_true 10 "window frame drawn by Qt" grep -q wayland-decoration-client "/proc/$pid/maps"
echo "ok: Qt draws the frame ($(grep -o -m 1 'wayland-decoration-client/[^ ]*' "/proc/$pid/maps"))"
echo passed
