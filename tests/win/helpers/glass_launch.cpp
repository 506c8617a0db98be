// glass_launch <program> <arguments...>: starts the program on the command line
// "<program>" <arguments...>, the arguments joined by spaces with "\uXXXX" read as that UTF-16 code
// unit (so that a test can pass an unpaired surrogate), waits for it and ends with its exit code.

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

std::wstring unescape(const wchar_t* text)
{
    std::wstring out;
    for (const wchar_t* p = text; *p != 0; ++p) {
        if (p[0] == L'\\' && p[1] == L'u' && std::wcslen(p) >= 6) {
            out.push_back(static_cast<wchar_t>(std::wcstoul(std::wstring(p + 2, 4).c_str(), nullptr, 16)));
            p += 5;
        } else {
            out.push_back(*p);
        }
    }
    return out;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    for (int i = 2; i < argc; ++i)
        commandLine += L" " + unescape(argv[i]);
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 4;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
