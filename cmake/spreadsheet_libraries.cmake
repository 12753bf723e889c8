# minizip opens the spreadsheets' zip containers (.xlsx, .ods) and
# libxlsxwriter writes .xlsx: Debian's packages on Linux; for Windows the
# same libraries cross-built into a prefix (scripts/build-windows-libs).
set(ZENSUREX_SPREADSHEET_PREFIX "" CACHE PATH
    "Cross builds: the prefix of minizip and libxlsxwriter built for the target; empty: the system's")
if(ZENSUREX_SPREADSHEET_PREFIX)
  # Only the prefix's pkg-config files, never the host's; set here rather
  # than by the calling script, so that a later re-run of CMake sees them too.
  set(ENV{PKG_CONFIG_LIBDIR} "${ZENSUREX_SPREADSHEET_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  # The toolchain finds libraries under its root paths only.
  list(APPEND CMAKE_FIND_ROOT_PATH "${ZENSUREX_SPREADSHEET_PREFIX}")
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(xlsxwriter REQUIRED IMPORTED_TARGET xlsxwriter)
