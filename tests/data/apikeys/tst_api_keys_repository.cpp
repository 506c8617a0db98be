// The API keys repository against the stand-in backend: the exact request of each operation, the
// answers read back (with their alternate shapes) and the backend's refusals.

#include "data/repositories/api_keys_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_api_keys_repository_cases {

namespace {

using R = ApiKeysRepository;

const ResourcePermissions kExport { { u"customers"_s, { u"GET"_s, u"POST"_s } } };

QList<RequestCase<R>> requestCases()
{
    return {
        { "feed", [](R& r) { run(r.feed()); }, u"GET"_s, u"/api-keys"_s, {}, {} },
        { "create", [](R& r) { run(r.create(u"Export"_s, kExport)); }, u"POST"_s, u"/api-keys"_s, {},
            R"({"name":"Export","permissions":{"customers":["GET","POST"]}})" },
        { "create without permissions", [](R& r) { run(r.create(u"Vide"_s, {})); }, u"POST"_s, u"/api-keys"_s, {}, R"({"name":"Vide","permissions":{}})" },
        { "update",
            [](R& r) {
                run(r.update(71, u"Export comptable"_s, { { u"documents"_s, { u"GET"_s } }, { u"products"_s, { u"GET"_s, u"PUT"_s } } }));
            },
            u"PUT"_s, u"/api-keys/71"_s, {}, R"({"name":"Export comptable","permissions":{"documents":["GET"],"products":["GET","PUT"]}})" },
        { "toggle", [](R& r) { run(r.toggle(72)); }, u"POST"_s, u"/api-keys/72/toggle"_s, {}, "{}" },
        { "regenerate", [](R& r) { run(r.regenerate(71)); }, u"POST"_s, u"/api-keys/71/regenerate"_s, {}, "{}" },
        { "remove", [](R& r) { run(r.remove(72)); }, u"DELETE"_s, u"/api-keys/72"_s, {}, {} },
    };
}

} // namespace

/** What each operation sends, what it reads back and how the backend's refusals arrive. */
class TstApiKeysRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    void signInAs(qint64 userId) { m_harness.client().setToken(m_harness.backend().issueToken(userId)); }

    static QList<qint64> idsOf(const QList<ApiKey>& keys)
    {
        QList<qint64> ids;
        for (const ApiKey& key : keys)
            ids.append(key.id);
        return ids;
    }

private Q_SLOTS:
    // ---- the list ----

    void feedReadsTheBackend()
    {
        const ApiKeysFeed feed = await(repository().feed());
        QCOMPARE(idsOf(feed.apiKeys), QList<qint64>({ 71, 72 })); // the other shop's key stays out
        QCOMPARE(feed.shopId, std::optional<qint64>(1));
        QCOMPARE(feed.shopName, std::optional<QString>(u"Studio Dubois"_s));
        QVERIFY(feed.canUpdate);
        QVERIFY(feed.canRegenerate);
        QCOMPARE(ApiKeyPermissions::verbsFor(feed.resourceMethods, u"suppliers"_s), std::optional<QStringList>({ u"GET"_s, u"POST"_s, u"PUT"_s }));
        const ApiKey legacy = feed.apiKeys.at(1);
        QVERIFY(legacy.isLegacyFormat());
        QVERIFY(!legacy.isActive);
        QCOMPARE(feed.apiKeys.first().maskedKey, u"ovk_7f3a...91c2"_s);

        signInAs(2); // not the shop's owner: may look, not change
        const ApiKeysFeed employee = await(repository().feed());
        QVERIFY(!employee.canUpdate);
        QVERIFY(!employee.canRegenerate);
    }

    void feedAnswerShapes()
    {
        m_harness.answerRaw(u"GET"_s, u"/api-keys"_s,
            R"({"data":[{"id":5,"name":"A"},"x",{"id":6,"name":"B"}],"shop":{"id":3,"name":"Atelier"},"capabilities":"yes",
                "resource_methods":{"customers":["get","post"],"documents":[]}})");
        const ApiKeysFeed feed = await(repository().feed());
        QCOMPARE(idsOf(feed.apiKeys), QList<qint64>({ 5, 6 }));
        QCOMPARE(feed.shopId, std::optional<qint64>(3));
        QCOMPARE(feed.shopName, std::optional<QString>(u"Atelier"_s));
        QVERIFY(!feed.canUpdate);
        QCOMPARE(feed.resourceMethods, ResourcePermissions({ { u"customers"_s, { u"GET"_s, u"POST"_s } } }));

        // No verbs from the backend: the built-in table.
        m_harness.answerRaw(u"GET"_s, u"/api-keys"_s, R"({"data":[{"id":5}],"shop_id":"4","shop":{"id":3}})");
        const ApiKeysFeed bare = await(repository().feed());
        QCOMPARE(idsOf(bare.apiKeys), QList<qint64>({ 5 }));
        QCOMPARE(bare.resourceMethods, ApiKeyPermissions::builtIn());
        QCOMPARE(bare.shopId, std::optional<qint64>(4));
    }

    // ---- writes ----

    void createShowsTheSecretOnce()
    {
        const ApiKeySecret created = await(repository().create(u"Export"_s, kExport));
        QVERIFY(!created.regenerated);
        QVERIFY(created.secret.startsWith(u"ovk_"_s));
        QVERIFY(created.apiKey.has_value());
        QCOMPARE(created.apiKey->name, u"Export"_s);
        QCOMPARE(created.apiKey->permissions, kExport);
        QCOMPARE(created.apiKey->maskedKey, maskApiKey(created.secret));

        // The list shows the new key masked.
        const ApiKeysFeed feed = await(repository().feed());
        QCOMPARE(feed.apiKeys.size(), 3);
        QCOMPARE(feed.apiKeys.last().maskedKey, maskApiKey(created.secret));

        const ApiKeySecret renewed = await(repository().regenerate(created.apiKey->id));
        QVERIFY(renewed.regenerated);
        QVERIFY(renewed.apiKey.has_value()); // read from "data" with the secret under "plain_key"
        QCOMPARE(renewed.apiKey->id, created.apiKey->id);
        QVERIFY(!renewed.secret.isEmpty());
        QVERIFY(renewed.secret != created.secret);
    }

    void secretAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("keyId"); // 0: no key record
        QTest::addColumn<QString>("secret");
        QTest::newRow("api_key and secret") << QByteArray(R"({"api_key":{"id":9},"secret":"s1","plain_key":"s2"})") << qint64(9) << u"s1"_s;
        QTest::newRow("data and plain_key") << QByteArray(R"({"data":{"id":8},"plain_key":"s2"})") << qint64(8) << u"s2"_s;
        QTest::newRow("nothing") << QByteArray(R"({"success":true})") << qint64(0) << QString();
    }
    void secretAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, keyId);
        QFETCH(QString, secret);
        m_harness.answerRaw(u"POST"_s, u"/api-keys"_s, answer);
        m_harness.answerRaw(u"POST"_s, u"/api-keys/71/regenerate"_s, answer);
        const ApiKeySecret created = await(repository().create(u"Export"_s, kExport));
        const ApiKeySecret renewed = await(repository().regenerate(71));
        for (const ApiKeySecret& result : { created, renewed }) {
            QCOMPARE(result.apiKey.has_value(), keyId != 0);
            if (keyId != 0)
                QCOMPARE(result.apiKey->id, keyId);
            QCOMPARE(result.secret, secret);
        }
        QVERIFY(!created.regenerated);
        QVERIFY(renewed.regenerated);
    }

    void updateReadsOnlyTheApiKeyObject()
    {
        const std::optional<ApiKey> changed = await(repository().update(71, u"Export compta"_s, kExport));
        QVERIFY(changed.has_value());
        QCOMPARE(changed->name, u"Export compta"_s);
        QCOMPARE(changed->permissions, kExport);

        m_harness.answerRaw(u"PUT"_s, u"/api-keys/71"_s, R"({"success":true,"data":{"id":71,"name":"Export compta"}})");
        QCOMPARE(await(repository().update(71, u"Export compta"_s, kExport)), std::nullopt);
        m_harness.answerRaw(u"PUT"_s, u"/api-keys/71"_s, R"({"api_key":"71"})");
        QCOMPARE(await(repository().update(71, u"Export compta"_s, kExport)), std::nullopt);
    }

    void toggleAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("active");
        QTest::newRow("true") << QByteArray(R"({"is_active":true})") << true;
        QTest::newRow("text 1") << QByteArray(R"({"is_active":"1"})") << true;
        QTest::newRow("false") << QByteArray(R"({"is_active":false})") << false;
        QTest::newRow("absent") << QByteArray(R"({"success":true})") << false;
    }
    void toggleAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, active);
        m_harness.answerRaw(u"POST"_s, u"/api-keys/71/toggle"_s, answer);
        QCOMPARE(await(repository().toggle(71)), active);
    }

    void toggleAndDeleteAgainstTheBackend()
    {
        QCOMPARE(await(repository().toggle(72)), true);
        QCOMPARE(await(repository().toggle(72)), false);
        const ApiAck removed = await(repository().remove(72));
        QVERIFY(removed.success);
        QCOMPARE(removed.message, u"Clé API supprimée."_s);
        QCOMPARE(idsOf(await(repository().feed()).apiKeys), QList<qint64>({ 71 }));
    }

    void refusalsReachTheCaller()
    {
        // A key of the other shop does not exist for this one.
        const ApiException missing = failure(repository().toggle(73));
        QCOMPARE(missing.statusCode(), 404);
        QCOMPARE(missing.message(), u"Clé API introuvable."_s);

        const ApiException invalid = failure(repository().create(u" "_s, { { u"product_categories"_s, { u"DELETE"_s } } }));
        QCOMPARE(invalid.statusCode(), 422);
        QVERIFY2(invalid.message().startsWith(u"Le nom de la clé est obligatoire."_s), qPrintable(invalid.message()));

        signInAs(2);
        const ApiException forbidden = failure(repository().regenerate(71));
        QCOMPARE(forbidden.statusCode(), 403);
        QCOMPARE(forbidden.code(), std::optional<QString>(u"api_keys_forbidden"_s));

        m_harness.backend().setFault(u"GET"_s, kApi + u"/api-keys"_s, Fault::delay(TestLimits::beyond(300ms)));
        m_harness.client().setTimeLimits({ 300ms, 300ms, 300ms });
        QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, await(repository().feed()));
    }
};

} // namespace tst_api_keys_repository_cases
using tst_api_keys_repository_cases::TstApiKeysRepository;

ORVANTIS_TEST_MAIN_CORE(TstApiKeysRepository)
#include "tst_api_keys_repository.moc"
