#!/usr/bin/env bash
# Measures the application's start against a bare Qt Quick window built with the same Qt, compiler
# and flags: the time from exec to the first swapped frame and the peak memory (maximum resident
# set) of a run that stays signed out for a while after that frame (splash, then the sign-in
# screen). Both run in turn, application then bare window, N times each, on one private Xvfb, first
# with OpenGL (Mesa's llvmpipe) and then with Qt Quick's software renderer; prints each figure's
# median, minimum and maximum, and the ratios application / bare window (the median of the
# pairwise ratios, and the ratio of the medians).
#
#   bash scripts/measure-start.sh [--build-dir DIR] [--runs N] [--settle MS] [--jobs N] [--renderers LIST]
#                                 [--figures FILE]
#
#   --build-dir DIR   measure the application already built in DIR (e.g. build/, the unoptimised
#                     build); without it the run command's build (build-run/ or $ORVANTIS_BUILD_DIR, as
#                     scripts/build.sh --run makes it: -O2, the application library linked into the
#                     host; scripts/bench-common.sh) is configured if need be, built and measured
#   --runs N          runs of each program and renderer (default 7), after one warm-up run each
#   --settle MS       how long each run stays up after its first frame (default 3000: past the
#                     splash, on the sign-in screen), the span over which the peak memory is taken
#   --jobs N          build jobs (default 3)
#   --renderers LIST  gl, software or gl,software (default)
#   --figures FILE    also keep each run's figures there, one "program renderer first_frame_µs peak_kB" line a run
#                     (measure-client.sh reads them)
#
# The host and the bare window print "first-frame-ns <CLOCK_REALTIME ns>" when ORVANTIS_FIRST_FRAME_LOG=1
# and quit ORVANTIS_QUIT_AFTER_MS ms after that frame. Each run has a fresh, empty home folder:
# no stored session, so the application stays signed out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench-common.sh
source "$root/scripts/bench-common.sh"

build="" runs=7 settle=3000 jobs=3 renderers="gl,software" inner=0 figures=""
while (($#)); do
  case "$1" in
    --build-dir) build="$(cd "$2" && pwd)"; shift ;;
    --runs) runs="$2"; shift ;;
    --settle) settle="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --renderers) renderers="$2"; shift ;;
    --figures) figures="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"; shift ;;
    --inner) inner=1 ;;
    *) echo "measure-start: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# The measuring loop, run inside the private X server (see the end of this script).
if ((inner)); then
  app="$build/bin/orvantis_glass" bare="$build/bare_window/bare_window" work="$MEASURE_START_WORK"
  # one_run <label> <renderer> <program>: appends "label renderer first_frame_ms peak_kb" to figures.
  one_run() {
    local label="$1" renderer="$2" program="$3" home
    home="$(mktemp -d "$work/home.XXXXXX")"
    local -a env_vars=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
      XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb
      ORVANTIS_FIRST_FRAME_LOG=1 ORVANTIS_QUIT_AFTER_MS="$settle")
    mkdir -m 700 "$home/run"
    bench_renderer_env "$renderer"
    env_vars+=("${renderer_env[@]}")
    local start status=0
    start="$(date +%s%N)"
    env "${env_vars[@]}" /usr/bin/time -f "peak-kb %M" -o "$work/time" "$program" >"$work/out" 2>&1 || status=$?
    local frame peak
    frame="$(sed -n 's/^first-frame-ns \([0-9]*\)$/\1/p' "$work/out" | head -1)"
    peak="$(sed -n 's/^peak-kb \([0-9]*\)$/\1/p' "$work/time" | tail -1)"
    if [ "$status" -ne 0 ] || [ -z "$frame" ] || [ -z "$peak" ]; then
      echo "measure-start: $label ($renderer) gave no figure (exit $status):" >&2
      tail -20 "$work/out" >&2
      exit 1
    fi
    rm -rf "$home"
    echo "$label $renderer $(((frame - start) / 1000)) $peak" >>"$work/figures"
  }
  IFS=, read -r -a modes <<<"$renderers"
  for renderer in "${modes[@]}"; do
    # Which OpenGL the runs get, from one unmeasured run of the bare window.
    if [ "$renderer" = gl ]; then
      bench_renderer_env gl
      gl="$(env QSG_INFO=1 "${renderer_env[@]}" ORVANTIS_QUIT_AFTER_MS=0 "$bare" 2>&1 |
        sed -n 's/.*OpenGL VENDOR: .* RENDERER: \(.*\) VERSION: .*/\1/p' | head -1)"
      echo "measure-start: OpenGL renderer: ${gl:-unknown}"
    fi
    one_run app "$renderer" "$app" && one_run bare "$renderer" "$bare"
    # The warm-up pair is not counted.
    sed -i '$d' "$work/figures" && sed -i '$d' "$work/figures"
    for ((i = 1; i <= runs; i++)); do
      one_run app "$renderer" "$app"
      one_run bare "$renderer" "$bare"
    done
  done
  exit 0
fi

for tool in /usr/bin/time xvfb-run cmake python3; do
  command -v "$tool" >/dev/null || { echo "measure-start: $tool is needed" >&2; exit 2; }
done

if [ -z "$build" ]; then
  build="$bench_release_dir"
  echo "measure-start: building the host in $build (-j$jobs)"
  bench_release_build "$jobs" OFF orvantis_glass
fi
[ -x "$build/bin/orvantis_glass" ] || { echo "measure-start: $build/bin/orvantis_glass is not built" >&2; exit 2; }

# The bare window, with the compiler, build type and flags the application's build used.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
build_type="$(cache CMAKE_BUILD_TYPE)"
flags_var="CMAKE_CXX_FLAGS_$(echo "${build_type:-Release}" | tr '[:lower:]' '[:upper:]')"
cmake -S "$root/tests/bench/bare_window" -B "$build/bare_window" -G Ninja \
  "-DCMAKE_CXX_COMPILER=$(cache CMAKE_CXX_COMPILER)" "-DCMAKE_BUILD_TYPE=${build_type:-Release}" \
  "-D$flags_var=$(cache "$flags_var")" >/dev/null
cmake --build "$build/bare_window" -j"$jobs" >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/orvantis-start.XXXXXX")"
trap 'rm -rf "$work"' EXIT
: >"$work/figures"
echo "measure-start: commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), build $build" \
  "(${build_type:-?}, $(cache "$flags_var")), $runs runs each, ${settle} ms signed out after the first frame"
MEASURE_START_WORK="$work" bench_xvfb \
  bash "${BASH_SOURCE[0]}" --inner --build-dir "$build" --runs "$runs" --settle "$settle" --renderers "$renderers"
[ -n "$figures" ] && cp "$work/figures" "$figures"

python3 - "$work/figures" <<'EOF'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
for renderer in dict.fromkeys(r[1] for r in rows):
    app = [r for r in rows if r[1] == renderer and r[0] == "app"]
    bare = [r for r in rows if r[1] == renderer and r[0] == "bare"]
    print(f"\n{renderer}: {len(app)} runs of each, alternating")
    print(f"  {'':24} {'bare window':>22} {'application':>22} {'ratio':>16}")
    for index, name, scale, unit in ((2, "start to first frame", 1000.0, "ms"), (3, "peak memory", 1024.0, "MB")):
        a = [int(r[index]) / scale for r in app]
        b = [int(r[index]) / scale for r in bare]
        pairs = [x / y for x, y in zip(a, b)]
        span = lambda v: f"{statistics.median(v):7.1f} ({min(v):.0f}–{max(v):.0f}) {unit}"
        print(f"  {name:24} {span(b):>22} {span(a):>22} {statistics.median(pairs):6.2f}× "
              f"(of medians {statistics.median(a) / statistics.median(b):.2f}×)")
EOF
