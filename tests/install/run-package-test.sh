#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's packing steps as written, on the sources as a fresh clone has
# them (the tracked files, with their changes not yet committed, and nothing
# built): scripts/package.sh must build everything the package holds. The
# package then passes Debian's checks with nothing above an info tag, carries
# the project's version, and holds its files where Debian keeps them.
# Usage: run-package-test.sh SOURCE_DIR BUILD_DIR    (exit 77: no git checkout)
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
logs="$build/package-test"
rm -rf "$logs"
mkdir -p "$logs"
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
clone="$scratch/quillomar"
mkdir -p "$clone"
tree=$(git -C "$source_dir" stash create)
git -C "$source_dir" archive --format=tar "${tree:-HEAD}" | tar -x -C "$clone"

fail() {
  echo "FAILED: $*"
  exit 1
}

# The README's command, from the clone's folder.
(cd "$clone" && bash scripts/package.sh) >"$logs/package.log" 2>&1 ||
  { tail -40 "$logs/package.log"; fail "bash scripts/package.sh"; }
packages=("$clone"/build/quillomar_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no single package in build/: ${packages[*]}"
package=${packages[0]}
[ "$(tail -1 "$logs/package.log")" = "build/$(basename "$package")" ] ||
  fail "package.sh does not end by naming the package: $(tail -1 "$logs/package.log")"
cp "$package" "$logs/"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$clone/build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the clone's CMakeCache.txt"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
  fail "the package's version $(dpkg-deb -f "$package" Version) is not the project's $version"
[ "$(basename "$package")" = "quillomar_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$package")"

# Where the files are.
dpkg-deb -c "$package" | awk '{print $NF}' | sed 's|^\./|/|' >"$logs/contents.txt"
for file in /usr/bin/quillomar /usr/bin/quil-results /usr/bin/quil-scenario /usr/bin/quil-author \
    /usr/lib/quillomar/gif.exe /usr/share/man/man1/quil-author.1.gz \
    /usr/share/quillomar/data/quil.hlp /usr/share/quillomar/scenarios/apple-scab.app \
    /usr/share/applications/quil-results.desktop /usr/share/mime/packages/quillomar.xml \
    /usr/share/doc/quillomar/README /usr/share/doc/quillomar/copyright /usr/share/doc/quillomar/changelog.gz \
    /usr/share/doc/quillomar/examples/apple-scab.yaml /usr/share/doc/quillomar/examples/media/scab_leaf.rle \
    /usr/share/man/man1/quillomar.1.gz /usr/share/man/man1/gif.exe.1.gz /usr/share/icons/hicolor/16x16/apps/quillomar.png; do
  grep -qxF "$file" "$logs/contents.txt" || fail "the package has no $file"
done
for file in /usr/bin/gif.exe /usr/share/doc/quillomar/README.md; do
  ! grep -qxF "$file" "$logs/contents.txt" || fail "the package still has $file"
done

# Debian's checks: nothing above info, and no hardening tag at all.
if command -v lintian >/dev/null; then
  lintian --display-info --fail-on error,warning "$package" >"$logs/lintian.log" 2>&1 ||
    { cat "$logs/lintian.log"; fail "lintian"; }
  ! grep -qE '^[EW]: ' "$logs/lintian.log" || { cat "$logs/lintian.log"; fail "lintian tags above info"; }
  ! grep -E '^[EWIP]: .*hardening-' "$logs/lintian.log" || fail "a hardening tag"
fi

# The README's second command, as apt would carry it out.
if command -v apt-get >/dev/null; then
  apt-get install --simulate "$package" >"$logs/apt.log" 2>&1 || { cat "$logs/apt.log"; fail "apt install"; }
  grep -q '^Inst quillomar ' "$logs/apt.log" || { cat "$logs/apt.log"; fail "apt would not install the package"; }
fi

# Qt's plug-ins are loaded at run time, out of sight of the library
# dependencies: the package must name the Debian packages that hold the ones
# the programs need (the X11 screen, GIF pictures, videos, printers).
depends=$(dpkg-deb -f "$package" Depends)
for plugin in platforms/libqxcb.so imageformats/libqgif.so multimedia/libffmpegmediaplugin.so \
    printsupport/libcupsprintersupport.so; do
  owner=$(dpkg -S "*/qt6/plugins/$plugin" 2>/dev/null | head -1 | cut -d: -f1) || true
  [ -n "$owner" ] || continue  # a Qt of one's own, outside Debian's packages
  grep -qE "(^|, )$owner( |,|\$)" <<<"$depends" ||
    fail "the package does not depend on $owner, which holds $plugin"
done

# The results files' type, as the desktop's MIME database builds it.
unpacked="$scratch/unpacked"
dpkg-deb -x "$package" "$unpacked"
if command -v update-mime-database >/dev/null; then
  mime="$scratch/mime"
  mkdir -p "$mime/packages"
  cp "$unpacked/usr/share/mime/packages/quillomar.xml" "$mime/packages/"
  update-mime-database "$mime" >"$logs/mime.log" 2>&1 || { cat "$logs/mime.log"; fail "update-mime-database"; }
  grep -qx 'application/x-quillomar-results:\*\.qlm' "$mime/globs" || fail "*.qlm is not a results file"
  grep -q 'Quillomar results report' "$mime/application/x-quillomar-results.xml" || fail "the type's name"
fi
grep -qx 'MimeType=application/x-quillomar-results;' "$unpacked/usr/share/applications/quil-results.desktop" ||
  fail "the class results do not open results files"

# The copyright file is machine-readable and names both licences.
copyright="$unpacked/usr/share/doc/quillomar/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
for licence in GPL-3.0-or-later CC-BY-SA-4.0; do
  grep -qx "License: $licence" "$copyright" || fail "the copyright file does not give $licence"
done

# The installed programs answer --version with the project's, without a display.
for program in usr/bin/quillomar usr/bin/quil-results usr/bin/quil-scenario usr/bin/quil-author \
    usr/lib/quillomar/gif.exe; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$unpacked/$program" --version) ||
    fail "$program --version"
  [ "${out##* }" = "$version" ] || fail "$program --version says: $out"
done

echo "scripts/package.sh packed quillomar $version from a fresh copy of the sources; lintian says:"
cat "$logs/lintian.log" 2>/dev/null || true
