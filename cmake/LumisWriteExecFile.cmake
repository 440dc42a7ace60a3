# Writes a file that starts a program: <output>, made from <template> with @EXEC@ replaced by
# the Exec= value naming <program> (a full path). Run as a script,
#   cmake -Dtemplate=<file> -Doutput=<file> -Dprogram=<path> -P LumisWriteExecFile.cmake
# or included with these three variables set.
#
# Both readers of such a value split it into arguments as a shell would, so the program is
# written as one double-quoted argument, with " ` $ and \ escaped by a backslash inside (a
# desktop entry's Exec key; dbus-daemon's Exec= of a service file). Both file formats also read
# "\\" as one backslash before they split the value, so every backslash is then doubled. In a
# desktop entry a literal % is written %%, as field codes start with one.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" EXEC "${program}")
string(REPLACE "\\" "\\\\" EXEC "\"${EXEC}\"")
if(output MATCHES "\\.desktop$")
    string(REPLACE "%" "%%" EXEC "${EXEC}")
endif()
configure_file("${template}" "${output}" @ONLY)
