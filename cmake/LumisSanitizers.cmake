# LUMIS_SANITIZE builds everything with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer, plus the coverage hooks libFuzzer needs, so one build runs the test
# suite, replays the fuzz corpora and fuzzes. Clang only: the fuzzer runtime comes with it.
#
# Every report is fatal, and is also written under sanitizer-reports/ in the build folder: the
# auxiliary program started by a test's bus reports there too, where no test output shows it.
option(LUMIS_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan (clang)" OFF)

set(LUMIS_SANITIZER_ENVIRONMENT "")
if(NOT LUMIS_SANITIZE)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMIS_SANITIZE needs clang (configure with CXX=clang++-14)")
endif()

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                    -fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# Checks of invariants whose breach no sanitizer would see stay in this build
# (core/common/InternalCheck.h).
add_compile_definitions(LUMIS_INTERNAL_CHECKS)

# Reports name functions and lines only through the symbolizer of the compiler's own release.
string(REGEX MATCH "^[0-9]+" clang_major "${CMAKE_CXX_COMPILER_VERSION}")
find_program(LUMIS_LLVM_SYMBOLIZER NAMES llvm-symbolizer-${clang_major} llvm-symbolizer REQUIRED)

set(LUMIS_SANITIZER_REPORTS "${PROJECT_BINARY_DIR}/sanitizer-reports")
include(LumisSanitizerEnvironment)
lumis_sanitizer_environment(LUMIS_SANITIZER_ENVIRONMENT "${LUMIS_SANITIZER_REPORTS}"
    "${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp" "${LUMIS_LLVM_SYMBOLIZER}")
