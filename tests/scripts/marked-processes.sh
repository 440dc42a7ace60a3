# shellcheck shell=bash
# Sourced by the script tests that follow what a script they run starts: every process it starts
# inherits the variable $marker (NAME=VALUE), and no other process holds it. It also holds what
# they read of a process and of its tree in /proc (to signal a tree as an IDE's Stop does), their
# waits and timings by the clock, what a run of scripts/run.sh keeps outside its temporary folder,
# the bus's notes that a run may print, and what presses Ctrl+\ as a script starts.

# Prints "<process id> <program name>" for every live process that holds the marker: one program
# reads every process's environment, and the names are the kernel's (their first 15 characters;
# a script's is its interpreter's, bash, or its own where the kernel runs it), read in this
# shell: waits ask this every round, on machines with hundreds of processes.
started() {
    local environ pid name
    while read -r environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        read -r name 2>/dev/null <"/proc/$pid/comm" && echo "$pid $name"
    done < <(grep -lszxF "$marker" /proc/[0-9]*/environ)
}
# The id of the started process running program $1.
started_pid() {
    local pid name
    while read -r pid name; do
        [[ $name != "$1" ]] || { echo "$pid"; return; }
    done < <(started)
}
# Sends the signal $1 to every process that holds the marker.
signal_started() {
    local pids
    mapfile -t pids < <(started)
    ((${#pids[@]} == 0)) || kill "-$1" "${pids[@]%% *}" 2>/dev/null || true
}
# Prints field $2 of the status line of the process $1 that follow its program's name (1 its
# state letter, 2 its parent, 3 its process group), nothing once it is gone.
process_stat_field() {
    local stat fields
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    read -ra fields <<<"${stat##*) }"
    echo "${fields[$2 - 1]}"
}
process_state() { process_stat_field "$1" 1; }
# Whether the process $1 has ended: one that has stays a zombie until its parent reaps it. Read in
# this shell, as waits ask it every round.
has_ended() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    [[ ${stat##*) } == Z* ]]
}
# Whether a started process runs every program that follows, found in one look at them all.
has_started() {
    local running program
    running=$'\n'$(started)$'\n'
    for program; do
        [[ $running == *" $program"$'\n'* ]] || return 1
    done
}
nothing_started() { [[ -z $(started) ]]; }
# Waits up to $1 seconds by the clock until the command that follows succeeds; fails when it
# still fails then. On a busy machine the rounds of a loop take far longer than their sleeps. Its
# pause names the wait, for a test's own time to tell (own-time.sh).
await_until() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000)) wait
    printf -v wait 'awaiting %s, up to %s s from %(%T)T' "${*:2}" "$1" -1
    until "${@:2}"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        (exec -a "$wait" sleep 0.1)
    done
}
# The same while the process $1 runs: waits up to $2 seconds until the command that follows
# succeeds; fails once that process has ended while the command still fails.
await_while_runs() {
    local ended=
    await_until "$2" succeeds_or_ended "$1" "${@:3}" && [[ -z $ended ]]
}
# Whether the command that follows the process id $1 succeeds, or else that process has ended,
# which sets ended.
succeeds_or_ended() { "${@:2}" || { has_ended "$1" && ended=yes; }; }
# Waits up to $1 seconds for every process that holds the marker to end; fails when one is left.
await_nothing_started() { await_until "$1" nothing_started; }
# Waits up to $2 seconds for the process $1 to end; fails when it does not.
await_end_of() { await_until "$2" has_ended "$1"; }
# The address of the session bus of the marked run, read from the first marked process that holds
# one: Lumis, NorvikAux or the bus's shell, so also once Lumis has ended while the bus still runs.
bus_address() {
    local pid name address
    while read -r pid name; do
        address=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" \
            | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
        [[ -z $address ]] || { echo "$address"; return; }
    done < <(started)
}
# Prints, on one line, what the marked run of scripts/run.sh keeps outside its temporary folder,
# which its programs remove as they end: Xvfb's process id and display number, the folder of its
# key file (in /tmp where the temporary folder's path would not do) and the bus's socket. Run
# while Xvfb and the bus run.
run_files() {
    local xvfb argument previous= display= key_folder= socket
    xvfb=$(started_pid Xvfb)
    [[ -n $xvfb ]] || return 0
    while IFS= read -rd '' argument; do
        [[ $previous != -auth ]] || key_folder=${argument%/*}
        [[ $argument != :* ]] || display=${argument#:}
        previous=$argument
    done <"/proc/$xvfb/cmdline"
    socket=$(bus_address | sed -n 's/^unix:path=\([^,]*\).*/\1/p')
    echo "$xvfb $display $key_folder $socket"
}
# Prints those of the files that run_files named in the line $1 that are left, one a line: the
# display's lock and socket while the lock still names that Xvfb.
run_files_left() {
    local xvfb display key_folder socket lock
    read -r xvfb display key_folder socket <<<"$1"
    [[ -z $key_folder || ! -e $key_folder ]] || echo "$key_folder"
    lock=/tmp/.X$display-lock
    if [[ -n $display && -e $lock && $(tr -d ' \n' <"$lock") == "$xvfb" ]]; then
        echo "$lock"
        [[ ! -e /tmp/.X11-unix/X$display ]] || echo "/tmp/.X11-unix/X$display"
    fi
    [[ -z $socket || ! -e $socket ]] || echo "$socket"
}
# Sends the signal $1 to the process $2 and every process of its tree, found by parent links, as
# an IDE's Stop does (SIGTERM) or CTest when a test outlasts its timeout (SIGKILL). Each is
# stopped first, so that it starts no further process, and none is signalled before all are
# stopped: one that ran on would see another go (Lumis its display) before it took its own
# signal. Each is then resumed, to take it.
signal_tree() {
    local tree=()
    stop_tree "$2"
    ((${#tree[@]} == 0)) || kill "-$1" "${tree[@]}" 2>/dev/null || true
    ((${#tree[@]} == 0)) || kill -CONT "${tree[@]}" 2>/dev/null || true
}
# Stops the process $1 and every process of its tree, adding each to the caller's tree.
stop_tree() {
    local child
    kill -STOP "$1" 2>/dev/null || return 0
    tree+=("$1")
    for child in $(children "$1"); do
        stop_tree "$child"
    done
}
children() {
    local stat
    for stat in /proc/[0-9]*/stat; do
        read -r stat 2>/dev/null <"$stat" || continue
        [[ ${stat##*) } =~ ^[A-Za-z]\ $1\  ]] && echo "${stat%% *}"
    done
}
# Prints the microseconds since $1 (microseconds by the clock when given none), whatever
# separator the locale gives EPOCHREALTIME.
microseconds() { echo $((${EPOCHREALTIME//[!0-9]/} - ${1:-0})); }
# The bus's notes of the services it starts, as patterns of grep -E: all that the bus of a run
# may print; run as root where it may not raise its limit of open files, it also says so as it
# starts, and it reads its configuration again whenever a package installed beside the run adds
# or removes a service of the system's.
bus_note='^dbus-daemon\[[0-9]+\]: \[session [^]]*\] '
bus_start_notes=(-e "${bus_note}Activating service name="
                 -e "${bus_note}Successfully activated service "
                 -e "${bus_note}[a-zA-Z.]+AccessDenied: Failed to set fd limit "
                 -e "${bus_note}Reloaded configuration\$")
# The bus's note of a service that the run's ending terminated while the bus still started it (a
# run ended as it starts may get as far as Lumis asking for NorvikAux): the ending's SIGTERM, not a
# fault.
bus_ended_start_notes=(-e "${bus_note}Activated service '[^']+' failed: Process [^ ]+ received signal 15\$")
# Whether the process $1 runs the script $2 in a shell that ignores SIGQUIT.
runs_script_ignoring_quit() {
    local arguments field mask
    mapfile -td '' arguments 2>/dev/null <"/proc/$1/cmdline" && [[ ${arguments[1]-} == "$2" ]] \
        || return 1
    while read -r field mask; do
        # The mask's bit 2 is SIGQUIT's (3).
        [[ $field != SigIgn: ]] || return $((!(0x$mask >> 2 & 1)))
    done 2>/dev/null <"/proc/$1/status"
    return 1
}
# Presses Ctrl+\ from the moment the script $2 of the process $1 has started until it has ended.
press_quit_from_start() {
    trap '' QUIT
    until runs_script_ignoring_quit "$1" "$2"; do
        ! has_ended "$1" || return 0
    done
    until has_ended "$1"; do
        kill -QUIT 0
    done
}
# Runs the script that follows (a command line: the script, then its arguments) from a shell that,
# before it replaces itself with the script, starts pressing Ctrl+\: SIGQUIT to its process group,
# again and again, from the moment the script's shell has started (it then ignores SIGQUIT itself;
# pressed before, Ctrl+\ ends it as it would end any program) until it has ended.
pressing_quit_from_start=(bash -c "$(declare -f has_ended runs_script_ignoring_quit \
    press_quit_from_start)
press_quit_from_start \"\$\$\" \"\$1\" & exec \"\$@\"" press-quit-from-start)
