// zensurex-calc's entry point: the arguments in UTF-8 on either system.
#include "platform_io.h"

#include <algorithm>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back(); // the terminating NUL
    return result;
}

} // namespace

// Windows keeps the command line in UTF-16: a narrow argv would be in the
// ANSI code page and lose every character that page lacks (-municode).
int wmain(int argc, wchar_t **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    // In text mode each LF would reach the reader as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return zensurex::RunCalc(arguments);
}

#else

int main(int argc, char **argv)
{
    // argc is 0 when a caller passes no argv at all.
    return zensurex::RunCalc(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

#endif
