#!/usr/bin/env bash
# With a tray showing the icon, a second copy shows the warning box and ends with code 0; the
# first copy's window stays in the tray, and it goes on polling and keeps its one icon.
. "$(dirname "$0")/lib.sh"
start_desktop
start_linkpanel first
FIRST=$LP_PID
until_true 25 "first poll" at_least 1 status_requests
start_linkpanel second
SECOND=$LP_PID
until_true 10 "warning box" window_search --onlyvisible --name '^Warning$'
box=$(window_search --onlyvisible --name '^Warning$' | head -n 1)
in_session xdotool windowfocus --sync "$box" key Return
until_true 5 "second copy's end" process_gone "$SECOND"
code=$(exit_code_of "$SECOND")
[[ $code == 0 ]] || fail "the second copy ended with code $code"
main_window_hidden || fail "the first copy's window showed, though the tray shows its icon"
one_copy_left "$FIRST"
echo passed
