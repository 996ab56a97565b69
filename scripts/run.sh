#!/usr/bin/env bash
# Starts satsteam: installs what is missing, builds, then opens the main window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ensure_packages "${PACKAGES[@]}"
build_preset default
exec "$ROOT/build/default/app/satsteam"
