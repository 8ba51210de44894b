#!/usr/bin/env bash
# Installs the Debian packages the program needs to build and run
# (scripts/start.sh), and with --tests those its tests, benchmarks and checks
# need as well (scripts/test.sh). Idempotent and non-interactive; does nothing
# when everything is present.
#   scripts/install-deps.sh [--tests]
set -euo pipefail

# Building and running the program.
program_packages=(
  # the build
  cmake g++ ninja-build pkg-config
  qt6-base-dev libcanberra-dev libwmf-dev libxcb1-dev libxcb-damage0-dev libxcb-xinput-dev
  unixodbc-dev
  # the pictures drawn at build time: Qt's SVG renderer, the Papirus icons, DejaVu Sans
  qt6-svg-dev papirus-icon-theme fonts-dejavu-core
  # at run time: the TIFF reader, the design's fonts (Liberation Sans for Arial
  # and MS Sans Serif), the Access driver, the opener of web links, the
  # sound cues' PulseAudio backend
  qt6-image-formats-plugins fonts-liberation2 odbc-mdbtools xdg-utils libcanberra-pulse
)

# The tests, benchmarks and checks, besides.
test_packages=(
  ccache clang-format
  libgtest-dev libbenchmark-dev libx11-dev libxcb-xtest0-dev
  # the benchmark's reference decoder (djpeg)
  libjpeg-turbo-progs
  # the fuzzing build
  clang libclang-rt-14-dev
  # the database read back
  mdbtools
  # the services: an X server (and one that can change its size), input, a tray host, a window manager, a bus, sound
  xvfb xserver-xephyr xauth xdotool x11-utils xclip trayer openbox dbus-daemon pulseaudio pulseaudio-utils
  # a printer that writes PDF files, and their reader
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # the installed desktop entry's check
  desktop-file-utils
)
# Node.js runs one reader of the database in the tests; a machine may have it
# (with npm) from elsewhere than Debian's packages.
command -v node >/dev/null || test_packages+=(nodejs)
command -v npm >/dev/null || test_packages+=(npm)

packages=("${program_packages[@]}")
[[ ${1:-} == --tests ]] && packages+=("${test_packages[@]}")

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
