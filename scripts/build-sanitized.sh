#!/usr/bin/env bash
# Configures and builds Lumis with clang under AddressSanitizer, LeakSanitizer and UBSan in
# build-sanitize/ (the fuzz targets included, no benchmarks). Optimised lightly and with line
# tables only: reports keep their file and line, the build stays quick. Builds with
# CMAKE_BUILD_PARALLEL_LEVEL jobs, by default one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
source scripts/build-folder.sh
CC=clang-14 CXX=clang++-14 configure_build_folder build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    -DLUMIS_SANITIZE=ON -DLUMIS_BUILD_BENCHMARKS=OFF "$@"
cmake --build build-sanitize --parallel "$jobs"
