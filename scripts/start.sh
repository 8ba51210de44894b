#!/usr/bin/env bash
# Sets up what is missing, builds the program alone, installs it for this user
# and starts it. The program folder is the user's data folder's tintovane/
# (the launcher in bin/ beside that data folder, the desktop entry and icon in
# its applications/ and icons/, where the desktop's menu looks); it keeps the
# files the program writes (the custom palette, the last colour, the captures),
# so rebuilding or deleting build/ loses none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
data=${XDG_DATA_HOME:-$HOME/.local/share}
# A fresh tree leaves the tests out, whose packages are not installed here.
options=(-DCMAKE_INSTALL_DATAROOTDIR="$(basename "$data")")
[[ -f build/CMakeCache.txt ]] || options+=(-DBUILD_TESTING=OFF)
scripts/build.sh "${options[@]}" tintovane
cmake --install build --prefix "$(dirname "$data")" >/dev/null
exec "$(dirname "$data")/bin/tintovane" "$@"
