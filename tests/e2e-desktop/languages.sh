#!/usr/bin/env bash
# On a German and then an Arabic desktop (LANG and LANGUAGE as a user's session sets them),
# under a real tray host, xfce4-panel's systray: the item's tooltip, as the host reads it
# over the bus, is the status in that language within its 63 bytes; the exported menu's
# items are in that language and work; the window's title is; screenshots of the window
# on the desktop are kept as test artefacts.
. "$(dirname "$0")/lib.sh"
need_tools xfce4-panel busctl wmctrl
start_bed_and_sim
start_x
start_wm
start_bus
start_xfce_panel

tooltip() {
    bus --json=short get-property "$SERVICE" "$ITEM_PATH" org.kde.StatusNotifierItem ToolTip |
        /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["data"][2])'
}
# A window titled exactly $1 among those the window manager shows (by their UTF-8 names).
window_shown() { in_session wmctrl -l | cut -d' ' -f5- | grep -qxF "$1"; }

# in_language LANG LANGUAGE TITLE TIP OPEN EXIT
in_language() {
    local lang=$1 title=$3 tip=$4 open=$5 exit=$6 log=linkpanel-${1%%_*}
    SESSION_LANG=$1 SESSION_LANGUAGE=$2
    start_linkpanel "$log"
    until_true 15 "item registered" nonempty item
    read -r SERVICE ITEM_PATH <<<"$(item)"
    until_true 25 "tooltip in $lang" eval '[[ $(tooltip) == "$tip" ]]'
    (($(tooltip | wc -c) <= 64)) || fail "tooltip longer than 63 bytes: $(tooltip)"
    echo "ok: $lang tooltip $(tooltip | tr '\n' '|')"

    click_exported_menu "$open"
    until_true 5 "window \"$title\" shown by the menu's \"$open\"" window_shown "$title"
    sleep 1 # the router's information, asked for at the opening, is in
    if [[ -n ${SHOTS:-} ]]; then
        mkdir -p "$SHOTS"
        in_session import -window root "$SHOTS/languages-${lang%%.*}.png"
        echo "screenshot: $SHOTS/languages-${lang%%.*}.png"
    fi
    click_exported_menu "$exit"
    until_true 5 "program's end by \"$exit\"" process_gone "$LP_PID"
    [[ $(exit_code_of "$LP_PID") == 0 ]] || fail "\"$exit\" ended with code $(exit_code_of "$LP_PID")"
    echo "ok: $lang menu \"$open\" and \"$exit\""
}

in_language de_DE.UTF-8 de 'Wavecastor 6851 Steuerprogramm' \
    $'Router: Verbunden\nInternet: Verbunden\nWLAN: wireless' 'Öffnen' 'Beenden'
in_language ar_EG.UTF-8 ar 'أداة التحكم Wavecastor 6851' \
    $'موجه: متصل\nإنترنت: متصل\nشبكة: wireless' 'فتح' 'خروج'
echo passed
