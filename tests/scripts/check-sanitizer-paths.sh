#!/usr/bin/env bash
# The sanitizer options of a build in a folder whose path holds a blank, a colon, a comma, &, <
# or a quote: a sanitized program started with them runs and writes its reports into that
# folder, and a path holding both quote characters is refused by name. Then scripts/fuzz.sh runs
# from a checkout whose path holds a blank and finds no fault where there is none.
#
# Usage: check-sanitizer-paths.sh WORK-FOLDER SANITIZED-FUZZ-TARGET SYMBOLIZER REPOSITORY
set -euo pipefail
work=$1 target=$2 symbolizer=$3 repository=$4
source "$(dirname "$0")/failures.sh"

rm -rf "$work"
mkdir -p "$work/empty corpus"

# Writes into $work/environment the sanitizer environment of a build whose reports go to folder
# $1 and whose leak suppressions are file $2, as the build writes its own.
write_environment() {
    "${CMAKE:-cmake}" -Dreports="$1" -Dsuppressions="$2" -Dsymbolizer="$symbolizer" \
        -Doutput="$work/environment" -P "$repository/cmake/LumisSanitizerEnvironment.cmake"
}

for name in "a b&<c:d,e" "it's" "say \"x\""; do
    build=$work/$name
    mkdir -p "$build/reports"
    cp "$repository/tests/sanitizers/lsan.supp" "$build/"
    write_environment "$build/reports" "$build/lsan.supp"
    mapfile -t environment <"$work/environment"
    # atexit=1: AddressSanitizer reports its figures also when the program ends well.
    environment=("${environment[@]/#ASAN_OPTIONS=/ASAN_OPTIONS=atexit=1:}")
    env "${environment[@]}" "$target" -runs=0 "$work/empty corpus" >"$work/run.log" 2>&1 \
        || fail "a program under the options of '$build' fails: $(cat "$work/run.log")"
    compgen -G "$build/reports/report.*" >/dev/null \
        || fail "a program under the options of '$build' reports elsewhere: $(cat "$work/run.log")"
done

both="$work/say \"it's\""
if write_environment "$both/reports" "$both/lsan.supp" 2>"$work/refusal.log" \
    || ! grep -qF "both \" and '" "$work/refusal.log"; then
    fail "options naming '$both' are not refused: $(cat "$work/refusal.log")"
fi

# A checkout of the sanitizer build whose fuzz target replays its corpus once, whatever time it
# is given: fuzzing could find a fault by chance.
checkout="$work/a b&<c:d,e/checkout"
mkdir -p "$checkout/scripts" "$checkout/tests" "$checkout/build-sanitize/tests/fuzz"
ln -s "$repository/scripts/fuzz.sh" "$repository/scripts/jobs.sh" "$checkout/scripts/"
ln -s "$(type -P true)" "$checkout/scripts/install-dependencies.sh"
ln -s "$(type -P true)" "$checkout/scripts/build-sanitized.sh"
ln -s "$repository/tests/fuzz" "$repository/tests/sanitizers" "$checkout/tests/"
printf '#!/bin/bash\nexec %q "$@" -runs=0\n' "$target" \
    >"$checkout/build-sanitize/tests/fuzz/fuzz_record_line"
chmod +x "$checkout/build-sanitize/tests/fuzz/fuzz_record_line"
"$checkout/scripts/fuzz.sh" 1 fuzz_record_line >"$work/fuzz.log" 2>&1 \
    || fail "scripts/fuzz.sh in '$checkout' finds a fault: $(cat "$work/fuzz.log")" \
            "$(cat "$checkout/build-sanitize/fuzz/fuzz_record_line.log")"

finish "Sanitized programs run under the options of every folder."
