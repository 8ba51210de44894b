#!/usr/bin/env bash
# with-window-manager.sh COMMAND...: runs COMMAND on the current X display
# under a reparenting window manager (openbox), started first and stopped
# after; exits with COMMAND's status.
set -uo pipefail
openbox --sm-disable &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
