#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, runs the suite, then builds and runs it
# again under AddressSanitizer and UndefinedBehaviorSanitizer; builds the fuzz targets with
# clang and runs each for a bounded time; last, packages the default build and checks the
# packages (package-check.sh says what it does to the system).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
for preset in default sanitize fuzz; do
    echo "== $preset build"
    build_preset "$preset"
    test_preset "$preset"
done

echo "== Debian package"
"$ROOT/scripts/package-check.sh"
