#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), creates the lookup database
# when it is missing, and starts Lumis. Without a display it starts a virtual one (Xvfb), so the
# program can also be looked at on a headless machine. Lumis runs on a session bus of its own,
# which starts the auxiliary program NorvikAux of this build (scripts/with-build-bus.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh run
scripts/build.sh lumis NorvikAux diarix lumis-lookup-setup
# The lookup database: created from the repository's data on the first run, then left alone.
build/src/tools/lookup_setup/lumis-lookup-setup data/lookup

lumis=(scripts/with-build-bus.sh build build/src/app/Lumis)
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "${lumis[@]}"
fi
# The virtual display's key file lives in a folder of this script's, removed on every way out
# (Ctrl+C included, which ends xvfb-run before it removes a folder of its own).
display_key=$(mktemp -d -t lumis-xvfb.XXXXXX)
trap 'rm -rf "$display_key"' EXIT
touch "$display_key/Xauthority"
xvfb-run -a -f "$display_key/Xauthority" -s "-screen 0 1280x1024x24" "${lumis[@]}"
