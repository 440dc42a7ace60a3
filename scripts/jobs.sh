# shellcheck shell=bash
# Sourced by the scripts: how many jobs a build, a test run or a fuzzing run uses at most.
# CMAKE_BUILD_PARALLEL_LEVEL rules them all; by default one job per processor core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
