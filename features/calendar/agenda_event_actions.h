#pragma once

#include "app/pages/page_state.h"
#include "data/models/agenda_event.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class AgendaStore;
class PageContext;
class QObject;

/**
 * The event forms every view, the list and the page open: for a new or an existing event, and the body of a copy.
 */
namespace AgendaEventActions {

/** Opens the form for a new event from a start (rounded up to the quarter hour; now without one); reloads silently on a save. */
QCoro::Task<> openCreate(QPointer<PageContext> context, QPointer<AgendaStore> store, std::optional<QDateTime> start);
/** Opens the form on an event; reloads silently on a save. */
QCoro::Task<> openEdit(QPointer<PageContext> context, QPointer<AgendaStore> store, AgendaEvent event);
/** The form's modal, opened through the context (none without one; `closer` raising demoFormCloseRequested closes it): true after a save or an invitation,
 * false after "Annuler" or a deletion, none otherwise. */
QCoro::Task<std::optional<bool>> showEventModal(QPointer<PageContext> context, std::optional<AgendaEvent> event, std::optional<QDateTime> start,
    std::optional<QDateTime> end, QPointer<AgendaStore> store, QPointer<QObject> closer = nullptr);

/** The event as the store shows it after a move: its own map with the new dates, read back. */
[[nodiscard]] AgendaEvent moved(const AgendaEvent& event, const QDateTime& start, const QDateTime& end);
/** The body of a duplication. */
[[nodiscard]] QJsonObject duplicateBody(const AgendaEvent& event);

}

/**
 * The writes on an event that the calendar page and the event form share, each an action of its own per event:
 * deletion with confirmation, duplication and moving.
 */
class AgendaEventWrites : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar's states that write events are its kinds.")

public:
    explicit AgendaEventWrites(QObject* parent = nullptr);

    /** Asks, then deletes: removed from the store at once, then a silent reload. Whether it was deleted. */
    QCoro::Task<bool> confirmAndDelete(QPointer<AgendaStore> store, AgendaEvent event);
    /** Creates a copy titled "{title} (copie)" at the same dates, then reloads silently. */
    QCoro::Task<> duplicate(QPointer<AgendaStore> store, AgendaEvent event);
    /** Shows the new dates at once and saves them; a refusal is reported and undone by a silent reload. */
    QCoro::Task<> move(QPointer<AgendaStore> store, AgendaEvent event, QDateTime start, QDateTime end);
};
