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
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${lumis[@]}"
fi
exec "${lumis[@]}"
