#!/usr/bin/env bash
# Builds everything and runs the whole test suite, one test per processor ($ORVANTIS_TEST_JOBS
# sets how many at a time).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANTIS_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
bash "$root/scripts/check-format.sh"
jobs="${ORVANTIS_TEST_JOBS:-$(nproc 2>/dev/null || echo 2)}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$jobs"
