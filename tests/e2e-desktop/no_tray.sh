#!/usr/bin/env bash
# On a desktop with a window manager and no tray host the main window cannot withdraw into a
# tray: it is minimised instead and stays in the window manager's list of windows, and
# starting the program again shows it. Once a tray host has taken the icon, the next close
# hides the window into it; once that host has gone, the window is minimised again.
. "$(dirname "$0")/lib.sh"
need_tools wmctrl xprop xev stdbuf
start_bed_and_sim
start_x
start_wm
watch_maps
start_linkpanel
until_true 10 "main window" main_window_appeared
main_window_id

sleep 3
[[ $(wm_state) == Iconic ]] || fail "3 s after start the window is $(wm_state), not iconified"
[[ $(net_states) == *_NET_WM_STATE_HIDDEN* ]] || fail "not hidden for the window manager: $(net_states)"
listed || fail "the iconified window is not in the window manager's list"
process_gone "$LP_PID" && fail "the program ended"
echo "ok: iconified and listed without a tray"
# The window manager's own list of windows (a middle click on the desktop) offers it.
in_session xdotool mousemove 400 300 click 2
sleep 0.5
screenshot no_tray-iconified
in_session xdotool key Escape

# Started again, the way back without a tray: the running copy shows its window with the
# focus and takes over the launch's startup id; the second copy ends quietly.
# The launch's feedback (a busy pointer) ends with a startup-notification message to the root
# window, heard here as a client message.
{ in_session stdbuf -oL xev -root -event property 2>/dev/null >"$WORK/root-events.log"; } &
stop_at_end $!
sleep 0.5
start_again DESKTOP_STARTUP_ID="second-start-$$"
until_true 5 "window shown by a second start" main_window_shown
until_true 5 "the shown window focused" main_window_focused
[[ $(wm_state) == Normal ]] || fail "shown by a second start the window is $(wm_state)"
in_session xprop -id "$WINDOW" _NET_STARTUP_ID | grep -q "\"second-start-$$\"" ||
    fail "the launch's id is not on the window: $(in_session xprop -id "$WINDOW" _NET_STARTUP_ID)"
until_true 5 "the launch's feedback ended" grep -q 'message_type .*(_NET_STARTUP_INFO_BEGIN)' "$WORK/root-events.log"
screenshot no_tray-second-start
echo "ok: a second start showed the window"
# The request is no close-for-real: the close box again only minimises it.
in_session wmctrl -i -c "$WINDOW"
until_true 5 "window iconified by a close" iconic
listed || fail "the closed window left the window manager's list"

# A tray host comes and takes the icon; from then on a close withdraws the window into it.
start_tray
until_true 10 "tray icon" icon_present
in_session wmctrl -i -a "$WINDOW"
until_true 5 "window restored" main_window_shown
in_session wmctrl -i -c "$WINDOW"
until_true 5 "window withdrawn by a close" withdrawn
process_gone "$LP_PID" && fail "the close ended the program"
click_icon 1 2
until_true 5 "window shown by a double-click" main_window_shown
[[ $(wm_state) == Normal ]] || fail "opened from the tray the window is $(wm_state)"

# The tray host goes and none comes: the window hidden in it is minimised again.
in_session wmctrl -i -c "$WINDOW"
until_true 5 "window withdrawn by a close" withdrawn
kill "$TRAY_PID"
until_true 10 "window minimised once the tray host had gone" iconic_and_listed
echo passed
