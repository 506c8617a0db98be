// The depreciation detail against the stand-in: the row's figures before the load and the fresh record after, the
// exact progress and net book value (base 0, depreciated above the cost), the schedule's percentages, the document
// link, load failures with retry, and deletion: cancelled, confirmed, refused in a 200, failed, 401.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/depreciations/depreciation_detail_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct DetailFixture : PageFixture<DepreciationDetailState> {
    /** The row is set; `open` gives the context, which starts the first load. */
    DetailFixture(StandInBackend& backend, const QString& prefsPath, qint64 id)
        : PageFixture(backend, prefsPath)
    {
        Depreciation row;
        row.id = id;
        row.name = u"Ligne du tableau"_s;
        row.acquisitionCost = 100;
        state->setRow(row);
    }
};

// Sets just the amounts the figure tests vary. ownPercent matters when cost equals residual, since
// the depreciable base is then 0 and no percentage can be computed.
Depreciation detailAsset(double cost, double residual, double depreciated, qint64 ownPercent = 0)
{
    Depreciation asset;
    asset.acquisitionCost = cost;
    asset.residualValue = residual;
    asset.totalDepreciated = depreciated;
    asset.progressPercent = ownPercent;
    return asset;
}

} // namespace

// The backend and the dialog answers are shared by all tests, while each page test builds its own
// DetailFixture. What a test leaves behind in the shared members is cleared in init().
class TestDepreciationDetail : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // Counts up before use, giving prefs1.ini, prefs2.ini and so on, so no fixture reads
    // preferences another one wrote.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Qt Test calls init() before each test function and each data row. The 401 tests leave
        // their fault set, and it would otherwise hit the next request to the same path.
        m_backend.clearFaults();
        m_dialogs.reset();
    }

    void figures_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("residual");
        QTest::addColumn<double>("depreciated");
        QTest::addColumn<qint64>("own");
        QTest::addColumn<int>("progress");
        QTest::addColumn<double>("netBookValue");
        QTest::newRow("a quarter") << 10000.0 << 0.0 << 2500.0 << qint64(0) << 25 << 7500.0;
        // The base is cost minus residual: 400 of 800 is 50 %. The net book value starts from the
        // full cost, 1000 - 400 = 600, without taking off the residual.
        QTest::newRow("with a residual value") << 1000.0 << 200.0 << 400.0 << qint64(0) << 50 << 600.0;
        // 4 of 800 is 0.5 %, which must give 1 and not 0.
        QTest::newRow("half rounds away from zero") << 800.0 << 0.0 << 4.0 << qint64(0) << 1 << 796.0;
        QTest::newRow("base 0: the asset's own percent") << 500.0 << 500.0 << 0.0 << qint64(37) << 37 << 500.0;
        // 1200 of 1000 would be 120 % and a net value of -200; both are clamped, to 100 and 0.
        QTest::newRow("depreciated above the cost") << 1000.0 << 0.0 << 1200.0 << qint64(0) << 100 << 0.0;
        QTest::newRow("exact cents") << 0.3 << 0.0 << 0.1 << qint64(0) << 33 << 0.2;
    }
    void figures()
    {
        QFETCH(double, cost);
        QFETCH(double, residual);
        QFETCH(double, depreciated);
        QFETCH(qint64, own);
        QFETCH(int, progress);
        QFETCH(double, netBookValue);
        const Depreciation asset = detailAsset(cost, residual, depreciated, own);
        QCOMPARE(DepreciationDetailState::progressOf(asset), progress);
        QCOMPARE(DepreciationDetailState::netBookValueOf(asset), netBookValue);
    }

    void schedulePercentages()
    {
        DepreciationScheduleRow row;
        // 5000 of the 10000 base gives 50. The assets here have nothing depreciated, so the
        // percentage comes from the row's cumulative amount alone.
        row.cumulativeAmount = 5000;
        QCOMPARE(DepreciationDetailState::rowPercentOf(detailAsset(10000, 0, 0), row), 50);
        QCOMPARE(DepreciationDetailState::rowPercentOf(detailAsset(500, 500, 0), row), 0); // base 0
        row.cumulativeAmount = 12000;
        QCOMPARE(DepreciationDetailState::rowPercentOf(detailAsset(10000, 0, 0), row), 120); // the text is not clamped
    }

    void rowFirstThenTheFreshRecord()
    {
        DetailFixture f(m_backend, prefsPath(), 1);
        // Loading is already reported before open() has given the context, so the page never looks
        // finished while it shows just the row.
        QVERIFY(f.state->loading());
        QCOMPARE(f.state->shown().name, u"Ligne du tableau"_s);
        QVERIFY(f.state->scheduleValue().isEmpty());
        QVERIFY(f.open());
        QCOMPARE(f.state->shown().name, u"Ordinateur portable MacBook Pro"_s);
        const QVariantList schedule = f.state->scheduleValue();
        QCOMPARE(schedule.size(), 3);
        // The percentages are cumulative: a third after the first of three rows, the whole base
        // after the last.
        QCOMPARE(schedule.first().toMap().value(u"percent"_s).toInt(), 33);
        QCOMPARE(schedule.last().toMap().value(u"percent"_s).toInt(), 100);
        // This is the id form of the link, with the same 18 as in the path opened below;
        // documentLinks() covers the form with a document number.
        QCOMPARE(f.state->documentLink(), u"#18"_s);
        f.state->openDocument();
        QCOMPARE(f.lastLocation(), u"/documents/purchases/18"_s);
    }

    void documentLinks()
    {
        // No context is set: the link is worked out from the row alone, without a request.
        DepreciationDetailState detail;
        Depreciation asset;
        detail.setRow(asset);
        QCOMPARE(detail.documentLink(), QString());
        asset.documentId = 24;
        asset.documentNumber = u"WH-2026-5521"_s;
        detail.setRow(asset);
        // The document's number wins over its id, so the text is not "#24".
        QCOMPARE(detail.documentLink(), u"WH-2026-5521"_s);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("404") << 404 << QByteArray(R"({"message":"Immobilisation introuvable."})") << u"Immobilisation introuvable."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Non"})") << u"Non"_s;
        QTest::newRow("malformed") << 200 << QByteArray("{") << u"La réponse du serveur est illisible."_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        // The fault must be in place before open(), which sends the request.
        m_backend.setFault(u"GET"_s, u"/api/mobile/depreciations/2"_s, Fault::raw(status, body));
        DetailFixture f(m_backend, prefsPath(), 2);
        // open() succeeds here although the load fails: it tells that the load ended, not how.
        QVERIFY(f.open());
        QCOMPARE(f.state->error(), error);
        QCOMPARE(f.state->shown().name, u"Ligne du tableau"_s); // the row's figures stay
        m_backend.clearFaults();
        // The spy is connected before load() so that the signal can't be missed.
        QSignalSpy loaded(f.state.get(), &DepreciationDetailState::loaded);
        f.state->load();
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->scheduleValue().size(), 5);
    }

    void unauthorizedLoadExpires()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/depreciations/2"_s, Fault::unauthorized());
        DetailFixture f(m_backend, prefsPath(), 2);
        QVERIFY(f.open());
        // The session may sign out a little after the load has ended, hence the retrying check.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void deletion()
    {
        DetailFixture f(m_backend, prefsPath(), 2);
        QVERIFY(f.open());
        // One spy covers all four attempts, so its count adds up: 0 after the first three, 1 after
        // the last.
        QSignalSpy finished(f.state.get(), &DepreciationDetailState::finished);
        // Cancelled: nothing sent, the modal stays.
        m_dialogs.answer = false;
        await(f.state->deleteTask());
        // The question carries the name from the row the fixture set, even though the load has
        // already run.
        QCOMPARE(m_dialogs.confirmMessage, u"Ligne du tableau"_s);
        QCOMPARE(finished.count(), 0);
        // Refused in a 200: its message, the asset stays.
        m_dialogs.answer = true;
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/depreciations/2"_s, Fault::raw(200, R"({"success":false,"message":"Bien lié à une écriture"})"));
        await(f.state->deleteTask());
        QCOMPARE(lastToastMessage(), u"Bien lié à une écriture"_s);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!f.state->deleted());
        // A server failure: its message.
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/depreciations/2"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        await(f.state->deleteTask());
        QCOMPARE(lastToastMessage(), u"Panne"_s);
        QCOMPARE(finished.count(), 0);
        // Confirmed: the toast, and the modal closes with true.
        m_backend.clearFaults();
        await(f.state->deleteTask());
        QCOMPARE(finished.count(), 1);
        QVERIFY(f.state->deleted());
        QCOMPARE(lastToastMessage(), u"Amortissement supprimé"_s);
    }

    void unauthorizedDeleteExpires()
    {
        DetailFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.open());
        m_dialogs.answer = true;
        // Set after open() and for DELETE alone, so the load succeeds and the 401 meets the
        // deletion.
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/depreciations/1"_s, Fault::unauthorized());
        await(f.state->deleteTask());
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
        QVERIFY(!f.state->deleted());
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationDetail)
#include "tst_depreciation_detail.moc"
