# lumis_sanitizer_environment(<variable> <reports-folder> <suppressions-file> <symbolizer>)
#
# Sets <variable> to the environment of a program under the sanitizers: every report fatal and
# also written to <reports-folder>/report.<process id>, leaks in system libraries suppressed by
# <suppressions-file>, reports symbolized by the program <symbolizer>.
#
# Run as a script, cmake -Dreports=<folder> -Dsuppressions=<file> -Dsymbolizer=<program>
# -Doutput=<file> -P LumisSanitizerEnvironment.cmake writes that environment to <file>, one
# variable a line.

# Sets <variable> to <path> as the value of a sanitizer option. Their parser ends a value at a
# blank, a colon or a comma unless it is quoted, and a quoted value ends at its quote character:
# the path is quoted with the one it lacks.
function(lumis_sanitizer_path variable path)
    if(NOT path MATCHES "\"")
        set(${variable} "\"${path}\"" PARENT_SCOPE)
    elseif(NOT path MATCHES "'")
        set(${variable} "'${path}'" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "Sanitizer options cannot name a path holding both \" and ': ${path}")
    endif()
endfunction()

function(lumis_sanitizer_environment variable reports suppressions symbolizer)
    lumis_sanitizer_path(log_path "${reports}/report")
    lumis_sanitizer_path(symbolizer "${symbolizer}")
    lumis_sanitizer_path(suppressions "${suppressions}")
    set(common "log_path=${log_path}:external_symbolizer_path=${symbolizer}")
    set(${variable}
        "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:${common}"
        "LSAN_OPTIONS=suppressions=${suppressions}:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:${common}"
        PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    lumis_sanitizer_environment(environment "${reports}" "${suppressions}" "${symbolizer}")
    list(JOIN environment "\n" lines)
    file(WRITE "${output}" "${lines}\n")
endif()
