#!/usr/bin/env bash
# Runs every test program of a build whole, once, in one process, its tests in the order of a random seed.
# ctest runs each test in a process of its own, which hides whatever one test leaves behind for the next;
# here that fails. Each program starts as ctest starts it, in the same folder and with the same environment,
# and the programs run side by side. Each seed is printed, and a failure prints the command that replays it.
#   scripts/shuffled-tests.sh [PRESET]    the build of that preset, sanitize by default, which must be there
# SEED gives every program that seed; JOBS (all) is the number of programs that run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-sanitize}
jobs=${JOBS:-0}
logs="$PWD/build/$preset/shuffled"
rm -rf "$logs"
mkdir -p "$logs"

# A line for each program: the program, its working folder and its environment, separated by tabs.
mapfile -t programs < <(ctest --preset "$preset" --show-only=json-v1 | jq -r '
    [.tests[] | (.properties // []) as $properties | [
        .command[0],
        ([$properties[] | select(.name == "WORKING_DIRECTORY") | .value] | first // "."),
        ($properties[] | select(.name == "ENVIRONMENT") | .value[])
    ]] | unique[] | @tsv')
((${#programs[@]})) || { echo "The $preset build has no test programs" >&2; exit 1; }

names=()
replays=()
for line in "${programs[@]}"; do
    IFS=$'\t' read -r -a fields <<<"$line"
    program=${fields[0]}
    folder=${fields[1]}
    environment=("${fields[@]:2}")
    name=$(basename "$program")
    seed=${SEED:-$((RANDOM % 99999 + 1))}
    arguments=(--gtest_shuffle "--gtest_random_seed=$seed")
    names+=("$name")
    replays+=("cd $folder && ${environment[*]:+env ${environment[*]} }$program ${arguments[*]}")
    echo "$name: seed $seed"

    while ((jobs > 0 && $(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    (
        cd "$folder"
        status=0
        env "${environment[@]}" "$program" "${arguments[@]}" >"$logs/$name.log" 2>&1 || status=$?
        echo "$status" >"$logs/$name.status"
    ) &
done
wait

failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    [[ $(cat "$logs/$name.status") == 0 ]] && continue
    failed=1
    echo
    echo "$name fails run whole; to replay: (${replays[$i]})"
    # The output of each failed test, or the end of the log when the program ended before it could say.
    if grep -q '^\[  FAILED  \] .* ms)$' "$logs/$name.log"; then
        awk '/^\[ RUN      \]/ { output = "" } { output = output $0 "\n" }
             /^\[  FAILED  \] .* ms\)$/ { printf "%s", output }' "$logs/$name.log"
    else
        tail -n 60 "$logs/$name.log"
    fi
done
((failed == 0)) && echo "Every test program passes run whole and shuffled"
exit "$failed"
