#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
exec build/program/tintovane "$@"
