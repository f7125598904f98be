#!/usr/bin/env bash
# The long runs, each a long form of a test that CI runs short:
#   every-level  every level of all four kinds, won from a new save by pointer and back key
#   random       200,000 random inputs under the sanitizers, from a new, a mid-game and a season-end save
#   kills        500 kills of a player at random moments, each followed by a start from what it left
#   fuzz         each fuzzer of tools/fuzz/ for FUZZ_SECONDS, on the inputs kept in tests/fuzz/
# With no arguments it runs them all. SEED, INPUTS, KILLS and FUZZ_SECONDS change the figures; JOBS (3) is the
# number of build jobs; the three random starts and the three fuzzers run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=${SEED:-1}
inputs=${INPUTS:-200000}
kills=${KILLS:-500}
fuzz_seconds=${FUZZ_SECONDS:-300}
parallel=${JOBS:-3}
parts=("$@")
((${#parts[@]})) || parts=(every-level random kills fuzz)

scripts/install-packages.sh run test fuzz
failed=()

build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" -j"$parallel" >/dev/null
}

# Runs a part, and tells how long it took and whether it held.
part() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    if "$@"; then
        echo "== $name held ($((SECONDS - started)) s)"
    else
        echo "== $name FAILED ($((SECONDS - started)) s)"
        failed+=("$name")
    fi
}

every_level() {
    build dev
    TALLYGRID_EVERY_LEVEL=1 build/dev/bin/play_tests --gtest_filter='EveryLevel.*' --gtest_brief=1
}

# The three starts share the inputs, each in a process of its own.
random_play() {
    build sanitize
    local each=$(((inputs + 2) / 3)) start pids=() status=0
    echo "$each inputs from each start, seed $seed"
    for start in NewSave MidGame SeasonEnd; do
        TALLYGRID_INPUTS=$each TALLYGRID_SEED=$seed build/sanitize/bin/play_tests \
            --gtest_filter="From/RandomPlay.NeverBreaksTheGame/$start" --gtest_brief=1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    return $status
}

kill_player() {
    build dev
    echo "$kills kills, seed $seed"
    local status=0
    TALLYGRID_KILLS=$kills TALLYGRID_SEED=$seed build/dev/bin/play_tests --gtest_filter='Kill.*' \
        --gtest_brief=1 --gtest_output=xml:build/dev/kills.xml || status=1
    grep -o 'name="[a-z]*" value="[0-9]*"' build/dev/kills.xml | sed 's/name="\(.*\)" value="\(.*\)"/\1: \2/'
    return $status
}

# A fuzzer's working corpus and finds lie in build/fuzz/; a find is kept by copying it into tests/fuzz/NAME/,
# after its fault is mended.
fuzz() {
    build fuzz
    local name corpus finds pids=() status=0
    for name in json override save; do
        corpus=build/fuzz/corpus/$name finds=build/fuzz/finds/$name
        mkdir -p "$corpus" "$finds"
        cp -n tests/fuzz/$name/* "$corpus"/
        build/fuzz/bin/${name}_fuzz -max_total_time="$fuzz_seconds" -max_len=16384 -timeout=20 -seed="$seed" \
            -print_final_stats=1 -artifact_prefix="$finds/" "$corpus" >"build/fuzz/$name.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    for name in json override save; do
        echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$') runs," \
            "$(find build/fuzz/finds/$name -type f | wc -l) finds in build/fuzz/finds/$name"
    done
    return $status
}

for name in "${parts[@]}"; do
    case $name in
        every-level) part "$name" every_level ;;
        random) part "$name" random_play ;;
        kills) part "$name" kill_player ;;
        fuzz) part "$name" fuzz ;;
        *) echo "unknown part: $name" >&2 && exit 2 ;;
    esac
done

((${#failed[@]} == 0)) || {
    echo "failed: ${failed[*]}"
    exit 1
}
