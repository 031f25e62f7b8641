#!/usr/bin/env bash
# Under headless sway without a tray, the monitor natively on Wayland: started again, with
# the xdg-activation token a launcher asks the compositor for, it brings its running copy's
# window to the front with the focus, even from a workspace out of sight, and the second
# copy ends with code 0. sway is set to give the focus on an activation. The session runs as
# nobody, like sway_waybar.sh's.
. "$(dirname "$0")/lib.sh"
need_tools sway swaymsg setpriv
: "${ACTIVATION_TOKEN:?}"
start_bed_and_sim

SESSION_HOME=$WORK/session
start_sway --no-bar 'focus_on_window_activation focus'

in_wayland "$LINKPANEL" >"$WORK/linkpanel.log" 2>&1 &
LP_PID=$!
stop_at_end "$LP_PID"
until_true 10 "window mapped" nonempty sway_window
# Without a tray the window is minimised, which sway does not do: it stays. It goes out of
# sight, to workspace 2, while workspace 1 is shown.
sleep 1
sway_msg '[app_id=linkpanel] move to workspace 2' >/dev/null
sway_msg 'workspace 1' >/dev/null
until_true 5 "window out of focus" eval '[[ $(sway_window) == unfocused ]]'

token=$(in_wayland "$ACTIVATION_TOKEN") || fail "no activation token from sway"
in_wayland env XDG_ACTIVATION_TOKEN="$token" "$LINKPANEL" >"$WORK/again.log" 2>&1 &
again=$!
stop_at_end "$again"
until_true 10 "second copy's end" process_gone "$again"
code=$(exit_code_of "$again")
[[ $code == 0 ]] || fail "the second copy ended with code $code"
until_true 5 "window focused by the second start" eval '[[ $(sway_window) == focused ]]'
process_gone "$LP_PID" && fail "the first copy ended"
echo passed
