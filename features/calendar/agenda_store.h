#pragma once

#include "data/models/agenda_event.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>

class Repositories;

/**
 * The calendar page's events, loaded once from the agenda feed and shared by its tabs, views and event actions.
 * Every change installs a new list and raises `changed`. Overlapping loads are settled by a generation: only the
 * newest may change the store; a load that a local change overtook is dropped and followed by a silent one.
 */
class AgendaStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar page makes its store.")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    explicit AgendaStore(Repositories& repositories, QObject* parent = nullptr);

    [[nodiscard]] const QList<AgendaEvent>& events() const { return m_events; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool failed() const { return bool(m_error); }
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    [[nodiscard]] int count() const { return int(m_events.size()); }
    /** Grows at each change: views rebuild on it. */
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const AgendaEvent* find(qint64 id) const;

    /** Loads the feed; silent leaves `loading` as it is when it starts. Never fails. */
    QCoro::Task<> load(bool silent = false);
    Q_INVOKABLE void reload() { startLoad(false); }
    void startLoad(bool silent);
    /** Every event with that id becomes the given one, the order kept; notifies even when none has it. */
    void replaceLocal(const AgendaEvent& event);
    /** Drops every event with that id; notifies. */
    void removeLocal(qint64 id);
    /** Installs a list as it stands, as a load that ended would (benchmarks and view tests). */
    void setEvents(QList<AgendaEvent> events);

Q_SIGNALS:
    void changed();

private:
    void notify();

    Repositories& m_repositories;
    QList<AgendaEvent> m_events;
    bool m_loading = true;
    bool m_loaded = false;
    std::exception_ptr m_error;
    quint64 m_generation = 0;
    quint64 m_localChanges = 0;
    int m_revision = 0;
};
