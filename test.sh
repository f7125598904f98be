#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and runs all tests.
# Arguments go to ctest, as in ./test.sh -R Json.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh run test
cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
