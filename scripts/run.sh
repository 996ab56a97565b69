#!/usr/bin/env bash
# Starts satsteam: installs what building and running it needs, builds the program alone
# (no tests, no benchmarks), then opens the main window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_preset program
exec "$ROOT/build/program/app/satsteam"
