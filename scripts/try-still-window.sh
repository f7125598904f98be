#!/usr/bin/env bash
# Takes the release build in a real window on the current display to the jigsaw page, the finish dialog and the
# adventure map, and shoots each at rest, after a small change that was undone and after the window was hidden
# and shown again: a still screen must show the same pixels each time. Then it shoots the catalogue's second
# page and the jigsaw page, whose arrows are turned sprites, against drive's picture of them: the window must
# show the same, however it draws.
set -euo pipefail
cd "$(dirname "$0")/.."

report=$(mktemp)
trap 'rm -f "$report"' EXIT
build/release/bin/bench --benchmark_filter='^Window(Still|LikeDrive)/' --benchmark_out="$report" \
    --benchmark_out_format=json
jq -e '(.benchmarks | length) == 5 and all(.benchmarks[]; .error_occurred != true)' "$report" >/dev/null
echo "Each still screen showed the same pixels however its frame was drawn, and the picture that drive draws."
