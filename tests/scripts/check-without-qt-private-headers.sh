#!/usr/bin/env bash
# Configures the project with its tests as on a machine without Qt's private headers, where the
# README's first command leaves it (without-qt-private-headers.cmake): the configuration succeeds,
# no program links a private Qt module, takes the folders of Qt's private headers or includes a
# private Qt header (a program that does is refused), and a test that needs the headers stands
# aside: its stand-in builds, and CTest reports it skipped, naming the package.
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

# The check refuses a program that uses a private header all the same, as a slip would: each row
# adds one to the program lumis as the configuration ends, and the configuration must fail naming
# it. A bare qguiapplication_p.h compiles only from the folders that Qt6Gui_PRIVATE_INCLUDE_DIRS
# names.
printf '#include <qguiapplication_p.h>\n' >"$work/slip.cpp"
while IFS='|' read -r -u 9 row slip refusal; do
    # shellcheck disable=SC2016 # a CMake variable, for CMake to expand
    printf 'cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL %s)\n' "$slip" \
        >"$work/slip.cmake"
    if "${CMAKE:-cmake}" -S "$repository" -B "$work/slipped" -G Ninja \
        -DCMAKE_PROJECT_INCLUDE="$here/without-qt-private-headers.cmake" \
        -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$work/slip.cmake" >/dev/null 2>"$work/errors"; then
        fail "$row: the configuration succeeds"
    # CMake wraps the lines of its messages.
    elif [[ $(tr -s ' \n' ' ' <"$work/errors") != *"$refusal"* ]]; then
        fail "$row: the configuration fails without saying '$refusal': $(cat "$work/errors")"
    fi
    rm -rf "$work/slipped"
done 9<<ROWS
the folders of Qt6Gui_PRIVATE_INCLUDE_DIRS|target_include_directories lumis PRIVATE \${Qt6Gui_PRIVATE_INCLUDE_DIRS}|lumis takes the folders of Qt's private headers
a bare qguiapplication_p.h|target_sources lumis PRIVATE $work/slip.cpp|$work/slip.cpp includes a private Qt header
ROWS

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
