#!/usr/bin/env bash
# Builds if needed (optimised, into build-run/ or $ORVANTIS_BUILD_DIR, installing only what building and running
# need), starts the stand-in backend with its demo data on the port the build's API base URL names (127.0.0.1:8765
# unless configured otherwise) and runs the application against it. The backend stops when the application closes.
# When something else already listens on that port, it says so and stops: the application would talk to that
# instead. The backend's request lines (method, path, status) show with ORVANTIS_LOG_REQUESTS=1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANTIS_BUILD_DIR:-$root/build-run}"
# The port the application is built to talk to (ORVANTIS_API_BASE_URL): the one the configure arguments name,
# else the one of an earlier configuration, else the default.
api_port() {
  local url=""
  if [[ " ${ORVANTIS_CMAKE_ARGS:-} " =~ [[:space:]]-DORVANTIS_API_BASE_URL(:[A-Z]+)?=([^[:space:]]+) ]]; then
    url="${BASH_REMATCH[2]}"
  else
    url="$(sed -n 's/^ORVANTIS_API_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null | head -n 1)"
  fi
  if [[ "$url" =~ ^https?://(127\.0\.0\.1|localhost):([0-9]+)(/|$) ]]; then
    echo "${BASH_REMATCH[2]}"
  else
    echo 8765
  fi
}

taken() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
refuse_if_taken() {
  if taken; then
    echo "run.sh: port $port of 127.0.0.1 is already in use; stop what listens there (another stand-in backend?) and run again" >&2
    exit 1
  fi
}

# Checked before the set-up and the build, which take long, and again after them.
port="$(api_port)"
refuse_if_taken
bash "$root/scripts/build.sh" --run
port="$(api_port)"
refuse_if_taken

quiet=(--quiet)
if [ "${ORVANTIS_LOG_REQUESTS:-0}" = 1 ]; then
  quiet=()
fi
ready="$(mktemp)"
"$build/bin/orvantis_backend" --port "$port" "${quiet[@]}" >"$ready" &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; rm -f "$ready"' EXIT
# The backend names its address once it listens; it ends at once when it cannot.
until grep -q '^stand-in backend on ' "$ready"; do
  if ! kill -0 "$backend" 2>/dev/null; then
    echo "run.sh: the stand-in backend could not listen on 127.0.0.1:$port" >&2
    exit 1
  fi
  sleep 0.1
done
"$build/bin/orvantis_glass" "$@"
