#!/usr/bin/env bash
# Runs a command on a session bus of its own, which starts the NorvikAux of a build folder. The
# build's program is known to this bus alone: registered with the user's session bus it would
# also be started for an installed Lumis, and fail once the build folder moves or goes.
#
# Usage: scripts/with-build-bus.sh BUILD-FOLDER COMMAND [ARGUMENT...]
set -euo pipefail
build=$1
shift

# Earlier versions of scripts/run.sh registered a build's NorvikAux with the user's session bus;
# such a registration names a program inside a build folder, an installed one never does.
registration=${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/br.lumis.NorvikAux.service
if grep -qs '^Exec=.*/src/aux_program/NorvikAux$' "$registration"; then
    rm -f "$registration"
fi

# The NorvikAux this bus started ends as it sees the command leave, and may still be using what
# the command ran on, such as the virtual display of scripts/run.sh, which goes as soon as this
# script ends: a NorvikAux that found its display gone would say so as if it had crashed. So once
# the command has ended, the bus runs on until that NorvikAux has ended, for up to 10 seconds,
# lest one that hangs hold the end; one that still runs then is ended, as it would otherwise stay
# behind, stopped, for as long as whoever ran this script lives. The bus's other peers end with
# it: some never end before it, such as the accessibility bus that a desktop's theme has it
# start. NorvikAux is known by its program's path, which a rebuild while it runs keeps: the
# kernel then names the program file it runs "<path> (deleted)".
aux=$(realpath -m -- "$build/src/aux_program/NorvikAux")

# Prints the ids of the processes of the build's NorvikAux that this bus started (the bus gives
# what it starts its address as DBUS_STARTER_ADDRESS). Found by process, not by connection, so
# one that has closed its connection but still runs is found too.
bus_started_aux() {
    local process name program variable environment
    for process in /proc/[0-9]*; do
        read -r name 2>/dev/null <"$process/comm" && [[ $name == "${aux##*/}" ]] || continue
        program=$(readlink "$process/exe") || continue
        [[ $program == "$aux" || $program == "$aux (deleted)" ]] || continue
        mapfile -td '' environment 2>/dev/null <"$process/environ" || continue
        for variable in "${environment[@]}"; do
            if [[ $variable == "DBUS_STARTER_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" ]]; then
                echo "${process#/proc/}"
                break
            fi
        done
    done
}
# A process that has ended is done with its connections, also while its parent has yet to reap it.
runs() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}
any_runs() {
    local pid
    for pid; do
        runs "$pid" && return 0
    done
    return 1
}
# Waits by the clock, in microseconds (EPOCHREALTIME's separator follows the locale): on a busy
# machine the rounds of a loop take far longer than their sleeps. Waits up to $1 seconds while
# any of the processes that follow runs.
await_end() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    while any_runs "$@" && ((${EPOCHREALTIME//[!0-9]/} < deadline)); do
        sleep 0.1
    done
}
# Sends the signal $1 to the processes of the build's NorvikAux that this bus started, found
# anew: the number of one that has ended may be another's by now.
signal_aux() {
    local pids
    mapfile -t pids < <(bus_started_aux)
    ((${#pids[@]} == 0)) || kill "-$1" "${pids[@]}" 2>/dev/null || true
}
await_aux() {
    local pids
    mapfile -t pids < <(bus_started_aux)
    await_end 10 "${pids[@]}"
    # SIGCONT follows, so a stopped one takes its SIGTERM at once.
    signal_aux TERM
    signal_aux CONT
    await_end 2 "${pids[@]}"
    signal_aux KILL
}
run_then_await_aux() {
    local status=0
    # The command's errors go where they went; the shell's own word on a command ended by a
    # signal ("Terminated" when Lumis is killed), which dbus-run-session never said, is dropped.
    { "$@" 2>&3 3>&- || status=$?; } 3>&2 2>/dev/null
    await_aux
    return "$status"
}
exec dbus-run-session --config-file="$build/run-dbus/session.conf" -- bash -c \
    "$(declare -p aux
declare -f bus_started_aux runs any_runs await_end signal_aux await_aux run_then_await_aux)
run_then_await_aux \"\$@\"" with-build-bus "$@"
