#!/usr/bin/env bash
# Configures (once) and builds the project into build/ (or $ORVANTIS_BUILD_DIR).
# One build serves the run command and the tests: Clang, unoptimised and without debug
# information, which keeps a clean build small and quick. $ORVANTIS_CMAKE_ARGS adds configure
# arguments (for example -DORVANTIS_SANITIZE=ON); given, it configures again.
# `build.sh --run` installs only what building and running need and builds the two programs the run
# command starts (the host and the stand-in backend); without it, everything the tests need as well.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANTIS_BUILD_DIR:-$root/build}"
setup_set=all
targets=()
if [ "${1:-}" = "--run" ]; then
  setup_set=run
  targets=(--target orvantis_glass orvantis_backend)
fi
bash "$root/scripts/setup.sh" "$setup_set"
jobs="$(nproc 2>/dev/null || echo 2)"
read -r -a extra <<<"${ORVANTIS_CMAKE_ARGS:-}"
if [ ! -f "$build/build.ninja" ] || ((${#extra[@]})); then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG" "${extra[@]}"
fi
cmake --build "$build" -j"$jobs" "${targets[@]}"
