#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each for
# FUZZ_SECONDS (20 by default) on its seeds (tests/fuzz/corpus/NAME) and the
# inputs that once failed (tests/fuzz/regressions/NAME). A failing input is
# left in build-fuzz/findings/NAME: copy it into regressions/NAME to keep it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
fuzzers=(fuzz_colourfile fuzz_find fuzz_databasefile fuzz_database fuzz_readerreply fuzz_credits fuzz_cursor fuzz_picture fuzz_commandline)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINTOVANE_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target "${fuzzers[@]}"

pids=()
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer#fuzz_}
  work=build-fuzz/corpus/$name findings=build-fuzz/findings/$name
  mkdir -p "$work" "$findings" "tests/fuzz/regressions/$name"
  # The built database is the best seed of the file check and of the driver.
  [[ $name == database* && -f build/program/PantoneConv.mdb ]] && cp build/program/PantoneConv.mdb "$work/"
  # The driver's reader has a time bound of its own (10 s), which ends in an error.
  timeout=10
  [[ $name == database ]] && timeout=30
  build-fuzz/tests/fuzz/$fuzzer -max_total_time="$seconds" -timeout=$timeout -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$name" "tests/fuzz/regressions/$name" \
    >"build-fuzz/$fuzzer.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${fuzzers[$i]} failed; see build-fuzz/${fuzzers[$i]}.log and build-fuzz/findings/" >&2
    tail -30 "build-fuzz/${fuzzers[$i]}.log" >&2
    failed=1
  fi
done
((failed == 0)) && echo "fuzzers: ${fuzzers[*]}: ${seconds} s each, nothing found"
exit $failed
