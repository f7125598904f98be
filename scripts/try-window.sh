#!/usr/bin/env bash
# Runs the release build in a real window on the current display: it must open, show a click's effect, take a
# new size, and on SIGTERM save and end cleanly, without an error in its log. Then again with a GL driver that
# cannot be loaded, as on a desktop whose OpenGL is broken: the game must draw without it, and say why once.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; cat "$folder/log" 2>/dev/null; rm -rf "$folder"' EXIT

. scripts/window-game.sh

# Plays in the window with the environment given, and leaves the game's log in "$folder/log".
play() {
    rm -rf "$folder/data"
    env "$@" build/release/bin/tallygrid --offline --size 540x960 --data-dir "$folder/data" 2>"$folder/log" &
    game=$!
    await_window "$game" "$folder/log"
    xwd -silent -id "$window" >"$folder/before"
    # The first page of the guide's Continue.
    xdotool mousemove --window "$window" 270 658 click 1 sleep 1
    xwd -silent -id "$window" >"$folder/after"
    if cmp -s "$folder/before" "$folder/after"; then fail "The window did not change at a click."; fi
    xdotool windowsize "$window" 800 600 sleep 0.5

    kill -TERM "$game"
    wait "$game" || fail "The game ended with $? on SIGTERM."
    game=
    grep -q '"ModGame"' "$folder/data/SaveData"
    if grep -q '^error:' "$folder/log"; then fail "The game logged an error."; fi
}

play
echo "The game ran in a window and ended cleanly."

# The X server keeps its own driver, which the variable would take from it.
play LIBGL_DRIVERS_PATH=/nonexistent
[ "$(grep -c 'drawing without OpenGL' "$folder/log")" = 1 ] || fail "The game did not say once why it drew without OpenGL."
echo "With a GL driver that cannot be loaded, the game ran in a window without OpenGL and ended cleanly."
