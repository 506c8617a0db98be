/*
 * Reads environment variables as UTF-8 text and appends lines to a log file. logLine opens and
 * closes the file on each call, so no handle is kept between lines.
 */
#include "stand_in_log.h"

#include "../command_line.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace glass::stand_in {

std::string environment(const wchar_t* name)
{
    const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
    if (length == 0)
        return {};
    // The reported length counts the terminating null, so the buffer holds a complete C string.
    std::vector<wchar_t> value(length);
    GetEnvironmentVariableW(name, value.data(), length);
    return utf8FromUtf16(value.data());
}

void logLine(const std::string& line)
{
    const DWORD length = GetEnvironmentVariableW(L"GLASS_STAND_IN_LOG", nullptr, 0);
    if (length == 0)
        return;
    std::vector<wchar_t> path(length);
    GetEnvironmentVariableW(L"GLASS_STAND_IN_LOG", path.data(), length);
    // Binary append keeps earlier lines and writes '\n' as a single byte, without a carriage
    // return.
    FILE* file = _wfopen(path.data(), L"ab");
    if (file == nullptr)
        return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

} // namespace glass::stand_in
