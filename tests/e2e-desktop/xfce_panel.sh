#!/usr/bin/env bash
# Under a real tray host, xfce4-panel's systray (a StatusNotifier watcher and host), the
# monitor's item is checked by what the host's bus says: registered when the panel starts
# 5 s after the monitor and again after the panel restarts, its tooltip the status text cut
# at 63 characters, Activate showing the window, the exported menu's "Open" and "Exit".
. "$(dirname "$0")/lib.sh"
need_tools xfce4-panel busctl wmctrl
start_bed_and_sim
start_x
start_wm
start_bus

watch_maps
start_linkpanel
until_true 10 "main window" main_window_appeared
sleep 5
start_xfce_panel
until_true 10 "item registered with the panel started 5 s late" nonempty item
read -r SERVICE ITEM_PATH <<<"$(item)"
echo "ok: registered as $SERVICE $ITEM_PATH"

tooltip() { bus get-property "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem ToolTip; }
# Connected to the simulator: exactly the 63 characters of the status form.
WANT='" Router : Connected \n ISP : Connected \n Network name : wireless"'
until_true 25 "connected tooltip" eval '[[ $(tooltip) == *"$WANT"* ]]'
echo "ok: tooltip $(tooltip)"
sleep 1
screenshot xfce4-panel

# The panel's click: Activate shows the (minimised) window.
bus call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem Activate ii 0 0
until_true 5 "window shown by Activate" main_window_shown
in_session wmctrl -c "$TITLE"
until_true 5 "window hidden into the panel" main_window_hidden

# The exported menu: "Open" and "Exit" by their ids in the layout.
click_exported_menu Open
until_true 5 "window shown by the menu's Open" main_window_shown
echo "ok: Activate and Open show the window"

# The panel restarts: the item comes back.
kill "$PANEL_PID"
until_true 10 "panel's end" process_gone "$PANEL_PID"
start_xfce_panel
until_true 15 "item registered again after the panel restarted" nonempty item
read -r SERVICE ITEM_PATH <<<"$(item)"
echo "ok: registered again"

click_exported_menu Exit
until_true 5 "program's end by Exit" process_gone "$LP_PID"
code=$(exit_code_of "$LP_PID")
[[ $code == 0 ]] || fail "Exit ended with code $code"
echo passed
