#!/usr/bin/env bash
# Builds the Debian package of satsteam from the default build, installs it as a user of
# the system would, checks that it brings the program and what a desktop needs to list and
# describe it, and starts the installed program on a virtual X server until its main window
# shows. Removes the package again unless it was installed before. Needs root or sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The main window's caption, kCaption in ui/main/main_layout.hpp.
readonly CAPTION="WATER AND SATURATED STEAM PROPERTIES"
readonly WAIT_SECONDS=20

check() { echo "satsteam: package check: $*"; }

can_be_root ||
    fail "package check: installing the package needs root; run as root or install sudo"
ensure_packages "${PACKAGES[@]}"
build_preset default >/dev/null || fail "package check: the default build failed"

BUILD="$ROOT/build/default"
rm -f "$BUILD"/satsteam_*.deb "$BUILD"/satsteam-dev_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null) || fail "package check: cpack failed in $BUILD"
debs=("$BUILD"/satsteam_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "package check: expected one satsteam_*.deb in $BUILD, found: ${debs[*]}"
fi
deb=${debs[0]}
check "built ${deb#"$ROOT"/}"
check "$(dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /')"

was_installed=no
is_installed satsteam && was_installed=yes
remove_again() {
    if [ "$was_installed" = no ] && is_installed satsteam; then
        as_root dpkg --remove satsteam >/dev/null && check "removed the package again"
    fi
}
trap remove_again EXIT

# --reinstall: a package of the same version left by an earlier run is replaced, not kept.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "$deb" \
    >/dev/null || fail "package check: apt-get could not install $deb"
check "installed $(dpkg-query -W -f='${Package} ${Version}' satsteam)"

for path in /usr/bin/satsteam \
    /usr/share/applications/satsteam.desktop \
    /usr/share/icons/hicolor/16x16/apps/satsteam.png \
    /usr/share/icons/hicolor/32x32/apps/satsteam.png \
    /usr/share/metainfo/org.example.satsteam.metainfo.xml \
    /usr/share/man/man1/satsteam.1.gz; do
    [ -f "$path" ] || fail "package check: the package did not install $path"
done
[ "$(man -w satsteam)" = /usr/share/man/man1/satsteam.1.gz ] ||
    fail "package check: man does not find the manual page satsteam(1)"
check "installed the program, desktop entry, icons, AppStream metadata and manual page"

# On the X server: start the program, wait for its main window to be shown, and check that
# the program is still running then.
check "starting /usr/bin/satsteam under xvfb-run"
QT_QPA_PLATFORM=xcb timeout $((WAIT_SECONDS + 40)) \
    xvfb-run -a --server-args "-screen 0 1280x1024x24" bash -c '
    caption=$1 wait_seconds=$2 log=$(mktemp)
    /usr/bin/satsteam >"$log" 2>&1 &
    pid=$!
    for ((tenths = 0; tenths < wait_seconds * 10; tenths++)); do
        if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    shown=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1)
    if ! kill "$pid" 2>/dev/null; then
        wait "$pid"
        echo "satsteam: the installed program ended by itself (status $?):" >&2
        cat "$log" >&2
        exit 1
    fi
    wait "$pid" 2>/dev/null
    if [ -z "$shown" ]; then
        echo "satsteam: no window \"$caption\" shown within $wait_seconds s; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    rm -f "$log"
    echo "satsteam: package check: main window \"$caption\" shown after" \
        "$((tenths / 10)).$((tenths % 10)) s; program ended"
' smoke-start "$CAPTION" "$WAIT_SECONDS" ||
    fail "package check: the installed program did not show its main window"
check "passed"
