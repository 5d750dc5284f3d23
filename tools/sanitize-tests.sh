#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer (leak detection on) and UndefinedBehavior-
# Sanitizer into build-asan/ and runs it there. Any leak or undefined behaviour in our code fails
# the run; tools/sanitizers/ holds the only suppressions, for Qt's and the system's libraries.
# A Debug build, so that Q_ASSERT checks run too. It is laid out as a packager of games might
# install it (the program in games/, its resources in share/games/zorvo), so that the suite,
# the install test included, runs in a second layout beside test.sh's bin/ and share/.
# Usage: tools/sanitize-tests.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${1:-$(nproc)}"

# The test lists are read by running each test binary at build time, so the sanitizers'
# settings apply from the build on.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tools/sanitizers/ubsan.supp"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The settings fuzzer is ASan-built already in the normal run; here its seeded stand-in runs.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVO_BUILD_TESTS=ON \
  -DZORVO_LIBFUZZER=OFF -DZORVO_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
  -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --timeout 600 -j "$jobs"
