#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test with the
# services the tests need: a private X server, a PulseAudio server whose
# only sink is a null sink, and a default printer that writes PDF files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-test-node.sh
scripts/build.sh

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'pulseaudio --kill 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=null" --load="module-native-protocol-unix" 2>/dev/null

# Print tests read their pages from TINTOVANE_PDF_DIR.
TINTOVANE_PDF_DIR="$XDG_RUNTIME_DIR/printed"
export TINTOVANE_PDF_DIR
scripts/start-printer.sh "$TINTOVANE_PDF_DIR"

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir build --output-on-failure -j"$(nproc)"

scripts/fuzz.sh
