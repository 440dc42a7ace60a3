# shellcheck shell=bash
# Sourced by scripts/run.sh and scripts/with-build-bus.sh: what they read of processes in /proc,
# their waits, and which signals their caller ignored. Both also hand these functions to the
# shells they start (declare -f).

# Sets state, parent, group and session to those of the process $1 (the fields of its status
# line that follow its program's name, which may hold blanks); fails once it is gone. Scans of
# every process call it for each: it splits the line in place, as a here-string would cost a
# pipe each time.
read_process() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    state=${stat%% *} stat=${stat#* }
    parent=${stat%% *} stat=${stat#* }
    group=${stat%% *} stat=${stat#* }
    session=${stat%% *}
}
# A process that has ended stays until its parent reaps it, which may be never: where PID 1 reaps
# nothing (a container started with a program that waits for nothing), the ended programs a run
# leaves stay as they are. Such a process is done with its connections too.
runs() {
    # shellcheck disable=SC2034 # read_process sets them all
    local state parent group session
    read_process "$1" && [[ $state != Z ]]
}
any_runs() {
    local pid
    for pid; do
        runs "$pid" && return 0
    done
    return 1
}
# Waits up to $1 seconds while the command that follows succeeds; fails when it still does then.
# The wait is by the clock, in microseconds (EPOCHREALTIME's separator follows the locale): on a
# busy machine the rounds of a loop take far longer than their sleeps.
await_by_clock() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    while "${@:2}"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}
# Sends each signal that follows the command $1 to the processes that command prints, found once
# for them all; fails when it prints none.
signal_listed() {
    local pids signal
    mapfile -t pids < <("$1")
    ((${#pids[@]} > 0)) || return 1
    for signal in "${@:2}"; do
        kill "-$signal" "${pids[@]}" 2>/dev/null || true
    done
}
# Whether whoever ran this shell left it the signal $1 ignored, as nohup does SIGHUP; asked before
# the shell sets a trap of its own for it. Such a signal shows in `trap -p` as
# `trap -- '' SIGNAL`; in POSIX mode the others are listed too, at their defaults.
caller_ignores() {
    local disposition
    output_of disposition trap -p "$1"
    [[ $disposition == "trap -- '' "* ]]
}
# Sets the variable $1 to what the command that follows prints (up to 64 KiB, what a pipe holds).
# The command runs in this shell itself, not in a command substitution's subshell: bash ignores
# SIGQUIT, but such a subshell takes it at its default, so a Ctrl+\ pressed meanwhile would end it
# and leave the value empty, and the shell would report that end.
# shellcheck disable=SC2034 # output_of_variable is the caller's variable
output_of() {
    local -n output_of_variable=$1
    local pipe
    exec {pipe}<> <(:)
    { "${@:2}"; printf '\0'; } >&"$pipe"
    IFS= read -r -d '' -u "$pipe" output_of_variable
    exec {pipe}>&-
}
# Has each of SIGHUP, SIGINT and SIGTERM run the command $1, if given, and then end the shell with
# the status of a program that signal ends: 128 plus its number on Linux, from a table rather than
# $(kill -l), whose subshell a Ctrl+\ pressed meanwhile would end. The trap first ignores all
# three: bash 5.2, given a second of them while it runs the first one's trap, then runs the EXIT
# trap, which ignores them, with that one pending, and warns "run_pending_traps: bad value in
# trap_list" or crashes (SIGSEGV).
trap_ending_signals() {
    local signal
    for signal in HUP=1 INT=2 TERM=15; do
        # shellcheck disable=SC2064 # the exit status is fixed now
        trap "trap '' HUP INT TERM; ${1:+$1; }exit $((128 + ${signal#*=}))" "${signal%=*}"
    done
}
