#!/usr/bin/env bash
# The endpoint's own address is removed while it is bound to it. Gone for one poll only,
# the miss is forgiven and the same endpoint works again when the address is back (nothing
# is reopened). Gone for good, the loss shows about 15 s after the last answer; the address
# added back after the loss is found again by discovery within the bound of a late interface.
. "$(dirname "$0")/common.sh"
poll_answer=' tx 192\.168\.2\.10:[0-9]+ [0-9]+ 0a02a8c00235'
bed_up
start_sim
start_linkwatch
wait_for watch.log 'tray 128 ' 20 "first answered poll"

# One poll without the address: removed right after an answer, back after the next poll.
answered=$(time_of sim.log "$poll_answer")
pc_ip addr del 192.168.2.10/24 dev eth1
sleep "$(t 7.5)"
pc_ip addr add 192.168.2.10/24 dev eth1
back=$(now)
wait_after sim.log "$poll_answer" "$back" 10 "an answered poll on the returned address"
again=$(time_after sim.log "$poll_answer" "$back")
expect_between "$(elapsed "$answered" "$again")" "$(t 11)" "$(t 13.5)" "answer to answer across the missed poll"
sleep "$(t 4)" # that poll's check
grep -qE "$LOST_TIP" "$WORK/watch.log" && fail "one missed poll was declared a loss"
grep -E 'push-main-window' "$WORK/watch.log" | awk -v t="$answered" '$1 > t' | grep -q . &&
    fail "the endpoint was reopened for a single missed poll"
expect_running

# For good: removed until the loss shows. The last answer is read once the address is gone:
# a poll may still be answered while this script gets there.
pc_ip addr del 192.168.2.10/24 dev eth1
last_answer=$(time_of sim.log "$poll_answer")
wait_for watch.log "$LOST_TIP" 25 "loss after the address was removed"
lost=$(time_of watch.log "$LOST_TIP" 1)
expect_between "$(elapsed "$last_answer" "$lost")" "$(t 13)" "$(t 17.5)" "last answered poll to loss"
sleep "$(t 2)"
expect_running
pc_ip addr add 192.168.2.10/24 dev eth1
back=$(now)
wait_after watch.log "$CONNECTED_TIP" "$back" 25 "rediscovery on the returned address"
found=$(time_after watch.log "$CONNECTED_TIP" "$back")
expect_between "$(elapsed "$back" "$found")" 0 "$(t 15)" "address back to connected"
wait_after sim.log "$poll_answer" "$found" 10 "a status reply after rediscovery"
expect_running
measured "address back to connected (s)" "$(elapsed "$back" "$found")"
echo passed
