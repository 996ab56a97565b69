#!/usr/bin/env bash
# Starts satsteam: installs what is missing, builds, then opens the main window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${PACKAGES[@]}"
build_preset default

program="$ROOT/build/default/app/satsteam"
if [ -x "$program" ]; then
    exec "$program"
fi
echo "satsteam: the main window is not there yet; the property engine is built" \
    "(build/default/bench/engine_bench runs its benchmark)."
