/*
 * Runs the customer page's state against a local backend and checks both what the state shows and
 * which requests it sent. Each test that needs the page builds its own fixture, with its own prefs
 * file and session, sets a fault before the action that sends the request, then waits on a signal
 * or a state change. The backend is shared and its records are not reset between tests, so a test
 * that inserts a customer removes it. The formatting rules are called as plain functions, without
 * a page.
 */
#include "await.h"
#include "features/customers/customer_show_state.h"
#include "features/customers/shared/party_show/party_show_views.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "party_summary_retry.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/**
 * A customer's page state on the stand-in, signed in as the first demo user on their first shop, for the customer of the
 * given id (set before the context, as the page binds it); `open` gives the context, which starts the first load, and
 * waits for its end.
 */
struct CustomerShowFixture : PageFixture<CustomerShowPageState> {
    CustomerShowFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : PageFixture(backend, prefsPath)
    {
        state->setCustomerId(id);
    }
    // True means that the load has ended, not that it succeeded: loadFailures gets true here and
    // then finds an error, so callers check hasError() themselves.
    bool open() { return openUntil(&PartyShowState::loaded, std::chrono::seconds(5)); }
};

// The tail is appended as it is and brings its own slash: 101 with "/detail" gives
// "/api/mobile/customers/101/detail".
QString customerShowPath(qint64 id, const QString& tail = {})
{
    return u"/api/mobile/customers/"_s + QString::number(id) + tail;
}

} // namespace

/** The customer page's state against the stand-in: loading, failures, tabs, the Peppol check and the deletion. */
class TestCustomerShow : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Host for the confirmation dialogs of the deletion tests, which attach it before the deletion
    // asks and detach it afterwards, because ZvOverlays is one instance shared by the whole
    // process.
    QQuickItem m_overlayHost;

    // Each call gives a new name (prefs1.ini, prefs2.ini), so no fixture reads what an earlier one
    // saved.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Runs before each test and each data row. A failed check returns from its test at once and
    // may skip that test's own clean-up, so faults are cleared here; the request counts in the
    // tests also rely on starting from zero.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsCustomerAndDetailTogether()
    {
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        // The testers are attached before the load, so that they check the models' signals while
        // the rows arrive and not just the final content.
        QAbstractItemModelTester documentsTester(f.state->documentModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester transactionsTester(f.state->transactionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state already counts as loading before it has its context, so the page does not
        // start out looking empty.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->customer()->id, qint64(101));
        QVERIFY(f.state->hasDetail());
        QVERIFY(f.state->documentCount() > 0);
        QCOMPARE(f.state->documentModel()->count(), f.state->documentCount());
        // Customer and detail are two separate requests, each sent once for a load.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, customerShowPath(101)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, customerShowPath(101, u"/detail"_s)).size(), 1);
        const QVariantMap header = f.state->header();
        QCOMPARE(header.value(u"name"_s).toString(), f.state->customer()->displayName);
        QCOMPARE(header.value(u"peppolIdentity"_s).toString(), CustomerShowPageState::peppolIdentity(*f.state->customer()));
        QCOMPARE(f.state->editPath(), u"/customers/101/edit"_s);
        QCOMPARE(f.state->newInvoicePath(), u"/documents/invoices/create?customer_id=101"_s);
        QCOMPARE(f.state->newQuotePath(), u"/documents/quotes/create?customer_id=101"_s);
        // The language is looked up afterwards.
        if (f.state->customer()->languageId) {
            QSignalSpy language(f.state.get(), &CustomerShowPageState::languageLoaded);
            QVERIFY(language.count() > 0 || language.wait(3000));
            QVERIFY(f.state->language().has_value());
        }
    }

    // The status column picks the kind of failure: above 0 is an error answer with that status,
    // below 0 is a 200 whose body is not JSON, and 0 sets no fault, so the unknown id itself makes
    // the load fail.
    void loadFailures_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown customer") << qint64(999999) << 0 << u"Ce client n'existe plus."_s;
        QTest::newRow("server error") << qint64(101) << 500 << u"Erreur du serveur"_s;
        QTest::newRow("unreadable answer") << qint64(101) << -1 << u"La réponse du serveur est illisible."_s;
    }
    void loadFailures()
    {
        QFETCH(qint64, id);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The expected message is also the body of the error answer, so the 500 row proves that
        // the server's own text reaches the page. The other two rows expect a text that the test
        // never sends.
        if (status > 0)
            m_backend.setFault(u"GET"_s, customerShowPath(id), Fault::json(status, QJsonObject { { u"message"_s, message } }));
        else if (status < 0)
            m_backend.setFault(u"GET"_s, customerShowPath(id), Fault::raw(200, "{not json"));
        CustomerShowFixture f(m_backend, prefsPath(), id);
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasCustomer());
        // "Réessayer" loads again.
        m_backend.clearFaults();
        QSignalSpy loaded(f.state.get(), &CustomerShowPageState::loaded);
        // load() switches to loading before it returns. The wait below proves only that the second
        // load ends; for the unknown customer it has no reason to succeed.
        f.state->load();
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(5000));
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, customerShowPath(101), Fault::unauthorized());
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QCOMPARE(f.session.state(), SessionState::signedIn);
        // open() is not used here, since the end to wait for is the session's and not the load's.
        // The 401 is answered by signing out, so the page shows neither an error nor a customer.
        f.state->setContext(&f.context); // the first load
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 5000);
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->hasCustomer());
    }

    // A failing detail still shows the page; its figures are not read ("—", never 0) and its tabs say why, until
    // "Réessayer" reads it.
    void failingDetailIsNotRead()
    {
        // Only the detail fails; the customer's own request is answered normally, which is why the
        // page opens without an error.
        m_backend.setFault(u"GET"_s, customerShowPath(101, u"/detail"_s), Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->hasCustomer());
        QVERIFY(!f.state->hasDetail());
        QCOMPARE(f.state->detailError(), u"Erreur"_s);
        QCOMPARE(f.state->documentModel()->count(), 0);
        const QVariantMap info = f.state->info();
        for (const QString& key : { u"unpaid"_s, u"documentCount"_s, u"lastPurchase"_s, u"turnover"_s, u"averageBasket"_s })
            QCOMPARE(info.value(key).toString(), u"—"_s);
        // An unread amount must not raise the unpaid mark either.
        QCOMPARE(info.value(u"hasUnpaid"_s).toBool(), false);
        // The last argument tells statsCards whether the figures were read. When it is false, the
        // values become dashes, whatever the stats and the count hold.
        for (const QVariant& card : PartyShowViews::statsCards(QVariant::fromValue(f.state->stats()), f.state->documentCount(), u"CA"_s, f.state->hasDetail()))
            QCOMPARE(card.toMap().value(u"value"_s).toString(), u"—"_s);
        // Without a detail the Transactions tab has nothing to match against: it asks nothing.
        f.state->selectTab(2);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s).size(), 0);
        m_backend.clearFaults();
        QSignalSpy detail(f.state.get(), &PartyShowState::detailChanged);
        f.state->loadDetail();
        QTRY_VERIFY(f.state->hasDetail());
        QVERIFY(f.state->detailError().isEmpty());
        QVERIFY(f.state->documentCount() > 0);
        QCOMPARE(f.state->info().value(u"documentCount"_s).toString(), QString::number(f.state->documentCount()));
        // The Transactions tab, chosen meanwhile, reads its rows now.
        QTRY_VERIFY(f.state->transactionRows().has_value());
    }

    // Only the payments of the detail's documents are listed; the rows are loaded once; a failure can be retried.
    // The summary card whose figures the failed detail gives says so with "Réessayer", which reads the detail once.
    void summarySaysTheDetailFailed()
    {
        // The connection is cut instead of answered with a status. The page still opens, as a lost
        // detail is not a failure of the page.
        m_backend.setFault(u"GET"_s, customerShowPath(101, u"/detail"_s), Fault::drop());
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QVERIFY(f.open());
        checkSummaryRetry(
            m_backend, f.state.get(), "Orvantis.Customers", "CustomerShowInfoTab", u"customerShowSummaryCard"_s, customerShowPath(101, u"/detail"_s));
    }

    // Two requests are expected over the whole test: one that fails and one that succeeds. The tab
    // changes in between show when choosing the tab sends a request and when it does not.
    void transactionsTab()
    {
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QAbstractItemModelTester documentsTester(f.state->documentModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester transactionsTester(f.state->transactionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        // transactionsLoading() is already true before the tab is first chosen: it means that
        // there are neither rows nor an error yet. transactionsRunning(), used below, means that a
        // request is under way.
        QVERIFY(f.state->transactionsLoading());
        QVERIFY(f.state->transactionModel()->loading());
        // Set once the page is open and before the tab is chosen, so it meets the tab's first
        // request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Indisponible"_s } }));
        QSignalSpy changed(f.state.get(), &CustomerShowPageState::transactionsChanged);
        f.state->selectTab(2);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasTransactionsError(), 5000);
        QCOMPARE(f.state->transactionsError(), u"Indisponible"_s);
        QVERIFY(!f.state->transactionsLoading());
        m_backend.clearFaults();
        // After a failure, leaving the tab and coming back is enough to ask again.
        f.state->selectTab(0);
        f.state->selectTab(2);
        // Choosing the tab again while its rows are on their way sends no second request.
        QVERIFY(f.state->transactionsRunning());
        f.state->selectTab(0);
        f.state->selectTab(2);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->transactionRows().has_value(), 5000);
        QVERIFY(!f.state->transactionsRunning());
        const QList<RecordedRequest> requests = m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s);
        // The failed request and its retry; the second return to the tab, made while the retry was
        // running, added none.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().queryValue(u"per_page"), u"500"_s);
        QCOMPARE(requests.last().queryValue(u"customer_id"), u"101"_s);
        // A payment is listed only if it names a document of the detail. One without a document,
        // or for a document the detail does not hold, must not appear.
        QSet<qint64> ids;
        for (const PartyDocument& document : f.state->detail().documents)
            ids.insert(document.id);
        for (const Transaction& transaction : *f.state->transactionRows())
            QVERIFY(transaction.documentId && ids.contains(*transaction.documentId));
        QCOMPARE(f.state->transactionModel()->count(), f.state->transactionRows()->size());
        QVERIFY(!f.state->transactionModel()->loading());
        // Coming back does not reload.
        f.state->selectTab(1);
        f.state->selectTab(2);
        // Gives an unwanted request time to reach the backend, as the count below would otherwise
        // be taken too early to notice it.
        QTest::qWait(50);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s).size(), 2);
    }

    // A 401 on the Transactions tab expires the session instead of showing its message as the tab's error.
    void transactionsUnauthorizedExpiresTheSession()
    {
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QVERIFY(f.open());
        // Set after the page has opened, so the session is still good for the first load and the
        // 401 meets only the tab's request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } }));
        f.state->selectTab(2);
        QTRY_COMPARE_WITH_TIMEOUT(f.session.state(), SessionState::signedOut, 5000);
        QVERIFY(!f.state->hasTransactionsError());
        QVERIFY(!f.state->transactionsRunning());
        m_backend.clearFaults();
    }

    void peppolIdentity_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("identity");
        const QJsonObject nested { { u"scheme"_s, u"9925"_s }, { u"identifier"_s, u"BE0111"_s } };
        // The identity is written scheme:identifier. A pair at the top level is used before the
        // one in the "peppol" block.
        QTest::newRow("top level wins") << QJsonObject { { u"peppol_scheme"_s, u"0208"_s }, { u"peppol_identifier"_s, u"0123"_s }, { u"peppol"_s, nested } }
                                        << u"0208:0123"_s;
        QTest::newRow("nested block") << QJsonObject { { u"peppol"_s, nested } } << u"9925:BE0111"_s;
        // Half a pair gives an empty identity rather than "0208:".
        QTest::newRow("scheme without identifier") << QJsonObject { { u"peppol_scheme"_s, u"0208"_s } } << QString();
        QTest::newRow("none") << QJsonObject {} << QString();
    }
    void peppolIdentity()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, identity);
        // The rows list only the fields under test; the id is added here for all of them.
        json.insert(u"id"_s, 1);
        QCOMPARE(CustomerShowPageState::peppolIdentity(Customer::fromJson(json)), identity);
    }

    void infoTab_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // Missing parts leave no stray comma or blank: the city alone gives "Namur", while all
        // three parts give the street, a comma, then postcode and city.
        QTest::newRow("address: city only") << QJsonObject { { u"city"_s, u"Namur"_s } } << u"address"_s << QVariant(u"Namur"_s);
        QTest::newRow("address: all parts") << QJsonObject { { u"address"_s, u"Rue 1"_s }, { u"postal_code"_s, u"5000"_s }, { u"city"_s, u"Namur"_s } }
                                            << u"address"_s << QVariant(u"Rue 1, 5000 Namur"_s);
        // A field the customer does not have shows "-", which differs from the "—" of a figure
        // that could not be read.
        QTest::newRow("address: nothing") << QJsonObject {} << u"address"_s << QVariant(u"-"_s);
        // The mobile number gets its own line only when it differs from the phone number.
        QTest::newRow("mobile equal to phone") << QJsonObject { { u"phone"_s, u"+32470"_s }, { u"mobile"_s, u"+32470"_s } } << u"showMobile"_s
                                               << QVariant(false);
        QTest::newRow("mobile of its own") << QJsonObject { { u"phone"_s, u"+32470"_s }, { u"mobile"_s, u"+32471"_s } } << u"showMobile"_s << QVariant(true);
        QTest::newRow("notify 1") << QJsonObject { { u"notify_email"_s, 1 } } << u"notifyEmail"_s << QVariant(u"Activées"_s);
        QTest::newRow("notify true") << QJsonObject { { u"notify_sms"_s, true } } << u"notifySms"_s << QVariant(u"Activées"_s);
        // The number 1 and true switch a notification on, but the text "1" does not.
        QTest::newRow("notify text 1") << QJsonObject { { u"notify_email"_s, u"1"_s } } << u"notifyEmail"_s << QVariant(u"Désactivées"_s);
        QTest::newRow("notify 0") << QJsonObject { { u"notify_email"_s, 0 } } << u"notifyEmail"_s << QVariant(u"Désactivées"_s);
        // No loaded language is passed in, so the name falls back to the id.
        QTest::newRow("language by id") << QJsonObject { { u"language_id"_s, 7 } } << u"language"_s << QVariant(u"Langue #7"_s);
        QTest::newRow("no language") << QJsonObject {} << u"language"_s << QVariant(u"-"_s);
        QTest::newRow("VAT regime default") << QJsonObject {} << u"vatRegime"_s << QVariant(u"TVA applicable"_s);
        // A company name does not stand in for a missing contact.
        QTest::newRow("contact empty") << QJsonObject { { u"company"_s, u"ACME"_s } } << u"contact"_s << QVariant(u"-"_s);
        // Shown as day-month-year. At 10:00 UTC the day is the same in every zone from UTC-10 to
        // UTC+13, so the row does not depend on the machine's zone there.
        QTest::newRow("created at") << QJsonObject { { u"created_at"_s, u"2024-03-05T10:00:00Z"_s } } << u"createdAt"_s << QVariant(u"05-03-2024"_s);
        QTest::newRow("intracom") << QJsonObject { { u"is_intracom"_s, true } } << u"intracom"_s << QVariant(u"Oui"_s);
    }
    void infoTab()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        json.insert(u"id"_s, 5);
        // Built from the parsed customer with an empty detail and no language, so these rows need
        // no backend.
        const QVariantMap info = CustomerShowPageState::infoTab(Customer::fromJson(json), emptyPartyDetail(), std::nullopt);
        QCOMPARE(info.value(key), expected);
    }

    void verifyPeppolUpdatesTheCustomer()
    {
        CustomerShowFixture f(m_backend, prefsPath(), 101);
        QVERIFY(f.open());
        QSignalSpy verified(f.state.get(), &CustomerShowPageState::verified);
        f.state->verifyPeppol();
        // verifying() is set before verifyPeppol() returns, which is what lets the second call be
        // ignored; the request count below proves it.
        QVERIFY(f.state->verifying());
        f.state->verifyPeppol(); // a second one while the first runs is ignored
        QVERIFY(verified.wait(5000));
        QVERIFY(!f.state->verifying());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, customerShowPath(101, u"/peppol/verify"_s)).size(), 1);
        QVERIFY(!f.state->currentPeppolIdentity().isEmpty());

        // The signal verified also ends a failed check, so verifying() falls back to false. The
        // wait needs a new signal: the one from the first check does not satisfy it.
        m_backend.setFault(
            u"POST"_s, customerShowPath(101, u"/peppol/verify"_s), Fault::json(500, QJsonObject { { u"message"_s, u"Annuaire indisponible"_s } }));
        f.state->verifyPeppol();
        QVERIFY(verified.wait(5000));
        QVERIFY(!f.state->verifying());
    }

    // Cancelling changes nothing; confirming deletes and leaves for the list.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, confirm);
        // A customer of its own, without documents, so that the deletion is not refused and the
        // shared customers stay untouched.
        const qint64 id = m_backend.data().insert(u"customers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"Sans documents"_s } });
        CustomerShowFixture f(m_backend, prefsPath(), id);
        QVERIFY(f.open());
        ZvOverlays::instance()->attachHost(&m_overlayHost);
        QSignalSpy finished(f.state.get(), &CustomerShowPageState::deleteFinished);
        f.state->deleteCustomer();
        // The question opens some time after the call, so it is waited for and then answered with
        // close(), true standing for yes.
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(confirm);
        // The signal may already have come during close(), and wait() only sees later ones, so the
        // count is tested first.
        QVERIFY(finished.count() > 0 || finished.wait(5000));
        ZvOverlays::instance()->detachHost(&m_overlayHost);
        // The signal carries whether the customer was deleted: false after a cancel, with no
        // DELETE sent and no change of page.
        QCOMPARE(finished.constFirst().constFirst().toBool(), confirm);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, customerShowPath(id)).size(), confirm ? 1 : 0);
        QCOMPARE(f.locations.size(), confirm ? 1 : 0);
        if (confirm)
            QCOMPARE(f.locations.constFirst(), u"/customers"_s);
        // After a cancel the record is still there, and init() does not remove it.
        m_backend.data().remove(u"customers"_s, id);
    }

    // A customer that documents name is refused in a 200 answer: the page says so and stays.
    void deleteRefusedStays()
    {
        CustomerShowFixture f(m_backend, prefsPath(), 105);
        QVERIFY(f.open());
        QVERIFY(f.state->documentCount() > 0);
        QObject toastHost;
        // The toast host is attached before the deletion, so that it is in place when the refusal
        // is announced.
        ZvToasts::instance()->attachHost(&toastHost);
        ZvOverlays::instance()->attachHost(&m_overlayHost);
        QSignalSpy finished(f.state.get(), &CustomerShowPageState::deleteFinished);
        f.state->deleteCustomer();
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(true);
        QVERIFY(finished.count() > 0 || finished.wait(5000));
        ZvOverlays::instance()->detachHost(&m_overlayHost);
        // The user said yes, yet the result is false: it reports the deletion, not the answer to
        // the question.
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);
        QVERIFY(f.locations.isEmpty());
        QTRY_VERIFY(ZvToasts::instance()->toasts()->count() > 0);
        // The entry is taken before the host is detached and is checked afterwards.
        const ZvToastModel::Entry toast = lastToastEntry();
        ZvToasts::instance()->detachHost(&toastHost);
        QCOMPARE(toast.type, int(ZvToasts::Error));
        QCOMPARE(toast.message, u"Ce client est lié à des documents et ne peut pas être supprimé."_s);
        // The record itself is looked up, since the refusal arrives with a success status.
        QVERIFY(!m_backend.data().record(u"customers"_s, 105).isEmpty());
    }

    void seriesAndLayout_data()
    {
        QTest::addColumn<QVariantMap>("series");
        QTest::addColumn<QList<qreal>>("heights");
        // With a maximum of zero there is nothing to scale by, and the bars keep their base height
        // of 4.
        QTest::newRow("all zero") << QVariantMap { { u"2024-01"_s, 0.0 }, { u"2024-02"_s, 0.0 } } << QList<qreal> { 4, 4 };
        // A bar is 4 plus 120 times its share of the maximum: 100 of 100 gives 124, 50 of 100
        // gives 64. The months are written out of order on purpose: the map sorts its keys, so
        // 2024-01 comes first.
        QTest::newRow("one at the maximum") << QVariantMap { { u"2024-02"_s, 50.0 }, { u"2024-01"_s, 100.0 } } << QList<qreal> { 124, 64 };
    }
    void seriesAndLayout()
    {
        QFETCH(QVariantMap, series);
        QFETCH(QList<qreal>, heights);
        const QVariantList bars = PartyShowViews::seriesBars(series);
        QCOMPARE(bars.size(), heights.size());
        for (qsizetype i = 0; i < bars.size(); ++i)
            QCOMPARE(bars.at(i).toMap().value(u"height"_s).toReal(), heights.at(i));
        const QVariantList lines = PartyShowViews::seriesLines(series);
        QCOMPARE(lines.size(), series.size());
        // The lines run from the newest month to the oldest, the reverse of the bars.
        QCOMPARE(lines.constFirst().toMap().value(u"key"_s).toString(), series.lastKey());
    }

    void layoutBreakpoints()
    {
        // The breakpoint itself belongs to the wide layout: 1024 is side by side, 1023 is not.
        QVERIFY(PartyShowViews::twoColumnSideBySide(1024, 1024));
        QVERIFY(!PartyShowViews::twoColumnSideBySide(1023, 1024));
        // The gap comes off before the share is taken: (1224 - 24) / 3 = 400.
        QCOMPARE(PartyShowViews::twoColumnRightWidth(1224, 24, 1.0 / 3), 400.0);
        // Four cards from 1100 up, two from 640 to 1099, one below that.
        QCOMPARE(PartyShowViews::statsCardsPerLine(1100), 4);
        QCOMPARE(PartyShowViews::statsCardsPerLine(1099), 2);
        QCOMPARE(PartyShowViews::statsCardsPerLine(640), 2);
        QCOMPARE(PartyShowViews::statsCardsPerLine(639), 1);
        // At this width four cards share the line: 4 times 275 is 1100, and the remaining 48 is
        // three gaps of 16.
        QCOMPARE(PartyShowViews::statsCardWidth(1148), 275.0);
    }

    void documentTypeLabels_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("invoice") << QVariant(u"Invoice"_s) << u"Facture"_s;
        QTest::newRow("estimate") << QVariant(u"estimate"_s) << u"Devis"_s;
        // Known types are matched without regard to case, and a blank counts as an underscore, so
        // this row and the next give the same label. An unknown type comes back exactly as given.
        QTest::newRow("credit note in capitals") << QVariant(u"CREDIT_NOTE"_s) << u"Note de crédit"_s;
        QTest::newRow("credit note with a blank") << QVariant(u"credit note"_s) << u"Note de crédit"_s;
        QTest::newRow("other keeps its case") << QVariant(u"Bon de Livraison"_s) << u"Bon de Livraison"_s;
        QTest::newRow("absent") << QVariant() << QString();
    }
    void documentTypeLabels()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, label);
        QCOMPARE(PartyShowViews::documentTypeLabel(name), label);
    }

    void dueDateAlert()
    {
        // Both conditions are needed: a first argument above zero and the status written exactly
        // "overdue". A capital letter is enough to prevent the alert.
        QVERIFY(PartyShowViews::dueDateAlert(10, u"overdue"_s));
        QVERIFY(!PartyShowViews::dueDateAlert(0, u"overdue"_s));
        QVERIFY(!PartyShowViews::dueDateAlert(10, u"Overdue"_s));
    }
};

ORVANTIS_TEST_MAIN(TestCustomerShow)
#include "tst_customer_show.moc"
