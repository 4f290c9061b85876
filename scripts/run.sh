#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The folder is shared with scripts/test.sh, which turns warnings into errors: turn that off again.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOTP_WERROR=OFF >/dev/null
cmake --build build --target totp
exec build/app/totp "$@"
