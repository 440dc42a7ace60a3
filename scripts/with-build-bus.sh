#!/usr/bin/env bash
# Runs a command on a session bus of its own, which starts the NorvikAux of a build folder and leads
# to the desktop's accessibility bus, as the user's session bus does. The build's program is known
# to this bus alone: registered with the user's session bus it would also be started for an
# installed Lumis, and fail once the build folder moves or goes.
#
# Usage: scripts/with-build-bus.sh BUILD-FOLDER COMMAND [ARGUMENT...]
set -euo pipefail
build=$1
shift
# As it starts, the script computes what it needs in its own process, without a command
# substitution, and runs no program but where it must: a Ctrl+\ pressed then reaches such a
# subshell or program, in the script's process group, and ends it, as this shell ignores SIGQUIT
# itself but they take it at its default; the value would be empty, and the shell would report the
# program's end.
scripts=.
[[ ${BASH_SOURCE[0]} != */* ]] || scripts=${BASH_SOURCE[0]%/*}
# shellcheck source=scripts/processes.sh
source "$scripts/processes.sh"

# Earlier versions of scripts/run.sh registered a build's NorvikAux with the user's session bus;
# such a registration names a program inside a build folder, an installed one never does.
registration=${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/br.lumis.NorvikAux.service
names_build_program() {
    local line
    while IFS= read -r line || [[ -n $line ]]; do
        [[ $line != Exec=*/src/aux_program/NorvikAux ]] || return 0
    done 2>/dev/null <"$1"
    return 1
}
if names_build_program "$registration"; then
    rm -f "$registration"
fi

# The NorvikAux this bus started ends as it sees the command leave, and may still be using what
# the command ran on, such as the virtual display of scripts/run.sh, which goes as soon as this
# script ends: a NorvikAux that found its display gone would say so as if it had crashed. So once
# the command has ended, the bus runs on until that NorvikAux has ended, for up to 10 seconds,
# lest one that hangs hold the end; one that still runs then is ended, as it would otherwise stay
# behind, stopped, for as long as whoever ran this script lives. The bus's other peers end with
# it: some never end before it, such as the accessibility bus that a desktop's theme has it
# start. NorvikAux is known by its program's path (aux, which the bus's shell reads), which a
# rebuild while it runs keeps: the kernel then names the program file it runs "<path> (deleted)".

# The bus's shell reads what follows in the processes of /proc, in one pass for each purpose: the
# machine may run hundreds of processes, such as a build's compilers. A pass reads first what
# rules most of them out (a program's name before its environment), matches an environment with
# one pattern, and runs no program for a process it rules out.

# Sets environment to the environment of the process $1, each variable between two newlines, so
# that one pattern finds a variable among them; fails once that process is gone.
read_environment() {
    local variables IFS=$'\n'
    mapfile -td '' variables 2>/dev/null <"/proc/$1/environ" || return 1
    environment=$'\n'"${variables[*]}"$'\n'
}
# Whether the environment read holds this bus's address as the variable $1.
holds_address() { [[ $environment == *$'\n'"$1=$DBUS_SESSION_BUS_ADDRESS"$'\n'* ]]; }
# Prints the ids of the processes of the build's NorvikAux that this bus started (the bus gives
# what it starts its address as DBUS_STARTER_ADDRESS). Found by process, not by connection, so
# one that has closed its connection but still runs is found too.
bus_started_aux() {
    local process name environment program
    for process in /proc/[0-9]*; do
        read -r name 2>/dev/null <"$process/comm" && [[ $name == "${aux##*/}" ]] || continue
        read_environment "${process#/proc/}" && holds_address DBUS_STARTER_ADDRESS || continue
        program=$(readlink "$process/exe") || continue
        [[ $program == "$aux" || $program == "$aux (deleted)" ]] || continue
        echo "${process#/proc/}"
    done
}
# Sends each signal that follows to the processes of the build's NorvikAux that this bus
# started, found once for them all, and anew: the number of one that has ended may be another's
# by now. Fails when it finds none.
signal_aux() { signal_listed bus_started_aux "$@"; }
await_aux() {
    local pids
    mapfile -t pids < <(bus_started_aux)
    ((${#pids[@]} > 0)) || return 0
    await_by_clock 10 any_runs "${pids[@]}" && return
    # SIGCONT follows, so a stopped one takes its SIGTERM at once.
    signal_aux TERM CONT || return 0
    await_by_clock 2 any_runs "${pids[@]}" || signal_aux KILL || true
}
# Sets holders to the command's processes, also those that outlived it (a program that a wrapper
# runs without exec, or strace, is left behind when the wrapper ends): those that hold this bus's
# address, other than what the bus started (it gives them its address as DBUS_STARTER_ADDRESS)
# and this shell and what it runs itself. The address is in the environment of every program of
# the run, whatever its parent; a program that clears its environment (env -i, sudo) escapes.
# Read in this shell's own process, as a process it started would hold the address too.
find_command_processes() {
    # shellcheck disable=SC2034 # read_process sets them all
    local process environment state parent group session
    holders=()
    for process in /proc/[0-9]*; do
        process=${process#/proc/}
        read_environment "$process" && holds_address DBUS_SESSION_BUS_ADDRESS \
            && ! holds_address DBUS_STARTER_ADDRESS && read_process "$process" || continue
        [[ $state != Z && $process != "$BASHPID" && $parent != "$BASHPID" ]] || continue
        holders+=("$process")
    done
}
# Ends the command's processes: SIGTERM, then SIGCONT, so a stopped one takes it at once; those
# found anew that still run 10 seconds later by the clock are killed.
end_command_processes() {
    local holders
    find_command_processes
    ((${#holders[@]} > 0)) || return 0
    kill -TERM "${holders[@]}" 2>/dev/null || true
    kill -CONT "${holders[@]}" 2>/dev/null || true
    await_by_clock 10 any_runs "${holders[@]}" && return
    find_command_processes
    ((${#holders[@]} == 0)) || kill -KILL "${holders[@]}" 2>/dev/null || true
}
# The bus's daemon: the other child of dbus-run-session.
bus_daemon() {
    local process stat
    for process in /proc/[0-9]*; do
        process=${process#/proc/}
        read -r stat 2>/dev/null <"/proc/$process/stat" || continue
        [[ $process == "$$" || ${stat##*) } != [!Z]" $PPID "* ]] || echo "$process"
    done
}
# Qt finds the accessibility bus through its session bus alone (org.a11y.Bus), so on this bus a
# program would never join the desktop's. Where the caller's session bus leads to one, the bus's
# shell has a program of the build answer org.a11y.Bus on this bus with it, and hands the script
# the bus's address once that program holds the name, or has found none and ended without a word:
# a theme that asks for the accessibility bus then finds the name held, and this bus starts no
# second one. The program takes the group's signals at their defaults, as what the bus starts
# does, and ends with the bus; it ignores SIGTTOU as the bus does, lest a word of it to a terminal
# set to "tostop" stop it for good.
answer_accessibility_bus() {
    local answering
    [[ -n $desktop_bus ]] || return 0
    exec {answering}< <(exec env --default-signal=HUP,INT,QUIT,TERM "$relay" "$desktop_bus" \
        </dev/null 4<&- 5>&-)
    read -r -u "$answering" || true
    exec {answering}<&-
}
# The bus's shell: hands the script the bus's address and its daemon's process id, and as soon as
# the script begins to end, however it ends (its descriptor 4 then reaches its end: the script
# holds the only writing end, which it closes first on its way out, and which goes with it when
# it is killed), ends the run in order, as the bus is still up: what the command left running,
# then NorvikAux, waited for; meanwhile the script waits for it. dbus-run-session then ends the
# bus. Its descriptor 5, which the command does not hold, tells the script when it is done. It
# ignores the group's signals, and so does what it runs: it may compute in a subshell.
end_run_after_script() {
    aux=$(realpath -m -- "$build/src/aux_program/NorvikAux")
    answer_accessibility_bus
    echo "$DBUS_SESSION_BUS_ADDRESS $(bus_daemon)" >&5
    read -r -u 4 || true
    exec 4<&-
    end_command_processes
    await_aux
}

# The bus (dbus-run-session, its daemon, its shell, and what the bus starts) runs in a process group
# of its own, in the caller's session, and the script runs the command in the script's own group, as
# a program run in its place would be. So the signals that a terminal or an IDE sends to the
# script's whole group (Ctrl+C, Ctrl+\, the terminal closing, a Stop that ends a task's tree) reach
# the command as in the foreground, and never the bus, whose daemon, ended by SIGINT or SIGQUIT,
# would leave its socket behind; nor do the bus and what it starts inherit them ignored, as a
# program inherits an ignored signal. The command takes them at their defaults, unless whoever ran
# this script ignored them, as nohup does; the bus and what it starts take them at theirs, but the
# bus's shell ignores all four: it must outlive a signal sent to the bus's group (this script's own
# SIGTERM, an IDE's Stop of its tree) to end the run in order. And dbus-run-session ignores SIGHUP,
# which the kernel sends the bus's group when the script is killed while a program of that group is
# stopped: it would end dbus-run-session alone and leave the bus running for good, as its daemon
# reads it as "reload". It also ignores SIGTTOU, which a terminal set to "tostop" sends a program of
# a group in its background that writes to it: the bus, writing its notes, would stop for good.
# As the script begins to end, however it ends (the command ended, a signal, SIGKILL of it alone
# or of its group), the bus's shell learns of it through a pipe whose writing end only the script
# holds, and ends the run as above while the script waits; the bus ends last. Ended by a signal it
# can handle, the script first sends SIGTERM to the command, SIGTERM and SIGCONT to the bus's
# group, as that signal would have reached them all in one group, on which the bus removes its
# socket; it then ends what outlived the bus, and ends once all of the run has.
command_launch=(env -u DBUS_SESSION_BUS_PID -u DBUS_SESSION_BUS_WINDOWID -u DBUS_STARTER_ADDRESS
    -u DBUS_STARTER_BUS_TYPE)
restored=
for signal in HUP INT QUIT TERM; do
    caller_ignores "$signal" || restored+=${restored:+,}$signal
done
[[ -z $restored ]] || command_launch+=("--default-signal=$restored")
# The caller's session bus, which the bus's shell asks for the desktop's accessibility bus.
desktop_bus=${DBUS_SESSION_BUS_ADDRESS-}
relay=$build/src/tools/accessibility_bus_relay/lumis-accessibility-bus-relay
# What the bus's shell runs.
bus_shell_program() {
    declare -p build desktop_bus relay
    declare -f read_process runs any_runs await_by_clock signal_listed read_environment
    declare -f holds_address bus_started_aux signal_aux await_aux find_command_processes
    declare -f end_command_processes bus_daemon answer_accessibility_bus end_run_after_script
    echo end_run_after_script
}
bus_shell=
output_of bus_shell bus_shell_program

exec {script_alive}<> <(:) {shell_alive}<> <(:)
exec {shell_ended}<"/dev/fd/$shell_alive"
set -m # the bus's process group
env --default-signal=INT,QUIT,TERM --ignore-signal=HUP,TTOU dbus-run-session \
    --config-file="$build/run-dbus/session.conf" -- env --ignore-signal=HUP,INT,QUIT,TERM bash -c \
    "$bus_shell" </dev/null 4<"/dev/fd/$script_alive" 5>"/dev/fd/$shell_alive" \
    {script_alive}>&- {shell_alive}>&- {shell_ended}<&- &
bus=$!
set +m
exec {shell_alive}>&-
command='' daemon='' signalled=''
# Whether a process of the bus's group still runs. A round of a wait reads only the processes
# found running before, and looks through /proc again only once none of them runs while the group
# still holds a process: one they started meanwhile, or ended ones that their parent has not
# reaped (one that reaps nothing leaves them for good).
bus_group=()
bus_group_runs() {
    local process stat
    kill -0 -- "-$bus" 2>/dev/null || return 1
    for process in "${bus_group[@]}"; do
        read -r stat 2>/dev/null <"/proc/$process/stat" && runs_in_bus_group && return 0
    done
    bus_group=()
    for process in /proc/[0-9]*; do
        read -r stat 2>/dev/null <"$process/stat" && runs_in_bus_group \
            && bus_group+=("${process#/proc/}")
    done
    ((${#bus_group[@]} > 0))
}
# Whether the status line stat is that of a process of the bus's group that has not ended.
runs_in_bus_group() { [[ ${stat##*) } == [!Z]" "+([0-9])" $bus "* ]]; }
# Ends what the bus started and that outlived it, as a program that does not watch its bus does,
# once the bus has ended (lest it report the end of a service it still awaits as a failure): so
# nothing of the run is left once the script has ended, also where whoever ran it ends only the
# script's group when it ends. SIGTERM and SIGCONT, and SIGKILL 10 seconds later by the clock, or
# at once when the script was ended by a signal, which they have had.
end_bus_group() {
    await_by_clock 10 any_runs ${daemon:+"$daemon"} || true
    bus_group_runs || return 0
    if [[ -z $signalled ]]; then
        kill -TERM -- "-$bus" 2>/dev/null || true
        kill -CONT -- "-$bus" 2>/dev/null || true
        await_by_clock 10 bus_group_runs || true
    fi
    kill -KILL -- "-$bus" 2>/dev/null || true
}
# On its way out the script lets the bus's shell go and waits for it and the bus to be done; a
# further signal cannot cut that short, nor end a program it runs meanwhile (cat, sleep), which
# inherits them ignored: a second Ctrl+\ would otherwise end it, and the shell would report that.
# The shell's word on a process ended by a signal ("Terminated"), which a program run in the
# script's place never causes, is dropped.
trap 'trap "" HUP INT QUIT TERM; exec {script_alive}>&-; cat <&"$shell_ended" >/dev/null
wait "$bus" 2>/dev/null || true; end_bus_group' EXIT
end_started() {
    signalled=yes
    [[ -z $command ]] || kill -TERM "$command" 2>/dev/null || true
    kill -TERM -- "-$bus" 2>/dev/null || true
    kill -CONT -- "-$bus" 2>/dev/null || true
}
trap_ending_signals end_started
# Without an address the bus did not start, and said why.
read -r -u "$shell_ended" address daemon || exit 1
{
    "${command_launch[@]}" "DBUS_SESSION_BUS_ADDRESS=$address" "$@" <&0 2>&3 3>&- \
        {script_alive}>&- {shell_ended}<&- &
    command=$!
    status=0
    wait "$command" || status=$?
} 3>&2 2>/dev/null
exit "$status"
