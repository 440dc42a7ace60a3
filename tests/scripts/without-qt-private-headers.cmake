# Included in the project's configuration (CMAKE_PROJECT_INCLUDE) by
# check-without-qt-private-headers.sh: configures the project as on a machine without Qt's
# private headers (qt6-base-private-dev), where the targets of Qt's private modules are defined
# but their folders are missing, and fails where a program (a target under src/) links a private
# Qt module or a source under src/ includes a private Qt header.

set(LUMIS_QT_PRIVATE_HEADERS_NOT_INSTALLED "${CMAKE_BINARY_DIR}/qt-private-headers-not-installed")

# Each private Qt module, once found, names a folder that is not there as its headers', and so do
# the variables Qt sets for them (Qt6Gui_PRIVATE_INCLUDE_DIRS). The folders they named are kept
# (LUMIS_QT_PRIVATE_HEADER_FOLDERS), so that a program naming one by its path is found too.
macro(find_package)
    _find_package(${ARGV})
    lumis_hide_qt_private_headers()
endmacro()
function(lumis_hide_qt_private_headers)
    get_property(targets DIRECTORY PROPERTY IMPORTED_TARGETS)
    list(FILTER targets INCLUDE REGEX "^Qt6::.+Private$")
    foreach(target IN LISTS targets)
        get_target_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
        if(folders)
            list(REMOVE_ITEM folders "${LUMIS_QT_PRIVATE_HEADERS_NOT_INSTALLED}")
            set_property(GLOBAL APPEND PROPERTY LUMIS_QT_PRIVATE_HEADER_FOLDERS ${folders})
        endif()
        set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES
            "${LUMIS_QT_PRIVATE_HEADERS_NOT_INSTALLED}")
    endforeach()
    get_cmake_property(variables VARIABLES)
    list(FILTER variables INCLUDE REGEX "^Qt6?[A-Za-z]*_PRIVATE_INCLUDE_DIRS$")
    foreach(variable IN LISTS variables)
        set(${variable} "${LUMIS_QT_PRIVATE_HEADERS_NOT_INSTALLED}" PARENT_SCOPE)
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

# Sets $result to the folders of Qt's private headers among $folders: one a private module
# names, or one hidden as such.
function(lumis_qt_private_folders_among folders result)
    get_property(private GLOBAL PROPERTY LUMIS_QT_PRIVATE_HEADER_FOLDERS)
    set(found)
    foreach(folder IN LISTS folders)
        string(FIND "${folder}" "${LUMIS_QT_PRIVATE_HEADERS_NOT_INSTALLED}" hidden)
        if(NOT hidden EQUAL -1 OR folder IN_LIST private)
            list(APPEND found "${folder}")
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Sets $result to the sources of $program that are files, as full paths.
function(lumis_source_files program result)
    get_target_property(sources ${program} SOURCES)
    get_target_property(folder ${program} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        get_filename_component(file "${source}" ABSOLUTE BASE_DIR "${folder}")
        if(NOT source MATCHES "\\$<" AND EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
            list(APPEND files "${file}")
        endif()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The programs use Qt's public API only: no target under src/ links a private Qt module or takes
# the folders of Qt's private headers, and no source of theirs includes a private header (under
# private/ or qpa/, or one named bare, as qguiapplication_p.h), which would tie every build to one
# exact Qt version.
function(lumis_check_programs_use_public_qt)
    lumis_targets_under("${CMAKE_SOURCE_DIR}/src" programs)
    file(GLOB_RECURSE sources "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp")
    foreach(program IN LISTS programs)
        lumis_source_files(${program} own)
        list(APPEND sources ${own})
        set(folders)
        foreach(property IN ITEMS INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(more ${program} ${property})
            if(more)
                list(APPEND folders ${more})
            endif()
        endforeach()
        lumis_qt_private_folders_among("${folders}" private)
        if(private)
            message(SEND_ERROR "${program} takes the folders of Qt's private headers (${private}):"
                " the programs use Qt's public API only")
        endif()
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
    list(REMOVE_DUPLICATES sources)
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX
            "^[ \t]*#[ \t]*include[ \t]*[<\"](([A-Za-z]+/)?(private|qpa)/|([A-Za-z]+/)?q[a-z0-9_]*_p\\.h[>\"])")
        if(includes)
            message(SEND_ERROR "${source} includes a private Qt header (${includes}): the "
                "programs use Qt's public API only")
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL lumis_check_programs_use_public_qt)
