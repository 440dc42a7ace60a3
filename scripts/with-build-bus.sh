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

# The bus's other peers (NorvikAux) end as they see the command leave, and may still be using
# what the command ran on, such as the virtual display of scripts/run.sh, which goes as soon as
# this script ends: a peer that found its display gone would say so as if it had crashed. So once
# the command has ended, the bus runs on until the peers' processes have ended (a connection
# closes before its process is done), for up to 10 seconds, lest a peer that hangs hold the end.
bus() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        "org.freedesktop.DBus.$1" "${@:2}"
}
peer_pids() {
    local name
    for name in $(bus ListNames | grep -oE ':[0-9]+\.[0-9]+'); do
        # A name gone meanwhile, as the listing's own, has no process.
        bus GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{ print $2 }'
    done
}
# A process that has ended is done with its connections, also while its parent has yet to reap it.
runs() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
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
await_peers() {
    local pids tenths
    mapfile -t pids < <(peer_pids)
    for ((tenths = 0; tenths < 100; ++tenths)); do
        any_runs "${pids[@]}" || return 0
        sleep 0.1
    done
}
run_then_await_peers() {
    local status=0
    # The command's errors go where they went; the shell's own word on a command ended by a
    # signal ("Terminated" when Lumis is killed), which dbus-run-session never said, is dropped.
    { "$@" 2>&3 3>&- || status=$?; } 3>&2 2>/dev/null
    await_peers
    return "$status"
}
exec dbus-run-session --config-file="$build/run-dbus/session.conf" -- bash -c \
    "$(declare -f bus peer_pids runs any_runs await_peers run_then_await_peers)
run_then_await_peers \"\$@\"" with-build-bus "$@"
