#!/usr/bin/env bash
# Configures and builds into build/ (or $CORVANE_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${CORVANE_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
# The configure output stays on show: its summary says which MIDI back ends RtMidi offers
# and what is left out for want of JACK.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build_dir" -j"$jobs"
