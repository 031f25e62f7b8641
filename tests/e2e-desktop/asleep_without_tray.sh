#!/usr/bin/env bash
# While no tray host is there (a window manager and a session bus, but neither a
# StatusNotifier watcher nor an XEmbed tray), the program waits to be told that one comes:
# its window thread does not wake to ask. A host that then starts still gets the icon.
. "$(dirname "$0")/lib.sh"
need_tools wmctrl
start_before_tray

# The program's own pid (LP_PID may be a shell around it) and its window thread's count of
# voluntary context switches: each is a sleep it woke from.
PROGRAM=$(linkpanel_pid) || fail "no linkpanel process under $LP_PID"
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$PROGRAM/task/$PROGRAM/status"; }

# Over a full 6 s poll period the router's poll wakes the window thread about four times
# (measured: 13 a minute). Asking for a host once a second adds at least one wake-up a
# second (each question, each answer, each look at the X server: 22 in 6 s when it did).
sleep 2
before=$(wakeups)
sleep 6
after=$(wakeups)
measured "window thread wake-ups in 6 s without a tray host" $((after - before))
((after - before <= 8)) || fail "the window thread woke $((after - before)) times in 6 s without a tray host"
process_gone "$PROGRAM" && fail "the program ended"

# Told, not polled: an XEmbed tray that starts now takes the icon.
start_tray
until_true 5 "tray icon" icon_present
echo passed
