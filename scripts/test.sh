#!/usr/bin/env bash
# Installs what is missing, builds everything (programs, demo content,
# tests, benchmarks), runs the tests offscreen and then each program under
# random input on a display of its own (scripts/monkey.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# The second, small build: the platform and reader tests under the
# sanitizers, and each reader's fuzz target for a few seconds
# (ORVI_FUZZ_SECONDS; ORVI_SANITIZERS=0 leaves both out).
if [ "${ORVI_SANITIZERS:-1}" != 0 ]; then
  bash scripts/sanitizer-tests.sh
  bash scripts/fuzz.sh "${ORVI_FUZZ_SECONDS:-2}"
fi
# Each program's memory at its login window beside a bare Qt window, on an
# X server of the bench's own: figures for the log, no verdict (seconds).
if [ -x build/bench/bench_login_memory ]; then
  timeout 180 build/bench/bench_login_memory --benchmark_counters_tabular=true ||
    echo "bench_login_memory: no figures this time"
fi
# Many cases wait on timers rather than work: twice the cores keeps them busy.
ctest --test-dir build --output-on-failure --parallel "$((jobs * 2))" --timeout 300
# The four programs on a headless Wayland desktop, natively and on its X
# server (scripts/wayland-check.sh; ORVI_WAYLAND=0 leaves it out), while the
# monkeys below run.
wayland_run=
if [ "${ORVI_WAYLAND:-1}" != 0 ]; then
  wayland_log=$(mktemp)
  bash scripts/wayland-check.sh build/dist >"$wayland_log" 2>&1 &
  wayland_run=$!
fi
# Random input into each program for a while, the four side by side, each
# on a display of its own (scripts/monkey.sh; ORVI_MONKEY_SECONDS=0 leaves
# it out). They wait on the programs more than they work.
monkey_seconds=${ORVI_MONKEY_SECONDS:-20}
if [ "$monkey_seconds" != 0 ]; then
  monkey_logs=$(mktemp -d)
  monkey_runs=()
  for program in pelvio3 lindro tarmelo4 sorvanta3; do
    bash scripts/monkey.sh "$program" "$monkey_seconds" "${ORVI_MONKEY_SEED:-1}" >"$monkey_logs/$program" 2>&1 &
    monkey_runs+=($!)
  done
  monkey_failed=0
  for run in "${monkey_runs[@]}"; do wait "$run" || monkey_failed=1; done
  cat "$monkey_logs"/*
  rm -rf "$monkey_logs"
  [ "$monkey_failed" = 0 ]
fi
if [ -n "$wayland_run" ]; then
  wayland_code=0
  wait "$wayland_run" || wayland_code=$?
  cat "$wayland_log"
  rm -f "$wayland_log"
  # 77: no Wayland desktop on this machine, said in the log.
  [ "$wayland_code" = 0 ] || [ "$wayland_code" = 77 ]
fi
