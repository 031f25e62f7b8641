#!/usr/bin/env bash
# The tray menu's "Exit" removes the icon and ends the program with code 0.
. "$(dirname "$0")/lib.sh"
start_desktop
start_linkpanel
until_true 10 "tray icon" icon_present
until_true 5 "hidden main window" main_window_hidden
open_tray_menu 5 "tray menu"
menu_item last # "Exit"
until_true 5 "program's end" process_gone "$LP_PID"
code=$(exit_code_of "$LP_PID")
[[ $code == 0 ]] || fail "ended with code $code"
icon_present && fail "the icon is still in the tray"
echo passed
