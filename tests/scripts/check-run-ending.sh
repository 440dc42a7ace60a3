#!/usr/bin/env bash
# Starts scripts/run.sh without a display, as over SSH, from a checkout whose path holds a blank, &
# and <, and ends it in each way a user does: Lumis is killed, also on a busy machine where the bus
# and the script run late, while the bus has started a service that lives as long as it does (as a
# desktop's accessibility bus), while NorvikAux is hung (stopped), with a temporary folder whose
# path holds a blank, and under a parent that reaps nothing (as PID 1 of a container that runs a
# program waiting for nothing); Ctrl+C (SIGINT to the script's process group), SIGTERM to the script
# alone, also while the bus has started a service that ignores SIGTERM, SIGTERM to each process of
# the script's tree (an IDE's Stop), SIGTERM to every process whose command line names run.sh (pkill
# -f run.sh: the script, not its runner), SIGHUP, SIGINT, SIGQUIT and SIGTERM to the runner alone
# while the bus script is hung, and then SIGTERM to the script, SIGKILL to the runner alone and then
# Lumis ended, the terminal closing (SIGHUP to the script's process group), SIGKILL to the script
# alone and to its process group (kill -9 of its job), SIGKILL to the bus script alone while the
# service that ignores SIGTERM runs in the bus's process group: the runner ends what is left of the
# run's session, whatever its group; SIGTERM to the script while the bus has started a service that,
# in a process group of its own, starts a process as it takes its SIGTERM, which must get its own;
# SIGKILL to the runner and to every process whose command line names run.sh (pkill -9 -f run.sh);
# Ctrl+\ pressed again and again from the script's start; SIGINT, SIGTERM, SIGHUP and SIGKILL to the
# script alone while its build runs, which must end with it, and the run must not start; Ctrl+C, or SIGKILL
# to the script alone, as its run's first folder has just been made, when the run must not start;
# SIGKILL to the runner alone then, or as the run's first process is about to make its session,
# which its keeper must take for the run's; Ctrl+C as the runner starts the run, before the run's
# first program has restored its signals; SIGTERM to the script while the bus script is still to
# start, which must get its turn before any SIGTERM, even with a child whose command line is empty,
# while Xvfb is left alone, and while it still has the command line of the env of its #! line
# ("/usr/bin/env bash scripts/with-build-bus.sh ..."); and SIGTERM to the script as Xvfb starts,
# once it has made its display's lock. The run's first process tells the keeper of itself before
# it runs setsid, and ended while it builds, the script has its runner end the build before the
# test lets the build go on. Each time, once the script has ended (after SIGKILL, once the runner or the keeper it left
# is done), no program it started runs (Lumis, NorvikAux, the bus, Xvfb), the temporary folder
# holds nothing it made, the display's key folder, Xvfb's display lock and socket and the bus's
# socket are gone, and the script printed nothing that reads like a fault, but what a killed bus
# script leaves xvfb-run and Lumis to say; neither the script nor Lumis, NorvikAux or the lookup
# set-up ended by a fault signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL); ended by SIGHUP, SIGINT
# or SIGTERM, the script's status is that of a program the signal ends, and 1 where its runner was
# killed before the script ended.
# Signalled alone, the runner ignores those four signals.
# Once an ending's checks are done, what the run left, a stopped program included, must end within
# a minute of the test's SIGTERM and SIGCONT: where the runner is gone, nothing of the run but the
# test resumes the hung bus script.
# The script's waits are told apart by what a busy machine cannot blur. With the lasting service the
# bus ends before the 10 seconds by the clock that it would wait for a peer; SIGTERM to the script
# alone ends Lumis before the 40 that the runner gives a bus script still starting. With NorvikAux
# hung, under a parent that reaps nothing, with the service that ignores SIGTERM, and with the bus
# script killed, the run finds first on its search path a sleep that pauses a second more than it is
# asked, so each round of a polling loop that pauses with sleep takes over a second: the script ends
# within a minute when its waits are bounded by the clock or end with what they wait for, where 100
# rounds would take over 100 seconds. What it cannot tell: a wait of fewer rounds than that minute
# has seconds passes too, whatever each round was meant to last (40 rounds of 0.25 s, meant as 10
# seconds, take 50), and so does a loop that pauses otherwise (read -t, a sleep built into the
# shell), which that sleep does not slow. The script is caught as it builds, as the folder is made,
# as the run's first process starts, as the runner starts the run, as the bus script starts and as
# Xvfb starts by a stand-in that stops there (stand_ins, late_bus_script): no timing decides where
# the script is stopped.
#
# Ended itself (Ctrl+C, kill), the test resumes a stand-in that stopped, ends what the current
# ending started, then removes its folders. Killed, or ended by CTest's timeout, which kills every process of its tree (NorvikAux
# and the bus's other services, started by the bus, are not in it), it leaves that to a guardian
# outside its tree.
#
# Usage: check-run-ending.sh BUILD-FOLDER WORK-FOLDER REPOSITORY NOT-REAPING-PARENT ENDING-RECORDER
#        [ENDING... | up | session | starting] (every ending when none is named)
set -euo pipefail
build=$1 work=$2 repository=$3 not_reaping_parent=$4 recorder=$5
endings=("${@:6}")
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/program-endings.sh"
source "$(dirname "$0")/own-time.sh"

# The endings this test knows, in the order it runs them, in three groups that CTest runs at once:
# those the script and the bus script end in order, those where the runner ends what they left of
# the run's session, and those as the run starts.
up_endings=(
    lumis-killed lumis-killed-busy lumis-killed-lasting-service lumis-killed-norvikaux-stopped
    lumis-killed-blank-tmpdir lumis-killed-no-reaper interrupt terminate tree-terminated hangup)
session_endings=(
    terminate-stubborn-service terminate-spawning-service runner-terminated runner-signalled
    runner-killed script-killed job-killed bus-script-killed script-and-runner-killed)
starting_endings=(
    quit-at-start interrupt-building terminate-building hangup-building script-killed-building
    interrupt-making-folders
    script-killed-making-folders runner-killed-making-folders interrupt-starting-run
    runner-killed-starting-run terminate-starting-bus-script terminate-starting-env-bus-script
    terminate-starting-display)
known_endings=("${up_endings[@]}" "${session_endings[@]}" "${starting_endings[@]}")
if [[ ${endings[*]-} == @(up|session|starting) ]]; then
    declare -n group=${endings[0]}_endings
    endings=("${group[@]}")
fi
((${#endings[@]} > 0)) || endings=("${known_endings[@]}")
for ending in "${endings[@]}"; do
    if [[ " ${known_endings[*]} " != *" $ending "* ]]; then
        echo "Unknown ending: $ending (${known_endings[*]})" >&2
        exit 2
    fi
done

# Ended by Ctrl+\, a program may leave a core file.
ulimit -c 0

rm -rf "$work"
# A checkout of the built programs; its packages are installed and its programs built already.
checkout="$work/check out & <run>"
mkdir -p "$checkout/scripts"
ln -s "$repository/scripts/"{run.sh,with-build-bus.sh,processes.sh} "$checkout/scripts/"
ln -s "$(type -P true)" "$checkout/scripts/install-dependencies.sh"
# Its build folder runs the build's Lumis, NorvikAux (started by the run's bus) and lookup set-up
# under the recorder, whose record file tells how each ended.
program_endings=$work/program-endings
recorded_build=$checkout/build
recorded_norvikaux=$work/recorded/NorvikAux
write_recorded_program "$recorded_build/src/app/Lumis" "$build/src/app/Lumis" "$recorder" \
    "$program_endings"
write_recorded_program "$recorded_build/src/tools/lookup_setup/lumis-lookup-setup" \
    "$build/src/tools/lookup_setup/lumis-lookup-setup" "$recorder" "$program_endings"
write_recorded_program "$recorded_norvikaux" "$build/src/aux_program/NorvikAux" "$recorder" \
    "$program_endings"
# The bus script knows its NorvikAux by the program file the build folder names. CMake writes no
# file whose path holds <: the bus's files are written aside, then moved into place.
mkdir -p "$recorded_build/src/aux_program" "$recorded_build/run-dbus/services"
ln -s "$build/src/aux_program/NorvikAux" "$recorded_build/src/aux_program/NorvikAux"
"$CMAKE" -Dfolder="$recorded_build/run-dbus" -Doutput="$work/session.conf" \
    -P "$repository/cmake/LumisSessionBus.cmake"
"$CMAKE" -Dtemplate="$repository/src/aux_program/br.lumis.NorvikAux.service.in" \
    -Doutput="$work/br.lumis.NorvikAux.service" -Dprogram="$recorded_norvikaux" \
    -P "$repository/cmake/LumisWriteExecFile.cmake"
mv "$work/session.conf" "$recorded_build/run-dbus/"
mv "$work/br.lumis.NorvikAux.service" "$recorded_build/run-dbus/services/"
ln -s "$repository/data" "$checkout/data"

home=$work/home
# A service of the user's that the bus starts on request and that never ends before the bus:
# it stays connected, watching the bus.
mkdir -p "$home/data/dbus-1/services"
cat >"$home/data/dbus-1/services/br.lumis.RunEnding.Lasting.service" <<SERVICE
[D-BUS Service]
Name=br.lumis.RunEnding.Lasting
Exec=/bin/sh -c 'exec $(type -P gdbus) monitor --session -d org.freedesktop.DBus >/dev/null 2>&1'
SERVICE
# One that ignores SIGTERM and outlives the bus: only SIGKILL ends it.
cat >"$home/data/dbus-1/services/br.lumis.RunEnding.Stubborn.service" <<SERVICE
[D-BUS Service]
Name=br.lumis.RunEnding.Stubborn
Exec=/bin/sh -c 'trap "" TERM; exec $(type -P tail) -f /dev/null'
SERVICE
# One that leaves the bus's process group for one of its own, which neither the bus nor the bus
# script ends, and waits, so only the runner's end of the session reaches it. As it takes its
# SIGTERM it starts a process, which must get its own, and writes how that one ended (143 for
# SIGTERM) to the file spawned. The bus reads a service's command line as a shell's words in
# quotes, not with a shell's backslashes: the paths are quoted, as the work folder's may hold a
# blank.
spawner=$work/spawner
cat >"$spawner" <<'SPAWNER'
#!/bin/bash
trap 'sleep infinity & child=$!; trap "" TERM' TERM
sleep infinity &
wait $!
wait "$child"
echo $? >"$1"
SPAWNER
chmod +x "$spawner"
cat >"$home/data/dbus-1/services/br.lumis.RunEnding.Spawning.service" <<SERVICE
[D-BUS Service]
Name=br.lumis.RunEnding.Spawning
Exec=$(type -P perl) -e 'setpgrp; exec @ARGV' "$spawner" "$work/spawned"
SERVICE
# Every process the script starts inherits this variable, and no other process holds it.
marker=LUMIS_RUN_ENDING=$$
# As over SSH, the run's environment holds nothing of the caller's desktop, whose theme Qt would
# load, nor its display, bus or runtime folder (an SSH login may make none): of the caller's
# environment it keeps the search path, the locale and the sanitizers' options. The programs'
# Qt messages go to the script's output, as in a terminal, not to the journal.
run=(env -i)
for name in $(compgen -e); do
    [[ $name =~ ^(PATH|LANG|LC_[A-Z]+|[A-Z]+SAN_OPTIONS)$ ]] && run+=("$name=${!name}")
done
run+=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
      XDG_CACHE_HOME="$home/cache" QT_FORCE_STDERR_LOGGING=1 "$marker") # then TMPDIR and run.sh

# How long an ending may take: the script's own limits end everything within 40 seconds, a few
# rounds later with the slow sleep; 100 rounds would take over 100 seconds then.
patience=60
# The slow sleep: whatever it is asked, it pauses a second more.
slow_sleep=$work/slow-sleep
mkdir -p "$slow_sleep"
printf '#!/bin/sh\nexec %q 1 "$@"\n' "$(type -P sleep)" >"$slow_sleep/sleep"
chmod +x "$slow_sleep/sleep"
# The stand-ins, first on the search path of the runs that end as they start. One of them stops
# where the variable LUMIS_RUN_ENDING_STALL names it, once, marking it by making the folder
# "stalled" in the test's folder with its process id in the file pid, until it is resumed:
# mktemp once it has made the first of a run's folders (named lumis-*); setsid as the run's first
# process starts with it, before it makes the run's session (it writes the file first-untold where
# that process has written nothing before: it did not tell the keeper of itself, which a runner
# killed between its fork and its own word then never does); env as the runner starts the run with
# it (its first program is xvfb-run), before it restores the run's signals; Xvfb once it
# has made its display's lock, as the real one does first as it starts, which it removes before it
# runs the real one when it goes on. env writes the file run-started in the test's folder as the
# run starts; Xvfb adds its process id and display to the file xvfb. Where the stopped Xvfb is
# ended, it leaves its lock behind, as the real one does.
stand_ins=$work/stand-ins
mkdir -p "$stand_ins"
stall="if mkdir $(printf %q "$work/stalled") 2>/dev/null; then
    echo \$\$ >$(printf %q "$work/stalled/pid")
    kill -STOP \$\$
fi"
cat >"$stand_ins/mktemp" <<STAND_IN
#!/bin/sh
folder=\$($(printf %q "$(type -P mktemp)") "\$@") || exit
case "\$LUMIS_RUN_ENDING_STALL \$*" in
    "mktemp "*lumis-*) $stall ;;
esac
echo "\$folder"
STAND_IN
cat >"$stand_ins/setsid" <<STAND_IN
#!/bin/sh
case " \$* " in
    *" xvfb-run "*)
        while read -r field value; do
            [ "\$field" != syscw: ] || [ "\$value" != 0 ] || : >$(printf %q "$work/first-untold")
        done </proc/\$\$/io
        ;;
esac
case "\$LUMIS_RUN_ENDING_STALL \$*" in
    "setsid "*" xvfb-run "*) $stall ;;
esac
exec $(printf %q "$(type -P setsid)") "\$@"
STAND_IN
cat >"$stand_ins/env" <<STAND_IN
#!/bin/sh
if [ "\$2" = xvfb-run ]; then
    : >$(printf %q "$work/run-started")
    if [ "\$LUMIS_RUN_ENDING_STALL" = env ]; then
        $stall
    fi
fi
exec $(printf %q "$(type -P env)") "\$@"
STAND_IN
cat >"$stand_ins/Xvfb" <<STAND_IN
#!/bin/sh
echo "\$\$ \${1#:}" >>$(printf %q "$work/xvfb")
lock=/tmp/.X\${1#:}-lock
if [ "\$LUMIS_RUN_ENDING_STALL" = Xvfb ] \\
    && (set -C; printf '%10d\\n' \$\$ >"\$lock") 2>/dev/null; then
    $stall
    rm -f "\$lock"
fi
exec $(printf %q "$(type -P Xvfb)") "\$@"
STAND_IN
chmod +x "$stand_ins/"*
# Stand-ins that start the bus script only once the runner's first round has looked, first on
# the search path of that ending's run, with the others. bash (which the bus script's #! line's
# env runs), asked to run the bus script, stops as above and goes on once it has taken that
# round's SIGTERM; Xvfb, which the test stops as it ends the script, must then still be stopped
# and not signalled (or the file display-signalled says how it was found), and bash resumes it
# and runs the bus script. That bus script, as it starts, stops itself until a round gives it its
# turn, a SIGCONT; one that has had a SIGTERM by then writes the file bus-script-terminated and
# ends by it. Meanwhile it has a child whose command line's first word is empty, as a subshell's
# command line is as it exits, until the runner has paused once in its turn: one that has had a
# SIGTERM by then, taken for a bus script running its command, writes the file
# bus-script-taken-for-commanding. Meanwhile sleep, with which the runner pauses between its
# rounds, waits until the bus script has stopped itself: no round looks at it as it goes from one
# stop to the other; once the bus script has gone on, it writes the file runner-slept.
late_bus_script=$work/late-bus-script
mkdir -p "$late_bus_script"
cat >"$late_bus_script/bash" <<STAND_IN
#!/bin/sh
if [ "\$LUMIS_RUN_ENDING_STALL" = bus-script ] && [ "\$1" = scripts/with-build-bus.sh ]; then
    looked=
    trap 'looked=yes' TERM
    $stall
    until [ -n "\$looked" ]; do
        kill -STOP \$\$
    done
    trap - TERM
    xvfb=\$(tail -n 1 $(printf %q "$work/xvfb"))
    xvfb=\${xvfb%% *}
    state= signalled=
    while read -r field value; do
        case \$field in
            State:) state=\$value ;;
            SigPnd: | ShdPnd:) [ \$((0x\$value >> 14 & 1)) = 0 ] || signalled=SIGTERM ;;
        esac
    done </proc/\$xvfb/status
    if [ "\${state%% *}" != T ] || [ -n "\$signalled" ]; then
        echo "Xvfb state '\$state' \$signalled" >$(printf %q "$work/display-signalled")
    fi
    kill -CONT "\$xvfb"
    export BASH_ENV=$(printf %q "$late_bus_script/bus-script-start")
fi
exec $(printf %q "$(type -P bash)") "\$@"
STAND_IN
cat >"$late_bus_script/bus-script-start" <<STAND_IN
unset BASH_ENV
terminated=
trap 'terminated=yes' TERM
(exec -a '' $(printf %q "$(type -P sleep)") infinity) &
empty=\$!
: >$(printf %q "$work/bus-script-stopping")
kill -STOP \$\$
: >$(printf %q "$work/bus-script-resumed")
if [[ -z \$terminated ]]; then
    until [[ -e $(printf %q "$work/runner-slept") || -n \$terminated ]]; do :; done
    [[ -z \$terminated ]] || : >$(printf %q "$work/bus-script-taken-for-commanding")
else
    : >$(printf %q "$work/bus-script-terminated")
fi
{ kill \$empty; wait \$empty; } 2>/dev/null
trap - TERM
[[ -z \$terminated ]] || kill -TERM \$\$
STAND_IN
cat >"$late_bus_script/sleep" <<STAND_IN
#!/bin/sh
work=$(printf %q "$work")
settled() {
    [ -e "\$work/stalled" ] && [ ! -e "\$work/bus-script-resumed" ] || return 0
    [ -e "\$work/bus-script-stopping" ] || return 1
    stat=\$(cat "/proc/\$(cat "\$work/stalled/pid")/stat" 2>/dev/null)
    state=\${stat##*) }
    case \$state in
        [RSD]*) return 1 ;;
    esac
}
until settled; do
    $(printf %q "$(type -P sleep)") 0.05
done
[ ! -e "\$work/bus-script-resumed" ] || : >"\$work/runner-slept"
exec $(printf %q "$(type -P sleep)") "\$@"
STAND_IN
chmod +x "$late_bus_script/bash" "$late_bus_script/sleep"
# A stand-in for the bash that the bus script's #! line's env runs, first on the search path of
# that ending's run, which stops as above while its process still has env's command line,
# "/usr/bin/env bash scripts/with-build-bus.sh ...": it has bash run it (argument "bash") under
# env's name, which bash finds on the search path and runs again. Taken for the bus script, it
# gets its turn and goes on to run the bus script; taken for any other program, it gets a SIGTERM
# first, and then writes the file env-bus-script-terminated and ends by it.
env_bus_script=$work/env-bus-script
mkdir -p "$env_bus_script"
cat >"$env_bus_script/bash" <<STAND_IN
#!/bin/sh
if [ "\$LUMIS_RUN_ENDING_STALL" = env-bus-script ] && [ "\$1" = scripts/with-build-bus.sh ]; then
    if [ -z "\$LUMIS_RUN_ENDING_AS_ENV" ]; then
        export LUMIS_RUN_ENDING_AS_ENV=yes
        exec $(printf %q "$(type -P bash)") -c 'exec -a /usr/bin/env "\$0" bash "\$@"' \
            $(printf %q "$(type -P bash)") "\$@"
    fi
    unset LUMIS_RUN_ENDING_AS_ENV
    trap ': >$(printf %q "$work/env-bus-script-terminated"); exit 143' TERM
    $stall
    trap - TERM
fi
exec $(printf %q "$(type -P bash)") "\$@"
STAND_IN
chmod +x "$env_bus_script/bash"
# The build, a step of the script's before the run: done at once, or held where the variable
# names it, marked as above, until the file go-on is made in the folder "stalled". It is held
# running, not stopped: a stopped one would be ended by the kernel's SIGHUP to a process group
# left without its leader, where a build that runs goes on. It runs under the recorder, which
# tells how it ended.
build_stand_in=$work/build-stand-in
write_recorded_program "$checkout/scripts/build.sh" "$build_stand_in" "$recorder" "$program_endings"
cat >"$build_stand_in" <<STAND_IN
#!/bin/sh
if [ "\$LUMIS_RUN_ENDING_STALL" = build ] && mkdir $(printf %q "$work/stalled") 2>/dev/null; then
    echo \$\$ >$(printf %q "$work/stalled/pid")
    until [ -e $(printf %q "$work/stalled/go-on") ]; do
        $(printf %q "$(type -P sleep)") 0.1
    done
fi
STAND_IN
chmod +x "$build_stand_in"

# Waits up to 60 seconds, while the script $1 runs, for Lumis to run, then for its bus to have
# started NorvikAux; succeeds when Lumis, NorvikAux, the bus and Xvfb all run.
await_everything() {
    await_while_runs "$1" 60 has_started Lumis || return 1
    start_norvikaux
    has_started NorvikAux dbus-daemon Xvfb
}
# Waits as await_everything for what the ending $2 ends the script $1 in; for an ending as the
# run's folders are made or as it starts, for the stand-in to have stopped; for Ctrl+\ pressed
# from the start, for the script to end (with a program it ran) or to get as far as Lumis.
await_ending_point() {
    case $2 in
        *-building | *-making-folders | *-starting-*) await_while_runs "$1" 60 stand_in_stalled ;;
        quit-at-start) await_until 60 succeeds_or_ended "$1" has_started Lumis ;;
        *) await_everything "$1" ;;
    esac
}
# What await_ending_point waits for in the ending $1, as its failure says.
ending_point() {
    case $1 in
        *-building | *-making-folders | *-starting-*) echo "its stand-in to stop (60 s)" ;;
        quit-at-start) echo "the script to end or start Lumis (60 s)" ;;
        *) echo "Lumis to start (60 s), then the bus to start NorvikAux (60 s)" ;;
    esac
}
stand_in_stalled() {
    local pid
    read -r pid 2>/dev/null <"$work/stalled/pid" \
        && [[ $(process_state "$pid") == T || $ending == *-building ]]
}
# Lets the stand-in that stalled go on.
resume_stand_in() {
    local pid
    [[ -e $work/stalled ]] || return 0
    : >"$work/stalled/go-on"
    ! read -r pid 2>/dev/null <"$work/stalled/pid" || kill -CONT "$pid" 2>/dev/null || true
}
# Calls the method $2 of the bus of Lumis with the arguments that follow; prints the answer that
# comes within $1 seconds.
ask_bus() {
    dbus-send --bus="$(bus_address)" --print-reply=literal --reply-timeout=$(($1 * 1000)) \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$2" "${@:3}" \
        {test_alive}>&-
}
# Has the bus of Lumis start NorvikAux, as a calendar does, and waits for the bus's answer, which
# comes once NorvikAux has taken its name: Lumis, just started, may not have asked for it yet.
start_norvikaux() {
    ask_bus 60 StartServiceByName string:br.lumis.NorvikAux uint32:0 >/dev/null 2>&1 || true
}
# Whether the process $1 is connected to the bus of Lumis.
is_peer() {
    local name
    for name in $(ask_bus 5 ListNames | grep -oE ':[0-9]+\.[0-9]+'); do
        [[ $(ask_bus 5 GetConnectionUnixProcessID "string:$name" 2>/dev/null) == *" $1" ]] \
            && return 0
    done
    return 1
}
# Has the bus of Lumis start the service $1, and waits up to 60 seconds for its program $2 to run
# and pass the check $3, given its process id. Its start is never answered: it takes no name.
start_service() {
    ask_bus 1 StartServiceByName "string:$1" uint32:0 >/dev/null 2>&1 || true
    await_until 60 started_and "$2" "$3"
}
# Whether a started process runs the program $1 and passes the check $2, given its process id.
started_and() {
    local pid
    pid=$(started_pid "$1") && [[ -n $pid ]] && "$2" "$pid"
}
# Sends the signal $1 to the started process running program $2. It is found in a command of its
# own: one ended by Ctrl+C then ends the test before the signal goes to no process at all.
signal_program() {
    local pid
    pid=$(started_pid "$2")
    kill "-$1" "$pid"
}
# Kills NorvikAux and waits for it to end: the bus then waits for nothing once Lumis has ended.
end_norvikaux() {
    local pid
    pid=$(started_pid NorvikAux)
    kill -KILL "$pid"
    await_end_of "$pid" "$patience"
}
# Ends what the script left running, so that one failure leaves nothing behind. A stand-in that
# stopped is resumed first: the runner may be waiting for it, and the script for the runner. A
# script that still runs is then ended as the terminate ending does, so that it ends its programs
# in order: signalled one by one, Lumis might see its display go before it takes its own signal,
# and crash; one that has not ended within the patience is killed, its runner ending the rest.
# What is left then, or what a script that is gone left, is ended at once; a stopped program takes
# its SIGTERM as it goes on. Fails when something had to be killed, which is then in outlived.
end_left() {
    resume_stand_in
    if [[ -n ${script:-} ]]; then
        if ! has_ended "$script"; then
            kill -TERM -- "-$script" 2>/dev/null || true
            kill -CONT -- "-$script" 2>/dev/null || true
            await_end_of "$script" "$patience" || kill -KILL -- "-$script" 2>/dev/null || true
        fi
        wait "$script" 2>/dev/null || true # the guardian's is not its child
        script=
    fi
    ! nothing_started || return 0
    signal_started TERM
    signal_started CONT
    await_nothing_started "$patience" && return
    outlived=$(started)
    signal_started KILL
    return 1
}

# Sets up what the ending $1 runs into.
prepare_ending() {
    case $1 in
        lumis-killed-lasting-service)
            start_service br.lumis.RunEnding.Lasting gdbus is_peer && end_norvikaux
            ;;
        lumis-killed-norvikaux-stopped) signal_program STOP NorvikAux ;;
        runner-signalled) kill -STOP "$(started_bash is_bus_script)" ;;
        terminate-stubborn-service | bus-script-killed)
            start_service br.lumis.RunEnding.Stubborn tail true
            ;;
        terminate-spawning-service)
            start_service br.lumis.RunEnding.Spawning spawner leads_group
            ;;
    esac
}
# Ends the script $1 (a process group leader) as the ending $2 says.
end_run() {
    case $2 in
        lumis-killed-busy) end_lumis_on_busy_machine "$1" ;;
        lumis-killed-lasting-service) end_lumis_beside_lasting_service ;;
        lumis-killed*) signal_program TERM Lumis ;;
        interrupt-building) end_script_while_building INT "$1" ;;
        terminate-building) end_script_while_building TERM "$1" ;;
        hangup-building) end_script_while_building HUP "$1" ;;
        script-killed-building) end_script_while_building KILL "$1" ;;
        interrupt-making-folders) kill -INT -- "-$1" && resume_stand_in_once_let_go "$1" ;;
        script-killed-making-folders) kill -KILL "$1" && resume_stand_in_once_let_go "$1" ;;
        runner-killed-*) kill_runner_while_starting "$1" ;;
        terminate-starting-bus-script) kill -STOP "$(tail -n 1 "$work/xvfb" | cut -d' ' -f1)" \
            && kill -TERM "$1" ;;
        interrupt*) kill -INT -- "-$1" ;;
        terminate) terminate_script_beside_lumis "$1" ;;
        terminate*) kill -TERM "$1" ;;
        tree-terminated) signal_tree TERM "$1" ;;
        runner-terminated) signal_command_lines TERM run.sh ;;
        runner-signalled) signal_runner_alone "$1" ;;
        runner-killed) kill -KILL "$(started_bash is_runner)" && signal_program TERM Lumis ;;
        hangup) kill -HUP -- "-$1" ;;
        script-killed) kill -KILL "$1" ;;
        job-killed) kill -KILL -- "-$1" ;;
        bus-script-killed) kill -KILL "$(started_bash is_bus_script)" ;;
        script-and-runner-killed) kill_script_and_runner ;;
        quit-at-start) has_ended "$1" || kill -INT -- "-$1" ;;
    esac
}
leads_group() { [[ $(process_stat_field "$1" 3) == "$1" ]]; }
# The first started bash that passes the check $1, given its process id and its command line's
# words: bash, then its arguments.
started_bash() {
    local pid name arguments
    while read -r pid name; do
        [[ $name == bash ]] || continue
        mapfile -td '' arguments 2>/dev/null <"/proc/$pid/cmdline" || continue
        ! "$1" "$pid" "${arguments[@]}" || { echo "$pid"; return; }
    done < <(started)
}
is_bus_script() { [[ ${3:-} == */with-build-bus.sh ]]; }
# The runner of scripts/run.sh runs "bash -c COMMANDS lumis-runner" in a session it leads, which
# its watcher, a subshell with the same command line, does not.
is_runner() {
    [[ ${3:-} == -c && ${5:-} == lumis-runner && $(process_stat_field "$1" 4) == "$1" ]]
}
# Sends the signal $1 to every started process whose command line holds $2, as pkill -f does.
signal_command_lines() {
    local pid name arguments pids=()
    while read -r pid name; do
        mapfile -td '' arguments 2>/dev/null <"/proc/$pid/cmdline" || continue
        [[ ${arguments[*]} != *"$2"* ]] || pids+=("$pid")
    done < <(started)
    kill "-$1" "${pids[@]}"
}
# Sends SIGHUP, SIGINT, SIGQUIT and SIGTERM to the runner of the script $1 alone, which must
# ignore them all, then SIGTERM to the script. A runner ended by one of them is gone for the next.
signal_runner_alone() {
    local runner ignored signal
    runner=$(started_bash is_runner)
    ignored=$(sed -n 's/^SigIgn:\s*//p' "/proc/$runner/status")
    # Bits 0, 1, 2 and 14: signals 1, 2, 3 and 15.
    (((0x${ignored:-0} & 0x4007) == 0x4007)) || fail "runner-signalled: the runner (process" \
        "${runner:-not found}) ignores not all of SIGHUP, SIGINT, SIGQUIT and SIGTERM: SigIgn $ignored"
    for signal in HUP INT QUIT TERM; do
        kill "-$signal" ${runner:+"$runner"} 2>/dev/null || true
    done
    kill -TERM "$1"
}
# Resumes the stopped stand-in once the script $1 has let go of the pipe whose end tells the runner
# that the script has ended: a killed script holds it until the kernel has done with it, one ended
# by a signal it handles until its way out closes it. One that stops as the run starts is left to
# the runner, which resumes it as it ends the run's session.
resume_stand_in_once_let_go() {
    await_until "$patience" lets_go_of_runner_pipe "$1" \
        || fail "$ending: the script still holds the runner's pipe $patience s after its signal"
    resume_stand_in
}
# Sends the signal $1 to the script $2 alone, as kill, timeout or an IDE do, while its build runs:
# the script and the build must end, and the run must not start. A build that outlived the script
# fails the ending, and so does one that the runner has not ended once the script has let go of
# the runner's pipe; only then does it go on, as a build goes on by itself. A killed script ends
# nothing itself: the build must end after it, untouched.
end_script_while_building() {
    local build
    build=$(<"$work/stalled/pid")
    kill "-$1" "$2"
    [[ $1 != KILL ]] || return 0
    await_until "$patience" succeeds_or_ended "$2" lets_go_of_runner_pipe "$2" \
        || fail "$ending: the script neither ended nor let go of its runner's pipe $patience s" \
            "after its SIG$1"
    if has_ended "$2" && ! has_ended "$build"; then
        fail "$ending: the build (process $build) still runs after the script ended"
    fi
    # Resumed, the build would run to its end, which a runner that waits for the build alone
    # also takes for the end of its step.
    await_until "$patience" recorded_ending "$build" \
        || fail "$ending: the runner did not end the build (process $build) once the script had" \
            "let go of its pipe: it waits for the build alone"
    resume_stand_in
}
# Whether the recorder has told how the process $1 ended.
recorded_ending() { grep -qs "^[^ ]* $1 " "$program_endings"; }
# Kills the runner of the script $1 alone while the run's first folder, or the run's first process,
# is stopped. The folder's stand-in then goes on: the keeper must remove that folder, which the
# runner could not tell it of. The first process, not yet in a session of its own, stays stopped,
# and the script is ended: the keeper must take that process for the run's, and end the run, which
# it resumes.
kill_runner_while_starting() {
    local runner
    runner=$(started_bash is_runner)
    kill -KILL "$runner"
    await_end_of "$runner" "$patience" || fail "$ending: the runner did not end on its SIGKILL"
    if [[ $ending == runner-killed-starting-run ]]; then
        kill -TERM "$1" 2>/dev/null || true
    else
        resume_stand_in
    fi
}
# Whether the process $1 holds no descriptor of the pipe the runner reads (its descriptor 3).
lets_go_of_runner_pipe() {
    local pipe descriptor
    pipe=$(readlink "/proc/$(started_bash is_runner)/fd/3") || return 1
    for descriptor in "/proc/$1/fd/"*; do
        [[ $(readlink "$descriptor" 2>/dev/null) != "$pipe" ]] || return 1
    done
}
# Kills the runner of the script as pkill -9 -f run.sh, which its command line does not name,
# would not, and then every process whose command line names run.sh: the keeper, which the runner
# tells what the run is made of, ends the run.
kill_script_and_runner() {
    kill -KILL "$(started_bash is_runner)"
    signal_command_lines KILL run.sh
}
# On a busy machine the bus and the script $1 may run only after Lumis has ended, so NorvikAux
# learns late that Lumis has: here the bus goes on 2 seconds later, the script 2 seconds after it.
end_lumis_on_busy_machine() {
    local bus
    bus=$(started_pid dbus-daemon)
    kill -STOP "$1" "$bus"
    signal_program TERM Lumis
    sleep 2
    kill -CONT "$bus"
    sleep 2
    kill -CONT "$1"
}
# Kills Lumis, with NorvikAux gone: a bus that waited for the lasting service would run on for at
# least 10 seconds by the clock after Lumis ended, however busy the machine; one that does not
# ends as soon as it sees Lumis end, which the kill makes at once.
end_lumis_beside_lasting_service() {
    local took
    took=$(microseconds_until_end KILL "$(started_pid Lumis)" "$(started_pid dbus-daemon)")
    ((took < 10000000)) || fail "lumis-killed-lasting-service: the bus ended" \
        "$((took / 1000)) ms after Lumis was killed, as if it waited for the lasting service"
}
# Sends SIGTERM to the script $1 alone. Its runner hands the bus script its SIGTERM as soon as it
# has started its command, which it has: a runner that missed that, and waited out the 40 seconds
# by the clock that it gives a bus script still starting, would end Lumis only after those.
terminate_script_beside_lumis() {
    local took
    took=$(microseconds_until_end TERM "$1" "$(started_pid Lumis)")
    ((took < 40000000)) || fail "terminate: Lumis ended $((took / 1000)) ms after the script's" \
        "SIGTERM, as if the runner waited out the bus script's start"
}
# Sends the signal $1 to the process $2 and prints how many microseconds later the process $3 had
# ended, or the patience ran out. The clock starts at the signal, once both are found: finding the
# processes takes long on a busy machine.
microseconds_until_end() {
    local began
    began=$(microseconds)
    kill "-$1" "$2"
    await_end_of "$3" "$patience" || true
    microseconds "$began"
}
# What the script prints, however it ended: the lookup set-up's line (the database created, or
# there already) and the bus's notes of the services it starts, or of one the ending terminated as
# it started. Ended by a signal, even SIGKILL, the script has nothing more to say: its runner ends
# the rest in order. Anything else reads like a fault: a program's message ("The X11 connection
# broke"), the shell's word on a killed job, dbus-run-session's word on its bus ending first, the
# bus's word on a service that failed otherwise.
expected_output=(-e '^(Created the|The) lookup database of server ' "${bus_start_notes[@]}"
    "${bus_ended_start_notes[@]}")
# Killed alone, the bus script leaves what it ran to the runner, which can no longer end it in
# order: xvfb-run says its program was killed and ends the display, which Lumis sees go.
killed_bus_script_output=(-e '^Killed$' -e '^The X11 connection broke ')
# Fails when the output of the ending $1 holds more than expected_output.
check_output() {
    local unexpected expected=("${expected_output[@]}")
    [[ $1 != bus-script-killed ]] || expected+=("${killed_bus_script_output[@]}")
    unexpected=$(grep -vE "${expected[@]}" "$work/$1.log" || true)
    [[ -z $unexpected ]] || fail "$1: the script printed what reads like a fault:" "$unexpected"
}
# Waits up to patience for the script $1 to end, reaps it and checks its status; when it does not
# end, fails naming the ending $2 and kills it.
await_script_end() {
    local status=0 expected
    if ! await_end_of "$1" "$patience"; then
        fail "$2: the script did not end within $patience s"
        kill -KILL -- "-$1" 2>/dev/null || true
    fi
    wait "$1" || status=$?
    check_script_status "$2" "$status"
    expected=$(expected_status "$2")
    [[ -z $expected || $status == "$expected" ]] \
        || fail "$2: the script ended with status $status, not $expected"
    script=
}
# The status the script ends with where the ending $1 decides it: that of a program the signal
# ends (128 and its number), or a failure where the runner was killed, as the run's status went
# with it.
expected_status() {
    case $1 in
        hangup | hangup-building) echo 129 ;;
        interrupt | interrupt-building) echo 130 ;;
        terminate | terminate-building | runner-killed-starting-run \
            | terminate-starting-bus-script | terminate-starting-env-bus-script) echo 143 ;;
        runner-killed | runner-killed-making-folders) echo 1 ;;
    esac
}
# The programs of the build that the ending $1 lets run, each of which the record must name: the
# build and the lookup set-up, which come before the run's folders are made, and Lumis and
# NorvikAux where the run got as far as them. Ctrl+\ pressed from the start ends it anywhere.
run_programs() {
    case $1 in
        quit-at-start) ;;
        *-building) echo build-stand-in ;;
        *-making-folders | *-starting-*) echo build-stand-in lumis-lookup-setup ;;
        *) echo build-stand-in lumis-lookup-setup Lumis NorvikAux ;;
    esac
}
# Starts scripts/run.sh for the ending $1 in the temporary folder $2, as a job of its own, with
# the slow sleep where its waits are told apart so, and the stand-ins where it is ended as it
# starts, with the one that stops there.
start_run() {
    local launch=("${run[@]}" TMPDIR="$2")
    case $1 in
        lumis-killed-norvikaux-stopped | lumis-killed-no-reaper | terminate-stubborn-service \
            | bus-script-killed)
            launch+=(PATH="$slow_sleep:$PATH") # env sets the later of two values
            ;;
        *-building) launch+=(PATH="$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=build) ;;
        *-making-folders) launch+=(PATH="$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=mktemp) ;;
        runner-killed-starting-run)
            launch+=(PATH="$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=setsid)
            ;;
        *-starting-bus-script)
            launch+=(PATH="$late_bus_script:$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=bus-script)
            ;;
        *-starting-env-bus-script)
            launch+=(PATH="$env_bus_script:$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=env-bus-script)
            ;;
        *-starting-run) launch+=(PATH="$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=env) ;;
        *-starting-display) launch+=(PATH="$stand_ins:$PATH" LUMIS_RUN_ENDING_STALL=Xvfb) ;;
        quit-at-start) launch+=(PATH="$stand_ins:$PATH" "${pressing_quit_from_start[@]}") ;;
    esac
    [[ $1 != lumis-killed-no-reaper ]] || launch+=("$not_reaping_parent")
    rm -rf "$work/"{stalled,run-started,xvfb,spawned,display-signalled,bus-script-*,runner-slept} \
        "$work/first-untold" "$work/env-bus-script-terminated" \
        "$program_endings"
    "${launch[@]}" "$checkout/scripts/run.sh" >"$work/$1.log" 2>&1 {test_alive}>&- &
}
# Checks what the ending $1 left that only the stand-ins and the spawning service tell: the run
# started once the script had ended as the folders were made; the display's lock and socket of
# an Xvfb that a run started as it was ended, which the test then removes; the process that the
# spawning service started as it took its SIGTERM not ended by SIGTERM.
check_stand_ins() {
    local xvfb display_files
    if [[ $1 == @(*-building|*-making-folders) && -e $work/run-started ]]; then
        fail "$1: the run started although the script had ended before it"
    fi
    if [[ $1 == @(*-start*|quit-at-start) && -s $work/xvfb ]]; then
        while read -r xvfb; do
            mapfile -t display_files < <(run_files_left "$xvfb")
            ((${#display_files[@]} == 0)) || fail "$1: the run's display left: ${display_files[*]}"
            rm -f "${display_files[@]}"
        done <"$work/xvfb"
    fi
    if [[ -e $work/display-signalled ]]; then
        fail "$1: the runner's first round signalled Xvfb while the bus script was still to start" \
            "on it: $(<"$work/display-signalled")"
    fi
    if [[ -e $work/bus-script-terminated ]]; then
        fail "$1: the bus script, started after the runner's first round had looked, had a" \
            "SIGTERM before its turn"
    fi
    if [[ -e $work/bus-script-taken-for-commanding ]]; then
        fail "$1: the runner sent the bus script its SIGTERM as the bus script was starting, taking" \
            "a child whose command line is empty for its command"
    fi
    if [[ -e $work/env-bus-script-terminated ]]; then
        fail "$1: the runner took the bus script, run as /usr/bin/env bash" \
            "scripts/with-build-bus.sh, for another program, and sent it a SIGTERM before its turn"
    fi
    if [[ -e $work/first-untold ]]; then
        fail "$1: the run's first process ran setsid before it told the keeper of itself: a runner" \
            "killed between its fork and its own word would leave the run unknown to the keeper"
    fi
    if [[ $1 == *-starting-bus-script && ! -e $work/bus-script-resumed ]]; then
        fail "$1: the bus script never started"
    fi
    if [[ $1 == terminate-spawning-service && $(cat "$work/spawned" 2>/dev/null) != 143 ]]; then
        fail "$1: the process the service started as it took its SIGTERM, once the run's session" \
            "was being ended, did not end by a SIGTERM of its own: status" \
            "'$(cat "$work/spawned" 2>/dev/null)' (143 is SIGTERM's)"
    fi
}

# The runs' temporary folder; one ending runs in a folder in it whose path holds a blank. On its
# way out, also when ended itself, the test ends what the current ending started before it
# removes the folder, which holds the display's key folder.
tmp=$(mktemp -d -t lumis-run-ending.XXXXXX)
# The guardian does the same once this test has ended, however it ended, and removes what a run
# killed with the test's tree leaves outside that folder. It is in a session of its own and
# reparented away from the test, so nothing that ends the test's tree or group reaches it, and it
# reads from a pipe that only the test holds open (what the test starts for longer than a moment
# does not keep it) the current run's script and run_files, a line each run, and an empty line
# once the run is over, until the pipe's end. Its output goes nowhere: CTest waits for the end of
# the test's.
guard() {
    local line run= left
    while read -r line; do
        run=$line
    done
    script=${run%% *}
    end_left
    mapfile -t left < <(run_files_left "${run#* }")
    rm -rf "$tmp" "${left[@]}"
}
exec {test_alive}> >(exec setsid -f bash -c "$(declare -p marker patience tmp work
declare -f guard end_left resume_stand_in signal_started started await_nothing_started await_end_of has_ended
declare -f nothing_started await_until run_files_left); guard" >/dev/null 2>&1)
trap 'trap "" HUP INT TERM ALRM PIPE; end_left || true; rm -rf "$tmp"' EXIT
# Each ending trap first ignores the ending signals: bash 5.2 may crash where a second one comes
# while the first one's trap runs (see trap_ending_signals in scripts/processes.sh).
for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the exit status is fixed now
    trap "trap '' HUP INT TERM ALRM; exit $((128 + $(kill -l "$signal")))" "$signal"
done
# The endings done so far, each with the seconds it took.
took=()
endings_took() {
    local IFS=, all
    all=${took[*]:-none}
    echo "${all//,/, }"
}
# The test keeps its own time: CTest's timeout less what it may need to end a run and report, a
# call to the bus under way and then end_left. When that time is up, the watch says what the test
# was waiting for and sends it SIGALRM, on which it fails, naming the endings it had no time for,
# and ends its run, before CTest would kill it without a word.
out_of_time() {
    trap '' HUP INT TERM ALRM
    fail "${ending:-}: the test's own time ran out, $SECONDS s after it started. The endings" \
        "done took: $(endings_took); not run: ${endings[*]:index + 1}"
    exit 1
}
trap out_of_time ALRM
keep_own_time $((60 + 2 * patience + 20)) ALRM
# Job control: the script runs as a process group of its own, as in a terminal, and SIGINT is
# not ignored in it.
set -m
for index in "${!endings[@]}"; do
    ending=${endings[index]}
    began=$SECONDS
    rm -rf "${tmp:?}/"* # each ending starts from an empty folder
    run_tmp=$tmp
    if [[ $ending == lumis-killed-blank-tmpdir ]]; then
        run_tmp="$tmp/with blank"
        mkdir "$run_tmp"
    fi
    start_run "$ending" "$run_tmp"
    script=$!
    if ! await_ending_point "$script" "$ending"; then
        fail "$ending: the script did not get as far as the ending needs: it waited for" \
            "$(ending_point "$ending"); running: $(started | tr '\n' ' ')" \
            "$(cat "$work/$ending.log")"
        end_left || true
        continue
    fi
    files=
    [[ " ${starting_endings[*]} " == *" $ending "* ]] || files=$(run_files)
    echo "$script $files" >&"$test_alive"
    prepare_ending "$ending" || fail "$ending: what the ending runs into was not set up"
    end_run "$script" "$ending"
    await_script_end "$script" "$ending"
    # A killed script ends nothing itself: what it started ends after it, and so does what
    # presses Ctrl+\.
    if [[ $ending == @(script-killed|job-killed|bus-script-killed|script-and-runner-killed) \
        || $ending == @(script-killed-building|script-killed-making-folders|quit-at-start) ]]; then
        await_nothing_started "$patience" || true
    fi
    left=$(started)
    [[ -z $left ]] || fail "$ending: still running after the script ended: ${left//$'\n'/, }"
    check_output "$ending"
    end_left || fail "$ending: still running $patience s after the test's SIGTERM and SIGCONT," \
        "then killed: ${outlived//$'\n'/, }"
    # shellcheck disable=SC2046 # the programs' names
    check_program_endings "$ending" "$program_endings" $(run_programs "$ending")
    echo >&"$test_alive"
    left=$(find "$run_tmp" -mindepth 1)
    [[ -z $left ]] || fail "$ending: left in the temporary folder: ${left//$'\n'/, }"
    left=$(run_files_left "$files")
    [[ -z $left ]] || fail "$ending: left outside the temporary folder: ${left//$'\n'/, }"
    check_stand_ins "$ending"
    took+=("$ending $((SECONDS - began)) s")
done
echo "The endings took: $(endings_took)."

finish "scripts/run.sh ended everything it started, however it ended."
