#include "app/demo/peppol_demo_data.h"
#include "await.h"
#include "core/zv_i18n.h"
#include "features/documents/shared/documents_common.h"
#include "features/peppol/peppol_box_state.h"
#include "features/peppol/peppol_detail_drawer.h"
#include "last_toast.h"
#include "list_page_fixture.h"
#include "peppol_arrivals.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** A JSON object written with single quotes (easier to read in a table of cases). */
QJsonObject peppolBoxJson(QByteArray text)
{
    // Replaces each single quote, so a value in a case cannot contain an apostrophe. Text that
    // does not parse gives an empty object and no error: a typo in a case then shows up as missing
    // values in the comparison.
    return QJsonDocument::fromJson(text.replace('\'', '"')).object();
}

const QString kPeppolInboxPath = u"/api/mobile/peppol/inbox"_s;
const QString kPeppolOutboxPath = u"/api/mobile/peppol/outbox"_s;
const QString kPeppolStatsPath = u"/api/mobile/peppol/stats"_s;

/** The Peppol box's state on a signed-in stand-in session, with polls slowed down unless a test shortens them. */
struct PeppolBoxFixture : PageFixture<PeppolBoxPageState> {
    // The demo data stays the caller's. Declare it before the fixture, so that the fixture and the
    // state pointing at it are destroyed first.
    PeppolBoxFixture(StandInBackend& backend, const QString& prefsPath, bool outgoing = false, PeppolDemoData* demo = nullptr)
        : PageFixture(backend, prefsPath)
    {
        // One hour for the polls means that a request seen by a test is one the test itself
        // caused. The last value is how long arrivals stay highlighted. All of this comes before
        // setContext(), which starts the first load.
        state->setTimings({ 1h, 1h, 1300ms });
        state->setOutgoing(outgoing);
        state->setDemoData(demo); // before the context, as a page binds it: the first load is the demo's
        state->setContext(&context);
    }
    bool started()
    {
        // True means that the load ended, not that it succeeded: a failed first load also counts
        // as loaded, so tests check hasError() apart. It can be called again after reload(),
        // because reload() raises loading() before it returns.
        return QTest::qWaitFor([this] { return state->loaded() && !state->loading(); }, 10000);
    }
    [[nodiscard]] QList<qint64> ids(const QList<PeppolDocument>& docs) const
    {
        QList<qint64> out;
        for (const PeppolDocument& doc : docs)
            out.append(doc.id);
        return out;
    }
    // Reads the row model where ids() reads a list of documents, so it gives the rows of the
    // current page in the order shown, after search, sort and paging.
    [[nodiscard]] QList<qint64> pageIds() const
    {
        QList<qint64> out;
        for (const QVariant& row : state->pageRows()->values())
            out.append(row.toMap().value(u"id"_s).toLongLong());
        return out;
    }
};

// Builds an incoming invoice that is pending and not imported, so it counts as importable. The
// issue date is the first ten characters of the creation time: "2024-06-01T08:00:00.000000Z" gives
// "2024-06-01". Tests that need a sent document overwrite the direction.
QJsonObject peppolBoxReceived(qint64 shopId, const QString& number, const QString& created)
{
    return QJsonObject { { u"shop_id"_s, shopId }, { u"direction"_s, u"incoming"_s }, { u"document_type"_s, u"invoice"_s }, { u"invoice_number"_s, number },
        { u"supplier_name"_s, QString(u"Fournisseur "_s + number) }, { u"issue_date"_s, created.left(10) }, { u"created_at"_s, created }, { u"total"_s, 100.0 },
        { u"status"_s, u"pending"_s }, { u"imported"_s, false }, { u"document_id"_s, QJsonValue() }, { u"has_pdf"_s, true } };
}

} // namespace

/** The Peppol box's state against the stand-in: loads, polls and their gates, arrivals, imports, states, PDFs, the drawer, demo mode. */
class TestPeppolBoxState : public ListPageTestBase {
    Q_OBJECT

    QList<qint64> m_added;

    // Remembers the id so that cleanup() can remove the record. A record inserted by any other way
    // has to be appended to m_added by hand, or it stays in the shared backend and shifts the
    // counts of the tests that follow.
    qint64 addDocument(const QJsonObject& record)
    {
        const qint64 id = m_backend.data().insert(u"peppol_documents"_s, record);
        m_added.append(id);
        return id;
    }
    // Qt Test runs cleanup() after a failed test too, so a failure halfway does not leave its
    // records to the next one. Clearing the list keeps the next cleanup from removing the same ids
    // again.
    void removeAdded()
    {
        for (qint64 id : std::as_const(m_added))
            m_backend.data().remove(u"peppol_documents"_s, id);
        m_added.clear();
    }
    int requestCount(const QString& path) const { return int(m_backend.requestsTo(u"GET"_s, path).size()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startStandIn()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init() { resetStandIn(); }
    void cleanup() { removeAdded(); }

    void loadsBothBoxesAndStatistics()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        // Checks the model's signals and indexes on each change and reports a breach as a test
        // failure. It is attached before waiting for the load, so that the arrival of the first
        // rows is checked as well.
        QAbstractItemModelTester tester(f.state->pageRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.started());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->inbox().size(), 6);
        QCOMPARE(f.state->outbox().size(), 3);
        QCOMPARE(f.state->inboxCount(), 6);
        QCOMPARE(f.state->pendingCount(), 4); // two pending, one refused and one accepted credit note are not imported
        // The fallback of -1 makes a figure that was not read fail the comparison, where
        // dereferencing an empty optional would be undefined behaviour.
        QCOMPARE(f.state->kpiPending().value_or(-1.0), 4.0); // the larger of the statistics (2) and the loaded rows
        QCOMPARE(f.state->pageRows()->count(), 6);
        const QList<RecordedRequest> asked = m_backend.requestsTo(u"GET"_s, kPeppolInboxPath);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"per_page"), u"500"_s);
        QCOMPARE(asked.first().queryValue(u"filter"), u"all"_s);
        // Tab 1 is the outbox. Both boxes came with the first load, so the three rows can be
        // checked without waiting.
        f.state->setTab(1);
        QCOMPARE(f.state->pageRows()->count(), 3);
        QCOMPARE(requestCount(kPeppolInboxPath), 1); // a tab switch asks nothing
    }

    void emptyBoxesShowNothingAndNoError()
    {
        const QJsonObject empty { { u"success"_s, true }, { u"peppolDocuments"_s, QJsonArray() } };
        m_backend.setFault(u"GET"_s, kPeppolInboxPath, Fault::json(200, empty));
        m_backend.setFault(u"GET"_s, kPeppolOutboxPath, Fault::json(200, empty));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->inboxCount(), 0);
        // A poll that then finds documents flashes nothing: there were no known rows.
        m_backend.clearFaults();
        QSignalSpy flashed(f.state.get(), &PeppolBoxPageState::rowsFlashed);
        // With both flags true this is the quiet poll used throughout these tests; load() without
        // them is the user's refresh. The returned task is dropped, which does not stop it: a
        // QCoro task starts at once and runs on, so the next line waits for its effect.
        f.state->load(true, true);
        // Waiting for the six rows first gives the checks below their meaning: before the answer
        // arrives, a count of zero flashes would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->inbox().size(), 6, 10000);
        QCOMPARE(flashed.count(), 0);
        QVERIFY(f.state->flashIds().isEmpty());
    }

    void firstLoadFailureStaysThroughPollsUntilRetry()
    {
        m_backend.setFault(u"GET"_s, kPeppolInboxPath, Fault::json(500, QJsonObject { { u"message"_s, u"Service Peppol en maintenance."_s } }));
        // The statistics have to fail as well. They can fill figures such as kpiMonth on their
        // own, and those would then not be null.
        m_backend.setFault(u"GET"_s, kPeppolStatsPath, Fault::json(500, QJsonObject { { u"message"_s, u"stats down"_s } }));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QCOMPARE(f.state->error(), u"Service Peppol en maintenance."_s);
        // Nothing was read: the key figures are null ("—") and the tabs carry no count, never 0.
        for (const char* figure : { "kpiMonth", "kpiPending", "kpiErrors", "kpiAverage" })
            QVERIFY2(f.state->property(figure).isNull() && f.state->property(figure).isValid(), figure);
        // An invalid QVariant means no value at all, while the figures above hold a valid null.
        // property() also returns an invalid one for an unknown name; inboxCount reading 6 further
        // down shows that this name exists.
        QVERIFY(!f.state->property("inboxCount").isValid());
        QVERIFY(!f.state->property("outboxCount").isValid());
        m_backend.clearFaults();
        f.state->load(true, true);
        // The poll does fill the box, although the error of the first load stays up. Rows and
        // error are separate, so a maintainer cannot take hasError() to mean that inbox() is
        // empty.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->inbox().size(), 6, 10000);
        QCOMPARE(f.state->property("inboxCount").toInt(), 6);
        QVERIFY(f.state->hasError()); // a poll never clears the error
        f.state->reload();
        // Checked without waiting: reload() raises loading() and drops the error before any answer
        // comes. That is what lets started() wait for the new load and not return on the state of
        // the old one.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.started());
        QVERIFY(!f.state->hasError());
    }

    // The inbox not read: "En attente", the larger of the statistics and the rows not imported, is not known even
    // once a poll of the statistics has read theirs; the figures the statistics give alone show.
    void pendingUnknownWhileTheRowsAreNotRead()
    {
        m_backend.setFault(u"GET"_s, kPeppolInboxPath, Fault::json(500, QJsonObject { { u"message"_s, u"Service Peppol en maintenance."_s } }));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVERIFY(f.state->hasError());
        // The inbox fault is still set, so the rows stay unread whatever this poll brings.
        // kpiMonth then has a value while kpiPending is a valid null, since its maximum lacks one
        // of its two sides.
        await(f.state->pollStats());
        QVERIFY(!f.state->property("kpiMonth").isNull());
        QVERIFY(f.state->property("kpiPending").isNull() && f.state->property("kpiPending").isValid());
    }

    // A poll that comes while the first load is out (the application brought to the front meanwhile) leaves that load
    // its outcome: its failure shows, not the empty box of a quiet poll that failed too.
    void pollDuringTheFirstLoadLeavesItsFailure()
    {
        Fault failing = Fault::json(500, QJsonObject { { u"message"_s, u"Service Peppol en maintenance."_s } });
        // The delay holds the first load open long enough for the poll to be started in the middle
        // of it.
        failing.delayMs = 300;
        m_backend.setFault(u"GET"_s, kPeppolOutboxPath, failing);
        PeppolBoxFixture f(m_backend, prefsPath(), true);
        // Seeing the request recorded while loading() is still true proves that the load is really
        // out. Without this wait the poll could come before the load had asked anything.
        QTRY_VERIFY(requestCount(kPeppolOutboxPath) == 1 && f.state->loading());
        // The task is kept and awaited below, so that the poll has ended before the request count
        // is compared and before the fixture goes away.
        QCoro::Task<> poll = f.state->load(true, true);
        QVERIFY(f.started());
        await(std::move(poll));
        QCOMPARE(f.state->error(), u"Service Peppol en maintenance."_s);
        // One request in all: the poll gave way to the load in progress and did not ask for the
        // outbox a second time.
        QCOMPARE(requestCount(kPeppolOutboxPath), 1);
    }

    // The boxes read but not their statistics: the figures the statistics give are not read ("—"), those the boxes
    // give are shown.
    void statisticsAloneFailing()
    {
        m_backend.setFault(u"GET"_s, kPeppolStatsPath, Fault::json(500, QJsonObject { { u"message"_s, u"stats down"_s } }));
        // Created before the fixture, so that a toast shown by the very first load would be
        // counted.
        const ToastsSince toasts;
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->inbox().isEmpty(), 10000);
        // These two figures come from the statistics alone. The two in the next loop can be worked
        // out from the loaded rows, so they have a value although the statistics failed.
        for (const char* figure : { "kpiMonth", "kpiAverage" })
            QVERIFY2(f.state->property(figure).isNull() && f.state->property(figure).isValid(), figure);
        for (const char* figure : { "kpiPending", "kpiErrors" })
            QVERIFY2(!f.state->property(figure).isNull(), figure);
        QCOMPARE(f.state->property("inboxCount").toInt(), int(f.state->inbox().size()));
        // The page says why in place, without a toast, and its retry reads them.
        QCOMPARE(f.state->statsError(), u"stats down"_s);
        QCOMPARE(toasts.count(), 0);
        QVERIFY(!f.state->hasError());
        m_backend.clearFaults();
        // Empties the record of requests, so that the single statistics request expected below can
        // come from the reload alone.
        m_backend.clearRequests();
        f.state->reload();
        QVERIFY(f.started());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kPeppolStatsPath).size(), 1);
        QVERIFY(f.state->statsError().isEmpty());
        QVERIFY(!f.state->property("kpiMonth").isNull());
    }

    // "Rafraîchir" while the statistics fail: the figures they gave before stay (the boxes read are shown), and a
    // toast says they could not be read again; a poll that meets the same failure says nothing.
    void refreshWithStatisticsFailing()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        const QVariant month = f.state->property("kpiMonth");
        QVERIFY(!month.isNull());
        m_backend.setFault(u"GET"_s, kPeppolStatsPath, Fault::json(500, QJsonObject { { u"message"_s, u"stats down"_s } }));
        const ToastsSince toasts;
        // The poll goes first and must leave the toast count at zero. The refresh follows with the
        // same fault, and comparing the whole list of messages shows that it added exactly one.
        await(f.state->load(true, true));
        QCOMPARE(toasts.count(), 0);
        await(f.state->load());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->property("kpiMonth"), month);
        QCOMPARE(toasts.messages(), QStringList { u"stats down"_s });
        QVERIFY(f.state->statsError().isEmpty()); // the figures shown are those read before, told by the toast
    }

    void malformedAnswerIsAnError()
    {
        // The status is 200, so the failure has to be found while reading the body. The fault sits
        // on the outbox while the inbox is the tab shown: one unreadable box is enough to make the
        // whole load an error.
        m_backend.setFault(u"GET"_s, kPeppolOutboxPath, Fault::raw(200, "<html>oops</html>", "text/html"));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVERIFY(f.state->hasError()); // never empty boxes
        QVERIFY(!f.state->error().isEmpty());
    }

    void unauthorizedPollEndsTheSession()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        m_backend.setFault(u"GET"_s, kPeppolInboxPath, Fault::unauthorized());
        // The poll is quiet about ordinary failures, but an unauthorized answer still ends the
        // session. It is not shown as a page error, which is why hasError() must stay false after
        // the session has changed.
        f.state->load(true, true);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 10000);
        QVERIFY(!f.state->hasError());
    }

    void pollGates()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVERIFY(f.state->canPoll());
        // An open overlay (the drawer, a confirmation, the filter panel) covers the page.
        ZvConfirmOptions options;
        options.title = u"Question"_s;
        // The overlay counts from the moment it is opened, so the next check does not wait.
        ZvConfirmRequest* request = ZvOverlays::instance()->openConfirm(options);
        QVERIFY(!f.state->canPoll());
        QTRY_VERIFY_WITH_TIMEOUT(request->isDone(), 5000);
        // A separate wait from the one above: the request being done does not mean that the page
        // is uncovered at the same instant.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->canPoll(), 5000);
        // Another page on top.
        f.state->setCurrent(false);
        QVERIFY(!f.state->canPoll());
        f.state->setCurrent(true);
        // The application in the background.
        f.state->setApplicationState(Qt::ApplicationInactive);
        QVERIFY(!f.state->canPoll());
        f.state->setApplicationState(Qt::ApplicationActive);
        QVERIFY(f.state->canPoll());
    }

    void ticksPollAndBackgroundStopsThem()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVERIFY(f.state->polling());
        // The new interval has to reach the timer that is already running, since the hour set by
        // the fixture would outlast the wait. Three requests are the first load and two ticks.
        f.state->setTimings({ 1h, 40ms, 1300ms });
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(kPeppolInboxPath) >= 3, 10000);
        f.state->setApplicationState(Qt::ApplicationHidden);
        QVERIFY(!f.state->polling());
        // Puts the hour back before the application returns, so that the change observed next
        // comes from the reload on return and not from a 40 ms tick.
        f.state->setTimings({ 1h, 1h, 1300ms });
        // Coming back reloads at once and restarts the timers; a repeated "resumed" changes nothing.
        QSignalSpy reloaded(f.state.get(), &PeppolBoxPageState::changed);
        f.state->setApplicationState(Qt::ApplicationActive);
        f.state->setApplicationState(Qt::ApplicationActive);
        QVERIFY(f.state->polling());
        // wait() returns true only for a signal that arrives during the wait, so the answer to the
        // reload has to come in through the event loop here.
        QVERIFY(reloaded.wait(10000));
    }

    void busyPageSkipsTicks()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        // The PDF preview marks the page busy while its download runs.
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/inbox/404/pdf"_s, Fault::delay(1500));
        // The delayed answer keeps the download running for 1.5 s, which gives the checks below
        // time to see it. busy() is raised by the call itself, and canPoll() comes back once the
        // download has ended.
        f.state->openPdf(404);
        QVERIFY(f.state->busy());
        QVERIFY(!f.state->canPoll());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->busy(), 10000);
        QVERIFY(f.state->canPoll());
    }

    void arrivalsFlashFromPageThree()
    {
        for (int i = 0; i < 60; ++i)
            addDocument(peppolBoxReceived(1, u"LOT-%1"_s.arg(i, 2, 10, QChar(u'0')), u"2025-01-%1T08:00:00.000000Z"_s.arg(i % 28 + 1, 2, 10, QChar(u'0'))));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        f.state->setPage(3);
        QCOMPARE(f.state->page(), 3);
        // Dated 2020, before the LOT rows of 2025, so sorting newest first would not by itself
        // bring them to the top. They are expected there because they are arrivals, with NEW-B
        // ahead of NEW-A as the later of the two.
        const qint64 a = receivePeppolDocument(m_backend.data(), 1, u"NEW-A"_s, u"2020-01-01T08:00:00.000000Z"_s);
        const qint64 b = receivePeppolDocument(m_backend.data(), 1, u"NEW-B"_s, u"2020-01-02T08:00:00.000000Z"_s);
        // These two were not inserted through addDocument(), so their ids are noted here for
        // cleanup().
        m_added << a << b;
        // A document sent meanwhile is no arrival on the inbox tab.
        QJsonObject sent = peppolBoxReceived(1, u"SENT-1"_s, u"2026-01-01T08:00:00.000000Z"_s);
        sent.insert(u"direction"_s, u"outgoing"_s);
        addDocument(sent);
        ShownToasts shown;
        // What the page shows when the arrivals flash (the highlight ends 1.3 s later, whatever the machine's speed).
        int flashedPage = 0;
        QList<qint64> flashedFirst;
        qsizetype flashedCount = 0;
        // The values are copied inside the handler, at the moment of the signal. Read after the
        // wait, flashIds() could already be empty again.
        connect(f.state.get(), &PeppolBoxPageState::rowsFlashed, this, [&] {
            flashedPage = f.state->page();
            flashedFirst = f.pageIds().mid(0, 2);
            flashedCount = f.state->flashIds().size();
        });
        f.state->load(true, true);
        QTRY_COMPARE_WITH_TIMEOUT(flashedCount, 2, 10000);
        QCOMPARE(flashedPage, 1);
        QCOMPARE(flashedFirst, (QList<qint64> { b, a })); // first, in the sort's order (newest first)
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 5000);
        QCOMPARE(shown.entries.last().message, u"2 nouveau(x) document(s) Peppol"_s);
        QCOMPARE(shown.entries.last().type, int(ZvToasts::Info));
        // The sent document did arrive with the same poll, three plus one, so its absence from the
        // flash and from the toast's count of 2 is a choice of the state and not a missing record.
        QCOMPARE(f.state->outboxCount(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->flashIds().isEmpty(), 10000);
    }

    void noFlashForTheOtherTab()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QJsonObject sent = peppolBoxReceived(1, u"SENT-2"_s, u"2026-01-01T08:00:00.000000Z"_s);
        sent.insert(u"direction"_s, u"outgoing"_s);
        addDocument(sent);
        QSignalSpy flashed(f.state.get(), &PeppolBoxPageState::rowsFlashed);
        f.state->load(true, true);
        // The inbox tab is shown, so the sent document has to be looked for in outbox(). Waiting
        // until it is there proves that the poll has been applied before the flashes are counted.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->outbox().size(), 4, 10000);
        QCOMPARE(flashed.count(), 0);
    }

    void slowPollLosesAgainstRefresh()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        // The poll's answer comes late and holds one document only; the user's reload answers at once.
        QJsonObject late { { u"success"_s, true }, { u"peppolDocuments"_s, QJsonArray { peppolBoxReceived(1, u"OLD"_s, u"2020-01-01T00:00:00Z"_s) } } };
        Fault slow = Fault::json(200, late);
        slow.delayMs = 1200;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kPeppolInboxPath, slow);
        QCoro::Task<> poll = f.state->load(true, true);
        // Two requests are the first load and the poll. Waiting for the second makes sure that the
        // poll has taken the one slow answer; otherwise the refresh could take it and the test
        // would measure the wrong race.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(kPeppolInboxPath), 2, 5000);
        await(f.state->load());
        QCOMPARE(f.state->inbox().size(), 6);
        await(std::move(poll));
        QCOMPARE(f.state->inbox().size(), 6); // the older answer, arrived last, is dropped
    }

    void importOutcomes_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");
        QTest::newRow("success") << QJsonObject() << u"Document Peppol importé avec succès"_s << int(ZvToasts::Success);
        QTest::newRow("refused with a message") << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà importée."_s } } << u"Déjà importée."_s
                                                << int(ZvToasts::Error);
        // The refusals are answered with status 200: success being false is what makes them
        // errors. Without a message from the server the state puts in its own text.
        QTest::newRow("refused without a message") << QJsonObject { { u"success"_s, false } } << u"L'import a échoué."_s << int(ZvToasts::Error);
    }
    void importOutcomes()
    {
        QFETCH(QJsonObject, answer);
        const qint64 id = addDocument(peppolBoxReceived(1, u"IMP-1"_s, u"2024-06-01T08:00:00.000000Z"_s));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        if (!answer.isEmpty())
            m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/inbox/%1/import"_s.arg(id), Fault::json(200, answer));
        // The answer has to be in place before importDocument() opens its question.
        m_dialogs.answer = true;
        ShownToasts shown;
        m_backend.clearRequests();
        f.state->importDocument(id);
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 10000);
        QTEST(shown.entries.first().message, "message");
        QTEST(shown.entries.first().type, "type");
        QTRY_VERIFY_WITH_TIMEOUT(f.state->importing().isEmpty(), 10000);
        // The requests were cleared just before the import, so this one is the reload that follows
        // it and not the first load.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(kPeppolInboxPath), 1, 10000); // reloaded in every case
        QCOMPARE(m_dialogs.modalProperties.value(u"number"_s).toString(), u"IMP-1"_s);
    }

    // The import's question shows the document's facts; only "Importer" (true) imports, a dismissal or "Annuler" sends nothing.
    void importConfirmation_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("imports");
        QTest::newRow("accepted") << QVariant(true) << true << 0 << 1;
        // duplicates_count tells how many further copies there are: 2 stands for a document
        // received three times.
        QTest::newRow("accepted, received three times, no number") << QVariant(true) << false << 2 << 1;
        QTest::newRow("cancelled") << QVariant(false) << true << 0 << 0;
        QTest::newRow("dismissed") << QVariant() << true << 1 << 0;
    }
    void importConfirmation()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, hasNumber);
        QFETCH(int, duplicates);
        QJsonObject received = peppolBoxReceived(1, u"ASK-1"_s, u"2024-06-01T08:00:00.000000Z"_s);
        // Removing the key, and not setting it to an empty text, is the case tested; the question
        // then shows "-" in place of the number.
        if (!hasNumber)
            received.remove(u"invoice_number"_s);
        received.insert(u"duplicates_count"_s, duplicates);
        const qint64 id = addDocument(received);
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        m_dialogs.answer = answer;
        m_backend.clearRequests();
        QSignalSpy finished(f.state.get(), &PeppolBoxPageState::importFinished);
        f.state->importDocument(id);
        // importFinished comes after a refusal of the question too. That makes it a usable end
        // mark for the rows expecting no request: the count of POSTs below is taken once the
        // import is over.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QCOMPARE(m_dialogs.opened, 1);
        const QVariantMap shown = m_dialogs.modalProperties;
        QCOMPARE(shown.value(u"number"_s).toString(), hasNumber ? u"ASK-1"_s : u"-"_s);
        QCOMPARE(shown.value(u"supplier"_s).toString(), u"Fournisseur ASK-1"_s);
        QCOMPARE(shown.value(u"dateText"_s).toString(), u"01-06-2024"_s);
        QCOMPARE(shown.value(u"duplicates"_s).toInt(), duplicates);
        QTEST(int(m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/inbox/%1/import"_s.arg(id)).size()), "imports");
    }

    void importUnauthorizedEndsSessionWithoutReload()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/inbox/404/import"_s, Fault::unauthorized());
        m_backend.clearRequests();
        // Goes straight to the request without a question. Once the session has ended there is
        // nothing to read again, so this is the one import outcome here that must not ask for the
        // inbox.
        f.state->importWithoutConfirm(404);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 10000);
        QCOMPARE(requestCount(kPeppolInboxPath), 0);
    }

    void doubleClickImportsOnce()
    {
        const qint64 id = addDocument(peppolBoxReceived(1, u"DBL-1"_s, u"2024-06-01T08:00:00.000000Z"_s));
        const QString path = u"/api/mobile/peppol/inbox/%1/import"_s.arg(id);
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        Fault slow = Fault::json(200, QJsonObject { { u"success"_s, true } });
        // Long enough for the third call below to fall within the running import.
        slow.delayMs = 3000;
        m_backend.setFault(u"POST"_s, path, slow);
        m_dialogs.answer = true;
        f.state->importDocument(id);
        // This second call comes while the question of the first is still pending. It must not
        // open another, which the count of opened dialogs checks at the end.
        f.state->importDocument(id);
        // importDocument() marks the row as importing only after the question is accepted, so the
        // mark has to be waited for. importWithoutConfirm() sets it at once, as the next test
        // relies on.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->importing().contains(id), 5000);
        f.state->importWithoutConfirm(id); // the drawer or a tour while it runs
        QTRY_VERIFY_WITH_TIMEOUT(f.state->importing().isEmpty(), 20000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
        QCOMPARE(m_dialogs.opened, 1);
    }

    void reloadKeepsRunningImports()
    {
        const qint64 id = addDocument(peppolBoxReceived(1, u"RUN-1"_s, u"2024-06-01T08:00:00.000000Z"_s));
        const QString path = u"/api/mobile/peppol/inbox/%1/import"_s.arg(id);
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        Fault slow = Fault::json(200, QJsonObject { { u"success"_s, true } });
        // Has to outlast the whole reload below, because the test is about an import that is still
        // running when the new rows are in.
        slow.delayMs = 4000;
        m_backend.setFault(u"POST"_s, path, slow);
        f.state->importWithoutConfirm(id);
        QVERIFY(f.state->importing().contains(id));
        f.state->reload();
        QVERIFY(f.started());
        QVERIFY(f.state->importing().contains(id)); // another row's reload does not re-enable this import
        // A further attempt after the reload must be ignored as well, hence a single POST at the
        // end.
        f.state->importWithoutConfirm(id);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->importing().isEmpty(), 20000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, path).size(), 1);
    }

    void importAllAsksWithThePendingCount()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        m_backend.setFault(u"POST"_s, u"/api/mobile/peppol/inbox/import-all"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        m_dialogs.answer = true;
        ShownToasts shown;
        f.state->importAll();
        // importAll() marks no single row as importing. Its progress shows through busy(), which
        // is what the test waits on before it counts the requests.
        QVERIFY(f.state->importing().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 10000);
        QCOMPARE(m_dialogs.confirmMessage, u"4 document(s) Peppol non importés seront importés comme achats."_s);
        QCOMPARE(shown.entries.first().message, u"Import lancé"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->busy(), 10000);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/inbox/import-all"_s).size(), 1);
    }

    void selectionImportsOnlyImportableRows()
    {
        const qint64 a = addDocument(peppolBoxReceived(1, u"SEL-A"_s, u"2024-06-01T08:00:00.000000Z"_s));
        const qint64 b = addDocument(peppolBoxReceived(1, u"SEL-B"_s, u"2024-06-02T08:00:00.000000Z"_s));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        f.state->toggleSelected(401); // imported
        f.state->toggleSelected(a);
        f.state->toggleSelected(b);
        QCOMPARE(f.state->selectionCount(), 3);
        // Selection and importable selection are counted apart: three rows are ticked, but 401 is
        // already imported, so the question speaks of two.
        QCOMPARE(f.state->importableSelected(), 2);
        m_dialogs.answer = true;
        f.state->importSelection();
        // The selection empties once the run is over, so the requests are counted after this. Each
        // row has its own POST; the import-all address is not used here.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->selectionCount(), 0, 10000);
        QCOMPARE(m_dialogs.confirmMessage, u"2 document(s) seront importés comme achats."_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/inbox/%1/import"_s.arg(a)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/inbox/%1/import"_s.arg(b)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/inbox/401/import"_s).size(), 0);
    }

    void markAsSendsTheKeyTwice()
    {
        const qint64 id = addDocument(peppolBoxReceived(1, u"MARK-1"_s, u"2024-06-01T08:00:00.000000Z"_s));
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        m_dialogs.answer = true;
        ShownToasts shown;
        // The second argument is the value sent to the server, the third the label shown in the
        // question.
        f.state->changeState(id, u"paid"_s, u"Payé"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, 10000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/peppol/documents/%1/mark-as"_s.arg(id));
        QCOMPARE(sent.size(), 1);
        // The body carries the same value under both keys. The parentheses around the object are
        // needed because the preprocessor would otherwise split the macro's arguments at the
        // commas inside the braces.
        QCOMPARE(sent.first().json(), (QJsonObject { { u"state"_s, u"paid"_s }, { u"status"_s, u"paid"_s } }));
        QCOMPARE(m_dialogs.confirmMessage, u"Le document MARK-1 passera au statut « Payé »."_s);
        QCOMPARE(shown.entries.first().message, u"Statut mis à jour."_s);
    }

    void pdfFileNames_data()
    {
        QTest::addColumn<QJsonObject>("raw");
        QTest::addColumn<QString>("name");
        QTest::newRow("number") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"F-2025/001"_s } } << u"F-2025_001.pdf"_s;
        // The slashes become underscores and the leading dots go: "../../x" turns into ".._.._x"
        // and then into "_.._x", which can no longer name a parent folder.
        QTest::newRow("climbing out") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"../../x"_s } } << u"_.._x.pdf"_s;
        // Windows reserves CON, NUL, COM1 and the like in any letter case, and also with an
        // extension behind them. The prefix turns each into an ordinary name.
        QTest::newRow("device name") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"CON"_s } } << u"peppol-CON.pdf"_s;
        QTest::newRow("device name with an extension") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"nul.txt"_s } } << u"peppol-nul.txt.pdf"_s;
        QTest::newRow("COM1 in lower case") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"com1"_s } } << u"peppol-com1.pdf"_s;
        // A number that leaves nothing usable falls back to the document's id, just as a missing
        // number does.
        QTest::newRow("nothing left") << QJsonObject { { u"id"_s, 7 }, { u"number"_s, u"///"_s } } << u"peppol-7.pdf"_s;
        QTest::newRow("no number") << QJsonObject { { u"id"_s, 7 } } << u"peppol-7.pdf"_s;
    }
    void pdfFileNames()
    {
        QFETCH(QJsonObject, raw);
        QTEST(PeppolBoxPageState::pdfFileName(PeppolDocument::fromJson(raw), true), "name");
    }

    void pdfOfASentRowOpensIt()
    {
        PeppolBoxFixture f(m_backend, prefsPath(), true);
        QVERIFY(f.started());
        f.state->openPdf(302);
        QTRY_COMPARE_WITH_TIMEOUT(f.opener.opened.size(), 1, 10000);
        // What is opened is a local file, so the PDF was downloaded first. A sent document is
        // fetched through the inbox address as well, as the request check shows.
        QVERIFY(f.opener.opened.first().toLocalFile().endsWith(u".pdf"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/peppol/inbox/302/pdf"_s).size(), 1);
    }

    void periodEndsAtTheNextMidnight_data()
    {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<bool>("inside");
        // Brussels leaves summer time on 27 October 2024: that day lasts 25 hours.
        const QDate end(2024, 10, 27);
        // Counting 24 hours from the start of that long day would end at 23:00 in Brussels and
        // leave 23:30 out. The end therefore has to be the next midnight by the calendar, whatever
        // the length of the day.
        QTest::newRow("late on the end day") << QDateTime(end, QTime(23, 30)) << true;
        // The bound itself belongs to the period, so 00:00 on the 28th is inside and 00:01 is not.
        // The start is midnight at the beginning of the 20th, which leaves out 23:59 on the 19th.
        QTest::newRow("next midnight included") << QDateTime(end.addDays(1), QTime(0, 0)) << true;
        QTest::newRow("a minute later") << QDateTime(end.addDays(1), QTime(0, 1)) << false;
        QTest::newRow("before the start") << QDateTime(QDate(2024, 10, 19), QTime(23, 59)) << false;
    }
    void periodEndsAtTheNextMidnight()
    {
        QFETCH(QDateTime, instant);
        QTEST(PeppolBoxPageState::inPeriod(instant, QDate(2024, 10, 20), QDate(2024, 10, 27)), "inside");
    }

    void searchMatchesPlainAmountsAndLabels()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        // The search compares with the plain number, a decimal point and no padding. The amount as
        // the row shows it, "508,20", finds nothing.
        f.state->setSearch(u"508.2"_s);
        QCOMPARE(f.ids(f.state->filtered()), (QList<qint64> { 404 }));
        f.state->setSearch(u"508,20"_s);
        QCOMPARE(f.state->total(), 0);
        f.state->setSearch(u"à importer"_s); // the two pending ones and the refused one, none imported
        QCOMPARE(f.state->total(), 3);
        f.state->setSearch(u"-96.8"_s); // the credit note by its negative amount, not the refused invoice of 96.80
        QCOMPARE(f.ids(f.state->filtered()), (QList<qint64> { 406 }));
        // Blanks alone count as no search, so the whole box comes back and not the rows that
        // contain spaces.
        f.state->setSearch(u"   "_s);
        QCOMPARE(f.state->total(), 6);
        // A whole amount keeps one decimal in the searched text, so "100.0" finds it.
        QCOMPARE(PeppolBoxPageState::amountSearchText(100), u"100.0"_s);
        QCOMPARE(PeppolBoxPageState::amountSearchText(-42.5), u"-42.5"_s);
    }

    void rowAmountsReadAsTheKeyFigures()
    {
        // The rows write their amounts as the cards and the drawer do: a decimal comma and the symbol behind.
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        QVariantMap row;
        // If row 404 were not on the page, the map would stay empty and the comparisons would fail
        // on an empty text.
        for (const QVariant& value : f.state->pageRows()->values()) {
            if (value.toMap().value(u"id"_s).toLongLong() == 404)
                row = value.toMap();
        }
        QCOMPARE(row.value(u"amountText"_s).toString(), DocumentsCommon::fmtMoney(508.2));
        // The check above ties the row to the shared formatter; this one fixes the text itself, so
        // that a change inside the formatter is noticed too.
        QCOMPARE(row.value(u"amountText"_s).toString(), u"508,20 €"_s);
    }

    void boxesLargerThanOnePageAreReadWhole_data()
    {
        QTest::addColumn<bool>("secondPageFails");
        QTest::newRow("every page answers") << false;
        QTest::newRow("the second page fails") << true;
    }
    void boxesLargerThanOnePageAreReadWhole()
    {
        QFETCH(bool, secondPageFails);
        for (int i = 0; i < 505; ++i)
            addDocument(peppolBoxReceived(1, u"BULK-%1"_s.arg(i), u"2024-06-01T08:00:00.000000Z"_s));
        // The fault applies only when the query says page=2, so the first page is answered
        // normally and the load fails halfway.
        if (secondPageFails)
            m_backend.setFault(u"GET"_s, kPeppolInboxPath,
                Fault { .status = 500, .body = R"({"message":"Page indisponible."})", .queryKey = u"page"_s, .queryValue = u"2"_s });
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        if (secondPageFails) {
            // The failure shows, never the first page as if it were the whole box.
            QCOMPARE(f.state->error(), u"Page indisponible."_s);
            QVERIFY(f.state->inbox().isEmpty());
            QCOMPARE(requestCount(kPeppolInboxPath), 2);
            return;
        }
        QCOMPARE(f.state->inbox().size(), 511);
        QCOMPARE(f.state->inboxCount(), 511);
        QCOMPARE(requestCount(kPeppolInboxPath), 2);
        QCOMPARE(f.state->pendingCount(), 509);
    }

    void drawerFailureEndsTheSession()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        PeppolDetailDrawerState drawer;
        drawer.setDocument(f.state->inbox().first());
        drawer.setIncoming(true);
        // Set before setContext(), which makes the drawer start loading.
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/inbox/%1"_s.arg(f.state->inbox().first().id), Fault::unauthorized());
        // The drawer is declared after the fixture, so it is destroyed first and does not outlive
        // the context it points to.
        drawer.setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!(f.session.state() == SessionState::signedIn), 10000);
        QVERIFY(!drawer.hasError());
    }

    void drawerShowsTheFreshCopyAndHistory()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        PeppolDetailDrawerState drawer;
        const std::optional<PeppolDocument> doc = f.state->findRow(401);
        QVERIFY(doc);
        drawer.setDocument(*doc);
        drawer.setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!drawer.eventsLoading(), 10000);
        // Waiting for the history is enough: by the time it has ended the detailed copy is in as
        // well, and one request was enough to get it.
        QVERIFY(drawer.hasFresh());
        QCOMPARE(drawer.events().size(), 2);
        QVERIFY(!drawer.lines().isEmpty());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/peppol/inbox/401"_s).size(), 1);
    }

    // Without a loaded history, the one built from the row is written in the language of the moment and follows a change of it.
    void drawerHistoryFollowsTheLanguage()
    {
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        // With the history request failing, the drawer falls back on events it builds from the
        // row, so events() is not empty below.
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/documents/401/events"_s, Fault::json(500, QJsonObject {}));
        const std::optional<PeppolDocument> doc = f.state->findRow(401);
        QVERIFY(doc);
        PeppolDetailDrawerState drawer;
        drawer.setDocument(*doc);
        drawer.setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(!drawer.eventsLoading(), 10000);
        // A failed check returns from the test at once. The guard still restores French, because
        // the language belongs to one shared instance and the other tests compare French texts.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        QVERIFY(!drawer.events().isEmpty());
        QCOMPARE(drawer.events().first().toMap().value(u"title"_s).toString(), u"Reçu via Peppol"_s);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        // No new load takes place between the two titles: the same built history has to be
        // rewritten when the language changes.
        QCOMPARE(drawer.eventModel()->get(0).toMap().value(u"title"_s).toString(), u"Received via Peppol"_s);
    }

    void drawerLinesAndTotals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("descriptions");
        // Subtotal, VAT and total, in that order.
        QTest::addColumn<QStringList>("totals");
        // An empty lines list is passed over and the next source is tried. The totals follow from
        // the amount with tax: 121 less 21 of tax leaves 100.
        QTest::newRow("items after an empty lines list")
            << QByteArray("{'id':1,'amount':121,'tax_amount':21,'lines':[],'items':[{'name':'A','qty':'2,5'},{'description':'B','quantity':3}]}")
            << QStringList { u"A"_s, u"B"_s } << QStringList { u"100,00 €"_s, u"21,00 €"_s, u"121,00 €"_s };
        // The subtotal is given here and the VAT is not, so it is the difference: 50 less 40 gives
        // 10.
        QTest::newRow("embedded invoice lines win over invoice_lines")
            << QByteArray("{'id':1,'amount':50,'total_ht':40,'raw_payload':{'invoice':{'lines':[{'product_name':'L'}],'invoice_lines':[{'name':'IL'}]}}}")
            << QStringList { u"L"_s } << QStringList { u"40,00 €"_s, u"10,00 €"_s, u"50,00 €"_s };
        QTest::newRow("invoice_lines of the embedded invoice") << QByteArray("{'id':1,'amount':10,'raw_payload':{'invoice':{'invoice_lines':[{'name':'IL'}]}}}")
                                                               << QStringList { u"IL"_s } << QStringList { u"10,00 €"_s, u"0,00 €"_s, u"10,00 €"_s };
        QTest::newRow("credit note without VAT figures")
            << QByteArray("{'id':1,'is_credit_note':true,'amount':-72.6}") << QStringList {} << QStringList { u"72,60 €"_s, u"0,00 €"_s, u"-72,60 €"_s };
        QTest::newRow("taxes as a list count as absent") << QByteArray("{'id':1,'amount':121,'taxes':[{'rate':21}],'tax_amount':21}") << QStringList {}
                                                         << QStringList { u"121,00 €"_s, u"0,00 €"_s, u"121,00 €"_s };
    }
    void drawerLinesAndTotals()
    {
        QFETCH(QByteArray, json);
        PeppolDetailDrawerState drawer;
        // No context is set, so the drawer loads nothing and its lines and totals come from the
        // row alone.
        drawer.setDocument(PeppolDocument::fromJson(peppolBoxJson(json)));
        QStringList descriptions;
        for (const QVariant& line : drawer.lines())
            descriptions.append(line.toMap().value(u"description"_s).toString());
        QTEST(descriptions, "descriptions");
        const QVariantMap view = drawer.view();
        const QStringList totals { view.value(u"subtotalText"_s).toString(), view.value(u"vatText"_s).toString(), view.value(u"totalText"_s).toString() };
        QTEST(totals, "totals");
        QCOMPARE(PeppolDetailDrawerState::quantityText(2.5), u"2,5"_s);
        QCOMPARE(PeppolDetailDrawerState::quantityText(3), u"3"_s);
    }

    void demoModeAsksNothing()
    {
        // The first function tells whether the demo account is active, the second is told of each
        // document created. The demo is declared before the fixture because the state keeps a
        // pointer to it.
        PeppolDemoData demo([] { return true; }, [](qint64, const QString&) {});
        PeppolBoxFixture f(m_backend, prefsPath(), false, &demo);
        QVERIFY(f.started());
        // Clears what was recorded during start-up, so the final check covers the requests made
        // from here on.
        m_backend.clearRequests();
        QCOMPARE(f.ids(f.state->inbox()), (QList<qint64> { 9101, 9102, 9103 }));
        QCOMPARE(f.ids(f.state->outbox()), (QList<qint64> { 9201 }));
        QCOMPARE(f.state->pendingCount(), 2);
        QVERIFY(!f.state->polling());
        // A reset is shown at once.
        demo.reset();
        // Read straight after reset() without waiting, so the state has to take the demo's rows
        // over within that call.
        QCOMPARE(f.state->inbox().size(), 3);
        QVERIFY(m_backend.requests().isEmpty());
    }

    void demoImportCreatesOnlyOnTheDemoAccount()
    {
        bool active = false;
        QList<qint64> created;
        // Both functions hold references to the locals above, which therefore have to be declared
        // before the demo data.
        PeppolDemoData demo([&active] { return active; }, [&created](qint64 id, const QString&) { created.append(id); });
        PeppolBoxFixture f(m_backend, prefsPath());
        QVERIFY(f.started());
        // With the account inactive no document is made: the result is empty, the function above
        // is not called and no POST is sent.
        const std::optional<qint64> made = await(demo.simulateImport(*demo.pending(), &f.repositories));
        QVERIFY(!made);
        QVERIFY(created.isEmpty());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents"_s).size(), 0);
        // The row is marked imported all the same.
        QVERIFY(demo.pending()->raw.value(u"validated_at"_s).isString());
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// after it; without that its meta-object would be undefined at link time.
ORVANTIS_TEST_MAIN(TestPeppolBoxState)
#include "tst_peppol_box_state.moc"
