#!/usr/bin/env bash
# Runs hold_processes on a shell of a run, kills that shell in the 50 ms the holder lets it go on,
# and gives its number at once to a process that is not of the run: the holder never stops that
# one, though it sends its next stop 50 ms after it last looked. Runs in a pid namespace of its
# own, where, as root of its own user namespace, it can set the next process number; skipped
# where no such namespace can be made or the number cannot be set.
#
# Usage: check-hold-processes.sh HOLD-PROCESSES
set -euo pipefail
hold_processes=$1
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"

# Waits up to 60 seconds for the process $1 to be in a state that matches $2.
await_state() {
    local deadline=$((SECONDS + 60))
    until [[ $(process_state "$1") == $2 ]]; do
        ((SECONDS < deadline)) || return 1
    done
}
# As the first process of the namespace; exits 77 when the number cannot be set.
reuse_held_number() {
    local marker=LUMIS_HELD=$$ shell holder newcomer
    env "$marker" bash -c 'while true; do sleep 0.01; done' &
    shell=$!
    "$hold_processes" "$marker" bash &
    holder=$!
    if ! await_state "$shell" T || ! await_state "$shell" '[^T]'; then
        fail "the holder did not stop and resume the shell of the run within 60 s"
        exit 1
    fi
    # Resumed for its 50 ms, the shell ends, and its number goes to the newcomer.
    kill -KILL "$shell"
    wait "$shell" 2>/dev/null || true # the shell's word on the killed shell
    if ! echo $((shell - 1)) 2>/dev/null >/proc/sys/kernel/ns_last_pid; then
        echo "The next process number cannot be set here"
        exit 77
    fi
    sleep infinity &
    newcomer=$!
    ((newcomer == shell)) || fail "the newcomer got the number $newcomer, not $shell"
    # Past the next stop of the holder, and the one after.
    sleep 2
    [[ $(process_state "$newcomer") != T ]] || fail "the holder stopped a process that took the number of one it held"
    kill -KILL "$newcomer" "$holder"
    exit $((failures > 0))
}

if ! unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
    echo "No user and pid namespace of the test's own"
    exit 77
fi
status=0
unshare --user --map-root-user --pid --fork --mount-proc bash -c \
    "$(declare -p hold_processes failures; declare -f fail process_stat_field process_state await_state reuse_held_number)
reuse_held_number" || status=$?
((status == 0)) && echo "hold_processes stopped no process that took the number of one it held."
exit "$status"
