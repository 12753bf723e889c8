// For zensurex-calc.exe's tests under Wine. Wine takes its own locale from
// LC_ALL and needs a UTF-8 one to hand non-ASCII arguments on, so
// scripts/test-windows runs Wine with LC_ALL=C.UTF-8 and the test's LC_ALL
// as PROGRAM_LC_ALL (absent where the test has none). This program puts it
// back and runs PROGRAM with its environment and standard streams; the
// program's exit status becomes this one's.
// Usage: with-lc-all PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Quoted so that the C runtime reads the argument back unchanged.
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

// The program's LC_ALL, set, empty or absent as the test had it.
void RestoreLcAll()
{
    const DWORD size = GetEnvironmentVariableW(L"PROGRAM_LC_ALL", nullptr, 0);
    if (size == 0) {
        SetEnvironmentVariableW(L"LC_ALL", nullptr);
        return;
    }
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(L"PROGRAM_LC_ALL", value.data(), size));
    SetEnvironmentVariableW(L"LC_ALL", value.c_str());
    SetEnvironmentVariableW(L"PROGRAM_LC_ALL", nullptr);
}

} // namespace

int wmain(int count, wchar_t **arguments)
{
    if (count < 2) {
        std::fputs("usage: with-lc-all PROGRAM [ARGUMENT...]\n", stderr);
        return 127;
    }
    RestoreLcAll();
    std::wstring commandLine;
    for (int i = 1; i < count; ++i)
        AppendArgument(commandLine, arguments[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // On a loaded machine Wine now and then refuses a start with an internal
    // error that a second try does not meet; a missing program fails at once.
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        if (CreateProcessW(arguments[1], commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process)) {
            error = ERROR_SUCCESS;
            break;
        }
        error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_BAD_EXE_FORMAT)
            break;
        Sleep(200 * attempt);
    }
    if (error != ERROR_SUCCESS) {
        std::fprintf(stderr, "with-lc-all: cannot start the program (error %lu)\n", error);
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
