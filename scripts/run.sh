#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), creates the lookup database
# when it is missing, and starts Lumis. Without a display it starts a virtual one (Xvfb), so the
# program can also be looked at on a headless machine. Lumis runs on a session bus of its own,
# which starts the auxiliary program NorvikAux of this build (scripts/with-build-bus.sh).
#
# However the script ends (Lumis exits, Ctrl+C, SIGTERM to the script alone, SIGHUP when its
# terminal closes, SIGKILL), what it started ends and what it made in the temporary folder goes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh run
scripts/build.sh lumis NorvikAux diarix lumis-lookup-setup
# The lookup database: created from the repository's data on the first run, then left alone.
build/src/tools/lookup_setup/lumis-lookup-setup data/lookup

lumis=(scripts/with-build-bus.sh build build/src/app/Lumis)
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
# "reset", and SIGINT would end the bus without removing its socket. They are ended together
# with SIGTERM, on which the bus and Xvfb remove their sockets and locks, and waited for; what
# still runs 10 seconds later is killed. SIGCONT follows, so a stopped program (NorvikAux hung)
# takes its SIGTERM at once. The wait is by the clock, in microseconds (EPOCHREALTIME's
# separator follows the locale): on a busy machine the rounds of a loop take far longer than
# their sleeps.
end_started() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
    kill -TERM -- "-$started" 2>/dev/null || true
    kill -CONT -- "-$started" 2>/dev/null || true
    while group_runs "$started"; do
        if ((${EPOCHREALTIME//[!0-9]/} >= deadline)); then
            kill -KILL -- "-$started" 2>/dev/null || true
            return
        fi
        sleep 0.1
    done
}
# Whether a process of the process group $1 still runs. One that has ended stays in the group
# until its parent reaps it, which may be never: where PID 1 reaps nothing (a container started
# with a program that waits for nothing), the ended programs the session leaves stay as they are.
group_runs() {
    local stat
    for stat in /proc/[0-9]*/stat; do
        read -r stat 2>/dev/null <"$stat" || continue
        stat=${stat##*) } # state, parent, group, ...
        [[ ${stat%% *} == Z ]] && continue
        stat=${stat#* * }
        [[ ${stat%% *} == "$1" ]] && return 0
    done
    return 1
}
# The cleaner: once this script has ended, however it ended (kill -9 of it or of its job
# included), it ends what was started and removes the folders. It runs in a session of its own,
# which no signal meant for the script reaches, reads the started session's id from a pipe that
# only this script holds open, then waits for the pipe's end, which comes as the script dies.
clean_up_after_script() {
    local started=
    read -r started || true
    cat >/dev/null
    [[ -z $started ]] || end_started
    ((${#made[@]} == 0)) || rm -rf "${made[@]}"
}
exec {script_alive}> >(exec setsid bash -c "$(declare -f end_started group_runs
declare -f clean_up_after_script; declare -p made); clean_up_after_script")
cleaner=$!
# On its way out the script lets the cleaner go and waits for it to be done; a further signal
# cannot cut that short.
trap 'trap "" HUP INT TERM; exec {script_alive}>&-; wait "$cleaner"' EXIT
for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the exit status is fixed now
    trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done
setsid "${lumis[@]}" {script_alive}>&- &
started=$!
echo "$started" >&"$script_alive"
wait "$started"
