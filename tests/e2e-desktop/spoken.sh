#!/usr/bin/env bash
# What a blind user hears. The real Orca screen reader, started while the monitor's window is
# hidden in the tray, speaks through speech-dispatcher's dummy module; every utterance lands
# in Orca's debug log as a "SPEECH OUTPUT" line, and that log is what is checked.
# xfce4-panel holds the tray, GNOME's notification-daemon shows the desktop's bubbles, the
# router simulator fails and recovers: a silent start, the window opening, flat review, Tab
# and "where am I", a change heard within 3 s with the window focused and with another
# window focused, the settings dialog's fields, and never a password or the placeholder
# that stands for one.
. "$(dirname "$0")/lib.sh"
ORCA_PYTHON=/usr/bin/python3 # Debian's, which has Orca's modules
NOTIFICATION_DAEMON=/usr/lib/notification-daemon/notification-daemon
need_tools speech-dispatcher orca dbus-monitor wmctrl xfce4-panel busctl \
    "$NOTIFICATION_DAEMON"
PLACEHOLDER=739264
ROUTER_PASSWORD=admin # the simulator's (tests/lib/sim.sh)
SAY_LIMIT=3           # seconds from the router's answer to the words

start_bed_and_sim
start_x
start_wm
start_bus
start_a11y_bus

# speech-dispatcher of the session's own, speaking into libao's null driver.
mkdir -p "$WORK/speechd"
cat >"$WORK/speechd/speechd.conf" <<CONF
LogDir "$WORK/speechd"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
echo default_driver=null >"$WORK/.libao"
in_session speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speechd" \
    --communication-method unix_socket --socket-path "$WORK/run/speechd.sock" \
    >"$WORK/speechd.log" 2>&1 &
stop_at_end $!
until_true 10 "speech-dispatcher" test -S "$WORK/run/speechd.sock"

in_session "$NOTIFICATION_DAEMON" >"$WORK/notifications.log" 2>&1 &
stop_at_end $!
until_true 10 "notification daemon" eval 'in_session dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.Notifications | grep -q "boolean true"'
# What the monitor asks of it.
in_session dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    >"$WORK/notify-calls.txt" 2>&1 &
stop_at_end $!

# Every utterance so far, one a line, without Orca's voice settings.
said() {
    grep -o "SPEECH OUTPUT: '.*" "$WORK/orca.txt" 2>/dev/null |
        sed -E "s/^SPEECH OUTPUT: '//; s/'( ?[{]|[[]|None).*$//" || true
}
MARK=0
mark() { MARK=$(said | wc -l); }
said_since_mark() { said | tail -n +$((MARK + 1)); }
# (Orca splits one utterance where the voice changes: the words since the mark are joined.)
heard() { said_since_mark | tr '\n' ' ' | grep -qE -- "$1"; }
# hear SECONDS WHAT REGEX: until the words since the mark match REGEX.
hear() {
    local limit=$1 what=$2 regex=$3 start
    start=$(now)
    until heard "$regex"; do
        later_than "$start" "$limit" &&
            fail "no $what within $limit s; said since: $(said_since_mark | tr '\n' '|')"
        sleep 0.1
    done
}
press() { in_session xdotool key --delay 150 "$@"; }
# expect_in TEXT WHAT PHRASE...: each PHRASE is in TEXT, exactly once.
expect_in() {
    local text=$1 what=$2 phrase
    shift 2
    for phrase in "$@"; do
        [[ $(grep -oF -- "$phrase" <<<"$text" | wc -l) == 1 ]] ||
            fail "$what: \"$phrase\" not said once in: $text"
    done
}
# The router's answer that changes a link: the first copy of the status reply (PASS or
# FAIL) of the COUNT-th poll answered so since AFTER, by the simulator's clock.
status_reply_time() {
    local word=$1 after=$2 count=$3 hex
    [[ $word == PASS ]] && hex=50415353 || hex=4641494c
    grep -E " tx [0-9.:]+ 12 [0-9a-f]{12}0400$hex\$" "$WORK/sim.log" |
        awk -v t="$after" -v n="$count" '$1 > t { if ($1 - last > 1) { polls++; if (polls == n) { print $1; exit } } last = $1 }'
}
# heard_in_time WHAT REGEX WORD COUNT SINCE: REGEX heard within SAY_LIMIT s of the answer.
heard_in_time() {
    local what=$1 regex=$2 word=$3 count=$4 since=$5 heard_at answered
    hear 30 "$what" "$regex"
    heard_at=$(now)
    answered=$(status_reply_time "$word" "$since" "$count")
    [[ -n $answered ]] || fail "$what: no $word answer in the simulator's log"
    measured "$what, from the router's answer to the words" "$(elapsed "$answered" "$heard_at") s"
    awk -v a="$answered" -v h="$heard_at" -v l="$SAY_LIMIT" 'BEGIN { exit !(h - a <= l) }' ||
        fail "$what took more than $SAY_LIMIT s"
}

# xfce4-panel's tray, a StatusNotifier host: its Activate is what the panel does when the
# user opens the item from the keyboard (a mouse click would also tell Orca of the mouse).
start_xfce_panel
start_linkpanel
until_true 10 "item registered with the panel" nonempty item
read -r SERVICE ITEM_PATH <<<"$(item)"
tooltip() { bus get-property "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem ToolTip; }
until_true 25 "connected tooltip" eval '[[ $(tooltip) == *"ISP : Connected"* ]]'
sleep 1
grep -q 'member=Notify$' "$WORK/notify-calls.txt" && fail "start-up was told: $(cat "$WORK/notify-calls.txt")"

# Another program of the session, a GTK one, open before the screen reader as at a login;
# Orca follows it as it would any program the user switches to.
in_session "$ORCA_PYTHON" -c '
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk
window = Gtk.Window(title="Another window")
window.add(Gtk.Entry())
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()' >"$WORK/other.log" 2>&1 &
stop_at_end $!
until_true 10 "another window" eval 'in_session wmctrl -l | grep -q "Another window"'

# Orca comes while the window is hidden in the tray (restarted, or started after the
# monitor): the hidden window is what it meets first. It is started as /usr/bin/orca starts
# it but for the checks for other Orcas by process name, which would take another test's
# Orca for ours. Its debug log is orca.txt.
in_session env SPEECHD_ADDRESS="unix_socket:$WORK/run/speechd.sock" "$ORCA_PYTHON" -c '
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)  # each line as it is written
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())' "$WORK/orca.txt" "$WORK/orca-prefs" >"$WORK/orca.log" 2>&1 &
stop_at_end $!

until_true 20 "Orca" eval 'said | grep -q "Screen reader on"'
sleep 1

# Opening the window from the tray: its title with every field, each value after its label.
mark
bus call "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem Activate ii 0 0
hear 10 "the window's title" 'Wavecastor 6851 Control Utility'
sleep 1
opening=$(said_since_mark | tr '\n' ' ')
expect_in "$opening" "opening" "PC to router link: connected" "Router to Internet link: connected" \
    "Connection Type: " "Name: Wavecastor" "Network name: wireless" "Channel: 6" \
    "WEP Encryption: Enabled" "IP Address: 192.168.2.1"
echo "ok: opening: $opening"

# Flat review reads the window as it is on screen, each value once.
mark
press KP_Add KP_Add
hear 15 "flat review up to the last value" 'Enabled IP Address: 192\.168\.2\.1 '
press KP_Subtract
# (The first press also says the focused button in its window, as say-all.)
for line in '^PC .*PC to router link: connected.* Router to Internet link: connected' \
    '^Name: Wavecastor$' '^Network name: wireless$' '^Channel: 6$' '^WEP Encryption: Enabled$'; do
    [[ $(said_since_mark | grep -cE -- "$line") == 1 ]] ||
        fail "flat review: no single line /$line/ in: $(said_since_mark | tr '\n' '|')"
done
echo "ok: flat review: $(said_since_mark | tr '\n' '|')"

# Tab reaches every field after the buttons, one press each; "where am I" repeats the
# focused one.
for field in 'TroubleShooting Tips push button' 'PC to router link: connected' \
    'Router to Internet link: connected' 'Connection Type: ' 'Name: Wavecastor' \
    'Network name: wireless' 'Channel: 6' 'WEP Encryption: Enabled' 'IP Address: 192.168.2.1'; do
    mark
    press Tab
    hear 5 "\"$field\" by Tab" "$field"
    echo "ok: Tab: $(said_since_mark | tr '\n' ' ')"
done
mark
press KP_Enter
hear 5 "where am I" 'IP Address: 192\.168\.2\.1'
echo "ok: where am I: $(said_since_mark | tr '\n' ' ')"

# A change while the window has the focus: heard at once, and once.
mark
since=$(now)
sim status FAIL
heard_in_time "the Internet link's loss, window focused" \
    'Router to Internet link: not connected' FAIL 2 "$since"
sleep 3
[[ $(said_since_mark | grep -c 'Router to Internet link: not connected') == 1 ]] ||
    fail "the loss was said more than once: $(said_since_mark | tr '\n' ' ')"

# A change while another window has the focus: the desktop's bubble speaks. The user
# switches to the other program. Orca takes a window's activation that follows one of its
# own commands for a side effect of its key grab and ignores it; a user's last key before
# the switch is not such a command (Alt+Tab is not): a key Orca leaves alone, then.
said_keys() { grep -c "PROCESS ATSPI_KEY_RELEASED_EVENT: '$1'" "$WORK/orca.txt" || true; }
shifts=$(said_keys Shift_L)
press Shift_L
until_true 5 "Orca to take the Shift key" at_least $((shifts + 1)) said_keys Shift_L
mark
in_session wmctrl -a "Another window"
hear 10 "the other window focused" 'Another window'
mark
since=$(now)
sim status PASS
heard_in_time "the Internet link's return, another window focused" \
    'Notification .*Router to Internet link: connected' PASS 1 "$since"
notifies=$(grep -c 'member=Notify$' "$WORK/notify-calls.txt" || true)
[[ $notifies == 1 ]] || fail "expected one bubble, asked for $notifies"
for part in '"linkpanel"' '"desktop-entry"' '"category"' '"network.connected"'; do
    grep -qF -- "$part" "$WORK/notify-calls.txt" || fail "the bubble lacks $part"
done
echo "ok: the bubble: $(said_since_mark | tr '\n' ' ')"

# The settings dialog: its fields with their values; the password confirmation.
mark
in_session wmctrl -a "$TITLE"
hear 5 "the window again" 'Wavecastor 6851 Control Utility'
mark
press Tab
hear 5 "Options" 'Options push button'
mark
press Return
hear 10 "the settings dialog" 'Settings dialog'
hear 5 "the new password's box" 'New Password: password text'
sleep 1
mark
press Tab Tab
hear 5 "the SSID with its value" 'SSID: text\. wireless'
press Tab
hear 5 "the channel with its value" 'Channel: .*\<6\>'
press Tab
hear 5 "Save / Restart" 'Save / Restart push button'
press Return
hear 10 "the password confirmation" 'Input Old Password'
press Escape
dialogs_closed() {
    ! window_search --onlyvisible --name '^Input Password$' >/dev/null &&
        ! window_search --onlyvisible --name '^Settings$' >/dev/null
}
until_true 10 "the dialogs closed" dialogs_closed
echo "ok: settings: $(said_since_mark | tr '\n' ' ')"

# Nothing secret, nothing doubled, no stray words, anywhere in the run.
everything=$(said)
for secret in "$PLACEHOLDER" "$ROUTER_PASSWORD"; do
    grep -qF -- "$secret" <<<"$everything" && fail "\"$secret\" was said: $(grep -F -- "$secret" <<<"$everything")"
done
grep -qE 'Name: Name:|Channel: Channel:' <<<"$everything" && fail "a label was said twice"
grep -qiE '^(text )?(un)?selected\.?$' <<<"$everything" &&
    fail "a stray selection word: $(grep -iE '^(text )?(un)?selected\.?$' <<<"$everything" | head -n 3)"
echo "passed"
