#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of the game and its tools.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh run tidy
# A configuration of its own, as clang cannot read the headers that GCC precompiles.
cmake --preset release -B build/tidy --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-16 \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON

(($#)) || mapfile -t sources < <(find src tools -name '*.cpp' -not -path 'tools/fuzz/*')
printf '%s\n' "$@" "${sources[@]}" | xargs -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build/tidy --quiet
