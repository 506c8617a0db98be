#include "data/repositories/integrations_repository.h"
#include "data/repositories/payments_repository.h"

#include "repository_test.h"
#include "test_env.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_integrations_repository_cases {

namespace {

// Reduces transactions to their ids in the order received, so that one comparison covers which
// rows were read, how many and in what order.
QStringList idsOf(const QList<ProviderTransaction>& transactions)
{
    QStringList out;
    for (const ProviderTransaction& transaction : transactions)
        out.append(transaction.id);
    return out;
}

} // namespace

/** The integrations catalogue one level above the mobile API, and the payment providers reached through the backend. */
class TstIntegrationsRepository : public QObject {
    Q_OBJECT

    // Both repositories on the one client of the backend.
    Backend m_harness;
    // Held by pointer so that init() can build them once the backend is running and cleanup() can
    // drop them before it stops. They are declared after the harness, so they are also destroyed
    // before it.
    std::unique_ptr<IntegrationsRepository> m_integrations;
    std::unique_ptr<PaymentsRepository> m_payments;

    StandInBackend& backend() { return m_harness.backend(); }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each row of a data-driven one, so a
    // slot always starts with newly built repositories.
    void init()
    {
        m_harness.startBackend();
        m_integrations = std::make_unique<IntegrationsRepository>(m_harness.client());
        m_payments = std::make_unique<PaymentsRepository>(m_harness.client());
    }
    void cleanup()
    {
        // Undoes init() in reverse: the repositories work on the harness's client, so they go
        // before the backend is stopped.
        m_payments.reset();
        m_integrations.reset();
        m_harness.stopBackend();
    }

    // ---- catalogue and pins ----

    void catalogIsReadAboveTheMobileApi()
    {
        const IntegrationsCatalog catalog = await(m_integrations->catalog(u"nl"_s));
        // The copy has to be taken before another call is made, since the harness gives the latest
        // request.
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"GET"_s);
        // This is the full path, without the kApi prefix that the payment checks further down put
        // in front of theirs.
        QCOMPARE(request.path, u"/api/integrations"_s);
        QCOMPARE(request.query, (QueryPairs { { u"locale"_s, u"nl"_s } }));
        QVERIFY(request.header(u"authorization").startsWith(u"Bearer "_s));

        // The positions are part of the backend's data: entry 0 is peppol, which starts pinned,
        // and entry 3 is mollie, which does not. The toggle slot relies on the same two positions.
        QCOMPARE(catalog.integrations.size(), 27);
        const CatalogIntegration peppol = catalog.integrations.at(0);
        QCOMPARE(peppol.slug, u"peppol"_s);
        QVERIFY(peppol.pinned);
        // The description is in Dutch because the call asked for "nl", so the locale has an effect
        // on the answer as well as on the query.
        QCOMPARE(peppol.description, std::optional<QString>(u"Verstuur en ontvang uw e-facturen via het Peppol-netwerk."_s));
        QVERIFY(!catalog.integrations.at(3).pinned);
    }

    void catalogNeedsTheToken()
    {
        // Clears the token for the rest of the slot, so the read and the toggle below both go out
        // without one. Each needs its own try block, because the first exception would otherwise
        // skip the second call.
        m_harness.client().setToken(std::nullopt);
        try {
            (void)await(m_integrations->catalog(u"fr"_s));
            QFAIL("the catalogue answered without a token");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 401);
        }
        try {
            (void)await(m_integrations->togglePin(u"mollie"_s));
            QFAIL("a pin was toggled without a token");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 401);
        }
    }

    void togglePinFlipsThePin()
    {
        // The call returns the state after the toggle, not whether it worked. Mollie goes from
        // unpinned to true and then back to false, and peppol, pinned at the start, goes straight
        // to false.
        QVERIFY(await(m_integrations->togglePin(u"mollie"_s)));
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(request.path, u"/api/integrations/mollie/pin"_s);
        QCOMPARE(request.body, QByteArray("{}"));
        // Reads the catalogue again to see that the pin was stored and not merely reported.
        QVERIFY(await(m_integrations->catalog(u"fr"_s)).integrations.at(3).pinned);

        QVERIFY(!await(m_integrations->togglePin(u"mollie"_s)));
        QVERIFY(!await(m_integrations->togglePin(u"peppol"_s)));
        QVERIFY(!await(m_integrations->catalog(u"fr"_s)).integrations.at(0).pinned);
    }

    // The answer is read leniently as to type but strictly as to place: the text "1" counts as
    // true, while a "pinned" nested under "data" is ignored and gives false, like a missing key.
    void togglePinAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("pinned true") << QByteArray(R"({"pinned":true})") << true;
        QTest::newRow("pinned as text") << QByteArray(R"({"pinned":"1"})") << true;
        QTest::newRow("no pinned") << QByteArray(R"({"success":true})") << false;
        QTest::newRow("pinned only inside data") << QByteArray(R"({"data":{"pinned":true}})") << false;
    }
    void togglePinAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, pinned);
        // The fault is registered under the full path, and despite its name it carries an ordinary
        // 200 answer here.
        backend().setFault(u"POST"_s, u"/api/integrations/peppol/pin"_s, Fault::raw(200, answer));
        QCOMPARE(await(m_integrations->togglePin(u"peppol"_s)), pinned);
    }

    void togglePinKeepsTheSlugInOneSegment()
    {
        // A slug with a "/" stays one encoded segment and names no integration.
        try {
            (void)await(m_integrations->togglePin(u"../mollie"_s));
            QFAIL("an unknown slug was pinned");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
        }
        // The slash becomes %2F while the dots stay as they are. Left unencoded, "../mollie" would
        // add a segment and could resolve to another path.
        QCOMPARE(m_harness.lastRequest().path, u"/api/integrations/..%2Fmollie/pin"_s);

        // "..", "." and the empty text would change the path: nothing is sent.
        backend().clearRequests();
        // These texts contain nothing that encoding would change, so they have to be refused
        // before sending. The recorded requests are cleared first so that the empty list checked
        // below speaks for these three calls alone.
        for (const QString& slug : { u".."_s, u"."_s, QString() }) {
            QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(m_integrations->togglePin(slug)));
        }
        QVERIFY(backend().requests().isEmpty());
    }

    // ---- payment providers ----

    void statusIsTheProvidersState()
    {
        const PaymentProviderStatus mollie = await(m_payments->mollieStatus());
        QCOMPARE(m_harness.lastRequest().path, kApi + u"/mollie/status"_s);
        QCOMPARE(mollie.provider, u"mollie"_s);
        // Mollie is expected to be live and Clever Finance, below, in sandbox mode, so the two
        // states differ and a mix-up between the providers would show.
        QVERIFY(mollie.installed && mollie.active && !mollie.sandbox);
        QCOMPARE(mollie.merchants.size(), 1);

        const PaymentProviderStatus clever = await(m_payments->cleverStatus());
        QCOMPARE(m_harness.lastRequest().path, kApi + u"/clever-finance/status"_s);
        QCOMPARE(clever.provider, u"clever-finance"_s);
        QVERIFY(clever.sandbox);
        QCOMPARE(clever.merchants.size(), 1); // under "accounts"
    }

    void rangeQueries_data()
    {
        // The number selects the call in the switch of the slot below, so a new row needs a
        // matching case there; any number without one falls to cleverSummary.
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("path");
        QTest::newRow("mollieTransactions") << 0 << u"/mollie/transactions"_s;
        QTest::newRow("cleverTransactions") << 1 << u"/clever-finance/transactions"_s;
        QTest::newRow("mollieSummary") << 2 << u"/mollie/summary"_s;
        QTest::newRow("cleverSummary") << 3 << u"/clever-finance/summary"_s;
    }
    void rangeQueries()
    {
        QFETCH(int, call);
        QFETCH(QString, path);
        // Both ends of the range are sent, as ISO dates with padded zeros: 1 March 2025 becomes
        // 2025-03-01.
        const QDate from(2025, 3, 1);
        const QDate to(2025, 3, 31);
        switch (call) {
        case 0:
            (void)await(m_payments->mollieTransactions(from, to));
            break;
        case 1:
            (void)await(m_payments->cleverTransactions(from, to));
            break;
        case 2:
            (void)await(m_payments->mollieSummary(from, to));
            break;
        default:
            (void)await(m_payments->cleverSummary(from, to));
        }
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"GET"_s);
        QCOMPARE(request.path, kApi + path);
        QCOMPARE(request.query, (QueryPairs { { u"date_from"_s, u"2025-03-01"_s }, { u"date_to"_s, u"2025-03-31"_s } }));
    }

    void transactionsFromTheBackend()
    {
        // No canned answer is set, so these rows come from the backend's own data. The range
        // covers two months for Mollie and one for Clever Finance.
        const QList<ProviderTransaction> mollie = await(m_payments->mollieTransactions(QDate(2026, 11, 1), QDate(2026, 12, 31)));
        QCOMPARE(idsOf(mollie), (QStringList { u"tr_7UhSN1zuXS"_s, u"tr_Hk28fLq0aT"_s, u"tr_q93LmZpX2e"_s })); // under "payments"
        QCOMPARE(mollie.at(0).amount, 1028.5);
        QCOMPARE(mollie.at(0).currency, std::optional<QString>(u"EUR"_s));

        const QList<ProviderTransaction> clever = await(m_payments->cleverTransactions(QDate(2026, 12, 1), QDate(2026, 12, 31)));
        QCOMPARE(idsOf(clever), QStringList { u"CF-TX-880577"_s });
        QCOMPARE(clever.at(0).terminal, std::optional<QString>(u"TID-4410"_s));
        // Net and terminal are optional fields, so the comparison also requires them to be
        // present.
        QCOMPARE(clever.at(0).net, std::optional<double>(15.04));
    }

    void transactionListKeys_data()
    {
        QTest::addColumn<bool>("mollie");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("ids");
        // Both lists hold one row with a different id, so the id read names the key that was used.
        // Here "transactions" wins although "payments" comes first in the text and in
        // QJsonObject's sorted order.
        QTest::newRow("mollie: transactions before payments")
            << true << QByteArray(R"({"payments":[{"id":"p"}],"transactions":[{"id":"t"}]})") << QStringList { u"t"_s };
        // "data" sorts before "payments", so taking the first list found would give "d". The
        // expected "p" shows that "payments" is looked up by name for Mollie.
        QTest::newRow("mollie: payments before data") << true << QByteArray(R"({"data":[{"id":"d"}],"payments":[{"id":"p"}]})") << QStringList { u"p"_s };
        // Clever Finance does not name "payments", but a list of objects is still the first list of the answer.
        QTest::newRow("clever: data before payments") << false << QByteArray(R"({"data":[{"id":"d"}],"payments":[{"id":"p"}]})") << QStringList { u"d"_s };
        // "count" sorts before "payments" but is a number, so the search for a first list has to
        // pass over values that are not lists.
        QTest::newRow("clever: payments as the first list") << false << QByteArray(R"({"payments":[{"id":"p"}],"count":1})") << QStringList { u"p"_s };
        // The bare 3 between two objects is left out without failing the read, and the rows around
        // it keep their order.
        QTest::newRow("clever: bad rows skipped") << false << QByteArray(R"({"transactions":[{"id":"a"},3,{"id":"b"}]})") << QStringList { u"a"_s, u"b"_s };
    }
    void transactionListKeys()
    {
        QFETCH(bool, mollie);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, ids);
        // The path is given without kApi here, unlike the full path handed to setFault() above.
        const QString path = mollie ? u"/mollie/transactions"_s : u"/clever-finance/transactions"_s;
        m_harness.answerRaw(u"GET"_s, path, answer);
        // One day serves as both ends of the range. The canned answer does not depend on the
        // dates.
        const QDate day(2026, 12, 1);
        const QList<ProviderTransaction> got = mollie ? await(m_payments->mollieTransactions(day, day)) : await(m_payments->cleverTransactions(day, day));
        QCOMPARE(idsOf(got), ids);
    }

    void summaryIsTheAnswerUntouched()
    {
        // The unknown "extra" key with its null value has to come back too, since the summary is
        // handed over as plain JSON.
        const QJsonObject canned { { u"total"_s, 1028.5 }, { u"by_method"_s, QJsonObject { { u"creditcard"_s, 1028.5 } } }, { u"extra"_s, QJsonValue() } };
        m_harness.answerWith(u"GET"_s, u"/mollie/summary"_s, canned);
        QCOMPARE(await(m_payments->mollieSummary(QDate(2025, 3, 1), QDate(2025, 3, 31))), canned);
        // From here on the backend computes the summary itself, so the next checks are about its
        // data and no longer about the canned object.
        backend().clearFaults();

        const QJsonObject summary = await(m_payments->mollieSummary(QDate(2026, 10, 1), QDate(2026, 12, 31)));
        QCOMPARE(summary.value(u"paid_count"_s).toInt(), 2);
        QCOMPARE(summary.value(u"total"_s).toDouble(), 3509.0);
    }

    void failuresPassUnchanged()
    {
        // The end date lies before the start date. The refusal has to reach the caller with both
        // its status and its French message intact, as that text can be shown to the user.
        try {
            (void)await(m_payments->cleverSummary(QDate(2026, 12, 31), QDate(2026, 12, 1)));
            QFAIL("a reversed range was accepted");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"La date de fin doit suivre la date de début."_s);
        }
    }
};

} // namespace tst_integrations_repository_cases
using tst_integrations_repository_cases::TstIntegrationsRepository;

// As the class uses Q_OBJECT in a source file, the moc output included below has to follow its
// definition.
ORVANTIS_TEST_MAIN_CORE(TstIntegrationsRepository)
#include "tst_integrations_repository.moc"
