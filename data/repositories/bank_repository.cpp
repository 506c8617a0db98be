/*
 * Talks to the bank endpoints: synchronisation state, bank lines, justifying and linking them,
 * bank connections, the bank directory and the recognition of an IBAN. Calls with optional fields
 * set them to null and let clean drop them before sending. The bank directory is kept between
 * calls in a shared cache: the first caller starts the load and later callers wait on the same
 * future. IBAN detection combines a local Belgian match, the backend's answer and that directory.
 */
#include "data/repositories/bank_repository.h"

#include "build_config.h"
#include "core/web_base.h"
#include "data/models/json_helpers.h"

#include <QMap>
#include <QPromise>
#include <qcorofuture.h>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QList<Bank> readBanks(const QJsonObject& answer)
{
    const auto reader = [](const QJsonObject& row) { return Bank::fromJson(row); };
    return JsonHelpers::readRows<Bank>(BaseRepository::rows(answer, { u"banks"_s, u"data"_s }), reader);
}

// Keeps only a reference to the client across the suspension, so the client must outlive the load.
QCoro::Task<QList<Bank>> fetchBanks(ApiClient& client)
{
    const QJsonObject answer = co_await client.get(u"/banks"_s);
    co_return readBanks(answer);
}

/** Runs the directory load into the promise; on failure the cache forgets the load before its waiters see the error. */
template <class Cache> QCoro::Task<> loadDirectory(ApiClient& client, std::shared_ptr<Cache> cache, std::shared_ptr<QPromise<QList<Bank>>> promise)
{
    // No load error may escape this block: the task is dropped by directory, so the promise is the
    // only way an error reaches the waiting callers.
    try {
        QList<Bank> listed = co_await fetchBanks(client);
        promise->addResult(std::move(listed));
    } catch (...) {
        // Forgetting comes first so that a waiter woken by the error can call directory again and
        // start a new load instead of joining the failed one.
        cache->load.reset();
        promise->setException(std::current_exception());
    }
    // Runs on both paths; on success the future counts as finished, and its waiters resume, only
    // after this.
    promise->finish();
}

/** The directory's bank for a local match: of the same institution, a Belgian branch first ("BE" in places 5 and 6 of its BIC). */
std::optional<Bank> directoryBankFor(const QList<Bank>& listed, const QString& bic)
{
    const std::optional<QString> wanted = bic;
    std::optional<Bank> first;
    for (const Bank& bank : listed) {
        if (!sameBicInstitution(bank.bic, wanted))
            continue;
        // With "ABCDBE22" the text at index 4 is "BE", so this bank ends the search at once. The
        // dereference relies on sameBicInstitution being true only for a bank that has a BIC.
        if (bank.bic->size() >= 6 && bank.bic->mid(4, 2).toUpper() == u"BE"_s)
            return bank;
        if (!first)
            first = bank;
    }
    return first;
}

QString linePath(QStringView tail)
{
    return u"/bank-sync/"_s + tail;
}

}

// The directory cache is held by a shared pointer so that a load in flight keeps it alive even if
// the repository goes first.
BankRepository::BankRepository(ApiClient& client, QString webBaseUrl)
    : BaseRepository(client)
    , m_webBaseUrl(std::move(webBaseUrl))
    , m_directory(std::make_shared<DirectoryCache>())
{
}

QString BankRepository::defaultWebBaseUrl()
{
    return WebBase::url();
}

QString BankRepository::amountText(double amount)
{
    // Always two decimals and a dot, whatever the locale: 12.5 gives "12.50".
    return QString::number(amount, 'f', 2);
}

// ---- synchronisation state and bank lines ----

QCoro::Task<BankSyncStatus> BankRepository::status()
{
    const QJsonObject answer = co_await client().getShared(u"/bank-sync/status"_s);
    co_return BankSyncStatus::fromJson(answer);
}

QCoro::Task<BankSyncStatus> BankRepository::recentStatus()
{
    const QJsonObject answer = co_await client().getShared(u"/bank-sync/status"_s, std::nullopt, kRecentStatus);
    co_return BankSyncStatus::fromJson(answer);
}

QCoro::Task<BankSyncStatus> BankRepository::readStatus()
{
    const QJsonObject answer = co_await statusRaw();
    co_return BankSyncStatus::fromJson(answer);
}

QCoro::Task<QJsonObject> BankRepository::statusRaw()
{
    co_return co_await client().get(u"/bank-sync/status"_s);
}

QCoro::Task<Paginated<BankTransaction>> BankRepository::transactions(qint64 page, ApiQuery further)
{
    ApiQuery query { { u"page"_s, page }, { u"per_page"_s, 100 } };
    for (const auto& [key, value] : further.entries())
        query.insert(key, value);
    // The further entries may hold nulls; clean drops them so that an unset filter is not sent.
    const std::optional<ApiQuery> sent = clean(query);
    const QJsonObject answer = co_await client().get(linePath(u"transactions"), sent);
    co_return Paginated<BankTransaction>::fromResponse(answer, &BankTransaction::fromJson, { u"transactions"_s, u"data"_s });
}

ApiQuery BankRepository::transactionsPageQuery(const BankTransactionsPageOptions& options)
{
    // A null QVariant marks a filter as unset for clean below; "unread" likewise is 1 or unset,
    // never 0.
    const auto orNull = [](const std::optional<QString>& value) { return value ? QVariant(*value) : QVariant(); };
    const QString q = options.q.value_or(QString()).trimmed();
    const ApiQuery query {
        { u"account"_s, orNull(options.accountToken) },
        { u"from"_s, orNull(options.from) },
        { u"to"_s, orNull(options.to) },
        { u"q"_s, q.isEmpty() ? QVariant() : QVariant(q) },
        { u"unread"_s, options.unreadOnly ? QVariant(1) : QVariant() },
        { u"page"_s, options.page },
        { u"per_page"_s, options.perPage },
    };
    return clean(query);
}

QCoro::Task<QJsonObject> BankRepository::transactionsPage(BankTransactionsPageOptions options)
{
    const std::optional<ApiQuery> query = transactionsPageQuery(options);
    co_return co_await client().get(linePath(u"transactions"), query);
}

// ---- justification ----

QCoro::Task<VatJustifyOptions> BankRepository::vatOptions()
{
    const QJsonObject answer = co_await client().get(linePath(u"vat-options"));
    co_return VatJustifyOptions::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::justifyVat(
    qint64 transactionId, QString mode, double amount, std::optional<qint64> declarationId, std::optional<double> penalties)
{
    // Amounts travel as text with two decimals. Penalties count only above 0.005: 0.004 would
    // print as "0.00" and is left out, while 12.5 goes as "12.50". The null left for a missing
    // declaration or penalty is removed by clean.
    const QJsonObject body {
        { u"tx_id"_s, transactionId },
        { u"mode"_s, mode },
        { u"montant"_s, amountText(amount) },
        { u"declaration_id"_s, declarationId ? QJsonValue(*declarationId) : QJsonValue() },
        { u"amende_interets"_s, penalties && *penalties > 0.005 ? QJsonValue(amountText(*penalties)) : QJsonValue() },
    };
    const std::optional<QJsonObject> sent = clean(body);
    const QJsonObject answer = co_await client().post(linePath(u"justify-vat"), sent);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::justify(qint64 transactionId, QString label)
{
    const std::optional<QJsonObject> body = QJsonObject { { u"tx_id"_s, transactionId }, { u"label"_s, label } };
    const QJsonObject answer = co_await client().post(linePath(u"justify"), body);
    co_return ApiAck::fromJson(answer);
}

// ---- linking and review ----

QCoro::Task<QJsonObject> BankRepository::linkOptions(QString search, qint64 transactionId, std::optional<qint64> docTypeId)
{
    // A document type of 0 is treated like none. The search is tested but not trimmed, so spaces
    // alone are sent, unlike in transactionsPageQuery.
    const ApiQuery query {
        { u"tx"_s, transactionId },
        { u"q"_s, search.isEmpty() ? QVariant() : QVariant(search) },
        { u"dt"_s, docTypeId && *docTypeId != 0 ? QVariant(*docTypeId) : QVariant() },
    };
    const std::optional<ApiQuery> sent = clean(query);
    co_return co_await client().get(linePath(u"link-options"), sent);
}

QCoro::Task<ApiAck> BankRepository::linkManual(qint64 transactionId, QString targetType, qint64 targetId)
{
    const std::optional<QJsonObject> body = QJsonObject { { u"tx_id"_s, transactionId }, { u"target_type"_s, targetType }, { u"target_id"_s, targetId } };
    const QJsonObject answer = co_await client().post(linePath(u"link-manual"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::unlinkTransaction(qint64 transactionId)
{
    const std::optional<QJsonObject> body = QJsonObject { { u"tx_id"_s, transactionId } };
    const QJsonObject answer = co_await client().post(linePath(u"unlink-tx"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QJsonObject> BankRepository::reviewItems()
{
    co_return co_await client().get(linePath(u"review"));
}

QCoro::Task<ApiAck> BankRepository::reviewLinkDocument(qint64 transactionId, qint64 documentId, double amount)
{
    const std::optional<QJsonObject> body
        = QJsonObject { { u"tx_id"_s, transactionId }, { u"document_id"_s, documentId }, { u"amount"_s, amountText(amount) } };
    const QJsonObject answer = co_await client().post(linePath(u"review/link"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::markAllRead()
{
    const std::optional<QJsonObject> body = QJsonObject { { u"all"_s, 1 } };
    const QJsonObject answer = co_await client().post(linePath(u"mark-read"), body);
    co_return ApiAck::fromJson(answer);
}

// ---- bank connections ----

QCoro::Task<QList<Bank>> BankRepository::syncBanks()
{
    const QJsonObject answer = co_await client().get(linePath(u"banks"));
    co_return readBanks(answer);
}

QCoro::Task<BankConnectResult> BankRepository::connect(QString institution, QString country, QString psuType)
{
    const std::optional<QJsonObject> body = QJsonObject { { u"aspsp"_s, institution }, { u"country"_s, country }, { u"psu_type"_s, psuType } };
    const QJsonObject answer = co_await client().post(linePath(u"connect"), body);
    co_return BankConnectResult::fromJson(answer);
}

QCoro::Task<BankConnectStatus> BankRepository::connectStatus(QString token)
{
    // The token is the backend's own, but it arrives from outside: it stays one path segment whatever it holds.
    const QString path = linePath(u"connect-status/") + pathSegment(token);
    const QJsonObject answer = co_await client().get(path);
    co_return BankConnectStatus::fromJson(answer);
}

// ---- bank directory and IBAN identification ----

QCoro::Task<QList<Bank>> BankRepository::banks()
{
    // Asks the backend on each call and neither reads nor fills the cache that directory uses.
    co_return co_await fetchBanks(client());
}

QCoro::Task<QList<Bank>> BankRepository::directory()
{
    QFuture<QList<Bank>> load;
    // A load that is running or has succeeded is reused; only a failure clears it, so a successful
    // list stays for the life of the cache.
    if (m_directory->load) {
        load = *m_directory->load;
    } else {
        auto promise = std::make_shared<QPromise<QList<Bank>>>();
        promise->start();
        load = promise->future();
        // Must be stored before loadDirectory starts: a QCoro task runs at once up to its first
        // suspension, and an early failure would reset a still empty cache, after which the failed
        // load would be stored for good.
        m_directory->load = load;
        // Nobody awaits the loader itself: every caller, this one included, waits on the shared future.
        (void)loadDirectory(client(), m_directory, promise);
    }
    co_return co_await load;
}

QCoro::Task<IbanDetection> BankRepository::detectIban(QString iban)
{
    // Found without waiting on the backend, this match decides later whether a backend failure is
    // fatal and whether the backend's bank is accepted.
    const std::optional<IbanBankMatch> local = belgianBankForIban(iban);
    const std::optional<ApiQuery> query = ApiQuery { { u"iban"_s, iban } };
    QJsonObject answer;
    std::exception_ptr failure;
    try {
        answer = co_await client().get(linePath(u"detect-iban"), query);
    } catch (...) {
        // Held back rather than thrown, because a local match can still answer; co_await is not
        // allowed inside a catch block, so the fallback runs after it.
        failure = std::current_exception();
    }
    // Without a local match the backend is the only source, so its error or its answer is passed
    // on as it is.
    if (!local) {
        if (failure)
            std::rethrow_exception(failure);
        co_return IbanDetection::fromJson(answer);
    }

    // After a failed request answer is empty, so named is empty too and the local match is
    // completed below. A backend bank of another institution is also set aside in favour of the
    // local one.
    const std::optional<QJsonObject> named = asMapOrNull(answer.value("bank"_L1));
    if (named && sameBicInstitution(asTextOrNull(named->value("bic"_L1)), local->bic))
        co_return IbanDetection::fromJson(answer);

    std::optional<Bank> known;
    try {
        const QList<Bank> listed = co_await directory();
        known = directoryBankFor(listed, local->bic);
    } catch (...) {
        // Without the directory the local name, BIC and icon still stand.
    }

    QJsonObject bank;
    if (known && known->id)
        bank.insert(u"id"_s, *known->id);
    bank.insert(u"name"_s, known ? known->name : local->name);
    // The local BIC is kept even when the directory bank has another, since they were matched by
    // institution only.
    bank.insert(u"bic"_s, local->bic);
    if (known && known->bgColor)
        bank.insert(u"bg_color"_s, *known->bgColor);
    if (const std::optional<QString> icon = local->whiteIconUrl(m_webBaseUrl))
        bank.insert(u"icon"_s, *icon);
    else if (known && known->image)
        bank.insert(u"image"_s, *known->image);

    // Other fields of the backend's answer survive the copy. "success" is set because the answer
    // may be empty or carry a refusal, so a failed request with a local match still reads as
    // success.
    QJsonObject completed = answer;
    completed.insert(u"success"_s, true);
    completed.insert(u"bank"_s, bank);
    co_return IbanDetection::fromJson(completed);
}

// ---- bank links of documents ----

QCoro::Task<QJsonObject> BankRepository::documentBankSuggestions(qint64 documentId)
{
    const QString path = u"/documents/"_s + pathSegment(documentId) + u"/bank-suggestions"_s;
    co_return co_await client().get(path);
}

QCoro::Task<ApiAck> BankRepository::linkDocumentTransaction(qint64 documentId, qint64 transactionId, std::optional<double> amount)
{
    // Here the amount is a JSON number, not the text reviewLinkDocument sends; without one the key
    // is left out.
    QJsonObject fields { { u"tx_id"_s, transactionId } };
    if (amount)
        fields.insert(u"amount"_s, *amount);
    const std::optional<QJsonObject> body = fields;
    const QString path = u"/documents/"_s + pathSegment(documentId) + u"/bank-link"_s;
    const QJsonObject answer = co_await client().post(path, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::unlinkBankLink(qint64 linkId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/bank-links/"_s + pathSegment(linkId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> BankRepository::attachFile(QByteArray bytes, QString fileName, qint64 transactionId, std::function<void(qint64, qint64)> progress)
{
    const std::optional<QMap<QString, QString>> fields = QMap<QString, QString> { { u"tx_id"_s, QString::number(transactionId) } };
    const QJsonObject answer = co_await client().postFile(linePath(u"attach-file"), bytes, u"file"_s, fileName, fields, std::move(progress));
    co_return ApiAck::fromJson(answer);
}
