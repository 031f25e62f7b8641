# The programs a user would run instead of the monitor, for scripts/bench (BENCH_PEERS=1):
# nm-tray (Qt 5) and nm-applet (GTK 3). Neither needs NetworkManager to dock its icon: with
# no system bus to reach they show "no connection" (nm-applet "Networking disabled") and
# idle, without retrying. The bench measures them that way; nothing here may start a
# NetworkManager on this machine.

# install_peers ROOT: the peers' own packages unpacked under ROOT (kept there for later runs),
# never installed: their packages depend on network-manager, a service that would take over
# this machine's network at its next start. What they link comes from Debian's packages:
# libraries and Qt 5's Wayland platform (for nm-tray on sway), no service among them. The
# machine's services are left as they are.
PEER_PACKAGES=(nm-tray network-manager-gnome)
PEER_LIBRARIES=(libatk1.0-0 libayatana-appindicator3-1 libcairo2 libgdk-pixbuf-2.0-0
    libglib2.0-0 libglib2.0-bin libgtk-3-0 libjansson4 libkf5networkmanagerqt6 libmm-glib0
    libnm0 libnma0 libpango-1.0-0 libpangocairo-1.0-0 libqt5core5a libqt5dbus5 libqt5gui5
    libqt5network5 libqt5widgets5 libsecret-1-0 dconf-gsettings-backend qtwayland5)
PEER_ROOT=
no_network_manager() {
    if pgrep -x NetworkManager >/dev/null; then
        echo "bench: a NetworkManager runs on this machine; the peers would not be measured alone" >&2
        exit 1
    fi
}
install_peers() {
    PEER_ROOT=$1
    no_network_manager
    local missing=() p
    for p in "${PEER_LIBRARIES[@]}"; do
        [[ $(dpkg-query -W -f '${Status}' "$p" 2>/dev/null) == "install ok installed" ]] ||
            missing+=("$p")
    done
    if ((${#missing[@]})); then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
    [[ -x $PEER_ROOT/usr/bin/nm-tray && -x $PEER_ROOT/usr/bin/nm-applet ]] && return 0
    # In a subshell whose exit, failed or not, removes the downloads and a half-made root.
    (
        download=$(mktemp -d)
        trap 'rm -rf "$download" "$PEER_ROOT.new"' EXIT
        cd "$download"
        apt-get download -qq "${PEER_PACKAGES[@]}" 2>/dev/null ||
            { apt-get update -qq && apt-get download -qq "${PEER_PACKAGES[@]}"; }
        rm -rf "$PEER_ROOT.new"
        mkdir -p "$PEER_ROOT.new"
        for deb in ./*.deb; do dpkg-deb -x "$deb" "$PEER_ROOT.new"; done
        # nm-applet aborts without its settings schema, which an installation would compile.
        glib-compile-schemas "$PEER_ROOT.new/usr/share/glib-2.0/schemas"
        # Readable by the unprivileged user that runs the programs on sway.
        chmod -R a+rX "$PEER_ROOT.new"
        rm -rf "$PEER_ROOT"
        mv "$PEER_ROOT.new" "$PEER_ROOT"
    )
}

# peer_command PEER HOST: its command line. A system bus address that leads nowhere, so that
# a system bus of the machine is never reached. nm-tray finds its icons only through the
# desktop's icon theme (Adwaita); without it Qt 5 looks in hicolor alone and shows none.
# On a StatusNotifier host nm-applet registers an item (--indicator), natively on Wayland.
peer_command() {
    local nobus=DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus_socket
    case $1 in
    nm-tray) echo env "$nobus" QT_QPA_PLATFORMTHEME=gnome "$PEER_ROOT/usr/bin/nm-tray" ;;
    nm-applet)
        # Its settings schema and icons from where it was unpacked.
        local applet=("$nobus" "GSETTINGS_SCHEMA_DIR=$PEER_ROOT/usr/share/glib-2.0/schemas"
            "XDG_DATA_DIRS=$PEER_ROOT/usr/share:/usr/local/share:/usr/share"
            "$PEER_ROOT/usr/bin/nm-applet")
        case $2 in
        bare | xembed) echo env "${applet[@]}" ;;
        xfce) echo env "${applet[@]}" --indicator ;;
        sway) echo env GDK_BACKEND=wayland "${applet[@]}" --indicator ;;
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
- Peers: $(echo "${PEERS[*]}" | sed "s/ / and /g"), unpacked from Debian's packages (not installed, so no
  NetworkManager comes with them), with none running and no system bus to reach: each docks
  its icon ("no connection") and goes idle; neither retries to find NetworkManager. nm-tray runs with the desktop's icon theme (QT_QPA_PLATFORMTHEME=gnome)
  so that it has an icon at all. nm-applet uses XEmbed under trayer and registers a
  StatusNotifierItem (--indicator) on the other hosts, where, with no network manager, it
  marks it Passive and the hosts leave it hidden: its start-up there is timed at the
  registration, as for the others. Under trayer the display is first warmed by a short run
  of nm-applet, since the first GTK program on a display probes OpenGL once (about 55 MB
  more resident) and a desktop's panel has done that long before. nm-applet also starts
  the accessibility bus services, whose memory is not counted in its figures.
EOF
}
