/*
 * Turns the process's wide command line into UTF-8 strings, passing each argument after the
 * program path to utf8FromUtf16, which measures the text first and then fills a string of that
 * size.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace glass {

std::vector<std::string> getCommandLineArguments()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr)
        return {};
    std::vector<std::string> result;
    // The first argument is the program path.
    for (int i = 1; i < count; ++i)
        result.push_back(utf8FromUtf16(arguments[i]));
    // One call frees the array and its strings, which share a single block.
    LocalFree(arguments);
    return result;
}

std::string utf8FromUtf16(const wchar_t* text)
{
    if (text == nullptr)
        return {};
    // The count includes the terminator: "é" gives 3 - 1 = 2 bytes, a failed call 0 - 1 = -1.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr) - 1;
    if (length <= 0)
        return {};
    std::string result(static_cast<size_t>(length), '\0');
    const int converted
        = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(std::wcslen(text)), result.data(), length, nullptr, nullptr);
    if (converted == 0)
        return {};
    return result;
}

} // namespace glass
