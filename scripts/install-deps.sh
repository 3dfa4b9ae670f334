#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing, benchmarking and fuzzing need.
# Only what is missing is installed; running it again does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qtkeychain-qt6-dev libcurl4-openssl-dev
  gnome-keyring libsecret-1-0 dbus-daemon dbus-bin
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libquadmath0  # the float tests hold Quad texts against its reader
  xvfb xauth xdotool xclip imagemagick poppler-utils libxcb1-dev
  fonts-liberation fonts-dejavu-core fontconfig libfontconfig-dev locales-all
  desktop-file-utils appstream
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  weston qt6-wayland
  dpkg-dev file lintian
  libedit-dev scdoc python3 python3-dbus reuse
  bc
  at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
