# lumis_session_bus_config(<folder>)
#
# Writes <folder>/session.conf, the configuration of a private session bus (dbus-run-session
# --config-file): the standard session bus, which also starts the services of <folder>/services.
# That folder comes before the standard ones, so its services win over copies installed for the
# user or the system.
function(lumis_session_bus_config folder)
    file(CONFIGURE OUTPUT "${folder}/session.conf" CONTENT [[
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <servicedir>@folder@/services</servicedir>
  <include>/usr/share/dbus-1/session.conf</include>
</busconfig>
]] @ONLY)
endfunction()
