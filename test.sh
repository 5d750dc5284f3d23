#!/usr/bin/env bash
# Builds Zorvo with its tests (installing what the build needs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVO_BUILD_TESTS=ON \
  -DZORVO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure --timeout 300 -j "$(nproc)"
