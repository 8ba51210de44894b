#!/usr/bin/env bash
# Sets up what is missing, builds everything twice with warnings as errors
# (build/ with Ninja; build-asan/ under AddressSanitizer and
# UndefinedBehaviorSanitizer with Unix Makefiles, so that the tree keeps
# building with either generator) and runs every test in both with the
# services the tests need: a private X server, a session bus, a PulseAudio
# server whose only sink is a null sink, and a default printer that writes PDF
# files. Unformatted C++ fails it first.
set -euo pipefail
cd "$(dirname "$0")/.."
# A session's runtime folder, as a desktop's login gives one: the build's own
# Qt tools look for it too, and warn when there is none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'pulseaudio --kill 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
scripts/install-deps.sh --tests
scripts/install-test-node.sh
scripts/check-format.sh
scripts/build.sh -DBUILD_TESTING=ON -DTINTOVANE_WERROR=ON
scripts/build.sh -B build-asan -G "Unix Makefiles" -DBUILD_TESTING=ON -DTINTOVANE_SANITIZE=ON -DTINTOVANE_WERROR=ON

pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=null" --load="module-native-protocol-unix" 2>/dev/null

# Print tests read their pages from TINTOVANE_PDF_DIR.
TINTOVANE_PDF_DIR="$XDG_RUNTIME_DIR/printed"
export TINTOVANE_PDF_DIR
scripts/start-printer.sh "$TINTOVANE_PDF_DIR"

export QT_QPA_PLATFORM=xcb
# A session bus of their own, as on a desktop: without one, libdbus forks to
# launch a bus from inside the multithreaded program, and the child can hang.
# -noreset: an X server resets when its last client leaves, and a program
# connecting during the reset fails ("could not connect to display"); a test
# that starts the program one run after another holds no connection itself.
in_session() {
  dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
}
# ctest run in the tree itself: with --test-dir it names the folder it enters.
run_tests() {
  (cd "$1" && in_session ctest --output-on-failure -j"$(nproc)")
}
run_tests build
# Any sanitizer report fails its test; the suppressions name leaks inside
# system libraries only. LeakSanitizer's stop-the-world tracer crashed at exit
# on a loaded machine ("Tracer caught signal 11") reading a stale record of the
# main thread's dynamic TLS; with __tls_get_addr untracked it scans static TLS
# only. Should the tracer crash all the same, which is no report, the failed
# tests are run once more. A suppression names the library a leak comes from,
# so each allocation's whole stack is recorded: Qt and the other system
# libraries keep no frame pointers, and the fast unwinder stops at their first
# frame (a leak of Qt DBus's thread showed one Qt Core frame and no more). It
# costs the sanitizer run about a quarter of its time.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
asan_log=$XDG_RUNTIME_DIR/asan-tests.log
if ! run_tests build-asan 2>&1 | tee "$asan_log"; then
  grep -q "LeakSanitizer has encountered a fatal error" "$asan_log" || exit 1
  echo "LeakSanitizer's tracer crashed; running the failed tests again" >&2
  (cd build-asan && in_session ctest --output-on-failure --rerun-failed)
fi
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

scripts/fuzz.sh
