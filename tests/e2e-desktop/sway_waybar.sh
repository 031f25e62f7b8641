#!/usr/bin/env bash
# Under headless sway with waybar's tray (a StatusNotifier host), the monitor running
# natively on Wayland: the window maps and goes about 200 ms later, the item registers with
# waybar's watcher, Activate brings the window back with the focus, and the menu's "Exit"
# ends the program with code 0. sway refuses to run as root: the session (bus, compositor,
# bar, monitor) runs as nobody, in the bed's PC namespace.
. "$(dirname "$0")/lib.sh"
need_tools sway waybar swaymsg grim busctl setpriv
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "qt6-wayland is not installed"
PYTHON=/usr/bin/python3
USER_ID=65534
start_bed_and_sim

# The session's home in the work folder (which the user may cross, not read), owned by the
# user it runs as; its runtime directory mode 0700.
chmod 711 "$WORK"
HOME_DIR=$WORK/session
mkdir -p -m 700 "$HOME_DIR/run" "$HOME_DIR/config/sway" "$HOME_DIR/config/waybar"
cat >"$HOME_DIR/config/sway/config" <<'CONFIG'
output HEADLESS-1 resolution 800x600
CONFIG
cat >"$HOME_DIR/config/waybar/config" <<'CONFIG'
{ "layer": "top", "position": "top", "height": 26, "modules-right": ["tray"],
  "tray": { "icon-size": 20, "spacing": 4 } }
CONFIG
chown -R "$USER_ID:$USER_ID" "$HOME_DIR"
BUS="unix:path=$HOME_DIR/run/bus"

as_user() {
    in_pc setpriv --reuid="$USER_ID" --regid="$USER_ID" --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" XDG_RUNTIME_DIR="$HOME_DIR/run" \
        XDG_CONFIG_HOME="$HOME_DIR/config" DBUS_SESSION_BUS_ADDRESS="$BUS" \
        WAYLAND_DISPLAY=wayland-1 "$@"
}
as_user dbus-daemon --session --nofork --address="$BUS" >"$WORK/dbus.log" 2>&1 &
stop_at_end $!
until_true 5 "session bus" test -S "$HOME_DIR/run/bus"
as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway >"$WORK/sway.log" 2>&1 &
stop_at_end $!
until_true 10 "compositor" test -S "$HOME_DIR/run/wayland-1"
sway_msg() { as_user swaymsg -s "$SWAYSOCK" "$@"; }
until_true 10 "sway's socket" eval 'SWAYSOCK=$(ls "$HOME_DIR"/run/sway-ipc.*.sock 2>/dev/null | head -n 1); [[ -n $SWAYSOCK ]]'
as_user waybar >"$WORK/waybar.log" 2>&1 &
stop_at_end $!
bus() { as_user busctl --user "$@"; }
watcher() {
    bus get-property org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.kde.StatusNotifierWatcher "$@" 2>/dev/null
}
until_true 15 "waybar's watcher" eval 'watcher IsStatusNotifierHostRegistered | grep -q true'

# Our window in sway's tree: "focused" or "unfocused" while mapped, nothing otherwise.
window() {
    sway_msg -t get_tree | "$PYTHON" -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("app_id") == "linkpanel" and n.get("name", "").startswith("Wavecastor"):
        print("focused" if n.get("focused") else "unfocused")'
}
item() {
    watcher RegisteredStatusNotifierItems | grep -o '"[^"]*"' | tr -d '"' | head -n 1 |
        sed 's|^\([^/]*\)\(/.*\)$|\1 \2|'
}

as_user env QT_QPA_PLATFORM=wayland "$LINKPANEL" >"$WORK/linkpanel.log" 2>&1 &
LP_PID=$!
stop_at_end "$LP_PID"
until_true 10 "window mapped" nonempty window
mapped=$(now)
until_true 5 "window gone" eval '[[ -z $(window) ]]'
echo "ok: on screen for about $(elapsed "$mapped" "$(now)") s"
until_true 10 "item registered with waybar" nonempty item
read -r SERVICE ITEM_PATH <<<"$(item)"
echo "ok: registered as $SERVICE $ITEM_PATH"
sleep 1
[[ -n ${SHOTS:-} ]] && { mkdir -p "$SHOTS"; chmod 777 "$SHOTS"; as_user grim "$SHOTS/waybar.png" && echo "screenshot: $SHOTS/waybar.png"; }

bus call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem Activate ii 0 0
until_true 5 "window back with the focus" eval '[[ $(window) == focused ]]'
echo "ok: Activate brought the window back focused"
[[ -n ${SHOTS:-} ]] && as_user grim "$SHOTS/sway-window.png" && echo "screenshot: $SHOTS/sway-window.png"

click_exported_menu Exit
until_true 5 "program's end by Exit" process_gone "$LP_PID"
code=$(exit_code_of "$LP_PID")
[[ $code == 0 ]] || fail "Exit ended with code $code"
echo passed
