#!/usr/bin/env bash
# Installs what is missing, builds, creates the lookup database when it is missing, and starts
# Lumis. Without a display it starts a virtual one (Xvfb), so the program can also be looked at
# on a headless machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
scripts/build.sh
# The lookup database: created from the repository's data on the first run, then left alone.
build/src/tools/lookup_setup/lumis-lookup-setup data/lookup
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/app/Lumis
fi
exec build/src/app/Lumis
