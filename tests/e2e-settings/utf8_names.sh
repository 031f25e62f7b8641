#!/usr/bin/env bash
# Network names outside ASCII, end to end: the simulator reports the UTF-8 SSID "Café Łódź"
# and router name "Routeur-é"; the window and the tooltip show them (pictures kept for a
# look: SHOTS=DIR). Then a new SSID with letters outside Latin-1 and a 3-byte sign, typed
# through "Options", "Save / Restart" and the old password, reaches the router as its exact
# UTF-8 bytes, in five identical set datagrams.
. "$(dirname "$0")/../e2e-desktop/lib.sh"
. "$(dirname "$0")/dialogs.sh"

SSID='Café Łódź'
NEW_SSID='Żółw € ñ'
bed_up
start_sim --ssid "$SSID" --name 'Routeur-é' --restart-ms 4000
start_x
# Keys of their own for the new SSID's letters outside the keymap, before the program starts.
# Otherwise xdotool binds each such letter to a spare key just before pressing it, and the
# program may read that key by the map it had: the first letter went missing now and then.
spare=($(in_session xmodmap -pke | awk 'NF == 3 && $1 == "keycode" { print $2 }' | tail -n 5))
((${#spare[@]} == 5)) || fail "no five spare keys in the keymap"
i=0
for keysym in Zabovedot oacute lstroke EuroSign ntilde; do
    in_session xmodmap -e "keycode ${spare[i]} = $keysym"
    i=$((i + 1))
done
start_wm
start_tray
start_linkpanel
keep() { [[ -z ${SHOTS:-} ]] || cp "$WORK/$1" "$SHOTS/$1"; }

until_true 10 "tray icon" icon_present
until_true 15 "connection" icon_is green
# The tooltip: the pointer rests on the icon until it shows.
read -r _ w h x y <<<"$(icon_window)"
in_session xdotool mousemove $((x + w / 2)) $((y + h / 2))
sleep 2.5
in_session import -window root "$WORK/tooltip.png"
keep tooltip.png
in_session xdotool mousemove 400 400

# The double-click asks for the router's information: its replies counted from before it.
info=$(count_of tx '[0-9]+' '..33')
click_icon 1 2
until_true 5 "window shown by a double-click" main_window_shown
until_true 5 "router information" at_least $((info + 1)) count_of tx '[0-9]+' '..33'
sleep 0.5
shot_of "$TITLE" "$WORK/window.png"
keep window.png

# "Options" (164, 205, 73 x 14 in the main window's 281 x 222).
replies=$(count_of tx '[0-9]+' '..34')
click_at "$TITLE" 281 222 200 212
until_true 5 "settings dialog" nonempty geometry Settings
until_true 5 "settings reply" at_least $((replies + 1)) count_of tx '[0-9]+' '..34'
sleep 0.3
shot_of Settings "$WORK/settings-before.png"
keep settings-before.png

# SSID (IDC_SSID at 85, 77, 119 x 12 in 213 x 126): all of it replaced.
focus_on Settings
click_at Settings 213 126 144 83
in_session xdotool key ctrl+a type --delay 60 "$NEW_SSID"
sleep 0.3
shot_of Settings "$WORK/settings-typed.png"
keep settings-typed.png

save_with_password admin

# The channel stays what the router reported, 6.
expected=0102a8c0031f3200$(padded admin 16)$(padded "$NEW_SSID" 33)06
mapfile -t sets < <(grep -E ' rx [0-9.:]+ 58 ' "$WORK/sim.log" | awk '{ print $NF }')
((${#sets[@]} == 5)) || fail "${#sets[@]} set datagrams"
for s in "${sets[@]}"; do [[ $s == "$expected" ]] || fail "set datagram $s, expected $expected"; done
echo "ok: five set datagrams carrying the SSID's UTF-8 bytes $(hex_digits "$NEW_SSID")"
echo passed
