// What zensurex-calc gets differently from Linux and from Windows: its
// arguments, its output streams and files opened by name. The choice
// between the two is made in platform_io.cpp and, for the arguments and
// streams, in the program's entry point (entry_point.cpp).
#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace zensurex {

// The program (main.cpp), given the arguments after its name in UTF-8 and
// stdout and stderr that pass every byte as written.
int RunCalc(std::span<const std::string> arguments);

// fopen(path, "rb") and fopen(path, "wb") for a path in UTF-8.
std::FILE *OpenForReading(const std::string &path);
std::FILE *OpenForWriting(const std::string &path);

} // namespace zensurex
