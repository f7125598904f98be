#!/usr/bin/env bash
# Runs the release build in a real window on the current display: it must open, take a click and a new size,
# and on SIGTERM save and end cleanly, without an error in its log.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(mktemp -d)
build/release/bin/tallygrid --offline --size 540x960 --data-dir "$folder/data" 2>"$folder/log" &
game=$!
trap 'kill "$game" 2>/dev/null || true; cat "$folder/log"; rm -rf "$folder"' EXIT

for _ in $(seq 600); do
    grep -q '初始化完成' "$folder/log" && break
    kill -0 "$game"
    sleep 0.1
done
window=$(timeout 30 xdotool search --sync --name '^Tallygrid$')
xdotool mousemove --window "$window" 270 600 click 1 sleep 0.5 windowsize "$window" 800 600 sleep 0.5

kill -TERM "$game"
wait "$game"
grep -q '"ModGame"' "$folder/data/SaveData"
if grep -q '^error:' "$folder/log"; then exit 1; fi
echo "The game ran in a window and ended cleanly."
