# Shared by the measuring scripts (measure-start.sh, measure-pages.sh), sourced with $root set to the repository:
# the Release build folder they measure, the renderers' environments and the private X server.

# The Release build the scripts measure: clang, -O3, built only for the targets a script asks.
bench_release_dir="$root/build-start-bench"

# bench_release_build JOBS TESTS TARGET...: configures the Release folder once, the tests and the stand-in backend
# on when TESTS is ON (a folder once turned on stays so: only the targets asked are built), then builds the targets.
bench_release_build() {
  local jobs="$1" tests="$2" build="$bench_release_dir"
  shift 2
  if [ ! -f "$build/build.ninja" ]; then
    local -a extra=()
    command -v ccache >/dev/null && extra+=(-DORVANTIS_CCACHE=ON)
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
      "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" -DORVANTIS_BUILD_TESTS="$tests" "${extra[@]}" >/dev/null
  elif [ "$tests" = ON ] && ! grep -q '^ORVANTIS_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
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
