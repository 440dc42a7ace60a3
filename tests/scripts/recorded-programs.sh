# shellcheck shell=bash
# Sourced by desktop-session-probe.sh and check-test-desktops.sh, after marked-processes.sh: a
# program recorded as "NAME PID START" (START its start time, in clock ticks since boot, as the
# number may be given again once it has ended), or "NAME missing" when it was not found.

# Prints the line of the program $1, whose process id the command that follows prints.
record_program() {
    local pid start=
    pid=$("${@:2}" 2>/dev/null) && start=$(start_time "$pid")
    if [[ -n $start ]]; then
        echo "$1 $pid $start"
    else
        echo "$1 missing"
    fi
}
# Prints the start time of the process $1, nothing once it has ended.
start_time() { has_ended "$1" || process_stat_field "$1" 20; }
# Prints the lines of the programs recorded in the files that follow that still run, each after
# its file's name.
still_running() {
    local programs name pid start
    for programs; do
        while read -r name pid start; do
            [[ $pid == missing || $(start_time "$pid") != "$start" ]] \
                || echo "${programs##*/}: $name $pid"
        done <"$programs"
    done
}
