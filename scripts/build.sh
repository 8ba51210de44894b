#!/usr/bin/env bash
# Configures the tree (through ccache when present) and builds it.
#   scripts/build.sh [-B DIR] [-G GENERATOR] [-DOPTION=VALUE ...] [TARGET ...]
# DIR defaults to build/; with no TARGET everything is built. A new tree is
# made with Ninja unless -G names another generator; an existing one keeps
# its generator, and is made afresh when -G names a different one.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
generator=
options=()
targets=()
while (($#)); do
  case $1 in
    -B) dir=$2; shift ;;
    -G) generator=$2; shift ;;
    -D*) options+=("$1") ;;
    *) targets+=(--target "$1") ;;
  esac
  shift
done
cache=$dir/CMakeCache.txt
if [[ -f $cache ]]; then
  if [[ -n $generator ]] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$cache"; then
    rm -rf "$cache" "$dir/CMakeFiles"
  fi
fi
[[ -f $cache ]] || options+=(-G "${generator:-Ninja}")
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
# Make builds one job at a time unless told; Ninja takes the same number.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" "${targets[@]}"
