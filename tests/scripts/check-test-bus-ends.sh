#!/usr/bin/env bash
# Starts the tests' bus daemon (test-dbus/dbus-daemon of the build folder) as dbus-run-session
# does, from a parent that is then killed (SIGKILL, which a closing terminal's SIGHUP amounts to
# for dbus-run-session, as it only tells the daemon to read its configuration again): the daemon
# ends with that parent, and none is left running.
#
# Usage: check-test-bus-ends.sh BUILD-FOLDER [DAEMON [SECONDS]]
# DAEMON (the tests' daemon by default) is started in its place, and may run on for SECONDS (60)
# after its parent was killed: check-script-checks.sh has it refuse a daemon that outlives it.
set -euo pipefail
build=$1 daemon_program=${2:-$1/test-dbus/dbus-daemon} bound=${3:-60}
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/when-test-ends.sh"

# Every process the test starts holds the marker.
marker=LUMIS_TEST_BUS_ENDS=$$-$SRANDOM
when_test_ends "$(declare -p marker
declare -f signal_started started)
signal_started KILL"

# The parent prints its process id, then waits for the daemon, as dbus-run-session does; the
# daemon prints its address once it listens.
exec {output}< <(env "$marker" bash -c 'echo "$$"; "$@" & wait' test-bus-parent \
    "$daemon_program" --config-file="$build/test-dbus/session.conf" --nofork \
    --print-address {test_lives}>&-)
read -r -u "$output" parent
if ! read -r -t 120 -u "$output" _; then
    fail "the tests' bus daemon ended, or did not listen within 120 s"
else
    daemon=$(children "$parent") || true
    if [[ ! $daemon =~ ^[0-9]+$ ]]; then
        fail "the tests' bus daemon is not the one child of its parent (process $parent):" \
            "$(started | tr '\n' ' ')"
    else
        kill -KILL "$parent"
        await_end_of "$daemon" "$bound" || fail "the tests' bus daemon (process $daemon) ran on" \
            "$bound s after its parent was killed: $(started | tr '\n' ' ')"
    fi
fi

finish "The tests' bus daemon ended with its parent."
