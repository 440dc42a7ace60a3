#!/usr/bin/env bash
# Runs Lumis through scripts/with-build-bus.sh on a stand-in GNOME desktop: an X display, a session
# bus of the user's, and an accessibility bus that a stand-in launcher on the user's bus gives as
# org.a11y.Bus, with accessibility turned on. Lumis joins that accessibility bus once (its process
# holds one connection there: GTK's own bridge, which Qt's GTK theme brings, stays out), although
# it runs on the script's bus, and a screen reader that the desktop turns on then is told on the
# script's bus, as the desktop tells it, while the launcher's changes of other interfaces are
# not. Where the user's bus has no accessibility bus (the
# launcher is only a service file there, as where no screen reader ever asked), or there is no
# user's bus, nothing is added to the run: nothing answers org.a11y.Bus on the script's bus, the
# user's bus starts no launcher, and the script prints nothing but the bus's notes. Each time,
# once the script has been ended, nothing of its run is left, and neither the script nor Lumis
# ended by a fault signal. The program that leads to the accessibility bus, run alone where there
# is none, ends without a word each time.
#
# Ended by the signals of a terminal (Ctrl+C, Ctrl+\, its closing), it ends what it started and
# removes the stand-in buses' sockets; it writes their addresses in the work folder's file
# desktop-buses, for the test that ends it so, and how each row's programs ended in the file
# <row>.program-endings. Killed (as CTest ends a test out of time), a guard
# of its own does the same.
#
# Usage: check-build-bus-accessibility.sh BUILD-FOLDER WORK-FOLDER REPOSITORY STAND-IN
#        ENDING-RECORDER
set -euo pipefail
build=$1 work=$2 repository=$3 stand_in=$4 recorder=$5
source "$repository/scripts/processes.sh"
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/marked-processes.sh"
source "$(dirname "$0")/program-endings.sh"
source "$(dirname "$0")/own-time.sh"

# The test runs in two shells: the one its caller started, which takes the signals that end the
# test, and the one that does the work. Bash runs a trap that falls due as it expands a command
# or process substitution, which the work does all the time, as part of that substitution: it
# finds the trap's command unfinished ("trap: line 2: unexpected EOF while looking for matching
# `)'"), and the shell ends with status 2 instead of the trap's. So the first shell sets the traps
# and waits for the second, which holds the marker below (to nothing it starts) and sets none.
test_pid=${LUMIS_BUILD_BUS_ACCESSIBILITY_WORK:-$$}
unset LUMIS_BUILD_BUS_ACCESSIBILITY_WORK
# The run holds the marker; the stand-in desktop holds the other.
run_marker=LUMIS_BUILD_BUS_ACCESSIBILITY=$test_pid
desktop_marker=LUMIS_BUILD_BUS_ACCESSIBILITY_DESKTOP=$test_pid
work_marker=LUMIS_BUILD_BUS_ACCESSIBILITY_WORK=$test_pid
marker=$run_marker
# Ends what holds the marker $1: SIGTERM, and SIGKILL to what still runs 60 seconds later by the
# clock, a bound that a busy machine does not use up: a bus killed leaves its socket behind.
end_marked() {
    # shellcheck disable=SC2034 # the marker that started and signal_started read
    local marker=$1
    signal_started TERM
    await_nothing_started 60 || signal_started KILL
}
# Ends the working shell, so that it starts nothing more, then the run and then its desktop.
end_test() {
    end_marked "$work_marker"
    end_marked "$run_marker"
    end_marked "$desktop_marker"
}
if ((test_pid == $$)); then
    rm -rf "$work"
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    # A SIGKILL runs no trap: a guard in a session of its own, which no signal of the test's
    # terminal reaches, ends what the test started once the test has ended, however it ended.
    guard() {
        until has_ended "$test_pid"; do
            sleep 1
        done
        end_test
    }
    setsid -f bash -c "$(declare -p test_pid run_marker desktop_marker work_marker
    declare -f guard has_ended end_test end_marked signal_started started await_nothing_started
    declare -f await_until nothing_started); guard" >/dev/null 2>&1 </dev/null
    trap 'trap "" HUP INT QUIT TERM PIPE; end_test' EXIT
    trap_ending_signals
    trap 'trap "" HUP INT QUIT TERM; exit 131' QUIT
    # Ending takes up to a minute for each of the working shell, the run and the desktop.
    keep_own_time 200
    env "$work_marker" bash "$0" "$@" &
    status=0
    wait "$!" || status=$?
    exit "$status"
fi

# Prints how many connections the process $1 holds to the accessibility bus: one for each
# toolkit's bridge that joined it.
accessibility_bus_connections() {
    local name reply connections=0
    for name in $(ask_bus "$accessibility_bus" ListNames); do
        [[ $name == :* ]] || continue
        reply=$(ask_bus "$accessibility_bus" GetConnectionUnixProcessID "string:$name") || continue
        [[ ${reply##* } != "$1" ]] || ((++connections))
    done
    echo "$connections"
}
joined_accessibility_bus() { (($(accessibility_bus_connections "$1") > 0)); }
ask_bus() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        "org.freedesktop.DBus.$2" "${@:3}" 2>/dev/null
}
# Whether the bus at $1 has anyone holding org.a11y.Bus.
holds_accessibility_name() {
    [[ $(ask_bus "$1" NameHasOwner string:org.a11y.Bus) == *true* ]]
}

# Starts a program of the stand-in desktop that prints what it has to say as soon as it is ready,
# and sets the variable $1 to that, or to nothing once it has closed its output without a word.
# It runs in a session of its own, which no signal of the test's terminal reaches: a bus ended
# by one would leave its socket behind. The test ends it with SIGTERM as it ends.
start_desktop_program() {
    # shellcheck disable=SC2034 # the caller's variable
    local -n start_desktop_program_result=$1
    local said
    exec {said}< <(exec setsid env "$desktop_marker" "${@:2}" 2>/dev/null)
    start_desktop_program_result=
    IFS= read -r -u "$said" start_desktop_program_result || true
    exec {said}<&-
}
start_bus() {
    start_desktop_program "$1" dbus-daemon --session --nofork --address=unix:tmpdir=/tmp \
        --print-address
}
display=
start_desktop_program display Xvfb -displayfd 1 -nolisten tcp
accessibility_bus=
start_bus accessibility_bus
user_bus=
start_bus user_bus
bare_user_bus=
start_bus bare_user_bus
# It says nothing: its output reaches its end once it holds the name.
# shellcheck disable=SC2034 # nothing to read
launcher=
start_desktop_program launcher env DBUS_SESSION_BUS_ADDRESS="$user_bus" "$stand_in" \
    "$accessibility_bus"
if [[ -z $display || -z $accessibility_bus || -z $user_bus || -z $bare_user_bus ]] \
    || ! holds_accessibility_name "$user_bus"; then
    fail "the stand-in desktop did not start"
    exit 1
fi
echo "$accessibility_bus $user_bus $bare_user_bus" >"$work/desktop-buses"

# The address of the script's bus, as Lumis, which runs on it, was given it (the script itself was
# given the user's).
script_bus_address() {
    tr '\0' '\n' 2>/dev/null <"/proc/$(started_pid Lumis)/environ" \
        | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p'
}

# Whether a screen reader that the desktop turns on now is told on the script's bus, as the
# desktop's launcher tells it (PropertiesChanged of org.a11y.Status from the holder of
# org.a11y.Bus), so that a program that listens joins the accessibility bus then; and whether a
# change of another interface's property that the launcher announced just before is not told
# there: the script's bus carries both in the order the launcher sent them, so the second told
# means the first would have been. What the script's bus carried is kept in the file $1.
tells_screen_reader_turned_on() {
    local monitor told=1
    env "$run_marker" gdbus monitor --address "$(script_bus_address)" --dest org.a11y.Bus \
        --object-path /org/a11y/bus >"$1" 2>&1 &
    monitor=$!
    # The monitor names the name's holder once it listens.
    if await_while_runs "$monitor" 60 grep -qs "is owned by" "$1" \
        && call_stand_in AnnouncePropertyChanged string:br.lumis.test.Elsewhere \
            string:ScreenReaderEnabled boolean:true \
        && call_stand_in SetScreenReaderEnabled boolean:true \
        && await_while_runs "$monitor" 60 grep -qF "/org/a11y/bus: org.freedesktop.DBus.\
Properties.PropertiesChanged ('org.a11y.Status', {'ScreenReaderEnabled': <true>}, @as [])" "$1"; then
        grep -qF "br.lumis.test.Elsewhere" "$1" || told=0
    fi
    kill "$monitor" 2>/dev/null || true
    wait "$monitor" 2>/dev/null || true
    return "$told"
}
# Calls the method $1 of the stand-in launcher on the user's bus, with the arguments that follow.
call_stand_in() {
    dbus-send --bus="$user_bus" --print-reply --dest=org.a11y.Bus /br/lumis/test/StandIn \
        "br.lumis.test.AccessibilityBusStandIn.$1" "${@:2}" >/dev/null
}

# Each row: its name, the user's session bus the script is started with (none: not set).
while read -r -u 9 row bus; do
    files=$work/$row
    case $bus in
        desktop) address=$user_bus ;;
        bare) address=$bare_user_bus ;;
        none) address= ;;
    esac
    # On the X platform, where Qt reaches accessibility buses; turned on by the desktop alone. From
    # a GNOME desktop's terminal, whatever the caller's: Qt loads its GTK theme there (where it is
    # installed), and GTK has an accessibility bridge of its own, which must stay out.
    launch=(env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS
        XDG_CURRENT_DESKTOP=GNOME)
    [[ -z $address ]] || launch+=("DBUS_SESSION_BUS_ADDRESS=$address")
    "${launch[@]}" "$run_marker" DISPLAY=":$display" HOME="$work/home" \
        XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
        XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/runtime" \
        "$repository/scripts/with-build-bus.sh" "$build" "$recorder" "$files.program-endings" \
        "$build/src/app/Lumis" >"$files.log" 2>&1 &
    script=$!
    # Three programs start one after the other, each slowed down on a busy machine: the bus script
    # (its bus, and the program that answers for the desktop's accessibility bus), Lumis, which
    # has the bus start NorvikAux once its main window is built, and NorvikAux. Each has a bound
    # of its own.
    if ! await_while_runs "$script" 120 has_started Lumis; then
        fail "$row: the script did not start Lumis within 120 s; running: $(started | tr '\n' ' ')" \
            "; the script printed: $(<"$files.log")"
    elif ! await_while_runs "$script" 120 has_started NorvikAux; then
        fail "$row: the bus did not start NorvikAux within 120 s of Lumis's start (Lumis asks for" \
            "it once its main window is built); running: $(started | tr '\n' ' ')" \
            "; the script printed: $(<"$files.log")"
    elif [[ $bus == desktop ]]; then
        lumis=$(started_pid Lumis)
        if ! await_while_runs "$lumis" 60 joined_accessibility_bus "$lumis"; then
            fail "$row: Lumis (process $lumis) did not join the desktop's accessibility bus" \
                "within 60 s"
        elif (($(accessibility_bus_connections "$lumis") != 1)); then
            fail "$row: Lumis (process $lumis) is on the desktop's accessibility bus" \
                "$(accessibility_bus_connections "$lumis") times"
        elif ! tells_screen_reader_turned_on "$files.monitor"; then
            fail "$row: the script's bus did not tell of the screen reader the desktop turned on," \
                "or told of another interface's change; it carried: $(<"$files.monitor")"
        fi
    else
        ! holds_accessibility_name "$(script_bus_address)" \
            || fail "$row: something answers org.a11y.Bus on the script's bus"
        [[ $bus != bare ]] || ! holds_accessibility_name "$bare_user_bus" \
            || fail "$row: the user's bus was made to start its accessibility bus"
    fi
    kill -TERM "$script" 2>/dev/null || true
    status=0
    wait "$script" 2>/dev/null || status=$?
    check_script_status "$row" "$status"
    await_nothing_started 60 || fail "$row: still running 60 s after the script ended: \
$(started)"
    check_program_endings "$row" "$files.program-endings" Lumis
    unexpected=$(grep -vE "${bus_start_notes[@]}" "$files.log" || true)
    [[ -z $unexpected ]] || fail "$row: the script printed what reads like a fault:" "$unexpected"
    signal_started KILL
done 9<<'ROWS'
desktop                desktop
no-accessibility-bus   bare
no-session-bus         none
ROWS

# The relay alone, on a user's bus without an accessibility bus, again and again: it ends with
# status 1 and says nothing each time, also when Qt's D-Bus thread is still reading what that bus
# sent as the program ends.
relay=$build/src/tools/accessibility_bus_relay/lumis-accessibility-bus-relay
for ((attempt = 1; attempt <= 50; ++attempt)); do
    said=$(env "$run_marker" DBUS_SESSION_BUS_ADDRESS="$bare_user_bus" "$relay" "$bare_user_bus" \
        2>&1) && status=0 || status=$?
    if [[ $status != 1 || -n $said ]]; then
        fail "relay-without-accessibility-bus: attempt $attempt ended with status $status," \
            "saying: $said"
        break
    fi
done

finish "Run through scripts/with-build-bus.sh, Lumis joined the desktop's accessibility bus, and \
was told of the screen reader turned on there; where the user's bus had none, or there was no user's bus, nothing was added to the run, and \
nothing of it was left."
