#!/usr/bin/env bash
# Runs a test of the suite through CTest as a terminal runs a command, in a process group of its
# own, and ends it from that terminal while the test's session bus runs: with Ctrl+C, Ctrl+\ and
# the terminal closing (SIGINT, SIGQUIT and SIGHUP to that group). Each time, once the test has
# ended, nothing it started runs and it left nothing behind: not the socket of its bus, nor
# anything in the temporary folder (TMPDIR) CTest ran with, one of this run's own, where a test
# without a temporary folder of its own would leave its folders. The tests: one that starts a
# session bus of its own (PrivateSessionBus) and keeps it all its run, one that runs inside one
# (dbus-run-session) for minutes. The test is stopped as soon as its bus listens and resumed once
# the signal is sent, so the signal finds the bus running however quickly the test goes.
#
# Usage: check-tests-interrupted.sh BUILD-FOLDER WORK-FOLDER CTEST
set -euo pipefail
build=$1 work=$2 ctest=$3
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/when-test-ends.sh"

rm -rf "$work"
mkdir -p "$work"
# Every process the test under way started holds the marker.
marker=LUMIS_TESTS_INTERRUPTED=$$
# Ends what the tests started: those stopped take their signal once resumed.
end_started() {
    signal_started TERM
    signal_started CONT
    await_nothing_started 30 || signal_started KILL
}
when_test_ends "$(declare -p marker
declare -f end_started signal_started started await_nothing_started await_until nothing_started)
end_started"
# A test ended by Ctrl+\ would dump its core in the build folder where the caller allows it.
ulimit -c 0

# Prints the paths of the sockets that the process $1 listens on; an abstract socket's name
# begins with @. /proc/net/unix: Num RefCount Protocol Flags Type St Inode Path, a listening
# socket's flags 00010000.
listening_sockets() {
    local fd link inodes=" " flags inode path
    for fd in "/proc/$1/fd/"*; do
        link=$(readlink "$fd" 2>/dev/null) || continue
        [[ $link != socket:* ]] || inodes+="${link//[!0-9]/} "
    done
    while read -r _ _ _ flags _ _ inode path; do
        [[ $flags != 00010000 || -z $path || $inodes != *" $inode "* ]] || echo "$path"
    done </proc/net/unix
}
# Prints the ids of the started processes that run the program $1: a process the program or its
# bus forks to start another program goes by its parent's name until it runs that program.
started_pids() {
    local pid name
    while read -r pid name; do
        [[ $name != "$1" ]] || echo "$pid"
    done < <(started)
}
# Prints the sockets of the test's bus, once its program ($1) and that bus listening run.
bus_sockets() {
    local bus sockets=''
    has_started "$1" dbus-daemon || return 1
    for bus in $(started_pids dbus-daemon); do
        sockets+=$(listening_sockets "$bus")$'\n'
    done
    sockets=$(sort -u <<<"$sockets")
    [[ -n ${sockets//$'\n'/} ]] && echo "${sockets#$'\n'}"
}
# Prints, on one line, what a try sees of the test: each started process with its state letter
# (T stopped, Z ended), and each bus daemon with the sockets it listens on.
seen_of_test() {
    local pid name processes=() daemons=() sockets
    while read -r pid name; do
        processes+=("$pid $name ($(process_state "$pid"))")
        [[ $name == dbus-daemon ]] || continue
        sockets=$(listening_sockets "$pid")
        daemons+=("$pid listening on ${sockets:-nothing}")
    done < <(started)
    echo "its processes: $(joined "${processes[@]}"); its bus daemons: $(joined "${daemons[@]}")"
}
# Prints the lines that follow on one line, separated by commas, or "none".
joined() {
    local line
    (($# > 0)) || { echo none; return; }
    printf -v line '%s, ' "${@//$'\n'/ }"
    echo "${line%, }"
}

# Runs the test $2 of the row $1 through CTest, stops it once its bus listens, sends the signal $3
# to CTest's group and checks what the test left. Fails where the test could be stopped with its
# bus listening; answers 2, having checked what that try left and said what it saw once the test
# was stopped, where it could not be, and keeps that in "seen".
interrupt_test() {
    local row=$1 test=$2 signal=$3 run programs sockets socket left
    seen=''
    set -m
    # A test program that Ctrl+\ ends has QtTest run gdb for its stack first, which on a busy
    # machine outlasts the wait below; what the program leaves running is what is checked here.
    # shellcheck disable=SC2154 # when_test_ends opened it
    env "$marker" QTEST_DISABLE_STACK_DUMP=1 TMPDIR="$files.tmp" "$ctest" --test-dir "$build" \
        -R "^$test\$" >"$files.log" 2>&1 {test_lives}>&- &
    set +m
    run=$!
    if ! await_while_runs "$run" 120 bus_sockets "$test" >/dev/null; then
        fail "$row: $test's bus did not listen within 120 s; CTest printed: $(<"$files.log")"
        return 0
    fi
    mapfile -t programs < <(started_pids "$test")
    kill -STOP "${programs[@]}" 2>/dev/null || true
    sockets=$(bus_sockets "$test") || seen=$(seen_of_test)
    kill "-$signal" -- "-$run" 2>/dev/null || true
    kill -CONT "${programs[@]}" 2>/dev/null || true
    wait "$run" || true
    await_nothing_started 60 || fail "$row: still running 60 s after CTest ended: $(started)"
    # What was left is removed once told; an abstract socket (@) leaves nothing.
    while read -r socket; do
        [[ $socket == /* ]] || continue
        [[ ! -e $socket ]] || fail "$row: the socket of $test's bus was left: $socket"
        rm -f "$socket"
    done <<<"$sockets"
    left=$(find "$files.tmp" -mindepth 1 -maxdepth 1 -print)
    [[ -z $left ]] || fail "$row: $test left in the temporary folder: ${left//$'\n'/ }"
    [[ -n $seen ]] || return 0
    echo "$row: $test's bus listened, but not once its processes ${programs[*]} were stopped;" \
        "then $seen" >&2
    return 2
}

# Each row: its name, the test (its program's name), the signal. On a loaded machine a test found
# with its bus listening is not always found so again once stopped; the row then tries again, up
# to three times.
while read -r -u 9 row test signal; do
    files=$work/$row
    mkdir "$files.tmp"
    for attempt in 1 2 3; do
        status=0
        interrupt_test "$row" "$test" "$signal" || status=$?
        end_started
        ((status == 2)) || break
        ((attempt < 3)) || fail "$row: $test could not be stopped with its bus listening in" \
            "three tries; the last saw, once it was stopped, $seen; CTest printed: $(<"$files.log")"
    done
done 9<<'ROWS'
own-bus-ctrl-c                tst_auxrecovery  INT
own-bus-ctrl-backslash        tst_auxrecovery  QUIT
own-bus-terminal-closed       tst_auxrecovery  HUP
inside-bus-ctrl-c             tst_auxflood     INT
inside-bus-ctrl-backslash     tst_auxflood     QUIT
inside-bus-terminal-closed    tst_auxflood     HUP
ROWS

finish "Ended from its terminal, a test left nothing running, and neither its bus's socket nor a \
folder of its own in the temporary folder."
