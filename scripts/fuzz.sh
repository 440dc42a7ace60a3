#!/usr/bin/env bash
# Fuzzes the core for a bounded time: every fuzz target (or those named) runs in parallel, one
# job each, for SECONDS (default 600) on the sanitizer build (scripts/build-sanitized.sh).
# New inputs gather in build-sanitize/fuzz/<target>/; a crash or sanitizer report leaves its
# input as build-sanitize/fuzz/<target>-crash-*, to add to tests/fuzz/corpus/<target>/ once the
# fault is fixed.
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_document fuzz_record_line fuzz_file_checker fuzz_find_replace)
fi

scripts/build-sanitized.sh
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LC_ALL=C.UTF-8

work=build-sanitize/fuzz
mkdir -p "$work"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    # The first folder takes the new inputs; the repository's corpus is only read.
    build-sanitize/tests/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$work/$target-" "$work/$target" "tests/fuzz/corpus/$target" \
        >"$work/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for index in "${!targets[@]}"; do
    if wait "${pids[$index]}"; then
        echo "${targets[$index]}: no fault found ($work/${targets[$index]}.log)"
    else
        echo "${targets[$index]}: FAULT FOUND, see $work/${targets[$index]}.log" >&2
        status=1
    fi
done
exit "$status"
