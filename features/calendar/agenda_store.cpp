/*
 * Keeps the calendar's event list in memory, filled from the repository's feed and adjusted by
 * local replacements and removals. A load notes two counters before it waits and compares them
 * afterwards to decide whether its answer may still be installed. Each installed change ends in
 * notify, which raises the revision before emitting the signal.
 */
#include "agenda_store.h"

#include "data/repositories/agenda_repository.h"
#include "data/repositories/repositories.h"

#include <QPointer>

AgendaStore::AgendaStore(Repositories& repositories, QObject* parent)
    : QObject(parent)
    , m_repositories(repositories)
{
}

// The pointer refers into m_events, so it must not be kept across a change of the list.
const AgendaEvent* AgendaStore::find(qint64 id) const
{
    for (const AgendaEvent& event : m_events) {
        if (event.id == id)
            return &event;
    }
    return nullptr;
}

void AgendaStore::notify()
{
    ++m_revision;
    Q_EMIT changed();
}

void AgendaStore::startLoad(bool silent)
{
    // The pointer and flag are passed as parameters, which live in the coroutine's frame; captures
    // would end with the temporary lambda.
    [](QPointer<AgendaStore> self, bool quiet) -> QCoro::Task<> {
        if (self)
            co_await self->load(quiet);
    }(QPointer<AgendaStore>(this), silent);
}

QCoro::Task<> AgendaStore::load(bool silent)
{
    const quint64 generation = ++m_generation;
    const quint64 localChanges = m_localChanges;
    if (!silent) {
        m_loading = true;
        notify();
    }
    QPointer<AgendaStore> self(this);
    AgendaRepository& repository = m_repositories.agenda;
    std::exception_ptr failure;
    AgendaFeed feed;
    try {
        feed = co_await repository.events();
    } catch (...) {
        failure = std::current_exception();
    }
    // The store may be gone after the wait, so self is tested before any member is read.
    if (!self || generation != m_generation)
        co_return;
    if (localChanges != m_localChanges) {
        // An event was moved or deleted here while this answer was on its way: it may predate that change, so it
        // is not installed; a silent load that started after the change replaces it.
        startLoad(true);
        co_return;
    }
    // A failure keeps the previous events on show; m_loaded still becomes true below.
    if (failure) {
        m_error = failure;
    } else {
        QList<AgendaEvent> events;
        events.reserve(feed.events.size());
        for (const AgendaEvent& event : std::as_const(feed.events)) {
            if (event.startAt)
                events.append(event);
        }
        m_events = std::move(events);
        m_error = nullptr;
    }
    m_loading = false;
    m_loaded = true;
    notify();
}

void AgendaStore::replaceLocal(const AgendaEvent& event)
{
    QList<AgendaEvent> events = m_events;
    for (AgendaEvent& item : events) {
        if (item.id == event.id)
            item = event;
    }
    m_events = std::move(events);
    // Makes a load already under way discard its answer, which could otherwise undo this change.
    ++m_localChanges;
    notify();
}

void AgendaStore::removeLocal(qint64 id)
{
    QList<AgendaEvent> events;
    events.reserve(m_events.size());
    for (const AgendaEvent& item : std::as_const(m_events)) {
        if (item.id != id)
            events.append(item);
    }
    m_events = std::move(events);
    ++m_localChanges;
    notify();
}

void AgendaStore::setEvents(QList<AgendaEvent> events)
{
    m_events = std::move(events);
    m_loading = false;
    m_loaded = true;
    m_error = nullptr;
    notify();
}

#include "moc_agenda_store.cpp"
