# Where `cmake --install` puts the program: the usual folders under the prefix, with the
# programs finding the calendar library beside them through a relative RPATH, so the installed
# tree works under any prefix and after DESTDIR staging.
include(GNUInstallDirs)

file(RELATIVE_PATH lumis_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
set(CMAKE_INSTALL_RPATH "$ORIGIN/${lumis_bin_to_lib}")

# The lookup database's data, shipped for the set-up tool and for the program's first start.
set(LUMIS_INSTALL_LOOKUPDIR "${CMAKE_INSTALL_DATADIR}/lumis/lookup")
# The same folder as seen from the installed programs.
file(RELATIVE_PATH LUMIS_BIN_TO_LOOKUP_DATA "${CMAKE_INSTALL_FULL_BINDIR}"
    "${CMAKE_INSTALL_FULL_DATADIR}/lumis/lookup")

# Writes a file that starts a program, quoting the program's path (LumisWriteExecFile.cmake).
set(LUMIS_WRITE_EXEC_FILE "${CMAKE_CURRENT_LIST_DIR}/LumisWriteExecFile.cmake")

# lumis_install_naming_program(<template> <destination> <program>)
#
# Installs the file made from <template> (its name without ".in") into <destination>, with
# @EXEC@ replaced by the Exec= value that starts the installed <program>. The path is worked out
# at install time, so a prefix given to `cmake --install --prefix` is the one written.
function(lumis_install_naming_program template destination program)
    get_filename_component(name "${template}" NAME_WLE)
    set(staged "${CMAKE_CURRENT_BINARY_DIR}/install/${name}")
    install(CODE "
        set(template \"${CMAKE_CURRENT_SOURCE_DIR}/${template}\")
        set(output \"${staged}\")
        set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
        include(\"${LUMIS_WRITE_EXEC_FILE}\")
        file(INSTALL \"${staged}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\")
    ")
endfunction()
