# The layout code that the versions share (src/core/layouts outside the version folders vNN_YY)
# includes no version's folder: a version's folder builds on the shared code and defines its own
# row of the version table, so every include between them points from the version down.
#
# Usage: cmake -Dlayouts=<src/core/layouts> -P SharedIncludes.cmake
file(GLOB_RECURSE sources RELATIVE "${layouts}" "${layouts}/*.h" "${layouts}/*.cpp")
if(NOT sources)
    message(FATAL_ERROR "No layout code in '${layouts}'")
endif()
set(upward "")
foreach(source IN LISTS sources)
    if(source MATCHES "^v[0-9]")
        continue()
    endif()
    file(STRINGS "${layouts}/${source}" includes REGEX "^#include \"core/layouts/v[0-9]")
    foreach(include IN LISTS includes)
        string(APPEND upward "\n  ${source}: ${include}")
    endforeach()
endforeach()
if(upward)
    message(FATAL_ERROR "Shared layout code includes a version's folder:${upward}")
endif()
