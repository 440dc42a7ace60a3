#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the installed tree is a working
# desktop program: every file in its place, the desktop entry and the bus service naming the
# installed programs, the calendar library found through the RPATH, and a first start of the
# installed Lumis creating this user's lookup database from the installed data.
#
# Usage: check-install.sh BUILD-FOLDER WORK-FOLDER BINDIR LIBDIR DATADIR
set -euo pipefail
build=$1 work=$2 bindir=$3 libdir=$4 datadir=$5
prefix=$work/prefix
home=$work/home
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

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
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    "$prefix/$bindir/Lumis" >"$work/lumis.log" 2>&1 &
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

((failures == 0)) && echo "The installed tree under $prefix is complete."
exit $((failures > 0))
