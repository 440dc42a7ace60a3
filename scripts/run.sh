#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), creates the lookup database
# when it is missing, and starts Lumis. Without a display it starts a virtual one (Xvfb), so the
# program can also be looked at on a headless machine. Lumis runs on a session bus of its own,
# which starts the auxiliary program NorvikAux of this build (scripts/with-build-bus.sh).
#
# However and whenever the script ends (Lumis exits, Ctrl+C, SIGTERM to the script alone, to each
# process of its tree or to each whose command line names run.sh, SIGHUP when its terminal
# closes, SIGKILL, also of the script and its runner at once), what it started ends and what its
# run made in the temporary folder goes. SIGKILL of the runner alone leaves the run to its keeper,
# and the script returns once the run has ended.
set -euo pipefail
# As it starts, the script computes what it needs in its own process, without a command
# substitution: a Ctrl+\ pressed then would end such a subshell, which takes SIGQUIT at its default
# where this shell ignores it, and the value would be empty.
scripts=.
[[ ${BASH_SOURCE[0]} != */* ]] || scripts=${BASH_SOURCE[0]%/*}
cd "$scripts/.."
source scripts/processes.sh

bus_script=scripts/with-build-bus.sh
lumis=("$bus_script" build build/src/app/Lumis)
# Without a display the run gets a virtual one, whose key file lives in a folder of the run's:
# xvfb-run removes a folder of its own only when it ends by itself. xvfb-run hands the file's path
# to Xvfb unquoted, so the folder goes where that path cannot split at a blank or expand as a glob.
key_parent=
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    key_parent=${TMPDIR:-/tmp}
    [[ $key_parent != *[[:space:]*?[]* ]] || key_parent=/tmp
fi
# The run takes HUP, INT, QUIT and TERM as this script's caller left them (SIGHUP ignored under
# nohup), although its runner ignores all four.
defaults=
for signal in HUP INT QUIT TERM; do
    caller_ignores "$signal" || defaults+=${defaults:+,}$signal
done

# Lumis, NorvikAux, the bus and the virtual display run in a session of their own, so a signal
# meant for this script reaches none of them: the bus would read SIGHUP as "reload" and Xvfb as
# "reset", and SIGINT would end the bus without removing its socket. A runner, started as the
# script's first act, runs the steps (the install, the build, the lookup set-up), each in a
# session of its own too, then makes the run's folders and starts the run; it ends whichever
# runs once this script has ended, however it ended, starts nothing after that, and removes the
# folders. A step run by the script itself would decide on a SIGINT sent to the script alone (bash
# goes on when its foreground program does not end by it), and outlive a SIGTERM. This script
# makes nothing itself, so however it is stopped, from its first line, nothing of its own stays
# behind. Neither the runner nor that session is in this script's process
# tree (the runner is started through setsid -f, so its parent is not this script): an IDE's Stop
# that sends SIGTERM to each process of the tree, found by parent links, reaches this script
# alone, whose end then ends the rest in order. The runner acts only on the end of its pipe, so it
# ignores HUP, INT, QUIT and TERM from its start, which killall bash and tools that signal each
# process of a session send it too; pkill -f run.sh and pkill -9 -f run.sh do not reach it, as
# its command line does not name run.sh. SIGKILL ends it all the same (kill -9 with its process
# id): the run's keeper then ends the run, once the script or the run has ended.
#
# The bus script is ended first: it ends Lumis, waits for NorvikAux and ends the bus, within its
# own limits (it is given 40 seconds), so Lumis never sees its display go. Then what is left of
# the session, whatever its process group (the bus script keeps the bus in one of its own): a
# program the bus started that outlived it, and the virtual display last. It is ended with
# SIGTERM, on which the bus and Xvfb remove their sockets and locks, and waited for; what still
# runs 10 seconds later is killed. SIGCONT follows each SIGTERM, so a stopped program (NorvikAux
# hung) takes it at once. The waits are by the clock (await_by_clock).
#
# Each round looks for the session's processes anew and signals every one: a process that one of
# them started meanwhile, and the session's first process, which ignores SIGTERM, as the runner
# does, until env has restored it. A run ended as it starts may start the bus script only after
# a round has looked: that bus script gets its turn in the next round, and the rounds' clock
# starts again after it. Xvfb is spared while anything else of the session runs, as a program
# started on it after a round's look would find it gone and say so. Xvfb, ended by a signal as it
# starts, or killed, leaves its display's lock and socket, which then go too.
end_session() {
    local -A signalled=() had_turn=()
    local turns
    while turns=${#had_turn[@]} && ! await_by_clock 10 signal_session TERM CONT; do
        ((${#had_turn[@]} > turns)) && continue
        await_by_clock 10 signal_session KILL || true
        break
    done
    remove_display_files
}
# Sends each signal that follows to the processes of the run's session, found anew, but Xvfb while
# others run, after a bus script's turn, and notes them in signalled; fails when none runs.
signal_session() {
    local process
    find_session || return 1
    ! take_bus_script_turn || find_session || return 1
    spare_display
    signal_found "$@"
    for process in "${session_processes[@]}"; do
        signalled[$process]=yes
    done
}
# Gives a bus script of the session that has not had it its turn: up to 40 seconds by the clock to
# end, with SIGTERM once it has started its command, and SIGCONT to the whole session. It handles
# SIGTERM from before then, but from its start bash takes it with a handler of its own that ends
# the shell by that signal, and xvfb-run would say "Terminated"; so it first goes on (SIGCONT)
# until it has started its command, or ends.
take_bus_script_turn() {
    local pid terminated=''
    pid=$(bus_script_process)
    [[ -n $pid && -z ${had_turn[$pid]:-} ]] || return 1
    had_turn[$pid]=yes
    signal_found CONT
    await_by_clock 40 terminate_once_commanding "$pid" || true
}
# Whether the bus script $1 still runs; sends it SIGTERM, and SIGCONT to the session, once it has
# started its command, noting that in terminated.
terminate_once_commanding() {
    find_session && [[ -n ${parent_of[$1]:-} ]] || return 1
    [[ -z $terminated ]] && runs_command "$1" || return 0
    terminated=yes
    kill -TERM "$1" 2>/dev/null || true
    signal_found CONT
}
# Whether the bus script $1 runs its command, found in a scan of the session: a child in the
# script's process group (the bus has one of its own) whose command line was read and is not the
# bus script's, as its subshells' is; one that is exiting has none left.
runs_command() {
    local process
    for process in "${session_processes[@]}"; do
        [[ ${parent_of[$process]} == "$1" && ${group_of[$process]} != "$process" \
            && ${runs_of[$process]} == program ]] && return 0
    done
    return 1
}
# Leaves Xvfb out of session_processes unless nothing else is in it.
spare_display() {
    local process name others=()
    for process in "${session_processes[@]}"; do
        read -r name 2>/dev/null <"/proc/$process/comm" && [[ $name == Xvfb ]] \
            || others+=("$process")
    done
    ((${#others[@]} == 0)) || session_processes=("${others[@]}")
}
# Removes each display lock that names a process of the session that has ended, and its display's
# socket: another server's names a process that runs, or one never of the session. X servers keep
# them in /tmp, whatever TMPDIR says.
remove_display_files() {
    local lock pid display
    for lock in /tmp/.X*-lock; do
        if read -r pid 2>/dev/null <"$lock" && [[ -n $pid && -n ${signalled[$pid]:-} ]] \
            && ! runs "$pid"; then
            display=${lock#/tmp/.X}
            rm -f "$lock" "/tmp/.X11-unix/X${display%-lock}"
        fi
    done
}
# The process of the session that runs the bus script (bash, under xvfb-run or not): the one whose
# parent does not, as the script's subshells do. Prints nothing before it has started.
bus_script_process() {
    local process
    for process in "${session_processes[@]}"; do
        if [[ ${runs_of[$process]} == bus-script \
            && ${runs_of[${parent_of[$process]}]:-} != bus-script ]]; then
            echo "$process"
            return
        fi
    done
}
# Sets runs_of[$1] to what the process $1 runs, by its command line: bus-script (also while its #!
# line's env starts bash on it), program, or nothing where none was read (it is exiting, or gone)
# or its first word is empty.
read_program() {
    local arguments
    runs_of[$1]=''
    mapfile -td '' arguments 2>/dev/null <"/proc/$1/cmdline" && [[ -n ${arguments[0]:-} ]] \
        || return 0
    [[ ${arguments[0]##*/} != env ]] || arguments=("${arguments[@]:1}")
    runs_of[$1]=program
    [[ ${arguments[0]##*/} != bash || ${arguments[1]:-} != "$bus_script" ]] \
        || runs_of[$1]=bus-script
}
# Whether the process $1 still runs in the run's session, in whichever process group: the bus
# script keeps the bus in one of its own. The session's first process is the run's also before it
# has made the session, while it is still in the runner's.
runs_in_session() {
    # shellcheck disable=SC2034 # read_process sets them all
    local state parent group session
    read_process "$1" && in_session "$1"
}
# Whether the process $1, whose state and session read_process has read, runs in the run's session.
in_session() {
    [[ $state != Z ]] \
        && [[ $session == "$started" || ($1 == "$started" && $session == "$runner_pid") ]]
}
# Sets session_processes to the processes of the run's session that still run, and parent_of,
# group_of and runs_of (read_program) to theirs: the one scan of every process that the rounds and
# the bus script's turn read. Fails when it finds none.
find_session() {
    local process state parent group session
    session_processes=() parent_of=() group_of=() runs_of=()
    [[ -n $started ]] || return 1
    for process in /proc/[0-9]*; do
        process=${process#/proc/}
        if read_process "$process" && in_session "$process"; then
            session_processes+=("$process")
            parent_of[$process]=$parent group_of[$process]=$group
            read_program "$process"
        fi
    done
    ((${#session_processes[@]} > 0))
}
# Sends each signal that follows to the processes of the session that find_session found.
signal_found() {
    local signal
    ((${#session_processes[@]} > 0)) || return 0
    for signal; do
        kill "-$signal" "${session_processes[@]}" 2>/dev/null || true
    done
}
# Makes the run's folders: the virtual display's key folder where the run needs one, and, without a
# runtime folder (a login that made none, as over SSH as root), one for the run, as Qt would make
# one in the temporary folder and leave it there. Fails, its status handed on, when it cannot.
make_folders() {
    local key_folder
    if [[ -n $key_parent ]]; then
        key_folder=$(make_folder -d -p "$key_parent" lumis-xvfb.XXXXXX) || return
        made+=("$key_folder")
        touch "$key_folder/Xauthority" || return
        lumis=(xvfb-run -a -f "$key_folder/Xauthority" -s "-screen 0 1280x1024x24" "${lumis[@]}")
    fi
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        XDG_RUNTIME_DIR=$(make_folder -d -t lumis-runtime.XXXXXX) || return
        export XDG_RUNTIME_DIR
        made+=("$XDG_RUNTIME_DIR")
    fi
}
# Prints the folder that mktemp makes with the arguments given, once the keeper knows it: it is told
# from the command substitution's own process, which goes on when the runner alone is killed.
make_folder() {
    local folder
    folder=$(mktemp "$@") || return
    tell_keeper "made $folder"
    echo "$folder"
}
remove_made() { ((${#made[@]} == 0)) || rm -rf "${made[@]}"; }
# Tells the keeper what the run is made of (a folder, the first process of a step's session or of
# the run's) and when the runner is done, through a pipe that only the runner and what it starts
# write: its end without "done" tells the keeper that the runner was killed.
tell_keeper() { printf '%s\0' "$1" >&"$news"; }
# Whether the script still runs: the pipe on descriptor 3 is neither at its end nor read.
script_runs() { ! read -r -t 0 -u 3; }
# Runs the command that follows as the first process of a session of its own, unless the script
# has ended; that process tells the keeper itself, before it makes the session, so a runner killed
# meanwhile leaves nothing unknown. Waits for it, or for the script, to end, and then ends what is
# left of that session. Fails where the script ended first; else status holds the command's.
run_in_session() {
    script_runs || return 1
    (
        tell_keeper "started $BASHPID"
        exec setsid env ${defaults:+"--default-signal=$defaults"} "$@" {news}>&-
    ) 2>&5 3<&- 4>&- 5>&- &
    started=$!
    wait -n -p ended "$started" "$watcher" && status=0 || status=$?
    end_session
    [[ $ended == "$started" ]]
}
# Runs a step before the run; a failure hands its status to the script.
run_step() {
    run_in_session "$@" || return
    ((status == 0)) || echo "$status" >&4
    ((status == 0))
}
# The runner. It reads from its descriptor 3 a pipe whose writing end only this script holds:
# its end comes as the script dies, which its watcher waits for. It starts the keeper, then runs
# the steps, makes the run's folders and starts the run, each unless the script has ended
# meanwhile. When a step fails, the folders cannot be made or Lumis ends first, it writes the exit
# status to its descriptor 4, a pipe whose writing end only it and the keeper hold, and whose end
# tells this script that they are done; the script then ends. The errors of the steps and of the
# session go where they went; the shell's own word on a process ended by a signal is dropped.
run_then_clean_up() {
    local made=() started='' runner_pid=$$ news keeper watcher ended status
    local session_processes=() parent_of=() group_of=() runs_of=()
    exec {news}<> <(:)
    output_of keeper keeper_program
    bash -c "$keeper" lumis-run-keeper 8<"/dev/fd/$news" {news}>&- 2>/dev/null &
    {
        read -r -u 3 4>&- 5>&- {news}>&- &
        watcher=$!
        # The steps: what is missing installed, the programs (not the tests) built, and the lookup
        # database created from the repository's data on the first run, then left alone.
        if run_step scripts/install-dependencies.sh run \
            && run_step scripts/build.sh lumis NorvikAux diarix lumis-lookup-setup \
            && run_step build/src/tools/lookup_setup/lumis-lookup-setup data/lookup; then
            if ! make_folders 2>&5; then
                echo 1 >&4
            elif run_in_session "${lumis[@]}"; then
                echo "$status" >&4
            fi
        fi
        wait "$watcher"
    } 5>&2 2>/dev/null
    remove_made
    tell_keeper "done"
}
# The keeper: a process that the runner starts first, outside the run's session, whose command
# line does not name run.sh, and which the runner tells what the run is made of. It holds the
# runner's end of descriptor 4, so this script waits for it too. When the runner has gone without
# being done (SIGKILL), the keeper ends the run as the runner would have, once this script has
# ended (the end of descriptor 3), or once the run's first process has ended by itself (Lumis was
# closed), and removes the run's folders; its end then tells this script that the run is over.
keep_run() {
    local news session_processes=() parent_of=() group_of=() runs_of=()
    while IFS= read -r -d '' -u 8 news; do
        case $news in
            "made "*) made+=("${news#made }") ;;
            "started "*) started=${news#started } ;;
            done) return ;;
        esac
    done
    while runs_in_session "$started" && { read -r -t 1 -u 3 || (($? > 128)); }; do :; done
    end_session
    remove_made
}
keeper_program() {
    declare -p bus_script made started runner_pid
    declare -f "${ending_functions[@]}" keep_run
    echo keep_run
}
# The functions with which the runner, or the keeper, ends the run.
ending_functions=(end_session signal_session take_bus_script_turn terminate_once_commanding
    runs_command spare_display remove_display_files bus_script_process read_program
    runs_in_session in_session find_session signal_found remove_made await_by_clock read_process
    runs)
runner_program() {
    declare -p lumis bus_script key_parent defaults ending_functions
    declare -f "${ending_functions[@]}" make_folders make_folder tell_keeper script_runs
    declare -f run_in_session run_step output_of keep_run keeper_program run_then_clean_up
    echo run_then_clean_up
}
runner=
output_of runner runner_program
exec {script_alive}<> <(:) {runner_alive}<> <(:)
exec {runner_ended}<"/dev/fd/$runner_alive"
# On its way out the script lets the runner go and waits for it and the keeper to be done (a runner
# that never started holds nothing); a further signal cannot cut that short. Ended by SIGHUP,
# SIGINT or SIGTERM before this, the script has started nothing.
trap 'trap "" HUP INT TERM; exec {script_alive}>&- {runner_alive}>&-
while read -r -u "$runner_ended"; do :; done' EXIT
# shellcheck disable=SC2119 # nothing to run before the script exits
trap_ending_signals
# Ctrl+\ ends nothing: the script ignores it, as a shell does, and so does the env that starts the
# runner, which would otherwise take it at its default until it ignores it; the steps run in
# sessions of their own, which the terminal's signals do not reach.
trap '' QUIT
# The runner's command line does not name run.sh, so pkill -9 -f run.sh ends the script alone and
# the runner ends the run in order.
env --ignore-signal=HUP,INT,QUIT,TERM setsid -f bash -c "$runner" lumis-runner \
    3<"/dev/fd/$script_alive" 4>"/dev/fd/$runner_alive" {script_alive}>&- {runner_alive}>&- \
    {runner_ended}<&-
exec {runner_alive}>&-
# The runner gives the session's exit status when Lumis ends first; a runner killed before it
# could leaves none, and the script fails.
read -r -u "$runner_ended" status && exit "$status"
