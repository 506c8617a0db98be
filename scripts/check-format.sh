#!/usr/bin/env bash
# Fails when a C++ file of ours is not formatted as .clang-format says.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command -v clang-format >/dev/null 2>&1 || { echo "check-format: clang-format not installed, skipped"; exit 0; }
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || true)
((${#files[@]})) || exit 0
# One clang-format process for a batch of files; the files it complains of are those it names.
report="$(printf '%s\0' "${files[@]}" | xargs -0 -n 100 -P "$(nproc 2>/dev/null || echo 2)" clang-format --dry-run --Werror 2>&1 >/dev/null || true)"
mapfile -t bad < <(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if ((${#bad[@]})); then
  printf 'check-format: not formatted (run clang-format -i):\n'; printf '  %s\n' "${bad[@]}"
  exit 1
fi
if [ -n "$report" ]; then
  printf 'check-format: clang-format failed:\n%s\n' "$report"
  exit 1
fi
echo "check-format: ok"
