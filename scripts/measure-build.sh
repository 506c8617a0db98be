#!/usr/bin/env bash
# Measures what a newcomer and CI pay for the test command, on fresh clones of this repository's
# committed HEAD in a temporary folder:
#   cold  a clean build plus the whole test run with ccache disabled;
#   prime the same in a second clone through ccache (-DORVANTIS_CCACHE=ON), filling a cache of
#         the run's own;
#   ci    a third clone in yet another folder built with that warm cache (what CI would meet
#         after a session's own builds, were they cached).
# Prints wall time and user+system CPU time of the build and of the test run, and the build
# folder's size.
#
#   bash scripts/measure-build.sh [--cold-only] [--sanitize] [--cpus LIST] [--ctest-jobs N] [--keep]
#
#   --cold-only     only the cold case
#   --sanitize      build with AddressSanitizer and UndefinedBehaviorSanitizer
#   --cpus LIST     run everything on those processors only (taskset -c LIST), e.g. 0,1
#   --ctest-jobs N  tests run N at a time (default: one per processor)
#   --keep          keep the clones and logs (they are removed otherwise, unless a case failed)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cold_only=0 sanitize=0 cpus="" ctest_jobs="" keep=0
while (($#)); do
  case "$1" in
    --cold-only) cold_only=1 ;;
    --sanitize) sanitize=1 ;;
    --cpus) cpus="$2"; shift ;;
    --ctest-jobs) ctest_jobs="$2"; shift ;;
    --keep) keep=1 ;;
    *) echo "measure-build: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

command -v /usr/bin/time >/dev/null || { echo "measure-build: /usr/bin/time is needed (Debian package time)" >&2; exit 2; }
bash "$root/scripts/setup.sh" >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/orvantis-measure.XXXXXX")"
trap '((keep)) || rm -rf "$work"' EXIT
echo "measure-build: commit $(git -C "$root" rev-parse --short HEAD), work folder $work"

pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
cmake_args=()
((sanitize)) && cmake_args+=(-DORVANTIS_SANITIZE=ON)

# run <label> <log> <command...>: times one command as a whole, appending "label wall user sys".
run() {
  local label="$1" log="$2"
  shift 2
  local status=0
  /usr/bin/time -f "%e %U %S" -o "$work/$label.time" "${pin[@]}" "$@" >>"$log" 2>&1 || status=$?
  echo "$label $(cat "$work/$label.time" | tail -1)" >>"$work/figures"
  return $status
}

# one_case <name> <ccache on|off>: clone, build, test, report.
one_case() {
  local name="$1" cache="$2" dir="$work/$1"
  git clone --quiet --no-hardlinks "$root" "$dir"
  local log="$work/$name.log"
  local -a args=("${cmake_args[@]}")
  local -a env=(env ORVANTIS_BUILD_DIR="$dir/build")
  [ -n "$ctest_jobs" ] && env+=(ORVANTIS_TEST_JOBS="$ctest_jobs")
  if [ "$cache" = off ]; then
    env+=(CCACHE_DISABLE=1)
  else
    args+=(-DORVANTIS_CCACHE=ON)
    env+=(CCACHE_DIR="$work/ccache")
  fi
  env+=(ORVANTIS_CMAKE_ARGS="${args[*]}")
  local status=0
  run "$name-build" "$log" "${env[@]}" bash "$dir/scripts/build.sh" || status=$?
  if ((status == 0)); then
    run "$name-test" "$log" "${env[@]}" bash "$dir/scripts/test.sh" || status=$?
  fi
  local size
  size="$(du -sm "$dir/build" | cut -f1)"
  awk -v name="$name" -v size="$size" -v status="$status" '
    $1 == name "-build" { bw = $2; bc = $3 + $4; bu = $3; bs = $4 }
    $1 == name "-test" { tw = $2; tc = $3 + $4 }
    END {
      printf "%-6s build  %7.1f s wall  %6.1f min CPU (user %.1f + sys %.1f min)\n", name, bw, bc / 60, bu / 60, bs / 60
      if (tw != "") printf "%-6s tests  %7.1f s wall  %6.1f min CPU\n", name, tw, tc / 60
      printf "%-6s total  %7.1f s wall  %6.1f min CPU, build folder %d MB%s\n", name, bw + tw, (bc + tc) / 60, size, status == 0 ? "" : "  (FAILED, exit " status ")"
    }' "$work/figures"
  grep -E "tests passed|tests failed" "$log" | tail -1 || true
  # Where the build's time went, by kind of step, and the slowest tests.
  if [ -f "$dir/build/.ninja_log" ]; then
    cp "$dir/build/.ninja_log" "$work/$name.ninja_log"
    python3 "$root/scripts/build-steps.py" "$dir/build" | sed "s/^/$name steps  /"
  fi
  if [ -f "$dir/build/Testing/Temporary/CTestCostData.txt" ]; then
    awk 'NF == 3 { printf "%s slowest test  %7.1f s  %s\n", name, $3, $1 }' name="$name" "$dir/build/Testing/Temporary/CTestCostData.txt" \
      | sort -k4 -n -r | head -8
  fi
  if ((status != 0)); then
    echo "measure-build: $name failed; its log, kept: $log; its last lines:" >&2
    tail -30 "$log" >&2
    keep=1
    return $status
  fi
  rm -rf "$dir/build" &
}

one_case cold off
if ((!cold_only)); then
  one_case prime on
  CCACHE_DIR="$work/ccache" ccache -z >/dev/null
  one_case ci on
  CCACHE_DIR="$work/ccache" ccache -s | grep -E "Hits|Misses|Uncacheable" | sed 's/^/ci     ccache: /' || true
fi
wait
