// Records each DwmSetWindowAttribute call as "dwm-attribute <attribute> <value>" in the file that
// GLASS_STAND_IN_LOG names; the value is the first four bytes given.

#include <windows.h>

#include <cstdio>
#include <cstring>

extern "C" HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID data, DWORD size)
{
    wchar_t path[MAX_PATH * 4];
    if (GetEnvironmentVariableW(L"GLASS_STAND_IN_LOG", path, MAX_PATH * 4) == 0)
        return S_OK;
    DWORD value = 0;
    if (data != nullptr && size >= sizeof(value))
        std::memcpy(&value, data, sizeof(value));
    if (FILE* file = _wfopen(path, L"ab")) {
        std::fprintf(file, "dwm-attribute %lu %lu\n", static_cast<unsigned long>(attribute), static_cast<unsigned long>(value));
        std::fclose(file);
    }
    return S_OK;
}
