# 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix):
# the compilers and where the target's own headers and libraries are. Qt for
# Windows is built with this file (scripts/build-windows-qt), and the program
# against that Qt chain-loads it through Qt's toolchain file. The posix thread
# model gives std::thread, which GoogleTest and Qt use; MinGW keeps long
# double as the x87 80-bit type the engine needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)   # GoogleTest's project and Qt's bundled libraries enable C
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
