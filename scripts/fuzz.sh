#!/usr/bin/env bash
# Fuzzes the core for a bounded time: every fuzz target (or those named) runs for SECONDS
# (default 600) on the sanitizer build (scripts/build-sanitized.sh), one job each, with as many
# targets at once as CMAKE_BUILD_PARALLEL_LEVEL allows (by default one per core).
# New inputs gather in build-sanitize/fuzz/<target>/; a crash or sanitizer report leaves its
# input as build-sanitize/fuzz/<target>-crash-*, to add to tests/fuzz/corpus/<target>/ once the
# fault is fixed.
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_document fuzz_record_line fuzz_file_checker fuzz_find_replace fuzz_building_lock)
fi

scripts/install-dependencies.sh sanitize
scripts/build-sanitized.sh
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
# Relative to the checkout, where the fuzzers run: the options' parser splits a value at a blank.
export LSAN_OPTIONS=suppressions=tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LC_ALL=C.UTF-8

work=build-sanitize/fuzz
mkdir -p "$work"
declare -A running=() # target of each running fuzzer, by process id
status=0

# Waits for one running fuzzer to end and reports what it found.
collect() {
    local finished
    if wait -n -p finished "${!running[@]}"; then
        echo "${running[$finished]}: no fault found ($work/${running[$finished]}.log)"
    else
        echo "${running[$finished]}: FAULT FOUND, see $work/${running[$finished]}.log" >&2
        status=1
    fi
    unset "running[$finished]"
}

for target in "${targets[@]}"; do
    ((${#running[@]} < jobs)) || collect
    mkdir -p "$work/$target"
    # The first folder takes the new inputs; the repository's corpus is only read.
    build-sanitize/tests/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$target-" "$work/$target" "tests/fuzz/corpus/$target" \
        >"$work/$target.log" 2>&1 &
    running[$!]=$target
done
while ((${#running[@]} > 0)); do
    collect
done
exit "$status"
