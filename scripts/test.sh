#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, runs the suite, then builds and runs it
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and the engine's part once more
# built for 32-bit x86; builds the fuzz targets with clang and runs each for a bounded time;
# last, builds the Debian packages and checks them, lintian included (package-check.sh says
# what it does to the system).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
ensure_packages --no-install-recommends "${TEST_PACKAGES_ALONE[@]}"
for preset in default sanitize m32 fuzz; do
    echo "== $preset build"
    build_preset "$preset"
    test_preset "$preset"
done

echo "== Debian package"
"$ROOT/scripts/package-check.sh"
