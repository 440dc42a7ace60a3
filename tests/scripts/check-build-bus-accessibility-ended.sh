#!/usr/bin/env bash
# Runs check-build-bus-accessibility.sh as a terminal runs a command, in a process group of its
# own, and ends it once Lumis runs there: from its terminal, with Ctrl+C, Ctrl+\ and the terminal
# closing (SIGINT, SIGQUIT and SIGHUP to that group), and as CTest ends a test out of time
# (SIGKILL to the test alone). Each time the test must end with the status of that signal, and
# then nothing it started may run, no socket of its stand-in buses may be left, and the record of
# how its programs ended must name Lumis, not ended by a fault signal; its working
# shell, where the test does its work, catches none of SIGHUP, SIGINT and SIGTERM.
#
# Usage: check-build-bus-accessibility-ended.sh BUILD-FOLDER WORK-FOLDER REPOSITORY STAND-IN
#        ENDING-RECORDER
set -euo pipefail
build=$1 work=$2 repository=$3 stand_in=$4 recorder=$5
source "$repository/scripts/processes.sh"
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/program-endings.sh"
source "$(dirname "$0")/own-time.sh"

rm -rf "$work"
mkdir -p "$work"
test_script=$(dirname "$0")/check-build-bus-accessibility.sh
tested=
# Whatever happens, what the test under way started ends with this one.
trap 'trap "" HUP INT QUIT TERM PIPE; [[ -z $tested ]] || end_all_of "$tested"' EXIT
trap_ending_signals
keep_own_time 60

# Ends what the test $1 started: the run and the stand-in desktop, each known by its marker.
end_all_of() {
    local marker
    for marker in "LUMIS_BUILD_BUS_ACCESSIBILITY=$1" "LUMIS_BUILD_BUS_ACCESSIBILITY_DESKTOP=$1"; do
        signal_started TERM
        await_nothing_started 10 || signal_started KILL
    done
}
# Prints what the test $1 left running, both of its run and of its stand-in desktop.
left_running() {
    local marker
    for marker in "LUMIS_BUILD_BUS_ACCESSIBILITY=$1" "LUMIS_BUILD_BUS_ACCESSIBILITY_DESKTOP=$1"; do
        started
    done
}
nothing_left_running() { [[ -z $(left_running "$1") ]]; }
# Prints the sockets of the buses named in the file $1 (addresses) that are left.
sockets_left() {
    local address path
    for address in $(<"$1"); do
        path=${address#unix:path=}
        path=${path%%,*}
        [[ ! -e $path ]] || echo "$path"
    done
}

# Fails the row $1 where the working shell of the test $2 catches SIGHUP, SIGINT or SIGTERM: bash
# would run such a trap as part of a substitution the work expands, and end with status 2, not the
# signal's.
check_working_shell_traps() {
    local shell caught
    shell=$(working_shell "$2")
    caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/${shell:-none}/status" 2>/dev/null) || true
    if [[ -z $caught ]]; then
        fail "$1: the test's working shell was not found"
    elif ((0x$caught & (1 << 0 | 1 << 1 | 1 << 14))); then # SIGHUP, SIGINT, SIGTERM
        fail "$1: the test's working shell (process $shell) catches some of SIGHUP, SIGINT and" \
            "SIGTERM (SigCgt $caught): traps of its own would end it with status 2"
    fi
}

# The working shell of the test $1: the child of the test that holds the work marker (its
# subshells hold it too, as the environment it started with).
working_shell() {
    local pid name
    while read -r pid name; do
        [[ $(process_stat_field "$pid" 2) != "$1" ]] || { echo "$pid"; return; }
    done < <(marker=LUMIS_BUILD_BUS_ACCESSIBILITY_WORK=$1 started)
}

# Fails the row $1 where the test whose work folder is $2 left no record of how its rows' programs
# ended, or one that names no Lumis or a program ended by a fault signal. Killed, the test's work
# goes on until its guard ends it, and may start a row or finish one.
check_recorded_rows() {
    local records record
    records=("$2"/*.program-endings)
    [[ -e ${records[0]} ]] || fail "$1: the test left no record of how its programs ended in $2"
    for record in "${records[@]}"; do
        [[ ! -e $record ]] || check_program_endings "$1" "$record" Lumis
    done
}

# Each row: its name, the signal, what it is sent to (the test's process group, as a terminal
# sends it, or the test alone), the status of a program it ends.
while read -r -u 9 row signal to status; do
    files=$work/$row
    set -m
    bash "$test_script" "$build" "$files" "$repository" "$stand_in" "$recorder" >"$files.log" 2>&1 &
    set +m
    tested=$!
    # shellcheck disable=SC2034 # the marker that has_started reads
    marker=LUMIS_BUILD_BUS_ACCESSIBILITY=$tested
    if ! await_while_runs "$tested" 120 has_started Lumis; then
        fail "$row: Lumis did not start within 120 s; the test printed: $(<"$files.log")"
    fi
    check_working_shell_traps "$row" "$tested"
    target=$tested
    [[ $to == process ]] || target=-$tested
    kill "-$signal" -- "$target" 2>/dev/null || true
    ended=0
    wait "$tested" || ended=$?
    [[ $ended == "$status" ]] || fail "$row: the test ended with status $ended, not $status"
    await_until 60 nothing_left_running "$tested" \
        || fail "$row: still running 60 s after the test ended: $(left_running "$tested")"
    if [[ ! -f $files/desktop-buses ]]; then
        fail "$row: the test named no stand-in bus; it printed: $(<"$files.log")"
    else
        left=$(sockets_left "$files/desktop-buses")
        [[ -z $left ]] || fail "$row: the stand-in buses' sockets were left: ${left//$'\n'/ }"
    fi
    end_all_of "$tested"
    tested=
    check_recorded_rows "$row" "$files"
done 9<<'ROWS'
ctrl-c              INT   group    130
ctrl-backslash      QUIT  group    131
terminal-closed     HUP   group    129
killed              KILL  process  137
ROWS

finish "Ended from its terminal or killed, check-build-bus-accessibility.sh ended what it started \
and left no socket of its stand-in buses."
