#!/usr/bin/env bash
# Runs scripts/with-build-bus.sh on its own, as an IDE's run configuration or a wrapper script does,
# with a command that has the bus start NorvikAux and stops it (hung). The command ends by itself,
# also with POSIXLY_CORRECT in the environment (then `trap -p` lists the signals at their defaults
# too), also once the program file of NorvikAux has been rebuilt while it ran; or it lasts, also in
# a program it runs as its child (a wrapper without exec), and the script is ended as an IDE's Stop
# ends it: SIGTERM, SIGINT or SIGHUP to the script's own process, SIGTERM followed a few seconds
# later by SIGKILL (also when the command ignores SIGTERM, as a wrapper may), or SIGTERM to its
# whole process group; or its terminal closes (SIGHUP to its process group), or Ctrl+C or Ctrl+\ is
# pressed in it (SIGINT or SIGQUIT to its process group), also with POSIXLY_CORRECT in the
# environment, and Ctrl+\ again while the script ends; or it runs under nohup (SIGHUP ignored).
# Or Ctrl+\ is pressed as the script starts, again and again until it has ended, in the C locale
# and in a translated one (where installed): the script ends as its command does (131).
# Each time the script knows that NorvikAux as the one it started, waits for it and ends it: once
# the script has ended, it no longer runs (left stopped, it would stay so for as long as whoever
# ran the script lives), and soon nothing of the run is left (a bus left behind by a Stop would run
# on for good), nor the bus's socket (a bus ended by SIGINT or SIGQUIT leaves it). The command took
# the group's signals (SIGHUP, SIGINT, SIGQUIT, SIGTERM) at their defaults, or ignored as its
# caller did; NorvikAux took them at their defaults. The script printed nothing that reads like a
# fault, and neither it nor NorvikAux ended by a fault signal. Last, run in a terminal set to stop
# a program in its background that writes to it, the script ends.
#
# Usage: check-build-bus.sh BUILD-FOLDER WORK-FOLDER REPOSITORY NOT-REAPING-PARENT ENDING-RECORDER
set -euo pipefail
build=$1 work=$2 repository=$3 not_reaping_parent=$4 recorder=$5
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/program-endings.sh"
source "$(dirname "$0")/own-time.sh"

rm -rf "$work"
# A build folder of the test's own, whose NorvikAux can be rebuilt: a copy of the built program,
# which its bus's service file runs under the recorder, and of the one that leads to the desktop's
# accessibility bus where the caller's session bus has one.
own_build=$work/build
program=$own_build/src/aux_program/NorvikAux
relay=src/tools/accessibility_bus_relay/lumis-accessibility-bus-relay
mkdir -p "${program%/*}" "$own_build/${relay%/*}"
cp "$build/src/aux_program/NorvikAux" "$program"
cp "$build/$relay" "$own_build/$relay"
"$CMAKE" -Dfolder="$own_build/run-dbus" -Doutput="$own_build/run-dbus/session.conf" \
    -P "$repository/cmake/LumisSessionBus.cmake"
program_endings=$work/program-endings
write_recorded_program "$work/recorded/NorvikAux" "$program" "$recorder" "$program_endings"
"$CMAKE" -Dtemplate="$repository/src/aux_program/br.lumis.NorvikAux.service.in" \
    -Doutput="$own_build/run-dbus/services/br.lumis.NorvikAux.service" \
    -Dprogram="$work/recorded/NorvikAux" -P "$repository/cmake/LumisWriteExecFile.cmake"

# NorvikAux's runtime files.
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# Every process the script starts inherits this variable, and no other process holds it; every
# process of the test's caller inherits the other.
marker=LUMIS_BUILD_BUS=$$
caller_marker=LUMIS_BUILD_BUS_CALLER=$$
# The socket of the bus of the row whose files are $files, from the address its command got; a
# run that the test kills leaves it.
files=
bus_socket() {
    local address
    [[ -n $files ]] && read -r address 2>/dev/null <"$files.pid.address" \
        && [[ $address == unix:path=* ]] || return 0
    address=${address#unix:path=}
    echo "${address%%,*}"
}
# Ends what the row started, also what starts as it does so (the run's programs, or its callers
# when the test is interrupted as the row starts): each look at /proc misses the processes started
# after it, so it goes on until one finds none. A bus is ended first, as a bus killed leaves its
# socket, which only the command's address names.
end_row() {
    local socket
    until nothing_started && marker=$caller_marker nothing_started; do
        end_buses
        signal_started KILL
        marker=$caller_marker signal_started KILL
    done
    wait 2>/dev/null || true # the shell's word on the killed caller
    socket=$(bus_socket)
    [[ -z $socket ]] || rm -f "$socket"
    rm -f "$program_endings" # each row reads only how its own programs ended
}
# Ends the run's buses with SIGTERM and SIGCONT, on which a bus removes its socket, and waits up to
# 10 seconds by the clock for them.
end_buses() {
    local pid name buses=()
    while read -r pid name; do
        [[ $name != dbus-daemon ]] || buses+=("$pid")
    done < <(started)
    ((${#buses[@]} > 0)) || return 0
    kill -TERM "${buses[@]}" 2>/dev/null || true
    kill -CONT "${buses[@]}" 2>/dev/null || true
    await_until 10 all_ended "${buses[@]}" || true
}
all_ended() {
    local pid
    for pid; do
        has_ended "$pid" || return 1
    done
}
# However the test ends: a further signal (Ctrl+C pressed again) cannot cut that short, nor can
# the end of the pipe its output goes to (CTest ended as its terminal closed), which would end it
# at its first word.
trap 'trap "" HUP INT QUIT TERM PIPE; end_row' EXIT
keep_own_time 60

# Ended by Ctrl+\, a program may leave a core file.
ulimit -c 0

# The command run on the bus: writes the dispositions it got (of the program it runs, as a shell
# ignores SIGQUIT itself) and the bus's address to the files $3.ignored and $3.address, has the
# bus start NorvikAux, waits for it to take its name, stops it and writes its process id to the
# file $3; with $1 "rebuilt", then writes its program file $4 anew, as a relink does. It then
# ends, unless the row ends the script: then it lasts, as a program does until its user closes
# it, itself or (with $1 "child") in a program it runs, as a wrapper without exec does; with $1
# "stubborn" it ignores SIGTERM.
hang_norvikaux() {
    local pid
    sed -n 's/^SigIgn:\s*//p' /proc/self/status >"$3.ignored"
    echo "$DBUS_SESSION_BUS_ADDRESS" >"$3.address"
    [[ $1 != stubborn ]] || trap '' TERM
    ask_bus StartServiceByName string:br.lumis.NorvikAux uint32:0 >/dev/null
    pid=$(ask_bus GetConnectionUnixProcessID string:br.lumis.NorvikAux)
    pid=${pid##* }
    kill -STOP "$pid"
    echo "$pid" >"$3"
    case $2 in
        none)
            [[ $1 != rebuilt ]] || { cp "$4" "$4.new" && mv "$4.new" "$4"; }
            ;;
        *)
            [[ $1 != child ]] || { sleep infinity; return; }
            exec sleep infinity
            ;;
    esac
}
ask_bus() {
    dbus-send --session --print-reply=literal --reply-timeout=60000 \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" "${@:2}"
}

# Runs the script that follows as an IDE does, in a process group of its own, in a session led by
# a parent that takes in the processes whose parents end and reaps nothing but its child
# (not_reaping_parent). The kernel sends SIGHUP and SIGCONT to a group that holds a stopped
# process once no other group of its session holds a parent of a member, which would end a
# stopped NorvikAux as soon as dbus-run-session ended, whatever the script did; that parent keeps
# the bus's group from being orphaned so, and a NorvikAux the script left stopped stays so. The
# IDE, whose process that group holds too, takes no signal sent to the group, as an IDE or a
# terminal's shell outside it. It starts the script with the run's marker, the caller's
# environment $3 ("posix": POSIXLY_CORRECT set; "nohup": SIGHUP ignored; "LANG=<locale>": that
# locale, LC_ALL unset) and the other signals at their defaults, its output to the file $4, writes
# its process id to the file $1, and once it has ended writes its exit status to the file $2. All
# of them hold the caller's marker: killed, they leave what they have not reaped to init, which
# reaps it.
run_as_caller() {
    setsid "$not_reaping_parent" bash -c 'set -m; "$@" & wait' run-as-caller bash -c \
        "$(declare -p marker; declare -f ide); ide \"\$@\"" ide "$@"
}
ide() {
    local launch=(env "--default-signal=HUP,INT,QUIT,TERM") status=0
    trap '' HUP INT QUIT TERM
    case $3 in
        posix) launch+=(POSIXLY_CORRECT=1) ;;
        nohup) launch=(env "--default-signal=INT,QUIT,TERM" --ignore-signal=HUP) ;;
        LANG=*) launch+=(-u LC_ALL "$3") ;;
    esac
    "${launch[@]}" "$marker" "${@:5}" >"$4" 2>&1 &
    echo "$!" >"$1"
    wait "$!" 2>/dev/null || status=$? # the shell's word on a killed script
    echo "$status" >"$2"
    exec sleep infinity
}
# Runs the row's program that follows (the script, or what runs it) as run_as_caller does, with
# the caller's environment $1, in the background.
run_row_as_caller() {
    env "$caller_marker" bash -c "$(declare -p marker not_reaping_parent
declare -f run_as_caller ide)
run_as_caller \"\$@\"" run-as-caller "$files.script" "$files.ended" "$1" "$files.log" "${@:2}" &
}
# Ends the script $1 as the ending $2 says; "none" leaves it alone.
end_script() {
    local group
    group=$(process_stat_field "$1" 3)
    case $2 in
        terminated) kill -TERM "$1" ;;
        interrupted) kill -INT "$1" ;;
        hung-up) kill -HUP "$1" ;;
        terminated-then-killed)
            kill -TERM "$1"
            sleep 2
            kill -KILL "$1" 2>/dev/null || true # it may have ended by now
            ;;
        group-terminated) kill -TERM -- "-$group" ;;
        terminal-closed) kill -HUP -- "-$group" ;;
        group-interrupted) kill -INT -- "-$group" ;;
        group-quit) kill -QUIT -- "-$group" ;;
        group-quit-twice)
            # The second Ctrl+\ comes while the script waits for its stopped NorvikAux on its way
            # out, which takes 10 seconds by the clock.
            kill -QUIT -- "-$group"
            sleep 2
            kill -QUIT -- "-$group"
            ;;
    esac
}
# Waits up to 120 seconds for the file $1.
await_file() { await_until 120 test -s "$1"; }
# Which of SIGHUP, SIGINT, SIGQUIT and SIGTERM (1, 2, 3 and 15 on Linux) the dispositions $1
# (SigIgn of a process's status, in hexadecimal) ignore.
ignored_group_signals() {
    local signal names=()
    for signal in HUP=1 INT=2 QUIT=3 TERM=15; do
        ((0x$1 >> (${signal#*=} - 1) & 1)) && names+=("${signal%=*}")
    done
    echo "${names[*]}"
}
# What the script may print: the bus's notes of the service it starts. Anything else reads like a
# fault: the shell's word on a killed job, dbus-run-session's on its bus, a wait gone wrong, the
# shell's on a value it could not compute.
expected_output=("${bus_start_notes[@]}")
check_output() {
    local unexpected
    unexpected=$(grep -vE "${expected_output[@]}" "$files.log" || true)
    [[ -z $unexpected ]] || fail "$1: the script printed what reads like a fault:" "$unexpected"
}

# Checks what the run of the row $1 (ended as $2, its caller's environment $3) left and printed
# once its script has ended, and the signals its command and its NorvikAux (process $4, which
# ignored the signals $5) got.
check_ended_run() {
    local row=$1 ending=$2 caller=$3 pid=$4 aux_ignored=$5 left socket expected ignored
    if [[ $ending != *-killed ]] && ! has_ended "$pid"; then
        fail "$row: NorvikAux (process $pid, state $(process_state "$pid")) still runs" \
            "after the script ended"
    fi
    if ! await_nothing_started 60; then
        left=$(started)
        fail "$row: still running 60 s after the script ended: ${left//$'\n'/, }"
    fi
    socket=$(bus_socket)
    [[ -z $socket || ! -e $socket ]] || fail "$row: the bus left its socket $socket"
    expected=
    [[ $caller != nohup ]] || expected=HUP
    ignored=$(ignored_group_signals "$(<"$files.pid.ignored")")
    [[ $ignored == "$expected" ]] \
        || fail "$row: the command ignored '$ignored' of the group's signals, not '$expected'"
    ignored=$(ignored_group_signals "$aux_ignored")
    [[ -z $ignored ]] || fail "$row: NorvikAux ignored $ignored"
    check_output "$row"
    check_script_status "$row" "$(<"$files.ended")"
    check_program_endings "$row" "$program_endings" NorvikAux
}

# Each row: its name, how the script is ended, the caller's environment (see ide), and the
# command's (see hang_norvikaux). A row's NorvikAux not started, or its script not ended, is a
# hang, which the later rows would meet too: they are left out.
hung=
while read -r -u 9 row ending caller command; do
    files=$work/$row
    if [[ -n $hung ]]; then
        fail "$row: not run, as $hung hung"
        continue
    fi
    run_row_as_caller "$caller" "$repository/scripts/with-build-bus.sh" "$own_build" bash -c \
        "$(declare -f hang_norvikaux ask_bus); hang_norvikaux \"\$@\"" hang-norvikaux \
        "$command" "$ending" "$files.pid" "$program"
    if ! await_file "$files.pid" || ! await_file "$files.script" \
        || [[ ! $(<"$files.pid") =~ ^[0-9]+$ ]]; then
        fail "$row: NorvikAux was not started within 120 s"
        hung=$row
    else
        pid=$(<"$files.pid")
        aux_ignored=$(sed -n 's/^SigIgn:\s*//p' "/proc/$pid/status")
        end_script "$(<"$files.script")" "$ending"
        if ! await_file "$files.ended"; then
            fail "$row: the script did not end within 120 s"
            hung=$row
        else
            check_ended_run "$row" "$ending" "$caller" "$pid" "$aux_ignored"
        fi
    fi
    end_row
done 9<<'ROWS'
stopped                          none                    -      stopped
posix-stopped                    none                    posix  stopped
rebuilt                          none                    -      rebuilt
terminated                       terminated              -      lasting
interrupted                      interrupted             -      lasting
hung-up                          hung-up                 -      lasting
terminated-then-killed           terminated-then-killed  -      lasting
stubborn-terminated-then-killed  terminated-then-killed  -      stubborn
group-terminated                 group-terminated        -      lasting
terminal-closed                  terminal-closed         -      lasting
child-terminated                 terminated              -      child
group-interrupted                group-interrupted       -      lasting
group-quit                       group-quit              -      lasting
group-quit-twice                 group-quit-twice        -      lasting
posix-group-interrupted          group-interrupted       posix  lasting
nohup-terminated                 terminated              nohup  lasting
ROWS

# Ctrl+\ pressed as the script starts: presses land while it computes what it needs, which it
# must do in its own shell (a subshell or a program it runs would take SIGQUIT at its default and
# end, and the shell would say so), while it starts the bus, and once it runs its command (sleep),
# which they end; the script then ends with its status. The row's script is run pressing Ctrl+\
# from its start until it has ended (pressing_quit_from_start), in the C locale and in one whose
# messages are translated and whose decimal separator is a comma, where it is installed.
for lang in C pt_BR.UTF-8; do
    row=quit-at-start-${lang%%.*}
    files=$work/$row
    if [[ -n $hung ]]; then
        fail "$row: not run, as $hung hung"
    elif ! locale -a | grep -qixF "${lang/UTF-8/utf8}"; then
        echo "$row: not run, as the locale $lang is not installed"
    else
        run_row_as_caller "LANG=$lang" "${pressing_quit_from_start[@]}" \
            "$repository/scripts/with-build-bus.sh" "$own_build" sleep infinity
        if ! await_file "$files.ended"; then
            fail "$row: the script did not end within 120 s"
            hung=$row
        else
            [[ $(<"$files.ended") == 131 ]] \
                || fail "$row: the script ended with status $(<"$files.ended"), not 131"
            check_output "$row"
            await_nothing_started 60 || fail "$row: still running 60 s after the script ended: \
$(started)"
        fi
    fi
    end_row
done

# Run from a terminal set to stop a program of a group in its background that writes to it (stty
# tostop), the script ends once the NorvikAux it started has: the bus, in such a group, wrote its
# note of that start. script runs its command line with the shell that SHELL names, which that
# line, quoted by printf %q, needs to be bash.
files=$work/tostop
start_norvikaux=$(declare -f ask_bus; echo 'ask_bus StartServiceByName string:br.lumis.NorvikAux \
    uint32:0 >/dev/null')
if [[ -n $hung ]]; then
    fail "tostop: not run, as $hung hung"
elif ! env "$marker" SHELL="$BASH" timeout 120 script -qefc "stty tostop && exec $(printf '%q ' \
    "$repository/scripts/with-build-bus.sh" "$own_build" bash -c "$start_norvikaux")" /dev/null \
    </dev/null >"$files.log" 2>&1; then
    fail "tostop: the script failed, or did not end within 120 s, in a terminal set to tostop; \
it printed: $(<"$files.log")"
fi
await_nothing_started 60 || fail "tostop: still running 60 s after the script ended: $(started)"
end_row

finish "scripts/with-build-bus.sh ended the NorvikAux it started, also one rebuilt while it ran, \
and left nothing running nor its bus's socket, also ended as an IDE's Stop ends it, by Ctrl+C or \
Ctrl+\\ (also as it started) or with a command whose program outlived it, also from a terminal \
set to tostop; the command and NorvikAux took the group's signals at their defaults, and the \
script printed nothing that reads like a fault."
