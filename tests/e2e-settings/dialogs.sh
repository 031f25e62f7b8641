# Driving the real dialogs on the test's display (after tests/e2e-desktop/lib.sh), and the
# simulator's log of what reached the router.

# Datagrams in the simulator's log: count_of rx|tx LENGTH-PATTERN PAYLOAD-PATTERN.
count_of() { grep -cE " $1 [0-9.:]+ $2 [0-9a-f]{8}$3" "$WORK/sim.log" || true; }
# The bytes of a text as the log writes them, and as a zero-padded field of WIDTH bytes.
hex_digits() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }
padded() { local h; h=$(hex_digits "$1"); printf '%s%0*d' "$h" $((2 * $2 - ${#h})) 0; }

# The window's client area, "W H X Y", from its title.
geometry() {
    in_session xwininfo -name "$1" 2>/dev/null | awk -F': *' '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } /Map State: IsViewable/ { v = 1 }
        END { if (v) print w, h, x, y }'
}
# click_at TITLE TEMPLATE-W TEMPLATE-H X Y: a click at a point given in the dialog's units;
# the client area is the template's size in those units, so a plain proportion finds it.
click_at() {
    local w h x y
    read -r w h x y <<<"$(geometry "$1")"
    in_session xdotool mousemove $((x + w * $4 / $2)) $((y + h * $5 / $3)) click 1
}
focus_on() { window_search --onlyvisible --name "^$1\$" windowactivate --sync windowfocus --sync; }
# shot_of TITLE FILE: a picture of the window's client area.
shot_of() {
    local w h x y
    read -r w h x y <<<"$(geometry "$1")"
    in_session import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# save_with_password PASSWORD: "Save / Restart" (12, 111, 68 x 11 in the settings dialog's
# units), then the old password typed into its confirmation; returns once the simulator has
# received the set command's five copies.
save_with_password() {
    local sets_before
    sets_before=$(count_of rx 58 031f)
    click_at Settings 213 126 46 116
    until_true 5 "password dialog" nonempty geometry 'Input Password'
    focus_on 'Input Password'
    in_session xdotool type --delay 30 "$1"
    in_session xdotool key Return
    until_true 10 "five set datagrams" exactly $((sets_before + 5)) count_of rx 58 031f
    sleep 0.5
}
