#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (clang,
# Debug) in a build folder of its own and runs it. Leaks that Qt and the system
# libraries leave behind at exit are suppressed by tests/lsan.supp (library frames only);
# any other report fails its test.
#   scripts/sanitize.sh [ctest arguments]      e.g. -L e2e, -R tst_keo25, -LE jack
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test --sanitize

dir=${CORVANE_SANITIZE_DIR:-build-sanitize}
jobs=${CORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j"$jobs"

# Every undefined-behaviour report stops the program; leaks are checked at exit.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@"
