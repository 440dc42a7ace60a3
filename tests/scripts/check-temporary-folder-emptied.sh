#!/usr/bin/env bash
# Runs the script test that follows with a temporary folder (TMPDIR) of its own, made in the
# caller's, and fails it when, once the test and everything it started have ended, that folder
# is not empty: a test that cleans up as it ends (when-test-ends.sh) would otherwise leave a
# folder in the machine's temporary folder at every run, and still pass.
#
# Usage: check-temporary-folder-emptied.sh SCRIPT [ARGUMENTS...]
set -euo pipefail
here=$(dirname "$0")
source "$here/failures.sh"
source "$here/marked-processes.sh"
source "$here/when-test-ends.sh"
source "$here/own-time.sh"

folder=$(mktemp -d)
when_test_ends "rm -rf -- ${folder@Q}"
# Every process the test starts holds the marker, its own cleanup too.
marker=LUMIS_TEMPORARY_FOLDER_TEST=$folder
# shellcheck disable=SC2154 # when_test_ends opened it
env "$marker" TMPDIR="$folder" bash "$@" {test_lives}>&- &
tested=$!
# Out of its own time, the test under way is ended, and what it left is checked as ever.
trap 'kill -TERM "$tested" 2>/dev/null || true' TERM
keep_own_time 90
status=0
wait "$tested" || status=$?
# A wait cut short by that SIGTERM waits again, for the test's own end.
while ! has_ended "$tested"; do
    status=0
    wait "$tested" || status=$?
done
if ! await_nothing_started 60; then
    fail "still running 60 s after the test ended: $(started)"
    signal_started KILL
fi
left=$(find "$folder" -mindepth 1 -maxdepth 1 -print)
[[ -z $left ]] || fail "the test left in its temporary folder: ${left//$'\n'/ }"
((status == 0)) || fail "the test failed (exit status $status)"
finish "The test passed and left nothing in its temporary folder."
