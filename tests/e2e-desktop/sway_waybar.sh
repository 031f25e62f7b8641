#!/usr/bin/env bash
# Under headless sway with waybar's tray (a StatusNotifier host), the monitor running
# natively on Wayland: the window maps and goes about 200 ms later, the item registers with
# waybar's watcher, Activate brings the window back with the focus, and the menu's "Exit"
# ends the program with code 0. It is started as some launchers and compositors start
# programs: connected already, the socket handed over in WAYLAND_SOCKET, no WAYLAND_DISPLAY.
# sway refuses to run as root: the session (bus, compositor, bar, monitor) runs as nobody, in
# the bed's PC namespace.
. "$(dirname "$0")/lib.sh"
need_tools sway waybar swaymsg grim busctl setpriv
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "qt6-wayland is not installed"
PYTHON=/usr/bin/python3
start_bed_and_sim

SESSION_HOME=$WORK/session
start_sway

# Its frame as sway has it: "normal", "pixel", "none", or "csd" (the program's own).
window_border() { our_window 'n.get("border", "")'; }
# sway's window events from before the monitor starts: the window's first showing, about
# 200 ms long, is in them however busy the machine, where a look at the tree every 0.1 s
# may miss it. One event a line; a subscriber to tick events gets one at once, which shows
# that the subscription is in place.
in_wayland stdbuf -oL swaymsg -r -m -t subscribe '["window", "tick"]' >"$WORK/sway-events.log" 2>&1 &
stop_at_end $!
until_true 5 "subscription to sway's window events" grep -q '"first"' "$WORK/sway-events.log"
# window_events CHANGE: how many events of that change sway told of our window.
window_events() {
    "$PYTHON" -c '
import json, sys
n = 0
for line in open(sys.argv[1]):
    try:
        e = json.loads(line)
    except ValueError:
        continue
    c = e.get("container") or {}
    if e.get("change") == sys.argv[2] and c.get("app_id") == "linkpanel":
        n += 1
print(n)' "$WORK/sway-events.log" "$1"
}
in_wayland "$PYTHON" -c "$WAYLAND_HANDOVER" "$LINKPANEL" >"$WORK/linkpanel.log" 2>&1 &
LP_PID=$!
stop_at_end "$LP_PID"
until_true 10 "window mapped" at_least 1 window_events new
until_true 5 "window gone" at_least 1 window_events close
[[ -z $(sway_window) ]] || fail "the window is still in sway's tree"
echo "ok: mapped, then gone"
until_true 10 "item registered with waybar" nonempty item
read -r SERVICE ITEM_PATH <<<"$(item)"
echo "ok: registered as $SERVICE $ITEM_PATH"
sleep 1
[[ -n ${SHOTS:-} ]] && { mkdir -p "$SHOTS"; chmod 777 "$SHOTS"; in_wayland grim "$SHOTS/waybar.png" && echo "screenshot: $SHOTS/waybar.png"; }

bus call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem Activate ii 0 0
until_true 5 "window back with the focus" eval '[[ $(sway_window) == focused ]]'
echo "ok: Activate brought the window back focused"

# sway draws the frames of windows that leave the choice to it: the frame is sway's ("csd"
# would be Qt's own), and no OpenGL stack is loaded just to learn whether Qt could draw one.
border=$(window_border)
[[ -n $border && $border != csd ]] || fail "window frame: border '$border', not drawn by sway"
echo "ok: sway draws the frame (border $border)"
pid=$(linkpanel_pid) || fail "no linkpanel process under $LP_PID"
maps=/proc/$pid/maps
grep -q libqwayland "$maps" || fail "the monitor is not on Qt's wayland platform"
! grep -m 1 -E 'libEGL_mesa|swrast_dri' "$maps" || fail "an OpenGL stack is loaded"
echo "ok: no EGL or software renderer loaded"
[[ -n ${SHOTS:-} ]] && in_wayland grim "$SHOTS/sway-window.png" && echo "screenshot: $SHOTS/sway-window.png"

click_exported_menu Exit
until_true 5 "program's end by Exit" process_gone "$LP_PID"
code=$(exit_code_of "$LP_PID")
[[ $code == 0 ]] || fail "Exit ended with code $code"
echo passed
