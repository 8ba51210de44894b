#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (through ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
cmake -S . -B build -G Ninja "${launcher[@]}" >/dev/null
cmake --build build
