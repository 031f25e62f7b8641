#!/usr/bin/env bash
# At start the main window is shown, and it hides itself about 200 ms later; the tray icon
# stays. On X nothing of Wayland is loaded.
. "$(dirname "$0")/lib.sh"
start_desktop
start_linkpanel
until_true 10 "main window" main_window_shown
shown=$(now)
# To the window manager it is an application's own window, for its task list: of the
# normal type and transient for no other window.
props=$(in_session xprop -name "$TITLE" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR)
until_true 5 "hidden main window" main_window_hidden
hidden=$(now)
# The poll every 0.1 s and the start-up of xwininfo blur both ends by up to ~0.15 s.
visible=$(elapsed "$shown" "$hidden")
awk -v v="$visible" 'BEGIN { exit !(v < 0.6) }' || fail "the window stayed for $visible s"
echo "ok: visible for about $visible s"
[[ $props == *'_NET_WM_WINDOW_TYPE_NORMAL'* && $props != *'_DIALOG'* ]] ||
    fail "the main window is not a normal window: $props"
[[ $props == *'WM_TRANSIENT_FOR:  not found'* ]] || fail "the main window is transient: $props"
until_true 10 "tray icon" icon_present
sleep 1
main_window_hidden || fail "the window came back"
icon_present || fail "the icon went away"
pid=$(linkpanel_pid) || fail "no linkpanel process under $LP_PID"
! grep -m 1 -E 'libwayland|linkpanel-wayland' "/proc/$pid/maps" || fail "Wayland code is loaded on X"
echo passed
