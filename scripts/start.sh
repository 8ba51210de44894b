#!/usr/bin/env bash
# Sets up what is missing, builds the program alone, installs it into its own
# folder under the user's data directory and starts it from there. The folder
# keeps the files the program writes (the custom palette, the last colour), so
# rebuilding or deleting build/ loses none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tintovane
folder=${XDG_DATA_HOME:-$HOME/.local/share}/tintovane
cmake --install build --prefix "$folder" >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
exec "$folder/tintovane" "$@"
