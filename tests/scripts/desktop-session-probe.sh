#!/usr/bin/env bash
# The one test of the build folder that check-test-desktops.sh hands scripts/test-desktops.sh:
# records what a test run from a desktop's terminal sees, once for each session, in the order
# the sessions run, in the folder $1: N.environment (its environment, as env -0 prints it),
# N.programs (the programs of its session, "NAME PID START" each, or "NAME missing" for one not
# found) and N.survivors (the programs of the earlier sessions that still run). Its session's
# programs are the X server of DISPLAY, the session bus, the accessibility bus's launcher on it,
# that bus and its registry, and one the probe leaves running, as a test that leaves a program
# behind. A process is told by its number and its start time, as the number may be given again.
#
# Usage: desktop-session-probe.sh RECORDS-FOLDER
set -euo pipefail
records=$1
mkdir -p "$records"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/recorded-programs.sh"
shopt -s nullglob
earlier=("$records"/*.programs)
record=$records/$((${#earlier[@]} + 1))

# Prints the process id of the holder of the name $2 on the bus $1.
holder() {
    local reply
    reply=$(dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2") \
        || return 1
    echo "${reply##* }"
}
# Prints the process of the X server of the display $DISPLAY: the one that holds the socket that
# listens on its path (Xvfb given -displayfd writes no lock that would name it).
x_server() {
    local inode fd
    inode=$(awk -v path="/tmp/.X11-unix/X${DISPLAY#:}" '$8 == path { print $7; exit }' \
        /proc/net/unix)
    [[ -n $inode ]] || return 1
    fd=$(find /proc/[0-9]*/fd -lname "socket:\[$inode\]" -print -quit 2>/dev/null)
    fd=${fd#/proc/}
    [[ -n $fd ]] && echo "${fd%%/*}"
}
accessibility_bus() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress) || return 1
    echo "${address//[[:space:]]/}"
}
env -0 >"$record.environment"
sleep infinity >/dev/null 2>&1 &
left=$!
a11y_bus=$(accessibility_bus 2>/dev/null || true)
{
    record_program x-server x_server
    record_program session-bus holder "$DBUS_SESSION_BUS_ADDRESS" org.freedesktop.DBus
    record_program launcher holder "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus
    record_program accessibility-bus holder "$a11y_bus" org.freedesktop.DBus
    record_program registry holder "$a11y_bus" org.a11y.atspi.Registry
    record_program left-by-a-test echo "$left"
} >"$record.programs"

still_running "${earlier[@]}" >"$record.survivors"
