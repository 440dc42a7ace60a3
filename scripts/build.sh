#!/usr/bin/env bash
# Configures and builds Lumis in build/ (Ninja, release with debug information, warnings as
# errors): scripts/run.sh and scripts/test.sh share this one configuration, so either only
# rebuilds what changed since the other ran. Arguments starting with -D configure the build;
# any other argument names a target to build instead of everything. Builds with
# CMAKE_BUILD_PARALLEL_LEVEL jobs, by default one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
source scripts/build-folder.sh
options=()
targets=()
for argument in "$@"; do
    if [[ $argument == -D* ]]; then
        options+=("$argument")
    else
        targets+=(--target "$argument")
    fi
done
configure_build_folder build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIS_WERROR=ON "${options[@]}"
cmake --build build --parallel "$jobs" "${targets[@]}"
