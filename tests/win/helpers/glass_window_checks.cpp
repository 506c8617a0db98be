// Checks of the host's window and text helpers that need no engine: the destroy hook's two runs,
// the quit message, the window class's lifetime, show and the child content, UTF-8 conversion.
// Prints one line per failed check and ends with the number of failures.

#include "command_line.h"
#include "win32_window.h"

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void expect(bool condition, const char* what)
{
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

class CountingWindow : public glass::Win32Window {
public:
    int created = 0;
    int destroyed = 0;
    bool accept = true;

protected:
    bool onCreate() override
    {
        ++created;
        return accept;
    }
    void onDestroy() override { ++destroyed; }
};

bool quitPosted()
{
    MSG message;
    bool quit = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        quit = quit || message.message == WM_QUIT;
    return quit;
}

bool classRegistered()
{
    WNDCLASSW info;
    return GetClassInfoW(GetModuleHandleW(nullptr), L"GLASS_HOST_MAIN_WINDOW", &info) != 0;
}

void checkLifecycle()
{
    auto* window = new CountingWindow;
    expect(window->create(L"first", { 10, 10 }, { 640, 480 }), "create succeeds");
    HWND first = window->windowHandle();
    expect(first != nullptr && !IsWindowVisible(first), "the window starts hidden");
    expect(classRegistered(), "the class is registered while a window object lives");
    expect(!window->show(), "show reports the window as hidden before");
    expect(window->show() && IsWindowVisible(first), "show reports the window as visible before, the second time");

    window->setQuitOnClose(true);
    window->destroyed = 0;
    expect(window->create(L"second", { 10, 10 }, { 640, 480 }), "create again succeeds");
    expect(!IsWindow(first) && window->windowHandle() != first, "create again destroys the earlier window");
    expect(window->destroyed == 2, "the destroy hook runs twice for a live window (destroy, then WM_DESTROY)");
    expect(quitPosted(), "destroying the window with quit-on-close posts the quit message");

    window->setQuitOnClose(false);
    DestroyWindow(window->windowHandle());
    expect(window->windowHandle() == nullptr, "WM_DESTROY forgets the window handle");
    expect(!quitPosted(), "without quit-on-close no quit message is posted");
    expect(classRegistered(), "the class stays registered while the object lives");
    delete window;
    expect(!classRegistered(), "the class is unregistered with the last window object");
}

void checkRefusedCreate()
{
    CountingWindow window;
    window.accept = false;
    expect(!window.create(L"refused", { 10, 10 }, { 640, 480 }), "create fails when onCreate refuses");
}

void checkChildContent()
{
    CountingWindow window;
    window.create(L"child", { 10, 10 }, { 800, 600 });
    HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    window.setChildContent(child);
    window.show();
    expect(GetParent(child) == window.windowHandle(), "the child content is re-parented");
    SetWindowPos(window.windowHandle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    RECT client = window.clientArea(), childRect {};
    GetWindowRect(child, &childRect);
    expect(childRect.right - childRect.left == client.right && childRect.bottom - childRect.top == client.bottom,
        "a resize keeps the child the size of the client area");
    expect(GetFocus() == child, "the child content holds the focus");
}

void checkUtf8()
{
    expect(glass::utf8FromUtf16(nullptr).empty(), "a null text gives the empty string");
    expect(glass::utf8FromUtf16(L"").empty(), "an empty text gives the empty string");
    expect(glass::utf8FromUtf16(L"a\u00e9\u20ac\U0001F600") == "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "text outside ASCII, a surrogate pair included");
    const wchar_t unpaired[] = { L'a', wchar_t(0xD800), L'b', 0 };
    expect(glass::utf8FromUtf16(unpaired).empty(), "an unpaired surrogate gives the empty string");
}

} // namespace

int wmain()
{
    checkLifecycle();
    checkRefusedCreate();
    checkChildContent();
    checkUtf8();
    std::printf("%d failure(s)\n", failures);
    return failures;
}
