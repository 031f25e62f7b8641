# The router simulator and linkwatch in the bed (after tests/lib/bed.sh). Expects ROUTER_SIM,
# and LINKWATCH for start_linkwatch (set by ctest).

# The router every test plays unless it says otherwise (its address apart).
SIM_ARGS=(--ssid wireless --channel 6 --wep on --name Wavecastor --wan ip --password admin
    --status PASS)

# start_router NS LOG ARGS...: router-sim with ARGS in namespace NS (pc, rt, dead), logging to
# $WORK/LOG, reading commands from the fifo $WORK/LOG-without-.log.in, which stays open so
# it never sees an end. Returns once it is up; its pid in ROUTER_PID.
start_router() {
    local ns=$1 log=$2 fifo=$WORK/${2%.log}.in fd
    shift 2
    mkfifo "$fifo"
    "$BED" exec "$NAME" "$ns" "$ROUTER_SIM" "$@" <"$fifo" >"$WORK/$log" 2>&1 &
    ROUTER_PID=$!
    stop_at_end "$ROUTER_PID"
    exec {fd}>"$fifo"
    wait_for "$log" '^# ' 10 "simulator start ($log)"
}

# start_sim [ARGS...]: the router of SIM_ARGS (ARGS after them) at 192.168.2.1 in the
# router's namespace, log sim.log; its pid in SIM_PID; `sim COMMAND` sends it a command line.
start_sim() {
    start_router rt sim.log --address 192.168.2.1 "${SIM_ARGS[@]}" "$@"
    SIM_PID=$ROUTER_PID
}
sim() { echo "$*" >"$WORK/sim.in"; }

# The monitor's periods in linkwatch divided by PACE: a test of the cycle's rules need not
# sit through 6 s polls and 3.6 s discovery cycles. `t SECONDS` is a span of the real
# periods at that pace: `sleep "$(t 7.5)"`, `expect_between "$x" "$(t 13)" "$(t 17.5)"`.
PACE=${PACE:-1}
t() { awk -v s="$1" -v p="$PACE" 'BEGIN { printf "%.3f", s / p }'; }

# start_linkwatch [WRAPPER...]: linkwatch in the PC's namespace (run through WRAPPER, if
# given) at PACE, output in watch.log; its pid in WATCH_PID (ip netns exec replaces itself
# with it).
start_linkwatch() {
    local pace=()
    ((PACE == 1)) || pace=(--periods-divided-by "$PACE")
    "$BED" exec "$NAME" pc "$@" "$LINKWATCH" "${pace[@]}" >"$WORK/watch.log" 2>&1 &
    WATCH_PID=$!
    stop_at_end "$WATCH_PID"
    sleep 0.3
    [[ $(cat "/proc/$WATCH_PID/comm" 2>/dev/null) == linkwatch ]] || fail "linkwatch did not start"
}

# linkwatch's tray lines: connected (either picture with the router connected), and lost.
CONNECTED_TIP='tray 1(28|75) " Router : Connected '
LOST_TIP='tray 175 " Router : Not connected \\n ISP : Not connected \\n Network name : "'
