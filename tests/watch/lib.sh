# Shared steps of the end-to-end tests of the monitor's cycle, on top of tests/lib: a private
# test bed, the router simulator in it, linkwatch on the PC side. Expects LINKWATCH,
# ROUTER_SIM and BED in the environment (set by ctest).
. "$(dirname "${BASH_SOURCE[0]}")/../lib/bed.sh"
# They check the cycle's rules, not the length of its periods, at three times the pace
# (2 s polls, 1.2 s discovery cycles); the unit tests check the periods on a virtual clock
# and watch_two_links at the real pace.
PACE=${PACE:-3}
. "$LIB/sim.sh"
need_root
# What is measured at a faster pace says so.
measured() {
    if ((PACE > 1)); then echo "measured: $1 at 1/$PACE of the periods = $2"; else echo "measured: $1 = $2"; fi
}
