#!/usr/bin/env bash
# Builds and starts Tolvane, or builds and runs every test, on Debian 12.
# Run as root from the repository root; installs only the packages missing.
#   ./build.sh run [file.mdl]   optimised build, then start the program
#   ./build.sh test             debug build with sanitizers (clang), then every
#                               test in it
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgl-dev libglu1-mesa-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri qt6-base-dev libqt6opengl6-dev libqt6svg6 qt6-qpa-plugins fonts-dejavu-core
  libgif-dev qt6-image-formats-plugins)
# The test tree is built with clang 14 (its sanitizer and fuzzer runtimes, and
# the symbolizer that names the frames the suppressions match).
TEST_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14 libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  xvfb xauth)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "These Debian packages are missing; run as root to install them." >&2
      exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
run)
  shift
  install_missing "${BUILD_PACKAGES[@]}"
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF
  cmake --build build/release -j "$jobs" --target tolvane
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is set. Start the program on a virtual screen with:" >&2
    echo "  xvfb-run -a build/release/app/tolvane $*" >&2
    echo "(apt-get install xvfb xauth), or set DISPLAY to a running X server." >&2
    exit 2
  fi
  exec build/release/app/tolvane "$@"
  ;;
test)
  install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  # With TOLVANE_RELEASE_TREE=1 everything, the tests and benchmarks too, is
  # also built optimised first: the optimiser finds warnings and faults that
  # a debug build does not. Only the sanitizer tree runs the tests.
  if [ "${TOLVANE_RELEASE_TREE:-0}" = 1 ]; then
    cmake -S . -B build/release-all -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_SANITIZE=OFF \
      -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON
    cmake --build build/release-all -j "$jobs"
  fi
  # The sanitizer tree is built with clang, the libFuzzer targets included, so
  # that the fuzz configuration cannot break unseen; the targets replay their
  # corpora among the tests. A tree configured earlier with another compiler
  # is configured afresh. Line tables (-g1) are all the sanitizer reports
  # need; full debug info would make the tree several times larger and every
  # link slower.
  if [ -f build/test/CMakeCache.txt ] &&
    ! grep -qE '^CMAKE_CXX_COMPILER:[A-Z]+=/usr/bin/clang\+\+-14$' build/test/CMakeCache.txt; then
    rm -rf build/test/CMakeCache.txt build/test/CMakeFiles
  fi
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON -DTOLVANE_FUZZ=ON \
    -DCMAKE_C_COMPILER=/usr/bin/clang-14 -DCMAKE_CXX_COMPILER=/usr/bin/clang++-14 \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
  cmake --build build/test -j "$jobs"
  cd build/test
  # Sanitizer reports from Mesa and Qt are suppressed by name in these files,
  # never the project's own.
  export ASAN_OPTIONS="detect_leaks=1"
  # Thread-local storage is left out of the leak roots (see
  # tests/support/SanitizerDefaults.cpp.in).
  export LSAN_OPTIONS="suppressions=$OLDPWD/tests/lsan.supp:print_suppressions=0:use_tls=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$OLDPWD/tests/ubsan.supp"
  # The suppressions by function name need the frames named.
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" --timeout 600
  ;;
*)
  echo "usage: $0 run [file.mdl] | test" >&2
  exit 2
  ;;
esac
