#!/usr/bin/env bash
# Builds the QR Code engine fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it for the given number of seconds
# (default 300). Not part of the test suite. The corpus grows in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTOTP_FUZZ=ON >/dev/null
cmake --build build-fuzz -j 4 --target qrcode_fuzzer

# All thirteen symbologies through the registry, sized and painted into a bitmap on Qt's offscreen
# platform, for the same number of seconds; its corpus grows in build-fuzz/symbology-corpus.
cmake --build build-fuzz -j 4 --target symbology_fuzzer
mkdir -p build-fuzz/symbology-corpus
QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    build-fuzz/fuzz/symbology_fuzzer -max_total_time="$seconds" -max_len=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/symbology- build-fuzz/symbology-corpus \
    fuzz/symbology-seeds

mkdir -p build-fuzz/corpus
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-fuzz/fuzz/qrcode_fuzzer -max_total_time="$seconds" -max_len=8000 -len_control=0 -timeout=30 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/seeds

# The form-layout reader fuzzer: any bytes as the layout of the program's form, seeded with the
# program's own layout. Its corpus grows in build-fuzz/corpus-layout.
cmake --build build-fuzz -j 4 --target layout_fuzzer
mkdir -p build-fuzz/corpus-layout
cp app/totpf.dfm build-fuzz/corpus-layout/
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    build-fuzz/fuzz/layout_fuzzer -max_total_time="$seconds" -max_len=8000 -timeout=30 \
    -dict=fuzz/layout.dict -print_final_stats=1 -artifact_prefix=build-fuzz/layout- \
    build-fuzz/corpus-layout
