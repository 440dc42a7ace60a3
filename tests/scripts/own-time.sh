# shellcheck shell=bash
# Sourced by the script tests, after marked-processes.sh: a test keeps its own time, below CTest's
# timeout (LUMIS_TEST_TIMEOUT), which kills a test without a word. Once that time is up, a watch
# beside the test says what the test was waiting for (each pause of await_until names its wait,
# also in a subshell or a shell the test started) and sends the test a signal, on which the test
# ends what it started. The watch writes to the test's error output, which it lets go within a
# second of the test's end, and holds nothing else of the test's; it is no child of the test.
#
# keep_own_time SECONDS [SIGNAL]: the test's own time is CTest's timeout less SECONDS, what it
# needs to end once signalled with SIGNAL (TERM when none is given); none without a timeout, or
# where it leaves no time.
keep_own_time() {
    [[ -n ${LUMIS_TEST_TIMEOUT:-} ]] && ((LUMIS_TEST_TIMEOUT > $1)) || return 0
    # Not a child of the test, whose wait for all its children it would hold up.
    (watch_own_time "$$" $((LUMIS_TEST_TIMEOUT - $1)) "$1" "${2:-TERM}" </dev/null >/dev/null &)
}
watch_own_time() {
    local descriptor wait
    trap '' HUP INT QUIT TERM # it ends with the test
    for descriptor in "/proc/$BASHPID/fd/"*; do
        descriptor=${descriptor##*/}
        ((descriptor <= 2)) || eval "exec $descriptor>&-"
    done
    until ((SECONDS >= $2)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 1
    done
    wait=$(awaited "$1")
    kill -0 "$1" 2>/dev/null || return 0
    echo "FAIL: the test's own time ran out, $2 s after it started (CTest's timeout less the $3 s" \
        "it needs to end); it was $wait" >&2
    kill "-$4" "$1" 2>/dev/null || true
}
# Prints the wait under way in the process $1 or a process of its tree, as its pause names it,
# looking for a few seconds (the wait's check runs between its pauses); or, where none is, what
# that tree runs.
awaited() {
    local attempt cmdline process
    for ((attempt = 0; attempt < 30; ++attempt)); do
        for cmdline in /proc/[0-9]*/cmdline; do
            IFS= read -rd '' process 2>/dev/null <"$cmdline" || continue
            cmdline=${cmdline%/cmdline}
            if [[ $process == awaiting* ]] && descends_from "${cmdline#/proc/}" "$1"; then
                echo "$process"
                return
            fi
        done
        sleep 0.1
    done
    echo "in none of its waits, running: $(tree_programs "$1")"
}
# Prints the programs' names of the process $1 and of its tree.
tree_programs() {
    local stat process name
    for stat in /proc/[0-9]*/stat; do
        process=${stat%/stat}
        process=${process#/proc/}
        descends_from "$process" "$1" && read -r name 2>/dev/null <"/proc/$process/comm" \
            && echo -n "$name "
    done
}
# Whether the process $1 is the process $2 or one of its tree.
descends_from() {
    local process=$1
    until [[ $process == "$2" ]]; do
        process=$(process_stat_field "$process" 2)
        [[ -n $process && $process != 0 ]] || return 1
    done
}
