# shellcheck shell=bash
# Sourced by the script tests that make paths with and without "&", after failures.sh: makes a
# temporary folder, $work, removed when the test ends. Where the temporary folder's own path
# holds "&", no path in it is without one, and the test fails saying so.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ $work == *"&"* ]]; then
    fail "the temporary folder '$work' holds \"&\", so no path in it is without one: set TMPDIR" \
        "to a folder whose path holds none"
    exit 1
fi
