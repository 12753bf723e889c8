/*
 * Opens files in binary mode by their UTF-8 path: on Windows the path is first converted to
 * UTF-16, elsewhere its bytes go to fopen unchanged.
 */
#include "platform_io.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zensurex {

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string &text)
{
    // Passing the length leaves the terminating NUL out of the count, so the result holds just the
    // path.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

} // namespace

std::FILE *OpenForReading(const std::string &path)
{
    return _wfopen(Wide(path).c_str(), L"rb");
}

std::FILE *OpenForWriting(const std::string &path)
{
    return _wfopen(Wide(path).c_str(), L"wb");
}

#else

std::FILE *OpenForReading(const std::string &path)
{
    return std::fopen(path.c_str(), "rb");
}

std::FILE *OpenForWriting(const std::string &path)
{
    return std::fopen(path.c_str(), "wb");
}

#endif

} // namespace zensurex
