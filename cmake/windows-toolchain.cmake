# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, in its posix-thread variant, which
# Qt's threads need. Qt for Windows is built with it too (scripts/windows); the program finds that
# Qt through QELMARO_WINDOWS_QT, its install prefix, and Qt's tools (moc, rcc, uic) on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Passed on to the checks CMake compiles while configuring, which read this file again.
if(NOT DEFINED QELMARO_WINDOWS_QT AND DEFINED ENV{QELMARO_WINDOWS_QT})
    set(QELMARO_WINDOWS_QT "$ENV{QELMARO_WINDOWS_QT}")
endif()
if(QELMARO_WINDOWS_QT)
    set(ENV{QELMARO_WINDOWS_QT} "${QELMARO_WINDOWS_QT}")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QELMARO_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
