#!/usr/bin/env bash
# Builds Lumis under the sanitizers (scripts/build-sanitized.sh) and runs every test there, the
# replay of the fuzz corpora included. Any sanitizer report fails the run, also one from a
# program a test started (the auxiliary program on a test's bus), and is printed at the end.
# Runs CMAKE_BUILD_PARALLEL_LEVEL tests at once, by default one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/install-dependencies.sh test sanitize
scripts/build-sanitized.sh
cd build-sanitize
rm -rf sanitizer-reports
mkdir sanitizer-reports
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600 || status=$?
for report in sanitizer-reports/*; do
    [[ -e $report ]] || continue
    echo "Sanitizer report $report:" >&2
    cat "$report" >&2
    status=1
done
exit "$status"
