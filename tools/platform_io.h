// What zensurex-calc needs from the system and gets differently on Linux
// and on Windows: its arguments, files opened by name, and its output
// streams. The choice between the two is made in platform_io.cpp alone.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zensurex {

// The arguments after the program name, in UTF-8 as Linux hands them over.
// Windows keeps the command line in UTF-16; its narrow argv would be in the
// ANSI code page and lose every character that page lacks.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// fopen(path, "rb") for a path in UTF-8.
std::FILE *OpenForReading(const std::string &path);

// stdout and stderr pass every byte as written. In Windows' text mode each
// LF would reach the reader as CR LF.
void WriteStreamsVerbatim();

} // namespace zensurex
