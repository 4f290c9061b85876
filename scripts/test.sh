#!/usr/bin/env bash
# Builds and runs every test: once in the Release build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors in both. Headless: Qt draws offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Folders of their own, so that the program's build (scripts/run.sh) is not rebuilt by this one.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOTP_WERROR=ON >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOTP_SANITIZE=ON -DTOTP_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
