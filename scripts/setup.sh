#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, testing and running need.
# Quick when everything is there already: apt-get runs only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libglx-dev libegl-dev
  # libqt6multimedia6 carries Qt's FFmpeg media backend, which plays the AVI
  # clips (the program selects it); its FFmpeg libraries come with it.
  qt6-multimedia-dev libqt6multimedia6 libqt6multimediawidgets6
  ffmpeg gstreamer1.0-libav gstreamer1.0-plugins-good
  qt6-image-formats-plugins
  # The class results window draws its per-case chart with Qt Charts (whose
  # CMake package needs the OpenGL one).
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev
  libyaml-cpp-dev
  # A PDF printer for the printing tests: a private scheduler with a PDF queue, and pdftotext.
  cups printer-driver-cups-pdf poppler-utils
  # Validators of the installed desktop entries and AppStream metadata.
  desktop-file-utils appstream
  # Debian's checks of the package the install test builds, and of the
  # licence of every file (reuse lint).
  lintian reuse
  # The icons' renderer (scripts/render-icons.sh) and the MIME database the
  # install test checks the results files' type against.
  librsvg2-bin shared-mime-info
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils imagemagick python3
  # Light window managers for the tests of window placement and focus: one
  # that draws every button whatever a window's hints say, one that keeps to them.
  openbox metacity
  fonts-dejavu-core
  # The accessibility bus and its Python client for the screen-reader test,
  # and Qt's translation tools (lupdate, lrelease).
  at-spi2-core python3-pyatspi dbus dbus-daemon qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
