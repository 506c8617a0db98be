#pragma once

#include "data/models/agenda_event.h"
#include "data/models/api_ack.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/** One person an event invitation goes to: an e-mail address and, when known, a name. */
struct AgendaRecipient {
    QString email;
    std::optional<QString> name;
};

/** The backend's answer to an invitation: how many invitations went out and how many could not. */
struct AgendaInviteResult {
    qint64 sent = 0;
    qint64 failed = 0;
    /** The answer gives either count. */
    bool counted = false;
    /** "success" is not false. */
    bool accepted = true;

    /** "sent" and "failed" through asInt, 0 when absent. */
    [[nodiscard]] static AgendaInviteResult fromJson(const QJsonObject& json);
};

/** The backend's agenda: the events of the calendar and the dashboard, their writes, invitations and the people who can be invited.
 *  Holds nothing between calls. */
class AgendaRepository : public BaseRepository {
public:
    explicit AgendaRepository(ApiClient& client);

    /** The query of `contacts`: "q" with the text trimmed; empty (no query at all) when nothing is left. */
    [[nodiscard]] static ApiQuery contactsQuery(const QString& text);
    /** The body of `invite`: {"recipients": [{"email", "name"}]}, a recipient without a name sent with "email" only. */
    [[nodiscard]] static QJsonObject inviteBody(const QList<AgendaRecipient>& recipients);

    /** GET "/agenda/events": the whole answer as the feed. */
    QCoro::Task<AgendaFeed> events();
    /** POST "/agenda/events" with the body unchanged, nulls included (AgendaEvent::payload); the event under "event", else "data", else the answer
     *  (no event: an id of 0); a 200 answer whose "success" is false throws an ApiException carrying it. */
    QCoro::Task<AgendaEvent> create(QJsonObject body);
    /** PUT "/agenda/events/<id>" with the body unchanged (AgendaEvent::payload after an edit, datesPayload after a move); read as `create`. */
    QCoro::Task<AgendaEvent> update(qint64 eventId, QJsonObject body);
    /** DELETE "/agenda/events/<id>" (the backend's "delete"; the name is a C++ keyword). */
    QCoro::Task<ApiAck> remove(qint64 eventId);
    /** POST "/agenda/events/<id>/invite" with inviteBody. */
    QCoro::Task<AgendaInviteResult> invite(qint64 eventId, QList<AgendaRecipient> recipients);
    /** GET "/agenda/contacts" with contactsQuery: rows under "contacts", else "data". */
    QCoro::Task<QList<AgendaContact>> contacts(QString search = {});
};
