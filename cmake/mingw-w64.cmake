# Cross build for 64-bit Windows with Debian's MinGW-w64 (packages
# g++-mingw-w64-x86-64-posix, googletest and wine64). Without Qt for
# Windows only the Qt-free part builds, with GoogleTest from its sources:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DZENSUREX_CORE_ONLY=ON -DZENSUREX_GTEST_SOURCE_DIR=/usr/src/googletest
# The posix thread model gives std::thread, which GoogleTest uses; MinGW keeps
# long double as the x87 80-bit type the engine needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)   # GoogleTest's project enables C
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each .exe carries the C++ and thread runtimes: nothing to copy beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs the test programs where CMake needs them run (GoogleTest's test
# list at build time, ctest).
find_program(ZENSUREX_WINE64 wine64 PATHS /usr/lib/wine)
if(ZENSUREX_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENSUREX_WINE64})
endif()
