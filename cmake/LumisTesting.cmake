# lumis_add_test(<name> SOURCES <files...> LIBS <targets...> [DBUS] [RATIOS <ratios...>])
#
# Builds one QtTest executable and registers it with CTest; where Qt's private headers are missing,
# a test that needs them is a stand-in that CTest reports skipped (see below). Every test runs on
# the offscreen platform with a pinned locale and a private home, so no test reads or writes the
# user's settings, configuration or lookup database; its temporary files go in that home too
# (TMPDIR), where a test ended by a signal (Ctrl+C reaches every test) leaves what it had not
# removed yet, instead of the machine's temporary folder. DBUS runs the test inside its own session
# bus, whose configuration is the standard session one plus LUMIS_TEST_DBUS_SERVICES, so the bus
# starts the services built here by activation, never a copy installed on the system; it listens on
# an abstract socket (LUMIS_TEST_DBUS_DAEMON), which leaves nothing behind however it ends.
# RATIOS
# registers it again as <name>.ratio<ratio> for each device-pixel ratio given, on one offscreen
# screen of 3840 × 2160 pixels (ratio_screen.json) that Qt scales by the ratio (QT_SCALE_FACTOR):
# 1920 × 1080 at 2, 2560 × 1440 at 1.5, as a desktop scales a 4K screen. On the offscreen
# platform's default screen of 800 × 800, a window sized for a desktop would not fit from
# ratio 2.5 on. A test that picks its own screens (ScaledScreens.h) keeps them.
set(LUMIS_TEST_DBUS_SERVICES "${PROJECT_BINARY_DIR}/test-dbus/services")
set(LUMIS_RATIO_SCREEN "${CMAKE_CURRENT_LIST_DIR}/ratio_screen.json")
# The locale of every test: English texts in UTF-8, whatever the caller's terminal holds. glibc
# and the programs that translate with gettext (strerror, bash's and coreutils' messages) take
# their language from LANGUAGE before the locale, unless that locale is plain C, and Qt its
# languages of the user interface: a Brazilian user's desktop sets LANGUAGE=pt_BR:pt:en. So the
# tests' locale clears it too, and a test that matches a system message reads it in English.
set(LUMIS_TEST_LOCALE "LC_ALL=C.UTF-8;LANGUAGE=")
# Every test's time limit, in seconds: it only catches a test that hangs, so it leaves room for
# the slowest test on a busy machine under the sanitizers (several minutes) many times over.
set(LUMIS_TEST_TIMEOUT 900)
lumis_session_bus_config("${PROJECT_BINARY_DIR}/test-dbus")

# The test buses' daemon: dbus-daemon listening on an abstract socket of a name of its own, in
# place of the standard configuration's socket file in /tmp, which a daemon ended by a signal of
# the test's terminal (which reaches it as it reaches the test) or killed leaves behind. It ends
# with the dbus-run-session that started it: a closing terminal's SIGHUP ends dbus-run-session,
# and tells the daemon only to read its configuration again.
find_program(DBUS_DAEMON dbus-daemon REQUIRED)
find_program(LUMIS_SETPRIV setpriv REQUIRED)
set(LUMIS_TEST_DBUS_DAEMON "${PROJECT_BINARY_DIR}/test-dbus/dbus-daemon")
file(CONFIGURE OUTPUT "${LUMIS_TEST_DBUS_DAEMON}" CONTENT [[#!/bin/sh
read -r name </proc/sys/kernel/random/uuid
exec "@LUMIS_SETPRIV@" --pdeathsig TERM "@DBUS_DAEMON@" --address="unix:abstract=lumis-test-bus-$name" "$@"
]] @ONLY)
file(CHMOD "${LUMIS_TEST_DBUS_DAEMON}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# QtTest's own limit on a test function (5 minutes unless QTEST_FUNCTION_TIMEOUT says, in
# milliseconds) would cut a test that a busy machine slows down before CTest's: CTest's binds.
math(EXPR LUMIS_TEST_FUNCTION_TIMEOUT_MS "${LUMIS_TEST_TIMEOUT} * 1000")

# The Qt settings of a developer's profile that change how a program looks and where it puts
# things: its platform theme (Qt's GTK theme, once named, exits without a display), style,
# scaling and font DPI. As every test has its own platform, locale and home, no test that runs a
# Qt program sees the caller's (lumis_test_without_profile_qt_settings); one that wants such a
# setting gives it after these.
set(LUMIS_PROFILE_QT_SETTINGS
    QT_QPA_PLATFORMTHEME QT_QPA_SYSTEM_ICON_THEME QT_STYLE_OVERRIDE
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_SCALE_FACTOR_ROUNDING_POLICY
    QT_ENABLE_HIGHDPI_SCALING QT_DPI_ADJUSTMENT_POLICY QT_USE_PHYSICAL_DPI QT_FONT_DPI)
function(lumis_test_without_profile_qt_settings)
    list(TRANSFORM LUMIS_PROFILE_QT_SETTINGS APPEND "=unset:" OUTPUT_VARIABLE unset)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${unset})
endfunction()

# Qt's private headers come with qt6-base-private-dev, which scripts/test.sh installs and the
# build of the programs alone (scripts/run.sh) goes without: the programs use Qt's public API
# only, and some tests reach into Qt. Where the headers are missing, a test that links a private
# Qt module, itself or through a library of the tests, is built as a stand-in of the same name
# that names the package, and CTest reports it skipped. Being a target and a test like any other,
# the stand-in takes what follows its lumis_add_test (target_compile_definitions, a further test
# running it), and the rest builds and runs.
set(LUMIS_QT_PRIVATE_HEADERS TRUE)
get_target_property(qt_gui_private_folders Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
foreach(folder IN LISTS qt_gui_private_folders)
    if(NOT EXISTS "${folder}")
        set(LUMIS_QT_PRIVATE_HEADERS FALSE)
    endif()
endforeach()
if(NOT LUMIS_QT_PRIVATE_HEADERS)
    message(STATUS "Qt's private headers are not installed (qt6-base-private-dev): the tests that "
        "need them are reported skipped")
endif()
set(LUMIS_QT_PRIVATE_HEADERS_MISSING "${CMAKE_CURRENT_LIST_DIR}/qt_private_headers_missing.cpp")

# Sets $result to whether the libraries that follow link a private Qt module, themselves or
# through the libraries of the project they link.
function(lumis_needs_qt_private_headers result)
    set(needs FALSE)
    foreach(library IN LISTS ARGN)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(library MATCHES "^Qt6?::.+Private$")
            set(needs TRUE)
        elseif(TARGET ${library})
            get_target_property(imported ${library} IMPORTED)
            get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
            if(NOT imported AND links)
                lumis_needs_qt_private_headers(needs ${links})
            endif()
        endif()
        if(needs)
            break()
        endif()
    endforeach()
    set(${result} ${needs} PARENT_SCOPE)
endfunction()

function(lumis_add_test name)
    cmake_parse_arguments(ARG "DBUS" "" "SOURCES;LIBS;RATIOS" ${ARGN})
    lumis_needs_qt_private_headers(needs_private_headers ${ARG_LIBS})
    set(stand_in FALSE)
    if(needs_private_headers AND NOT LUMIS_QT_PRIVATE_HEADERS)
        set(stand_in TRUE)
        add_executable(${name} ${LUMIS_QT_PRIVATE_HEADERS_MISSING})
        target_compile_definitions(${name} PRIVATE LUMIS_TEST_NAME="${name}")
        target_link_libraries(${name} PRIVATE lumis_warnings)
    else()
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE Qt6::Test lumis_warnings ${ARG_LIBS})
    endif()
    if(ARG_DBUS)
        find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
        set(command ${DBUS_RUN_SESSION} --config-file=${PROJECT_BINARY_DIR}/test-dbus/session.conf
            --dbus-daemon=${LUMIS_TEST_DBUS_DAEMON} -- $<TARGET_FILE:${name}>)
    else()
        set(command ${name})
    endif()
    set(tests ${name})
    foreach(ratio IN LISTS ARG_RATIOS)
        list(APPEND tests ${name}.ratio${ratio})
    endforeach()
    # Each run has a home of its own: the runs of one test at several ratios may run side by side
    # and would otherwise share their settings.
    set(folders)
    set(runtime_folders)
    foreach(test IN LISTS tests)
        set(home "${CMAKE_CURRENT_BINARY_DIR}/${test}.home")
        list(APPEND folders "'${home}/config'" "'${home}/data'" "'${home}/cache'" "'${home}/tmp'")
        list(APPEND runtime_folders "'${home}/runtime'")
        set(environment "QT_QPA_PLATFORM=offscreen;${LUMIS_TEST_LOCALE};HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;TMPDIR=${home}/tmp;\
QTEST_FUNCTION_TIMEOUT=${LUMIS_TEST_FUNCTION_TIMEOUT_MS};LUMIS_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
        list(APPEND environment ${LUMIS_SANITIZER_ENVIRONMENT})
        add_test(NAME ${test} COMMAND ${command})
        set_tests_properties(${test} PROPERTIES TIMEOUT ${LUMIS_TEST_TIMEOUT}
            ENVIRONMENT "${environment}" FIXTURES_REQUIRED ${name}.fixture)
        # Never the user's own session bus (nor one started for the user's display).
        set_tests_properties(${test} PROPERTIES
            ENVIRONMENT_MODIFICATION "DBUS_SESSION_BUS_ADDRESS=unset:;DISPLAY=unset:")
        lumis_test_without_profile_qt_settings(${test})
        if(stand_in)
            set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
        endif()
    endforeach()
    foreach(ratio IN LISTS ARG_RATIOS)
        set_property(TEST ${name}.ratio${ratio} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            QT_QPA_PLATFORM=set:offscreen:configfile=${LUMIS_RATIO_SCREEN}
            QT_SCALE_FACTOR=set:${ratio})
    endforeach()
    # The runtime folder must be private to its owner, as the XDG rules require.
    list(JOIN folders " " folders)
    list(JOIN runtime_folders " " runtime_folders)
    add_test(NAME ${name}.home COMMAND sh -c
        "mkdir -p ${folders} ${runtime_folders} && chmod 700 ${runtime_folders}")
    set_tests_properties(${name}.home PROPERTIES FIXTURES_SETUP ${name}.fixture)
endfunction()
