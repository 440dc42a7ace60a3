# shellcheck shell=bash
# Sourced by the script tests that end a run, after failures.sh: the run's programs of the build
# run under ending_recorder, which appends how each ended to a record file, and a row fails when
# one of them, or the script itself, ended by a fault signal: a crash prints nothing where the
# row looks, and its core file lands where it does not.

# The statuses of a program that a fault signal ends (128 and its number on Linux).
declare -A fault_signal_of=([132]=SIGILL [134]=SIGABRT [135]=SIGBUS [136]=SIGFPE [139]=SIGSEGV)

# Writes at $1 a program that runs the program $2 under the recorder $3, which records in the
# file $4. The recorder replaces it at once: the program's process is the recorder's child.
write_recorded_program() {
    mkdir -p "${1%/*}"
    printf '#!/bin/sh\nexec %q %q %q "$@"\n' "$3" "$4" "$2" >"$1"
    chmod +x "$1"
}
# Fails the row $1 for each program recorded in the file $2 that a fault signal ended, naming
# the program and the signal, and for each program named after it that the record does not name:
# that program ran without the recorder, so how it ended went unseen. The record stays: a test
# that ends the row's test reads it too.
check_program_endings() {
    local name pid how signal recorded=' ' program
    if [[ -e $2 ]]; then
        while read -r name pid how signal; do
            recorded+="$name "
            [[ $how != signal || " ${fault_signal_of[*]} " != *" $signal "* ]] \
                || fail "$1: $name (process $pid) ended by $signal"
        done <"$2"
    fi
    for program in "${@:3}"; do
        [[ $recorded == *" $program "* ]] || fail "$1: $program ran, but the record of how the" \
            "run's programs ended names no $program (it names:${recorded% }): it ran without" \
            "the recorder"
    done
}
# Fails the row $1 when its script's status $2 is that of a program a fault signal ended: the
# script's shell crashed, or handed on the status of a program that did.
check_script_status() {
    [[ -z ${fault_signal_of[$2]:-} ]] \
        || fail "$1: the script ended with status $2, as a program ended by ${fault_signal_of[$2]}"
}
