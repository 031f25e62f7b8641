# Shared steps of the fault tests, on top of the watch tests' own: linkwatch's CPU time and
# output under watch, and the router's side as a bridge (so the router keeps its address and
# its group membership when the cable to the PC goes).
. "$(dirname "$0")/../watch/lib.sh"

# The router's address on br0, its eth0 a port of it: deleting the PC's cable leaves the
# router's address and the simulator's membership in place, as on a real router's LAN side.
rt_bridge() {
    rt_ip link add br0 type bridge mcast_snooping 0
    rt_ip link set eth0 master br0
    rt_ip addr del 192.168.2.1/24 dev eth0
    rt_ip addr add 192.168.2.1/24 dev br0
    rt_ip link set br0 up
}

# A new cable from the PC's eth1 to a new port of the router's bridge, with the PC's address.
PORTS=0
pc_cable() {
    PORTS=$((PORTS + 1))
    pc_ip link add eth1 type veth peer name port$PORTS netns "$NAME-rt"
    rt_ip link set port$PORTS master br0
    rt_ip link set port$PORTS up
    pc_ip addr add 192.168.2.10/24 dev eth1
    pc_ip link set eth1 up
}

# utime + stime of linkwatch in seconds.
cpu_seconds() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$WATCH_PID/stat"
}

# Still running (not ended, not a zombie) and nothing but its own operation lines printed:
# no sanitizer report, abort message or exception text.
expect_running() {
    local state
    state=$(awk '{print $3}' "/proc/$WATCH_PID/stat" 2>/dev/null || true)
    [[ -n $state && $state != Z && $state != X ]] || fail "linkwatch ended"
    local bad
    bad=$(grep -vE '^[0-9]+\.[0-9]{6} (tray-add|tray|push-main-window|link-picture|push-settings|pppoe-alert) ' \
        "$WORK/watch.log" | head -n 3 || true)
    [[ -z $bad ]] || fail "linkwatch printed: $bad"
}

# no_spin WHAT: linkwatch, left alone for 20 s of its periods, must wait rather than spin:
# little CPU time, still running. Sets CPU_USED to the seconds it took.
no_spin() {
    local start
    sleep "$(t 1)"
    start=$(cpu_seconds)
    sleep "$(t 20)"
    CPU_USED=$(awk -v a="$start" -v b="$(cpu_seconds)" 'BEGIN { printf "%.2f", b - a }')
    expect_running
    expect_between "$CPU_USED" 0 0.5 "CPU time over 20 s of periods $1"
}
