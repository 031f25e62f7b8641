# The test beds' shared shell library: a work folder, the processes a script starts and the
# one clean-up that stops them, the clock, waits that fail loudly, and the network test bed
# (tests/bed/bed). Sourced first by every bed script; tests/lib/sim.sh adds the router
# simulator and linkwatch, tests/lib/desktop.sh the X server, window manager, tray host and
# session bus. One meaning per name:
#   now                  seconds since boot, to 10 ms (/proc/uptime): the clock of
#                        linkwatch's and router-sim's stamps (CLOCK_MONOTONIC), which it
#                        matches while the machine does not suspend
#   in_bed BED NS        a command in namespace NS (pc, rt, dead) of bed BED
#   in_pc/in_rt/in_dead  a command in the PC, router or dead-end namespace of bed NAME
#   pc_ip/rt_ip          `ip` on the PC's or the router's namespace
#   in_session           a desktop program on the test's display (tests/lib/desktop.sh)
# Expects BED (tests/bed/bed) where a bed is used; NAME, the bed's name, defaults to the
# run's tag and the script's pid.
set -euo pipefail
LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BED=${BED:-$(cd "$LIB/../bed" && pwd)/bed}
. "$LIB/run.sh"
NAME=${NAME:-$RUN_TAG$$}

# On standard error: a condition that fails inside until_true has its output thrown away.
fail() { echo "FAIL: $*" >&2; exit 1; }
measured() { echo "measured: $1 = $2"; }

# need_root: network namespaces need it; skipped (77) otherwise.
need_root() { [[ $(id -u) -eq 0 ]] || { echo "needs root for network namespaces: skipped"; exit 77; }; }
# need_tools TOOL...: each installed, or the test fails (scripts/install-deps installs them).
need_tools() {
    local tool
    for tool in "$@"; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
}

## The clock

now() { awk '{ print $1 }' /proc/uptime; }
# elapsed A B: seconds from time A to time B.
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
# later_than START LIMIT: more than LIMIT seconds have passed since START.
later_than() { awk -v a="$(now)" -v b="$1" -v l="$2" 'BEGIN { exit !(a - b > l) }'; }

## The work folder, the processes started, and the clean-up

# A private folder (mode 700) with a runtime directory: logs, fifos, sockets, homes. The
# clean-up removes it, unless KEEP_WORK is set. Named with the run's tag, so that the
# suite's last test knows its own leftovers from other suites' folders.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/linkpanel-test.$RUN_TAG.XXXXXX")
chmod 700 "$WORK"
mkdir -m 700 "$WORK/run"
PIDS=() # processes to stop, in the order started
BEDS=() # beds brought up
# Every process this script starts carries the work folder's name in its environment: the
# reaper finds them by it, whatever namespace or session they ended up in.
export LINKPANEL_TEST_WORK=$WORK
# When ctest's timeout kills this script it kills its process tree at once, and no trap
# runs: the reaper, outside that tree, waits for this script to end and then stops what is
# left, takes the beds down and removes the work folder. On a normal end it finds nothing.
setsid -f env -u LINKPANEL_TEST_WORK "$LIB/reaper" "$$" "$(process_start $$)" "$WORK" \
    "${KEEP_WORK:+keep}" </dev/null >/dev/null 2>&1

# Stops what the script started, newest first (and the child of a function run in the
# background, which is a subshell), then whatever still runs in the beds' namespaces; takes
# the beds down; shows the logs when the script failed; keeps its exit status.
cleanup() {
    local status=$? i pid ns f b
    set +e
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        ours "${PIDS[i]}" || continue
        pkill -P "${PIDS[i]}" 2>/dev/null
        kill "${PIDS[i]}" 2>/dev/null
    done
    for b in "${BEDS[@]}"; do
        for ns in pc rt dead; do
            for pid in $(ip netns pids "$b-$ns" 2>/dev/null); do kill "$pid" 2>/dev/null; done
        done
    done
    wait 2>/dev/null
    for b in "${BEDS[@]}"; do "$BED" down "$b" >/dev/null 2>&1; done
    if [[ $status -ne 0 && $status -ne 77 ]]; then
        for f in "$WORK"/*.log "$WORK"/*.txt; do [[ -f $f ]] && { echo "---- $f"; tail -n 60 "$f"; } >&2; done
    fi
    if [[ -n ${KEEP_WORK:-} ]]; then echo "kept $WORK" >&2; else rm -rf "$WORK"; fi
    exit "$status"
}
trap cleanup EXIT

# ours PID: PID is still a process this script started. One that ended long ago may have
# left its number to another program's process, even another test's X server: the numbers
# here wrap at 32768, soon reached while a suite runs.
ours() {
    local stat ppid
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r _ ppid _ <<<"${stat##*) }"
    [[ $ppid == "$$" ]]
}

# stop_at_end PID: a process the clean-up stops.
stop_at_end() { PIDS+=("$1"); }
process_gone() { ! kill -0 "$1" 2>/dev/null; }
# The exit code of a process that has ended (waits for it).
exit_code_of() {
    local code=0
    wait "$1" || code=$?
    echo "$code"
}

## Waits

# Conditions for until_true, evaluated afresh each time: at_least N COMMAND... (COMMAND
# prints a number), exactly N COMMAND..., nonempty COMMAND....
at_least() { local n=$1; shift; (($("$@") >= n)); }
exactly() { local n=$1; shift; (($("$@") == n)); }
nonempty() { [[ -n $("$@") ]]; }

# until_true SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds.
until_true() {
    local limit=$1 what=$2 start
    shift 2
    start=$(now)
    until "$@" >/dev/null; do
        later_than "$start" "$limit" && fail "no $what within $limit s"
        sleep 0.1
    done
}

# Logs in WORK whose lines start with a monotonic stamp (linkwatch's, router-sim's):
# wait_for LOG REGEX SECONDS WHAT [COUNT]: until the COUNT-th line matching REGEX appears.
wait_for() {
    local file=$WORK/$1 regex=$2 limit=$3 what=$4 count=${5:-1} start
    start=$(now)
    until [[ -f $file ]] && (($(grep -cE -- "$regex" "$file" || true) >= count)); do
        later_than "$start" "$limit" &&
            fail "no $what within $limit s (waiting for /$regex/ x$count in $1)"
        sleep 0.1
    done
}

# wait_after LOG REGEX AFTER SECONDS WHAT: until a line matching REGEX stamped after AFTER.
wait_after() {
    local regex=$2 after=$3 limit=$4 what=$5 start
    start=$(now)
    until [[ -n $(time_after "$1" "$regex" "$after") ]]; do
        later_than "$start" "$limit" &&
            fail "no $what within $limit s (waiting for /$regex/ after $after in $1)"
        sleep 0.1
    done
}

# time_after LOG REGEX AFTER: the stamp of the first line matching REGEX stamped after AFTER.
time_after() {
    grep -E -- "$2" "$WORK/$1" 2>/dev/null | awk -v t="$3" '$1 > t { print $1; exit }'
}

# time_of LOG REGEX [COUNT]: the stamp of the COUNT-th (default: last) line matching REGEX;
# nothing when there is none.
time_of() {
    local file=$WORK/$1 regex=$2 count=${3:-}
    if [[ -n $count ]]; then
        { grep -E -- "$regex" "$file" || true; } | sed -n "${count}p" | awk '{print $1}'
    else
        { grep -E -- "$regex" "$file" || true; } | tail -n 1 | awk '{print $1}'
    fi
}

# expect_between VALUE LOW HIGH WHAT
expect_between() {
    if awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v < lo || v > hi) }'; then
        fail "$4 was $1 s, expected between $2 and $3 s"
    fi
    echo "ok: $4 = $1 s"
}

## The bed (tests/bed/bed): PC, router and dead-end namespaces, taken down by cleanup

# bed_up [BED]: the bed BED (default NAME); a script may have several. Each is written down
# in WORK for the reaper.
bed_up() {
    need_root
    BEDS+=("${1:-$NAME}")
    echo "${1:-$NAME}" >>"$WORK/beds"
    "$BED" up "${1:-$NAME}"
}
in_bed() { "$BED" exec "$@"; }
in_pc() { "$BED" exec "$NAME" pc "$@"; }
in_rt() { "$BED" exec "$NAME" rt "$@"; }
in_dead() { "$BED" exec "$NAME" dead "$@"; }
pc_ip() { ip -n "$NAME-pc" "$@"; }
rt_ip() { ip -n "$NAME-rt" "$@"; }
