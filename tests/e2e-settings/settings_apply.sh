#!/usr/bin/env bash
# A settings change through the real dialogs: "Options", a new SSID and channel, "Save /
# Restart", the old password. The router gets five identical set datagrams that keep the
# current password; after its restart, once discovery has found it again, "Open" asks for
# and gets the router's information. Then the router reports a PPPoE link whose Internet
# status fails: after the alert box the router gets the reboot text. The whole run is
# captured on the router's side and checked with the Wireshark dissector.
# SHOT=FILE keeps a picture of the settings dialog, CAPTURE=FILE the capture.
. "$(dirname "$0")/../e2e-desktop/lib.sh"
. "$(dirname "$0")/dialogs.sh"

need_tools dumpcap
bed_up
start_sim --restart-ms 4000
# Not through in_rt, whose subshell would be $!: the INT at the end must reach dumpcap.
"$BED" exec "$NAME" rt dumpcap -q -i eth0 -f 'udp port 7000' -w "$WORK/run.pcapng" >"$WORK/dumpcap.log" 2>&1 &
DUMPCAP=$!
stop_at_end "$DUMPCAP"
until_true 10 "capture start" grep -q 'Capturing on' "$WORK/dumpcap.log"
start_x
start_wm
start_tray
start_linkpanel

# The tray menu's first item, "Open".
tray_open() {
    open_tray_menu 5 "tray menu"
    menu_item first
}

until_true 10 "tray icon" icon_present
until_true 5 "hidden main window" main_window_hidden
until_true 15 "connection" icon_is green
click_icon 1 2
until_true 5 "window shown by a double-click" main_window_shown

# "Options" (164, 205, 73 x 14 in the main window's 281 x 222).
replies=$(count_of tx '[0-9]+' '..34')
click_at "$TITLE" 281 222 200 212
until_true 5 "settings dialog" nonempty geometry Settings
until_true 5 "settings reply" at_least $((replies + 1)) count_of tx '[0-9]+' '..34'
sleep 0.3

# SSID (IDC_SSID at 85, 77, 119 x 12 in 213 x 126): all of it replaced.
focus_on Settings
click_at Settings 213 126 144 83
in_session xdotool key ctrl+a type --delay 30 newnet
# Channel (IDC_CHANNEL_LIST at 85, 92): the drop-down's own keys, to the last entry, "11".
click_at Settings 213 126 98 98
sleep 0.3
in_session xdotool key End Return
sleep 0.3
if [[ -n ${SHOT:-} ]]; then in_session import -window root "$SHOT"; fi

save_with_password admin

expected=0102a8c0031f3200$(padded admin 16)$(padded newnet 33)0b
mapfile -t sets < <(grep -E ' rx [0-9.:]+ 58 ' "$WORK/sim.log" | awk '{ print $NF }')
((${#sets[@]} == 5)) || fail "${#sets[@]} set datagrams"
for s in "${sets[@]}"; do [[ $s == "$expected" ]] || fail "set datagram $s, expected $expected"; done
grep -qx '# set password=admin ssid=newnet channel=11' "$WORK/sim.log" || fail "no set note"
echo "ok: five set datagrams, all $expected"

# The window emptied itself and forgot the router's address, so requests now carry the
# broadcast addressee, which the router ignores: only the failed polls bring back discovery.
discoveries=$(count_of tx '[0-9]+' 0201)
until_true 30 "discovery reply after the restart" at_least $((discoveries + 1)) count_of tx '[0-9]+' 0201
sleep 1
info_rx=$(grep -cE ' rx [0-9.:]+ [0-9]+ 0102a8c00129' "$WORK/sim.log" || true)
info_tx=$(count_of tx '[0-9]+' 0233)
sim wan ppp
tray_open
until_true 5 "window shown by Open" main_window_shown
at_rx() { grep -cE ' rx [0-9.:]+ [0-9]+ 0102a8c00129' "$WORK/sim.log" || true; }
until_true 5 "router information request" at_least $((info_rx + 1)) at_rx
until_true 5 "router information reply" at_least $((info_tx + 1)) count_of tx '[0-9]+' 0233
echo "ok: the router's information again after the restart"

# A PPPoE link that keeps failing: two failed polls make the Internet lost, six more bring
# the alert, and once it is acknowledged the reboot text goes out.
sim status FAIL
windows() { window_search --onlyvisible --name "^$TITLE\$" 2>/dev/null || true; }
shown=$(windows | wc -l)
more_windows() { (($(windows | wc -l) > shown)); }
until_true 75 "PPPoE alert" more_windows
in_session xdotool windowactivate --sync "$(windows | tail -n 1)" key Return
reboots() { grep -cE ' rx [0-9.:]+ 30 6b6f70616e69' "$WORK/sim.log" || true; }
until_true 10 "reboot text" at_least 1 reboots
sleep 1
echo "ok: $(reboots) reboot datagrams after the alert"

kill -INT "$DUMPCAP"
wait "$DUMPCAP" 2>/dev/null || true
[[ -z ${CAPTURE:-} ]] || cp "$WORK/run.pcapng" "$CAPTURE"
"$(dirname "$0")/../wireshark/whole_run.sh" "$WORK/run.pcapng"
echo passed
