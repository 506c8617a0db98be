/*
 * Keeps at most one launcher in a function-local static, so installing, removing and reading work
 * on the same slot, and a second install replaces the first.
 */
#include "documents_demo_handles.h"

namespace {
std::optional<OcrAssistantLauncher>& launcherSlot()
{
    static std::optional<OcrAssistantLauncher> slot;
    return slot;
}
}

void OcrAssistantLauncher::install(OcrAssistantLauncher launcher)
{
    launcherSlot() = std::move(launcher);
}

void OcrAssistantLauncher::remove()
{
    launcherSlot().reset();
}

const std::optional<OcrAssistantLauncher>& OcrAssistantLauncher::current()
{
    return launcherSlot();
}

#include "moc_documents_demo_handles.cpp"
