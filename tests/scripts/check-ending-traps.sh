#!/usr/bin/env bash
# The traps with which scripts/run.sh, scripts/with-build-bus.sh and the script tests end on SIGHUP,
# SIGINT and SIGTERM (trap_ending_signals), beside an EXIT trap that ignores those signals as theirs
# do: a second ending signal that comes while the first one's trap runs (here sent by that trap's
# command itself, so it always does) changes nothing. The shell ends with the first signal's status,
# silently: bash 5.2 otherwise warns "run_pending_traps: bad value in trap_list" or crashes.
#
# Usage: check-ending-traps.sh REPOSITORY
set -euo pipefail
repository=$1
source "$(dirname "$0")/failures.sh"

# Each row: the signal that ends the shell, the one its trap's command then sends it, and the
# status of a program the first ends.
while read -r -u 9 first second status; do
    row="$first-then-$second"
    said=$(bash -c 'source "$1/scripts/processes.sh"
trap "trap \"\" HUP INT QUIT TERM; sleep 0.2" EXIT
trap_ending_signals "kill -$3 \$\$"
kill "-$2" $$
sleep 60' ending-traps "$repository" "$first" "$second" 2>&1) && ended=0 || ended=$?
    [[ $ended == "$status" ]] || fail "$row: the shell ended with status $ended, not $status"
    [[ -z $said ]] || fail "$row: the shell said: $said"
done 9<<'ROWS'
HUP   TERM  129
INT   HUP   130
TERM  INT   143
ROWS

finish "A second ending signal during the first one's trap left the shell to end as the first said."
