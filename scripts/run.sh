#!/usr/bin/env bash
# Builds if needed (installing only what building and running need), starts the stand-in backend with
# its demo data on 127.0.0.1:8765 and runs the application against it. The backend stops when the
# application closes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANTIS_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" --run
"$build/bin/orvantis_backend" --port 8765 &
backend=$!
trap 'kill "$backend" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  (exec 3<>/dev/tcp/127.0.0.1/8765) 2>/dev/null && break
  sleep 0.1
done
"$build/bin/orvantis_glass" "$@"
