# Shared steps of the end-to-end desktop tests, on top of tests/lib: the real linkpanel in
# the bed's PC namespace on a desktop of the test's own, against the router simulator.
# Expects LINKPANEL, ROUTER_SIM and BED (set by ctest).
. "$(dirname "${BASH_SOURCE[0]}")/../lib/bed.sh"
. "$LIB/sim.sh"
. "$LIB/desktop.sh"
need_root
need_tools Xvfb trayer xdotool xwininfo import convert

# The bed with the simulator at 192.168.2.1.
start_bed_and_sim() {
    bed_up
    start_sim
}

# start_desktop [wm]: the bed and the simulator, an X server, the window manager if asked
# for, and the tray host.
start_desktop() {
    start_bed_and_sim
    start_x
    [[ ${1:-} != wm ]] || start_wm
    start_tray
}

# start_before_tray: the monitor on a desktop with a window manager and a session bus but no
# tray host yet; returns once its window has shown and then been minimised for want of one.
start_before_tray() {
    start_bed_and_sim
    start_x
    start_wm
    start_bus
    watch_maps
    start_linkpanel
    until_true 10 "main window" main_window_appeared
    until_true 5 "window minimised without a tray" main_window_hidden
}

# start_linkpanel [NAME]: starts a copy; its pid in LP_PID, output in NAME.log.
start_linkpanel() {
    local log=${1:-linkpanel}
    in_session "$LINKPANEL" >"$WORK/$log.log" 2>&1 &
    LP_PID=$!
    stop_at_end "$LP_PID"
}

# start_again [VAR=VALUE...]: a second copy while the first runs, started with these
# variables (a launcher's token); waits for its end, which must come with code 0 and without
# a message box: the first copy, whose icon no tray shows, has shown its window instead.
start_again() {
    local pid code
    in_session env "$@" "$LINKPANEL" >"$WORK/again.log" 2>&1 &
    pid=$!
    stop_at_end "$pid"
    until_true 10 "second copy's end" process_gone "$pid"
    code=$(exit_code_of "$pid")
    [[ $code == 0 ]] || fail "the second copy ended with code $code"
    ! window_search --name '^Warning$' >/dev/null 2>&1 || fail "the second copy showed its warning"
}
# The window that has the focus, as the window manager says, in decimal as xdotool gives ids.
focused_window() { printf '%d' "$(in_session xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')"; }
main_window_focused() { [[ $(focused_window) == "$WINDOW" ]]; }

# The monitor's process started as LP_PID, once the bed (and setpriv, env) have exec'd it:
# the job itself or a child.
linkpanel_pid() {
    local c
    for c in $LP_PID $(pgrep -P "$LP_PID" || true); do
        [[ $(cat "/proc/$c/comm" 2>/dev/null) == linkpanel ]] && { echo "$c"; return 0; }
    done
    return 1
}

# The main window's map state: IsViewable, IsUnMapped, or nothing when it does not exist.
main_window_state() {
    in_session xwininfo -name "$TITLE" 2>/dev/null | awk -F': *' '/Map State/ { print $2 }'
}
main_window_shown() { [[ $(main_window_state) == IsViewable ]]; }
# The main window's id as xwininfo and maps.log write it (0x...), or nothing.
main_window_xid() { in_session xwininfo -name "$TITLE" 2>/dev/null | awk '/Window id:/ { print $4; exit }'; }
# The main window was shown since watch_maps started, however briefly: at start it shows for
# about 200 ms only, which a look every 0.1 s at its state can miss on a busy machine.
main_window_appeared() {
    local id
    id=$(main_window_xid)
    [[ -n $id && -n $(map_times "$id" Map) ]]
}
main_window_hidden() { [[ $(main_window_state) == IsUnMapped ]]; }

# The main window as the window manager has it, by its id in WINDOW (main_window_id sets it):
# its ICCCM state (Normal, Iconic, or Withdrawn when the property is gone), its EWMH states,
# and whether it is in the window manager's client list.
# main_window_id: sets WINDOW. xdotool's search walks the window tree and dies on a window
# that goes while it walks (a panel starting its plugins makes many): asked until it answers.
main_window_id() {
    until_true 10 "main window's id" eval \
        'WINDOW=$(window_search --name "^$TITLE\$" 2>/dev/null | head -n 1); [[ -n $WINDOW ]]'
}
wm_state() {
    local s
    s=$(in_session xprop -id "$WINDOW" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }')
    echo "${s:-Withdrawn}"
}
net_states() { in_session xprop -id "$WINDOW" _NET_WM_STATE 2>/dev/null || true; }
listed() { in_session xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$WINDOW")"; }
iconic() { [[ $(wm_state) == Iconic ]]; }
withdrawn() { [[ $(wm_state) == Withdrawn ]] && ! listed; }
# iconic_and_listed: minimised, and offered by the window manager's list of windows.
iconic_and_listed() { iconic && listed; }

# A picture of the screen, kept beside the test's build files when SHOTS names a folder.
screenshot() {
    [[ -n ${SHOTS:-} ]] || return 0
    mkdir -p "$SHOTS"
    in_session import -window root "$SHOTS/$1.png"
    echo "screenshot: $SHOTS/$1.png"
}

# Internet status requests seen by the simulator (8 bytes, opcode 0x2b).
status_requests() { grep -cE ' rx [0-9.:]+ 8 [0-9a-f]{8}012b' "$WORK/sim.log" || true; }

# one_copy_left PID: the copy PID still runs, still polls the router, and has the only icon.
one_copy_left() {
    local before after icons
    before=$(status_requests)
    sleep 7
    after=$(status_requests)
    ((after > before)) || fail "the copy left stopped polling ($before status requests, then $after)"
    process_gone "$1" && fail "the copy left ended"
    icons=$(panel_windows | wc -l)
    [[ $icons == 1 ]] || fail "expected one tray icon, found $icons"
}

# close_for_real: the close-for-real message, sent the way the README gives it.
close_for_real() {
    in_session sh -c 'printf x | nc -NU "${XDG_RUNTIME_DIR:-/tmp/linkpanel-$(id -u)}/TAVO_CONTROL_UTILITY.sock"'
}

# The "hi" box that the close channel's message brings up. It is captioned with the
# program's name, as the icon window is named: the box is the larger one.
hi_box() {
    local id
    for id in $(window_search --onlyvisible --name '^linkpanel$'); do
        [[ $(in_session xwininfo -id "$id" | awk '/Width:/ { print $2 }') -gt 64 ]] && { echo "$id"; return 0; }
    done
    return 1
}
no_hi_box() { ! hi_box >/dev/null; }
# dismiss_hi_box [WHAT]: closes the "hi" box as the close button of its frame does (the window
# manager asks it to close) and waits until it has gone. A Return typed at it went to the
# window with the keyboard focus when the key arrived, which was not always the box yet.
dismiss_hi_box() {
    local box
    box=$(hi_box) || fail "no \"hi\" box to close${1:+ ($1)}"
    in_session wmctrl -i -c "$box"
    until_true 5 "\"hi\" box to go${1:+ ($1)}" no_hi_box
}
