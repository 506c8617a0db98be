#include "data/repositories/legal_repository.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "data/models/json_helpers.h"
#include "data/models/record_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

#include <coroutine>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcLegal, "orvantis.legal", QtWarningMsg)

/** Where the copies delivered with the application live, as "<slug>.<locale>.html". */
const QString kSnapshotFolder = u":/assets/legal/"_s;

/** A slug or locale that can name a delivered file: letters, digits, "_" and "-" only. */
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9_-]+$"_s);
    return plain.match(name).hasMatch();
}

/**
 * The meeting point of a fetch and its time limit: the first to settle wins and resumes the waiting
 * coroutine; the later one is ignored. Shared, so that the fetch may outlive the wait.
 */
struct FetchRace {
    bool settled = false;
    std::optional<LegalDocument> document;
    std::coroutine_handle<> waiter;
    // The repository's life: once it is gone, the waiting `best` (a member coroutine of it) is not resumed.
    std::weak_ptr<int> repository;

    void settle(std::optional<LegalDocument> result)
    {
        if (settled)
            return;
        settled = true;
        document = std::move(result);
        const std::coroutine_handle<> handle = std::exchange(waiter, {});
        if (handle && !repository.expired())
            handle.resume();
    }
};

/** co_await of a race: resumes once it has settled. */
struct RaceAwaiter {
    std::shared_ptr<FetchRace> race;
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { race->waiter = handle; }
    std::optional<LegalDocument> await_resume() const { return race->document; }
};

/** Forgets the waiting coroutine when its frame goes away unresumed, so a late settle resumes nothing. */
struct WaiterGuard {
    std::shared_ptr<FetchRace> race;
    ~WaiterGuard() { race->waiter = {}; }
};

/** Fetches the document and settles the race with it, or with nothing on any failure. Runs by itself. */
QCoro::Task<> runFetch(LegalRepository* repository, QString slug, QString locale, std::shared_ptr<FetchRace> race)
{
    try {
        LegalDocument document = co_await repository->fetch(slug, locale);
        race->settle(std::move(document));
    } catch (const std::exception& error) {
        qCDebug(lcLegal) << "legal document not fetched:" << error.what();
        race->settle(std::nullopt);
    } catch (...) {
        race->settle(std::nullopt);
    }
}

/**
 * Starts a fetch and its time limit, outside any coroutine body: the fetch runs on by itself and,
 * past the limit, still fills the cache.
 */
std::shared_ptr<FetchRace> startFetchRace(
    LegalRepository* repository, std::weak_ptr<int> life, const QString& slug, const QString& locale, std::chrono::milliseconds limit)
{
    auto race = std::make_shared<FetchRace>();
    race->repository = std::move(life);
    QTimer::singleShot(limit, [race] { race->settle(std::nullopt); });
    (void)runFetch(repository, slug, locale, race);
    return race;
}

}

LegalAcceptance LegalRepository::storedForm(const LegalAcceptance& acceptance)
{
    // The drawing is kept only while the signed copy has to be built here: once the backend holds the
    // signed copy, the record on this machine no longer needs the image.
    LegalAcceptance stored = acceptance;
    if (!acceptance.pendingSync && acceptance.signedCopyUrl && acceptance.signedCopyUrl->startsWith("http"_L1))
        stored.signaturePngBase64.reset();
    return stored;
}

LegalRepository::LegalRepository(ApiClient& client, Prefs& prefs)
    : BaseRepository(client)
    , m_prefs(&prefs)
{
}

QString LegalRepository::_key(qint64 userId)
{
    return u"zv_legal_acceptance_u"_s + QString::number(userId);
}

QString LegalRepository::cacheKey(const QString& slug, const QString& locale)
{
    return slug + u'.' + locale;
}

QString LegalRepository::_publicApiRoot() const
{
    QString root = client().baseUrl();
    if (root.endsWith("/mobile"_L1))
        root.chop(7);
    return root;
}

std::optional<LegalDocument> LegalRepository::cached(const QString& slug, const QString& locale) const
{
    const auto it = m_cache->constFind(cacheKey(slug, locale));
    if (it == m_cache->constEnd())
        return std::nullopt;
    return *it;
}

QCoro::Task<LegalDocument> LegalRepository::fetch(QString slug, QString locale)
{
    // A client of its own for every call: the public API takes no token.
    ApiClient publicClient(client().network(), _publicApiRoot());
    publicClient.setTimeLimits(client().timeLimits());
    const QString path = u"/legal/"_s + pathSegment(slug);
    const ApiQuery query { { u"locale"_s, locale } };
    const std::shared_ptr<QHash<QString, LegalDocument>> cache = m_cache;
    const QJsonObject answer = co_await publicClient.get(path, query);
    // From here on, only the frame's own values: the repository may be gone.
    const LegalDocument document = LegalDocument::fromJson(asMap(answer.value("legal"_L1)), locale);
    if (document.content.trimmed().isEmpty())
        throw ApiException(404, zvTr(u"Document introuvable."_s));
    cache->insert(cacheKey(slug, locale), document);
    co_return document;
}

std::optional<LegalDocument> LegalRepository::snapshot(const QString& slug, const QString& locale) const
{
    // Only plain names reach the file name: a slug or locale from outside never walks the folder.
    if (!isPlainName(slug))
        return std::nullopt;
    QStringList candidates;
    if (isPlainName(locale))
        candidates.append(locale);
    if (locale != "fr"_L1)
        candidates.append(u"fr"_s);
    for (const QString& candidate : candidates) {
        QFile file(kSnapshotFolder + slug + u'.' + candidate + u".html"_s);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        return LegalDocument::fromSnapshot(QString::fromUtf8(file.readAll()), candidate, slug);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<LegalDocument>> LegalRepository::best(QString slug, QString locale)
{
    if (std::optional<LegalDocument> hit = cached(slug, locale))
        co_return hit;

    const std::shared_ptr<FetchRace> race = startFetchRace(this, m_life, slug, locale, m_bestTimeLimit);
    const WaiterGuard guard { race };
    // A named awaiter: GCC 12 mishandles a braced temporary awaiter holding a shared_ptr (one release too many).
    RaceAwaiter awaiter { race };
    std::optional<LegalDocument> fetched = co_await awaiter;
    if (fetched)
        co_return fetched;
    co_return snapshot(slug, locale);
}

QCoro::Task<QString> LegalRepository::termsOfSaleHtml(QNetworkAccessManager* network, QString publicRoot, std::chrono::milliseconds timeLimit)
{
    // The public API takes no token: a client of its own.
    ApiClient publicClient(network, publicRoot);
    publicClient.setTimeLimits({ timeLimit, timeLimit, timeLimit });
    QJsonObject answer;
    try {
        answer = co_await publicClient.get(u"/legal/terms_of_sale"_s, ApiQuery { { u"locale"_s, u"fr"_s } });
    } catch (const ApiException& refused) {
        throw ApiException(refused.statusCode(), u"HTTP %1"_s.arg(refused.statusCode()));
    }
    // A list or any other non-object arrives under "data": then there is no content.
    const QJsonValue legal = answer.value("legal"_L1);
    const QJsonObject document = legal.isObject() ? legal.toObject() : answer;
    const QJsonValue content = document.value("content"_L1);
    co_return content.isString() ? content.toString() : QString();
}

QCoro::Task<std::optional<QJsonObject>> LegalRepository::remoteStatus()
{
    try {
        QJsonObject answer = co_await client().get(u"/legal/status"_s);
        co_return answer;
    } catch (const std::exception& error) {
        qCDebug(lcLegal) << "legal status not read:" << error.what();
    } catch (...) {
        qCDebug(lcLegal) << "legal status not read";
    }
    co_return std::nullopt;
}

LegalTermsVersion LegalRepository::versionOf(const QList<LegalDocument>& documents)
{
    std::optional<QDateTime> latest;
    for (const LegalDocument& document : documents) {
        if (document.updatedAt && (!latest || *document.updatedAt > *latest))
            latest = document.updatedAt;
    }
    LegalTermsVersion version;
    if (latest) {
        version.date = latest;
        // Qt keeps milliseconds only, so the microseconds are always zero and never written.
        version.label = latest->toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
    }
    return version;
}

std::optional<LegalAcceptance> LegalRepository::localAcceptance(qint64 userId) const
{
    try {
        const std::optional<QString> text = m_prefs->getString(_key(userId));
        if (!text || text->isEmpty())
            return std::nullopt;
        QJsonParseError error {};
        const QJsonDocument json = QJsonDocument::fromJson(text->toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return LegalAcceptance::fromJson(json.isObject() ? json.object() : QJsonObject());
    } catch (...) {
        return std::nullopt;
    }
}

QCoro::Task<LegalAcceptance> LegalRepository::accept(LegalAcceptance acceptance)
{
    LegalAcceptance result = acceptance;
    try {
        const QJsonObject body {
            { u"version"_s, acceptance.version },
            { u"full_name"_s, acceptance.fullName },
            { u"signature_png_base64"_s, RecordJson::orNull(acceptance.signaturePngBase64) },
            { u"locale"_s, acceptance.locale },
        };
        const QJsonObject answer = co_await client().post(u"/legal/accept"_s, body);
        result = acceptance.copyWith(asTextOrNull(answer.value("signed_pdf_url"_L1)));
    } catch (const ApiException& error) {
        // The backend read the acceptance and refused it: nothing is accepted, nothing is kept.
        if (error.statusCode() >= 400 && error.statusCode() < 500)
            throw;
        qCDebug(lcLegal) << "legal acceptance not confirmed:" << error.statusCode();
    } catch (const std::exception& error) {
        // Kept pending: the terms gate sends it again later.
        qCDebug(lcLegal) << "legal acceptance not confirmed:" << error.what();
    } catch (...) {
        qCDebug(lcLegal) << "legal acceptance not confirmed";
    }
    try {
        const QString text = QString::fromUtf8(QJsonDocument(storedForm(result).toJson()).toJson(QJsonDocument::Compact));
        if (!m_prefs->setString(_key(result.userId), text))
            qCDebug(lcLegal) << "legal acceptance not stored locally";
    } catch (...) {
        qCDebug(lcLegal) << "legal acceptance not stored locally";
    }
    co_return result;
}
