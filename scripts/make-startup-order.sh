#!/usr/bin/env bash
# Writes host/startup_order.txt: the functions the program runs from its start until it has shown the sign-in screen
# for a while (software and OpenGL renderers), in the order they first run. The run command's link
# (ORVANTIS_STATIC_APP) lays them out first and together, so that the start reads and keeps a few megabytes of code
# instead of pages scattered over the whole program. A name the code no longer has is passed over by the linker; run
# this again when the start changes much.
#
#   bash scripts/make-startup-order.sh [--build-dir DIR] [--jobs N]
#
#   --build-dir DIR   the instrumented build's folder (default build-startup-order/): the run command's configuration,
#                     each function compiled with a first-call hook (tests/bench/startup_order/first_calls.c)
#   --jobs N          build jobs (default 3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench-common.sh
source "$root/scripts/bench-common.sh"

build="$root/build-startup-order" jobs=3 inner=0
while (($#)); do
  case "$1" in
    --build-dir) build="$(mkdir -p "$2" && cd "$2" && pwd)"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --inner) inner=1 ;;
    *) echo "make-startup-order: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# The runs, inside the private X server: signed out (an empty home), 3 s past the first frame.
if ((inner)); then
  for renderer in software gl; do
    home="$(mktemp -d)"
    mkdir -m 700 "$home/run"
    bench_renderer_env "$renderer"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
      XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb ORVANTIS_QUIT_AFTER_MS=3000 \
      ORVANTIS_FIRST_CALLS="$build/first-calls-$renderer.txt" "${renderer_env[@]}" "$build/bin/orvantis_glass" >/dev/null 2>&1
    rm -rf "$home"
  done
  exit 0
fi

mkdir -p "$build"
clang -O2 -fPIC -c "$root/tests/bench/startup_order/first_calls.c" -o "$build/first_calls.o"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DORVANTIS_STATIC_APP=ON -DORVANTIS_BUILD_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize-coverage=func,trace-pc-guard" "-DCMAKE_EXE_LINKER_FLAGS=$build/first_calls.o" >/dev/null
fi
cmake --build "$build" -j"$jobs" --target orvantis_glass >/dev/null
rm -f "$build"/first-calls-*.txt
bench_xvfb bash "${BASH_SOURCE[0]}" --inner --build-dir "$build"
python3 "$root/tests/bench/startup_order/symbols_in_order.py" "$build/bin/orvantis_glass" "$root/host/startup_order.txt" \
  "$build/first-calls-software.txt" "$build/first-calls-gl.txt"
