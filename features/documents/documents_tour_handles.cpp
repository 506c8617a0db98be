/*
 * Keeps a documents list handle registered with the demo controller and forwards tour commands to
 * the list state; it also holds the process-wide launcher of the OCR assistant. The page state and
 * the controller may arrive in either order, since each setter stores its value and then calls
 * reregister.
 */
#include "documents_tour_handles.h"

#include "app/demo/demo_controller.h"
#include "documents_list_state.h"

using namespace Qt::StringLiterals;

DocumentsListDemoHandle::DocumentsListDemoHandle(QObject* parent)
    : QObject(parent)
{
}

DocumentsListDemoHandle::~DocumentsListDemoHandle()
{
    m_registration.clear();
}

void DocumentsListDemoHandle::setPageState(DocumentsListPageState* state)
{
    if (state == m_pageState)
        return;
    m_pageState = state;
    reregister();
    Q_EMIT inputsChanged();
}

QObject* DocumentsListDemoHandle::controller() const
{
    return m_controller.data();
}

void DocumentsListDemoHandle::setController(QObject* controller)
{
    // An object of another type casts to null, which counts as having no controller.
    auto* demo = qobject_cast<DemoController*>(controller);
    if (demo == m_controller)
        return;
    // Stored before reregister, which reads the member, and signalled last so that listeners see
    // the updated registration.
    m_controller = demo;
    reregister();
    Q_EMIT inputsChanged();
}

void DocumentsListDemoHandle::componentComplete()
{
    reregister();
}

void DocumentsListDemoHandle::reregister()
{
    // Passes the current inputs each time; the last argument says whether there is a list to
    // drive.
    m_registration.update(this, m_controller, m_pageState != nullptr);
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
    // A function-local static is created on first use, so install works whatever the
    // initialisation order of other statics.
    static std::optional<OcrAssistantLauncher> slot;
    return slot;
}
}

void OcrAssistantLauncher::install(OcrAssistantLauncher launcher)
{
    // A second install replaces the earlier launcher.
    launcherSlot() = std::move(launcher);
}

void OcrAssistantLauncher::remove()
{
    launcherSlot().reset();
}

const std::optional<OcrAssistantLauncher>& OcrAssistantLauncher::current()
{
    // Returns the slot itself, so a kept reference sees later install and remove calls; test it
    // for a value before use.
    return launcherSlot();
}
