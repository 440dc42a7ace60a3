#!/usr/bin/env bash
# Runs scripts/with-build-bus.sh on its own, as an IDE's run configuration or a wrapper script
# does, with a command that has the bus start NorvikAux, stops it (hung) and ends; also when the
# program file of NorvikAux is rebuilt while it runs. Each time the script knows that NorvikAux as
# the one it started, waits for it, and ends it: once the script has ended, it no longer runs
# (left stopped, it would stay so for as long as whoever ran the script lives).
#
# Usage: check-build-bus.sh BUILD-FOLDER WORK-FOLDER REPOSITORY
set -euo pipefail
build=$1 work=$2 repository=$3
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"

rm -rf "$work"
# A build folder of the test's own, whose NorvikAux can be rebuilt: a copy of the built program,
# which its bus's service file names.
own_build=$work/build
program=$own_build/src/aux_program/NorvikAux
mkdir -p "${program%/*}"
cp "$build/src/aux_program/NorvikAux" "$program"
"$CMAKE" -Dfolder="$own_build/run-dbus" -Doutput="$own_build/run-dbus/session.conf" \
    -P "$repository/cmake/LumisSessionBus.cmake"
"$CMAKE" -Dtemplate="$repository/src/aux_program/br.lumis.NorvikAux.service.in" \
    -Doutput="$own_build/run-dbus/services/br.lumis.NorvikAux.service" -Dprogram="$program" \
    -P "$repository/cmake/LumisWriteExecFile.cmake"

# NorvikAux's runtime files.
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# Every process the script starts inherits this variable, and no other process holds it.
marker=LUMIS_BUILD_BUS=$$
trap 'signal_started KILL' EXIT

# The command run on the bus: has the bus start NorvikAux, waits for it to take its name, stops
# it and writes its process id to the file $2; with $1 "rebuilt", then writes its program file
# $3 anew, as a relink does.
hang_norvikaux() {
    local pid
    ask_bus StartServiceByName string:br.lumis.NorvikAux uint32:0 >/dev/null
    pid=$(ask_bus GetConnectionUnixProcessID string:br.lumis.NorvikAux)
    pid=${pid##* }
    kill -STOP "$pid"
    echo "$pid" >"$2"
    if [[ $1 == rebuilt ]]; then
        cp "$3" "$3.new"
        mv "$3.new" "$3"
    fi
}
ask_bus() {
    dbus-send --session --print-reply=literal --reply-timeout=60000 \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" "${@:2}"
}

# Runs the command that follows as whoever runs the script does, and goes on once it has ended,
# having written the file $1: in a process group of its own, which NorvikAux joins, beside its
# parent in the same session. The kernel ends the stopped processes of a group only once no other
# group of its session holds a parent of a member, so NorvikAux, left stopped, would stay so.
run_as_caller() {
    setsid bash -c 'set -m; "$@" & wait' run-as-caller \
        sh -c '"$@"; echo >"$0"; exec sleep infinity' "$@"
}
# Waits up to 120 seconds for the file $1.
await_file() {
    local deadline=$((SECONDS + 120))
    until [[ -e $1 ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for row in stopped rebuilt; do
    pid_file=$work/$row.pid
    ended=$work/$row.ended
    env "$marker" bash -c "$(declare -f run_as_caller); run_as_caller \"\$@\"" run-as-caller \
        "$ended" "$repository/scripts/with-build-bus.sh" "$own_build" bash -c \
        "$(declare -f hang_norvikaux ask_bus); hang_norvikaux \"\$@\"" hang-norvikaux \
        "$row" "$pid_file" "$program" &
    if ! await_file "$ended"; then
        fail "$row: the script did not end within 120 s"
    elif [[ ! -s $pid_file ]]; then
        fail "$row: NorvikAux was not started"
    else
        pid=$(<"$pid_file")
        if ! has_ended "$pid"; then
            state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null || true)
            fail "$row: NorvikAux (process $pid, state $state) still runs after the script ended"
        fi
    fi
    signal_started KILL
    wait 2>/dev/null || true # the shell's word on the killed caller
done

finish "scripts/with-build-bus.sh ended the NorvikAux it started, also one rebuilt while it ran."
