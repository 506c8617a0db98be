/*
 * Opens the event form and carries out the deletion, duplication and moving of agenda events. The
 * free functions show the modal and build the data for a copy or a move, while AgendaEventWrites
 * sends the requests through named actions and brings the store in line afterwards. Modals and
 * requests suspend these coroutines, so the store is held by QPointer and tested again before it
 * is used after a wait. A move changes the store before the answer arrives, whereas a deletion
 * changes it only once acknowledged.
 */
#include "agenda_event_actions.h"

#include "agenda_store.h"
#include "app/pages/page_context.h"
#include "calendar_shared.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/agenda_repository.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonValue>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

/** An answer of a write that names no event is no save: the backend refused it or sent something unreadable. */
void agendaRequireEvent(const AgendaEvent& saved)
{
    // The request itself went through, hence the status 200; an id of 0 or less marks the answer
    // as naming no event. Throwing inside the action makes it count as failed.
    if (saved.id <= 0)
        throw ApiException(200, zvTr(u"La réponse du serveur est illisible."_s));
}

}

namespace AgendaEventActions {

QCoro::Task<std::optional<bool>> showEventModal(QPointer<PageContext> context, std::optional<AgendaEvent> event, std::optional<QDateTime> start,
    std::optional<QDateTime> end, QPointer<AgendaStore> store, QPointer<QObject> closer)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions modal;
    modal.content = QUrl(u"qrc:/Orvantis/Calendar/AgendaEventForm.qml"_s);
    modal.size = ZvModalSize::Lg;
    modal.icon = u"fa-solid fa-calendar-plus"_s;
    modal.title = event ? u"Modifier l'événement"_s : u"Nouvel événement"_s;
    // Absent values are passed as empty variants, so the form can tell "no event" or "no proposed
    // time" from a real one.
    modal.properties = {
        { u"store"_s, QVariant::fromValue(store.data()) },
        { u"event"_s, event ? QVariant::fromValue(*event) : QVariant() },
        { u"proposedStart"_s, start ? QVariant(*start) : QVariant() },
        { u"proposedEnd"_s, end ? QVariant(*end) : QVariant() },
        { u"closer"_s, QVariant::fromValue(closer.data()) },
    };
    const QVariant answer = co_await context->modal(modal);
    // Only a real bool is an answer. Any other result gives none, which keeps a form closed
    // without answering apart from an explicit false.
    if (answer.metaType() != QMetaType::fromType<bool>())
        co_return std::nullopt;
    co_return answer.toBool();
}

QCoro::Task<> openCreate(QPointer<PageContext> context, QPointer<AgendaStore> store, std::optional<QDateTime> start)
{
    // Without an end to go by, the form proposes half an hour: a start at 10:07 becomes 10:15 to
    // 10:45.
    const QDateTime from = CalendarShared::roundTo15(start.value_or(QDateTime::currentDateTime()));
    const std::optional<bool> saved = co_await showEventModal(context, std::nullopt, from, from.addSecs(30 * 60), store);
    // None and false both skip the reload, and the store may have gone while the form was open.
    if (saved.value_or(false) && store)
        store->startLoad(true);
}

QCoro::Task<> openEdit(QPointer<PageContext> context, QPointer<AgendaStore> store, AgendaEvent event)
{
    // No times are proposed, as the event brings its own.
    const std::optional<bool> saved = co_await showEventModal(context, event, std::nullopt, std::nullopt, store);
    if (saved.value_or(false) && store)
        store->startLoad(true);
}

QJsonObject duplicateBody(const AgendaEvent& event)
{
    // The event must have a start, since it is dereferenced unchecked; duplicate tests this before
    // calling.
    const QDateTime start = *event.start();
    AgendaEventInput input;
    input.title = zvTr(u"{title} (copie)"_s, { { u"title"_s, event.title } });
    input.start = start;
    // An event without an end gets a copy that ends when it starts.
    input.end = event.end().value_or(start);
    input.allDay = event.allDay;
    input.color = event.color;
    input.location = event.location;
    input.description = event.description;
    input.customerId = event.customerId;
    input.supplierId = event.supplierId;
    input.reminderMinutesBefore = event.reminderMinutesBefore;
    return AgendaEvent::payload(input);
}

AgendaEvent moved(const AgendaEvent& event, const QDateTime& start, const QDateTime& end)
{
    // Starting from the event's own map keeps its other entries, and reading it back through
    // fromJson gives an event built like a loaded one.
    QJsonObject json = event.toJson();
    const auto write = [&event](const QDateTime& at) {
        if (event.allDay)
            return QJsonValue(AgendaEvent::serverDateTime(at, true));
        // Timed events are written in UTC: 10:00 at UTC+1 becomes "09:00:00.000Z" on that day.
        // All-day events take the server's all-day form instead.
        return QJsonValue(at.toUTC().toString(Qt::ISODateWithMs));
    };
    json.insert(u"start_at"_s, write(start));
    json.insert(u"end_at"_s, write(end));
    json.insert(u"all_day"_s, event.allDay);
    return AgendaEvent::fromJson(json);
}

}

// ---- the writes ----

AgendaEventWrites::AgendaEventWrites(QObject* parent)
    : PageState(parent)
{
}

QCoro::Task<bool> AgendaEventWrites::confirmAndDelete(QPointer<AgendaStore> store, AgendaEvent event)
{
    // This key must stay the same text as the action name given to act below; it stops a second
    // deletion of an event, say "delete:42", while the first is running.
    if (!context() || isActing(u"delete:%1"_s.arg(event.id)))
        co_return false;
    // Taken before the first wait, so that the coroutine can tell afterwards whether this object
    // still exists.
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer cet événement ?"_s;
    options.message = u"Cette action est irréversible."_s;
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    // The guard is tested before repositories() is called, because the object may have been
    // destroyed while the question was open.
    if (!confirmed || !alive || !store)
        co_return false;
    Repositories* repos = repositories();
    // A refusal inside a 200 answer is no deletion.
    const std::optional<ApiAck> ack = co_await act([repos, id = event.id] { return repos->agenda.remove(id); }, QString(),
        { .name = u"delete:%1"_s.arg(event.id), .success = zvTr(u"Événement supprimé"_s) });
    if (!ack)
        co_return false;
    // The store is tested again, as it may have gone during the request. Removing the event
    // locally makes it disappear without waiting for the reload.
    if (store) {
        store->removeLocal(event.id);
        store->startLoad(true);
    }
    co_return true;
}

QCoro::Task<> AgendaEventWrites::duplicate(QPointer<AgendaStore> store, AgendaEvent event)
{
    // duplicateBody needs a start, so an event without one is not copied.
    if (!event.start())
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const QJsonObject body = AgendaEventActions::duplicateBody(event);
    (void)co_await act(
        [repos, body]() -> QCoro::Task<> { agendaRequireEvent(co_await repos->agenda.create(body)); }, QString(), { .name = u"duplicate:%1"_s.arg(event.id) });
    // Copied or not, the agenda shows what the backend holds (a failed answer may have created it all the same).
    if (store)
        store->startLoad(true);
}

QCoro::Task<> AgendaEventWrites::move(QPointer<AgendaStore> store, AgendaEvent event, QDateTime start, QDateTime end)
{
    Repositories* repos = repositories();
    if (!repos || !store)
        co_return;
    // Only the dates and the all-day flag go into this body, unlike a duplication, which sends the
    // other fields too.
    const QJsonObject body = AgendaEvent::datesPayload(start, end, event.allDay);
    const bool saved = co_await act(
        [repos, store, event, start, end, body]() -> QCoro::Task<> {
            // Runs before the request, so the event stands at its new dates while the answer is
            // awaited.
            store->replaceLocal(AgendaEventActions::moved(event, start, end));
            agendaRequireEvent(co_await repos->agenda.update(event.id, body));
        },
        QString(), { .name = u"move:%1"_s.arg(event.id) });
    // After a success the store already shows the new dates, so only a failure reloads, replacing
    // the early change with what the backend holds.
    if (!saved && store)
        store->startLoad(true);
}

#include "moc_agenda_event_actions.cpp"
