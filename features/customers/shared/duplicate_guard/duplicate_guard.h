#pragma once

#include "data/models/customer.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Repositories;

/** How strongly a match stands against creating the party; the order is the sort order. */
enum class DuplicateSeverity { hard, soft, info };
/** Why a party counts as a duplicate. */
enum class DuplicateReason { vat, email, name, otherKind, shop };

/** One existing party that the party being edited would duplicate. */
struct DuplicateMatch {
    PartyKind kind = PartyKind::customer;
    DuplicateSeverity severity = DuplicateSeverity::info;
    DuplicateReason reason = DuplicateReason::shop;
    std::optional<qint64> id;
    QString name;
    std::optional<QString> code;
    std::optional<QString> email;
    std::optional<QString> vat;

    /** The user's text, translated. */
    [[nodiscard]] QString message() const;
    /** "/customers/<id>" or "/suppliers/<id>"; none without an id. */
    [[nodiscard]] std::optional<QString> path() const;
    /** The match for the views: kind, severity, reason, id, name, code, message and path. */
    [[nodiscard]] QVariantMap toVariant() const;

    friend bool operator==(const DuplicateMatch&, const DuplicateMatch&) = default;
};

/** The matches of one search, sorted by severity (hard, soft, info), in order of discovery within each. */
struct DuplicateCheck {
    QList<DuplicateMatch> matches;

    [[nodiscard]] QList<DuplicateMatch> soft() const;
    [[nodiscard]] QList<DuplicateMatch> info() const;
    /** The first hard match. */
    [[nodiscard]] std::optional<DuplicateMatch> first() const;
    [[nodiscard]] bool blocks() const { return first().has_value(); }
    /** The first hard match, else the first soft one, else the first info one. */
    [[nodiscard]] std::optional<DuplicateMatch> primary() const;
};

/**
 * Looks for existing customers and suppliers with the same VAT number, e-mail or normalised name,
 * and for a company with that VAT number registered on the service as a shop. Reads every page of the customers and
 * suppliers lists (the largest pages, several at a time) and keeps them, and the shops' answer for each number, for the
 * cache lifetime; searches that overlap share one read of each.
 */
class DuplicatePartyGuard {
public:
    using Clock = std::function<QDateTime()>;
    /** The most pages read of one list (a backend that always reports more pages cannot hold the search forever). */
    static constexpr int kMaxPages = 200;

    explicit DuplicatePartyGuard(Repositories& repositories, std::chrono::milliseconds cacheLifetime = std::chrono::seconds(60));

    struct Options {
        std::optional<QString> email {};
        std::optional<qint64> excludeId {};
        bool includeOtherKind = true;
        bool includeShops = true;
    };

    /** Never fails: a list that cannot be loaded counts as empty, a failed shop question adds nothing. */
    QCoro::Task<DuplicateCheck> check(PartyKind kind, QString name, QString vat, Options options);
    QCoro::Task<DuplicateCheck> check(PartyKind kind, QString name, QString vat) { return check(kind, std::move(name), std::move(vat), Options {}); }

    void primeCustomers(QList<Customer> customers);
    void primeSuppliers(QList<Supplier> suppliers);

    /** The clock of the cache stamps; the current time unless a test gives another. */
    void setClock(Clock clock);

    [[nodiscard]] static QString normalizeName(const std::optional<QString>& text);
    [[nodiscard]] static QString normalizeEmail(const std::optional<QString>& text);
    [[nodiscard]] static QString normalizeVat(const std::optional<QString>& text);

    // The caches live as long as the guard or a search still under way, whichever ends last.
    struct Cache;

private:
    static QCoro::Task<QList<Customer>> loadCustomers(std::shared_ptr<Cache> cache);
    static QCoro::Task<QList<Supplier>> loadSuppliers(std::shared_ptr<Cache> cache);
    static QCoro::Task<QList<Customer>> readCustomers(std::shared_ptr<Cache> cache);
    static QCoro::Task<QList<Supplier>> readSuppliers(std::shared_ptr<Cache> cache);
    /** POST "/vies/check-vat-in-shops" for a normalised number, once per number for the cache lifetime. */
    static QCoro::Task<QJsonObject> shopAnswer(std::shared_ptr<Cache> cache, QString vat);
    static QCoro::Task<QJsonObject> askShops(std::shared_ptr<Cache> cache, QString vat);
    static QCoro::Task<DuplicateCheck> run(std::shared_ptr<Cache> cache, PartyKind kind, QString name, QString vat, Options options);

    std::shared_ptr<Cache> m_cache;
};
