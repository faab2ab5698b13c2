# Tests that need programs beyond a compiler, CMake and Qt (an X server, the static checkers,
# the desktop-file validators, the Debian package tools). A developer without them still
# configures and runs the rest: such a test is then listed as skipped, saying what it misses.
# With QELMARO_REQUIRE_TEST_TOOLS (the test command sets it) a missing program stops configure,
# so CI never skips silently.

# A test that only says why it could not run; CTest reports it as skipped, and the reason is the
# test's label, which CTest's summary at the end lists.
function(qelmaro_add_skipped_test name reason)
    message(STATUS "Test ${name} will be skipped: ${reason}")
    if(QELMARO_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "Test ${name} cannot run: ${reason}")
    endif()
    add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "SKIPPED: ${name}: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: "
                         LABELS "${name} skipped, ${reason}")
endfunction()

# The Debian packages that bring the programs the tests look for, to say what to install.
set(_qelmaro_debian_packages
    Xvfb=xvfb xauth=xauth xwininfo=x11-utils xprop=x11-utils xdotool=xdotool
    dbus-run-session=dbus-daemon at-spi-bus-launcher=at-spi2-core at-spi2-registryd=at-spi2-core
    clang-tidy=clang-tidy clang-format=clang-format git=git
    desktop-file-validate=desktop-file-utils appstreamcli=appstream
    dpkg-deb=dpkg dpkg-shlibdeps=dpkg-dev file=file lintian=lintian
    openbox=openbox orca=orca speech-dispatcher=speech-dispatcher
    sd_espeak-ng=speech-dispatcher-espeak-ng localedef=libc-bin
    wine=wine wineserver=wine unzip=unzip)
function(_qelmaro_program_with_package program out)
    foreach(pair IN LISTS _qelmaro_debian_packages)
        if(pair MATCHES "^${program}=(.+)$")
            set(${out} "${program} (Debian: ${CMAKE_MATCH_1})" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "${program}" PARENT_SCOPE)
endfunction()

# qelmaro_add_tool_test(<name> NEEDS <program>... [PATHS <directory>...] COMMAND <command>...
#                       [PROPERTIES <prop> <value>...])
# Each needed program is looked up once, on the PATH and in the PATHS given (for programs that
# live outside it, such as daemons in /usr/libexec); a word of COMMAND that names one runs the
# one found.
function(qelmaro_add_tool_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "NEEDS;PATHS;COMMAND;PROPERTIES")
    set(missing "")
    foreach(program IN LISTS ARG_NEEDS)
        string(MAKE_C_IDENTIFIER "QELMARO_PROGRAM_${program}" variable)
        find_program(${variable} NAMES ${program} PATHS ${ARG_PATHS}
                     DOC "Path of ${program}, which some tests need")
        if(NOT ${variable})
            _qelmaro_program_with_package(${program} described)
            list(APPEND missing "${described}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        qelmaro_add_skipped_test(${name} "needs ${missing}")
        return()
    endif()

    set(command "")
    foreach(word IN LISTS ARG_COMMAND)
        if(word IN_LIST ARG_NEEDS)
            string(MAKE_C_IDENTIFIER "QELMARO_PROGRAM_${word}" variable)
            set(word "${${variable}}")
        endif()
        list(APPEND command "${word}")
    endforeach()
    add_test(NAME ${name} COMMAND ${command})
    if(ARG_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${ARG_PROPERTIES})
    endif()
endfunction()
