# Installs, beside the Windows program, every DLL it needs and nothing else: Qt's platform
# plugins it names, then whatever the program and those plugins import, found by reading their
# PE import tables (objdump -p) down to Windows' own DLLs. Run at install time (install(CODE)),
# with:
#   QELMARO_RUNTIME_ROOTS    the installed program (its name in the install folder), then the
#                            plugins as <source>|<folder> pairs
#   QELMARO_STRIP            MinGW's strip, which takes the symbols out of what is copied
#   QELMARO_RUNTIME_DIRS     where DLLs we ship are found (Qt's bin, MinGW's runtime)
#   QELMARO_RUNTIME_SYSTEM   MinGW's import libraries, which name the DLLs Windows brings
#   QELMARO_OBJDUMP          MinGW's objdump
# A DLL found in neither place stops the install: a copy without it would not start.

set(_destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Every DLL we may ship, by its name in lower case (Windows does not tell case in DLL names).
foreach(_directory IN LISTS QELMARO_RUNTIME_DIRS)
    file(GLOB _dlls "${_directory}/*.dll")
    foreach(_dll IN LISTS _dlls)
        get_filename_component(_name "${_dll}" NAME)
        string(TOLOWER "${_name}" _key)
        if(NOT DEFINED _shippable_${_key})
            set(_shippable_${_key} "${_dll}")
        endif()
    endforeach()
endforeach()

set(_queue "")
foreach(_root IN LISTS QELMARO_RUNTIME_ROOTS)
    if(_root MATCHES "^(.+)\\|(.+)$")
        file(INSTALL "${CMAKE_MATCH_1}" DESTINATION "${_destination}/${CMAKE_MATCH_2}")
        get_filename_component(_name "${CMAKE_MATCH_1}" NAME)
        if(QELMARO_STRIP)
            execute_process(COMMAND "${QELMARO_STRIP}" --strip-unneeded
                                    "${_destination}/${CMAKE_MATCH_2}/${_name}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
        list(APPEND _queue "${_destination}/${CMAKE_MATCH_2}/${_name}")
    else()
        list(APPEND _queue "${_destination}/${_root}")
    endif()
endforeach()

set(_shipped "")
set(_seen "")
while(_queue)
    list(POP_FRONT _queue _binary)
    execute_process(COMMAND "${QELMARO_OBJDUMP}" -p "${_binary}" OUTPUT_VARIABLE _dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" _imports "${_dump}")
    foreach(_import IN LISTS _imports)
        string(REGEX REPLACE "^DLL Name: " "" _name "${_import}")
        string(STRIP "${_name}" _name)
        string(TOLOWER "${_name}" _key)
        list(FIND _seen "${_key}" _index)
        if(_index GREATER -1)
            continue()
        endif()
        list(APPEND _seen "${_key}")
        if(DEFINED _shippable_${_key})
            file(INSTALL "${_shippable_${_key}}" DESTINATION "${_destination}")
            get_filename_component(_file "${_shippable_${_key}}" NAME)
            if(QELMARO_STRIP)
                execute_process(COMMAND "${QELMARO_STRIP}" --strip-unneeded "${_destination}/${_file}"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()
            list(APPEND _shipped "${_file}")
            list(APPEND _queue "${_destination}/${_file}")
            continue()
        endif()
        # Windows' own DLLs, and the API sets it maps to them, are MinGW's import libraries.
        string(REGEX REPLACE "\\.dll$" "" _stem "${_key}")
        file(GLOB _import_library "${QELMARO_RUNTIME_SYSTEM}/lib${_stem}.a")
        if(NOT _import_library AND NOT _key MATCHES "^(api|ext)-ms-")
            message(FATAL_ERROR "${_binary} needs ${_name}, which is neither ours to ship nor "
                    "one of Windows' own DLLs")
        endif()
    endforeach()
endwhile()
list(SORT _shipped)
list(JOIN _shipped ", " _shipped)
message(STATUS "Shipped with the program: ${_shipped}")
