#include "runner_window.h"

#include "plugin_registrant.h"

namespace glass {

RunnerWindow::RunnerWindow(const EngineProject& project)
    : project_(project)
{
}

RunnerWindow::~RunnerWindow()
{
    viewController_.reset();
}

bool RunnerWindow::onCreate()
{
    if (!Win32Window::onCreate())
        return false;
    const RECT frame = clientArea();
    // The previous controller, if any, goes once the new one exists.
    viewController_ = createViewController(frame.right - frame.left, frame.bottom - frame.top, project_);
    if (!viewController_ || viewController_->engine() == nullptr || viewController_->view() == nullptr)
        return false;
    registerPlugins(*viewController_->engine());
    setChildContent(viewController_->view()->nativeWindow());
    viewController_->engine()->setNextFrameCallback(FirstFrameCallback { this });
    // A frame is pending even when the engine drew its first one before the callback was set.
    viewController_->forceRedraw();
    return true;
}

void RunnerWindow::onDestroy()
{
    if (viewController_) {
        // Forgotten before it goes, so that a second call finds nothing.
        std::unique_ptr<ViewController> controller = std::move(viewController_);
        controller.reset();
    }
    Win32Window::onDestroy();
}

LRESULT RunnerWindow::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (viewController_) {
        if (const std::optional<LRESULT> result = viewController_->handleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }
    if (message == WM_FONTCHANGE && viewController_)
        viewController_->engine()->reloadSystemFonts();
    return Win32Window::messageHandler(window, message, wparam, lparam);
}

} // namespace glass
