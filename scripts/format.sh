#!/usr/bin/env bash
# Formats all C++ sources, or with --check fails when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
