#!/usr/bin/env bash
# The password pasted after a refused paste, end to end: in the real monitor's "Options", 20
# characters pasted through the X clipboard into each new-password box are refused, and so
# are 16 right after; 33 bytes pasted into the SSID box likewise. Every refusal shows a notice
# at the box (SHOTS=DIR keeps the picture) that reaches a screen reader over AT-SPI as a
# notification. The boxes keep what they had, so the router receives five set datagrams
# that keep its password and SSID: nothing the user never typed.
. "$(dirname "$0")/../e2e-desktop/lib.sh"
. "$(dirname "$0")/dialogs.sh"

A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3 # Debian's, which has pyatspi
need_tools xclip dbus-send "$PYTHON" "$A11Y_LAUNCHER"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
keep() { [[ -z ${SHOTS:-} ]] || { mkdir -p "$SHOTS" && cp "$WORK/$1" "$SHOTS/$1"; }; }

bed_up
start_sim --restart-ms 4000
start_x
start_wm
start_bus
in_session "$A11Y_LAUNCHER" --launch-immediately >"$WORK/a11y.log" 2>&1 &
stop_at_end $!
a11y_bus_up() {
    in_session dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
until_true 10 "accessibility bus" a11y_bus_up
# Qt reads this once, at start.
in_session dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
# Listening before the monitor starts, so its bridge knows at once what to send.
in_session "$PYTHON" "$(dirname "$0")/notifications.py" >"$WORK/notifications.txt" 2>&1 &
stop_at_end $!
until_true 10 "accessibility listener" grep -q '^listening' "$WORK/notifications.txt"
start_tray
start_linkpanel

until_true 10 "tray icon" icon_present
until_true 15 "connection" icon_is green
info=$(count_of tx '[0-9]+' '..33')
click_icon 1 2
until_true 5 "window shown by a double-click" main_window_shown
# The SSID box starts from the name the router reports when the window opens.
until_true 5 "router information" at_least $((info + 1)) count_of tx '[0-9]+' '..33'
sleep 0.3

# "Options" (164, 205, 73 x 14 in the main window's 281 x 222).
replies=$(count_of tx '[0-9]+' '..34')
click_at "$TITLE" 281 222 200 212
until_true 5 "settings dialog" nonempty geometry Settings
until_true 5 "settings reply" at_least $((replies + 1)) count_of tx '[0-9]+' '..34'
sleep 0.3
in_session import -window root "$WORK/opened.png"
focus_on Settings

# clip TEXT: the X clipboard holds TEXT, owned by an xclip of this test's.
clip() {
    printf '%s' "$1" >"$WORK/clip.txt"
    in_session xclip -quiet -selection clipboard -i "$WORK/clip.txt" >/dev/null 2>&1 &
    stop_at_end $!
    until_true 5 "clipboard" clipboard_is "$1"
}
clipboard_is() { [[ $(in_session xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
# paste_into X Y: the box at X, Y (the settings dialog's units) all selected, then pasted over.
paste_into() {
    click_at Settings 213 126 "$1" "$2"
    in_session xdotool key ctrl+a ctrl+v
    sleep 0.3
}
notices() { grep -c "^notification|Not taken: this box holds at most $1 bytes" "$WORK/notifications.txt" || true; }

# The new password (85, 45) and its retype (85, 61), 15 bytes each: 20 refused, 16 refused.
clip "$(printf 'q%.0s' {1..20})"
paste_into 144 51
until_true 5 "refusal announced" at_least 1 notices 15
in_session import -window root "$WORK/refused.png"
keep refused.png
clip "$(printf 'q%.0s' {1..16})"
paste_into 144 51
until_true 5 "second refusal announced" at_least 2 notices 15
paste_into 144 67
until_true 5 "refusal in the retype box announced" at_least 3 notices 15
# The SSID (85, 77), 32 bytes: 33 refused.
clip "$(printf 's%.0s' {1..33})"
paste_into 144 83
until_true 5 "SSID refusal announced" at_least 1 notices 32
echo "ok: $(notices 15) password and $(notices 32) SSID refusals announced"

save_with_password admin
# The router's own password (the placeholder kept it) and SSID, channel 6.
expected=0102a8c0031f3200$(padded admin 16)$(padded wireless 33)06
mapfile -t sets < <(grep -E ' rx [0-9.:]+ 58 ' "$WORK/sim.log" | awk '{ print $NF }')
((${#sets[@]} == 5)) || fail "${#sets[@]} set datagrams"
for s in "${sets[@]}"; do [[ $s == "$expected" ]] || fail "set datagram $s, expected $expected"; done
echo "ok: five set datagrams, all $expected"
echo passed
