/*
 * Creates a native top-level window and routes its messages to the C++ object that owns it.
 * create() passes the object through CreateWindowExW, wndProc stores it in the window's user data
 * at WM_NCCREATE, and later messages go from there to the virtual messageHandler. Closing can
 * start in destroy() or with WM_DESTROY, and each path leads into the other, so window_ is cleared
 * to stop the recursion. The window class is shared by the objects: registered by the first
 * create() and dropped when the object count reaches zero.
 */
#include "win32_window.h"

#include "engine_client.h"
#include "resource.h"

#include <dwmapi.h>

namespace glass {

namespace {

constexpr wchar_t windowClassName[] = L"GLASS_HOST_MAIN_WINDOW";
// Not named by older SDK headers.
constexpr DWORD immersiveDarkModeAttribute = 20;

// Touched only on the main thread.
int liveWindowCount = 0;
bool classRegistered = false;

void registerWindowClass()
{
    // The class name can be registered once per process, so later windows reuse the first
    // registration.
    if (classRegistered)
        return;
    WNDCLASSW windowClass {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::wndProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    RegisterClassW(&windowClass);
    classRegistered = true;
}

void unregisterWindowClass()
{
    UnregisterClassW(windowClassName, nullptr);
    classRegistered = false;
}

// Lets the non-client area follow the monitor's DPI where the system offers it.
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (user32 == nullptr)
        return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    // Looked up at run time because a direct import would keep the program from starting on a
    // Windows without this function.
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr)
        enable(window);
    FreeLibrary(user32);
}

int scaled(int logical, double scale)
{
    // The cast cuts the fraction off: 125 at a scale of 1.5 is 187.5 and becomes 187.
    return static_cast<int>(logical * scale);
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    // The count drops before destroy() runs, so the last object finds zero there and unregisters
    // the class. Since this is the destructor, onDestroy and messageHandler resolve to the base
    // versions by now.
    --liveWindowCount;
    destroy();
}

bool Win32Window::create(const std::wstring& title, const Point& origin, const Size& size)
{
    destroy();
    registerWindowClass();

    const POINT target { origin.x, origin.y };
    // The unscaled origin picks the monitor; a point outside all monitors still gets the nearest
    // one.
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // 96 DPI is a scale of 1, so at 144 DPI the scale is 1.5 and a width of 1280 becomes 1920
    // pixels.
    const double scale = dpiForMonitor(monitor) / 96.0;

    HWND window = CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x, scale), scaled(origin.y, scale),
        scaled(size.width, scale), scaled(size.height, scale), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr)
        return false;
    updateTheme(window);
    return onCreate();
}

void Win32Window::destroy()
{
    // The hook can run more than once per window: DestroyWindow sends WM_DESTROY before it
    // returns, and that handler calls destroy() again. Overrides must accept repeated calls.
    onDestroy();
    // The handle is already null when the call comes from WM_DESTROY, so a window that is going
    // away is not destroyed a second time.
    if (window_ != nullptr) {
        DestroyWindow(window_);
        window_ = nullptr;
    }
    if (liveWindowCount == 0)
        unregisterWindowClass();
}

bool Win32Window::show()
{
    return ShowWindow(window_, SW_SHOWNORMAL) != 0;
}

void Win32Window::setChildContent(HWND content)
{
    child_ = content;
    SetParent(content, window_);
    const RECT frame = clientArea();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(child_);
}

RECT Win32Window::clientArea() const
{
    RECT frame {};
    GetClientRect(window_, &frame);
    return frame;
}

LRESULT CALLBACK Win32Window::wndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        // Set before CreateWindowExW returns, because messages sent during creation, such as
        // WM_SIZE, already use window_ through clientArea().
        self->window_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->messageHandler(window, message, wparam, lparam);
    // Messages that arrive before WM_NCCREATE find no object in the user data and get the default
    // handling.
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // Forgotten first, so that the destroy() below runs the hook without calling DestroyWindow
        // again.
        window_ = nullptr;
        destroy();
        if (quitOnClose_)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE: {
        const RECT frame = clientArea();
        if (child_ != nullptr)
            MoveWindow(child_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        return 0;
    }
    case WM_ACTIVATE:
        if (child_ != nullptr)
            SetFocus(child_);
        return 0;
    case WM_DPICHANGED: {
        // Windows suggests a rectangle already sized for the new DPI, so it is applied as it is,
        // without scaled().
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        updateTheme(window);
        return 0;
    default:
        // The message's own window: once WM_DESTROY has forgotten the handle, the messages that
        // follow (WM_NCDESTROY) still get the default handling of the window they are for.
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::onCreate()
{
    return true;
}

void Win32Window::onDestroy()
{
}

void updateTheme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof(lightTheme);
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", L"AppsUseLightTheme",
        RRF_RT_REG_DWORD, nullptr, &lightTheme, &size);
    if (read != ERROR_SUCCESS)
        return;
    // The setting says whether applications use the light theme, so 0 means dark.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &dark, sizeof(dark));
}

} // namespace glass
