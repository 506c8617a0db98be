#pragma once

#include "data/models/country.h"
#include "data/models/document_type.h"
#include "data/models/enterprise_counter.h"
#include "data/models/fiduciary.h"
#include "data/models/json_helpers.h"
#include "data/models/language.h"
#include "data/models/legal_form.h"
#include "data/models/shop_category.h"
#include "data/models/transaction.h"
#include "data/models/vat_exemption_article.h"
#include "data/models/vat_reason.h"
#include "data/models/vies_result.h"
#include "data/repositories/base_repository.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <any>
#include <functional>
#include <memory>

/** Tells that the reference lists were forgotten: read again, they come in the profile's language of the moment. */
class ReferenceCacheEvents : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void cleared();
};

/**
 * The reference lists that forms choose from, each fetched once and kept in a memo until
 * clearCache() (readers that meet while a list is on its way share its request); the VIES checks and the
 * accounting-office search are never kept.
 */
class ReferenceRepository : public BaseRepository {
public:
    explicit ReferenceRepository(ApiClient& client);

    QCoro::Task<QList<DocumentType>> documentTypes();
    QCoro::Task<QList<EnterpriseCounter>> enterpriseCounters();
    QCoro::Task<QList<ShopCategory>> shopCategories();
    QCoro::Task<QList<LegalForm>> legalForms();
    QCoro::Task<QList<Country>> countries();
    /** The countries the application supports; kept apart from countries(). */
    QCoro::Task<QList<Country>> appCountries();
    QCoro::Task<QList<Language>> languages();
    QCoro::Task<QList<PaymentType>> paymentTypes();
    QCoro::Task<QList<Tax>> taxes();
    QCoro::Task<QList<VatReason>> vatReasons();
    QCoro::Task<QList<VatExemptionArticle>> vatExemptionArticles();

    /** POST "/vies/check-vat": the answer as it came ("valid", "name", "address", "addressParsed"…). */
    QCoro::Task<QJsonObject> checkVat(QString vatNumber);
    /** The same check, its answer read as the VIES result (validity, registered name and address). */
    QCoro::Task<ViesResult> viesResult(QString vatNumber);
    /** POST "/vies/check-vat-in-shops": the answer as it came ("exists", "company_name"…). */
    QCoro::Task<QJsonObject> checkVatInShops(QString vatNumber);
    /** GET "/fiduciaries/search?q=…"; the empty text is sent too. */
    QCoro::Task<QList<FiduciarySearchResult>> searchFiduciaries(QString text);

    /** Empties the whole memo; a load still under way then keeps its result to its own caller. */
    void clearCache();

    /** What tells each clearCache(), once the memo is empty. */
    [[nodiscard]] ReferenceCacheEvents& events() const { return *m_events; }

    /** Whether the memo holds a value under the key (for tests and diagnostics). */
    [[nodiscard]] bool isMemoised(const QString& key) const { return m_memo.contains(key); }

private:
    /** The list kept under the key, else the loader's result, kept when it succeeds. */
    template <class T> QCoro::Task<QList<T>> memo(QString key, std::function<QCoro::Task<QList<T>>()> loader);
    /** GET the path and read the rows under the first of the keys that holds a list. */
    template <class T> QCoro::Task<QList<T>> loadList(QString path, QStringList keys, T (*reader)(const QJsonObject&));
    /** A memoised list loaded from one path. */
    template <class T> QCoro::Task<QList<T>> memoList(QString key, QString path, QStringList keys, T (*reader)(const QJsonObject&));
    /** The body of both VIES checks: the number under "vat_number" and "vat". */
    [[nodiscard]] static QJsonObject vatBody(const QString& vatNumber);

    QHash<QString, std::any> m_memo;
    std::unique_ptr<ReferenceCacheEvents> m_events = std::make_unique<ReferenceCacheEvents>();
    quint64 m_generation = 0; // advanced by clearCache(); a load from an older generation is not kept
    // Expires with the repository: a load whose answer comes after it (the services closed while a
    // list was on its way) answers its caller and keeps nothing.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

template <class T> QCoro::Task<QList<T>> ReferenceRepository::memo(QString key, std::function<QCoro::Task<QList<T>>()> loader)
{
    if (const auto it = m_memo.constFind(key); it != m_memo.constEnd()) {
        if (const auto* kept = std::any_cast<QList<T>>(&it.value()))
            co_return *kept;
    }
    const quint64 generation = m_generation;
    const std::weak_ptr<const bool> alive = m_alive;
    QList<T> result = co_await loader();
    if (alive.expired())
        co_return result;
    // A load that began before the memo was cleared (a shop switch, a language change) answers
    // its caller but is not kept: it may belong to the previous shop or language.
    if (generation == m_generation)
        m_memo.insert(key, result);
    co_return result;
}

template <class T> QCoro::Task<QList<T>> ReferenceRepository::loadList(QString path, QStringList keys, T (*reader)(const QJsonObject&))
{
    // Readers that meet while the list is on its way (the shell and a page on a shop switch) share one request.
    const QJsonObject answer = co_await client().getShared(path);
    co_return JsonHelpers::readRows<T>(rows(answer, keys), reader);
}

template <class T> QCoro::Task<QList<T>> ReferenceRepository::memoList(QString key, QString path, QStringList keys, T (*reader)(const QJsonObject&))
{
    return memo<T>(std::move(key), [this, path = std::move(path), keys = std::move(keys), reader]() { return loadList<T>(path, keys, reader); });
}
