#!/usr/bin/env bash
# Builds the Debian packages of satsteam as Debian builds its own and checks them without
# installing anything: lintian --pedantic on each, that none names a placeholder address,
# what each holds, what the program's, the table tool's and the Python module's packages
# depend on (the tool and the module: no toolkit), that apt-get could install them
# (--simulate), that the program, unpacked from its package into a folder of its own, starts
# on a virtual X server until its main window shows and opens its state window, that
# satsteam-table, unpacked alone, writes a table, and that Debian's python3 imports the
# module unpacked alone.
#
# Then, only where no satsteam package of any version is installed, it installs the
# program's, the tool's and the module's packages as a user of the system would, checks what
# a desktop needs to list and describe the program, starts the installed program the same
# way, runs the installed tool, imports the installed module, and removes the packages again.
# A satsteam package that was installed before is never replaced or removed. Installing
# needs root or sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# The main window's caption, kCaption in ui/main/main_layout.hpp.
readonly CAPTION="WATER AND SATURATED STEAM PROPERTIES"
readonly WAIT_SECONDS=20

check() { echo "satsteam: package check: $*"; }

# Whether dpkg holds the package $1 in any state but gone: installed, unpacked, half-way
# through installing or removing it. Only its configuration files left behind count as gone.
is_present() {
    case "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" in
    "" | not-installed | config-files) return 1 ;;
    *) return 0 ;;
    esac
}

# Fails unless the package $1 lists every path that follows, each an extended regular
# expression matched against the whole path as dpkg-deb lists it (./usr/...).
holds() {
    local deb=$1 listing pattern
    shift
    listing=$(dpkg-deb --contents "$deb" | awk '{print $6}')
    for pattern in "$@"; do
        grep -Eqx "$pattern" <<<"$listing" ||
            fail "package check: $(basename "$deb") does not hold ${pattern//\\/}"
    done
}

# The value of the cache variable $1 in the package build.
cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$BUILD/CMakeCache.txt"
}

# Fails if the package $1 names a placeholder address (example.org, .com or .net) in any file
# it unpacks, its manual pages and changelog read through gzip, or in its control files.
# $2 is let through: the about window's credit contact, the window's own text, which the
# distributor sets and whose default also names the packages' maintainer.
names_no_placeholder() {
    local deb=$1 allowed=$2 dir file line found=() LC_ALL=C
    dir=$(mktemp -d)
    dpkg-deb -x "$deb" "$dir/data"
    dpkg-deb -e "$deb" "$dir/control"
    while IFS= read -r -d '' file; do
        while IFS= read -r line; do
            line=${line//"$allowed"/}
            if [[ $line =~ .{0,60}example\.(org|com|net).{0,20} ]]; then
                found+=("${file#"$dir"/}: ${BASH_REMATCH[0]}")
            fi
        done < <(gzip -cdf -- "$file" | tr '\0' '\n' | grep -aE 'example\.(org|com|net)')
    done < <(find "$dir" -type f -print0)
    rm -rf "$dir"
    [ ${#found[@]} -eq 0 ] ||
        fail "package check: $(basename "$deb") names a placeholder address:"$'\n'"$(
            printf '%s\n' "${found[@]}")"
}

# Runs the table tool $1 on one temperature and checks the row it writes: the pressure and
# first properties at 212 deg F.
writes_table() {
    local table
    table=$("$1" --format csv 212) || fail "package check: $1 --format csv 212 failed"
    grep -q '^212,14\.62406,0\.01670936,' <<<"$table" ||
        fail "package check: $1 wrote no row for 212 deg F:"$'\n'"$table"
    check "$1 wrote the row of 212 deg F"
}

# Imports the Python module with Debian's Python from an empty folder, from the folder $1
# (or, empty, from where the installed package put it), and computes one state with it.
imports_module() {
    local here
    here=$(mktemp -d)
    (cd "$here" && PYTHONPATH="$1" PYTHONNOUSERSITE=1 /usr/bin/python3 -c '
import satsteam
state = satsteam.if97.state(p=1.0, T=300.0)
assert state.region == 1, state
print(satsteam.__file__)
') >"$here/out" 2>&1 || {
        cat "$here/out" >&2
        rm -rf "$here"
        fail "package check: Debian's python3 could not import satsteam from ${1:-the system}"
    }
    check "python3 imported satsteam from $(head -n 1 "$here/out") and computed a state"
    rm -rf "$here"
}

# Starts the program $1 on its own X server, waits for its main window to be shown, and
# checks that the program is still running then.
starts_on_x() {
    check "starting $1 under xvfb-run"
    QT_QPA_PLATFORM=xcb timeout $((WAIT_SECONDS + 40)) \
        xvfb-run -a --server-args "-screen 0 1280x1024x24" bash -c '
        program=$1 caption=$2 wait_seconds=$3 log=$(mktemp)
        "$program" >"$log" 2>&1 &
        pid=$!
        for ((tenths = 0; tenths < wait_seconds * 10; tenths++)); do
            if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
                break
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        shown=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1)
        # STATE (Alt+S) from the main window: the state window, whose charts need Qt Charts
        # and Qt SVG from the package'"'"'s dependencies.
        state=""
        if [ -n "$shown" ]; then
            xdotool windowfocus --sync "$shown" key alt+s >/dev/null 2>&1
            for ((tries = 0; tries < wait_seconds * 10; tries++)); do
                state=$(xdotool search --onlyvisible --name "^IAPWS-IF97 STATE\$" 2>/dev/null |
                    head -n 1)
                [ -n "$state" ] && break
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
        if ! kill "$pid" 2>/dev/null; then
            wait "$pid"
            echo "satsteam: $program ended by itself (status $?):" >&2
            cat "$log" >&2
            exit 1
        fi
        wait "$pid" 2>/dev/null
        if [ -z "$shown" ]; then
            echo "satsteam: no window \"$caption\" shown within $wait_seconds s; its output:" >&2
            cat "$log" >&2
            exit 1
        fi
        if [ -z "$state" ]; then
            echo "satsteam: Alt+S showed no state window; the program'"'"'s output:" >&2
            cat "$log" >&2
            exit 1
        fi
        rm -f "$log"
        echo "satsteam: package check: main window \"$caption\" shown after" \
            "$((tenths / 10)).$((tenths % 10)) s, and the state window by Alt+S; program ended"
    ' smoke-start "$1" "$CAPTION" "$WAIT_SECONDS" ||
        fail "package check: $1 did not show its main window and its state window"
}

can_be_root ||
    fail "package check: installing the package needs root; run as root or install sudo"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_packages --no-install-recommends "${TEST_PACKAGES_ALONE[@]}"
# Built with the archive's compiler and linker flags, all hardening included. CMake reads no
# CPPFLAGS, so they go in front of CXXFLAGS, as debhelper does; --fresh, because the flags are
# read only when a build is first configured.
(
    cd "$ROOT"
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
    cmake --preset package --fresh >/dev/null &&
        cmake --build --preset package --parallel "$(nproc)" >/dev/null
) || fail "package check: the package build failed"

BUILD="$ROOT/build/package"
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null) || fail "package check: cpack failed in $BUILD"
one_deb() {
    local debs=("$BUILD/$1"_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "package check: expected one $1_*.deb in $BUILD, found: ${debs[*]}"
    fi
    echo "${debs[0]}"
}
deb=$(one_deb satsteam)
table_deb=$(one_deb satsteam-table)
dev_deb=$(one_deb satsteam-dev)
python_deb=$(one_deb python3-satsteam)
check "built ${deb#"$ROOT"/}, ${table_deb#"$ROOT"/}, ${dev_deb#"$ROOT"/} and" \
    "${python_deb#"$ROOT"/}"

# Every package as a distribution checks it. Findings that stand are overridden, each with
# its reason, in the package itself; anything else lintian prints fails the check.
all_debs=("$BUILD"/*.deb)
findings=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "${all_debs[@]}" 2>&1 | grep -v '^running with root privileges is not recommended!$') ||
    true
[ -z "$findings" ] ||
    fail "package check: lintian --pedantic has findings:"$'\n'"$findings"
check "lintian --pedantic: no findings in ${all_debs[*]##*/}"

# No placeholder address ships: the home page's fields are left out unless one is set.
credit_contact=$(cached SATSTEAM_CREDIT_CONTACT)
for package_deb in "${all_debs[@]}"; do
    names_no_placeholder "$package_deb" "$credit_contact"
done
check "no placeholder address in ${all_debs[*]##*/} but the credit contact $credit_contact"

# What each package holds; the AppStream metadata is named by the build's component id.
appstream_id=$(cached SATSTEAM_APPSTREAM_ID)
[ -n "$appstream_id" ] || fail "package check: no SATSTEAM_APPSTREAM_ID in $BUILD/CMakeCache.txt"
holds "$deb" \
    '\./usr/bin/satsteam' \
    '\./usr/share/applications/satsteam\.desktop' \
    '\./usr/share/icons/hicolor/(16x16|32x32|48x48|64x64|128x128|256x256)/apps/satsteam\.png' \
    '\./usr/share/icons/hicolor/scalable/apps/satsteam\.svg' \
    "\./usr/share/metainfo/${appstream_id//./\\.}\.metainfo\.xml" \
    '\./usr/share/man/man1/satsteam\.1\.gz' \
    '\./usr/share/doc/satsteam/(copyright|changelog\.gz)'
holds "$table_deb" \
    '\./usr/bin/satsteam-table' \
    '\./usr/share/man/man1/satsteam-table\.1\.gz' \
    '\./usr/share/doc/satsteam-table/(copyright|changelog\.gz)'
# The library and its packages in the multiarch folder, as dpkg-architecture names it.
multiarch=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
holds "$dev_deb" \
    '\./usr/include/satsteam/engine/saturation\.hpp' \
    '\./usr/include/satsteam/engine/calculate\.hpp' \
    '\./usr/include/satsteam/engine/if97\.hpp' \
    "\./usr/lib/$multiarch/libsatsteam_engine\.a" \
    "\./usr/lib/$multiarch/cmake/satsteam/satsteamConfig(Version)?\.cmake" \
    "\./usr/lib/$multiarch/pkgconfig/satsteam\.pc" \
    '\./usr/share/doc/satsteam-dev/(copyright|changelog\.gz)'
holds "$python_deb" \
    '\./usr/lib/python3/dist-packages/satsteam/__init__\.py' \
    '\./usr/lib/python3/dist-packages/satsteam/_engine\.cpython-[0-9]+-[^/]*\.so' \
    '\./usr/share/doc/python3-satsteam/(copyright|changelog\.gz)'
[ "$(dpkg-deb -f "$dev_deb" Multi-Arch)" = same ] ||
    fail "package check: $(basename "$dev_deb") is not marked Multi-Arch: same"
check "the packages hold the program, desktop entry, icons, AppStream metadata and manual" \
    "page, the table tool and its manual page, the engine's library, headers, CMake" \
    "package and pkg-config file, and the Python module; each package with its copyright" \
    "and changelog"

# What the program's package depends on: the toolkit and libxcb, with which it tries the X
# display first, read off the program.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
for library in libqt6widgets6 libxcb1 libstdc++6; do
    grep -Fqx "$library" <<<"$names" ||
        fail "package check: $(basename "$deb") does not depend on $library: $depends"
done
check "Depends: $depends"

# The table tool's package runs on a server without a desktop: it depends on no toolkit.
table_depends=$(dpkg-deb -f "$table_deb" Depends)
table_names=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$table_depends")
grep -Fqx libstdc++6 <<<"$table_names" ||
    fail "package check: $(basename "$table_deb") does not depend on libstdc++6: $table_depends"
if grep -Eqi 'qt|libx|libgl|wayland' <<<"$table_names"; then
    fail "package check: $(basename "$table_deb") depends on a toolkit: $table_depends"
fi
check "satsteam-table Depends: $table_depends"

# The Python module's package states what dh_python3 and dh_numpy3 would: the one Python
# version it was built for, and NumPy's ABI, beside the C++ runtime; and no toolkit.
python_depends=$(dpkg-deb -f "$python_deb" Depends)
for wanted in "python3 (>= " "python3 (<< " python3-numpy-abi libstdc++6; do
    grep -Fq "$wanted" <<<"$python_depends" ||
        fail "package check: $(basename "$python_deb") does not depend on $wanted: $python_depends"
done
if grep -Eqi 'qt|libx|libgl|wayland' <<<"$python_depends"; then
    fail "package check: $(basename "$python_deb") depends on a toolkit: $python_depends"
fi
check "python3-satsteam Depends: $python_depends"

# Whether apt-get would install all four on this machine as it stands, over any version
# already installed; --simulate installs nothing.
plan=$(env DEBIAN_FRONTEND=noninteractive apt-get install --simulate -q --reinstall \
    --no-install-recommends "$deb" "$table_deb" "$dev_deb" "$python_deb" 2>&1) ||
    fail "package check: apt-get cannot install the packages:"$'\n'"$plan"
for package in satsteam satsteam-table satsteam-dev python3-satsteam; do
    grep -q "^Inst $package " <<<"$plan" ||
        fail "package check: apt-get --simulate would not install $package:"$'\n'"$plan"
done
check "apt-get --simulate installs: $(sed -n 's/^Inst \([^ ]*\) .*/\1/p' <<<"$plan" | xargs)"

# The program as its package unpacks, started from a folder of its own.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
[ "$(man -M "$tree/usr/share/man" -w satsteam)" = "$tree/usr/share/man/man1/satsteam.1.gz" ] ||
    fail "package check: man does not find the manual page satsteam(1) in the package"
starts_on_x "$tree/usr/bin/satsteam"

# The table tool as its package unpacks, alone: it needs no file of the program's package.
table_tree="$tree/table"
mkdir "$table_tree"
dpkg-deb -x "$table_deb" "$table_tree"
[ "$(man -M "$table_tree/usr/share/man" -w satsteam-table)" = \
    "$table_tree/usr/share/man/man1/satsteam-table.1.gz" ] ||
    fail "package check: man does not find the manual page satsteam-table(1) in the package"
writes_table "$table_tree/usr/bin/satsteam-table"

# The Python module as its package unpacks, alone, imported by Debian's Python from a
# folder with no build tree in it.
python_tree="$tree/python"
mkdir "$python_tree"
dpkg-deb -x "$python_deb" "$python_tree"
imports_module "$python_tree/usr/lib/python3/dist-packages"

# A satsteam package already on this machine, of any version, stays exactly as it is.
present=()
for package in satsteam satsteam-table satsteam-dev python3-satsteam; do
    if is_present "$package"; then
        present+=("$package $(dpkg-query -W -f='${Version}' "$package")")
    fi
done
if [ ${#present[@]} -gt 0 ]; then
    check "$(printf '%s, ' "${present[@]}" | sed 's/, $//') already installed: left" \
        "untouched; the new packages were checked without installing them"
    check "passed"
    exit 0
fi

# None is installed: install the program's, the tool's and the module's packages for real,
# and remove them again after. Removing them would leave behind any package that came in with them, so none
# may.
others=$(env DEBIAN_FRONTEND=noninteractive apt-get install --simulate -q \
    --no-install-recommends "$deb" "$table_deb" "$python_deb" 2>&1 |
    sed -n 's/^Inst \([^ ]*\) (.*/\1/p' |
    grep -vx -e satsteam -e satsteam-table -e python3-satsteam | xargs || true)
[ -z "$others" ] ||
    fail "package check: installing the package would also install $others, which would stay"
installed_here=no
remove_again() {
    local package
    if [ "$installed_here" = yes ]; then
        for package in satsteam satsteam-table python3-satsteam; do
            if is_present "$package"; then
                as_root dpkg --purge "$package" >/dev/null && check "removed $package again"
            fi
        done
    fi
    rm -rf "$tree"
}
trap remove_again EXIT

installed_here=yes
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "$deb" "$table_deb" "$python_deb" >/dev/null ||
    fail "package check: apt-get could not install $deb, $table_deb and $python_deb"
check "installed $(dpkg-query -W -f='${Package} ${Version}, ' satsteam satsteam-table \
    python3-satsteam | sed 's/, $//')"

for path in /usr/bin/satsteam \
    /usr/share/applications/satsteam.desktop \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/satsteam.png \
    /usr/share/icons/hicolor/scalable/apps/satsteam.svg \
    "/usr/share/metainfo/$appstream_id.metainfo.xml" \
    /usr/share/man/man1/satsteam.1.gz \
    /usr/bin/satsteam-table \
    /usr/share/man/man1/satsteam-table.1.gz; do
    [ -f "$path" ] || fail "package check: the packages did not install $path"
done
[ "$(man -w satsteam)" = /usr/share/man/man1/satsteam.1.gz ] ||
    fail "package check: man does not find the manual page satsteam(1)"
[ "$(man -w satsteam-table)" = /usr/share/man/man1/satsteam-table.1.gz ] ||
    fail "package check: man does not find the manual page satsteam-table(1)"
check "installed the program, desktop entry, icons, AppStream metadata, the table tool and" \
    "the manual pages"

starts_on_x /usr/bin/satsteam
writes_table /usr/bin/satsteam-table
imports_module ""
check "passed"
