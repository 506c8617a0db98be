#!/usr/bin/env bash
# The client's figures against their goals, in one go, on one build: the dashboard after the sign-in (until every tile
# has its card, and the longest frame gap on the way) and the press on "Enregistrer" to its request leaving the client,
# in a draft invoice's editor and in a customer's form, against the stand-in backend (measure-pages.sh --saves, its
# processes held to --cpus); then the start to the first frame and the peak memory signed out, the application and the
# bare window in turn (measure-start.sh). Each part prints its own figures; a table of the medians against the goals
# ends the output.
#
#   bash scripts/measure-client.sh [--build-dir DIR] [--runs N] [--start-runs N] [--presses N] [--cpus LIST]
#                                  [--renderers LIST] [--jobs N]
#
#   --build-dir DIR   measure the build in DIR (it needs the tests on: the page driver and the stand-in are built
#                     there); without it the run command's build (build-run/, scripts/bench-common.sh: -O2, the
#                     application library linked into the host), its tests turned on, is configured and built
#   --runs N          runs of the dashboard and the saves per renderer (default 5)
#   --start-runs N    runs of each program and renderer for the start and memory (default 7)
#   --presses N       presses on each form's "Enregistrer" per run (default 3)
#   --cpus LIST       the processors the dashboard and the saves run on, as taskset takes them (default: the last two
#                     this shell may use)
#   --renderers LIST  gl, software or gl,software (default)
#   --jobs N          build jobs (default 3)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench-common.sh
source "$root/scripts/bench-common.sh"

build="" runs=5 start_runs=7 presses=3 cpus="" renderers="gl,software" jobs=3
while (($#)); do
  case "$1" in
    --build-dir) build="$(cd "$2" && pwd)"; shift ;;
    --runs) runs="$2"; shift ;;
    --start-runs) start_runs="$2"; shift ;;
    --presses) presses="$2"; shift ;;
    --cpus) cpus="$2"; shift ;;
    --renderers) renderers="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    *) echo "measure-client: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
for tool in taskset python3; do
  command -v "$tool" >/dev/null || { echo "measure-client: $tool is needed" >&2; exit 2; }
done
[ -n "$cpus" ] || cpus="$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[-2:])))')"

if [ -z "$build" ]; then
  build="$bench_release_dir"
  echo "measure-client: building the host, the page driver and the stand-in backend in $build (-j$jobs)"
  bench_release_build "$jobs" ON orvantis_glass orvantis_page_bench orvantis_backend
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orvantis-client.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "measure-client: the dashboard and the saves on processors $cpus"
taskset -c "$cpus" bash "$root/scripts/measure-pages.sh" --build-dir "$build" --saves --runs "$runs" --presses "$presses" \
  --renderers "$renderers" --jobs "$jobs" --csv "$work/pages.csv" --figures "$work/client"
bash "$root/scripts/measure-start.sh" --build-dir "$build" --runs "$start_runs" --renderers "$renderers" --jobs "$jobs" \
  --figures "$work/start"

python3 - "$work/client" "$work/start" "$cpus" <<'EOF'
import statistics, sys

client = [line.rstrip("\n").split("\t") for line in open(sys.argv[1]) if line.strip()]
start = [line.split() for line in open(sys.argv[2]) if line.strip()]
# What each goal measures, its limit, and per renderer where the limit differs.
goals = {"first frame": {"gl": 1.25, "software": 2.0}, "peak memory": {"gl": 1.6, "software": 2.5}}

def row(name, values, limit, unit, digits=0):
    if not values:
        print(f"  {name:44} {'-':>26}")
        return
    med = statistics.median(values)
    verdict = "met" if med <= limit else "NOT met"
    text = f"{med:.{digits}f} ({min(values):.{digits}f}–{max(values):.{digits}f}){unit}"
    print(f"  {name:44} {text:>26}   goal ≤ {limit:g}{unit}   {verdict}")

print(f"\nthe client against its goals (medians, min–max; the dashboard and the saves on processors {sys.argv[3]}):")
for renderer in dict.fromkeys([r[0] for r in client] + [r[1] for r in start]):
    print(f"{renderer}:")
    filled = [r[2:] for r in client if r[0] == renderer and r[2] == "filled"]
    row("sign-in answer → dashboard filled", [int(f[1]) for f in filled], 1000, " ms")
    row("longest frame gap while it fills", [int(f[2]) for f in filled], 100, " ms")
    for form in ("editor", "customer"):
        saves = [float(r[5]) for r in client if r[0] == renderer and r[2] == "save" and r[3] == form]
        row(f"{form}'s save: release → request", saves, 30, " ms", 1)
    app = [r for r in start if r[1] == renderer and r[0] == "app"]
    bare = [r for r in start if r[1] == renderer and r[0] == "bare"]
    for index, name in ((2, "first frame"), (3, "peak memory")):
        ratios = [int(a[index]) / int(b[index]) for a, b in zip(app, bare)]
        row(f"{name}, application / bare window", ratios, goals[name][renderer], "×", 2)
EOF
