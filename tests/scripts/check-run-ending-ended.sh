#!/usr/bin/env bash
# Runs check-run-ending.sh as a developer does who ends it by hand while one of its runs of
# scripts/run.sh is up: Ctrl+C (SIGINT to its process group), and kill (SIGTERM to it alone).
# Each time, once it has ended, nothing that run started still runs, and its temporary folder,
# which holds the run's display key, is gone.
#
# Usage: check-run-ending-ended.sh BUILD-FOLDER WORK-FOLDER REPOSITORY NOT-REAPING-PARENT
set -euo pipefail
build=$1 work=$2 repository=$3 not_reaping_parent=$4
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"

# Waits up to 120 seconds, while the test $1 runs, for its run to have started every program
# that follows.
await_started() {
    local deadline=$((SECONDS + 120)) program
    for program in "${@:2}"; do
        until [[ -n $(started_pid "$program") ]]; do
            ((SECONDS < deadline)) && ! has_ended "$1" || return 1
            sleep 0.1
        done
    done
}

rm -rf "$work"
# Job control: the test runs as a process group of its own, as in a terminal.
set -m
for ending in interrupt terminate; do
    tmp=$work/$ending-tmp
    mkdir -p "$tmp"
    TMPDIR=$tmp bash "$(dirname "$0")/check-run-ending.sh" "$build" "$work/$ending" \
        "$repository" "$not_reaping_parent" >"$work/$ending.log" 2>&1 &
    test=$!
    # Every process that the test's runs start holds the test's marker.
    marker=LUMIS_RUN_ENDING=$test
    # Held before its first run gets far enough to end by itself, the test is ended once
    # everything of that run is up.
    if await_started "$test" Xvfb && kill -STOP "$test" \
        && await_started "$test" Lumis NorvikAux dbus-daemon; then
        case $ending in
            interrupt) kill -INT -- "-$test" ;;
            terminate) kill -TERM "$test" ;;
        esac
    else
        fail "$ending: the test's run did not start everything: $(started | tr '\n' ' ')"
        kill -TERM "$test"
    fi
    kill -CONT "$test"
    await_end_of "$test" 120 || fail "$ending: the test did not end within 120 s"
    left=$(started)
    [[ -z $left ]] || fail "$ending: still running after the test ended: ${left//$'\n'/, }"
    left=$(find "$tmp" -mindepth 1)
    [[ -z $left ]] || fail "$ending: left in the temporary folder: ${left//$'\n'/, }"
    signal_started KILL
    kill -KILL "$test" 2>/dev/null || true
    wait "$test" 2>/dev/null || true
done

finish "check-run-ending.sh ended what its run started and removed its folders, ended by hand."
