# Shared by the quick-start commands (sourced, not run): installs the Debian packages a
# command needs and builds a CMake preset into build/<preset>. Safe to run again. Sourcing it
# leaves the caller in its own directory.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs, for run.sh and test.sh alike: the compiler
# and build tools, the toolkit with its Charts and SVG modules (the state window's charts,
# saved as PNG or SVG), Liberation Sans, the stand-in for the windows' design face
# "MS Sans Serif", CLI11, which reads satsteam-table's command line, libxcb, with which the
# program tries the X display before the toolkit does, and pkgconf, which finds libxcb (and
# with which, among the tests, a second consumer finds the engine);
# pybind11 and the headers of Debian's Python 3, with which the Python module is built, and
# NumPy, whose arrays it takes and gives.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-charts-dev qt6-svg-dev fonts-liberation2
    libcli11-dev libxcb1-dev pkgconf
    pybind11-dev python3-dev python3-numpy)

# What only test.sh needs besides:
# - the test and benchmark libraries, and the style checker;
# - Python, which runs the script that writes the engine's expected results, and whose csv
#   and json modules read satsteam-table's output back;
# - iapws, with which tools/iapws_pressure_table.py writes the IF97 states by pressure, and
#   against which the IF97 model is tested (tests/if97_oracle_test.py) and benchmarked;
# - clang with its libFuzzer runtime, which builds and runs the fuzz targets;
# - Xvfb, on which the windows are also tested on a real X server, and openbox with xprop
#   (x11-utils), a window manager there that maximises the main window as a desktop does;
# - the validators of the desktop entry, AppStream metadata and manual page;
# - dpkg-shlibdeps and file, with which cpack finds the Debian packages' dependencies; man,
#   which must find the manual page; and xdotool, which sees the packaged program's window;
# - g++-multilib and GoogleTest's sources, for the engine tests built for 32-bit x86;
# - lintian and AppStream's catalogue composer, which check the packages as a distribution
#   would;
# - pyatspi, with the accessibility bus and registry of at-spi2-core and the session bus of
#   dbus-daemon (dbus-run-session), with which a test reads the windows as a screen reader does,
#   and ImageMagick's import, with which it writes the screen to a PNG to be looked at;
# - pytest, which runs the Python module's tests; and (below) Dask with its distributed
#   scheduler, on which the module's arrays are tested chunk by chunk on two processes.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev clang-format python3 python3-iapws
    clang libclang-rt-14-dev
    xvfb xauth openbox x11-utils
    desktop-file-utils appstream groff-base
    dpkg-dev file man-db xdotool
    g++-multilib googletest lintian appstream-compose
    python3-pyatspi at-spi2-core dbus-daemon imagemagick
    python3-pytest)

# Test packages installed without what they recommend: Dask's recommendations reach pandas,
# matplotlib and numba, some hundreds of megabytes that the tests do not need.
TEST_PACKAGES_ALONE=(python3-dask python3-distributed)

fail() {
    echo "satsteam: $*" >&2
    exit 1
}

# Whether the Debian package $1 is installed.
is_installed() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed
}

# Installs those of the Debian packages named that are missing; with --no-install-recommends
# first, without the packages they recommend.
ensure_packages() {
    local options=()
    if [ "${1-}" = --no-install-recommends ]; then
        options=(--no-install-recommends)
        shift
    fi
    command -v dpkg-query >/dev/null 2>&1 ||
        fail "this is not a Debian system; install these packages' equivalents: $*"
    local missing=() p
    for p in "$@"; do
        is_installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    can_be_root ||
        fail "missing Debian packages: ${missing[*]}; run as root: apt-get install ${missing[*]}"
    echo "satsteam: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        fail "apt-get update failed; install by hand: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" \
        "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# Whether this user can run commands as root: is root, or has sudo.
can_be_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Presets are read from the current directory, so each command runs from the root, in a
# subshell of its own.
build_preset() {
    (cd "$ROOT" && cmake --preset "$1" >/dev/null &&
        cmake --build --preset "$1" --parallel "$(nproc)")
}

test_preset() {
    (cd "$ROOT" && ctest --preset "$1" --parallel "$(nproc)")
}
