#!/usr/bin/env bash
# TrayIcon added while a tray host is already there, on a desktop with a session bus: the icon
# goes to the host before Add returns (the driver's "shown 1" for the add), not from the event
# loop, which the program first runs after its window is shown. Once with trayer (XEmbed; the
# bus has no watcher) and once with a StatusNotifier watcher beside it, which is preferred.
[[ -n ${IN_PRIVATE_NETNS:-} ]] || exec env IN_PRIVATE_NETNS=1 "$(dirname "$0")/in-netns.sh" "$0" "$@"
: "${TRAY_DRIVER:?}" "${FAKE_WATCHER:?}"
APP_CLASS=tray-driver
. "$(dirname "$0")/../lib/bed.sh"
. "$LIB/desktop.sh"
need_tools Xvfb trayer dbus-daemon xwininfo

# added_at_once HOST: a new driver, told to add its icon, says it is shown at once.
added_at_once() {
    mkfifo "$WORK/$1.in"
    in_session "$TRAY_DRIVER" <"$WORK/$1.in" >"$WORK/$1.log" 2>&1 &
    stop_at_end $!
    exec 9>"$WORK/$1.in"
    echo 'add Router : Not connected\nISP : Not connected\nNetwork name : NULL' >&9
    until_true 5 "the driver's answer ($1)" grep -q '^shown' "$WORK/$1.log"
    [[ $(grep -m 1 '^shown' "$WORK/$1.log") == 'shown 1' ]] ||
        fail "$1: the icon was not with the host when Add returned"
}

start_x
start_bus
start_tray
added_at_once xembed
until_true 5 "icon docked in trayer" icon_present

in_session "$FAKE_WATCHER" >"$WORK/watcher.log" 2>&1 &
stop_at_end $!
until_true 5 "watcher" grep -q '^watching' "$WORK/watcher.log"
added_at_once sni
until_true 5 "registration with the watcher" grep -q '^registered ' "$WORK/watcher.log"
echo passed
