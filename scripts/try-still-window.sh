#!/usr/bin/env bash
# Takes the release build in a real window on the current display to the jigsaw page, the finish dialog and the
# adventure map, and shoots each at rest, after a small change that was undone and after the window was hidden
# and shown again: a still screen must show the same pixels each time.
set -euo pipefail
cd "$(dirname "$0")/.."

report=$(mktemp)
trap 'rm -f "$report"' EXIT
build/release/bin/bench --benchmark_filter='^WindowStill/' --benchmark_out="$report" --benchmark_out_format=json
jq -e '(.benchmarks | length) == 3 and all(.benchmarks[]; .error_occurred != true)' "$report" >/dev/null
echo "Each still screen showed the same pixels however its frame was drawn."
