#pragma once

// What the host uses of the UI toolkit's engine library, through its client layer. The host holds
// none of the application's logic: the engine runs the application library and owns the view.

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glass {

// The record from which the client layer creates an engine; copied by value.
struct EngineProject {
    // The three paths of the bundle, each under the given folder (relative to the program).
    explicit EngineProject(const std::wstring& bundleFolder);

    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring applicationLibraryPath;
    // Empty: the engine runs the application library's default entry.
    std::string entrypoint;
    std::vector<std::string> entrypointArguments;
};

// A plug-in's handle on one engine, given by the engine for a registration name.
class PluginRegistrar;

class Engine {
public:
    virtual ~Engine() = default;
    virtual void reloadSystemFonts() = 0;
    // The callable runs once, after the next frame has been drawn; the engine keeps it until then.
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    virtual PluginRegistrar* registrarForPlugin(const std::string& registrationName) = 0;
};

class EngineView {
public:
    virtual ~EngineView() = default;
    // A window that can be re-parented, moved and focused.
    virtual HWND nativeWindow() const = 0;
};

// Owns one engine and one view on it; destroying it shuts both down.
class ViewController {
public:
    virtual ~ViewController() = default;
    // Absent when the engine or the view could not be created.
    virtual Engine* engine() = 0;
    virtual EngineView* view() = 0;
    // A result when the message is the engine's; the host returns it unchanged.
    virtual std::optional<LRESULT> handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
    // Schedules a frame even when nothing changed.
    virtual void forceRedraw() = 0;
};

// Creates an engine from the project (it runs the application library with the project's
// entry-point arguments), then a view of the given size in physical pixels on it.
std::unique_ptr<ViewController> createViewController(int width, int height, const EngineProject& project);

// The DPI of a monitor.
unsigned dpiForMonitor(HMONITOR monitor);

// Makes the engine's own output follow a console opened after start.
void resyncOutputStreams();

} // namespace glass
