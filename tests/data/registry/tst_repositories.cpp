// The repositories registry: every repository on the one shared client, the changelog's token-less
// public client, and the cache reset of a shop switch.

#include "core/api_client.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"

#include "await.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_repositories_cases {

namespace {

// Gives the value of the first header whose name equals `name` exactly, case included, so the
// callers below ask for "authorization" in lower case. A missing header and one with an empty
// value both give an empty string.
QString header(const RecordedRequest& request, const QString& name)
{
    for (const auto& [key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return {};
}

/** The client of every repository of the registry, in the registry's order. */
QList<ApiClient*> clientsOf(Repositories& r)
{
    // The list is written by hand: a repository added to the registry is covered by the token test
    // only once it is added here too. For the changelog this is the shared client; its public one
    // is reached through publicClient().
    return { &r.auth.client(), &r.dashboard.client(), &r.documents.client(), &r.customers.client(), &r.suppliers.client(), &r.products.client(),
        &r.transactions.client(), &r.bank.client(), &r.peppol.client(), &r.messenger.client(), &r.notifications.client(), &r.settings.client(),
        &r.sidebar.client(), &r.reference.client(), &r.credits.client(), &r.changelog.client(), &r.paymentPlans.client(), &r.taxEstimations.client(),
        &r.agenda.client(), &r.community.client(), &r.accounting.client(), &r.ocr.client(), &r.todo.client(), &r.vehicles.client(), &r.depreciations.client(),
        &r.routeSheets.client(), &r.hr.client(), &r.payments.client(), &r.vatDeclarations.client(), &r.customerGroups.client(), &r.storeLocations.client(),
        &r.supportingDocuments.client(), &r.fixedCharges.client(), &r.socialContributions.client(), &r.integrations.client(), &r.legal.client(),
        &r.apiKeys.client(), &r.tags.client(), &r.stock.client() };
}

} // namespace

// Each test builds its own client, prefs and registry as locals. The registry refers to the client
// and does not copy it, so the client is declared first and is destroyed last.
class TstRepositories : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publicBaseUrl_data()
    {
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mobile API") << u"https://app.example.be/api/mobile"_s << u"https://app.example.be/api"_s;
        // The slash goes with the segment, so the result is the same as for the row above.
        QTest::newRow("trailing slash") << u"https://app.example.be/api/mobile/"_s << u"https://app.example.be/api"_s;
        QTest::newRow("no mobile part") << u"https://app.example.be/api"_s << u"https://app.example.be/api"_s;
        // Here "mobile" is followed by another segment, so the address stays whole.
        QTest::newRow("mobile not at the end") << u"https://app.example.be/mobile/api"_s << u"https://app.example.be/mobile/api"_s;
        // The host and an earlier segment hold the word too; only the final "/mobile" is cut,
        // which leaves "/mobile/api".
        QTest::newRow("only the last one") << u"https://mobile.example.be/mobile/api/mobile"_s << u"https://mobile.example.be/mobile/api"_s;
        // The last segment must be exactly "mobile": cutting on the mere start of the word would
        // leave a stray "s" here.
        QTest::newRow("longer last segment") << u"https://app.example.be/api/mobiles"_s << u"https://app.example.be/api/mobiles"_s;
    }
    void publicBaseUrl()
    {
        QFETCH(QString, apiBaseUrl);
        QFETCH(QString, expected);
        QNetworkAccessManager network;
        ApiClient client(&network, apiBaseUrl);
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        Repositories registry(client, prefs);
        // The rule is checked twice: on the client that the registry has built, and on the static
        // function alone. No request leaves the test.
        QCOMPARE(registry.changelog.publicClient().baseUrl(), expected);
        QCOMPARE(ChangelogRepository::publicBaseUrl(apiBaseUrl), expected);
    }

    /** A token set or cleared after start-up reaches every repository at once, and never the public client. */
    void tokenIsSharedExceptByThePublicClient()
    {
        QNetworkAccessManager network;
        ApiClient client(&network, u"http://127.0.0.1:1/api/mobile"_s);
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        Repositories registry(client, prefs);
        // Addresses are compared, since a copy of the client would hold equal values now and miss
        // the next token.
        QCOMPARE(&registry.client, &client);
        // The token is set after the registry is built: a repository that had kept the token of
        // its construction would still have none.
        client.setToken(u"first"_s);
        for (ApiClient* seen : clientsOf(registry)) {
            QCOMPARE(seen, &client);
            QCOMPARE(seen->token(), std::optional<QString>(u"first"_s));
        }
        QCOMPARE(registry.changelog.publicClient().token(), std::nullopt);
        client.setToken(std::nullopt);
        // One repository is enough here, as the loop above has shown that they share one client.
        QCOMPARE(registry.documents.client().token(), std::nullopt);
        QCOMPARE(registry.changelog.publicClient().token(), std::nullopt);
    }

    /** The public client sends no "Authorization" header while the shared one carries the session's token. */
    void publicClientSendsNoToken()
    {
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        QNetworkAccessManager network;
        ApiClient client(&network, backend.apiBaseUrl());
        client.setTimeLimits(TestLimits::all(TestLimits::generous));
        // Here the token is in place before the registry is built, the reverse of the test above,
        // so a public client that took over the shared client's state would be caught.
        client.setToken(backend.issueToken(1));
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        Repositories registry(client, prefs);
        try {
            await(registry.changelog.publicClient().get(u"/app-versions"_s));
        } catch (const ApiException&) {
            // The stand-in may not serve the release notes; only the request matters here.
        }
        // The control: a call on the shared client, which shows that a sent token is recorded and
        // that header() finds it. Without it the empty result below would prove little.
        await(registry.reference.countries());
        const QList<RecordedRequest> requests = backend.requests();
        QCOMPARE(requests.size(), 2);
        // Each call was awaited before the next, so the first record is the public one. Its path
        // has no "/mobile" part.
        QCOMPARE(requests.at(0).path, u"/api/app-versions"_s);
        QVERIFY(header(requests.at(0), u"authorization"_s).isEmpty());
        QVERIFY(header(requests.at(1), u"authorization"_s).startsWith(u"Bearer "_s));
    }

    /** A shop switch clears the reference memo and the tag caches: the next lists are read again. */
    void clearCachesReadsTheListsAgain()
    {
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        QNetworkAccessManager network;
        ApiClient client(&network, backend.apiBaseUrl());
        client.setTimeLimits(TestLimits::all(TestLimits::generous));
        client.setToken(backend.issueToken(1));
        QTemporaryDir dir;
        Prefs prefs(dir.filePath(u"prefs.ini"_s));
        Repositories registry(client, prefs);
        await(registry.reference.countries());
        await(registry.reference.countries());
        // Two reads, one request: the second was answered from the memo.
        QCOMPARE(backend.requestsTo(u"GET"_s, u"/api/mobile/countries"_s).size(), 1);
        registry.clearCaches();
        QVERIFY(!registry.reference.isMemoised(u"countries"_s));
        await(registry.reference.countries());
        // The count runs from the start of the backend: one read before the reset and one after
        // it.
        QCOMPARE(backend.requestsTo(u"GET"_s, u"/api/mobile/countries"_s).size(), 2);

        (void)await(registry.tags.all());
        QVERIFY(registry.tags.allTags().has_value());
        // Kept before the reset, to show that clearing the tags also moves the revision on. The
        // size of the step is left open.
        const int revision = registry.tags.revision();
        registry.clearCaches();
        QVERIFY(!registry.tags.allTags().has_value());
        QVERIFY(registry.tags.revision() > revision);
        (void)await(registry.tags.all());
        // One request for each all(), as the cache was emptied between them.
        QCOMPARE(backend.requestsTo(u"GET"_s, u"/api/mobile/tags"_s).size(), 2);
    }
};

} // namespace tst_repositories_cases
using tst_repositories_cases::TstRepositories;

// The macro gets the bare class name, hence the using line above it.
ORVANTIS_TEST_MAIN(TstRepositories)
#include "tst_repositories.moc"
