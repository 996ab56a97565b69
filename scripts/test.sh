#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, runs the suite, then builds and runs it
# again under AddressSanitizer and UndefinedBehaviorSanitizer; last, packages the default
# build and tries the installed package.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${PACKAGES[@]}"
for preset in default sanitize; do
    echo "== $preset build"
    build_preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

echo "== Debian package"
"$ROOT/scripts/package-check.sh"
