#!/usr/bin/env bash
# Sets up, builds what the Debian package holds and packs it: the package is
# left in the build folder as quillomar_VERSION_ARCH.deb and its path printed.
# Usage: package.sh [BUILD_DIR]    (default: build, beside the sources)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/setup.sh
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target quil_package_contents
rm -f "$build"/quillomar_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/quillomar_*.deb
