#pragma once

#include "data/models/legal_acceptance.h"
#include "data/models/legal_document.h"
#include "data/models/legal_terms_version.h"
#include "data/repositories/base_repository.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class Prefs;
class QNetworkAccessManager;

/**
 * The service's legal texts and the user's acceptance of them. The texts come from the public legal API
 * (token-less, on the base URL without its trailing "/mobile") into a cache that lives as long as the
 * repository, with the copies delivered with the application as fallback; the acceptance is posted to
 * the backend and always kept on this machine.
 */
class LegalRepository : public BaseRepository {
public:
    LegalRepository(ApiClient& client, Prefs& prefs);

    /** The preference key of a user's stored acceptance: "zv_legal_acceptance_u" and the user id. */
    [[nodiscard]] static QString _key(qint64 userId);
    /** The same as _key. */
    [[nodiscard]] static QString key(qint64 userId) { return _key(userId); }
    /** The cache key of a document: "<slug>.<locale>". */
    [[nodiscard]] static QString cacheKey(const QString& slug, const QString& locale);

    /** The shared client's base URL without a trailing "/mobile" (a trailing "/mobile/" stays). */
    [[nodiscard]] QString _publicApiRoot() const;

    /** How long best waits for the API before it falls back on the delivered copy (6 s; tests shorten it). */
    [[nodiscard]] std::chrono::milliseconds bestTimeLimit() const { return m_bestTimeLimit; }
    void setBestTimeLimit(std::chrono::milliseconds limit) { m_bestTimeLimit = limit; }

    /** The document fetched earlier in this run, or none. */
    [[nodiscard]] std::optional<LegalDocument> cached(const QString& slug, const QString& locale) const;
    /**
     * GET "/legal/<slug>" with "locale" on a new token-less client: the answer's "legal" object. A body
     * that is blank fails with a 404 "Document introuvable." and is not cached; any other is cached.
     */
    QCoro::Task<LegalDocument> fetch(QString slug, QString locale);
    /** The copy delivered with the application for the locale, else the French one; none when neither exists. Never fails. */
    [[nodiscard]] std::optional<LegalDocument> snapshot(const QString& slug, const QString& locale) const;
    /**
     * The cached document; else the fetched one when it comes within bestTimeLimit; else the snapshot. A fetch
     * that outlives the limit is not abandoned and still fills the cache. Never fails.
     */
    QCoro::Task<std::optional<LegalDocument>> best(QString slug, QString locale);
    /**
     * GET "/legal/terms_of_sale" in French, token-less, from the public legal API at publicRoot, within the time limit: the content of
     * the answer's "legal" object (else of the answer itself), empty when it is no text. A status of 400 or more fails with "HTTP" and
     * the status.
     */
    static QCoro::Task<QString> termsOfSaleHtml(QNetworkAccessManager* network, QString publicRoot, std::chrono::milliseconds timeLimit);
    /** GET "/legal/status" with the token: the answer, or none on any failure (a 401 included). */
    QCoro::Task<std::optional<QJsonObject>> remoteStatus();
    /** The latest update instant of the documents (the first of equal ones), or "unknown" without any. */
    [[nodiscard]] static LegalTermsVersion versionOf(const QList<LegalDocument>& documents);
    /** The acceptance stored on this machine for the user; none when absent, empty or unreadable. */
    [[nodiscard]] std::optional<LegalAcceptance> localAcceptance(qint64 userId) const;

    /**
     * POSTs the acceptance to "/legal/accept". Confirmed: a copy no longer pending, with the answer's
     * "signed_pdf_url" when it has one; a network failure, a time-out or a server error: the acceptance
     * unchanged (pending). Either result is stored under _key(userId) in its storedForm, a failing store
     * ignored. A refusal (any 4xx answer) throws its ApiException and stores nothing.
     */
    QCoro::Task<LegalAcceptance> accept(LegalAcceptance acceptance);
    /** The acceptance as it is written to the preferences: without the drawing once the backend holds a signed copy at an http(s) address. */
    [[nodiscard]] static LegalAcceptance storedForm(const LegalAcceptance& acceptance);

private:
    Prefs* m_prefs;
    // Shared with the fetches in flight, which may finish after a `best` (or the repository) stopped waiting.
    std::shared_ptr<QHash<QString, LegalDocument>> m_cache = std::make_shared<QHash<QString, LegalDocument>>();
    std::chrono::milliseconds m_bestTimeLimit { 6000 };
    // Expires with the repository: a fetch race that settles later resumes no `best` of a repository gone.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
