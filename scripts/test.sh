#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all in parallel (UI tests on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
scripts/install-deps.sh
echo "packages ready after $((SECONDS - started)) s"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVO_SANITIZE=ON
cmake --build build/sanitize
echo "build ready after $((SECONDS - started)) s"
cd build/sanitize
ctest --output-on-failure --timeout 600 -j "$(nproc)"
echo "tests done after $((SECONDS - started)) s"
