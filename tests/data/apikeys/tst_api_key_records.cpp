/*
 * Checks how API keys, their permissions, the feed of their screen and a newly issued secret are
 * read from JSON and what is derived from them. Most input comes from named cases of one fixture
 * file, and the results are compared with masks, permission lists and counts written out here. A
 * permission list may come in an older form, which the record turns into verbs with the help of a
 * table of allowed ones. The last case runs damaged variants of the fixtures through the same
 * readers and calculations.
 */
#include "data/models/api_key.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_api_key_records_cases {

namespace {

// Stops the run when the file cannot be read or the name is unknown. An empty object would pass as
// a key with default values, as ApiKey::fromJson({}) shows below.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/apikeys/api_keys.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the API key fixtures");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("no fixture case %s", qPrintable(name));
    return value.toObject();
}

// The four verbs a resource gets when the table of allowed verbs does not list it.
const QStringList allVerbs { u"GET"_s, u"POST"_s, u"PUT"_s, u"DELETE"_s };

// Noon in UTC gives the statistics a fixed clock, independent of the day and zone of the run.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::UTC);
}

}

/** Reading API keys, their permissions and the feed of the API keys screen. */
class TestApiKeyRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Up to 12 characters a key stays as it is. From 13 on, the first 8 and the last 4 remain with
    // three dots between them, so zvk_123456789 becomes zvk_1234...6789 and a longer key also
    // gives 15 characters.
    void maskShortensLongKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("masked");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("12 characters unchanged") << u"zvk_12345678"_s << u"zvk_12345678"_s;
        QTest::newRow("13 characters") << u"zvk_123456789"_s << u"zvk_1234...6789"_s;
        QTest::newRow("40 characters") << u"zvk_0123456789abcdefghijklmnopqrstuvwxyz"_s << u"zvk_0123...wxyz"_s;
    }
    void maskShortensLongKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, masked);
        QCOMPARE(maskApiKey(key), masked);
    }

    void fullKeyGivesMaskAndPrefixOnly()
    {
        const ApiKey full = ApiKey::fromJson(fixtureCase(u"full_key"_s));
        QCOMPARE(full.maskedKey, u"zvk_0123...yzAB"_s);
        // 8 characters, 3 dots and 4 characters make 15, whatever the length of the key, so the
        // mask does not give that length away.
        QCOMPARE(full.maskedKey.size(), 15);
        QCOMPARE(full.prefix, u"zvk_0123"_s);
        // A key of 12 characters is too short for the mask and appears whole. No prefix is taken
        // from it either.
        const ApiKey shortKey = ApiKey::fromJson(fixtureCase(u"short_key"_s));
        QCOMPARE(shortKey.maskedKey, u"zvk_12345678"_s);
        QVERIFY(!shortKey.prefix);
        // Without a full key, the mask falls back to the prefix.
        QCOMPARE(ApiKey::fromJson(fixtureCase(u"prefix_only"_s)).maskedKey, u"zvk_9z8y"_s);
        QCOMPARE(ApiKey::fromJson({}).maskedKey, QString());
    }

    void listedKeyReadsLeniently()
    {
        const ApiKey key = ApiKey::fromJson(fixtureCase(u"listed"_s));
        QCOMPARE(key.id, 12);
        QCOMPARE(key.maskedKey, u"zvk_a1b2...9f3c"_s);
        QCOMPARE(key.last4, u"9f3c"_s);
        QCOMPARE(key.shopId, 3);
        QCOMPARE(key.isActive, false);
        QCOMPARE(key.usageCount, 41);
        QCOMPARE(key.lastUsedAt, QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));
        // A time that was not received stays unset.
        QVERIFY(!key.updatedAt);
        // Verbs upper-cased, an empty list left out, a single text taken as a one-verb list.
        const ResourcePermissions expected { { u"customers"_s, { u"GET"_s, u"POST"_s } }, { u"products"_s, { u"GET"_s } } };
        QCOMPARE(key.permissions, expected);
        QVERIFY(!key.isLegacyFormat());
        // A key whose JSON says nothing about its state counts as active, so the false above was
        // really read.
        QVERIFY(ApiKey::fromJson({}).isActive);
    }

    void legacyPermissions()
    {
        const ApiKey fromList = ApiKey::fromJson(fixtureCase(u"legacy_list"_s));
        QVERIFY(fromList.isLegacyFormat());
        // The table allows GET for customers and has no entry for products. The older list names
        // resources without verbs, so customers gets the one allowed verb and products all four.
        const ResourcePermissions allowed { { u"customers"_s, { u"GET"_s } } };
        const ResourcePermissions expected { { u"customers"_s, { u"GET"_s } }, { u"products"_s, allVerbs } };
        QCOMPARE(fromList.effectivePermissions(allowed), expected);
        // One verb for customers and four for products make 5.
        QCOMPARE(fromList.grantCount(allowed), 5);

        const ApiKey fallback = ApiKey::fromJson(fixtureCase(u"legacy_fallback"_s));
        QVERIFY(fallback.isLegacyFormat());
        QCOMPARE(fallback.legacyPermissions, QStringList { u"documents"_s });

        const ApiKey ignored = ApiKey::fromJson(fixtureCase(u"legacy_ignored"_s));
        // The older list is dropped on reading here, so the key is not treated as being in the
        // older format.
        QVERIFY(ignored.legacyPermissions.isEmpty());
        QVERIFY(!ignored.isLegacyFormat());
        QCOMPARE(ignored.grantCount(allowed), 1);
    }

    // Arguments that are not given, or are std::nullopt, keep the old value.
    void copyWithReplacesOnlyWhatIsGiven()
    {
        const ApiKey legacy = ApiKey::fromJson(fixtureCase(u"legacy_list"_s));
        const ApiKey toggled = legacy.copyWith(false);
        QVERIFY(!toggled.isActive);
        QCOMPARE(toggled.legacyPermissions, legacy.legacyPermissions);
        QVERIFY(toggled.isLegacyFormat());

        const ResourcePermissions granted { { u"documents"_s, { u"GET"_s } } };
        // Giving permissions also empties the older list. If both stayed, the key would still
        // count as being in the older format.
        const ApiKey migrated = legacy.copyWith(std::nullopt, u"Renommée"_s, granted);
        QVERIFY(!migrated.isLegacyFormat());
        QVERIFY(migrated.legacyPermissions.isEmpty());
        QCOMPARE(migrated.permissions, granted);
        QCOMPARE(migrated.name, u"Renommée"_s);
        QCOMPARE(migrated.isActive, legacy.isActive);
    }

    // The verb table and the two capability flags come with the feed, next to the keys and the
    // shop.
    void feedReadsRowsShopAndCapabilities()
    {
        const ApiKeysFeed feed = ApiKeysFeed::fromJson(fixtureCase(u"feed"_s));
        QCOMPARE(feed.apiKeys.size(), 2);
        QCOMPARE(feed.apiKeys.at(1).name, u"Deux"_s);
        const ResourcePermissions expected { { u"customers"_s, { u"GET"_s } }, { u"documents"_s, { u"GET"_s, u"POST"_s } } };
        QCOMPARE(feed.resourceMethods, expected);
        QCOMPARE(feed.shopId, 11);
        QCOMPARE(feed.shopName, u"Boulangerie Peeters"_s);
        QVERIFY(feed.canUpdate);
        QVERIFY(feed.canRegenerate);

        // Bare "data" rows; methods that are all empty give the built-in table; the flat shop id wins.
        const ApiKeysFeed bare = ApiKeysFeed::fromJson(fixtureCase(u"feed_bare"_s));
        QCOMPARE(bare.apiKeys.size(), 1);
        QCOMPARE(bare.resourceMethods, ApiKeyPermissions::builtIn());
        QCOMPARE(bare.shopId, 21);
        QVERIFY(!bare.shopName);
        QVERIFY(!bare.canUpdate);
        QVERIFY(!bare.canRegenerate);

        const ResourcePermissions& table = ApiKeyPermissions::builtIn();
        // The built-in table has a fixed order, so its rows can be checked by position.
        QCOMPARE(table.size(), 5);
        QCOMPARE(table.at(2), (ResourceVerbs { u"documents"_s, { u"GET"_s, u"POST"_s, u"PUT"_s } }));
        QCOMPARE(table.at(4), (ResourceVerbs { u"product_categories"_s, { u"GET"_s } }));

        // withKeys() returns a new feed with other rows. Shop and verb table are carried over, and
        // the constant original stays as it was.
        const ApiKeysFeed replaced = feed.withKeys({ ApiKey {} });
        QCOMPARE(replaced.apiKeys.size(), 1);
        QCOMPARE(replaced.shopName, feed.shopName);
        QCOMPARE(replaced.resourceMethods, feed.resourceMethods);
    }

    // The clock is an argument, so the 30-day window does not depend on the day of the run.
    void statsCountAgainstTheGivenClock()
    {
        const QDateTime now = utc(2026, 12, 15);
        ApiKey recent;
        recent.lastUsedAt = now.addDays(-10);
        ApiKey old;
        old.lastUsedAt = now.addDays(-40);
        old.isActive = false;
        // A default key is active and has no last use, so it raises the active count and the count
        // of keys never used.
        ApiKey never;
        ApiKey boundary; // exactly 30 days ago is not later than the limit
        // 2,592,000 seconds are 30 times 86,400. A use at exactly that distance falls outside the
        // window.
        boundary.lastUsedAt = now.addSecs(-2'592'000);
        const ApiKeyStats stats = ApiKeyStats::fromKeys({ recent, old, never, boundary }, now);
        QCOMPARE(stats.total, 4);
        // The recent key, the unused one and the one at the boundary are active; just the old one
        // was switched off.
        QCOMPARE(stats.active, 3);
        QCOMPARE(stats.inactive, 1);
        QCOMPARE(stats.usedLast30Days, 1);
        QCOMPARE(stats.neverUsed, 1);
        // A later clock moves the recent key out of the window.
        QCOMPARE(ApiKeyStats::fromKeys({ recent }, now.addDays(25)).usedLast30Days, 0);
    }

    // The secret can be read from its field, but the text form puts a fixed mark in its place and
    // shows nothing but the key's id.
    void secretNeverShowsInItsTextForm()
    {
        const ApiKeySecret created = ApiKeySecret::fromJson(fixtureCase(u"created"_s));
        QCOMPARE(created.secret, u"zvk_0123456789abcdefghijklmnopqrstuvwxyzAB"_s);
        QVERIFY(created.apiKey);
        QCOMPARE(created.apiKey->id, 31);
        QVERIFY(!created.regenerated);
        QCOMPARE(created.toString(), u"ApiKeySecret(31, secret: <redacted>)"_s);

        // The second argument sets the flag; without it the record counts as newly created.
        const ApiKeySecret regenerated = ApiKeySecret::fromJson(fixtureCase(u"regenerated"_s), true);
        QVERIFY(regenerated.regenerated);
        QCOMPARE(regenerated.apiKey->id, 32);

        // Without a key record there is no id, and the text form says null instead of failing.
        ApiKeySecret orphan;
        orphan.secret = u"zvk_topsecretvalue"_s;
        QCOMPARE(orphan.toString(), u"ApiKeySecret(null, secret: <redacted>)"_s);
        QString logged;
        // The temporary QDebug is destroyed at the end of this statement, so the text is complete
        // when the next line reads it.
        QDebug(&logged) << orphan;
        QVERIFY(!logged.contains(u"topsecret"_s));
        QVERIFY(logged.contains(u"<redacted>"_s));
    }

    void hostileValuesNeverThrow()
    {
        const ResourcePermissions allowed = ApiKeyPermissions::builtIn();
        // Three forms of a key are damaged in turn, so the older list and the full key are covered
        // along with the usual row.
        for (const char* name : { "listed", "full_key", "legacy_list" }) {
            feedHostile(fixtureCase(QString::fromLatin1(name)), [&allowed](const QJsonObject& json) {
                const ApiKey key = ApiKey::fromJson(json);
                (void)key.grantCount(allowed);
                (void)ApiKeyStats::fromKeys({ key }, utc(2026, 12, 15));
            });
        }
        // The statistics are taken too, so last-use times that were read from damaged rows also
        // reach the date comparison.
        feedHostile(fixtureCase(u"feed"_s), [](const QJsonObject& json) { (void)ApiKeysFeed::fromJson(json).stats(utc(2026, 12, 15)); });
        feedHostile(fixtureCase(u"created"_s), [](const QJsonObject& json) { (void)ApiKeySecret::fromJson(json).toString(); });
    }
};

} // namespace tst_api_key_records_cases
using tst_api_key_records_cases::TestApiKeyRecords;

// The class is made visible by the using declaration above. Its moc code is included below because
// the class is defined in a .cpp and not in a header.
ORVANTIS_TEST_MAIN_CORE(TestApiKeyRecords)
#include "tst_api_key_records.moc"
