# lumis_session_bus_config(<folder>)
#
# Writes <folder>/session.conf, the configuration of a private session bus (dbus-run-session
# --config-file): the standard session bus, which also starts the services of <folder>/services.
# That folder comes before the standard ones, so its services win over copies installed for the
# user or the system.
#
# Run as a script, cmake -Dfolder=<folder> -Doutput=<file> -P LumisSessionBus.cmake writes that
# configuration to <file> instead (CMake reads a backslash in a path it writes as a separator).
function(lumis_session_bus_config folder)
    lumis_write_session_bus_config("${folder}/session.conf" "${folder}")
endfunction()

function(lumis_write_session_bus_config output folder)
    # The folder is XML text: a checkout's path may hold & or <.
    string(REPLACE "&" "&amp;" folder "${folder}")
    string(REPLACE "<" "&lt;" folder "${folder}")
    string(REPLACE ">" "&gt;" folder "${folder}")
    file(CONFIGURE OUTPUT "${output}" CONTENT [[
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <servicedir>@folder@/services</servicedir>
  <include>/usr/share/dbus-1/session.conf</include>
</busconfig>
]] @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    lumis_write_session_bus_config("${output}" "${folder}")
endif()
