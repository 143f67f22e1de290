#!/usr/bin/env bash
# Configures and builds the sanitizer build in build-san (clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, see
# cmake/OrviSanitizers.cmake): only the given targets, by default what CI
# needs of it (the sanitizer test programs and the fuzz executable).
# ORVI_SANITIZE_PROGRAMS=ON defines the target orvi_sanitizer_programs too:
# the four programs and their demo trees (scripts/monkey.sh --san).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ORVI_JOBS:-$(nproc)}
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVI_SANITIZE=ON \
  -DORVI_SANITIZE_PROGRAMS="${ORVI_SANITIZE_PROGRAMS:-OFF}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(orvi_sanitizer_build)
cmake --build build-san --parallel "$jobs" --target "${targets[@]}"
