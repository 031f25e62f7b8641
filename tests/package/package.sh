#!/usr/bin/env bash
# package.sh SOURCE OUT: builds the Debian package with scripts/package into OUT and checks it
# as Debian would: lintian, hardening-check, appstreamcli, desktop-file-validate; then its
# files and places, its dependencies, its conffile, one version everywhere, and the installed
# program starting in a private network namespace.
src=$1
out=$2
. "$(dirname "$0")/../lib/bed.sh"
. "$LIB/desktop.sh"

# A folder the user names keeps what it holds: a folder called work and an older package
# among them. The build runs elsewhere and writes only its results there.
mkdir -p "$out/work"
echo mine >"$out/work/notes.txt"
echo old >"$out/linkpanel_0.0_all.deb"
# other_than_results: what the folder holds, but for this build's four results.
other_than_results() {
    find "$out" -path "$out/linkpanel_*_$(dpkg --print-architecture).*" -prune -o \
        -path "$out/linkpanel-dbgsym_*" -prune -o -print | sort
}
other_than_results >"$WORK/before"
# Compiled at a low priority beside the waiting end-to-end tests, its temporary folder in the
# work folder, which the reaper removes should ctest's timeout end this test.
TMPDIR=$WORK nice -n 10 "$src/scripts/package" "$out" >"$WORK/build.log" 2>&1 || { tail -n 40 "$WORK/build.log"; fail "scripts/package"; }
grep -qx mine "$out/work/notes.txt" && grep -qx old "$out/linkpanel_0.0_all.deb" ||
    fail "scripts/package changed what the output folder held"
other_than_results >"$WORK/after"
diff "$WORK/before" "$WORK/after" || fail "scripts/package left more than its results in the output folder"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=$out/linkpanel_${version}_$arch.deb
[[ -f $deb ]] || fail "no $deb"
[[ -f $out/linkpanel-dbgsym_${version}_$arch.deb ]] || fail "no -dbgsym package beside $deb"

# One version: the changelog's, the build's, the newest AppStream release's and the man page's.
cmake_version=$(sed -n 's/^project(LinkPanel VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
meta_version=$(grep -o -m 1 '<release version="[^"]*"' "$src/packaging/linkpanel.metainfo.xml" | cut -d'"' -f2)
man_version=$(sed -n 's/^\.TH .*"LinkPanel \([0-9.]*\)".*/\1/p' "$src/packaging/linkpanel.1")
[[ $version == "$cmake_version" && $version == "$meta_version" && $version == "$man_version" ]] ||
    fail "versions differ: debian/changelog $version, CMakeLists.txt $cmake_version," \
        "metainfo $meta_version, linkpanel.1 $man_version"

# Every override must say why, in a comment right above it.
for overrides in "$src"/debian/*lintian-overrides "$src"/debian/source/lintian-overrides; do
    [[ -f $overrides ]] || continue
    awk '/^[[:space:]]*$/ { next } /^#/ { why = 1; next } !why { print FILENAME ": " $0; bad = 1 } { why = 0 }
        END { exit bad }' "$overrides" || fail "a lintian override without a comment saying why"
done
lintian -EvIL +pedantic --fail-on error,warning "$out/linkpanel_${version}_$arch.changes" >"$WORK/lintian" 2>&1 ||
    { grep -v '^N:' "$WORK/lintian"; fail "lintian"; }
grep -E '^[EWIP]: ' "$WORK/lintian" || true

dpkg-deb -x "$deb" "$WORK/root"
root=$WORK/root
# Debian 12's dpkg-buildflags has no feature for stack clash protection or control flow
# integrity; every other item must be there.
hardening-check "$root/usr/bin/linkpanel" >"$WORK/hardening" 2>&1 || true
cat "$WORK/hardening"
grep -E ': (no|unknown)' "$WORK/hardening" | grep -vE '^ (Stack clash protection|Control flow integrity):' &&
    fail "hardening-check"

# The metainfo, and the desktop entry it names as launchable, as installed. No network: it
# would fetch the URLs the metainfo names.
unshare -n appstreamcli validate-tree --pedantic --no-net "$root" || fail "appstreamcli validate-tree"
desktop-file-validate "$root/usr/share/applications/linkpanel.desktop" || fail "the menu entry"
desktop-file-validate "$root/etc/xdg/autostart/linkpanel.desktop" || fail "the autostart entry"
grep -qx 'TryExec=linkpanel' "$root/etc/xdg/autostart/linkpanel.desktop" ||
    fail "the autostart entry lacks TryExec: after removal every login would start a missing program"
cmp -s "$root/usr/share/applications/linkpanel.desktop" "$src/packaging/linkpanel.desktop" ||
    fail "the menu entry differs from packaging/linkpanel.desktop"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | sort >"$WORK/files"
for f in /usr/bin/linkpanel /usr/share/applications/linkpanel.desktop /etc/xdg/autostart/linkpanel.desktop \
    /usr/share/icons/hicolor/scalable/apps/linkpanel.svg /usr/share/icons/hicolor/16x16/apps/linkpanel.png \
    /usr/share/icons/hicolor/22x22/apps/linkpanel.png /usr/share/icons/hicolor/24x24/apps/linkpanel.png \
    /usr/share/icons/hicolor/32x32/apps/linkpanel.png /usr/share/icons/hicolor/48x48/apps/linkpanel.png \
    /usr/share/man/man1/linkpanel.1.gz /usr/share/doc/linkpanel/copyright /usr/share/doc/linkpanel/changelog.gz \
    /usr/share/doc/linkpanel/README.md.gz /usr/share/metainfo/invalid.linkpanel.linkpanel.metainfo.xml \
    /usr/share/linkpanel/wireshark/linkpanel.lua; do
    grep -qx "$f" "$WORK/files" || { cat "$WORK/files"; fail "$f missing from the package"; }
done
# The Wayland frame probe, which the program loads from its own folder's ../lib/<multiarch>/linkpanel.
probe=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/linkpanel/linkpanel-wayland-probe.so
grep -qx "$probe" "$WORK/files" || fail "$probe missing from the package"
# A translation for each .ts in the tree, where the program looks for it.
for ts in "$src"/translations/*.ts; do
    qm=/usr/share/linkpanel/translations/$(basename "$ts" .ts).qm
    grep -qx "$qm" "$WORK/files" || { cat "$WORK/files"; fail "$qm missing from the package"; }
done
# Built from the sources: the German status is in it (a .qm keeps texts in UTF-16).
LC_ALL=C grep -qa 'V.e.r.b.u.n.d.e.n' "$root/usr/share/linkpanel/translations/linkpanel_de.qm" ||
    fail "linkpanel_de.qm lacks the German status"

# The copyright file is machine-readable and carries LICENSE's text word for word.
copyright=$root/usr/share/doc/linkpanel/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
# The text is the stand-alone License paragraph, the last to name MIT.
awk '/^License: MIT$/ { n = 0; p = 1; next } p { sub(/^ /, ""); if ($0 == ".") $0 = ""; text[++n] = $0 }
    END { for (i = 1; i <= n; i++) print text[i] }' "$copyright" >"$WORK/license.deb"
sed -n '/^Permission is hereby granted/,$p' "$src/LICENSE" >"$WORK/license.src"
cmp -s "$WORK/license.deb" "$WORK/license.src" || { diff "$WORK/license.src" "$WORK/license.deb" || true; fail "copyright's licence is not LICENSE's"; }

depends=$(dpkg-deb -f "$deb" Depends)
# qt6-base-abi: the program calls into Qt's private interface, bound to one Qt release.
for d in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation xdg-utils qt6-base-abi; do
    [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/xdg/autostart/linkpanel.desktop ||
    fail "the autostart entry is not a conffile"

# The installed program starts: in a private network namespace, on an X server of its own,
# its window exists and it is still running after three seconds.
SESSION_ENTER=("$BED" loopback)
start_x
in_session "$root/usr/bin/linkpanel" >"$WORK/linkpanel.log" 2>&1 &
app=$!
stop_at_end "$app"
sleep 3
{ ! process_gone "$app" && [[ $(window_tree) == *'("linkpanel" "linkpanel")'* ]]; } ||
    fail "the installed program did not start and keep running"

echo "passed: $(wc -l <"$WORK/files") paths, Depends: $depends"
