#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need.
# Idempotent and non-interactive; does nothing when everything is present.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  papirus-icon-theme
  fonts-dejavu-core fonts-liberation2
  libgtest-dev libbenchmark-dev libx11-dev libjpeg-turbo-progs
  clang libclang-rt-14-dev
  unixodbc-dev odbc-mdbtools mdbtools
  xvfb xauth xdotool x11-utils trayer openbox libxcb1-dev libxcb-damage0-dev libxcb-xinput-dev libxcb-xtest0-dev libfontconfig-dev
  pulseaudio pulseaudio-utils dbus-daemon
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils xclip
)
# Node.js runs one reader of the database in the tests; a machine may have it
# (with npm) from elsewhere than Debian's packages.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
