#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite: the normal build, the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# bounded fuzzing run of the scenario and result readers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# A test without a deadline of its own gets this one.
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIL_SANITIZE=ON
# The scripted tests built alone must find everything they read: on a fresh
# clone this folder is new, so a missing build dependency fails here.
# Through ctest, one process per test: a crash fails its test and the rest
# still run and report.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
cmake --build build-asan -j "$jobs" --target quil_tests
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -L scripted
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -LE scripted

if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
echo "All tests passed."
