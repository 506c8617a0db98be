// The Peppol box's tours over the real shell on the demo account against the stand-in backend: the read-only tour
// points at each part of the box, the import tour turns the waiting e-invoice into a purchase and deletes it at its end.

#include "app/demo/peppol_demo_data.h"
#include "features/peppol/demo/peppol_tours.h"
#include "features/peppol/peppol_status.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestPeppolTours : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] bool pendingImported() const
    {
        const std::optional<PeppolDocument> pending = m_services->peppolDemoData().pending();
        return pending && PeppolRow(*pending, true).imported();
    }
    [[nodiscard]] bool requested(const QString& method, const QString& pathEnd) const
    {
        const QList<RecordedRequest> all = m_backend.requests();
        return std::any_of(all.begin(), all.end(), [&](const RecordedRequest& r) { return r.method == method && r.path.endsWith(pathEnd); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices({ .targetAfterRoute = 3000ms, .targetAfterEnter = 3000ms, .settle = 10ms, .handle = 2000ms, .handlePoll = 10ms }));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

    // The box tour opens the received tab and finds every target it names, then counts as seen.
    void boxTourPointsAtEachPart()
    {
        startTour(PeppolTours::boxTour());
        QCOMPARE(path(), u"/peppol/inbox"_s);
        const QStringList expected { u"peppol.header"_s, u"peppol.settings"_s, u"peppol.search"_s, u"peppol.tabs"_s, u"peppol.kpis"_s };
        for (int i = 0; i < expected.size(); ++i) {
            if (i > 0)
                next(i);
            QCOMPARE(demo().targetId(), expected.at(i));
        }
        QCOMPARE(demo().stepNextLabel(), u"Terminer"_s);
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"peppol-box"_s));
        // Read-only: the demo rows are shown without asking the backend for the boxes.
        QVERIFY(!requested(u"GET"_s, u"/peppol/inbox"_s));
    }

    // Next alone goes from the sidebar to the imported purchase's page; finishing deletes the purchase and puts the
    // demo box back as it was.
    void importTourCreatesThePurchaseAndDeletesIt()
    {
        m_backend.clearRequests();
        goToDashboard();
        startTour(PeppolTours::importTour());
        QCOMPARE(demo().targetId(), u"sidebar.peppol-inbox"_s);
        next(1);
        QCOMPARE(path(), u"/peppol/inbox"_s);
        QCOMPARE(demo().targetId(), u"peppol.tabs"_s);
        QVERIFY(!pendingImported());
        next(2);
        QCOMPARE(demo().targetId(), u"peppol.kpis"_s);
        next(3);
        QCOMPARE(demo().targetId(), u"peppol.row.import"_s);
        next(4);
        QCOMPARE(demo().targetId(), u"peppol.drawer"_s);
        next(5);
        QCOMPARE(demo().targetId(), u"peppol.drawer.import"_s);
        QCOMPARE(demo().stepNextLabel(), u"Importer"_s);
        next(6);
        QVERIFY(pendingImported());
        QCOMPARE(demo().targetId(), u"peppol.row.imported"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).size(), 1);
        QVERIFY(demo().createdCount() >= 1);
        const qint64 id = demo().created().last().id;
        QCOMPARE(m_services->peppolDemoData().lastImportedId(), std::optional<qint64>(id));
        next(7);
        QCOMPARE(demo().stepNextLabel(), u"Ouvrir"_s);
        next(8);
        QTRY_VERIFY_WITH_TIMEOUT(path().endsWith(u'/' + QString::number(id)), 8000);
        next(9);
        QCOMPARE(demo().stepNextLabel(), u"Terminer et nettoyer"_s);
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(requested(u"DELETE"_s, u'/' + QString::number(id)), 10000);
        QVERIFY(!pendingImported());
        // The import was simulated: nothing reached the Peppol routes.
        QVERIFY(!requested(u"POST"_s, u"/import"_s));
    }

    // Stopped right after the import, the tour still deletes the purchase and resets the box.
    void importTourStoppedAfterTheImportCleansUp()
    {
        m_backend.clearRequests();
        goToDashboard();
        startTour(PeppolTours::importTour());
        for (int i = 1; i <= 6; ++i)
            next(i);
        QVERIFY(pendingImported());
        const qint64 id = demo().created().last().id;
        await(demo().stopTourAsync());
        QTRY_VERIFY_WITH_TIMEOUT(requested(u"DELETE"_s, u'/' + QString::number(id)), 10000);
        QVERIFY(!pendingImported());
    }
};

ORVANTIS_TEST_MAIN(TestPeppolTours)
#include "tst_peppol_tours.moc"
