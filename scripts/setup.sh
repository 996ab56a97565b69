# Shared by the quick-start commands (sourced, not run): installs the Debian packages the
# build needs and builds a CMake preset into build/<preset>. Safe to run again.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

# Compiler, build tools, test and benchmark libraries, the toolkit, the style checker, and
# Liberation Sans, the stand-in for the windows' design face "MS Sans Serif".
# Xvfb, so that the end of the program is also tested on a real X server.
# The validators of the desktop entry, AppStream metadata and manual page; dpkg-shlibdeps
# and file, with which cpack finds the Debian package's dependencies; man, which must find
# the installed manual page; and xdotool, which sees the window of the installed program.
PACKAGES=(g++ make cmake libgtest-dev libbenchmark-dev qt6-base-dev clang-format fonts-liberation2
    xvfb xauth desktop-file-utils appstream groff-base dpkg-dev file man-db xdotool)

fail() {
    echo "satsteam: $*" >&2
    exit 1
}

# Whether the Debian package $1 is installed.
is_installed() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed
}

ensure_packages() {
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
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" ||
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

build_preset() {
    cmake --preset "$1" >/dev/null && cmake --build --preset "$1" --parallel "$(nproc)"
}
