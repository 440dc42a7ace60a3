#!/usr/bin/env bash
# Runs check-run-ending.sh as a developer does who ends it by hand while one of its runs of
# scripts/run.sh is up: Ctrl+C (SIGINT to its process group), and kill (SIGTERM to it alone); and
# while a run ends with NorvikAux stopped, as kill -9 (SIGKILL to it alone) and CTest's timeout
# (SIGKILL to every process of its tree, which NorvikAux, started by the bus, is not in) end it;
# and kill and kill -9 while a stand-in of its run has stopped itself as the run's folder is made,
# the runner waiting for it and the script for the runner. Each time, once it has ended, nothing that run started, nor anything the test started itself,
# still runs or stays stopped 30 seconds later (a guardian that waited a minute before it ended a
# stopped NorvikAux would leave it longer), its temporary folder, which holds the run's display
# key, is gone, and so are the display's lock and the bus's socket; and the record of how the run's
# programs ended names each of them, none ended by a fault signal.
#
# Usage: check-run-ending-ended.sh BUILD-FOLDER WORK-FOLDER REPOSITORY NOT-REAPING-PARENT
#        ENDING-RECORDER
set -euo pipefail
build=$1 work=$2 repository=$3 not_reaping_parent=$4 recorder=$5
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/program-endings.sh"
source "$(dirname "$0")/own-time.sh"

# How long what the test left may run on once it has ended.
prompt=30

# Waits, while the test $1 runs, until the command that follows succeeds; fails when the test
# ends first, or 240 seconds on: twice what the test gives its run to start everything, so
# that a run that starts late fails the test with its own message.
await_while_test_runs() { await_while_runs "$1" 240 "${@:2}"; }
norvikaux_stopped() { [[ $(process_state "$(started_pid NorvikAux)") == T ]]; }
# Whether the stand-in whose process id is in the file $1 has stopped itself.
stand_in_stopped() {
    local pid
    read -r pid 2>/dev/null <"$1" && [[ $(process_state "$pid") == T ]]
}
has_started_any() { ! nothing_started; }
# Ends the test $1 as the ending $2 says; one that has ended already is left to the checks.
end_test() {
    case $2 in
        interrupt) kill -INT -- "-$1" ;;
        terminate*) kill -TERM "$1" ;;
        killed*) kill -KILL "$1" ;;
        timed-out) signal_tree KILL "$1" ;;
    esac 2>/dev/null || true
}

# The programs of the build that the test's run started before the ending $1, each of which the
# record must name, also once the test has been ended: the run's session is out of the test's
# tree, which CTest's timeout kills.
ended_run_programs() {
    case $1 in
        *-stalled) echo build-stand-in lumis-lookup-setup ;;
        *) echo build-stand-in lumis-lookup-setup Lumis NorvikAux ;;
    esac
}

# Ended itself, as when its own time is up, the test ends the test under way, which ends its run.
test=
end_test_under_way() {
    [[ -n $test ]] && ! has_ended "$test" || return 0
    kill -TERM "$test" 2>/dev/null || true
    kill -CONT "$test" 2>/dev/null || true
    await_end_of "$test" 120 || true
}
trap 'trap "" HUP INT TERM; end_test_under_way' EXIT
keep_own_time 150

rm -rf "$work"
# Job control: the test runs as a process group of its own, as in a terminal.
set -m
for ending in interrupt terminate killed timed-out terminate-stalled killed-stalled; do
    tmp=$work/$ending-tmp
    mkdir -p "$tmp"
    # Every process that the test starts itself holds this marker.
    test_marker=LUMIS_RUN_ENDING_TEST=$$-$ending
    case $ending in
        killed | timed-out) run_endings=(lumis-killed-norvikaux-stopped) ;;
        *-stalled) run_endings=(interrupt-making-folders) ;;
        *) run_endings=() ;;
    esac
    env "$test_marker" TMPDIR="$tmp" bash "$(dirname "$0")/check-run-ending.sh" "$build" \
        "$work/$ending" "$repository" "$not_reaping_parent" "$recorder" "${run_endings[@]}" \
        >"$work/$ending.log" 2>&1 &
    test=$!
    # Every process that the test's runs start holds the test's marker.
    marker=LUMIS_RUN_ENDING=$test
    files=
    # Whether the test got as far as its ending needs, so that its run started its programs.
    reached=yes
    # The test is ended at a point that lasts, not at one its run can pass within a round of the
    # check: a NorvikAux that the run has stopped stays stopped while Lumis ends and the bus
    # script waits for it, Xvfb and the bus running on; what its first run starts runs on while
    # the test is held.
    if [[ $ending == *-stalled ]]; then
        # Held as soon as its first run has started, the test is ended once that run's stand-in
        # has stopped: the test has not yet resumed it.
        if await_while_test_runs "$test" has_started_any && kill -STOP "$test" \
            && await_until 240 stand_in_stopped "$work/$ending/stalled/pid"; then
            end_test "$test" "$ending"
        else
            reached=
            fail "$ending: the test's run did not stop its stand-in within 240 s; running:" \
                "$(started | tr '\n' ' '); the test printed: $(<"$work/$ending.log")"
            kill -TERM "$test" 2>/dev/null || true
        fi
        kill -CONT "$test" 2>/dev/null || true # gone once killed
    elif ((${#run_endings[@]} > 0)); then
        if ! await_while_test_runs "$test" norvikaux_stopped || ! files=$(run_files); then
            reached=
            fail "$ending: the test's run did not stop NorvikAux within 240 s; running:" \
                "$(started | tr '\n' ' '); the test printed: $(<"$work/$ending.log")"
        fi
        end_test "$test" "$ending"
    # Held as soon as its first run has started, before that run can get far enough to end, the
    # test is ended once everything of that run is up.
    elif await_while_test_runs "$test" has_started_any && kill -STOP "$test" \
        && await_until 240 has_started Xvfb Lumis NorvikAux dbus-daemon; then
        files=$(run_files)
        end_test "$test" "$ending"
        kill -CONT "$test"
    else
        reached=
        fail "$ending: the test's run did not start Xvfb, Lumis, NorvikAux and the bus within" \
            "240 s; running: $(started | tr '\n' ' '); the test printed: $(<"$work/$ending.log")"
        kill -TERM "$test" 2>/dev/null || true
        kill -CONT "$test" 2>/dev/null || true
    fi
    # The shell's word on a killed test is dropped.
    { await_end_of "$test" 120 && { wait "$test" || true; }; } 2>/dev/null \
        || fail "$ending: the test did not end within 120 s"
    for marker in "$marker" "$test_marker"; do
        await_nothing_started "$prompt" || true
        left=$(started)
        [[ -z $left ]] || fail "$ending: still running $prompt s after the test ended: ${left//$'\n'/, }"
        signal_started KILL
    done
    # shellcheck disable=SC2046 # the programs' names
    check_program_endings "$ending" "$work/$ending/program-endings" \
        ${reached:+$(ended_run_programs "$ending")}
    left=$(find "$tmp" -mindepth 1)
    [[ -z $left ]] || fail "$ending: left in the temporary folder: ${left//$'\n'/, }"
    left=$(run_files_left "$files")
    [[ -z $left ]] || fail "$ending: left outside the temporary folder: ${left//$'\n'/, }"
    kill -KILL "$test" 2>/dev/null || true
done

finish "check-run-ending.sh ended what its run started and removed its folders, ended by hand."
