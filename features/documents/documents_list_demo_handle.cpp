#include "documents_list_demo_handle.h"

#include "app/demo/demo_controller.h"
#include "features/documents/list/documents_list_state.h"

using namespace Qt::StringLiterals;

DocumentsListPageState* DocumentsListDemoHandle::pageState() const
{
    return m_pageState;
}

void DocumentsListDemoHandle::setPageState(DocumentsListPageState* state)
{
    setInput(m_pageState, state);
}

bool DocumentsListDemoHandle::ready() const
{
    return m_pageState != nullptr;
}

int DocumentsListDemoHandle::selectFirst(int n)
{
    return m_pageState ? m_pageState->selectFirst(n) : 0;
}

void DocumentsListDemoHandle::clearSelection()
{
    if (m_pageState)
        m_pageState->clearSelection();
}

void DocumentsListDemoHandle::setTrashShown(bool shown)
{
    if (m_pageState && m_pageState->trash() != shown)
        m_pageState->setTrash(shown);
}

int DocumentsListDemoHandle::selectedCount() const
{
    return m_pageState ? m_pageState->selectionCount() : 0;
}

bool DocumentsListDemoHandle::trashShown() const
{
    return m_pageState && m_pageState->trash();
}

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

#include "moc_documents_list_demo_handle.cpp"
