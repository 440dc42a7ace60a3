#!/usr/bin/env bash
# Installs the build into a fresh prefix as the README says and checks that the installed tree
# is a working desktop program: every file in its place, the desktop entry and the bus service
# naming the installed programs, the calendar library found through the RPATH, a first start of
# the installed Lumis creating this user's lookup database from the installed data, and the
# session bus starting the installed NorvikAux also after scripts/run.sh ran from a checkout
# that has gone since.
#
# Usage: check-install.sh BUILD-FOLDER WORK-FOLDER BINDIR LIBDIR DATADIR SCRIPTS-FOLDER
set -euo pipefail
build=$1 work=$2 bindir=$3 libdir=$4 datadir=$5 scripts=$6
here=$(dirname "$0")
prefix=$work/prefix
home=$work/home
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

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
has_line "$datadir/dbus-1/services/br.lumis.NorvikAux.service" "Exec=$prefix/$bindir/NorvikAux"
has_line "$datadir/dbus-1/services/br.lumis.NorvikAux.service" "Name=br.lumis.NorvikAux"
desktop=$datadir/applications/br.lumis.Lumis.desktop
has_line "$desktop" "Exec=$prefix/$bindir/Lumis"
has_line "$desktop" "Categories=Office;Finance;"
has_line "$desktop" "Icon=br.lumis.Lumis"

library=$(realpath "$prefix/$libdir/libdiarix.so.2")
resolved=$(env -u LD_LIBRARY_PATH ldd "$prefix/$bindir/NorvikAux" | awk '$1 == "libdiarix.so.2" { print $3 }')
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
# ...and then the user's session bus starts the installed one.
started=$(started_norvikaux dbus-run-session --)
[[ $started == "$(realpath "$prefix/$bindir/NorvikAux")" ]] \
    || fail "the user's session bus started '$started', not the installed NorvikAux"

((failures == 0)) && echo "The installed tree under $prefix is complete."
exit $((failures > 0))
