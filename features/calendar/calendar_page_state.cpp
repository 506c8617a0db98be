/*
 * Connects the calendar page to its store and to the operations on events. Once the context is
 * ready it creates the store, listens to it and starts the first load; each store change then
 * comes back through onStore, which updates the page's error and signals the views. Views name
 * events by id, and each operation looks the event up in the store first, doing nothing when it is
 * not found. The demo handle at the end forwards the tour's calls to the page while one is set.
 */
#include "calendar_page_state.h"

#include "agenda_event_actions.h"
#include "agenda_grid_math.h"
#include "agenda_store.h"
#include "app/pages/after_next_frame.h"
#include "app/shell/shell_links.h"
#include "calendar_shared.h"
#include "core/api_exception.h"
#include "core/i18n.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CalendarPageState::CalendarPageState(QObject* parent)
    : AgendaEventWrites(parent)
{
}

int CalendarPageState::tabOf(const QString& text)
{
    if (text == "list"_L1)
        return 1;
    if (text == "settings"_L1)
        return 2;
    return 0;
}

void CalendarPageState::setInitialTab(int tab)
{
    tab = std::clamp(tab, 0, 2);
    if (m_initialTab == tab)
        return;
    m_initialTab = tab;
    // The initial tab moves the shown one only until setTab has been called.
    if (!m_tabChosen)
        m_tab = tab;
    Q_EMIT tabChanged();
}

void CalendarPageState::setTab(int tab)
{
    tab = std::clamp(tab, 0, 2);
    // Set before the equality test, so choosing the tab already shown also counts and a later
    // initial tab cannot replace it.
    m_tabChosen = true;
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

void CalendarPageState::setOpenCreate(bool open)
{
    if (m_openCreate == open)
        return;
    m_openCreate = open;
    Q_EMIT openCreateChanged();
}

void CalendarPageState::contextReady()
{
    // Repeated calls keep the first store; without repositories nothing is created yet.
    if (m_store || !repositories())
        return;
    m_store = new AgendaStore(*repositories(), this);
    // Connected before the load starts, so that onStore also receives the load's first
    // notification.
    connect(m_store, &AgendaStore::changed, this, &CalendarPageState::onStore);
    Q_EMIT storeChanged();
    m_store->startLoad(false);
    if (m_openCreate && !m_createAsked) {
        m_createAsked = true;
        // After the page's first frame, as a click on its "Nouvel événement" button would open it.
        afterNextFrame(this, [this] { createAt(); });
    }
}

void CalendarPageState::onStore()
{
    // A 401 of a load ends the session, once per failure (the quiet report shows nothing else); the tabs show every
    // failure's text.
    const std::exception_ptr error = m_store->error();
    // The store also signals local changes while an old error stands. Comparing the exception
    // pointers keeps the same failure from being reported again, while a new exception is reported
    // afresh.
    if (error && error != m_reportedError) {
        m_reportedError = error;
        (void)report(error, QString(), PageContext::Report::Quiet);
    }
    // A load that succeeds leaves a null error, which clears the text here.
    setError(error ? std::optional<QString>(failureText(error)) : std::nullopt);
    Q_EMIT storeUpdated();
}

QString CalendarPageState::failureText(const std::exception_ptr& failure)
{
    // A failure without a backend answer (a dropped connection, a time-out) reads as the pages' network failure.
    const QString fallback = zvTr(u"Une erreur est survenue. Veuillez réessayer."_s);
    const ApiFailure read = readApiFailure(failure, fallback);
    return read.message.isEmpty() ? fallback : read.message;
}

void CalendarPageState::openWebSettings() const
{
    openUrl(ShellLinks::webBaseUrl() + u"/calendar#settings"_s);
}

void CalendarPageState::createAt(const QVariant& start)
{
    std::optional<QDateTime> from;
    // An absent or invalid start leaves from empty, so the form is opened without a requested
    // time.
    if (start.canConvert<QDateTime>() && start.toDateTime().isValid())
        from = start.toDateTime();
    AgendaEventActions::openCreate(context(), m_store, from);
}

void CalendarPageState::edit(qint64 id)
{
    if (const AgendaEvent* event = m_store ? m_store->find(id) : nullptr)
        AgendaEventActions::openEdit(context(), m_store, *event);
}

void CalendarPageState::duplicate(qint64 id)
{
    if (const AgendaEvent* event = m_store ? m_store->find(id) : nullptr)
        (void)AgendaEventWrites::duplicate(m_store, *event);
}

void CalendarPageState::remove(qint64 id)
{
    if (const AgendaEvent* event = m_store ? m_store->find(id) : nullptr)
        (void)confirmAndDelete(m_store, *event);
}

void CalendarPageState::dropOnDay(qint64 id, const QDate& day)
{
    const AgendaEvent* found = m_store ? m_store->find(id) : nullptr;
    if (!found)
        return;
    // Copied because the found pointer is only good while the store's list stays unchanged.
    const AgendaEvent event = *found;
    const int days = AgendaGridMath::dropDays(event, day);
    if (days == 0)
        return;
    // Safe to dereference: dropDays gives 0 for an event without a start, and that case has
    // already returned.
    const QDateTime start = *event.start();
    const QDateTime end = CalendarShared::endOrStart(event).value_or(start);
    (void)move(m_store, event, CalendarShared::addDays(start, days), CalendarShared::addDays(end, days));
}

void CalendarPageState::endDrag(qint64 id, int mode, double dx, double dy, double dayWidth, int dayCount)
{
    const AgendaEvent* found = m_store ? m_store->find(id) : nullptr;
    // All-day events have no piece in the time grid, so there is no edge or position to drag.
    if (!found || found->allDay)
        return;
    const AgendaEvent event = *found;
    const auto dragMode = mode == 1 ? AgendaGridMath::DragMode::Top : mode == 2 ? AgendaGridMath::DragMode::Bottom : AgendaGridMath::DragMode::Move;
    const std::optional<AgendaGridMath::DragResult> result = AgendaGridMath::dragOutcome(event, dragMode, dx, dy, dayWidth, dayCount);
    // No result means the drag rounded to no change, and nothing is saved.
    if (result)
        (void)move(m_store, event, result->start, result->end);
}

void CalendarPageState::openDemoForm()
{
    if (m_demoFormOpen || !m_store)
        return;
    // Raised before the task starts, so a second request is ignored until the form has closed.
    m_demoFormOpen = true;
    Q_EMIT demoFormOpenChanged();
    (void)demoFormTask();
}

QCoro::Task<> CalendarPageState::demoFormTask()
{
    // Taken before the wait: the page may be destroyed while the form is open, and no member may
    // be touched after that.
    const Guard alive = guard();
    // At 10:07 the form proposes 10:15 to 10:45.
    const QDateTime from = CalendarShared::roundTo15(QDateTime::currentDateTime());
    const std::optional<bool> saved = co_await AgendaEventActions::showEventModal(context(), std::nullopt, from, from.addSecs(30 * 60), m_store, this);
    if (!alive)
        co_return;
    m_demoFormOpen = false;
    Q_EMIT demoFormOpenChanged();
    // Only a form that reports a save triggers a reload, silent so that the page does not return
    // to its loading state.
    if (saved.value_or(false) && m_store)
        m_store->startLoad(true);
}

void CalendarPageState::closeDemoForm()
{
    // Only asks for closing; m_demoFormOpen falls when demoFormTask resumes after the form ends.
    if (m_demoFormOpen)
        Q_EMIT demoFormCloseRequested();
}

// m_pageState is a QPointer that becomes null when the page is destroyed, so these calls then do
// nothing or return a neutral value.
void CalendarDemoHandle::setTab(int tab)
{
    if (m_pageState)
        m_pageState->setTab(tab);
}

int CalendarDemoHandle::currentTab() const
{
    return m_pageState ? m_pageState->tab() : 0;
}

void CalendarDemoHandle::openCreateModal()
{
    if (m_pageState)
        m_pageState->openDemoForm();
}

void CalendarDemoHandle::closeCreateModal()
{
    if (m_pageState)
        m_pageState->closeDemoForm();
}

bool CalendarDemoHandle::isCreateModalOpen() const
{
    return m_pageState && m_pageState->demoFormOpen();
}

#include "moc_calendar_page_state.cpp"
