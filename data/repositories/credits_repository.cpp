/*
 * Turns loan operations into HTTP calls, where each coroutine builds a path, awaits one request
 * and parses the JSON answer into a model. The reads pass the answer through requireSuccess before
 * parsing it, while the writes hand it straight to ApiAck. Whether a direction is present picks
 * the endpoint, for reading the feed and for creating a credit alike.
 */
#include "data/repositories/credits_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QVariant>

using namespace Qt::StringLiterals;

CreditsRepository::CreditsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery CreditsRepository::feedQuery(const QString& status, const std::optional<QString>& direction, const std::optional<QString>& type)
{
    // An empty text becomes a null QVariant, which clean drops; an absent type becomes empty
    // through value_or and leaves the same way. With status "open", type "" and no direction, the
    // query holds just "status".
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    return clean(ApiQuery {
        { u"type"_s, unlessEmpty(type.value_or(QString())) },
        { u"status"_s, unlessEmpty(status) },
        { u"direction"_s, direction ? QVariant(*direction) : QVariant() },
    });
}

QCoro::Task<CreditsFeed> CreditsRepository::feed(QString status, std::optional<QString> direction, std::optional<QString> type)
{
    // Tests presence, as feedQuery does, so the "direction" entry and the "/credits-ext" path go
    // together.
    const QString path = direction ? u"/credits-ext"_s : u"/credits"_s;
    std::optional<ApiQuery> query;
    // When no filter is left, query stays nullopt and the request gets no query at all instead of
    // an empty one.
    if (ApiQuery entries = feedQuery(status, direction, type); !entries.isEmpty())
        query = std::move(entries);
    const QJsonObject answer = co_await client().get(path, std::move(query));
    requireSuccess(answer);
    CreditsFeed out;
    out.credits = JsonHelpers::readRows<Credit>(rows(answer, { u"credits"_s, u"data"_s }), Credit::fromJson);
    out.stats = CreditStats::fromJson(asMap(answer.value("stats"_L1)));
    co_return out;
}

QCoro::Task<ApiAck> CreditsRepository::create(QJsonObject fields)
{
    // Reads the map before it is cleaned: a null "direction" still selects "/credits-ext",
    // although clean then drops that entry from the body.
    const QString path = fields.contains("direction"_L1) ? u"/credits-ext"_s : u"/credits"_s;
    const QJsonObject answer = co_await client().post(path, clean(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<Credit> CreditsRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/credits/"_s + pathSegment(id));
    requireSuccess(answer);
    co_return Credit::fromJson(block(answer, { u"credit"_s, u"data"_s }));
}

QCoro::Task<QList<AttachedFile>> CreditsRepository::files(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/credits/"_s + pathSegment(id) + u"/files"_s);
    requireSuccess(answer);
    co_return JsonHelpers::readRows<AttachedFile>(rows(answer, { u"files"_s, u"data"_s }), AttachedFile::fromJson);
}

QCoro::Task<ApiAck> CreditsRepository::uploadFile(qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    // The coroutine owns these by-value parameters, so they can be moved into the request; none of
    // them may be read afterwards.
    const QJsonObject answer = co_await client().postFile(
        u"/credits/"_s + pathSegment(id) + u"/files"_s, std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CreditsRepository::markInstallmentPaid(qint64 installmentId, QJsonObject fields)
{
    // The path takes the instalment's own id, not the id of the credit it belongs to.
    const QJsonObject answer = co_await client().post(u"/credits/installments/"_s + pathSegment(installmentId) + u"/mark-paid"_s, clean(fields));
    co_return ApiAck::fromJson(answer);
}
