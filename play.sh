#!/usr/bin/env bash
# Builds Zorvo (installing what the build needs) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-play
exec build-play/bin/zorvo
