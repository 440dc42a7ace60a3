#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), creates the lookup database
# when it is missing, and starts Lumis. Without a display it starts a virtual one (Xvfb), so the
# program can also be looked at on a headless machine. Lumis runs on a session bus of its own,
# which starts the auxiliary program NorvikAux of this build (scripts/with-build-bus.sh).
#
# However the script ends (Lumis exits, Ctrl+C, SIGTERM to the script alone or to each process
# of its tree, SIGHUP when its terminal closes, SIGKILL), what it started ends and what it made in
# the temporary folder goes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/processes.sh
scripts/install-dependencies.sh run
scripts/build.sh lumis NorvikAux diarix lumis-lookup-setup
# The lookup database: created from the repository's data on the first run, then left alone.
build/src/tools/lookup_setup/lumis-lookup-setup data/lookup

bus_script=scripts/with-build-bus.sh
lumis=("$bus_script" build build/src/app/Lumis)
made=() # folders of this script's, removed however it ends
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    # The virtual display's key file lives in a folder of this script's: xvfb-run removes a
    # folder of its own only when it ends by itself. xvfb-run hands the file's path to Xvfb
    # unquoted, so the folder goes where that path cannot split at a blank or expand as a glob.
    key_parent=${TMPDIR:-/tmp}
    [[ $key_parent != *[[:space:]*?[]* ]] || key_parent=/tmp
    display_key=$(mktemp -d -p "$key_parent" lumis-xvfb.XXXXXX)
    made+=("$display_key")
    touch "$display_key/Xauthority"
    lumis=(xvfb-run -a -f "$display_key/Xauthority" -s "-screen 0 1280x1024x24" "${lumis[@]}")
fi
# Without a runtime folder (a login that made none, as over SSH as root), Qt makes one in the
# temporary folder and leaves it there.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d -t lumis-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
    made+=("$XDG_RUNTIME_DIR")
fi

# Lumis, NorvikAux, the bus and the virtual display run in a session of their own, so a signal
# meant for this script reaches none of them: the bus would read SIGHUP as "reload" and Xvfb as
# "reset", and SIGINT would end the bus without removing its socket. A runner starts them, ends
# them once this script has ended, however it ended, and removes the folders. Neither the runner
# nor that session is in this script's process tree (the runner is started through setsid -f, so
# its parent is not this script): an IDE's Stop that sends SIGTERM to each process of the tree,
# found by parent links, reaches this script alone, whose end then ends the rest in order.
#
# The bus script is ended first: it ends Lumis, waits for NorvikAux and ends the bus, within its
# own limits (it is given 40 seconds), so Lumis never sees its display go. Then what is left of
# the session, whatever its process group (the bus script keeps the bus in one of its own): the
# virtual display, a program the bus started that outlived it. It is ended with SIGTERM, on which
# the bus and Xvfb remove their sockets and locks, and waited for; what still runs 10 seconds
# later is killed. SIGCONT follows each SIGTERM, so a stopped program (NorvikAux hung) takes it at
# once. The waits are by the clock (await_by_clock).
end_started() {
    local pid
    pid=$(bus_script_process)
    if [[ -n $pid ]]; then
        kill -TERM "$pid" 2>/dev/null || true
        signal_session CONT
        await_by_clock 40 runs "$pid" || true
    fi
    end_session
}
end_session() {
    signal_session TERM CONT
    await_by_clock 10 session_runs || signal_session KILL
}
# The process of the session that runs the bus script: the session's first one, or its child
# under xvfb-run. Prints nothing before it has started.
bus_script_process() {
    local process arguments state parent group session
    for process in "/proc/$started" /proc/[0-9]*; do
        mapfile -td '' arguments 2>/dev/null <"$process/cmdline" || continue
        [[ ${arguments[1]:-} == "$bus_script" ]] || continue
        [[ $process == "/proc/$started" ]] \
            || { read_process "${process#/proc/}" && [[ $parent == "$started" ]]; } || continue
        echo "${process#/proc/}"
        return
    done
}
# Prints the processes of the run's session that still run, each in a process group that may be
# its own: the bus script keeps the bus in one.
session_processes() {
    # shellcheck disable=SC2034 # read_process sets them all
    local process state parent group session
    for process in /proc/[0-9]*; do
        process=${process#/proc/}
        read_process "$process" || continue
        [[ $state == Z || $session != "$started" ]] || echo "$process"
    done
}
session_runs() { [[ -n $(session_processes) ]]; }
# Sends each signal that follows to the processes of the run's session, found once for them all.
signal_session() { signal_listed session_processes "$@" || true; }
# The runner. It reads from its descriptor 3 a pipe whose writing end only this script holds:
# its end comes as the script dies. When Lumis ends first, it writes the session's exit status
# to its descriptor 4, a pipe whose writing end only it holds, and whose end tells this script
# that the runner is done; the script, which then ends, ends its watcher. The session's errors
# go where they went; the shell's own word on a process ended by a signal is dropped.
run_then_clean_up() {
    local watcher ended status
    {
        setsid "${lumis[@]}" 2>&5 3<&- 4>&- 5>&- &
        started=$!
        read -r -u 3 4>&- 5>&- &
        watcher=$!
        exec 3<&-
        wait -n -p ended "$started" "$watcher" && status=0 || status=$?
        if [[ $ended == "$watcher" ]]; then
            end_started
        else
            echo "$status" >&4
            end_session
            wait "$watcher"
        fi
        wait "$started"
    } 5>&2 2>/dev/null
    ((${#made[@]} == 0)) || rm -rf "${made[@]}"
}
exec {script_alive}<> <(:) {runner_alive}<> <(:)
exec {runner_ended}<"/dev/fd/$runner_alive"
setsid -f bash -c "$(declare -p lumis made bus_script
declare -f end_started end_session await_by_clock bus_script_process read_process runs
declare -f session_processes session_runs signal_listed signal_session
declare -f run_then_clean_up); run_then_clean_up" run.sh 3<"/dev/fd/$script_alive" \
    4>"/dev/fd/$runner_alive" {script_alive}>&- {runner_alive}>&- {runner_ended}<&-
exec {runner_alive}>&-
# On its way out the script lets the runner go and waits for it to be done; a further signal
# cannot cut that short.
trap 'trap "" HUP INT TERM; exec {script_alive}>&-
while read -r -u "$runner_ended"; do :; done' EXIT
for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the exit status is fixed now
    trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done
# The runner gives the session's exit status when Lumis ends first.
read -r -u "$runner_ended" status && exit "$status"
