#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time: the scenario
# file reader, the YAML source reader of quil-scenario, the round trip of a
# scenario file through dump and compile, and the result file reader with
# the classing of its clues.
# Usage: scripts/fuzz.sh [SECONDS]   (per target; default 60)
# The corpora (fuzz-corpus/, not committed) start from fuzz/seeds/, the
# compiled samples in build/scenarios/ and the sample sources, and keep
# growing between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIL_FUZZ=ON -DQUIL_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j "$jobs" \
  --target quil_fuzz_read_scenario quil_fuzz_read_source quil_fuzz_source_round_trip quil_fuzz_read_result

shopt -s nullglob
scenarios=(build/scenarios/*.{app,crl,cot,tre,sgr,pot,str,pnt,leg,cur,bry,flw,pne,brs,blb,rot,ltc,oth,bna})

run() {
  local target=$1 corpus=fuzz-corpus/$2
  shift 2
  mkdir -p "$corpus"
  for seed in "$@"; do
    cp "$seed" "$corpus"/
  done
  # libFuzzer's inputs grow no longer than the largest in the corpus unless
  # told: twice that, and at least 64 KiB, lets them outgrow every seed.
  local largest max_len
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( 2 * ${largest:-0} ))
  [ "$max_len" -lt 65536 ] && max_len=65536
  # A hang is a finding too: it fails within a bounded time.
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=30 -max_len="$max_len" -print_final_stats=1 \
    "$corpus"
}

run quil_fuzz_read_scenario read-scenario fuzz/seeds/* "${scenarios[@]}"
run quil_fuzz_source_round_trip source-round-trip fuzz/seeds/* "${scenarios[@]}"
run quil_fuzz_read_source read-source samples/*.yaml fuzz/source-seeds/*
run quil_fuzz_read_result read-result fuzz/result-seeds/*
