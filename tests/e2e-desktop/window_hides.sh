#!/usr/bin/env bash
# At start the main window is shown, and it hides itself about 200 ms later; the tray icon
# stays. On X nothing of Wayland is loaded.
. "$(dirname "$0")/lib.sh"
start_desktop
watch_maps
start_linkpanel
until_true 10 "main window" main_window_appeared
# To the window manager it is an application's own window, for its task list: of the
# normal type and transient for no other window.
props=$(in_session xprop -name "$TITLE" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR)
until_true 5 "hidden main window" main_window_hidden
id=$(main_window_xid)
# From the X server's map to its unmap, as xev heard them.
visible=$(elapsed "$(map_times "$id" Map | head -n 1)" "$(map_times "$id" Unmap | head -n 1)")
awk -v v="$visible" 'BEGIN { exit !(v < 0.6) }' || fail "the window stayed for $visible s"
echo "ok: visible for $visible s"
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
