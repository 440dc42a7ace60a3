#!/usr/bin/env bash
# Configures the project with Ninja from a checkout whose path holds "&", into a build folder
# whose path holds "&", and from and into paths without one: the configuration warns that every
# build rebuilds everything exactly when one of the two paths holds "&". The folders are made in
# a temporary folder, as the build folder's path may hold "&" itself; the checkouts are links to
# the repository, whose path CMake takes as given, so the repository's own path does not count.
#
# Usage: check-ampersand-warning.sh REPOSITORY
set -euo pipefail
repository=$1
source "$(dirname "$0")/failures.sh"
source "$(dirname "$0")/work-folder.sh"

ln -s "$repository" "$work/check out & copy"
ln -s "$repository" "$work/checkout"

# Configures checkout $1 into build folder $2; prints what the configuration says on stderr,
# its lines (which CMake breaks to fit) joined.
configure() {
    { "${CMAKE:-cmake}" -S "$work/$1" -B "$work/$2" -G Ninja -DLUMIS_BUILD_TESTS=OFF \
        -DLUMIS_BUILD_BENCHMARKS=OFF >/dev/null; } 2>&1 | tr -s ' \n' ' '
}

while IFS='|' read -r checkout build warned; do
    said=$(configure "$checkout" "$build") || fail "'$checkout' into '$build' fails: $said"
    if grep -q 'holds "&": Ninja then rebuilds everything' <<<"$said"; then
        [[ $warned == yes ]] || fail "'$checkout' into '$build' warns of \"&\": $said"
    else
        [[ $warned == no ]] || fail "'$checkout' into '$build' says nothing of \"&\": $said"
    fi
done <<'ROWS'
check out & copy|build|yes
checkout|build & copy|yes
checkout|build copy|no
ROWS

finish "The configuration warns of \"&\" in a path exactly when one holds it."
