// env -i for Windows, for running zensurex-calc.exe under Wine in the
// tests: the program gets exactly the NAME=VALUE pairs as its environment,
// this process's standard streams, and its exit status becomes this one's.
// Wine needs a UTF-8 locale of its own to pass non-ASCII arguments on
// intact, so a test's LC_ALL, LC_NUMERIC and LANG cannot be Wine's.
// Usage: with-environment [NAME=VALUE...] -- PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Quoted so that the C runtime and CommandLineToArgvW read the argument back unchanged.
void AppendArgument(std::wstring &line, const std::wstring &argument)
{
    if (!line.empty())
        line += L' ';
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as such only before a quote: there they are doubled, and the quote escaped.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

int Fail(const char *what)
{
    std::fprintf(stderr, "with-environment: %s (error %lu)\n", what, GetLastError());
    return 127;
}

} // namespace

int wmain(int count, wchar_t **arguments)
{
    std::wstring environment;   // NAME=VALUE NUL ... NUL
    int i = 1;
    for (; i < count && std::wstring(arguments[i]) != L"--"; ++i)
        environment.append(arguments[i]).push_back(L'\0');
    if (++i >= count) {
        std::fputs("usage: with-environment [NAME=VALUE...] -- PROGRAM [ARGUMENT...]\n", stderr);
        return 127;
    }
    environment.push_back(L'\0');
    if (environment.size() == 1)
        environment.push_back(L'\0');   // an empty block still ends in two
    std::wstring commandLine;
    for (int j = i; j < count; ++j)
        AppendArgument(commandLine, arguments[j]);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(arguments[i], commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), nullptr, &startup, &process))
        return Fail("cannot start the program");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
