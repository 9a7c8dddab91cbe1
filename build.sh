#!/usr/bin/env bash
# Builds and starts Tolvane, or builds and runs every test, on Debian 12.
# Run as root from the repository root; installs only the packages missing.
#   ./build.sh run [file.mdl]   optimised build, then start the program
#   ./build.sh test             both trees, then every test: the optimised gcc
#                               tree (the program, tests, benchmarks as a smoke)
#                               and the clang tree with the sanitizers and the
#                               fuzz targets
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgl-dev libglu1-mesa-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri qt6-base-dev libqt6opengl6-dev libqt6svg6 qt6-qpa-plugins fonts-dejavu-core
  libgif-dev qt6-image-formats-plugins)
# The test tree is built with clang 14 (its sanitizer and fuzzer runtimes, and
# the symbolizer that names the frames the suppressions match); both trees
# link their many test binaries with lld, several times faster than the
# default linker.
TEST_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14 lld libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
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

# The optimised program as a user builds it: gcc, Release.
configure_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_CXX_COMPILER=g++ "$@"
}

# The sanitizer tree: clang 14 with AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer targets, so that the fuzz configuration cannot break
# unseen. A tree configured earlier with another compiler is configured
# afresh. Line tables (-g1) are all the sanitizer reports need; full debug
# info would make the tree several times larger and every link slower.
configure_sanitize() {
  if [ -f build/test/CMakeCache.txt ] &&
    ! grep -qE '^CMAKE_CXX_COMPILER:[A-Z]+=/usr/bin/clang\+\+-14$' build/test/CMakeCache.txt; then
    rm -rf build/test/CMakeCache.txt build/test/CMakeFiles
  fi
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON -DTOLVANE_FUZZ=ON \
    -DCMAKE_C_COMPILER=/usr/bin/clang-14 -DCMAKE_CXX_COMPILER=/usr/bin/clang++-14 \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
}

# The culling tests draw and pick whole models and one part of every
# catalogue class, each view twice, and the bent parts' segment test draws
# every segment of its parts from the flat list and afresh, comparing
# pictures: they look for wrong pixels, not memory faults, and under the
# sanitizers they cost more than any other test (the segment test alone runs
# for many minutes there, 7 s optimised), so they run in the optimised tree
# only. (Every class is still created, drawn and picked under the sanitizers
# by its family's tests, and bent segments by the other bent-part tests.)
# The document corpus test draws a frame of every corpus file; under the
# sanitizers the document fuzzer's replay takes every one of those files
# through the same open, edit, save and reopen, drawing one in 64.
OPTIMISED_ONLY='^(CullingTest\.(JoinedModel|BentParts|OnePartOfEveryCatalogueEntry)|BentPartDrawingTest\.SegmentsCallingTheFlatListDrawThePixelsOfSegmentsDrawnAfresh|DocumentCorpus\.EveryFileOpensTheSameOrIsRefused)'

# Runs the tests of one tree on a virtual screen of its own; benchmarks run
# only in the optimised tree, as a one-pass smoke.
run_tests() {
  local tree=$1
  shift
  (cd "build/$tree" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" --timeout 900 "$@")
}

case "${1:-}" in
run)
  shift
  install_missing "${BUILD_PACKAGES[@]}"
  configure_release -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF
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
  # ./build.sh test [release|sanitize]: both trees unless one is named (a
  # developer's quicker loop; CI always builds and tests both).
  trees=${2:-all}
  case "$trees" in all | release | sanitize) ;; *)
    echo "usage: $0 test [release|sanitize]" >&2
    exit 2
    ;;
  esac
  install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  failed=0
  if [ "$trees" != sanitize ]; then
    # The tree of `run`, with the tests and benchmarks: the program users
    # build, its tests run optimised, where the drawing-heavy ones belong.
    configure_release -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON
    cmake --build build/release -j "$jobs"
    run_tests release || failed=1
  fi
  if [ "$trees" != release ]; then
    configure_sanitize
    cmake --build build/test -j "$jobs"
    # Sanitizer reports from Mesa and Qt are suppressed by name in these
    # files, never the project's own.
    export ASAN_OPTIONS="detect_leaks=1"
    # Thread-local storage is left out of the leak roots (see
    # tests/support/SanitizerDefaults.cpp.in).
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0:use_tls=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/ubsan.supp"
    # The suppressions by function name need the frames named.
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    run_tests test -LE bench -E "$OPTIMISED_ONLY" || failed=1
  fi
  exit $failed
  ;;
*)
  echo "usage: $0 run [file.mdl] | test [release|sanitize]" >&2
  exit 2
  ;;
esac
