# The Windows program as one folder: qelmaro.exe, the DLLs it needs and Qt's windows platform
# plugin, in a portable zip and in an NSIS installer that CPack makes from the same install
# rules, so the list of files is in one place.

# Qt's windows platform plugin is all the program loads at run time; its style is Fusion, which
# is in Qt's Widgets DLL, and its pictures are PNGs, which Qt's Gui DLL reads.
set(_qt_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(QELMARO_WINDOWS_PLUGINS "${_qt_plugins}/platforms/qwindows.dll|platforms")

# Where the DLLs we ship are: Qt's, and the runtime of the MinGW compiler that built it all.
set(_runtime_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(_dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where its ${_dll} is")
    endif()
    get_filename_component(_path "${_path}" DIRECTORY)
    list(APPEND _runtime_dirs "${_path}")
endforeach()
# MinGW's import libraries of Windows' own DLLs live beside its C library's.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libkernel32.a
                OUTPUT_VARIABLE _kernel32 OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_system_dir "${_kernel32}" DIRECTORY)
find_program(QELMARO_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED
             DOC "MinGW's objdump, which reads what the program's DLLs import")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
install(CODE "
    set(QELMARO_RUNTIME_ROOTS \"$<TARGET_FILE_NAME:qelmaro>;${QELMARO_WINDOWS_PLUGINS}\")
    set(QELMARO_RUNTIME_DIRS \"${_runtime_dirs}\")
    set(QELMARO_RUNTIME_SYSTEM \"${_system_dir}\")
    set(QELMARO_OBJDUMP \"${QELMARO_MINGW_OBJDUMP}\")
    set(QELMARO_STRIP \"${CMAKE_STRIP}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake\")")

# qelmaro-<version>-win64.zip, a folder of that name, and qelmaro-<version>-win64-setup.exe
# (CPackChecks.cmake adds "-setup" for the installer).
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME "qelmaro-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Qelmaro")
# CPack fills in our own installer script (NSIS.template.in here) with the files to install and
# to remove.
list(PREPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_SOURCE_DIR}/windows")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/windows/qelmaro.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/windows/qelmaro.ico")
# The version as Windows' version resources hold it: four numbers of at most 65535.
math(EXPR _high "${PROJECT_VERSION_PATCH} / 10000")
math(EXPR _low "${PROJECT_VERSION_PATCH} % 10000")
set(CPACK_QELMARO_VERSION_BINARY "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_high}.${_low}")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" CPACK_QELMARO_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1)
