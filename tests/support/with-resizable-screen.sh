#!/usr/bin/env bash
# with-resizable-screen.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on a nested X
# server (Xephyr) whose screen, WIDTHxHEIGHT at first, takes the size of its
# window on the current display. COMMAND finds that display in
# TINTOVANE_OUTER_DISPLAY: resizing the window there (xdotool windowsize)
# resizes the screen through RandR, as a change of resolution does. Exits
# with COMMAND's status.
set -uo pipefail
size=$1
shift
numbers=$(mktemp)
Xephyr -resizeable -screen "$size" -nolisten tcp -noreset -displayfd 3 3>"$numbers" 2>/dev/null &
server=$!
for _ in $(seq 100); do
  [[ -s $numbers ]] && break
  sleep 0.1
done
display=:$(head -n1 "$numbers")
rm -f "$numbers"
if [[ $display == : ]]; then
  kill "$server" 2>/dev/null
  echo "Xephyr did not start" >&2
  exit 1
fi
TINTOVANE_OUTER_DISPLAY=$DISPLAY DISPLAY=$display "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
