#!/usr/bin/env bash
# wire.sh ROUTER_SIM BED TEST [ARGS...]: runs the wire test (with ARGS) in the PC namespace of
# a bed of its own, router-sim (with its own defaults) in the router's.
ROUTER_SIM=$1 BED=$2
test=$3
shift 3
. "$(dirname "$0")/../lib/bed.sh"
. "$LIB/sim.sh"
bed_up
start_router rt sim.log --address 192.168.2.1
sleep 0.1
LP_SIM_LOG=$WORK/sim.log LP_SIM_CTL=$WORK/sim.in in_pc "$test" "$@"
