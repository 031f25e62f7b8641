#!/usr/bin/env bash
# What a screen reader gets: the real monitor on a display with an accessibility bus that is
# on before it starts, read and driven over AT-SPI by screen_reader.py (pyatspi, what Orca
# uses) while the simulated router's status fails and recovers and the router goes silent.
. "$(dirname "$0")/lib.sh"
PYTHON=/usr/bin/python3  # Debian's, which has pyatspi
need_tools wmctrl xprop "$PYTHON"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
start_bed_and_sim
start_x
start_wm
start_bus
start_a11y_bus
start_linkpanel
# With no tray the window minimises itself; brought back as from a task list, it shows the
# router's information.
until_true 10 "minimised main window" \
    eval 'in_session xprop -name "$TITLE" WM_STATE 2>/dev/null | grep -q "window state: Iconic"'
in_session wmctrl -a "$TITLE"
until_true 5 "main window shown" main_window_shown
in_session "$PYTHON" "$(dirname "$0")/screen_reader.py" "$WORK/sim.in" >"$WORK/reader.txt" 2>&1 ||
    { cat "$WORK/reader.txt"; fail "what the reader got is wrong"; }
cat "$WORK/reader.txt"
