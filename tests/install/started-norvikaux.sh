#!/usr/bin/env bash
# Asks the session bus to start the NorvikAux service, prints the path of the program it
# started, and ends that program.
set -euo pipefail
bus() {
    dbus-send --session --print-reply=literal --reply-timeout=120000 \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" "${@:2}"
}
bus StartServiceByName string:br.lumis.NorvikAux uint32:0 >/dev/null
pid=$(bus GetConnectionUnixProcessID string:br.lumis.NorvikAux | awk '{ print $2 }')
readlink "/proc/$pid/exe"
kill "$pid"
