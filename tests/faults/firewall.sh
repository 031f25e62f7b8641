#!/usr/bin/env bash
# firewall.sh nftables|ufw: a desktop firewall's default input policy on the PC (drop, except
# what connection tracking relates to something sent, and loopback), as an nftables table or
# as ufw itself ("default deny incoming"). The router's answers are unicast replies to
# requests sent to the multicast group, which connection tracking does not relate, so:
#   - without a rule the router answers three discoveries and none reaches the monitor;
#   - the README's line for this firewall, with another address than the router's, lets
#     none through either (the line's address is what opens the firewall);
#   - the same line with the router's address: the router is found within one discovery
#     cycle of the rule being in place, and its polls are answered.
# The lines are read from the README's firewall block, so what users copy is what runs here;
# the man page must carry the same block.
#
# One discovery cycle here: the PC has two addresses, each opened for one 3.6 s step, then a
# step that reads the addresses again, so a pass takes 3 x 3.6 = 10.8 s and the router (on
# the second address) answers once per pass. Found within 11.2 s of the rule: one pass. The
# rule goes in about 1 s after an answered discovery, the next one nearly a pass away: close
# to the worst case (measured: 9.4 to 9.7 s).
#
# ufw runs inside the PC's namespace on that namespace's own tables (through iptables-nft),
# in a mount namespace where /etc/ufw and /etc/default/ufw are the test's copies, since ufw
# writes its state there. Its kernel modules list is empty on Debian and its sysctl settings
# are all net.*, which are per network namespace: nothing outside the bed changes.
. "$(dirname "$0")/common.sh"
WALL=${1:-}
[[ $WALL == nftables || $WALL == ufw ]] || fail "usage: $0 nftables|ufw"
TOOL=${WALL/nftables/nft}
README=$(dirname "$0")/../../README.md
MANPAGE=$(dirname "$0")/../../packaging/linkpanel.1
README_ADDRESS=192.168.2.1 # the address the README tells users to replace by their router's
OTHER_ADDRESS=192.168.2.2  # on the router's link, but not the router
DISCOVERY_ANSWER=' tx 192\.168\.2\.10:[0-9]+ 16 0a02a8c00201'

# The README's firewall block: the fenced lines after its firewall-rules marker.
readme_block() {
    awk '/^<!-- firewall-rules/ { on = 1; next }
         on && /^```/ { if (fences++) exit; next }
         on' "$README"
}

# readme_line WORD ADDRESS: sets LINE to the block's "sudo WORD ..." line without sudo (the
# test is root), with ADDRESS in place of the README's address.
readme_line() {
    LINE=$(readme_block | grep -E "^sudo $1 " | sed 's/^sudo //' || true)
    [[ -n $LINE && $LINE != *$'\n'* ]] || fail "the README's firewall block has no single '$1' line"
    [[ $LINE == *"$README_ADDRESS"* ]] || fail "the README's $1 line names no $README_ADDRESS: $LINE"
    LINE=${LINE//"$README_ADDRESS"/"$2"}
}

# pc_sh LINE: LINE run by bash in the PC's namespace, in a mount namespace of its own where
# ufw's configuration, if the test made a copy, is that copy.
pc_sh() {
    in_pc unshare -m bash -c '
        if [[ -d $0/etc ]]; then
            mount --bind "$0/etc" /etc/ufw && mount --bind "$0/default" /etc/default/ufw || exit 1
        fi
        eval "$1"' "$WORK/ufw" "$1" >>"$WORK/firewall.log" 2>&1 || fail "in the PC: $1 failed"
    echo "ran: $1"
}

# dropped COUNT AFTER WHAT: the router answers COUNT discoveries stamped after AFTER (one a
# pass) and none reaches the monitor, checked 1 s after the last; fails as soon as one does.
dropped() {
    local count=$1 after=$2 what=$3 deadline
    deadline=$(awk -v t="$(now)" -v n="$count" -v pass="$(t 11)" 'BEGIN { print t + pass * n + 4 }')
    until (($(grep -E -- "$DISCOVERY_ANSWER" "$WORK/sim.log" | awk -v t="$after" '$1 > t' | wc -l) >= count)); do
        grep -qE "$CONNECTED_TIP" "$WORK/watch.log" && fail "found the router $what"
        awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }' &&
            fail "the router answered fewer than $count discoveries $what"
        sleep 0.2
    done
    sleep 1
    grep -qE "$CONNECTED_TIP" "$WORK/watch.log" && fail "found the router $what"
    echo "ok: answered discoveries dropped $what: $count"
}

# The man page's firewall block (its EX/EE lines after the marker, roff escapes undone) is
# the README's.
man_block() {
    awk '/^\.\\" firewall-rules/ { on = 1; next }
         on && /^\.EX/ { inside = 1; next }
         on && /^\.EE/ { exit }
         inside' "$MANPAGE" | sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g'
}
[[ -n $(readme_block) ]] || fail "no firewall block in the README"
[[ "$(man_block)" == "$(readme_block)" ]] ||
    fail "the man page's firewall lines differ from the README's: $(diff <(readme_block) <(man_block))"
readme_line nft "$README_ADDRESS"
grep -qF "\`${LINE#*inet filter input }\`" "$README" ||
    fail "the README's line for /etc/nftables.conf is not the nft line's rule"

command -v "$TOOL" >/dev/null || fail "$TOOL is not installed (scripts/install-deps installs it)"
if [[ $WALL == ufw ]]; then
    mkdir "$WORK/ufw"
    cp -a /etc/ufw "$WORK/ufw/etc"
    cp /etc/default/ufw "$WORK/ufw/default"
fi

bed_up
case $WALL in
nftables)
    cat >"$WORK/policy.nft" <<'EOF'
table inet filter {
    chain input {
        type filter hook input priority filter; policy drop;
        ct state established,related accept
        iif lo accept
    }
}
EOF
    in_pc nft -f "$WORK/policy.nft" || fail "nft refused the policy"
    ;;
ufw)
    pc_sh 'ufw --force reset' # its installation's rules, whatever the host's copy holds
    pc_sh 'ufw default deny incoming'
    pc_sh 'ufw --force enable' # --force: no question when run over ssh
    ;;
esac
in_pc nft list ruleset >"$WORK/ruleset.log"
grep -qE 'policy drop' "$WORK/ruleset.log" || fail "no drop policy in the PC's ruleset"

start_sim
start_linkwatch
# Without a rule: three passes, each with a discovery the router answers, none taken.
dropped 3 0 "without a rule"
expect_running

# The README's line for another address: the next answered discovery is still dropped.
readme_line "$TOOL" "$OTHER_ADDRESS"
pc_sh "$LINE"
dropped 1 "$(now)" "with the rule for $OTHER_ADDRESS"

# The README's line as users type it: found within one pass, then polls answered.
readme_line "$TOOL" "$README_ADDRESS"
pc_sh "$LINE"
placed=$(now)
wait_after watch.log "$CONNECTED_TIP" "$placed" 15 "discovery through the README's $WALL rule"
found=$(time_after watch.log "$CONNECTED_TIP" "$placed")
expect_between "$(elapsed "$placed" "$found")" 0 "$(t 11.2)" "rule in place to router found"
wait_after watch.log 'tray 128 ' "$found" 10 "an answered poll"
expect_running
measured "$WALL rule in place to router found (s)" "$(elapsed "$placed" "$found")"
echo passed
