#!/usr/bin/env bash
# Runs a command on a session bus of its own, which starts the NorvikAux of a build folder. The
# build's program is known to this bus alone: registered with the user's session bus it would
# also be started for an installed Lumis, and fail once the build folder moves or goes.
#
# Usage: scripts/with-build-bus.sh BUILD-FOLDER COMMAND [ARGUMENT...]
set -euo pipefail
build=$1
shift

# Earlier versions of scripts/run.sh registered a build's NorvikAux with the user's session bus;
# such a registration names a program inside a build folder, an installed one never does.
registration=${XDG_DATA_HOME:-$HOME/.local/share}/dbus-1/services/br.lumis.NorvikAux.service
if grep -qs '^Exec=.*/src/aux_program/NorvikAux$' "$registration"; then
    rm -f "$registration"
fi

exec dbus-run-session --config-file="$build/run-dbus/session.conf" -- "$@"
