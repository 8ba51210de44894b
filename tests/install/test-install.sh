#!/usr/bin/env bash
# Installs the build tree into a temporary prefix as `cmake --install` does
# for a user or a packager, and checks what a desktop finds there: the launcher
# on PATH starts the program from its folder whatever the working directory,
# the desktop entry is valid and names the launcher and an installed icon, and
# installing again keeps the files the program wrote.
#   test-install.sh BUILD_DIR BINDIR DATAROOTDIR
set -euo pipefail
build=$1 bindir=$2 datadir=$3

work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
launcher=$prefix/$bindir/tintovane
folder=$prefix/$datadir/tintovane
entry=$prefix/$datadir/applications/tintovane.desktop

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
install_into_prefix() {
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
}

install_into_prefix
[[ -x $launcher ]] || fail "no launcher at $launcher"
[[ -x $folder/tintovane && -f $folder/PantoneConv.mdb && -d $folder/Images && -d $folder/Sounds && -d $folder/Capture ]] ||
  fail "the program folder $folder lacks the executable or its data"

desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
exec_line=$(grep '^Exec=' "$entry")
[[ $exec_line == "Exec=\"$launcher\"" ]] || fail "the entry starts '$exec_line', not the launcher $launcher"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48 256; do
  png=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$icon.png
  [[ $(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "no $size-pixel icon $png"
done

# The launcher as the desktop runs it: by name on PATH, from elsewhere, with a
# session of its own (the single-instance lock) that still reaches the sound
# server the test command started.
mkdir -p "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
pulse=${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native
(
  cd "$work/elsewhere"
  [[ -S $pulse ]] && export PULSE_SERVER=unix:$pulse
  XDG_RUNTIME_DIR=$work/runtime PATH=$prefix/$bindir:$PATH exec tintovane
) &
pid=$!
window=
for _ in $(seq 150); do
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name " Tintovane 2.1" 2>/dev/null | head -1) && [[ -n $window ]] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.1
done
[[ -n $window ]] || fail "no window of the started program"
[[ $(readlink "/proc/$pid/exe") == "$(readlink -f "$folder/tintovane")" ]] || fail "the launcher ran $(readlink "/proc/$pid/exe")"

# Exit, as a user clicks it, writes the last colour into the program folder.
xdotool mousemove --window "$window" 666 370 mousemove --window "$window" 667 371
sleep 0.5
xdotool click 1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the program ended with status $status"
[[ -f $folder/lastcolor.cps ]] || fail "no lastcolor.cps in the program folder"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the program wrote into its working directory: $(ls -A "$work/elsewhere")"

# The user's files survive a second install unchanged.
printf ' 255 \r\n' >"$folder/usercolors.cps"
printf 'a capture' >"$folder/Capture/Capture1.bmp"
mkdir -p "$work/kept"
cp -p "$folder/usercolors.cps" "$folder/lastcolor.cps" "$folder/Capture/Capture1.bmp" "$work/kept/"
install_into_prefix
for f in usercolors.cps lastcolor.cps Capture/Capture1.bmp; do
  cmp -s "$folder/$f" "$work/kept/${f##*/}" || fail "installing again changed $f"
done
echo "installed into a temporary prefix; the launcher started the program from $folder"
