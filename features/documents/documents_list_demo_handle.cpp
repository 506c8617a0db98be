/*
 * Forwards a tour's commands and questions to the documents list state. The state is held through
 * a QPointer, which turns null when the state is destroyed, so each call checks it first and then
 * does nothing or answers 0 or false.
 */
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
    // Readiness depends on the list state alone.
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
    // Compares first, so setTrash is called only for a real change of view.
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

#include "moc_documents_list_demo_handle.cpp"
