#!/usr/bin/env bash
# Runs scripts/test-desktops.sh on a build folder whose one test is desktop-session-probe.sh, from
# a terminal whose own desktop set its variables, bus and display: the test of each desktop sees
# that desktop's variables and none of the caller's, QT_ACCESSIBILITY=1 and a display and a
# session bus of its session's own, on which the accessibility bus runs with its registry. Once
# the next desktop's session has started, nothing of the last one runs, not even what its test
# left running, nor anything of any once the script has ended. On a build folder whose tests are
# listed but not built, as scripts/run.sh leaves it, the script says so and starts no session.
#
# Usage: check-test-desktops.sh REPOSITORY WORK-FOLDER
set -euo pipefail
repository=$1 work=$2
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/recorded-programs.sh"

# The variables of each desktop's terminal, by the desktop's name in the script's output.
declare -A desktops=(
    [GNOME]="XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome"
    [XFCE]="XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_DESKTOP=xfce DESKTOP_SESSION=xfce"
    [KDE]="XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasma
           KDE_FULL_SESSION=true KDE_SESSION_VERSION=5"
    [gtk3-theme]="XDG_SESSION_DESKTOP=openbox DESKTOP_SESSION=openbox QT_QPA_PLATFORMTHEME=gtk3"
    [Ubuntu-pt_BR]="XDG_CURRENT_DESKTOP=ubuntu:GNOME XDG_SESSION_DESKTOP=ubuntu
                    DESKTOP_SESSION=ubuntu LANG=pt_BR.UTF-8 LANGUAGE=pt_BR:pt:en
                    QT_IM_MODULE=ibus XMODIFIERS=@im=ibus"
)
# What every desktop's terminal has.
shared=(QT_ACCESSIBILITY=1 XDG_SESSION_TYPE=x11)
# The caller's desktop: what no desktop's terminal has unless it sets it itself.
caller=(XDG_CURRENT_DESKTOP=caller XDG_SESSION_DESKTOP=caller DESKTOP_SESSION=caller
        KDE_FULL_SESSION=caller KDE_SESSION_VERSION=caller QT_QPA_PLATFORMTHEME=caller
        LANGUAGE=caller QT_IM_MODULE=caller XMODIFIERS=caller LC_ALL=C.UTF-8)

rm -rf "$work"
checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build"
cp "$repository"/scripts/{test-desktops.sh,jobs.sh,processes.sh} "$checkout/scripts/"
# Its packages are installed where the tests run.
printf '#!/bin/sh\n' >"$checkout/scripts/install-dependencies.sh"
chmod +x "$checkout/scripts/install-dependencies.sh"
# Runs the script from the caller's terminal, its output in the file $1.
test_desktops() {
    env "${caller[@]}" QT_ACCESSIBILITY=0 DISPLAY=:caller \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/caller-bus" CMAKE_BUILD_PARALLEL_LEVEL=1 \
        "$checkout/scripts/test-desktops.sh" >"$1" 2>&1
}

# The tests listed, not built.
echo "add_test(tst_unbuilt \"$checkout/build/tst_unbuilt\")" >"$checkout/build/CTestTestfile.cmake"
if test_desktops "$work/unbuilt.log"; then
    fail "with no test built, the script passed: $(<"$work/unbuilt.log")"
elif ! grep -q 'not built in build/' "$work/unbuilt.log" \
    || grep -q '^Desktop ' "$work/unbuilt.log"; then
    fail "with no test built, the script did not say so alone: $(<"$work/unbuilt.log")"
fi

records=$work/records
echo "add_test(probe \"$BASH\" \"$(dirname "$(realpath "$0")")/desktop-session-probe.sh\" \
\"$records\")" >"$checkout/build/CTestTestfile.cmake"
test_desktops "$work/desktops.log" || fail "the script failed: $(<"$work/desktops.log")"

# Whether the environment the record $1 holds has the variable $2 (NAME=VALUE), or NAME when $2
# gives no value.
environment_has() {
    local line
    while IFS= read -r -d '' line; do
        [[ $2 == *=* && $line == "$2" || $2 != *=* && $line == "$2="* ]] && return 0
    done <"$1.environment"
    return 1
}
# Checks the record $2 of the desktop $1, whose variables follow.
check_desktop() {
    local record=$2 variable unexpected
    [[ -e $record.environment ]] || { fail "$1: its test did not run"; return; }
    for variable in "${shared[@]}" "${@:3}"; do
        environment_has "$record" "$variable" || fail "$1: its test does not see $variable"
    done
    for variable in "${caller[@]%%=*}"; do
        [[ " ${*:3}" == *" $variable="* ]] || ! environment_has "$record" "$variable" \
            || fail "$1: its test sees the caller's $variable"
    done
    unexpected=$(grep ' missing$' "$record.programs" || true)
    [[ -z $unexpected ]] \
        || fail "$1: its test has no display or accessibility bus: ${unexpected//$'\n'/, }"
    unexpected=$(<"$record.survivors")
    [[ -z $unexpected ]] \
        || fail "$1: the sessions before it still run as it starts: ${unexpected//$'\n'/, }"
}

# The records come in the order of the sessions.
mapfile -t started < <(sed -n 's/^Desktop \([^:]*\): .*/\1/p' "$work/desktops.log")
for index in "${!started[@]}"; do
    desktop=${started[index]}
    if [[ ! -v desktops[$desktop] ]]; then
        fail "the script ran a session of a desktop it should not: $desktop"
    else
        # shellcheck disable=SC2086 # the desktop's variables, one a word
        check_desktop "$desktop" "$records/$((index + 1))" ${desktops[$desktop]}
    fi
done
for desktop in "${!desktops[@]}"; do
    [[ " ${started[*]} " == *" $desktop "* ]] || fail "$desktop: the script ran no session of it"
done
# What the script left running is ended here.
shopt -s nullglob
left=$(still_running "$records"/*.programs)
if [[ -n $left ]]; then
    fail "once the script has ended, its sessions still run: ${left//$'\n'/, }"
    while read -r _ _ pid; do kill -TERM "$pid"; done <<<"$left"
fi

finish "scripts/test-desktops.sh runs the tests from each desktop's terminal, one at a time."
