#!/usr/bin/env bash
# Runs the tests built in build/ (by scripts/test.sh) again, once from the terminal of each
# desktop as its session makes it: a live X display, a session bus whose accessibility bus runs
# (at-spi2-core's launcher, accessibility turned on), QT_ACCESSIBILITY=1, and the desktop's own
# variables, which have Qt load the desktop's theme (GTK's on GNOME and XFCE). Also on a desktop
# that names none, with a profile's QT_QPA_PLATFORMTHEME=gtk3, and from the terminal of a
# Brazilian user of Ubuntu, whose language (LANGUAGE) translates the system's messages and whose
# keyboard goes through an input method. Nothing is built. Arguments go to CTest (-R NAME runs
# the tests whose names match). Fails when any desktop's run fails.
#
# Usage: scripts/test-desktops.sh [CTEST-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/install-dependencies.sh test
# Whether CTest finds the program of each test it would run (the arguments choose them): the
# programs' build alone (scripts/run.sh) lists the tests but builds none, and CTest reports each
# as not run.
tests_built() {
    local listing
    [[ -f build/CTestTestfile.cmake ]] && listing=$(cd build && ctest -N "$@" 2>&1) \
        && [[ $listing != *"Could not find executable"* ]]
}
if ! tests_built "$@"; then
    echo "The tests are not built in build/: run scripts/test.sh first." >&2
    exit 1
fi

# Each desktop: its name, then the variables its session sets beside those all of them set.
# clang-format off
desktops=(
    "GNOME        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome"
    "XFCE         XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_DESKTOP=xfce DESKTOP_SESSION=xfce"
    "KDE          XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasma KDE_FULL_SESSION=true KDE_SESSION_VERSION=5"
    "gtk3-theme   XDG_SESSION_DESKTOP=openbox DESKTOP_SESSION=openbox QT_QPA_PLATFORMTHEME=gtk3"
    "Ubuntu-pt_BR XDG_CURRENT_DESKTOP=ubuntu:GNOME XDG_SESSION_DESKTOP=ubuntu DESKTOP_SESSION=ubuntu LANG=pt_BR.UTF-8 LANGUAGE=pt_BR:pt:en QT_IM_MODULE=ibus XMODIFIERS=@im=ibus"
)
# clang-format on
shared=(XDG_SESSION_TYPE=x11 GTK_MODULES=gail:atk-bridge QT_ACCESSIBILITY=1)
# What the caller's own desktop may have set, which no stand-in session keeps; and LC_ALL, which
# would take the place of a session's own locale.
cleared=(-u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION
         -u KDE_SESSION_VERSION -u QT_QPA_PLATFORMTHEME -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS
         -u XAUTHORITY -u LANGUAGE -u QT_IM_MODULE -u XMODIFIERS -u LC_ALL)

# The stand-in session: a runtime folder of its own (XDG_RUNTIME_DIR, where the accessibility bus
# puts its socket), an X display, a session bus and, on it, at-spi2-core's launcher of the
# accessibility bus, with that bus's registry started. It runs in a session of its own (setsid),
# so no signal of the caller's terminal (Ctrl+C, Ctrl+\, its closing) reaches it: the buses and
# the display, ended by one, would leave their sockets and lock behind. It writes the display, the
# bus's address and the runtime folder on its descriptor 4 (nothing when they did not start), and
# then waits for its descriptor 3 to reach its end, which comes as the script ends, however it
# ends (the script holds the only writing end, which goes with it, killed too). It then ends every
# process that holds the marker, its own programs and whatever the tests left, removes the
# runtime folder and closes its descriptor 5 last.
session() {
    local runtime display='' bus='' said
    runtime=$(mktemp -d) || { exec 4>&-; return 1; }
    exec {said}< <(exec env "$marker" Xvfb -displayfd 1 -nolisten tcp -screen 0 1920x1080x24 \
        2>/dev/null 3<&- 4>&- 5>&-)
    IFS= read -r -u "$said" display || true
    exec {said}<&-
    exec {said}< <(exec env "$marker" XDG_RUNTIME_DIR="$runtime" dbus-daemon --session --nofork \
        --print-address --address=unix:tmpdir=/tmp 2>/dev/null 3<&- 4>&- 5>&-)
    IFS= read -r -u "$said" bus || true
    exec {said}<&-
    if [[ -n $display && -n $bus ]] && start_accessibility_bus ":$display" "$bus" "$runtime"; then
        echo ":$display $bus $runtime" >&4
    fi
    exec 4>&-
    read -r -u 3 || true
    end_marked
    rm -rf "$runtime"
}
# Has at-spi2-core's launcher run the accessibility bus on the session bus $2 of the display $1,
# with the runtime folder $3, as a desktop session starts it, and that bus start its registry;
# fails when either does not answer within 60 seconds. Its settings stay in memory, not in the
# user's.
start_accessibility_bus() {
    local accessibility_bus=''
    env "$marker" DISPLAY="$1" DBUS_SESSION_BUS_ADDRESS="$2" XDG_RUNTIME_DIR="$3" \
        GSETTINGS_BACKEND=memory \
        /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 3<&- 4>&- 5>&- &
    await_by_clock 60 launcher_not_ready "$2" || return 1
    answering_within 60 --bus="$accessibility_bus" --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping
}
# Whether the launcher on the bus $1 has yet to give the accessibility bus's address, which it
# then sets accessibility_bus to. Asked of the name's holder alone: asking the name would have the
# bus start a second launcher from its service file.
launcher_not_ready() {
    local reply
    reply=$(dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null)
    [[ $reply == *true* ]] || return 0
    accessibility_bus=$(dbus-send --bus="$1" --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) || return 0
    accessibility_bus=${accessibility_bus//[[:space:]]/}
    [[ -z $accessibility_bus ]]
}
# Whether the call that follows (dbus-send's arguments) is answered within $1 seconds.
answering_within() { await_by_clock "$1" not_answering "${@:2}"; }
not_answering() { ! dbus-send --print-reply "$@" >/dev/null 2>&1; }
# Ends every process that holds the marker: SIGTERM and SIGCONT, and SIGKILL to those still
# running 60 seconds later by the clock, a bound that a busy machine does not use up: a bus or a
# display killed leaves its socket or lock behind.
end_marked() {
    signal_listed marked TERM CONT || return 0
    await_by_clock 60 marked_runs || signal_listed marked KILL || true
}
marked() { grep -lszxF "$marker" /proc/[0-9]*/environ | sed 's|^/proc/\([0-9]*\)/environ$|\1|'; }
marked_runs() {
    local pids
    mapfile -t pids < <(marked)
    any_runs "${pids[@]}"
}

source scripts/processes.sh
session_program=$(declare -f session start_accessibility_bus launcher_not_ready \
    answering_within not_answering end_marked marked marked_runs read_process runs any_runs \
    await_by_clock signal_listed)

# The descriptors of the running session: the writing end whose end lets it go, and the reading
# end of the pipe it closes once it has ended everything.
session_alive='' session_ended=''
end_session() {
    [[ -z $session_alive ]] || exec {session_alive}>&-
    [[ -z $session_ended ]] || cat <&"$session_ended" >/dev/null
    [[ -z $session_ended ]] || exec {session_ended}<&-
    session_alive='' session_ended=''
}
trap 'trap "" HUP INT QUIT TERM; end_session' EXIT
trap_ending_signals

# Runs the tests from the terminal of the desktop $1, whose variables follow; fails when the
# session does not start or a test fails.
run_on_desktop() {
    local marker=LUMIS_DESKTOP_SESSION=$$.$1 told address ended display bus runtime status=0
    local start=$SECONDS
    exec {session_alive}<> <(:) {told}<> <(:) {session_ended}<> <(:)
    setsid -f bash -c "$(declare -p marker)
$session_program
session" 3<"/dev/fd/$session_alive" 4>"/dev/fd/$told" 5>"/dev/fd/$session_ended" \
        {session_alive}>&- {told}>&- {session_ended}>&- </dev/null >/dev/null 2>&1
    exec {address}<"/dev/fd/$told" {told}>&-
    exec {ended}<"/dev/fd/$session_ended" {session_ended}>&-
    session_ended=$ended
    read -r -u "$address" display bus runtime || true
    exec {address}<&-
    if [[ -z $bus ]]; then
        echo "$1: the stand-in session did not start" >&2
        end_session
        return 1
    fi
    echo "Desktop $1: the tests from its terminal"
    (cd build && exec env "${cleared[@]}" "$marker" DISPLAY="$display" \
        DBUS_SESSION_BUS_ADDRESS="$bus" XDG_RUNTIME_DIR="$runtime" "${shared[@]}" "${@:2}" \
        QT_QPA_PLATFORM=offscreen \
        ctest --output-on-failure --parallel "$jobs" --timeout 600 "${ctest_arguments[@]}") \
        {session_alive}>&- {session_ended}<&- || status=$?
    end_session
    local verdict=passed
    ((status == 0)) || verdict=failed
    echo "$1: $verdict in $((SECONDS - start)) s"
    return "$status"
}

ctest_arguments=("$@")
failed=()
for desktop in "${desktops[@]}"; do
    read -ra desktop <<<"$desktop"
    run_on_desktop "${desktop[@]}" || failed+=("${desktop[0]}")
done
((${#failed[@]} == 0)) || { echo "Failed from the terminal of: ${failed[*]}" >&2; exit 1; }
