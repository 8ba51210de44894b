#!/usr/bin/env bash
# Configures the tree (through ccache when present) and builds it.
#   scripts/build.sh [-B DIR] [-DOPTION=VALUE ...] [TARGET ...]
# DIR defaults to build/; with no TARGET everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=()
targets=()
while (($#)); do
  case $1 in
    -B) dir=$2; shift ;;
    -D*) options+=("$1") ;;
    *) targets+=(--target "$1") ;;
  esac
  shift
done
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
