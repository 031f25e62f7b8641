#!/usr/bin/env bash
# The way out, many times over: the program started against the answering simulator and
# ended by Escape or by the close-for-real path, at moments spread over its search and its
# polls while its workers still call into the windows. Every end is code 0 with the icon
# gone and nothing printed by a sanitizer.
. "$(dirname "$0")/lib.sh"
ENDS=${ENDS:-20}
start_desktop wm

# Discovery replies the simulator has sent: the router found by some copy.
discovery_replies() { grep -cE ' tx [0-9.:]+ [0-9]+ [0-9a-f]{8}0201' "$WORK/sim.log" || true; }
main_window_id() { window_search --onlyvisible --name "^$TITLE\$" | head -n 1; }
# Shown, or a double-click on the icon to show it: the window may hide itself (200 ms after
# start) at any moment of this check, so a miss only means the next try clicks.
window_brought_up() {
    main_window_shown && return 0
    # An end under way has taken the icon away; nothing is left to show.
    process_gone "$LP_PID" && return 0
    icon_present || return 1
    click_icon 1 2
    sleep 0.3
    main_window_shown
}
# ending_within SECONDS: the program ends within SECONDS, or has begun to: the icon goes
# first, and on a busy machine the rest of the end may take longer.
ending_within() {
    local start
    start=$(now)
    until process_gone "$LP_PID" || ! icon_present; do
        later_than "$start" "$1" && return 1
        sleep 0.1
    done
}

for ((i = 1; i <= ENDS; i++)); do
    start_linkpanel "run$i"
    until_true 10 "tray icon (run $i)" icon_present
    # Every fourth run ends once the router is found; the others end while the window is
    # still up or early in the search, 0.1 s apart.
    if ((i % 4 == 0)); then
        found=$(discovery_replies)
        until_true 10 "router found (run $i)" at_least $((found + 1)) discovery_replies
    else
        sleep "0.$((i % 10))"
    fi
    if ((i % 2 == 1)); then
        how=Escape
    else
        how="close for real"
        close_for_real
        until_true 5 "\"hi\" box (run $i)" hi_box
        dismiss_hi_box "run $i"
    fi
    # The window hides itself 200 ms after start: show it again until the end takes. An end
    # that has begun is waited for, not tried again.
    for ((try = 1; try <= 5; try++)); do
        until_true 5 "window shown (run $i)" window_brought_up
        if [[ $how == Escape ]]; then
            in_session xdotool windowfocus --sync "$(main_window_id)" key Escape 2>/dev/null || true
        else
            in_session wmctrl -c "$TITLE" || true
        fi
        ending_within 1 && break
    done
    until_true 10 "end by $how (run $i)" process_gone "$LP_PID"
    code=$(exit_code_of "$LP_PID")
    [[ $code == 0 ]] || fail "run $i, ended by $how with code $code"
    until_true 3 "icon gone (run $i)" eval '! icon_present'
    if grep -E 'Sanitizer|runtime error|Aborted|core dumped' "$WORK/run$i.log"; then
        fail "run $i, ended by $how: reported above"
    fi
done
echo "passed: $ENDS ends, $(discovery_replies) discovery replies answered"
