#!/usr/bin/env bash
# Measures every page of the application signed in as the everyday user, against the stand-in backend run as a
# program of its own: the driver (tests/bench/pages/, bin/orvantis_page_bench) opens each path of the page table
# through the router, as the page walk does, in a 1280 × 800 window, and takes per page the ms from the navigation to
# the first rows (the first frame swapped after the page's first answer arrived), to its last answer and to
# drawn-and-still (the last frame before --quiet-ms without a frame or an answer; "never" when the page still drew
# after --still-cap-ms), the longest gap between two frames on the way, and the process's resident memory (RSS);
# and, run by run, how long after its first answer its first rows came (rows-1st) and after its last answer it was
# drawn and still (still-last), with the pages later than 100 ms and 300 ms. The first line, "/dashboard (after the
# sign-in)", is timed from the sign-in's answer: the session taken, the shell built and the dashboard in it (signed in
# once the sign-in screen has drawn the looks it prepares for the shell, as a user who reads it first).
# Then it opens the 20 pages whose first opening grew the memory most, six rounds in a row, and gives the memory
# after each round and its growth (between the rounds' medians, and the median of each run's own growth: every run
# picks its own heaviest pages); then it leaves each page open --idle-seconds once it is still, and counts the
# frames drawn and the processor time used meanwhile (a page that draws while nothing changes shows here). Each run
# is a fresh process with a fresh backend; the table gives the medians of --runs runs, on one private Xvfb, with
# OpenGL (Mesa's llvmpipe) and with Qt Quick's software renderer, and the CSV every median. For a page that never
# went still it names what runs there (animations, pulses, clocks and repeating timers, by QML file).
# With --editor-lines it measures the document editor instead of the pages: for each line count N, a run opens, once
# the dashboard is still, the editor of a draft invoice of N lines (the stand-in's --document-lines) through the
# router, and the table gives per N the ms from the navigation to the first rows, to the lines drawn (the first frame
# once the editor holds the N lines and has built their first rows) and to drawn-and-still, the longest gap, the
# resident memory just before the navigation and once the editor is still, that memory over the smallest N's, and how
# many line rows were built.
# With --saves it measures the client's own figures instead: per run, the dashboard from the sign-in's answer until it
# is filled (the first frame once every visible tile has its card and nothing loads), the longest frame gap up to then
# and the answers it had by then; then, in a draft invoice's editor and in a customer's form, --presses presses on
# "Enregistrer", each timed from the release to the moment the save's request left the client (a relay between the
# application and the stand-in saw it).
# Each run starts with an empty shader cache of the graphics driver, as the application's first start on a machine:
# Mesa's llvmpipe compiles a program for each new combination of shader and state on its first draw, 20-75 ms each,
# and keeps it on disk. With --warm-driver-cache the runs share one such cache (in the work folder), filled by one
# run first that is not counted: the figures of a machine where the application has run before.
#
#   bash scripts/measure-pages.sh [--build-dir DIR] [--runs N] [--idle-seconds S] [--rounds N] [--heavy N]
#                                 [--quiet-ms MS] [--still-cap-ms MS] [--pages REGEX] [--jobs N]
#                                 [--renderers LIST] [--csv FILE] [--editor-lines LIST] [--warm-driver-cache]
#                                 [--customers N] [--saves] [--presses N] [--figures FILE]
#
#   --build-dir DIR    measure a build that already has bin/orvantis_page_bench and bin/orvantis_backend (e.g.
#                      build/, the unoptimised build); without it the run command's build
#                      (build-run/, scripts/bench-common.sh: -O2, the application library linked in, its tests
#                      turned on, only the driver and the backend built besides the host) is configured and built
#   --runs N           runs of each renderer (default 3)
#   --idle-seconds S   how long each page stays open for its idle figures (default 30; 0 leaves them out)
#   --rounds N         rounds over the heaviest pages (default 6)
#   --heavy N          how many of the heaviest pages the rounds open (default 20)
#   --quiet-ms MS      the span without a frame or an answer after which a page counts as still (default 500)
#   --still-cap-ms MS  how long a page may take to go still (default 10000)
#   --pages REGEX      only the paths that match
#   --jobs N           build jobs (default 3)
#   --renderers LIST   gl, software or gl,software (default)
#   --csv FILE         where the medians go (default measure-pages.csv in the current folder)
#   --editor-lines LIST  the editor's measure alone, for these line counts (e.g. 25,1000; each run is a fresh process
#                      per count, the counts taken in turn), in place of the pages, rounds and idle figures
#   --warm-driver-cache  the OpenGL runs share the driver's shader cache, filled by a first run not counted
#   --customers N      the stand-in generates N customers in each shop (default 300), for the long lists' figures
#   --saves            the dashboard's fill and the saves' press-to-request figures alone, in place of the pages
#   --presses N        with --saves, the presses on each form's "Enregistrer" per run (default 3)
#   --figures FILE     also keep every run's lines of the driver there, "renderer run <driver's line>" (tab-separated)
#
# On a machine that other work loads, the times are rough; the frame counts and the memory less so.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench-common.sh
source "$root/scripts/bench-common.sh"

build="" runs=3 idle=30 rounds=6 heavy=20 quiet=500 cap=10000 pages="" jobs=3 renderers="gl,software" csv="$PWD/measure-pages.csv"
editor_lines="" warm=0 customers="" saves=0 presses=3 figures=""
inner=0
while (($#)); do
  case "$1" in
    --build-dir) build="$(cd "$2" && pwd)"; shift ;;
    --runs) runs="$2"; shift ;;
    --idle-seconds) idle="$2"; shift ;;
    --rounds) rounds="$2"; shift ;;
    --heavy) heavy="$2"; shift ;;
    --quiet-ms) quiet="$2"; shift ;;
    --still-cap-ms) cap="$2"; shift ;;
    --pages) pages="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    --renderers) renderers="$2"; shift ;;
    --csv) csv="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"; shift ;;
    --editor-lines) editor_lines="$2"; shift ;;
    --customers) customers="$2"; shift ;;
    --warm-driver-cache) warm=1 ;;
    --saves) saves=1 ;;
    --presses) presses="$2"; shift ;;
    --figures) figures="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"; shift ;;
    --inner) inner=1 ;;
    *) echo "measure-pages: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# The runs, inside the private X server (see below): each appends "renderer run <driver's line>" to figures.
if ((inner)); then
  work="$MEASURE_PAGES_WORK"
  IFS=, read -r -a modes <<<"$renderers"
  # One driver per run, or with --editor-lines one per run and line count.
  counts=("")
  [ -n "$editor_lines" ] && IFS=, read -r -a counts <<<"$editor_lines"
  saves_flags=()
  ((saves)) && saves_flags=(--saves --presses "$presses")
  # drive RENDERER RUN COUNT [EXTRA...]: one driver in a fresh home; its figures in $work/out, its log in $work/err.
  drive() {
    local renderer="$1" run="$2" count="$3" home status=0
    shift 3
    home="$(mktemp -d "$work/home.XXXXXX")"
    mkdir -m 700 "$home/run"
    bench_renderer_env "$renderer"
    ((warm)) && [ "$renderer" = gl ] && renderer_env+=(MESA_SHADER_CACHE_DIR="$work/driver-cache")
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
      XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb QSG_INFO=1 "${renderer_env[@]}" \
      "$build/bin/orvantis_page_bench" --backend "$build/bin/orvantis_backend" --idle-seconds "$idle" \
      --rounds "$rounds" --heavy "$heavy" --quiet-ms "$quiet" --still-cap-ms "$cap" ${pages:+--pages "$pages"} \
      ${count:+--editor-lines "$count"} ${customers:+--customers "$customers"} "${saves_flags[@]}" "$@" >"$work/out" 2>"$work/err" || status=$?
    rm -rf "$home"
    if [ "$status" -ne 0 ] || ! grep -q '^\(page\|editor\|filled\)' "$work/out"; then
      echo "measure-pages: run $run ($renderer${count:+, $count lines}) gave no figure (exit $status):" >&2
      tail -20 "$work/err" >&2
      exit 1
    fi
  }
  for renderer in "${modes[@]}"; do
    if ((warm)) && [ "$renderer" = gl ]; then
      # Every page, or editor, opened once: the later runs find their programs compiled.
      for count in "${counts[@]}"; do
        drive gl 0 "$count" --idle-seconds 0 --rounds 0
      done
      echo "measure-pages: the driver's shader cache filled ($(du -sh "$work/driver-cache" | cut -f1))"
    fi
    for ((i = 1; i <= runs; i++)); do
      for count in "${counts[@]}"; do
        drive "$renderer" "$i" "$count"
        if ((i == 1)) && [ "$renderer" = gl ] && [ "$count" = "${counts[0]}" ]; then
          echo "measure-pages: OpenGL renderer: $(sed -n 's/.*OpenGL VENDOR: .* RENDERER: \(.*\) VERSION: .*/\1/p' "$work/err" | head -1)"
        fi
        awk -v r="$renderer" -v n="$i" 'BEGIN { OFS = "\t" } { print r, n, $0 }' "$work/out" >>"$work/figures"
      done
      echo "measure-pages: $renderer run $i/$runs done"
    done
  done
  exit 0
fi

for tool in xvfb-run cmake python3; do
  command -v "$tool" >/dev/null || { echo "measure-pages: $tool is needed" >&2; exit 2; }
done

if [ -z "$build" ]; then
  build="$bench_release_dir"
  echo "measure-pages: building the driver and the stand-in backend in $build (-j$jobs)"
  bench_release_build "$jobs" ON orvantis_page_bench orvantis_backend
else
  # The driver is left out of a default build: built here, with the backend, in the build given.
  cmake --build "$build" -j"$jobs" --target orvantis_page_bench orvantis_backend >/dev/null
fi
for program in orvantis_page_bench orvantis_backend; do
  [ -x "$build/bin/$program" ] || { echo "measure-pages: $build/bin/$program is not built" >&2; exit 2; }
done

warm_flag="" cache_state="an empty shader cache of the driver each run"
if ((warm)); then
  warm_flag=--warm-driver-cache cache_state="the driver's shader cache warm"
fi
saves_flag=()
((saves)) && saves_flag=(--saves)
work="$(mktemp -d "${TMPDIR:-/tmp}/orvantis-pages.XXXXXX")"
trap 'rm -rf "$work"' EXIT
: >"$work/figures"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
echo "measure-pages: commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), build $build" \
  "($(cache CMAKE_BUILD_TYPE), $(cache "CMAKE_CXX_FLAGS_$(cache CMAKE_BUILD_TYPE | tr '[:lower:]' '[:upper:]')")), $runs runs per renderer," \
  "$( ((saves)) && echo "the dashboard and the saves," || echo "idle ${idle} s,") still after ${quiet} ms without a frame," \
  "$cache_state"
MEASURE_PAGES_WORK="$work" bench_xvfb bash "${BASH_SOURCE[0]}" --inner --build-dir "$build" --runs "$runs" \
  --idle-seconds "$idle" --rounds "$rounds" --heavy "$heavy" --quiet-ms "$quiet" --still-cap-ms "$cap" \
  ${pages:+--pages "$pages"} --renderers "$renderers" ${editor_lines:+--editor-lines "$editor_lines"} \
  ${customers:+--customers "$customers"} ${warm_flag:+"$warm_flag"} "${saves_flag[@]}" --presses "$presses"
[ -n "$figures" ] && cp "$work/figures" "$figures"

python3 - "$work/figures" "$csv" <<'EOF'
import csv, statistics, sys

rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1]) if line.strip()]
out = csv.writer(open(sys.argv[2], "w", newline=""))
out.writerow(["renderer", "kind", "page or round", "first rows ms", "last answer ms", "still ms", "longest gap ms",
              "rss MB", "rss growth MB", "idle frames", "idle frames per s", "idle cpu ms", "runs never still",
              "first rows after first answer ms", "still after last answer ms", "run's own growth MB (median)"])
rows_budget, still_budget = 100, 300

def median(values):
    return statistics.median(values) if values else None

def fmt(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"

for renderer in dict.fromkeys(r[0] for r in rows):
    mine = [r[2:] for r in rows if r[0] == renderer]
    # The rounds of each run, to take each run's own growth: the runs pick their heaviest pages each.
    run_rounds = {}
    for r in rows:
        if r[0] == renderer and r[2] == "round":
            run_rounds.setdefault(r[1], {})[int(r[3])] = int(r[4])
    runs = len({r[1] for r in rows if r[0] == renderer})
    pages, idle, idle_running, rounds, moving, editor = {}, {}, {}, {}, {}, {}
    filled, saves = [], {}
    for r in mine:
        if r[0] == "filled":
            filled.append([int(v) for v in r[1:5]])
        elif r[0] == "save":
            saves.setdefault(r[1], []).append((int(r[2]), float(r[3])))
        elif r[0] == "editor":
            editor.setdefault(int(r[1]), []).append([int(v) for v in r[2:10]])
        elif r[0] == "page":
            # The first answer came last to the line: a driver without it gives -1.
            pages.setdefault(r[1], []).append([int(v) for v in r[2:8]] + [int(r[8]) if len(r) > 8 else -1])
        elif r[0] == "idle":
            idle.setdefault(r[1], []).append([int(v) for v in r[2:5]])
            if len(r) > 5 and r[5]:
                idle_running.setdefault(r[1], r[5])
        elif r[0] == "round":
            rounds.setdefault(int(r[1]), []).append(int(r[2]))
        elif r[0] == "moving":
            moving.setdefault(r[1], r[2] if len(r) > 2 else "")
    print(f"\n{renderer}: medians of {runs} run(s)")
    if filled:
        span = lambda v: f"{median(v):.0f} ({min(v):.0f}–{max(v):.0f})"
        print(f"  the dashboard after the sign-in: filled {span([f[0] for f in filled])} ms, longest gap"
              f" {span([f[1] for f in filled])} ms, {span([f[2] for f in filled])} answers by then, still {span([f[3] for f in filled])} ms")
        out.writerow([renderer, "filled", "/dashboard", fmt(median([f[0] for f in filled])), "", fmt(median([f[3] for f in filled])),
                      fmt(median([f[1] for f in filled]))])
    for form, presses in saves.items():
        first = [ms for n, ms in presses if n == 1]
        every = [ms for _, ms in presses]
        print(f"  {form}'s save, release to request: {median(every):.1f} ms ({min(every):.1f}–{max(every):.1f}, {len(every)} presses);"
              f" first press of a run {median(first):.1f} ms")
        out.writerow([renderer, "save", form, fmt(median(every), 1)])
    if editor:
        # Per count: the first rows, the lines drawn, drawn-and-still, and the memory, also over the smallest count's.
        smallest = median([r[6] / 1024 for r in editor[min(editor)]])
        print(f"  {'lines':>6} {'rows':>6} {'drawn':>6} {'still':>7} {'gap':>6} {'RSS before':>10} {'RSS after':>9} {'growth':>7}"
              f" {'x ' + str(min(editor)) + ' lines':>11} {'rows built':>10} {'never still':>11}")
        for count in sorted(editor):
            runs_of = editor[count]
            never = sum(1 for r in runs_of if r[3] < 0)
            first = median([r[0] for r in runs_of if r[0] >= 0])
            drawn = median([r[1] for r in runs_of if r[1] >= 0])
            still = median([r[3] for r in runs_of if r[3] >= 0]) if never * 2 < len(runs_of) else None
            gap = median([r[4] for r in runs_of if r[4] >= 0])
            before = median([r[5] / 1024 for r in runs_of])
            after = median([r[6] / 1024 for r in runs_of])
            growth = median([(r[6] - r[5]) / 1024 for r in runs_of])
            built = median([r[7] for r in runs_of])
            print(f"  {count:>6} {fmt(first):>6} {fmt(drawn):>6} {('never' if still is None else fmt(still)):>7} {fmt(gap):>6} {fmt(before, 1):>10}"
                  f" {fmt(after, 1):>9} {fmt(growth, 1):>7} {fmt(after / smallest, 2):>11} {fmt(built):>10} {never:>11}")
            out.writerow([renderer, "editor", count, fmt(first), "", "never" if still is None else fmt(still), fmt(gap), fmt(after, 1),
                          fmt(growth, 1), "", "", "", never, "", ""])
    if pages:
        print(f"  {'page':44} {'rows':>6} {'answer':>7} {'still':>7} {'gap':>6} {'RSS MB':>7} {'idle f/s':>9} {'idle cpu%':>9}"
              f" {'rows-1st':>8} {'still-last':>10}")
    drawing, late = [], []
    for path, runs_of in pages.items():
        first = median([r[0] for r in runs_of if r[0] >= 0])
        answer = median([r[1] for r in runs_of if r[1] >= 0])
        never = sum(1 for r in runs_of if r[2] < 0)
        still = median([r[2] for r in runs_of if r[2] >= 0]) if never * 2 < len(runs_of) else None
        gap = median([r[3] for r in runs_of if r[3] >= 0])
        rss = median([r[4] / 1024 for r in runs_of])
        growth = median([r[5] / 1024 for r in runs_of])
        # Per run, then the median: the first rows after the first answer, drawn-and-still after the last answer.
        rows_after = median([r[0] - r[6] for r in runs_of if r[0] >= 0 and r[6] >= 0])
        still_after = median([r[2] - r[1] for r in runs_of if r[2] >= 0 and r[1] >= 0])
        if (rows_after is not None and rows_after > rows_budget) or (still_after is not None and still_after > still_budget) or still is None:
            late.append((path, rows_after, still_after, still is None))
        frames = cpu = rate = share = None
        if path in idle:
            frames = median([r[0] for r in idle[path]])
            cpu = median([r[1] for r in idle[path]])
            seconds = idle[path][0][2]
            rate = frames / seconds
            share = 100 * cpu / (1000 * seconds)
            if frames > 0:
                drawing.append((rate, path, share))
        print(f"  {path:44} {fmt(first):>6} {fmt(answer):>7} {('never' if still is None else fmt(still)):>7} {fmt(gap):>6} "
              f"{fmt(rss, 1):>7} {fmt(rate, 1):>9} {fmt(share, 1):>9} {fmt(rows_after):>8} {fmt(still_after):>10}")
        out.writerow([renderer, "page", path, fmt(first), fmt(answer), "never" if still is None else fmt(still), fmt(gap),
                      fmt(rss, 1), fmt(growth, 1), fmt(frames), fmt(rate, 2), fmt(cpu), never, fmt(rows_after), fmt(still_after)])
    if pages:
        print(f"  pages late (first rows more than {rows_budget} ms after the first answer, drawn-and-still more than"
              f" {still_budget} ms after the last answer, or never still): {len(late)} of {len(pages)}")
    for path, rows_after, still_after, never_still in late:
        print(f"    {path:44} rows-1st {fmt(rows_after):>6}  still-last {('never' if never_still else fmt(still_after)):>6}")
    if rounds:
        print(f"  the heaviest pages, round after round (RSS MB, growth over the round before; then each run's own growth"
              f" over its round before, their median and range):")
        previous = None
        for n in sorted(rounds):
            rss = median(rounds[n]) / 1024
            grow = "" if previous is None else f" ({rss - previous:+.1f})"
            own = [(by[n] - by[n - 1]) / 1024 for by in run_rounds.values() if n in by and n - 1 in by]
            own_text = f"; runs {median(own):+.1f} ({min(own):+.1f} … {max(own):+.1f})" if own else ""
            print(f"    round {n}: {rss:.1f}{grow}{own_text}")
            out.writerow([renderer, "round", n, "", "", "", "", fmt(rss, 1), "" if previous is None else fmt(rss - previous, 1), "", "", "", "",
                          "", "", fmt(median(own), 1) if own else ""])
            previous = rss
    if idle:
        print(f"  pages that draw while nothing changes (idle frames per s, processor %): {len(drawing)} of {len(idle)}")
        for rate, path, share in sorted(drawing, reverse=True):
            print(f"    {path:44} {rate:6.1f} f/s {share:6.1f} %  {idle_running.get(path, '(nothing that runs at the end)')}")
    if moving:
        print("  what runs on the pages that never went still:")
        for path, what in moving.items():
            print(f"    {path:44} {what or '(nothing that runs: answers still coming in, or frames asked from elsewhere)'}")
print(f"\nmeasure-pages: medians written to {sys.argv[2]}")
EOF
