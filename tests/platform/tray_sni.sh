#!/usr/bin/env bash
# TrayIcon on a StatusNotifier host (D-Bus) that appears after the icon was added: the icon
# registers with it, and the host's activation is reported as the double-click, since such a host never
# delivers a double-click. The stand-in watcher stays here rather than a real host: it reports
# each registration and activates at once, so the driver's report can be matched to it;
# tests/e2e-desktop/xfce_panel.sh and sway_waybar.sh check real hosts.
[[ -n ${IN_PRIVATE_NETNS:-} ]] || exec env IN_PRIVATE_NETNS=1 "$(dirname "$0")/in-netns.sh" "$0" "$@"
: "${TRAY_DRIVER:?}" "${FAKE_WATCHER:?}"
APP_CLASS=tray-driver
. "$(dirname "$0")/../lib/bed.sh"
. "$LIB/desktop.sh"
need_tools Xvfb dbus-daemon xwininfo

start_x
start_bus
mkfifo "$WORK/driver.in"
in_session "$TRAY_DRIVER" <"$WORK/driver.in" >"$WORK/driver.log" 2>&1 &
stop_at_end $!
exec 9>"$WORK/driver.in"
echo 'add Router : Not connected\nISP : Not connected\nNetwork name : NULL' >&9
sleep 1.5
grep -qx 'shown 0' "$WORK/driver.log" || fail "the icon was shown before any host existed"
in_session "$FAKE_WATCHER" >"$WORK/watcher.log" 2>&1 &
stop_at_end $!
until_true 10 "registration with the host" grep -q '^registered ' "$WORK/watcher.log"
until_true 10 "activation" grep -q '^activated ok' "$WORK/watcher.log"
until_true 3 "a double-click for the activation" grep -qx 'notify MOUSE_LEFT_DOUBLE_CLICK' "$WORK/driver.log"
echo passed
