#!/usr/bin/env bash
# Configures, builds and tests one preset.
set -euo pipefail
preset="$1"
echo "== $preset: configure and build"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
echo "== $preset: tests"
ctest --preset "$preset"
