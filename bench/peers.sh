# The programs a user would run instead of the monitor, for scripts/bench (BENCH_PEERS=1):
# nm-tray (Qt 5) and nm-applet (GTK 3). Neither needs NetworkManager to dock its icon: with
# no system bus to reach they show "no connection" (nm-applet "Networking disabled") and
# idle, without retrying. The bench measures them that way; nothing here may start a
# NetworkManager on this machine.

# install_peers: their Debian packages (and Qt 5's Wayland platform for nm-tray on sway),
# on a machine where no NetworkManager runs.
# network-manager comes with them as a dependency: its services are kept from starting now
# (policy-rc.d) and at any later boot (disabled and masked).
PEER_PACKAGES=(nm-tray network-manager-gnome qtwayland5)
no_network_manager() {
    if pgrep -x NetworkManager >/dev/null; then
        echo "bench: a NetworkManager runs on this machine; the peers would not be measured alone" >&2
        exit 1
    fi
}
install_peers() {
    local policy=/usr/sbin/policy-rc.d ours=
    no_network_manager
    [[ $(dpkg-query -W -f '${Status}\n' "${PEER_PACKAGES[@]}" 2>/dev/null |
        grep -c '^install ok installed$') == "${#PEER_PACKAGES[@]}" ]] && return 0
    if [[ ! -e $policy ]]; then
        printf '#!/bin/sh\nexit 101\n' >"$policy"
        chmod 755 "$policy"
        ours=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${PEER_PACKAGES[@]}" >/dev/null
    [[ -z $ours ]] || rm -f "$policy"
    if command -v systemctl >/dev/null; then
        systemctl disable NetworkManager.service NetworkManager-wait-online.service \
            NetworkManager-dispatcher.service >/dev/null 2>&1 || true
        systemctl mask NetworkManager.service >/dev/null 2>&1 || true
    fi
    no_network_manager
}

# peer_command PEER HOST: its command line. A system bus address that leads nowhere, so that
# a system bus of the machine is never reached. nm-tray finds its icons only through the
# desktop's icon theme (Adwaita); without it Qt 5 looks in hicolor alone and shows none.
# On a StatusNotifier host nm-applet registers an item (--indicator), natively on Wayland.
peer_command() {
    local nobus=DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus_socket
    case $1 in
    nm-tray) echo env "$nobus" QT_QPA_PLATFORMTHEME=gnome nm-tray ;;
    nm-applet)
        case $2 in
        bare | xembed) echo env "$nobus" nm-applet ;;
        xfce) echo env "$nobus" nm-applet --indicator ;;
        sway) echo env "$nobus" GDK_BACKEND=wayland nm-applet --indicator ;;
        esac
        ;;
    esac
}
# peer_class PEER: the X class of its docked icon's window.
peer_class() { echo "$1"; }

# warm_peer_display BED HOST: the first GTK program on an X display probes OpenGL once (some
# 55 MB of software renderer, kept in that program) and leaves the answer on the root window
# for every later one. On a desktop a panel or another program has long done it; xfce4-panel
# does it here. Under trayer a short run of nm-applet does it, before anything is measured.
warm_peer_display() {
    [[ $2 == bare || $2 == xembed ]] || return 0
    in_bed_session "$1" warm timeout 3 $(peer_command nm-applet "$2") >/dev/null 2>&1 || true
}

peers_method() {
    ((${#PEERS[@]})) || return 0
    cat <<EOF
- Peers: $(echo "${PEERS[*]}" | sed "s/ / and /g"), from Debian's packages, with no NetworkManager running and no system
  bus to reach: each docks its icon ("no connection") and goes idle; neither retries to
  find NetworkManager. nm-tray runs with the desktop's icon theme (QT_QPA_PLATFORMTHEME=gnome)
  so that it has an icon at all. nm-applet uses XEmbed under trayer and registers a
  StatusNotifierItem (--indicator) on the other hosts, where, with no network manager, it
  marks it Passive and the hosts leave it hidden: its start-up there is timed at the
  registration, as for the others. Under trayer the display is first warmed by a short run
  of nm-applet, since the first GTK program on a display probes OpenGL once (about 55 MB
  more resident) and a desktop's panel has done that long before. nm-applet also starts
  the accessibility bus services, whose memory is not counted in its figures.
EOF
}
