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
# machine the rounds of a loop take far longer than their sleeps. Waits up to $1 seconds for the
# processes that follow to end; fails when one still runs then.
await_end() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    while any_runs "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}
# Sends each signal that follows to the processes of the build's NorvikAux that this bus
# started, found once for them all, and anew: the number of one that has ended may be another's
# by now. Fails when it finds none.
signal_aux() {
    local pids signal
    mapfile -t pids < <(bus_started_aux)
    ((${#pids[@]} > 0)) || return 1
    for signal; do
        kill "-$signal" "${pids[@]}" 2>/dev/null || true
    done
}
await_aux() {
    local pids
    mapfile -t pids < <(bus_started_aux)
    ((${#pids[@]} > 0)) || return 0
    await_end 10 "${pids[@]}" && return
    # SIGCONT follows, so a stopped one takes its SIGTERM at once.
    signal_aux TERM CONT || return 0
    await_end 2 "${pids[@]}" || signal_aux KILL || true
}
# Runs the command, ends it as soon as the script that started the bus ends, however it ends (its
# descriptor 4 then reaches its end: the script holds the only writing end), and once it has
# ended, awaits NorvikAux. A command that outlasts its SIGTERM by 10 seconds is killed. Its
# descriptor 5, which neither the command nor NorvikAux holds, tells the script when it is done.
run_then_await_aux() {
    local command watcher ended status
    {
        # The command keeps the script's input and takes the signals of its process group as it
        # would in the foreground. Its errors go where they went; the shell's own word on a
        # process ended by a signal ("Killed"), which dbus-run-session never said, is dropped.
        (exec "${command_launch[@]}" "$@") <&0 2>&3 3>&- 4<&- 5>&- &
        command=$!
        read -r -u 4 5>&- &
        watcher=$!
        exec 4<&-
        wait -n -p ended "$command" "$watcher"
        if [[ $ended == "$watcher" ]]; then
            kill -TERM "$command"
            await_end 10 "$command" || kill -KILL "$command"
        else
            kill -KILL "$watcher" # it ignores SIGTERM, as this shell does
            wait "$watcher"
        fi
        wait "$command"
        status=$?
    } 3>&2 2>/dev/null
    await_aux
    return "$status"
}

# The bus and what runs on it outlive this script when it is ended alone, as an IDE's Stop ends
# the program it started (SIGTERM, SIGKILL a few seconds later): its end reaches them through a
# pipe whose writing end only it holds. The command then ends, NorvikAux is waited for, and the
# bus ends last, as when the command ends by itself; this script, unless killed, ends once all
# of them have.
# The signals that a terminal or an IDE sends to a whole process group (Ctrl+C, Ctrl+\, the
# terminal closing, a Stop that ends a task's tree) reach the command as they would in the
# foreground: at their defaults, unless whoever ran this script ignored them, as nohup does. The
# shell that runs the command ignores them: ended by them, it would neither end the command nor
# resume a stopped NorvikAux. So does dbus-run-session SIGHUP, which the bus reads as "reload":
# ended by it alone, dbus-run-session would leave its bus running for good; the others end both.
# This script's own end, which the group's signal brings too, ends the rest in order, and the
# script waits for that shell, which may outlive dbus-run-session, through a pipe that only the
# shell holds.
group_signals=HUP,INT,QUIT,TERM
command_launch=()
for signal in ${group_signals//,/ }; do
    [[ -n $(trap -p "$signal") ]] || command_launch+=("$signal")
done
((${#command_launch[@]} == 0)) \
    || command_launch=(env "--default-signal=$(IFS=,; echo "${command_launch[*]}")")
exec {script_alive}<> <(:) {shell_alive}<> <(:)
exec {shell_ended}<"/dev/fd/$shell_alive"
(trap - INT QUIT; exec env --ignore-signal=HUP dbus-run-session \
    --config-file="$build/run-dbus/session.conf" -- env --ignore-signal="$group_signals" bash -c \
    "$(declare -p aux command_launch
declare -f bus_started_aux runs any_runs await_end signal_aux await_aux run_then_await_aux)
run_then_await_aux \"\$@\"" with-build-bus "$@") <&0 4<"/dev/fd/$script_alive" \
    5>"/dev/fd/$shell_alive" {script_alive}>&- {shell_alive}>&- {shell_ended}<&- &
session=$!
exec {shell_alive}>&-
trap 'trap "" HUP INT TERM; exec {script_alive}>&-; cat <&"$shell_ended" >/dev/null
wait "$session" || true' EXIT
for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the exit status is fixed now
    trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done
wait "$session"
