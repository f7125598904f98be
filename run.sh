#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; --build-only stops
# after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" run
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release)

[[ ${1-} == --build-only ]] || exec "$root/build/release/bin/tallygrid" "$@"
