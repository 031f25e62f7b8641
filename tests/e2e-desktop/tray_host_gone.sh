#!/usr/bin/env bash
# The tray host goes away and is not restarted (xfce4-panel killed): the window hidden in its
# tray must stay reachable. After a few seconds without a host it is minimised, as without a
# tray, stays in the window manager's list, and a second start shows it; when a panel is
# back, the icon is in it again and the next close withdraws the window into it.
. "$(dirname "$0")/lib.sh"
need_tools xfce4-panel busctl wmctrl xprop
start_bed_and_sim
start_x
start_wm
start_bus
start_xfce_panel
watch_maps
start_linkpanel
until_true 10 "main window" main_window_appeared
main_window_id
until_true 10 "item registered with the panel" nonempty item
until_true 5 "window hidden into the panel" withdrawn

kill "$PANEL_PID"
until_true 10 "panel's end" process_gone "$PANEL_PID"
gone=$(now)
# A host may come back within a moment (a panel that restarts): no loss yet.
sleep 1
withdrawn || fail "1 s after the panel ended the window is $(wm_state), not still withdrawn"
until_true 10 "window minimised once the panel had gone" iconic_and_listed
echo "ok: minimised $(elapsed "$gone" "$(now)") s after the panel ended"
screenshot tray_host_gone-minimised
process_gone "$LP_PID" && fail "the program ended"

# With no host the icon shows nowhere: starting the program again shows the window.
start_again
until_true 5 "window shown by a second start" main_window_shown
[[ $(wm_state) == Normal ]] || fail "shown by a second start the window is $(wm_state)"
echo "ok: a second start showed the window"

# A panel again: the item registers with it, and a close withdraws the window into it.
start_xfce_panel
until_true 15 "item registered with the new panel" nonempty item
in_session wmctrl -i -c "$WINDOW"
until_true 5 "window withdrawn into the new panel" withdrawn
echo passed
