#pragma once

#include "engine_client.h"
#include "win32_window.h"

#include <memory>

namespace glass {

// The main window: starts the engine on the project, registers the native plug-ins with it,
// embeds the engine's view as its only child and shows itself once the first frame is drawn.
class RunnerWindow : public Win32Window {
public:
    explicit RunnerWindow(const EngineProject& project);
    ~RunnerWindow() override;

protected:
    LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool onCreate() override;
    void onDestroy() override;

private:
    EngineProject project_;
    // Present from onCreate to the first onDestroy.
    std::unique_ptr<ViewController> viewController_;
};

// Shows the window; handed to the engine as its next-frame callback, so that the window, created
// hidden, appears once the engine has drawn its first frame.
struct FirstFrameCallback {
    Win32Window* window;
    void operator()() const { window->show(); }
};

} // namespace glass
