# Read by CPack for each package it builds. A Debian package built without dpkg-shlibdeps would
# depend on no library at all, and CPack needs file to find the binaries; stop instead.
if(CPACK_GENERATOR STREQUAL "DEB")
    foreach(_program_and_package "dpkg-shlibdeps;dpkg-dev" "file;file")
        list(GET _program_and_package 0 _program)
        list(GET _program_and_package 1 _package)
        find_program(_found ${_program})
        if(NOT _found)
            message(FATAL_ERROR "Building the Debian package needs ${_program} (Debian: "
                    "${_package}), not found. scripts/package installs it.")
        endif()
        unset(_found CACHE)
        unset(_found)
    endforeach()
endif()
