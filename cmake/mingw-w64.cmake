# Cross build of the Qt-free part for 64-bit Windows with Debian's MinGW-w64
# (packages g++-mingw-w64-x86-64-posix, googletest and wine64), with
# GoogleTest from its sources:
#   cmake -S . -B build-windows-core -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DZENSUREX_CORE_ONLY=ON -DZENSUREX_GTEST_SOURCE_DIR=/usr/src/googletest
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-target.cmake)

# Each .exe carries the C++ and thread runtimes: nothing to copy beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs the test programs where CMake needs them run (GoogleTest's test
# list at build time, ctest).
find_program(ZENSUREX_WINE64 wine64 PATHS /usr/lib/wine)
if(ZENSUREX_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENSUREX_WINE64})
endif()
