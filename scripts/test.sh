#!/usr/bin/env bash
# Installs what is missing, builds everything (programs, demo content,
# tests, benchmarks) and runs the tests offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# Many cases wait on timers rather than work: twice the cores keeps them busy.
ctest --test-dir build --output-on-failure --parallel "$((jobs * 2))" --timeout 300
