#!/usr/bin/env bash
# Configures (once) and builds the project with Clang, without debug information.
# Without arguments: everything the tests need, unoptimised (a clean build stays small and quick), into build/.
# `build.sh --run`: what a user runs, optimised (-O2), into build-run/: it installs only what building and running
# need and builds the two programs the run command starts (the host and the stand-in backend), the application
# library linked into the host (ORVANTIS_STATIC_APP). The measuring scripts measure that folder.
# $ORVANTIS_BUILD_DIR names another build folder, $ORVANTIS_BUILD_JOBS the build jobs (default: one a processor);
# $ORVANTIS_CMAKE_ARGS adds configure arguments (for example -DORVANTIS_SANITIZE=ON), and given, it configures again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder=build
setup_set=all
targets=()
optimise=-O0
kind=()
if [ "${1:-}" = "--run" ]; then
  folder=build-run
  setup_set=run
  targets=(--target orvantis_glass orvantis_backend)
  optimise=-O2
  kind=(-DORVANTIS_STATIC_APP=ON)
fi
build="${ORVANTIS_BUILD_DIR:-$root/$folder}"
bash "$root/scripts/setup.sh" "$setup_set"
jobs="${ORVANTIS_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}"
read -r -a extra <<<"${ORVANTIS_CMAKE_ARGS:-}"
# A run folder configured before the application library was linked into the host is configured again.
if [ ! -f "$build/build.ninja" ] || ((${#extra[@]})) ||
  { ((${#kind[@]})) && ! grep -q '^ORVANTIS_STATIC_APP:BOOL=ON$' "$build/CMakeCache.txt"; }; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$optimise -DNDEBUG" "${kind[@]}" "${extra[@]}"
fi
cmake --build "$build" -j"$jobs" "${targets[@]}"
