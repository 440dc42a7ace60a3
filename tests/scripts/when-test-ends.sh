# shellcheck shell=bash
# Sourced by the script tests that leave something behind unless they clean up as they end: a
# trap never runs where the test is killed, as CTest kills a test out of time.
#
# when_test_ends COMMAND: runs the bash command line COMMAND once this shell has ended, however
# it ended, and every program it started has too, save those started with {test_lives}>&-: each
# holds the write end of a pipe whose reader runs COMMAND at its end. The reader runs in a
# session of its own, which no signal of the test's terminal reaches, its output discarded: CTest
# waits for the test's output to close.
when_test_ends() {
    # shellcheck disable=SC2016,SC2034 # the reader's own command line; the callers' descriptor
    exec {test_lives}> >(exec setsid -f bash -c 'cat >/dev/null; eval "$1"' when-test-ends "$1" \
        >/dev/null 2>&1)
}
