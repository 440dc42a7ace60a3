#!/usr/bin/env bash
# Installs what is missing, builds (scripts/build.sh: warnings are errors), and runs every test
# with CTest, CMAKE_BUILD_PARALLEL_LEVEL tests at once (by default one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
scripts/install-dependencies.sh test
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600
