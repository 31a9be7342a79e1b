#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# Tests that need MIDI ports start their own JACK server (dummy driver, private name);
# tests that need a display start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test
scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "${CORVANE_BUILD_DIR:-build}" --output-on-failure -j"$jobs" "$@"
