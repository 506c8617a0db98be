/*
 * Sends the agenda's reads, writes and invitations through the shared client and maps the answers
 * to models. Create and update pass their answer through a check that throws when a 200 answer
 * says it was refused; invite reports such a refusal in its result instead, and remove leaves the
 * answer to ApiAck.
 */
#include "data/repositories/agenda_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString eventPath(qint64 id)
{
    return u"/agenda/events/"_s + pathSegment(id);
}

/** A write's answer: a refusal inside a 200 answer ("success": false) is thrown with its body; any other was accepted. */
const QJsonObject& accepted(const QJsonObject& answer)
{
    // Only a JSON false counts as a refusal: a missing "success", null, 0 or the text "false"
    // compares unequal and passes.
    if (answer.value("success"_L1) == QJsonValue(false))
        throw ApiException(200, QString(), std::nullopt, answer);
    // This is the caller's own object, so pass a named one that outlives the use of the result.
    return answer;
}

}

AgendaInviteResult AgendaInviteResult::fromJson(const QJsonObject& json)
{
    AgendaInviteResult out;
    out.sent = asInt(json.value("sent"_L1));
    out.failed = asInt(json.value("failed"_L1));
    // Tells a stated count of 0 from an answer that gives no counts, since sent and failed are 0
    // in both cases.
    out.counted = json.contains("sent"_L1) || json.contains("failed"_L1);
    out.accepted = json.value("success"_L1) != QJsonValue(false);
    return out;
}

AgendaRepository::AgendaRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery AgendaRepository::contactsQuery(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    return ApiQuery { { u"q"_s, trimmed } };
}

QJsonObject AgendaRepository::inviteBody(const QList<AgendaRecipient>& recipients)
{
    QJsonArray list;
    for (const AgendaRecipient& recipient : recipients) {
        QJsonObject item { { u"email"_s, recipient.email } };
        if (recipient.name)
            item.insert(u"name"_s, *recipient.name);
        list.append(item);
    }
    return clean(QJsonObject { { u"recipients"_s, list } });
}

QCoro::Task<AgendaFeed> AgendaRepository::events()
{
    const QJsonObject answer = co_await client().get(u"/agenda/events"_s);
    co_return AgendaFeed::fromJson(answer);
}

QCoro::Task<AgendaEvent> AgendaRepository::create(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/agenda/events"_s, body);
    // The check runs on the whole answer before block picks the event, because "success" is looked
    // for beside "event", not inside it.
    co_return AgendaEvent::fromJson(block(accepted(answer), { u"event"_s, u"data"_s }));
}

QCoro::Task<AgendaEvent> AgendaRepository::update(qint64 eventId, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(eventPath(eventId), body);
    co_return AgendaEvent::fromJson(block(accepted(answer), { u"event"_s, u"data"_s }));
}

QCoro::Task<ApiAck> AgendaRepository::remove(qint64 eventId)
{
    const QJsonObject answer = co_await client().deleteResource(eventPath(eventId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<AgendaInviteResult> AgendaRepository::invite(qint64 eventId, QList<AgendaRecipient> recipients)
{
    const QJsonObject body = inviteBody(recipients);
    const QJsonObject answer = co_await client().post(eventPath(eventId) + u"/invite"_s, body);
    // A refusal does not throw here; the caller must look at accepted before relying on the
    // counts.
    co_return AgendaInviteResult::fromJson(answer);
}

QCoro::Task<QList<AgendaContact>> AgendaRepository::contacts(QString search)
{
    // Built before the co_await: GCC 12 mishandles temporaries of a conditional inside it.
    std::optional<ApiQuery> query;
    // A blank search leaves query at nullopt; " abc " sends q=abc.
    if (ApiQuery entries = contactsQuery(search); !entries.isEmpty())
        query = std::move(entries);
    const QJsonObject answer = co_await client().get(u"/agenda/contacts"_s, std::move(query));
    auto reader = &AgendaContact::fromJson;
    co_return JsonHelpers::readRows<AgendaContact>(rows(answer, { u"contacts"_s, u"data"_s }), reader);
}
