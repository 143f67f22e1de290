#!/usr/bin/env bash
# Runs the platform and reader tests that need no window under
# AddressSanitizer and UndefinedBehaviorSanitizer (the sanitizer build, see
# scripts/sanitizer-build.sh); any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/sanitizer-build.sh
jobs=${ORVI_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# Leaks are not what this run looks for: program-wide tables live until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The cases that time what a private sound server plays measure the real
# output path, which the sanitizers slow down; the normal build runs them.
export GTEST_FILTER=-HeardOutput.*
mapfile -t programs < <(sed -n '/^set(ORVI_SANITIZER_TESTS/,/)/p' cmake/OrviSanitizers.cmake | tr ' ()' '\n\n\n' |
  grep '_tests$' | sort -u)
log=build-san/sanitizer-tests
mkdir -p "$log"
runone() {
  local name=$1 exe
  exe=$(find build-san -type f -name "$name" -perm -u+x | head -n 1)
  if [ -z "$exe" ]; then echo "sanitizers: $name was not built"; return 1; fi
  if "$exe" --gtest_brief=1 >"$log/$name.log" 2>&1; then
    echo "sanitizers: $name $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log/$name.log" | head -n 1)"
  else
    echo "sanitizers: $name FAILED"
    tail -n 80 "$log/$name.log"
    return 1
  fi
}
export -f runone
export log
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'runone {}'
echo "sanitizers: ${#programs[@]} test programs passed under AddressSanitizer and UndefinedBehaviorSanitizer"
