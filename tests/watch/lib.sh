# Shared steps of the end-to-end tests of the monitor's cycle, on top of tests/lib: a private
# test bed, the router simulator in it, linkwatch on the PC side. Expects LINKWATCH,
# ROUTER_SIM and BED in the environment (set by ctest).
. "$(dirname "${BASH_SOURCE[0]}")/../lib/bed.sh"
. "$LIB/sim.sh"
need_root
