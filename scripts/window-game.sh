# What the scripts that run the game in a real window share; they source it.

fail() {
    echo "$1" >&2
    exit 1
}

# Waits until the game of process $1, which logs to the file $2, has started, and leaves its window's id in
# $window.
await_window() {
    for _ in $(seq 600); do
        grep -q '初始化完成' "$2" && break
        kill -0 "$1" 2>/dev/null || fail "The game ended as it started."
        sleep 0.1
    done
    window=$(timeout 30 xdotool search --all --sync --pid "$1" --name '^Tallygrid$' | head -1)
    sleep 1
}
