#!/usr/bin/env bash
# Runs scripts/with-build-bus.sh on its own, as an IDE's run configuration or a wrapper script
# does, with a command that has the bus start NorvikAux and stops it (hung). The command ends by
# itself, also once the program file of NorvikAux has been rebuilt while it ran; or it lasts, and
# the script is ended as an IDE's Stop ends it: SIGTERM, SIGINT or SIGHUP to the script's own
# process, SIGTERM followed a few seconds later by SIGKILL (also when the command ignores
# SIGTERM, as a wrapper may), or SIGTERM to its whole process group; or its terminal closes
# (SIGHUP to its process group). Each time the script knows that NorvikAux as the one it started,
# waits for it and ends it: once the script has ended, it no longer runs (left stopped, it would
# stay so for as long as whoever ran the script lives), and soon nothing of the run is left (a
# bus left behind by a Stop would run on for good).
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
# Every process the script starts inherits this variable, and no other process holds it; every
# process of the test's caller inherits the other.
marker=LUMIS_BUILD_BUS=$$
caller_marker=LUMIS_BUILD_BUS_CALLER=$$
end_callers() { marker=$caller_marker signal_started KILL; }
trap 'signal_started KILL; end_callers' EXIT

# The command run on the bus: has the bus start NorvikAux, waits for it to take its name, stops
# it and writes its process id to the file $2; with $1 "rebuilt", then writes its program file
# $3 anew, as a relink does. It then ends, unless the row ends the script as an IDE does: then it
# lasts, as a program does until its user closes it.
hang_norvikaux() {
    local pid
    [[ $1 != stubborn-* ]] || trap '' TERM
    ask_bus StartServiceByName string:br.lumis.NorvikAux uint32:0 >/dev/null
    pid=$(ask_bus GetConnectionUnixProcessID string:br.lumis.NorvikAux)
    pid=${pid##* }
    kill -STOP "$pid"
    echo "$pid" >"$2"
    case $1 in
        rebuilt)
            cp "$3" "$3.new"
            mv "$3.new" "$3"
            ;;
        stopped) ;;
        *) exec sleep infinity ;;
    esac
}
ask_bus() {
    dbus-send --session --print-reply=literal --reply-timeout=60000 \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" "${@:2}"
}

# Runs the script that follows as an IDE does, in a process group of its own, which NorvikAux
# joins, beside its parent in the same session: the kernel ends the stopped processes of a group
# only once no other group of its session holds a parent of a member, so NorvikAux, left
# stopped, would stay so. The IDE, whose process that group holds too, takes no signal sent to
# the group, as an IDE or a terminal's shell outside it. It starts the script with the run's
# marker and the signals at their defaults, writes its process id to the file $1, and once it
# has ended writes the file $2.
run_as_caller() {
    setsid bash -c 'set -m; "$@" & wait' run-as-caller bash -c \
        "$(declare -p marker; declare -f ide); ide \"\$@\"" ide "$@"
}
ide() {
    trap '' HUP TERM
    env --default-signal=HUP,INT,QUIT,TERM "$marker" "${@:3}" &
    echo "$!" >"$1"
    wait "$!" 2>/dev/null || true # the shell's word on a killed script
    echo >"$2"
    exec sleep infinity
}
# Ends the script $1 as the row $2 says; a row whose command ends by itself leaves it alone.
end_script() {
    case $2 in
        terminated) kill -TERM "$1" ;;
        interrupted) kill -INT "$1" ;;
        hung-up) kill -HUP "$1" ;;
        *terminated-then-killed)
            kill -TERM "$1"
            sleep 2
            kill -KILL "$1" 2>/dev/null || true # it may have ended by now
            ;;
        group-terminated) kill -TERM -- "-$(process_stat_field "$1" 3)" ;;
        terminal-closed) kill -HUP -- "-$(process_stat_field "$1" 3)" ;;
    esac
}
# Waits up to 120 seconds for the file $1.
await_file() {
    local deadline=$((SECONDS + 120))
    until [[ -s $1 ]]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for row in stopped rebuilt terminated interrupted hung-up terminated-then-killed \
    stubborn-terminated-then-killed group-terminated terminal-closed; do
    script_pid_file=$work/$row.script
    aux_pid_file=$work/$row.pid
    ended=$work/$row.ended
    env "$caller_marker" bash -c "$(declare -p marker; declare -f run_as_caller ide)
run_as_caller \"\$@\"" run-as-caller "$script_pid_file" "$ended" \
        "$repository/scripts/with-build-bus.sh" "$own_build" bash -c \
        "$(declare -f hang_norvikaux ask_bus); hang_norvikaux \"\$@\"" hang-norvikaux \
        "$row" "$aux_pid_file" "$program" &
    if ! await_file "$aux_pid_file" || ! await_file "$script_pid_file" \
        || [[ ! $(<"$aux_pid_file") =~ ^[0-9]+$ ]]; then
        fail "$row: NorvikAux was not started"
    else
        end_script "$(<"$script_pid_file")" "$row"
        pid=$(<"$aux_pid_file")
        if ! await_file "$ended"; then
            fail "$row: the script did not end within 120 s"
        elif [[ $row != *-killed ]] && ! has_ended "$pid"; then
            state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null || true)
            fail "$row: NorvikAux (process $pid, state $state) still runs after the script ended"
        fi
        if ! await_nothing_started 60; then
            left=$(started)
            fail "$row: still running 60 s after the script ended: ${left//$'\n'/, }"
        fi
    fi
    signal_started KILL
    end_callers
    wait 2>/dev/null || true # the shell's word on the killed caller
done

finish "scripts/with-build-bus.sh ended the NorvikAux it started, also one rebuilt while it ran, \
and left nothing running, also ended as an IDE's Stop ends it."
