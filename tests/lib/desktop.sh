# A desktop of the test's own (after tests/lib/bed.sh): an X server (always through
# tests/bed/xvfb), a window manager (openbox), an XEmbed tray host (trayer), a session bus on
# a filesystem socket, and ways to find, look at and click the tray icon and its menu; and
# the real StatusNotifier hosts: xfce4-panel on X, waybar under headless sway on Wayland.
# Everything runs in the PC namespace of bed NAME once that bed is up, otherwise through the
# command SESSION_ENTER, if set, or in the script's own namespace (a private one made by
# tests/platform/in-netns.sh). The session's files (the
# display number, the logs, the runtime directory with the bus) are in SESSION_HOME, WORK
# unless a script runs several sessions. APP_CLASS is the program's X class.
APP_CLASS=${APP_CLASS:-linkpanel}
TITLE='Wavecastor 6851 Control Utility'
XVFB=$(cd "$LIB/../bed" && pwd)/xvfb
SESSION_HOME=$WORK
DISPLAY_NAME=
SESSION_BUS=
SESSION_ENTER=()
SCREEN=800x600x24
TRAY_ALIGN=left TRAY_WIDTH=120 TRAY_HEIGHT=24
# The session's language when a test asks for one (LANG and LANGUAGE as a session sets them);
# otherwise the caller's.
SESSION_LANG=
SESSION_LANGUAGE=

# in_session CMD...: CMD on the session's display with the session's home, runtime directory
# and configuration, and its session bus if it started one; without one there is no bus at
# all, so that Qt uses the XEmbed tray.
in_session() {
    local bus=(-u DBUS_SESSION_BUS_ADDRESS) netns=("${SESSION_ENTER[@]}") lang=()
    [[ -n $SESSION_LANG ]] &&
        lang=(-u LC_ALL -u LC_MESSAGES LANG="$SESSION_LANG" LANGUAGE="$SESSION_LANGUAGE")
    [[ -n $SESSION_BUS ]] && bus=(DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS")
    [[ " ${BEDS[*]} " == *" $NAME "* ]] && netns=("$BED" exec "$NAME" pc)
    "${netns[@]}" env -u WAYLAND_DISPLAY "${lang[@]}" "${bus[@]}" HOME="$SESSION_HOME" \
        XDG_RUNTIME_DIR="$SESSION_HOME/run" XDG_CONFIG_HOME="$SESSION_HOME/config" \
        DISPLAY="$DISPLAY_NAME" QT_QPA_PLATFORM=xcb "$@"
}

# start_x: an X server on a display number no other server on this machine holds.
start_x() {
    in_session "$XVFB" "$SESSION_HOME/display.txt" -screen 0 "$SCREEN" -nolisten tcp \
        >"$SESSION_HOME/xvfb.log" 2>&1 &
    stop_at_end $!
    until_true 10 "X server" test -s "$SESSION_HOME/display.txt"
    DISPLAY_NAME=:$(head -n 1 "$SESSION_HOME/display.txt")
}

start_wm() {
    in_session openbox >"$SESSION_HOME/openbox.log" 2>&1 &
    stop_at_end $!
    until_true 10 "window manager" in_session sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# start_tray: trayer, an XEmbed tray host; its own process (not the job) in TRAY_PID.
start_tray() {
    local job
    in_session trayer --edge top --align "$TRAY_ALIGN" --widthtype pixel --width "$TRAY_WIDTH" \
        --heighttype pixel --height "$TRAY_HEIGHT" --transparent false >"$SESSION_HOME/trayer.log" 2>&1 &
    job=$!
    stop_at_end "$job"
    until_true 10 "tray host" tray_host_present
    TRAY_PID=$(pgrep -P "$job" -x trayer) || fail "no trayer process under $job"
}
tray_host_present() { [[ $(window_tree) == *'("panel" "trayer")'* ]]; }

# start_bus: a session bus of the test's own on a filesystem socket (an abstract one would be
# out of reach from another network namespace); later in_session commands use it.
start_bus() {
    need_tools dbus-daemon
    in_session dbus-daemon --session --nofork --address="unix:path=$SESSION_HOME/run/bus" \
        >"$SESSION_HOME/dbus.log" 2>&1 &
    stop_at_end $!
    until_true 5 "session bus" test -S "$SESSION_HOME/run/bus"
    SESSION_BUS="unix:path=$SESSION_HOME/run/bus"
}

# start_a11y_bus: the accessibility bus on the session's bus (after start_bus), switched on
# before any program starts (Qt reads it once, at its start).
start_a11y_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    need_tools dbus-send "$launcher"
    in_session "$launcher" --launch-immediately >"$SESSION_HOME/a11y.log" 2>&1 &
    stop_at_end $!
    # Asked without starting it: a call to org.a11y.Bus itself would start a second launcher.
    until_true 10 "accessibility bus" eval 'in_session dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus | grep -q "boolean true"'
    in_session dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
}

## Real StatusNotifier hosts

# busctl on the session's bus, as the session's user.
bus() { in_desktop busctl --user "$@"; }
watcher() {
    bus get-property org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.kde.StatusNotifierWatcher "$@" 2>/dev/null
}
host_registered() { watcher IsStatusNotifierHostRegistered | grep -q true; }
# The first item registered with the watcher as "SERVICE PATH", or nothing.
item() {
    watcher RegisteredStatusNotifierItems | grep -o '"[^"]*"' | tr -d '"' | head -n 1 |
        sed 's|^\([^/]*\)\(/.*\)$|\1 \2|'
}

# start_xfce_panel: xfce4-panel of the default layout, without its first-run dialog, on the
# session's display and bus; its systray is a StatusNotifier watcher and host. Returns once
# the host is registered; the panel's own process (not the job that started it) in PANEL_PID.
start_xfce_panel() {
    need_tools xfce4-panel busctl
    local conf=$SESSION_HOME/config/xfce4/xfconf/xfce-perchannel-xml job
    mkdir -p "$conf"
    cp /etc/xdg/xfce4/panel/default.xml "$conf/xfce4-panel.xml"
    in_session xfce4-panel >>"$SESSION_HOME/panel.log" 2>&1 &
    job=$!
    stop_at_end "$job"
    until_true 15 "panel's watcher" host_registered
    PANEL_PID=$(pgrep -P "$job" -x xfce4-panel) || fail "no xfce4-panel process under $job"
}

# A Wayland session: a bus, headless sway and waybar's tray (a StatusNotifier watcher and
# host). sway refuses to run as root, so the session and its programs run as WAYLAND_USER,
# in the bed's PC namespace when there is one. Its files are in SESSION_HOME, which that
# user owns; WORK becomes crossable (not readable) for it.
WAYLAND_USER=65534
WAYLAND_PATH= # the compositor's socket, absolute, so programs may have runtime dirs of their own
SWAYSOCK=

# in_wayland CMD...: CMD as the session's user on its compositor and bus, with a home,
# runtime directory and configuration in SESSION_HOME; Qt programs native on Wayland.
in_wayland() {
    local netns=("${SESSION_ENTER[@]}") ipc=()
    [[ " ${BEDS[*]} " == *" $NAME "* ]] && netns=("$BED" exec "$NAME" pc)
    # sway makes its socket where SWAYSOCK says, if set at all.
    [[ -n $SWAYSOCK ]] && ipc=(SWAYSOCK="$SWAYSOCK")
    "${netns[@]}" setpriv --reuid="$WAYLAND_USER" --regid="$WAYLAND_USER" --clear-groups \
        env -i PATH=/usr/bin:/bin LINKPANEL_TEST_RUN="$LINKPANEL_TEST_RUN" \
        LINKPANEL_TEST_WORK="$LINKPANEL_TEST_WORK" HOME="$SESSION_HOME" XDG_RUNTIME_DIR="$SESSION_HOME/run" \
        XDG_CONFIG_HOME="$SESSION_HOME/config" DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS" \
        WAYLAND_DISPLAY="$WAYLAND_PATH" "${ipc[@]}" QT_QPA_PLATFORM=wayland "$@"
}
# $WAYLAND_HANDOVER, a Python program: python3 -c "$WAYLAND_HANDOVER" CMD... runs CMD
# connected to the compositor already, as a launcher may start it: the socket in
# WAYLAND_SOCKET, no WAYLAND_DISPLAY.
WAYLAND_HANDOVER='
import os, socket, sys
path = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), os.environ.pop("WAYLAND_DISPLAY"))
s = socket.socket(socket.AF_UNIX)
s.connect(path)
fd = s.detach()
os.set_inheritable(fd, True)
os.environ["WAYLAND_SOCKET"] = str(fd)
os.execvp(sys.argv[1], sys.argv[1:])'
# in_desktop CMD...: CMD in the session, Wayland or X.
in_desktop() { if [[ -n $WAYLAND_PATH ]]; then in_wayland "$@"; else in_session "$@"; fi; }
# wayland_home DIR: DIR (mode 700, with a runtime directory) owned by the session's user.
wayland_home() {
    mkdir -p -m 700 "$1/run"
    chown -R "$WAYLAND_USER:$WAYLAND_USER" "$1"
}

# start_compositor NAME CMD...: the session's home and bus, then the compositor CMD (its
# log NAME.log), which listens on wayland-1 in the session's runtime directory.
start_compositor() {
    local name=$1
    shift
    chmod 711 "$WORK"
    wayland_home "$SESSION_HOME"
    SESSION_BUS="unix:path=$SESSION_HOME/run/bus"
    in_wayland dbus-daemon --session --nofork --address="$SESSION_BUS" \
        >"$SESSION_HOME/dbus.log" 2>&1 &
    stop_at_end $!
    until_true 5 "session bus" test -S "$SESSION_HOME/run/bus"
    in_wayland "$@" >"$SESSION_HOME/$name.log" 2>&1 &
    stop_at_end $!
    until_true 10 "compositor" test -S "$SESSION_HOME/run/wayland-1"
    WAYLAND_PATH=$SESSION_HOME/run/wayland-1
}

# start_weston: headless weston, which offers no server-side window frames (as GNOME).
start_weston() {
    need_tools weston setpriv dbus-daemon
    start_compositor weston weston --backend=headless-backend.so --socket=wayland-1
}

# start_sway [--no-bar] [CONFIG_LINE...]: headless sway with these lines added to its
# configuration, and waybar's tray unless --no-bar.
start_sway() {
    local bar=1
    [[ ${1:-} == --no-bar ]] && { bar=0; shift; }
    need_tools sway waybar swaymsg busctl setpriv dbus-daemon
    mkdir -p -m 700 "$SESSION_HOME/config/sway" "$SESSION_HOME/config/waybar"
    # No Xwayland: every program here is native.
    printf '%s\n' 'output HEADLESS-1 resolution 800x600' 'xwayland disable' "$@" \
        >"$SESSION_HOME/config/sway/config"
    cat >"$SESSION_HOME/config/waybar/config" <<'CONFIG'
{ "layer": "top", "position": "top", "height": 26, "modules-right": ["tray"],
  "tray": { "icon-size": 20, "spacing": 4 } }
CONFIG
    start_compositor sway env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway
    until_true 10 "sway's socket" eval \
        'SWAYSOCK=$(ls "$SESSION_HOME"/run/sway-ipc.*.sock 2>/dev/null | head -n 1); [[ -n $SWAYSOCK ]]'
    ((bar)) || return 0
    in_wayland waybar >"$SESSION_HOME/waybar.log" 2>&1 &
    stop_at_end $!
    until_true 15 "waybar's watcher" host_registered
}
sway_msg() { in_wayland swaymsg "$@"; }
# our_window EXPR: EXPR, Python over sway's node n, for the monitor's main window in sway's
# tree while it is mapped; nothing otherwise.
our_window() {
    sway_msg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("app_id") == "linkpanel" and n.get("name", "").startswith("Wavecastor"):
        print(eval(sys.argv[1]))' "$1"
}
# "focused" or "unfocused" while mapped.
sway_window() { our_window '"focused" if n.get("focused") else "unfocused"'; }

# watch_maps: from now on, each window of the display's top level that is reparented (into a
# window manager's frame), mapped or unmapped, as the X server tells it, goes to
# SESSION_HOME/maps.log: "SECONDS Create|Map|Unmap WINDOW" or "SECONDS Reparent WINDOW FRAME". A
# window shown for a moment is seen there however short the moment, where a look at its state
# every 0.1 s may miss it. Start it before the program.
watch_maps() {
    need_tools xev stdbuf
    : >"$SESSION_HOME/maps.log"
    { in_session stdbuf -oL xev -root -event substructure 2>/dev/null | stamp_maps >>"$SESSION_HOME/maps.log"; } &
    stop_at_end $!
    # Listening once it has seen a window made after it started: a message box of xmessage's,
    # made again until one is seen (one made before xev listened is not).
    local marker start
    start=$(now)
    until grep -q ' Create ' "$SESSION_HOME/maps.log"; do
        later_than "$start" 10 && fail "xev did not listen within 10 s"
        in_session xmessage -geometry 1x1+0+0 marker >/dev/null 2>&1 &
        marker=$!
        sleep 0.2
        kill "$marker" 2>/dev/null
        wait "$marker" 2>/dev/null || true
    done
}
stamp_maps() {
    local line kind= at window parent
    while IFS= read -r line; do
        case $line in
        CreateNotify* | MapNotify* | UnmapNotify* | ReparentNotify*) kind=${line%%Notify*} at=$EPOCHREALTIME ;;
        *" window 0x"*)
            [[ -n $kind ]] || continue
            window=${line#* window }
            window=${window%%,*}
            parent=
            [[ $kind == Reparent ]] && { parent=${line#* parent }; parent=${parent%%,*}; }
            echo "$at $kind $window${parent:+ $parent}"
            kind=
            ;;
        esac
    done
}
# map_times WINDOW Map|Unmap: the stamps of that event for WINDOW (0x... as xwininfo gives
# it) or for the frame it was reparented into, one a line.
map_times() {
    awk -v w="$1" -v k="$2" '$2 == "Reparent" && $3 == w { frame[$4] = 1 }
        $2 == k && ($3 == w || ($3 in frame)) { print $1 }' "$SESSION_HOME/maps.log"
}

# The whole window tree. xwininfo gives up on a window that goes while it walks the tree (a
# hiding window, a panel's plugin) and leaves the rest out: such a walk is read again. Read
# into a variable, so that a reader that stops early breaks no pipe.
window_tree() {
    local tree try
    for ((try = 1; try <= 20; try++)); do
        tree=$(in_session xwininfo -root -tree 2>/dev/null) && break
        sleep 0.05
    done
    printf '%s\n' "$tree"
}

# window_search ARGS...: `xdotool search ARGS`, with any commands chained after it; the ids
# found on standard output, anything else on standard error. Xlib ends xdotool on the
# BadWindow of a window that goes while it looks (a window hiding, a box closing), which
# would read as nothing found: such a search is made again.
window_search() {
    local out status try line
    for ((try = 1; try <= 20; try++)); do
        status=0
        out=$(in_session xdotool search "$@" 2>&1) || status=$?
        [[ $out == *'X Error of failed request'* ]] || break
        sleep 0.05
    done
    while IFS= read -r line; do
        if [[ $line =~ ^[0-9]+$ ]]; then echo "$line"; elif [[ -n $line ]]; then echo "$line" >&2; fi
    done <<<"$out"
    return "$status"
}

# Windows of ours inside trayer's panel (which a window manager may have reparented),
# one "ID W H X Y" line each, with the absolute position.
panel_windows() {
    window_tree | awk -v cls="$APP_CLASS" '
        /\("panel" "trayer"\)/ { match($0, /^ */); depth = RLENGTH; inpanel = 1; next }
        inpanel { match($0, /^ */); if (RLENGTH <= depth && $1 ~ /^0x/) inpanel = 0 }
        inpanel && index($0, "(\"" cls "\" \"" cls "\")") {
            split($(NF - 1), g, /[x+]/); split($NF, a, /\+/); print $1, g[1], g[2], a[2], a[3] }'
}

# The tray icon: a window of ours, at most 64 px square, embedded in trayer's panel.
# Prints "ID W H X Y" (absolute position) or nothing.
icon_window() { panel_windows | awk '$2 <= 64 && $3 <= 64 && !found { print; found = 1 }'; }
icon_present() { [[ -n $(icon_window) ]]; }

# The icon's picture as its dominant hue: "green" (128, connected), "red" (175), or "other".
icon_colour() {
    local id w h x y rgb
    read -r id w h x y <<<"$(icon_window)"
    [[ -n ${id:-} ]] || { echo none; return; }
    in_session import -window root -crop "${w}x${h}+${x}+${y}" +repage "$SESSION_HOME/icon.png" 2>/dev/null || { echo none; return; }
    rgb=$(convert "$SESSION_HOME/icon.png" -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    awk -v c="$rgb" 'BEGIN { split(c, v, " ");
        if (v[2] > v[1] + 30 && v[2] > v[3]) print "green"; else if (v[1] > v[2] + 30) print "red"; else print "other" }'
}
icon_is() { [[ $(icon_colour) == "$1" ]]; }

# Clicks on the tray icon: BUTTON, repeat count.
click_icon() {
    local id w h x y
    read -r id w h x y <<<"$(icon_window)"
    [[ -n ${id:-} ]] || fail "no tray icon to click"
    in_session xdotool mousemove $((x + w / 2)) $((y + h / 2)) click --repeat "${2:-1}" --delay 80 "$1"
}

# The tray menu: a window of ours of a menu's size. Prints "W H X Y" or nothing.
menu_window() {
    window_tree | awk -v cls="$APP_CLASS" 'index($0, "(\"" cls "\" \"" cls "\")") {
        split($(NF - 1), g, /[x+]/); split($NF, a, /\+/)
        if (g[2] > 30 && g[2] < 120 && g[1] < 300 && !n++) { print g[1], g[2], a[2], a[3] } }'
}
# open_tray_menu SECONDS WHAT: the right button on the icon, until the menu shows.
open_tray_menu() {
    click_icon 3
    until_true "$1" "$2" nonempty menu_window
}
# The menu holds "Open", a separator, "Exit": the first item at the top, the last at the
# bottom. menu_item first|last clicks one.
menu_item() {
    local w h x y
    read -r w h x y <<<"$(menu_window)"
    if [[ $1 == first ]]; then
        in_session xdotool mousemove $((x + w / 2)) $((y + 12)) click 1
    else
        in_session xdotool mousemove $((x + w / 2)) $((y + h - 12)) click 1
    fi
}

# The menu a StatusNotifier item exports (com.canonical.dbusmenu at /MenuBar), as a host
# drives it, through the caller's `bus` (busctl --user on the session's bus) and the item's
# SERVICE: click_exported_menu LABEL clicks the item labelled LABEL ("&" ignored).
exported_menu_id() {
    bus --json=short call -- "$SERVICE" /MenuBar com.canonical.dbusmenu GetLayout iias 0 -1 0 |
        /usr/bin/python3 -c '
import json, sys
def walk(node):
    ident, props, children = node
    yield ident, props.get("label", {}).get("data", "")
    for child in children:
        yield from walk(child["data"])
layout = json.load(sys.stdin)["data"][1]
print(next(i for i, label in walk(layout) if label.replace("&", "") == sys.argv[1]))' "$1"
}
click_exported_menu() {
    bus call "$SERVICE" /MenuBar com.canonical.dbusmenu Event isvu "$(exported_menu_id "$1")" \
        clicked s "" 0
}
