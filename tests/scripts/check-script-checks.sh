#!/usr/bin/env bash
# The checks that the script tests share refuse what they exist to refuse, each naming the fault;
# a plain run gives them nothing to refuse, so stand-ins do. A program that kills itself with a
# fault signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) under ending_recorder is recorded as
# ended by it, the recorder ends as it did, and a row's check of the record and of its script's
# status fails naming the program and the signal; one that exits, or that SIGTERM ends, passes. A
# program that ran without the recorder, whose record therefore does not name it, fails the row,
# wherever the row names it.
# A run's output checks take the bus's note of a service that SIGTERM ended as the bus started it
# (a run's ending) and of a configuration it read again, not one of a service that a fault signal
# ended nor of a configuration it could not read again.
# check-test-bus-ends.sh refuses a bus daemon that outlives its killed parent (one started without
# the tests' daemon's wrapper), and check-temporary-folder-emptied.sh a test that leaves a file in
# its temporary folder, and one that fails, also as it ends once its own time is up. A test hung in
# a wait says what it waited for once its own time (own-time.sh) is up, before CTest's timeout
# ends it.
#
# Usage: check-script-checks.sh BUILD-FOLDER ENDING-RECORDER
set -euo pipefail
build=$1 recorder=$2
here=$(dirname "$0")
source "$here/failures.sh"
source "$here/marked-processes.sh"
source "$here/program-endings.sh"
source "$here/work-folder.sh"

# A stand-in ended by a fault signal would leave a core file.
ulimit -c 0

# Fails the row $1 unless the check that follows reported exactly the line $2 ("" for nothing).
expect_report() {
    local reported
    reported=$("${@:3}" 2>&1) || true
    [[ $reported == "$2" ]] || fail "$1: the check $3 reported '$reported', not '$2'"
}

# Each row: the signal that ends the stand-in (none: it exits with status 3), whether the checks
# must refuse it.
while read -r -u 9 signal refused; do
    row=${signal/#none/exit-3}
    record=$work/$row.record
    status=0
    if [[ $signal == none ]]; then
        "$recorder" "$record" sh -c 'exit 3' || status=$?
        expected=3 ending="exit 3"
    else
        # The shell's word on the recorder ended by a signal is dropped.
        # shellcheck disable=SC2016 # the stand-in's own command line
        { "$recorder" "$record" sh -c 'kill -s "$0" "$$"' "${signal#SIG}"; } 2>/dev/null \
            || status=$?
        expected=$((128 + $(kill -l "$signal"))) ending="signal $signal"
    fi
    ((status == expected)) || fail "$row: the recorder ended with status $status where its" \
        "program ended with $expected ($ending): its caller would not see how the program ended"
    read -r name pid how 2>/dev/null <"$record" || true
    [[ $name == sh && "$how" == "$ending" ]] \
        || fail "$row: the recorder recorded '$(cat "$record" 2>/dev/null)', not 'sh <pid> $ending'"
    if [[ $refused == yes ]]; then
        expect_report "$row" "FAIL: $row: sh (process $pid) ended by $signal" \
            check_program_endings "$row" "$record" sh
        expect_report "$row" "FAIL: $row: the script ended with status $status, as a program ended by $signal" \
            check_script_status "$row" "$status"
    else
        expect_report "$row" "" check_program_endings "$row" "$record" sh
        expect_report "$row" "" check_script_status "$row" "$status"
    fi
done 9<<'ROWS'
SIGSEGV  yes
SIGABRT  yes
SIGBUS   yes
SIGFPE   yes
SIGILL   yes
SIGTERM  no
none     no
ROWS

# A run whose Lumis ran without the recorder: its record names the run's other programs only. Each
# row: the programs the run names, first, last or alone.
record=$work/unrecorded.record
"$recorder" "$record" true
while read -r -u 9 row programs; do
    # shellcheck disable=SC2086 # the programs' names, one word each
    expect_report "$row" "FAIL: $row: Lumis ran, but the record of how the run's programs ended \
names no Lumis (it names: true): it ran without the recorder" \
        check_program_endings "$row" "$record" $programs
done 9<<'ROWS'
unrecorded-first  Lumis true
unrecorded-last   true Lumis
unrecorded-alone  Lumis
ROWS

# The bus's note of a service that SIGTERM ended as the bus started it is a run's ending, and its
# note of a configuration read again (a package installed beside the run changed the system's
# services) is no fault; a service that a fault signal ended, or a configuration it could not
# read again, reads like a fault in a run's output.
note_head='dbus-daemon[7]: [session uid=0 pid=7] '
ended_note="Activated service 'br.lumis.NorvikAux' failed: Process br.lumis.NorvikAux received \
signal"
while IFS='|' read -r -u 9 row taken note; do
    passed=$(grep -E "${bus_start_notes[@]}" "${bus_ended_start_notes[@]}" <<<"$note_head$note" \
        || true)
    if [[ $taken == taken ]]; then
        [[ -n $passed ]] || fail "bus-note-$row: the output checks refuse the bus's note:" "$note"
    else
        [[ -z $passed ]] || fail "bus-note-$row: the output checks take for no fault:" "$note"
    fi
done 9<<ROWS
SIGTERM|taken|$ended_note $(kill -l SIGTERM)
SIGSEGV|refused|$ended_note $(kill -l SIGSEGV)
SIGABRT|refused|$ended_note $(kill -l SIGABRT)
reload|taken|Reloaded configuration
reload-failed|refused|Unable to reload configuration: Failed to open "/etc/dbus-1/session.conf"
ROWS

# Runs the script test that follows, which must fail saying what matches the pattern $1; fails
# the row $2 where it passes or says something else.
expect_refused() {
    local said status=0
    said=$(TMPDIR=$work bash "${@:3}" 2>&1) || status=$?
    ((status != 0)) || fail "$2: ${3##*/} passed what it exists to refuse; it printed: $said"
    # shellcheck disable=SC2053 # a pattern
    [[ $said == *$1* ]] || fail "$2: ${3##*/} did not say '$1'; it printed: $said"
}

# A bus daemon started as the tests' is, but without the wrapper that ends it with its parent.
outliving_daemon=$work/outliving-dbus-daemon
printf '#!/bin/sh\nexec %q --address="unix:abstract=lumis-outliving-bus-$$" "$@"\n' \
    "$(type -P dbus-daemon)" >"$outliving_daemon"
chmod +x "$outliving_daemon"
expect_refused "ran on 5 s after its parent was killed" daemon-outlives-parent \
    "$here/check-test-bus-ends.sh" "$build" "$outliving_daemon" 5

# A test that passes but leaves a file in its temporary folder.
leaving_test=$work/leaving-test.sh
# shellcheck disable=SC2016 # the stand-in's own command line
echo ': >"$TMPDIR/left-behind"' >"$leaving_test"
expect_refused "the test left in its temporary folder: */left-behind" \
    file-left-in-temporary-folder "$here/check-temporary-folder-emptied.sh" "$leaving_test"

# A test that fails and leaves nothing, on its own and as the wrapper's own time (CTest's timeout
# less 90 s) runs out: it then ends a while after the wrapper's signal, so that the wrapper's wait
# for it, cut short by that signal, waits again.
failing_test=$work/failing-test.sh
echo 'exit 3' >"$failing_test"
expect_refused "the test failed (exit status 3)" failing-test \
    "$here/check-temporary-folder-emptied.sh" "$failing_test"
cat >"$failing_test" <<'TEST'
trap 'kill "$!"; sleep 2; exit 3' TERM
(exec -a 'awaiting the end of its own time' sleep 600) &
wait
TEST
LUMIS_TEST_TIMEOUT=92 expect_refused "the test failed (exit status 3)" failing-test-out-of-time \
    "$here/check-temporary-folder-emptied.sh" "$failing_test"

# A test that hangs in a wait says what it waited for before CTest's timeout (here a stand-in's
# KILL) ends it without a word.
hung_test=$work/hung-test.sh
printf 'source %q\nsource %q\nkeep_own_time 12\nawait_until 600 false\n' \
    "$here/marked-processes.sh" "$here/own-time.sh" >"$hung_test"
said=$(LUMIS_TEST_TIMEOUT=15 timeout -s KILL 15 bash "$hung_test" 2>&1) || true
[[ $said == *"FAIL: the test's own time ran out, 3 s after it started (CTest's timeout less the 12 s \
it needs to end); it was awaiting false, up to 600 s from "* ]] || fail "own-time: a test hung in a \
wait did not say what it waited for once its own time was up (3 s after it started: CTest's \
timeout, 15 s, less 12 s), before CTest's timeout ended it; it printed: $said"

finish "The scripts' checks refused each program ended by a fault signal, a program run without \
the recorder, the bus's note of a service a fault signal ended or of a configuration it could not \
read again, a bus daemon that outlived its parent, a file left in a temporary folder and a failed \
test, and a hung test said what it waited for in its own time."
