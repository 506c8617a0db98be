/*
 * Drives the backend's e-invoicing over HTTP, from the two boxes to the shop's settings and
 * registration. Both boxes share one query builder and one set of row keys, and single items share
 * another set, so a change to a helper reaches both sides. Actions answer with an ApiAck and leave
 * a refusal for the caller to find there. Changing the automatic import is the exception: it
 * throws on a refusal and returns the settings, at the cost of a second request when the answer
 * lacks them.
 */
#include "data/repositories/peppol_repository.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

QString inboxPath(qint64 id)
{
    return u"/peppol/inbox/"_s + pathSegment(id);
}

QString peppolDocumentPath(qint64 id, QStringView tail)
{
    return u"/peppol/documents/"_s + pathSegment(id) + u'/' + tail;
}

// Built on the first call and shared afterwards. The order is the precedence: "data" is read only
// when neither of the more specific names serves.
const QStringList& boxRowKeys()
{
    static const QStringList keys { u"peppolDocuments"_s, u"documents"_s, u"data"_s };
    return keys;
}

const QStringList& itemKeys()
{
    static const QStringList keys { u"document"_s, u"data"_s, u"peppolDocument"_s };
    return keys;
}

}

PeppolRepository::PeppolRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery PeppolRepository::boxQuery(const ApiQuery& query)
{
    // The default goes in first so that the caller's entries can replace it. A caller's "page" 2
    // gives "per_page" 500 and "page" 2; a caller's "per_page" 50 replaces the 500; a null
    // "per_page" replaces it too and is then dropped by clean(), which leaves the page size to the
    // backend.
    ApiQuery out { { u"per_page"_s, 500 } };
    for (const auto& [key, value] : query.entries())
        out.insert(key, value);
    return clean(out);
}

// ---- the boxes ----

QCoro::Task<PeppolStats> PeppolRepository::stats()
{
    const QJsonObject answer = co_await client().get(u"/peppol/stats"_s);
    co_return PeppolStats::fromJson(answer);
}

QCoro::Task<Paginated<PeppolDocument>> PeppolRepository::outbox(ApiQuery query)
{
    const QJsonObject answer = co_await client().get(u"/peppol/outbox"_s, boxQuery(query));
    co_return Paginated<PeppolDocument>::fromResponse(answer, &PeppolDocument::fromJson, boxRowKeys());
}

QCoro::Task<Paginated<PeppolDocument>> PeppolRepository::inbox(ApiQuery query)
{
    const QJsonObject answer = co_await client().get(u"/peppol/inbox"_s, boxQuery(query));
    co_return Paginated<PeppolDocument>::fromResponse(answer, &PeppolDocument::fromJson, boxRowKeys());
}

QCoro::Task<PeppolDocument> PeppolRepository::inboxItem(qint64 id)
{
    const QJsonObject answer = co_await client().get(inboxPath(id));
    // block() falls back to the whole answer, so an e-invoice sent without a wrapper is read as
    // well.
    co_return PeppolDocument::fromJson(block(answer, itemKeys()));
}

QCoro::Task<PeppolDocument> PeppolRepository::outboxItem(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/peppol/outbox/"_s + pathSegment(id));
    co_return PeppolDocument::fromJson(block(answer, itemKeys()));
}

QCoro::Task<QList<QJsonObject>> PeppolRepository::events(qint64 id)
{
    const QJsonObject answer = co_await client().get(peppolDocumentPath(id, u"events"));
    co_return rows(answer, { u"events"_s, u"data"_s });
}

QCoro::Task<QByteArray> PeppolRepository::inboxPdf(qint64 id)
{
    co_return co_await client().getBytes(inboxPath(id) + u"/pdf"_s);
}

// ---- writes ----

QCoro::Task<ApiAck> PeppolRepository::importInbox(qint64 id)
{
    const QJsonObject answer = co_await client().post(inboxPath(id) + u"/import"_s);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> PeppolRepository::importAll()
{
    const QJsonObject answer = co_await client().post(u"/peppol/inbox/import-all"_s);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> PeppolRepository::markAs(qint64 id, QString state)
{
    // The same state goes under both names; keep the two equal if the body changes.
    const QJsonObject body { { u"state"_s, state }, { u"status"_s, state } };
    const QJsonObject answer = co_await client().post(peppolDocumentPath(id, u"mark-as"), body);
    co_return ApiAck::fromJson(answer);
}

// ---- settings and registration ----

QCoro::Task<PeppolSettings> PeppolRepository::settings()
{
    const QJsonObject answer = co_await client().get(u"/peppol/settings"_s);
    co_return PeppolSettings::fromJson(answer);
}

QCoro::Task<PeppolSettings> PeppolRepository::setAutoImport(bool enabled, bool notifyByEmail)
{
    // The notify flag cannot outlive the import: enabled false with notifyByEmail true sends false
    // for both, while true and false are sent as given.
    const QJsonObject body {
        { u"auto_import_peppol"_s, enabled },
        { u"auto_import_peppol_notify_email"_s, enabled && notifyByEmail },
    };
    const QJsonObject answer = co_await client().post(u"/peppol/auto-import"_s, body);
    // A refusal in a successful answer is no save: reading the settings again would report it as one.
    requireSuccess(answer);
    // Tests that the key is present, not that it is true: an answer with "auto_import" false still
    // carries the settings and needs no second request.
    if (answer.contains("auto_import"_L1))
        co_return PeppolSettings::fromJson(answer);
    // An acknowledgement only: the settings as they stand now come from a second request.
    co_return co_await settings();
}

QCoro::Task<ApiAck> PeppolRepository::requestRegistration()
{
    const QJsonObject answer = co_await client().post(u"/peppol/request"_s);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> PeppolRepository::requestRegistrationWithFile(QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    // Same path as requestRegistration; only the multipart body differs. The bytes and the file
    // name are taken by value, so the suspended coroutine keeps its own copies during the upload.
    const QJsonObject answer = co_await client().postFile(u"/peppol/request"_s, bytes, u"file"_s, fileName, std::nullopt, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> PeppolRepository::deleteRequest()
{
    // The reason is fixed, so callers have none to supply. The withdrawal is a POST to its own
    // path, not an HTTP DELETE.
    const QJsonObject body { { u"reason_type"_s, u"other"_s } };
    const QJsonObject answer = co_await client().post(u"/peppol/request/delete"_s, body);
    co_return ApiAck::fromJson(answer);
}
