#include "../customers/party_summary_retry.h"
#include "features/suppliers/supplier_show_state.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/**
 * A supplier's page state on the stand-in, signed in as the first demo user on their first shop, for the supplier of the
 * given id (set before the context, as the page binds it); `open` gives the context, which starts the first load, and
 * waits for its end.
 */
struct SupplierShowFixture : PageFixture<SupplierShowPageState> {
    SupplierShowFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : PageFixture(backend, prefsPath)
    {
        state->setSupplierId(id);
    }
    // True means that the load has ended, not that it succeeded: loaded also comes after a failed
    // one, so callers check hasError() themselves.
    bool open() { return openUntil(&PartyShowState::loaded, std::chrono::seconds(5)); }
};

// The tail is appended as it is and brings its own slash: 203 with "/detail" gives
// /api/mobile/suppliers/203/detail.
QString supplierShowPath(qint64 id, const QString& tail = {})
{
    return u"/api/mobile/suppliers/"_s + QString::number(id) + tail;
}

} // namespace

/** The supplier page's state against the stand-in: loading, failures, the info texts, the lookups, tabs and the deletion. */
class TestSupplierShow : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // The singletons are handed the address of these hosts, so each must be detached before this
    // object is destroyed.
    QQuickItem m_overlayHost;
    QObject m_toastHost;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Puts the record in shop 1, replacing any shop_id given, and returns its new id. The record
    // stays in the backend after the test unless it is removed.
    qint64 addSupplier(QJsonObject record)
    {
        record.insert(u"shop_id"_s, 1);
        return m_backend.data().insert(u"suppliers"_s, record);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsSupplierAndDetailTogether()
    {
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        // The testers are attached before the load, so they see the models being filled, and
        // report a broken model signal or index as a test failure. Being declared after the
        // fixture, they are destroyed before the models they watch.
        QAbstractItemModelTester documentsTester(f.state->documentModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester transactionsTester(f.state->transactionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Loading is already on before the context is given, so the page never starts out looking
        // like an empty supplier.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading() && !f.state->hasError() && f.state->hasSupplier());
        // Exactly one of each: a load that read the supplier or its detail twice would fail here.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, supplierShowPath(203)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, supplierShowPath(203, u"/detail"_s)).size(), 1);
        const QVariantMap info = f.state->info();
        QCOMPARE(info.value(u"name"_s).toString(), u"Imprimerie Hayoit SRL"_s); // the name, not the display name
        QCOMPARE(f.state->header().value(u"name"_s).toString(), u"Imprimerie Hayoit"_s);
        // A plain "-" is a field the supplier leaves empty; the long "—" used for figures means
        // that the detail was not read.
        QCOMPARE(info.value(u"bic"_s).toString(), u"-"_s);
        QCOMPARE(info.value(u"website"_s).toString(), u"-"_s);
        QCOMPARE(info.value(u"createdAt"_s).toString(), u"10-03-2025"_s);
        QCOMPARE(info.value(u"address"_s).toString(), u"Rue de Marcinelle 102, 6000 Charleroi"_s);
        QCOMPARE(info.value(u"reception"_s).toString(), u"Activée"_s);
        QCOMPARE(info.value(u"paymentType"_s).toString(), u"— Non défini —"_s);
        // Compared with the state's own count rather than a fixed number, so the demo data may
        // grow. The next check keeps a count of zero from passing.
        QCOMPARE(info.value(u"documentCount"_s).toString(), QString::number(f.state->documentCount()));
        QVERIFY(f.state->documentCount() > 0);
        QCOMPARE(info.value(u"hasUnpaid"_s).toBool(), f.state->stats().totalUnpaid > 0);
    }

    // The summary card whose figures the failed detail gives says so with "Réessayer", which reads the detail once.
    void summarySaysTheDetailFailed()
    {
        // Set before the fixture opens, so that it hits the detail request of the first load.
        m_backend.setFault(u"GET"_s, supplierShowPath(203, u"/detail"_s), Fault::drop());
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        QVERIFY(f.open());
        checkSummaryRetry(
            m_backend, f.state.get(), "Orvantis.Suppliers", "SupplierShowInfoTab", u"supplierShowSummaryCard"_s, supplierShowPath(203, u"/detail"_s));
    }

    // A failing detail leaves its figures not read ("—"), never the zeros of an empty detail.
    void detailFailureIsNotRead()
    {
        // Only the detail fails. The supplier itself loads, so the page shows no general error and
        // the message goes to detailError.
        m_backend.setFault(u"GET"_s, supplierShowPath(203, u"/detail"_s), Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->hasDetail());
        QCOMPARE(f.state->detailError(), u"Panne"_s);
        for (const QString& key : { u"documentCount"_s, u"lastPurchase"_s, u"totalSpent"_s, u"unpaid"_s })
            QCOMPARE(f.state->info().value(key).toString(), u"—"_s);
        // Unread figures must not raise the unpaid mark, as nothing is known about them yet.
        QCOMPARE(f.state->info().value(u"hasUnpaid"_s).toBool(), false);
        // The fault has to go first, or loadDetail() would get the same 500 again.
        m_backend.clearFaults();
        f.state->loadDetail();
        QTRY_VERIFY(f.state->hasDetail());
        QVERIFY(f.state->info().value(u"totalSpent"_s).toString() != u"—"_s);
    }

    // Both rows are answered with the message "Base indisponible". The 404 replaces it with the
    // page's own text, while the 500 shows it as it came.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("deleted") << 404 << u"Ce fournisseur n'existe plus."_s;
        QTest::newRow("backend message") << 500 << u"Base indisponible"_s;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        m_backend.setFault(u"GET"_s, supplierShowPath(203), Fault::json(status, QJsonObject { { u"message"_s, u"Base indisponible"_s } }));
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        // Passes although the load fails, since open() waits only for the end of it.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), error);
        QVERIFY(!f.state->loading());
        // "Réessayer" loads again.
        m_backend.clearFaults();
        // Created before load() so that the signal cannot be missed.
        QSignalSpy loaded(f.state.get(), &SupplierShowPageState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(5000));
        QVERIFY(!f.state->hasError() && f.state->hasSupplier());
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, supplierShowPath(203), Fault::unauthorized());
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        // Gives the context directly because open() would wait for the end of the load, and after
        // a 401 the page is expected to stay in its loading state while the session signs out.
        f.state->setContext(&f.context); // the first load
        QTRY_COMPARE_WITH_TIMEOUT(f.session.state(), SessionState::signedOut, 5000);
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
    }

    void defaultsAreLookedUp()
    {
        // Payment type 2 has a name in the list, so the name is shown; bank account 7 shows as #7,
        // the form used for an id without a known name.
        const qint64 known = addSupplier({ { u"company"_s, u"Avec défauts"_s }, { u"default_payment_type_id"_s, 2 }, { u"default_bank_account_id"_s, 7 } });
        const qint64 unknown = addSupplier({ { u"company"_s, u"Défaut inconnu"_s }, { u"default_payment_type_id"_s, 9999 },
            { u"default_purchase_category_id"_s, 9999 }, { u"peppol_scheme"_s, u"0208"_s } });
        SupplierShowFixture f(m_backend, prefsPath(), known);
        QVERIFY(f.open());
        // Polled because the names are looked up separately and may arrive after the supplier.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->info().value(u"paymentType"_s).toString(), u"Virement bancaire"_s, 5000);
        QCOMPARE(f.state->info().value(u"bankAccount"_s).toString(), u"#7"_s);
        SupplierShowFixture g(m_backend, prefsPath(), unknown);
        QVERIFY(g.open());
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, u"/api/mobile/purchase-categories/dropdown"_s).isEmpty(), 5000);
        // A recorded request does not mean that its answer has been handled. The pause lets the
        // answers in, so that #9999 is checked against the lists received and not before them.
        QTest::qWait(200);
        QCOMPARE(g.state->info().value(u"paymentType"_s).toString(), u"#9999"_s);
        QCOMPARE(g.state->info().value(u"purchaseCategory"_s).toString(), u"#9999"_s);
        // A scheme without identifier is no identity.
        QCOMPARE(g.state->info().value(u"peppolIdentity"_s).toString(), QString());
        m_backend.data().remove(u"suppliers"_s, known);
        m_backend.data().remove(u"suppliers"_s, unknown);
    }

    void transactionsLoadOnceAndOnlyTheSuppliersDocuments()
    {
        SupplierShowFixture f(m_backend, prefsPath(), 203);
        QAbstractItemModelTester documentsTester(f.state->documentModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester transactionsTester(f.state->transactionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        // Already on before the tab is first opened, so the tab starts as loading rather than as
        // an empty list.
        QVERIFY(f.state->transactionsLoading());
        f.state->selectTab(2);
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->transactionsLoading(), 5000);
        // Leaves the tab and comes back: the second visit must reuse the rows, which the single
        // recorded request below confirms.
        f.state->selectTab(0);
        f.state->selectTab(2);
        QCOMPARE(f.state->tab(), 2);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, u"/api/mobile/transactions"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(u"per_page"), u"500"_s);
        QCOMPARE(sent.first().queryValue(u"supplier_id"), u"203"_s);
        // The stand-in answers every payment of the shop: only those of the supplier's documents stay.
        QSet<qint64> ids;
        for (const PartyDocument& document : f.state->detail().documents)
            ids.insert(document.id);
        // An empty optional would mean that nothing was read; it must be ruled out before the loop
        // dereferences it.
        QVERIFY(f.state->transactionRows().has_value());
        for (const Transaction& transaction : *f.state->transactionRows())
            QVERIFY(transaction.documentId && ids.contains(*transaction.documentId));
    }

    void websiteUrls_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("opened");
        QTest::newRow("bare") << u"www.hayoit.be"_s << u"https://www.hayoit.be"_s;
        QTest::newRow("http") << u"http://hayoit.be"_s << u"http://hayoit.be"_s;
        QTest::newRow("https") << u"https://hayoit.be"_s << u"https://hayoit.be"_s;
    }
    void websiteUrls()
    {
        QFETCH(QString, website);
        QFETCH(QString, opened);
        QCOMPARE(SupplierShowPageState::websiteUrl(website), opened);
    }

    void deleteConfirmedGoesToTheList()
    {
        const qint64 id = addSupplier({ { u"company"_s, u"À supprimer"_s } });
        SupplierShowFixture f(m_backend, prefsPath(), id);
        QVERIFY(f.open());
        // The confirmation dialog needs a host to open on; without a page in the test, a bare item
        // plays that part.
        ZvOverlays::instance()->attachHost(&m_overlayHost);
        // Declined: nothing is sent.
        f.state->deleteSupplier();
        // The dialog opens asynchronously, so the request is waited for before constFirst() is
        // called on the list.
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(false);
        // Gives a DELETE sent by mistake the time to be recorded before the check that there is
        // none.
        QTest::qWait(100);
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, supplierShowPath(id)).isEmpty());
        f.state->deleteSupplier();
        // A count of one also shows that the declined dialog has gone and that this is the new
        // one.
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(true);
        QTRY_COMPARE(f.locations.size(), 1);
        ZvOverlays::instance()->detachHost(&m_overlayHost);
        QCOMPARE(f.locations.first(), u"/suppliers"_s);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, supplierShowPath(id)).size(), 1);
        QCOMPARE(lastToastMessage(), u"Fournisseur supprimé avec succès."_s);
    }

    // A deletion that fails leaves the page where it is: a refusal in a 200 answer or a backend error is said in an
    // error toast, a 401 expires the session.
    void deleteFailureStays_data()
    {
        // An empty toast marks the row where the session must expire instead of a message being
        // shown.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused in a 200 answer") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Fournisseur lié à des achats"_s } }
                                                 << u"Fournisseur lié à des achats"_s;
        // A refusal without a message falls back to a general text, so the user is still told.
        QTest::newRow("refused without a message") << 200 << QJsonObject { { u"success"_s, false } } << u"Une erreur inconnue est survenue."_s;
        QTest::newRow("backend error") << 500 << QJsonObject { { u"message"_s, u"Base indisponible"_s } } << u"Base indisponible"_s;
        QTest::newRow("unauthorized") << 401 << QJsonObject { { u"message"_s, u"Unauthenticated."_s } } << QString();
    }
    void deleteFailureStays()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        const qint64 id = addSupplier({ { u"company"_s, u"Gardé"_s } });
        SupplierShowFixture f(m_backend, prefsPath(), id);
        QVERIFY(f.open());
        m_backend.setFault(u"DELETE"_s, supplierShowPath(id), Fault::json(status, answer));
        // Toasts expire, so their count can fall while a new one comes: the newest one's id tells.
        const auto newestToastId = [] {
            const auto entries = ZvToasts::instance()->toasts()->entries();
            // With no toast on screen the id is -1, which any toast numbered from zero up exceeds.
            return entries.isEmpty() ? -1 : entries.last().id;
        };
        // Read before the deletion starts. Toasts of earlier rows may still be showing, and the
        // message alone would not tell an old one from the new.
        const int toastsBefore = newestToastId();
        ZvOverlays::instance()->attachHost(&m_overlayHost);
        f.state->deleteSupplier();
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(true);
        // The refusal can only be judged once the request has gone out, and it must go out once.
        QTRY_COMPARE(m_backend.requestsTo(u"DELETE"_s, supplierShowPath(id)).size(), 1);
        ZvOverlays::instance()->detachHost(&m_overlayHost);
        if (toast.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(f.session.state(), SessionState::signedOut, 5000);
        } else {
            QTRY_VERIFY(newestToastId() > toastsBefore);
            QCOMPARE(lastToastMessage(), toast);
            // Other failures must leave the user signed in; only the 401 ends the session.
            QCOMPARE(f.session.state(), SessionState::signedIn);
        }
        // Leaves time for a late navigation to show up, so the empty list is not just read too
        // early.
        QTest::qWait(50);
        QVERIFY(f.locations.isEmpty());
        // The deletion was refused, so the record is still there and has to be taken out by hand.
        m_backend.data().remove(u"suppliers"_s, id);
    }
};

ORVANTIS_TEST_MAIN(TestSupplierShow)
#include "tst_supplier_show.moc"
