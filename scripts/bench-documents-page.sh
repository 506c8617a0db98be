#!/usr/bin/env bash
# The documents list page at 25, 136 and 500 rows: peak memory and the frame intervals while it scrolls, one process per
# row count. Runs the bench class of the features test executable of a build folder (default: build) under Xvfb with the
# GL renderer (llvmpipe), or with QT_QUICK_BACKEND=software when BACKEND=software.
#   scripts/bench-documents-page.sh [build-dir]
set -euo pipefail
build="${1:-build}"
exe="$build/tests/features_tests"
[ -x "$exe" ] || { echo "no $exe: build the features_tests target first" >&2; exit 1; }
run() {
  if [ "${BACKEND:-gl}" = software ]; then
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$@"
  else
    env -u QT_QUICK_BACKEND QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
  fi
}
for rows in ${ROWS:-25 136 500}; do
  ORVANTIS_BENCH_ROWS="$rows" run "$exe" bench_documents_page 2>&1 | grep -E "rows [0-9]+:|FAIL|Totals" || true
done
