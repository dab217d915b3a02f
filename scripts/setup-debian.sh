#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing miltan need,
# skipping those already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  # giflib decodes the grid pictures.
  libgif-dev
  # The Japanese manual page is made from the English one and its translation.
  po4a
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth xdotool
  poppler-utils
  # The end-to-end tests measure windows with xwininfo, also under a window manager.
  x11-utils twm
  # The installed program is opened the way a file manager opens a drawing: gio finds
  # it through the desktop entry, which desktop-file-utils indexes by file type.
  libglib2.0-bin desktop-file-utils
  # A screen reader's view of the program: the accessibility bus and registry on a
  # session bus of the test's own, read by Debian's /usr/bin/python3 through AT-SPI.
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  # The Debian package as Debian checks it: lintian, hardening-check (devscripts), and
  # the AppStream metadata as a software centre reads it. scripts/package.sh installs
  # what building the package needs.
  lintian devscripts appstream
  # With dbus-x11 a program on a display without a session bus could autolaunch one; a
  # test shows that the program does not.
  dbus-x11
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
