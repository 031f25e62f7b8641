#!/usr/bin/env bash
# TrayIcon on an XEmbed tray (trayer) under an X server of its own: the icon waits for a
# host that starts late, shows the not-connected then the connected picture, maps the
# mouse as the window expects (a single click nothing, a double-click and the right
# button reported as such, and the menu), and the menu's "Exit" removes the icon and ends with code 0.
[[ -n ${IN_PRIVATE_NETNS:-} ]] || exec env IN_PRIVATE_NETNS=1 "$(dirname "$0")/in-netns.sh" "$0" "$@"
: "${TRAY_DRIVER:?}"
APP_CLASS=tray-driver
. "$(dirname "$0")/../lib/bed.sh"
. "$LIB/desktop.sh"
need_tools Xvfb trayer xdotool xwininfo import convert

start_x
mkfifo "$WORK/driver.in"
in_session "$TRAY_DRIVER" <"$WORK/driver.in" >"$WORK/driver.log" 2>&1 &
DRIVER=$!
stop_at_end "$DRIVER"
exec 9>"$WORK/driver.in"
say() { echo "$*" >&9; }
said() { grep -cx "$1" "$WORK/driver.log" || true; }

say 'add Router : Not connected\nISP : Not connected\nNetwork name : NULL'
until_true 5 "driver" at_least 1 said 'shown 0'
sleep 1
start_tray
until_true 5 "icon after the host started" icon_present
until_true 2 "not-connected picture" icon_is red

say 'modify 128  Router : Connected \n ISP : Connected \n Network name : wireless'
until_true 3 "connected picture" icon_is green
say 'modify 175  Router : Not connected \n ISP : Not connected \n Network name : NULL'
until_true 3 "not-connected picture again" icon_is red

click_icon 1
sleep 0.8
[[ $(grep -c '^notify' "$WORK/driver.log" || true) == 0 ]] || fail "a single click was reported"
click_icon 1 2
until_true 3 "a double-click" exactly 1 said 'notify MOUSE_LEFT_DOUBLE_CLICK'
sleep 0.5
[[ $(said 'notify MOUSE_LEFT_DOUBLE_CLICK') == 1 ]] ||
    fail "one double-click gave $(said 'notify MOUSE_LEFT_DOUBLE_CLICK') messages"

open_tray_menu 3 "tray menu"
until_true 3 "the right button" exactly 1 said 'notify MOUSE_RIGHT_DOWN'
menu_item first # "Open"
until_true 3 '"Open"' exactly 1 said 'command ID_TRAY_OPEN'
open_tray_menu 3 "tray menu again"
menu_item last # "Exit"
until_true 3 "end after Exit" process_gone "$DRIVER"
code=$(exit_code_of "$DRIVER")
[[ $code == 0 ]] || fail "Exit ended with code $code"
[[ $(said 'command ID_TRAY_EXIT') == 1 ]] || fail '"Exit" was not reported'
icon_present && fail "the icon is still in the tray"
echo passed
