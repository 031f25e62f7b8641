#!/usr/bin/env bash
# On a desktop with a window manager and no tray host the main window cannot withdraw into a
# tray: it is minimised instead and stays in the window manager's list of windows. Once a
# tray host has taken the icon, the next close hides the window into it.
. "$(dirname "$0")/lib.sh"
need_tools wmctrl xprop
start_bed_and_sim
start_x
start_wm
watch_maps
start_linkpanel
until_true 10 "main window" main_window_appeared
WINDOW=$(in_session xdotool search --name "^$TITLE\$" | head -n 1)

# The ICCCM state the window manager keeps (Normal, Iconic, or Withdrawn when the property
# is gone), the EWMH states, and whether the window is in the window manager's client list.
wm_state() {
    local s
    s=$(in_session xprop -id "$WINDOW" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }')
    echo "${s:-Withdrawn}"
}
net_states() { in_session xprop -id "$WINDOW" _NET_WM_STATE 2>/dev/null || true; }
listed() { in_session xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$WINDOW")"; }
iconic() { [[ $(wm_state) == Iconic ]]; }
withdrawn() { [[ $(wm_state) == Withdrawn ]] && ! listed; }

# A picture of the screen, kept beside the test's build files when SHOTS names a folder.
screenshot() {
    [[ -n ${SHOTS:-} ]] || return 0
    mkdir -p "$SHOTS"
    in_session import -window root "$SHOTS/$1.png"
    echo "screenshot: $SHOTS/$1.png"
}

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

# Back from the list (as a task list's click does), the close box again only minimises it.
in_session wmctrl -i -a "$WINDOW"
until_true 5 "window restored" main_window_shown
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
echo passed
