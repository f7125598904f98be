#!/usr/bin/env bash
# Ends the release build in a real window in each way that a desktop can end it from outside, a second after a
# stroke across a row of a board: SIGTERM, SIGHUP as when its terminal is closed (also after the program that
# read its log through a pipe has ended), the window destroyed by another program, and the X server gone. Each time the game must save the stroke, end with exit 0, and log no
# error. Meanwhile a second game started on the same data folder must say so, in its line and in a message box,
# and end with exit 1, having changed nothing there. The places to press are found in drive's game, which lays
# out the window's alike. Needs a display of its own for all but the last, which brings up its own X server.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$(mktemp -d)
game=
reader=
server=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; [ -z "$server" ] || kill "$server" 2>/dev/null || true
      cat "$folder/log" 2>/dev/null; rm -rf "$folder"' EXIT
size=540x960

. scripts/window-game.sh

# A player at home, who has finished the tutorials and signed in today.
home_save() {
    printf '{"ModGame":{"GuideState":2},"ModDailySign":{"DayNum":1,"LastSignTime":%s}}' "$(date +%s)"
}

# The centres of the first tile, of its tip's Play, and of the first and the last cell of the board's first
# row, as "X Y" lines, in drive's game at home.
mkdir "$folder/drive"
home_save >"$folder/drive/SaveData"
printf 'wait 2\ntree\ntap Tile1\nwait 1\ntree\ntap BtnPlay\nwait 2\ntree\nquit\n' |
    build/release/bin/drive --offline --size "$size" --now "$(date +%s)" --data-dir "$folder/drive" |
    jq -r 'select(.objects) | .objects' | jq -rs '
        def centre: "\((.rect[0] + .rect[2] / 2) | floor) \((.rect[1] + .rect[3] / 2) | floor)";
        (.[0][] | select(.path | endswith("/Tile1")) | centre),
        (.[1][] | select(.path | endswith("/BtnPlay")) | centre),
        ([.[2][] | select(.cell and .cell[0] == 0)] | (first, last) | centre)' >"$folder/places"
[ "$(wc -l <"$folder/places")" = 4 ] || fail "The way to a board was not found in drive's game."
read -r tile_x tile_y play_x play_y first_x row_y last_x _ <<<"$(tr "\n" " " <"$folder/places")"

# Starts the game at home in a window, and leaves its id in $window. With "piped", its log goes through a pipe
# to another program, as to a terminal's, whose id is left in $reader.
start() {
    rm -rf "$folder/data" "$folder/pipe"
    mkdir "$folder/data"
    home_save >"$folder/data/SaveData"
    local log="$folder/log"
    if [ "${1:-}" = piped ]; then
        mkfifo "$folder/pipe"
        cat "$folder/pipe" >"$folder/log" &
        reader=$!
        log="$folder/pipe"
    fi
    build/release/bin/tallygrid --offline --size "$size" --data-dir "$folder/data" 2>"$log" &
    game=$!
    await_window "$game" "$folder/log"
}

# Opens the first level, and strokes its first row with the mouse, which fills it up to its clue.
stroke() {
    xdotool mousemove --window "$window" "$tile_x" "$tile_y" click 1 sleep 1
    xdotool mousemove --window "$window" "$play_x" "$play_y" click 1 sleep 2
    xdotool mousemove --window "$window" "$first_x" "$row_y" mousedown 1
    for x in $(seq "$first_x" 14 "$last_x") "$last_x"; do
        xdotool mousemove --window "$window" "$x" "$row_y" sleep 0.02
    done
    xdotool mouseup 1
    sleep 1
}

# Whether the save holds a board with a filled cell in its first row, as no new board has.
stroke_saved() {
    jq -e '[.ModGame.LevelInfo[].BlockState[0] // empty | .[] | select(. % 1024 == 1)] | any' \
        "$folder/data/SaveData" >/dev/null
}

# The game is ended by $1, a second after the stroke.
end_after_stroke() {
    start "$([ "$1" = SIGHUP-piped ] && echo piped)"
    stroke
    case $1 in
        SIGTERM | SIGHUP) kill -s "$1" "$game" ;;
        # The terminal's program goes first, and the game's log then has no reader.
        SIGHUP-piped)
            kill -s KILL "$reader"
            wait "$reader" 2>/dev/null || true
            kill -s HUP "$game"
            ;;
        windowclose) xdotool windowclose "$window" ;;
        server) kill "$server" ;;
    esac
    local code=0
    wait "$game" || code=$?
    game=
    [ "$code" = 0 ] || fail "The game ended with $code after $1."
    stroke_saved || fail "The stroke made a second before $1 is not in the save."
    if grep -q '^error:' "$folder/log"; then fail "The game logged an error after $1."; fi
    echo "After $1 the game ended cleanly, with the stroke saved."
}

end_after_stroke SIGTERM
end_after_stroke SIGHUP
end_after_stroke SIGHUP-piped
end_after_stroke windowclose

# A second game on the folder of the first, which goes on as it was.
start
cp -r "$folder/data" "$folder/before"
build/release/bin/tallygrid --offline --size "$size" --data-dir "$folder/data" 2>"$folder/second" &
second=$!
# The box is SDL's own, which gives no name that xdotool's search by name finds.
box=
for _ in $(seq 300); do
    for id in $(xdotool search --classname '.*'); do
        [ "$id" != "$window" ] && [ "$(xdotool getwindowname "$id")" = Tallygrid ] && box=$id
    done
    [ -n "$box" ] || ! kill -0 "$second" 2>/dev/null && break
    sleep 0.1
done
[ -n "$box" ] || fail "A second game on the folder showed no message box."
xdotool key --window "$box" Return
for _ in $(seq 300); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "A second game on the folder ran on."
code=0
wait "$second" || code=$?
[ "$code" = 1 ] || fail "A second game on the folder ended with $code."
grep -qx "tallygrid: $folder/data: another game is running on this data folder; close it first" "$folder/second" ||
    fail "A second game on the folder did not say why it ended: $(cat "$folder/second")"
diff -r "$folder/before" "$folder/data" >/dev/null || fail "A second game on the folder changed it."
kill -0 "$game" || fail "The first game ended with the second."
kill "$game"
wait "$game"
game=
reader=
echo "A second game on the folder said so in its line and in a box, and ended with exit 1."

# The server that the game's window is on goes away: one of this script's own.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$folder/display")"
export DISPLAY
end_after_stroke server
server=
