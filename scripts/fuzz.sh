#!/usr/bin/env bash
# Builds the scenario reader's fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
# The corpus (fuzz-corpus/, not committed) starts from fuzz/seeds/ and the
# compiled samples in build/scenarios/, and keeps growing between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIL_FUZZ=ON -DQUIL_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target quil_fuzz_read_scenario

corpus=fuzz-corpus/read-scenario
mkdir -p "$corpus"
cp fuzz/seeds/* "$corpus"/
shopt -s nullglob
for sample in build/scenarios/*.{app,crl,cot,tre,sgr,pot,str,pnt,leg,cur,bry,flw,pne,brs,blb,rot,ltc,oth,bna}; do
  cp "$sample" "$corpus"/
done

build-fuzz/fuzz/quil_fuzz_read_scenario -max_total_time="$seconds" -print_final_stats=1 "$corpus"
