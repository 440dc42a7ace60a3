# Included in the project's configuration (CMAKE_PROJECT_INCLUDE) by
# check-without-qt-private-headers.sh: configures the project as on a machine without Qt's
# private headers (qt6-base-private-dev), where the targets of Qt's private modules are defined
# but their folders are missing, and fails where a program (a target under src/) links a private
# Qt module or a source under src/ includes a private Qt header.

# Each private Qt module, once found, names a folder that is not there as its headers'.
macro(find_package)
    _find_package(${ARGV})
    lumis_hide_qt_private_headers()
endmacro()
function(lumis_hide_qt_private_headers)
    get_property(targets DIRECTORY PROPERTY IMPORTED_TARGETS)
    list(FILTER targets INCLUDE REGEX "^Qt6::.+Private$")
    foreach(target IN LISTS targets)
        set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES
            "${CMAKE_BINARY_DIR}/qt-private-headers-not-installed")
    endforeach()
endfunction()

# Sets $result to the targets defined in $folder and the folders under it.
function(lumis_targets_under folder result)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        lumis_targets_under("${subfolder}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# The programs use Qt's public API only: no target under src/ links a private Qt module, and no
# source there includes a private header (private/, qpa/), which would tie every build to one
# exact Qt version.
function(lumis_check_programs_use_public_qt)
    lumis_targets_under("${CMAKE_SOURCE_DIR}/src" programs)
    foreach(program IN LISTS programs)
        get_target_property(links ${program} LINK_LIBRARIES)
        get_target_property(interface ${program} INTERFACE_LINK_LIBRARIES)
        list(APPEND links ${interface})
        list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
        list(FILTER links INCLUDE REGEX "^Qt6?::.+Private$")
        list(REMOVE_DUPLICATES links)
        if(links)
            message(SEND_ERROR "${program} links a private Qt module (${links}): the programs "
                "use Qt's public API only")
        endif()
    endforeach()
    file(GLOB_RECURSE sources "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes
            REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([A-Za-z]+/)?(private|qpa)/")
        if(includes)
            message(SEND_ERROR "${source} includes a private Qt header (${includes}): the "
                "programs use Qt's public API only")
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL lumis_check_programs_use_public_qt)
