#pragma once

#include <windows.h>

#include <string>

namespace glass {

// The host's top-level window: an overlapped window of the program's own class, placed and sized
// in logical pixels scaled by the DPI of its monitor, with one child window filling its client
// area and a title bar that follows the user's light or dark application theme.
class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window, hidden; a window created earlier by this object goes first.
    // True when the window exists and onCreate accepted it.
    bool create(const std::wstring& title, const Point& origin, const Size& size);
    // Runs the destroy hook, destroys the native window, and unregisters the class once no
    // window object is left.
    void destroy();
    // Shows the window in its normal state; true when it was visible before.
    bool show();
    // Makes the given window the child content: re-parented, filling the client area, focused.
    void setChildContent(HWND content);
    // The client rectangle in physical pixels.
    RECT clientArea() const;
    HWND windowHandle() const { return window_; }
    // When set, destroying the window ends the message loop.
    void setQuitOnClose(bool quitOnClose) { quitOnClose_ = quitOnClose; }

    static LRESULT CALLBACK wndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

protected:
    virtual LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool onCreate();
    virtual void onDestroy();

private:
    bool quitOnClose_ = false;
    HWND window_ = nullptr;
    HWND child_ = nullptr;
};

// Applies the user's application theme ("AppsUseLightTheme") to the window's title bar; a value
// that cannot be read leaves the title bar as it is.
void updateTheme(HWND window);

} // namespace glass
