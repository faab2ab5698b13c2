# Tests that need programs beyond a compiler, CMake and Qt (an X server, the static checkers,
# the desktop-file validators, the Debian package tools). A developer without them still
# configures and runs the rest: such a test is then listed as skipped, saying what it misses.
# With QELMARO_REQUIRE_TEST_TOOLS (the test command sets it) a missing program stops configure,
# so CI never skips silently.

# A test that only says why it could not run; CTest reports it as skipped.
function(qelmaro_add_skipped_test name reason)
    message(STATUS "Test ${name} will be skipped: ${reason}")
    if(QELMARO_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "Test ${name} cannot run: ${reason}")
    endif()
    add_test(NAME ${name} COMMAND "${CMAKE_COMMAND}" -E echo "SKIPPED: ${name}: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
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
            list(APPEND missing ${program})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        qelmaro_add_skipped_test(${name} "needs ${missing}, not found")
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
