#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), creates the lookup database
# when it is missing, and starts Lumis. Without a display it starts a virtual one (Xvfb), so the
# program can also be looked at on a headless machine. The auxiliary program NorvikAux is made
# known to the user's session bus, which starts it when Lumis asks for it; without a session bus,
# Lumis runs inside a session bus of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh lumis NorvikAux diarix lumis-lookup-setup
# The lookup database: created from the repository's data on the first run, then left alone.
build/src/tools/lookup_setup/lumis-lookup-setup data/lookup

services="${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services"
mkdir -p "$services"
cp build/src/aux_program/br.lumis.NorvikAux.service "$services/"

lumis=(build/src/app/Lumis)
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    lumis=(dbus-run-session -- "${lumis[@]}")
fi
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${lumis[@]}"
fi
exec "${lumis[@]}"
