#!/usr/bin/env bash
# Configures the project with its tests as on a machine without Qt's private headers, where the
# README's first command leaves it (without-qt-private-headers.cmake): the configuration succeeds,
# no program links a private Qt module or includes a private Qt header, and a test that needs the
# headers stands aside: its stand-in builds, and CTest reports it skipped, naming the package.
#
# Usage: check-without-qt-private-headers.sh REPOSITORY
set -euo pipefail
repository=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/failures.sh"
source "$here/work-folder.sh"

build=$work/build
if ! "${CMAKE:-cmake}" -S "$repository" -B "$build" -G Ninja \
    -DCMAKE_PROJECT_INCLUDE="$here/without-qt-private-headers.cmake" >"$work/said" 2>"$work/errors"
then
    fail "the configuration without Qt's private headers fails: $(cat "$work/errors")"
    finish ""
fi
grep -q "Qt's private headers are not installed" "$work/said" \
    || fail "the configuration found Qt's private headers, which were to look missing: $(cat "$work/said")"

# What CTest said of each test, and what the stand-ins wrote.
said_of_tests() { grep -E "Test +#[0-9]+: |needs Qt's private headers" <<<"$ran" || true; }

if built=$("${CMAKE:-cmake}" --build "$build" --target tst_enterkey 2>&1); then
    ran=$("${CTEST:-ctest}" --test-dir "$build" -V -R '^tst_enterkey(\.gtk3)?$' 2>&1) \
        || fail "the stand-in of tst_enterkey fails: $(said_of_tests)"
    for test in tst_enterkey tst_enterkey.gtk3; do
        grep -qE "^[0-9]+/[0-9]+ Test +#[0-9]+: $test \.+\*+Skipped" <<<"$ran" \
            || fail "CTest does not report $test skipped: $(said_of_tests)"
    done
    grep -q "tst_enterkey needs Qt's private headers: install qt6-base-private-dev" <<<"$ran" \
        || fail "the stand-in of tst_enterkey does not name the package: $(said_of_tests)"
else
    fail "the stand-in of tst_enterkey does not build: $built"
fi

finish "Without Qt's private headers the project configures, its programs use none, and the tests that need them are reported skipped."
