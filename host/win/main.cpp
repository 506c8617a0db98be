#include "command_line.h"
#include "engine_client.h"
#include "runner_window.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>
#include <objbase.h>

namespace {

// Opens a console of the program's own and points the standard output and error at it.
void createAndAttachConsole()
{
    if (!AllocConsole())
        return;
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    glass::resyncOutputStreams();
}

} // namespace

// The program's entry: the arguments are read again from the process's command line and the
// window is always shown in its normal state, so none of the four parameters is used.
int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    // The console the program was started from; one of its own only under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        createAndAttachConsole();

    // A failure leaves the plug-ins that need COM without it; nothing else to do about it here.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    glass::EngineProject project(L"data");
    project.entrypointArguments = glass::getCommandLineArguments();

    auto* window = new glass::RunnerWindow(project);
    if (!window->create(L"orvantis_glass", { 10, 10 }, { 1280, 720 })) {
        delete window;
        return EXIT_FAILURE;
    }
    window->setQuitOnClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    delete window;
    return EXIT_SUCCESS;
}
