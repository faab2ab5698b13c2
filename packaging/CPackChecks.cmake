# Read by CPack for each package it builds. A Debian package built without dpkg-shlibdeps would
# depend on no library at all, and CPack needs file to find the binaries; stop instead.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(_missing "")
    foreach(_program_and_package "dpkg-shlibdeps|dpkg-dev" "file|file")
        string(REPLACE "|" ";" _fields "${_program_and_package}")
        list(GET _fields 0 _program)
        list(GET _fields 1 _package)
        find_program(_found ${_program} NO_CACHE)
        if(NOT _found)
            list(APPEND _missing "${_program} (Debian: ${_package})")
        endif()
        unset(_found)
    endforeach()
    if(_missing)
        list(JOIN _missing ", " _missing)
        message(FATAL_ERROR "Building the Debian package needs ${_missing}, not found; "
                "scripts/package installs what it needs.")
    endif()
endif()

# The installer and the portable zip of the Windows build share a name but for this.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
