#pragma once

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <optional>

/** The stand-in backend's data set: the fixtures' collections held in memory, read and changed by the routes and the tests. */
class DemoData {
public:
    // Loads every fixture compiled in under ":/backend/fixtures". Each fixture is a JSON object whose keys
    // are collections (lists of records with an "id") or single values; keys are unique across fixtures.
    // Every method locks `guard` (the backend's mutex), or a mutex of its own when none is given.
    explicit DemoData(QRecursiveMutex* guard = nullptr);
    DemoData(const DemoData&) = delete;
    DemoData& operator=(const DemoData&) = delete;

    // The everyday user: the first user of the fixtures (id 1), who owns both demo shops.
    [[nodiscard]] static QString userEmail();
    [[nodiscard]] static QString userPassword();
    // The build's demo account: a user of its own (id demoUserId) on the first user's shops, with
    // the e-mail and password of the build settings.
    [[nodiscard]] static QString demoEmail();
    [[nodiscard]] static QString demoPassword();
    static constexpr qint64 demoUserId = 3;

    // Beside the hand-written documents of each shop, a few hundred generated ones of every type and status over the two
    // years before them (ids from 20001 for the first shop, 21001 for the second): the run command's data set and the
    // documents list tests. Once only.
    /**
     * Generated documents of both shops. Without a day, those of the tests: September 2024 to August 2026, "today" the
     * 1st of December 2026. With one, those of the run command: the two years up to that day, the older ones settled.
     */
    void addGeneratedDocuments(std::optional<QDate> today = std::nullopt);
    // A few hundred generated customers for one shop (ids from firstId on), so that the customers list pages on the
    // backend: the run command's data set, the screenshots that ask for them and the customers list tests. Once per shop.
    void addGeneratedCustomers(qint64 shopId, int count = 300, qint64 firstId = 0);
    /** `count` generated fixed assets in the shop (six categories, twelve acquisition years, a few from purchases), once per shop. */
    void addGeneratedAssets(qint64 shopId, int count = 10000);
    // The everyday user has accepted the current terms (of service and of sale), so signed-in pages are not covered by
    // the acceptance sheet: screenshots and tests that are not about the terms.
    void acceptCurrentTerms();
    // A third own account for the first shop, an expired bank consent, and a year of generated bank lines on its three
    // accounts with both legs of the transfers between them (ids from 100001): the run command's data set and the bank
    // pages' tests that page past the first hundred lines. Once only.
    void addGeneratedBankLines();

    [[nodiscard]] QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value);

    // Collections: lists of objects identified by their "id".
    [[nodiscard]] QJsonArray list(const QString& key) const;
    [[nodiscard]] QJsonObject record(const QString& key, qint64 id) const; // empty when absent
    qint64 insert(const QString& key, QJsonObject record); // gives the record the next free "id" when it has none; returns its id
    bool update(const QString& key, qint64 id, const QJsonObject& changes); // merges the changes; false when absent
    bool remove(const QString& key, qint64 id);

    // Users as the API sends them: the record with its shops, without the fixtures' private keys.
    [[nodiscard]] QJsonObject user(qint64 id) const; // empty when absent
    [[nodiscard]] qint64 userIdForCredentials(const QString& email, const QString& password) const; // 0 when they match nobody

    /** The collections and values as they are now (not the tokens): restore() brings them back. */
    struct Snapshot {
        QHash<QString, QJsonValue> values;
    };
    [[nodiscard]] Snapshot snapshot() const;
    /** The collections and values of the snapshot; the tokens issued since stay valid. */
    void restore(const Snapshot& snapshot);

    // Bearer tokens.
    QString issueToken(qint64 userId);
    [[nodiscard]] qint64 tokenUser(const QString& token) const; // 0 when the token was not issued or was revoked
    void revokeToken(const QString& token);
    void revokeTokens();

private:
    void load();

    QRecursiveMutex m_ownGuard;
    QRecursiveMutex* m_guard;
    QHash<QString, QJsonValue> m_values;
    QHash<QString, qint64> m_tokens;
    qint64 m_lastTokenId = 0;
    bool m_generatedBankLines = false;
    bool m_generatedDocuments = false;
    QList<qint64> m_generatedCustomerShops;
    QList<qint64> m_generatedAssetShops;
};
