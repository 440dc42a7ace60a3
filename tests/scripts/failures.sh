# Sourced by the script tests: a failed check is reported and counted, the test goes on, and
# it fails at its end when any check failed.
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Ends the test, printing $1 when every check passed.
finish() {
    ((failures > 0)) || echo "$1"
    exit $((failures > 0))
}
