# One interface target carries the warning flags and Qt's safety defines; every target links it.
add_library(lumis_warnings INTERFACE)
target_compile_options(lumis_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Wundef -Wcast-align -Wformat-security -Wzero-as-null-pointer-constant -Wold-style-cast
    -Wshadow -Wvla $<$<CXX_COMPILER_ID:GNU>:-Wlogical-op>
    $<$<BOOL:${LUMIS_WERROR}>:-Werror>)
target_compile_definitions(lumis_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)
