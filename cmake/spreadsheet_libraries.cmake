# minizip opens the spreadsheets' zip containers (.xlsx, .ods) and
# libxlsxwriter writes .xlsx: Debian's packages on Linux; for Windows the
# same libraries cross-built into a prefix that PKG_CONFIG_LIBDIR names.
find_package(PkgConfig REQUIRED)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(xlsxwriter REQUIRED IMPORTED_TARGET xlsxwriter)
