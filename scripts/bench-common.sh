# Shared by the measuring scripts (measure-start.sh, measure-pages.sh), sourced with $root set to the repository:
# the build folder they measure, the renderers' environments and the private X server.

# The build the scripts measure: the run command's own (scripts/build.sh --run: -O2, the application library linked
# into the host, in build-run/ or $ORVANTIS_BUILD_DIR), so that what is measured is what a user runs.
bench_release_dir="${ORVANTIS_BUILD_DIR:-$root/build-run}"

# bench_release_build JOBS TESTS TARGET...: configures and builds the run command's folder as the run command does,
# the tests and the stand-in backend on when TESTS is ON (only the targets asked are built), then builds the targets.
bench_release_build() {
  local jobs="$1" tests="$2" build="$bench_release_dir"
  shift 2
  ORVANTIS_BUILD_DIR="$build" ORVANTIS_BUILD_JOBS="$jobs" bash "$root/scripts/build.sh" --run >/dev/null
  if [ "$tests" = ON ] && ! grep -q '^ORVANTIS_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
    cmake -B "$build" -DORVANTIS_BUILD_TESTS=ON >/dev/null
  fi
  cmake --build "$build" -j"$jobs" --target "$@" >/dev/null
}

# bench_renderer_env RENDERER: the environment of a run with the renderer (gl: OpenGL through Mesa's llvmpipe;
# software: Qt Quick's software scene graph), in the array renderer_env.
bench_renderer_env() {
  if [ "$1" = software ]; then
    renderer_env=(QT_QUICK_BACKEND=software)
  else
    renderer_env=(QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1)
  fi
}

# bench_xvfb COMMAND...: runs the command on a private X server with one 1920 × 1080 screen.
bench_xvfb() {
  xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
}
