// A stand-in for the toolkit's engine library, for running the host where the toolkit is not
// installed: its view is a plain child window, its "frame" a posted message, and it records what
// the host asked of it (stand_in_log.h). GLASS_STAND_IN_FAIL ("engine" or "view") makes that part
// fail to start; GLASS_STAND_IN_ACTIONS lists what to do to the window once the first frame has
// been shown, separated by commas: "fontchange", "hook", "resize", "dpichanged", "close".

#include "../engine_client.h"
#include "stand_in_log.h"

#include <shellscalingapi.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace glass {

namespace {

using stand_in::environment;
using stand_in::logLine;

// Posted to the view in place of a drawn frame. WM_APP opens the range Windows leaves to
// applications, so no system message collides with it.
constexpr UINT frameMessage = WM_APP + 1;
// A top-level message the stand-in engine claims for itself, answering hookResult.
constexpr UINT hookMessage = WM_APP + 2;
constexpr LRESULT hookResult = 42;
constexpr wchar_t viewClassName[] = L"GLASS_STAND_IN_VIEW";

// Two lower-case digits a byte, so that an argument with spaces or non-ASCII text stays
// unambiguous in the log: "é" in UTF-8 gives "c3a9".
std::string hex(const std::string& bytes)
{
    std::string out;
    char digits[3];
    // Unsigned, since a signed 0xC3 would widen to a negative number and format as "ffffffc3", cut
    // to fit the buffer.
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof(digits), "%02x", c);
        out += digits;
    }
    return out;
}

// Left, top, width and height, not the four edges: { 100, 50, 1100, 850 } reads "100 50 1000 800".
std::string rectText(const RECT& r)
{
    std::ostringstream out;
    out << r.left << ' ' << r.top << ' ' << (r.right - r.left) << ' ' << (r.bottom - r.top);
    return out.str();
}

std::string utf8(const std::wstring& text)
{
    // With -1 the size counts the terminator, which the second call writes and pop_back drops. An
    // empty text still takes 1 byte, so there is a character to drop.
    std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    out.pop_back();
    return out;
}

class StandInEngine : public Engine {
public:
    void reloadSystemFonts() override { logLine("fonts-reloaded"); }
    void setNextFrameCallback(std::function<void()> callback) override
    {
        logLine("next-frame-callback");
        nextFrame_ = std::move(callback);
    }
    PluginRegistrar* registrarForPlugin(const std::string& name) override
    {
        // A map does not move its entries, so a returned pointer stays valid while other names are
        // added; a repeated name gets the same registrar.
        PluginRegistrar& registrar = registrars_[name];
        registrar.name = name;
        return &registrar;
    }
    std::function<void()> takeNextFrame() { return std::move(nextFrame_); }

private:
    std::function<void()> nextFrame_;
    std::map<std::string, PluginRegistrar> registrars_;
};

// Runs the words in the order listed, inside the frame's handler. A word must match exactly, with
// no space beside the commas; others are skipped. SendMessageW to a window of the same thread
// returns once its handler has run, so the lines logged after it show the effect.
void runActions(HWND root)
{
    std::istringstream actions(environment(L"GLASS_STAND_IN_ACTIONS"));
    std::string action;
    while (std::getline(actions, action, ',')) {
        if (action == "fontchange") {
            SendMessageW(root, WM_FONTCHANGE, 0, 0);
        } else if (action == "hook") {
            // RunnerWindow offers a message to the controller before handling it, so 42 comes back
            // here when the engine's answer is returned unchanged.
            logLine("hook-result " + std::to_string(SendMessageW(root, hookMessage, 0, 0)));
        } else if (action == "resize") {
            // 900 x 700 is the outer size, frame included; the client area and the view are
            // measured afterwards so that the log can compare them.
            SetWindowPos(root, nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
            RECT client {}, view {};
            GetClientRect(root, &client);
            GetWindowRect(GetWindow(root, GW_CHILD), &view);
            logLine(
                "resized client " + rectText(client) + " view-size " + std::to_string(view.right - view.left) + ' ' + std::to_string(view.bottom - view.top));
        } else if (action == "dpichanged") {
            // 120 DPI is 125% scaling (120 / 96). A window that adopts the suggested rectangle
            // logs "100 50 1000 800".
            RECT suggested { 100, 50, 1100, 850 };
            SendMessageW(root, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
            RECT window {};
            GetWindowRect(root, &window);
            logLine("dpichanged window " + rectText(window));
        } else if (action == "close") {
            // Posted, not sent, so that closing waits until this handler has returned; words after
            // "close" still run before it.
            PostMessageW(root, WM_CLOSE, 0, 0);
        }
    }
}

// On a frame message, takes the waiting callback and runs it, logs the state the window is then in
// and starts the actions. With no callback waiting, the message does nothing.
LRESULT CALLBACK viewProc(HWND view, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == frameMessage) {
        auto* engine = reinterpret_cast<StandInEngine*>(GetWindowLongPtrW(view, GWLP_USERDATA));
        std::function<void()> callback = engine != nullptr ? engine->takeNextFrame() : nullptr;
        if (!callback)
            return 0;
        HWND root = GetAncestor(view, GA_ROOT);
        // Read before the callback, so the log tells whether the window was still hidden when the
        // frame came.
        logLine("frame visible-before=" + std::to_string(IsWindowVisible(root) ? 1 : 0));
        callback();
        WINDOWPLACEMENT placement {};
        // GetWindowPlacement needs the structure's length set beforehand.
        placement.length = sizeof(placement);
        GetWindowPlacement(root, &placement);
        RECT window {}, client {}, viewRect {};
        GetWindowRect(root, &window);
        GetClientRect(root, &client);
        GetWindowRect(view, &viewRect);
        logLine("shown visible=" + std::to_string(IsWindowVisible(root) ? 1 : 0) + " show-command=" + std::to_string(placement.showCmd));
        logLine("window " + rectText(window));
        logLine("client " + rectText(client) + " view-size " + std::to_string(viewRect.right - viewRect.left) + ' '
            + std::to_string(viewRect.bottom - viewRect.top));
        logLine("view-parent-is-window=" + std::to_string(GetParent(view) == root ? 1 : 0));
        runActions(root);
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // The pair marks the area as painted; without it Windows would keep generating WM_PAINT.
        BeginPaint(view, &paint);
        EndPaint(view, &paint);
        return 0;
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

class StandInView : public EngineView {
public:
    StandInView(int width, int height, StandInEngine* engine)
    {
        WNDCLASSW viewClass {};
        viewClass.lpfnWndProc = viewProc;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.lpszClassName = viewClassName;
        RegisterClassW(&viewClass);
        // A child window needs a parent at creation, and the host's window is not passed in. It
        // starts under HWND_MESSAGE, off the screen, until RunnerWindow hands it to
        // setChildContent.
        window_ = CreateWindowExW(0, viewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
        // viewProc finds its engine here. The pointer is not owned, so the engine must outlive the
        // window.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(engine));
    }
    ~StandInView() override { DestroyWindow(window_); }
    HWND nativeWindow() const override { return window_; }

private:
    HWND window_ = nullptr;
};

class StandInViewController : public ViewController {
public:
    StandInViewController(int width, int height)
    {
        // "engine" leaves both parts null, as a view needs an engine; "view" leaves just the view
        // null. RunnerWindow::onCreate returns false in either case.
        const std::string fail = environment(L"GLASS_STAND_IN_FAIL");
        if (fail != "engine") {
            engine_ = std::make_unique<StandInEngine>();
            logLine("engine-started");
            if (fail != "view")
                view_ = std::make_unique<StandInView>(width, height, engine_.get());
        }
    }
    ~StandInViewController() override
    {
        // The view goes first because its window holds a raw pointer to the engine.
        view_.reset();
        engine_.reset();
        logLine("view-controller-destroyed");
    }
    Engine* engine() override { return engine_.get(); }
    EngineView* view() override { return view_.get(); }
    std::optional<LRESULT> handleTopLevelWindowProc(HWND, UINT message, WPARAM, LPARAM) override
    {
        if (message == hookMessage)
            return hookResult;
        return std::nullopt;
    }
    void forceRedraw() override
    {
        logLine("force-redraw");
        // Posted, so that the frame waits for the message loop. Sent, it would run the callback
        // and the actions inside RunnerWindow::onCreate, before wWinMain has called
        // setQuitOnClose.
        if (view_)
            PostMessageW(view_->nativeWindow(), frameMessage, 0, 0);
    }

private:
    std::unique_ptr<StandInEngine> engine_;
    std::unique_ptr<StandInView> view_;
};

} // namespace

std::unique_ptr<ViewController> createViewController(int width, int height, const EngineProject& project)
{
    // The request is logged before anything is built, so a run told to fail still shows what the
    // host asked for.
    logLine("project assets=" + utf8(project.assetsPath) + " icu=" + utf8(project.icuDataPath) + " app=" + utf8(project.applicationLibraryPath)
        + " entrypoint=" + project.entrypoint);
    logLine("arguments " + std::to_string(project.entrypointArguments.size()));
    for (const std::string& argument : project.entrypointArguments)
        logLine("argument " + hex(argument));
    logLine("view-controller " + std::to_string(width) + ' ' + std::to_string(height));
    return std::make_unique<StandInViewController>(width, height);
}

unsigned dpiForMonitor(HMONITOR monitor)
{
    // 96 DPI is 100% scaling, the answer when the query fails. The call wants both axes, but the
    // horizontal one alone is returned.
    UINT dpiX = 96, dpiY = 96;
    if (GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY) != S_OK)
        dpiX = 96;
    logLine("dpi " + std::to_string(dpiX));
    return dpiX;
}

void resyncOutputStreams()
{
    logLine("output-resynchronised");
}

} // namespace glass
