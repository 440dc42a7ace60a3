# shellcheck shell=bash
# Sourced by the script tests that make paths with and without "&", after failures.sh: makes a
# temporary folder, $work, removed when the test and what it started have ended, however the test
# ended. Where the temporary folder's own path holds "&", no path in it is without one, and the
# test fails saying so.
source "$(dirname "${BASH_SOURCE[0]}")/when-test-ends.sh"
work=$(mktemp -d)
when_test_ends "rm -rf -- ${work@Q}"
if [[ $work == *"&"* ]]; then
    fail "the temporary folder '$work' holds \"&\", so no path in it is without one: set TMPDIR" \
        "to a folder whose path holds none"
    exit 1
fi
