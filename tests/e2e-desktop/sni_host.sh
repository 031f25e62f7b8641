#!/usr/bin/env bash
# On a desktop with a StatusNotifier host (D-Bus) that appears after the monitor started,
# the icon still appears there, and the host's activation opens the main window (a D-Bus
# host never delivers a double-click). Until the host comes, the window is minimised. The
# watcher comes first, its host 1.5 s later: the program hears of both, it does not poll.
. "$(dirname "$0")/lib.sh"
start_before_tray
sleep 1.5
in_session "$FAKE_WATCHER" --host-after 1500 >"$WORK/watcher.log" 2>&1 &
stop_at_end $!
until_true 5 "the watcher's host" grep -q '^host registered' "$WORK/watcher.log"
until_true 10 "icon registered with the host" grep -q '^registered ' "$WORK/watcher.log"
until_true 10 "activation" grep -q '^activated ok' "$WORK/watcher.log"
until_true 5 "main window opened by the activation" main_window_shown
echo passed
