#!/usr/bin/env bash
# Installs the build into a fresh prefix holding a space as the README says and checks that
# the installed tree is a working desktop program: every file in its place, the desktop entry
# and the bus service naming the installed programs, the calendar library found through the
# RPATH, a first start of the installed Lumis creating this user's lookup database from the
# installed data, the set-up tool and a first start each saying as they start to wait that they
# wait behind another host's set-up lock, the menu entry starting the installed Lumis, and the
# session bus starting the
# installed NorvikAux also after scripts/run.sh ran from a checkout that has gone since. Then
# scripts/run.sh's bus starts NorvikAux from a checkout whose path holds characters that the
# readers of Exec= or of the bus's XML configuration treat specially, and gio starts a menu
# entry's program from there.
#
# Usage: check-install.sh BUILD-FOLDER WORK-FOLDER BINDIR LIBDIR DATADIR SCRIPTS-FOLDER
set -euo pipefail
build=$1 work=$2 bindir=$3 libdir=$4 datadir=$5 scripts=$6
here=$(dirname "$0")
repository=$scripts/..
prefix="$work/pre fix"
home=$work/home
source "$here/../scripts/failures.sh"

rm -rf "$work"
mkdir -p "$work"
# Installing writes the build's install_manifest.txt, which lists what a user's own install put
# where, for uninstalling: it is given back as it was.
manifest=$build/install_manifest.txt
if [[ -f $manifest ]]; then
    cp -p "$manifest" "$work/user-manifest"
    trap 'cp -p "$work/user-manifest" "$manifest"' EXIT
else
    trap 'rm -f "$manifest"' EXIT
fi
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" --strip >/dev/null

expected=(
    "$bindir/Lumis"
    "$bindir/NorvikAux"
    "$bindir/lumis-lookup-setup"
    "$libdir/libdiarix.so.2"
    "$datadir/applications/br.lumis.Lumis.desktop"
    "$datadir/icons/hicolor/scalable/apps/br.lumis.Lumis.svg"
    "$datadir/dbus-1/services/br.lumis.NorvikAux.service"
)
for file in schema.sql globais.sql modelos.sql cfop.tsv nbm.tsv ncm.tsv ufs.tsv; do
    expected+=("$datadir/lumis/lookup/$file")
done
for file in "${expected[@]}"; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done

has_line() { grep -qxF "$2" "$prefix/$1" 2>/dev/null || fail "$1 lacks the line: $2"; }
service=$datadir/dbus-1/services/br.lumis.NorvikAux.service
has_line "$service" "Exec=\"$prefix/$bindir/NorvikAux\""
has_line "$service" "Name=br.lumis.NorvikAux"
desktop=$datadir/applications/br.lumis.Lumis.desktop
has_line "$desktop" "Exec=\"$prefix/$bindir/Lumis\""
has_line "$desktop" "Categories=Office;Finance;"
has_line "$desktop" "Icon=br.lumis.Lumis"

library=$(realpath "$prefix/$libdir/libdiarix.so.2")
# ldd writes "libdiarix.so.2 => <path> (<address>)", and the path may hold spaces.
resolved=$(env -u LD_LIBRARY_PATH ldd "$prefix/$bindir/NorvikAux" \
    | sed -n 's/^\s*libdiarix\.so\.2 => \(.*\) (0x[0-9a-f]*)$/\1/p')
[[ -n $resolved && $(realpath "$resolved") == "$library" ]] \
    || fail "the installed NorvikAux loads libdiarix from '${resolved:-nowhere}'"

# First start of the installed program, as a user who has never run it.
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
servers=$home/data/Lumis/Lumis/servers
# Runs a command as this user, on no session bus and no display.
as_user=(env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY HOME="$home"
         XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
         XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen)
"${as_user[@]}" "$prefix/$bindir/Lumis" >"$work/lumis.log" 2>&1 &
lumis=$!
for ((tenths = 0; tenths < 600; ++tenths)); do
    compgen -G "$servers/*/databases/*" >/dev/null && break
    kill -0 "$lumis" 2>/dev/null || break
    sleep 0.1
done
kill "$lumis" 2>/dev/null || true
wait "$lumis" 2>/dev/null || true
compgen -G "$servers/*/databases/*" >/dev/null \
    || fail "the first start created no lookup database: $(cat "$work/lumis.log")"

# Behind another host's set-up lock (a home shared between machines), the set-up tool and the
# installed Lumis each say what they wait for as they start to wait.
locked_home=$work/locked-home
locked_servers=$locked_home/data/Lumis/Lumis/servers
mkdir -p "$locked_servers" "$locked_home/runtime"
chmod 700 "$locked_home/runtime"
printf '999999\nlumis-lookup-setup\nother-host\n' >"$locked_servers/.building.lock"
waiting="Waiting up to 120 s for another set-up: process 999999 (lumis-lookup-setup) on host"
waiting+=" other-host holds $locked_servers/.building.lock."
# Runs the command $2... as that user and fails, naming it $1, unless it says the waiting line
# within 30 seconds; then ends it. Each program writes a log of its own, made empty before it
# starts: a background command opens its redirection only after the fork, and the loop below
# would otherwise read what the program before it said.
says_it_waits() {
    local what=$1 log program tenths
    shift
    log=$work/waiting-${1##*/}.log
    : >"$log"
    "${as_user[@]}" HOME="$locked_home" XDG_CONFIG_HOME="$locked_home/config" \
        XDG_DATA_HOME="$locked_home/data" XDG_CACHE_HOME="$locked_home/cache" \
        XDG_RUNTIME_DIR="$locked_home/runtime" "$@" >>"$log" 2>&1 &
    program=$!
    for ((tenths = 0; tenths < 300; ++tenths)); do
        grep -qF "$waiting" "$log" && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    grep -qF "$waiting" "$log" || fail "$what did not say what it waits for: $(cat "$log")"
}
says_it_waits "the set-up tool behind another host's lock" \
    "$prefix/$bindir/lumis-lookup-setup" "$prefix/$datadir/lumis/lookup"
says_it_waits "the installed Lumis behind another host's lock" "$prefix/$bindir/Lumis"

# The ids of the processes running the program file $1.
running() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        if [[ $exe -ef $1 ]]; then
            exe=${exe#/proc/}
            echo "${exe%/exe}"
        fi
    done
}
# Waits up to 10 seconds for the command $@ to succeed.
await() {
    local tenths
    for ((tenths = 0; tenths < 100; ++tenths)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# The menu entry, as gio reads it, starts the installed Lumis.
installed_lumis=$prefix/$bindir/Lumis
# shellcheck disable=SC2317 # called through await
installed_lumis_runs() { [[ -n $(running "$installed_lumis") ]]; }
# shellcheck disable=SC2317 # called through await
installed_lumis_ended() { [[ -z $(running "$installed_lumis") ]]; }
if command -v gio >/dev/null; then
    "${as_user[@]}" gio launch "$prefix/$desktop" >"$work/menu.log" 2>&1 \
        || fail "the menu entry starts nothing: $(cat "$work/menu.log")"
    if await installed_lumis_runs; then
        mapfile -t launched < <(running "$installed_lumis")
        if ((${#launched[@]} == 0)); then
            fail "the Lumis the menu entry started ended by itself: $(cat "$work/menu.log")"
        else
            kill "${launched[@]}"
            await installed_lumis_ended || fail "the Lumis the menu entry started does not end"
        fi
    else
        fail "the menu entry started no installed Lumis: $(cat "$work/menu.log")"
    fi
else
    echo "No gio here: the menu entry is not launched."
fi

# The set-up tool names the instance's folder as it stands on disk.
setup_says=$("${as_user[@]}" "$prefix/$bindir/lumis-lookup-setup" "$prefix/$datadir/lumis/lookup")
folder=$(compgen -G "$servers/*SQLNORVIK") || true
[[ -n $folder && $setup_says == *"$folder"* ]] \
    || fail "the set-up tool does not name the instance folder '$folder': $setup_says"

# The program a session bus starts for NorvikAux, for this user and with the installed tree
# among the system's data folders.
started_norvikaux() {
    "${as_user[@]}" XDG_DATA_DIRS="$prefix/$datadir:/usr/local/share:/usr/share" \
        "$@" bash "$here/started-norvikaux.sh" 2>"$work/bus.log" || cat "$work/bus.log"
}
# An earlier scripts/run.sh registered its build's NorvikAux with the user's session bus, and
# the checkout has moved since.
registrations=$home/data/dbus-1/services
mkdir -p "$registrations"
printf '[D-BUS Service]\nName=br.lumis.NorvikAux\nExec=%s\n' \
    "$work/moved-checkout/build/src/aux_program/NorvikAux" >"$registrations/br.lumis.NorvikAux.service"
# scripts/run.sh starts the build's NorvikAux, before the installed one...
started=$(started_norvikaux "$scripts/with-build-bus.sh" "$build")
[[ $started == "$(realpath "$build/src/aux_program/NorvikAux")" ]] \
    || fail "the bus of scripts/run.sh started '$started', not the build's NorvikAux"
# ...and then the user's session bus starts the installed one (on the tests' socket, which a
# bus ended with the test's terminal does not leave behind).
started=$(started_norvikaux dbus-run-session --dbus-daemon="$build/test-dbus/dbus-daemon" --)
[[ $started == "$(realpath "$prefix/$bindir/NorvikAux")" ]] \
    || fail "the user's session bus started '$started', not the installed NorvikAux"

# Writes file $3 from template $1 naming program $2 as the build and the install do. CMake takes
# a backslash in a path it writes for a folder separator, so the file is moved into place.
write_exec_file() {
    local written=$work/exec-file.${3##*.}
    "${CMAKE:-cmake}" -Dtemplate="$1" -Doutput="$written" -Dprogram="$2" \
        -P "$repository/cmake/LumisWriteExecFile.cmake"
    mv "$written" "$3"
}
# A checkout whose path holds a space, quotes, a dollar sign, a backquote, a backslash and the
# characters XML escapes. (Not %: gio looks for a menu entry's program before it reads %% as %,
# and so starts no program whose path holds one.)
checkout="$work/my checkout \"1\" \$HOME \`x\` it's \\n &amp; <a>"
mkdir -p "$checkout/build/src/aux_program" "$checkout/build/run-dbus/services"
ln -s "$build/src/aux_program/NorvikAux" "$checkout/build/src/aux_program/NorvikAux"
"${CMAKE:-cmake}" -Dfolder="$checkout/build/run-dbus" -Doutput="$work/session.conf" \
    -P "$repository/cmake/LumisSessionBus.cmake"
mv "$work/session.conf" "$checkout/build/run-dbus/session.conf"
write_exec_file "$repository/src/aux_program/br.lumis.NorvikAux.service.in" \
    "$checkout/build/src/aux_program/NorvikAux" \
    "$checkout/build/run-dbus/services/br.lumis.NorvikAux.service"
started=$(started_norvikaux "$scripts/with-build-bus.sh" "$checkout/build")
[[ $started == "$(realpath "$build/src/aux_program/NorvikAux")" ]] \
    || fail "the bus of scripts/run.sh in '$checkout' started '$started', not its NorvikAux"
if command -v gio >/dev/null; then
    # A program that tells the path it was started by.
    cat >"$checkout/Lumis" <<'EOF'
#!/bin/sh
printf %s "$0" >"$LAUNCHED.new" && mv "$LAUNCHED.new" "$LAUNCHED"
EOF
    chmod +x "$checkout/Lumis"
    write_exec_file "$repository/src/app/desktop/br.lumis.Lumis.desktop.in" "$checkout/Lumis" \
        "$work/checkout.desktop"
    "${as_user[@]}" LAUNCHED="$work/launched" gio launch "$work/checkout.desktop" \
        >"$work/menu.log" 2>&1 || true
    if ! await test -f "$work/launched" || [[ $(<"$work/launched") != "$checkout/Lumis" ]]; then
        fail "a menu entry naming '$checkout/Lumis' started" \
             "'$(cat "$work/launched" 2>/dev/null)': $(cat "$work/menu.log")"
    fi
fi

finish "The installed tree under $prefix is complete."
