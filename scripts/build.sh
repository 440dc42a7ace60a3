#!/usr/bin/env bash
# Configures and builds Lumis in build/ (Ninja, release with debug information, warnings as
# errors): scripts/run.sh and scripts/test.sh share this one configuration, so either only
# rebuilds what changed since the other ran. Arguments starting with -D configure the build;
# any other argument names a target to build instead of everything. Builds with
# CMAKE_BUILD_PARALLEL_LEVEL jobs, by default one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
options=()
targets=()
for argument in "$@"; do
    if [[ $argument == -D* ]]; then
        options+=("$argument")
    else
        targets+=(--target "$argument")
    fi
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIS_WERROR=ON "${options[@]}" \
    >/dev/null
cmake --build build --parallel "$jobs" "${targets[@]}"
