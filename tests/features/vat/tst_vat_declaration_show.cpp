// The VAT period page's state against the stand-in: the period found by slug in any case or by its exact token, the
// later of two with one slug, not found (with the franchise message), a failed detail that leaves the list record, the
// 401s of the list, the detail, the documents and the amounts that end the session; the documents read to their last
// page, sorted and split, with their amounts (a failed one replaced), searched and summed; leaving mid-fetch; the
// un-submit that counts only once the period is no longer submitted, "Montants recalculés." only after a good reload;
// the payment buttons of the page's views opening the form in their mode; and, as tables, the summary cards' figures
// and the payment card's deadline.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/vat/vat_declaration_show_state.h"
#include "features/vat/vat_payment_form.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vat_test_toasts.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_vat_declaration_show {

// Drives the page's state over HTTP against a backend created anew for each test. A load runs as a
// chain: the list of periods, the detail of the one found, the period's documents, then one
// request per document for its amounts. Tests set a fault on one of these paths before the request
// goes out, open a VatShowFixture on a slug and wait, since everything arrives asynchronously.
// Where a test needs a document's id, a first fixture loads the period without faults to learn it.
// The table tests at the end call the static functions directly, without a page.
const QString kShowVatPath = u"/api/mobile/vat-declarations"_s;

// A page state with its session, opened on one slug. The slug is set in the constructor, so it is
// in place before open() starts the load. The time limit goes to PageFixture; a test with a
// deliberately slow answer has to raise it.
struct VatShowFixture : PageFixture<VatDeclarationShowState> {
    VatShowFixture(StandInBackend& backend, const QString& prefsPath, const QString& slug, std::chrono::milliseconds timeLimit = 3000ms)
        : PageFixture(backend, prefsPath, timeLimit)
    {
        state->setSlug(slug);
    }
    /** Waits until the documents and all their amounts are in. */
    bool documentsComplete()
    {
        return QTest::qWaitFor(
            [this] {
                // The end of docsLoading() is not enough, because the amounts come in after the
                // documents; a footer is complete once its side's amounts have been settled. An
                // amount that failed counts as settled too, which aFailedAmountIsNotRead() relies
                // on.
                return !state->docsLoading() && state->documents() && state->salesFooter().value(u"complete"_s).toBool()
                    && state->purchasesFooter().value(u"complete"_s).toBool();
            },
            15000);
    }
};

// A document with just a type and an amount excluding VAT. The id is 1 for all of them, and the
// tax and the total keep their defaults, so a test that needs those sets them itself.
VatPeriodDocumentPtr vatShowDocument(qint64 type, double ht)
{
    auto document = std::make_shared<VatPeriodDocument>();
    document->summary.id = 1;
    document->summary.documentTypeId = type;
    DocumentTotals totals;
    totals.totalHt = ht;
    document->totals = totals;
    return document;
}

// The dialogs are attached once for the whole run and reset before each test, while the backend is
// replaced each time because tests add documents and faults to it.
class TestVatDeclarationShow : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // Each call names a new file, prefs1.ini, then prefs2.ini, so two fixtures in one test do not
    // share preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        m_dialogs.reset();
    }
    // The fixtures are locals of the test functions, so they are already gone when the backend
    // they refer to is destroyed.
    void cleanup() { m_backend.reset(); }

    void findsThePeriod_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("label"); // empty: not found
        QTest::newRow("slug in capitals") << u"2026-T4"_s << u"4e trimestre 2026"_s;
        QTest::newRow("exact token") << u"e93b47a1c05d2f18"_s << u"3e trimestre 2026"_s;
        // The token of the row above in capitals: a slug matches in any case, a token only
        // exactly.
        QTest::newRow("token in another case") << u"E93B47A1C05D2F18"_s << QString();
        QTest::newRow("unknown") << u"2019-t1"_s << QString();
    }
    void findsThePeriod()
    {
        QFETCH(QString, slug);
        QFETCH(QString, label);
        VatShowFixture f(*m_backend, prefsPath(), slug);
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        // An empty label in the table stands for "not found", which decides this check and the
        // branch below.
        QCOMPARE(f.state->notFound(), label.isEmpty());
        QCOMPARE(f.state->declaration() ? f.state->declaration()->label : QString(), label);
        if (label.isEmpty()) {
            // Without a period there are no documents to ask for, so their loading state must not
            // stay on.
            QVERIFY(!f.state->docsLoading());
            QCOMPARE(f.state->notFoundMessage(), u"Aucune période de TVA correspondante trouvée."_s);
        }
    }

    // "t1" and "T1" are the same slug once case is ignored, so the search has two candidates and
    // the second one must win.
    void theLaterOfTwoSlugsAndTheFranchise()
    {
        const QJsonArray periods { QJsonObject { { u"token"_s, u"a"_s }, { u"slug"_s, u"t1"_s }, { u"label"_s, u"Premier"_s } },
            QJsonObject { { u"token"_s, u"b"_s }, { u"slug"_s, u"T1"_s }, { u"label"_s, u"Second"_s } } };
        m_backend->setFault(u"GET"_s, kShowVatPath, Fault::json(200, QJsonObject { { u"periods"_s, periods } }));
        // The path ends in the second period's token, so it is that period's detail that fails and
        // "Second" can come only from the list.
        m_backend->setFault(u"GET"_s, kShowVatPath + u"/b"_s, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        VatShowFixture f(*m_backend, prefsPath(), u"t1"_s);
        QVERIFY(f.open());
        QCOMPARE(f.state->declaration()->label, u"Second"_s); // the failed detail leaves the list record
        QVERIFY(!f.state->hasError());

        // A new fault on the list path takes over from the first. The period is now missing for a
        // reason, and the message changes with it.
        m_backend->setFault(u"GET"_s, kShowVatPath, Fault::json(200, QJsonObject { { u"franchise"_s, true }, { u"periods"_s, QJsonArray {} } }));
        VatShowFixture g(*m_backend, prefsPath(), u"t1"_s);
        QVERIFY(g.open());
        QVERIFY(g.state->notFound());
        QCOMPARE(g.state->notFoundMessage(), u"Votre boutique relève de la franchise de TVA : aucune déclaration périodique n'est à déposer."_s);
    }

    // Two of the three failures come with status 200, so the status alone does not decide. The
    // server's own message is shown where there is one, and a fixed text when the body cannot be
    // parsed.
    void listFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Maintenance"_s } }) << u"Maintenance"_s;
        QTest::newRow("malformed") << Fault::raw(200, "[1,") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Non"_s } }) << u"Non"_s;
    }
    void listFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        m_backend->setFault(u"GET"_s, kShowVatPath, fault);
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        // A failed list ends the chain, so the documents must not be left loading.
        QVERIFY(!f.state->docsLoading());
    }

    // One row for each link of the loading chain: a 401 has to end the session wherever it occurs,
    // not just on the first request.
    void unauthorizedEndsTheSession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << kShowVatPath;
        // The path ends in the token of the period 2026-t4, the one the test opens.
        QTest::newRow("detail") << kShowVatPath + u"/5d08f2b6e4a9c731"_s;
        QTest::newRow("documents") << u"/api/mobile/documents"_s;
        QTest::newRow("an amount") << QString(); // the first sales document of the period, looked up below
    }
    void unauthorizedEndsTheSession()
    {
        QFETCH(QString, path);
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QString faulted = path;
        // An empty path cannot be filled in by the table, since the id is known only after a load.
        if (path.isEmpty()) {
            // The first document of the period, whatever its id.
            VatShowFixture probe(*m_backend, prefsPath(), u"2026-t4"_s);
            QVERIFY(probe.open());
            QVERIFY(probe.documentsComplete());
            faulted = u"/api/mobile/documents/"_s + QString::number(probe.state->documents()->sales.first()->summary.id);
        }
        // Set after the probe has finished; earlier, the probe itself would receive the 401 and
        // never complete.
        m_backend->setFault(u"GET"_s, faulted, Fault::unauthorized());
        // Handing over the context starts the load. What is awaited next is the end of the
        // session, not a loaded page.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void documentsToTheLastPageWithTheirAmounts()
    {
        // 120 more sales in the period: still one page of 500.
        const QJsonObject model = m_backend->data().record(u"documents"_s, 1);
        // The copies drop their id so that they do not all carry that of the model document.
        for (int i = 0; i < 120; ++i) {
            QJsonObject document = model;
            document.remove(u"id"_s);
            // The numbers run from FA-9000 to FA-9119, which the search further down depends on.
            document.insert(u"document_number"_s, u"FA-9%1"_s.arg(i, 3, 10, QLatin1Char('0')));
            // The days repeat after 28, so several sales share a date; the order check below
            // therefore accepts equal neighbours.
            document.insert(u"date"_s, u"2026-11-%1"_s.arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
            m_backend->data().insert(u"documents"_s, document);
        }
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        QVERIFY(f.documentsComplete());
        const QList<RecordedRequest> pages = m_backend->requestsTo(u"GET"_s, u"/api/mobile/documents"_s);
        // The 131 sales and 5 purchases fit in one page of 500, so a second request would be
        // superfluous.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).queryValue(u"limit"), u"500"_s);
        QCOMPARE(pages.at(0).queryValue(u"start_date"), u"2026-10-01"_s);
        QCOMPARE(pages.at(0).queryValue(u"end_date"), u"2026-12-31"_s);
        // 11 sales of the period's own plus the 120 added.
        QCOMPARE(f.state->documents()->sales.size(), 131);
        QCOMPARE(f.state->documents()->purchases.size(), 5);
        const QList<VatPeriodDocumentPtr>& sales = f.state->documents()->sales;
        for (qsizetype i = 1; i < sales.size(); ++i)
            QVERIFY(sales.at(i - 1)->summary.date <= sales.at(i)->summary.date);
        // The search ignores case and blanks around it; the count stays the side's, the sums the rows shown.
        f.state->setSalesSearch(u"  fa-90 "_s);
        // "fa-90" is found in FA-9000 to FA-9099, which makes 100; FA-9100 to FA-9119 fall out.
        QCOMPARE(f.state->salesFooter().value(u"shown"_s).toInt(), 100);
        QCOMPARE(f.state->salesFooter().value(u"count"_s).toInt(), 131);
        QCOMPARE(f.state->salesRows()->count(), 100);
        // The search is still active here, yet the card speaks of 131 invoices: the cards describe
        // the period, not the rows shown.
        const QVariantList cards = f.state->summaryCards();
        QVERIFY(cards.at(0).toMap().value(u"subtitle"_s).toString().startsWith(u"131 factures · taux moyen "_s));
    }

    // The fault column picks a failure that hits one page by its offset, while the other pages
    // answer normally.
    void documentsReadSideBySide_data()
    {
        QTest::addColumn<QString>("fault"); // "", "slow" or "fails", on a later page
        QTest::newRow("every page answers") << QString();
        QTest::newRow("the last page is slow") << u"slow"_s;
        QTest::newRow("a later page fails") << u"fails"_s;
    }
    void documentsReadSideBySide()
    {
        QFETCH(QString, fault);
        // 1,100 more sales in the period: with the period's own documents, three pages of 500.
        const QJsonObject model = m_backend->data().record(u"documents"_s, 1);
        QJsonArray documents = m_backend->data().list(u"documents"_s);
        // New ids start after the highest one in use, because the test later counts distinct ids
        // to find documents read twice.
        qint64 nextId = 0;
        for (const QJsonValue& document : std::as_const(documents))
            nextId = std::max(nextId, document.toObject().value(u"id"_s).toInteger());
        for (int i = 0; i < 1100; ++i) {
            QJsonObject document = model;
            document.insert(u"id"_s, ++nextId);
            document.insert(u"document_number"_s, u"FA-9%1"_s.arg(i, 4, 10, QLatin1Char('0')));
            document.insert(u"date"_s, u"2026-10-%1"_s.arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
            documents.append(document);
        }
        m_backend->data().setValue(u"documents"_s, documents);
        // Only the request with offset 1000 waits, for 5 seconds, and it then gets its real answer
        // because of passThrough.
        if (fault == u"slow"_s)
            m_backend->setFault(
                u"GET"_s, u"/api/mobile/documents"_s, Fault { .delayMs = 5000, .passThrough = true, .queryKey = u"offset"_s, .queryValue = u"1000"_s });
        // Only the request with offset 500 fails, so the first page and the last one still arrive.
        if (fault == u"fails"_s)
            m_backend->setFault(u"GET"_s, u"/api/mobile/documents"_s,
                Fault { .status = 500, .body = R"({"message":"Documents indisponibles."})", .queryKey = u"offset"_s, .queryValue = u"500"_s });
        // Time enough for the slow page.
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s, 15000ms);
        QVERIFY(f.open());
        if (fault == u"slow"_s) {
            // The first page's documents are in the tables while the last page is on its way.
            QTRY_VERIFY_WITH_TIMEOUT(f.state->salesRows()->count() > 0, 10000);
            // Rows may be shown while loading is still on, so a filled table does not mean the
            // period is complete.
            QVERIFY(f.state->docsLoading());
            QVERIFY(f.state->salesRows()->count() + f.state->purchaseRows()->count() <= 500);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->docsLoading(), 20000);
        const QList<RecordedRequest> pages = m_backend->requestsTo(u"GET"_s, u"/api/mobile/documents"_s);
        // 1,100 + 11 + 5 = 1,116 documents make pages of 500, 500 and 116. The count is the same
        // in the failing case: the last page is asked for although the middle one fails.
        QCOMPARE(pages.size(), 3);
        QStringList offsets;
        for (const RecordedRequest& page : pages) {
            QCOMPARE(page.queryValue(u"limit"), u"500"_s);
            QCOMPARE(page.queryValue(u"start_date"), u"2026-10-01"_s);
            offsets.append(page.queryValue(u"offset"));
        }
        // The first page is asked for before the others; those two may reach the backend in either
        // order, hence the sort below.
        QCOMPARE(offsets.first(), u"0"_s);
        offsets.sort();
        // The offsets are sorted as text, which puts "1000" before "500".
        QCOMPARE(offsets, (QStringList { u"0"_s, u"1000"_s, u"500"_s }));
        if (fault == u"fails"_s) {
            QCOMPARE(f.state->docsError(), u"Documents indisponibles."_s);
            // One missing page discards the whole set, since sums over part of a period would look
            // like real figures.
            QVERIFY(!f.state->documents().has_value());
            QCOMPARE(f.state->salesRows()->count(), 0); // never the first page as if it were the period
            return;
        }
        QVERIFY(!f.state->hasDocsError());
        QCOMPARE(f.state->documents()->sales.size(), 11 + 1100);
        QCOMPARE(f.state->salesRows()->count(), 11 + 1100);
        // The size alone would not reveal one document read twice and another skipped; distinct
        // ids do.
        QSet<qint64> ids;
        for (const VatPeriodDocumentPtr& document : f.state->documents()->sales)
            ids.insert(document->summary.id);
        QCOMPARE(ids.size(), 11 + 1100); // none twice, none skipped between the pages
    }

    // A document whose amounts cannot be read shows them "—" (never its list total in their place), as do the sums and
    // the rate of its side; the card says so, and a retry reads them.
    void aFailedAmountIsNotRead()
    {
        VatShowFixture probe(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(probe.open());
        QVERIFY(probe.documentsComplete());
        // The documents are sorted, so the first purchase here is also the first one in the second
        // fixture, where its amounts fail.
        const VatPeriodDocumentPtr first = probe.state->documents()->purchases.first();
        m_backend->setFault(u"GET"_s, u"/api/mobile/documents/"_s + QString::number(first->summary.id), Fault::json(500, QJsonObject {}));
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        QVERIFY(f.documentsComplete());
        const VatPeriodDocumentPtr failed = f.state->documents()->purchases.first();
        // Missing totals have two meanings, not yet read and failed; totalsNotRead tells them
        // apart.
        QVERIFY(!failed->totals);
        QVERIFY(failed->totalsNotRead);
        const VatDocumentRow row = f.state->purchaseRows()->values().at(0).value<VatDocumentRow>();
        QVERIFY(!row.hasTotals);
        QVERIFY(row.notRead);
        QVERIFY(f.state->purchasesFooter().value(u"notRead"_s).toBool());
        // The failure stays on its own side: the sales footer and the sales card keep their
        // figures.
        QVERIFY(!f.state->salesFooter().value(u"notRead"_s).toBool());
        const QVariantList cards = f.state->summaryCards();
        QVERIFY(cards.at(0).toMap().value(u"subtitle"_s).toString() != u"—"_s);
        QCOMPARE(cards.at(1).toMap().value(u"subtitle"_s).toString(), u"—"_s);
        // The fault has to go before the retry, or the same document would fail again.
        m_backend->clearFaults();
        f.state->retryDocs();
        // retryDocs() returns before anything is read, so the test waits for the totals of the
        // very document that failed.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->documents() && f.state->documents()->purchases.first()->totals, 15000);
        QVERIFY(!f.state->documents()->purchases.first()->totalsNotRead);
        QVERIFY(f.documentsComplete());
        QVERIFY(!f.state->purchasesFooter().value(u"notRead"_s).toBool());
    }

    // Destroys the page while its first batch of amounts is held up, then checks that no request
    // follows. The requests recorded by the backend are the evidence, as the state itself no
    // longer exists.
    void leavingMidFetchStopsTheBatches()
    {
        // The first batch waits on the period's first document; the page goes meanwhile.
        VatShowFixture probe(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(probe.open());
        QVERIFY(probe.documentsComplete());
        const QList<VatPeriodDocumentPtr> sales = probe.state->documents()->sales;
        const QList<VatPeriodDocumentPtr> purchases = probe.state->documents()->purchases;
        // The batches follow the date over both sides together, so the earliest document may be a
        // purchase; on equal dates the sale is taken.
        const VatPeriodDocumentPtr first = sales.first()->summary.date <= purchases.first()->summary.date ? sales.first() : purchases.first();
        // Slow enough that the first batch still waits when the test looks, however loaded the machine.
        const int slowMs = TestLimits::beyond();
        m_backend->setFault(u"GET"_s, u"/api/mobile/documents/"_s + QString::number(first->summary.id), Fault::delay(slowMs));
        // The probe has read all the amounts already; its requests would spoil the count below.
        m_backend->clearRequests();
        QElapsedTimer clock;
        // Started before the page opens, so the delay, which begins later, is covered by the
        // margin added in the final wait.
        clock.start();
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        QTRY_VERIFY_WITH_TIMEOUT(f.state->documents().has_value(), 10000);
        // The slash at the end of the prefix keeps the request for the list of documents out of
        // the count.
        const auto detailReads = [this] {
            qsizetype count = 0;
            for (const RecordedRequest& request : m_backend->requests())
                count += request.method == u"GET"_s && request.path.startsWith(u"/api/mobile/documents/"_s) ? 1 : 0;
            return count;
        };
        // The requests of one batch go out together, and the next batch waits for the slowest of
        // them, so the count rests at kBatch.
        QTRY_COMPARE_WITH_TIMEOUT(detailReads(), qsizetype(VatPeriodDocuments::kBatch), 5000);
        // Leaves the page: the state is destroyed with a batch still on its way.
        f.state.reset();
        // Past the slow answer, with a margin: the batch on its way completes on the backend; no further batch starts.
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > slowMs + 700, slowMs + 10000);
        QCOMPARE(detailReads(), qsizetype(VatPeriodDocuments::kBatch));
    }

    // Neither an error nor a success answer is taken at its word; what counts is whether the
    // period is still submitted afterwards.
    void unsubmitCountsOnlyWhenNoLongerSubmitted_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << Fault::json(422, QJsonObject { { u"message"_s, u"Cette déclaration a déjà été envoyée."_s } })
                                 << u"Cette déclaration a déjà été envoyée."_s;
        // The fault answers in place of the backend, whose period therefore stays submitted. The
        // page finds that out when it reads the period again and reports it despite the 200.
        QTest::newRow("accepted, still submitted") << Fault::json(200, QJsonObject { { u"success"_s, true } })
                                                   << u"La déclaration est toujours soumise : le serveur ne l'a pas désoumise."_s;
    }
    void unsubmitCountsOnlyWhenNoLongerSubmitted()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        const QString submit = kShowVatPath + u"/8e27d4b1f95c0a63/submit"_s; // 2025 Q2: submitted, not paid
        m_backend->setFault(u"POST"_s, submit, fault);
        VatShowFixture f(*m_backend, prefsPath(), u"2025-t2"_s);
        QVERIFY(f.open());
        QVERIFY(f.state->header().value(u"canUnsubmit"_s).toBool());
        QVERIFY(!f.state->payment().value(u"shown"_s).toBool()); // an unpaid refund without advance payments
        // The confirmation dialog is answered with yes; without that the request would not be
        // sent.
        m_dialogs.answer = true;
        // Connected before the action starts, so its end cannot be missed.
        QSignalSpy finished(f.state.get(), &VatDeclarationShowState::actionFinished);
        f.state->unsubmit();
        QVERIFY(finished.wait(10000));
        QCOMPARE(vatLastToast(), toast);
        QVERIFY(!f.state->busy());
        // One press sends one request; a refusal is not followed by a second attempt.
        QCOMPARE(m_backend->requestsTo(u"POST"_s, submit).size(), 1);
    }

    void recalculateToastsOnlyAfterAGoodReload()
    {
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        QVERIFY(f.documentsComplete());
        QSignalSpy finished(f.state.get(), &VatDeclarationShowState::actionFinished);
        // The fault is on the list, not on the recalculation: that one succeeds, and it is the
        // reload after it that fails.
        m_backend->setFault(u"GET"_s, kShowVatPath, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        // The last toast may come from an earlier test, so the check below is that it has not
        // changed, not that there is none.
        const QString before = vatLastToast();
        f.state->recalculate();
        QVERIFY(finished.wait(10000));
        QVERIFY(f.state->hasError());
        QCOMPARE(vatLastToast(), before);
        m_backend->clearFaults();
        f.state->recalculate();
        // The spy still holds the first signal, but wait() returns only on a new one, so this
        // covers the second run.
        QVERIFY(finished.wait(10000));
        QCOMPARE(vatLastToast(), u"Montants recalculés."_s);
        QVERIFY(f.state->shown());
    }

    // The footer counts the documents as the period's VAT figures do: a cancelled one not at all, a credit note against
    // the invoices (signed by the backend or not); beside an invoice of 100 / 21 / 121.
    void footerCountsWhatTheCardCounts_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("amount"); // excl. VAT; the VAT is 21 % of it
        QTest::addColumn<double>("ht");
        QTest::addColumn<double>("vat");
        // The plain case: 100 + 50 = 150, with a VAT of 21 + 10.5 = 31.5.
        QTest::newRow("another invoice") << qint64(2) << u"sent"_s << 50.0 << 150.0 << 31.5;
        QTest::newRow("a cancelled invoice") << qint64(2) << u"cancelled"_s << 50.0 << 100.0 << 21.0;
        // The status may also arrive as the French label, and it must exclude the document just as
        // the code does.
        QTest::newRow("cancelled, as a label") << qint64(1) << u"Annulé"_s << 50.0 << 100.0 << 21.0;
        // 100 - 20 = 80, with a VAT of 21 - 4.2 = 16.8.
        QTest::newRow("a credit note") << qint64(5) << u"sent"_s << 20.0 << 80.0 << 16.8;
        // The note arrives as -20 and still gives 80. Subtracting it as it stands would give 120,
        // so its size is what is taken off.
        QTest::newRow("a credit note signed by the backend") << qint64(5) << u"sent"_s << -20.0 << 80.0 << 16.8;
        QTest::newRow("a cancelled credit note") << qint64(5) << u"cancelled"_s << 20.0 << 100.0 << 21.0;
    }
    void footerCountsWhatTheCardCounts()
    {
        QFETCH(qint64, type);
        QFETCH(QString, status);
        QFETCH(double, amount);
        QFETCH(double, ht);
        QFETCH(double, vat);
        // Derives the VAT and the total from the amount, since vatShowDocument() fills in neither.
        const auto document = [](qint64 type, const QString& status, double ht) {
            VatPeriodDocumentPtr out = vatShowDocument(type, ht);
            out->summary.status = status;
            out->totals->totalTax = ht * 0.21;
            out->totals->total = ht * 1.21;
            return out;
        };
        const QList<VatPeriodDocumentPtr> side { document(2, u"paid"_s, 100.0), document(type, status, amount) };
        // The same list serves as the rows shown and as the whole side, as when no search is
        // active.
        const VatDocumentSums sums = VatPeriodDocuments::sums(side, side);
        // Compared as Decimal, so the sums must match exactly; a rounding remainder from adding
        // doubles would show up here.
        QCOMPARE(sums.ht, Decimal::fromDouble(ht).value());
        QCOMPARE(sums.vat, Decimal::fromDouble(vat).value());
        QCOMPARE(sums.ttc, Decimal::fromDouble(ht + vat).value());
    }

    // The header's "Marquer payée" and the payment card's buttons open the payment form in their mode, pressed in the
    // page's own views over the period.
    void paymentButtonsOpenTheForm_data()
    {
        // Each period is in a state that offers its button: unpaid, open for advances, or already
        // paid. The mode goes through the table as an int because the dialog's property is read
        // back as one.
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        QTest::newRow("mark paid") << u"2026-t3"_s << u"vatShowMarkPaid"_s << int(VatPaymentMode::MarkPaid);
        QTest::newRow("advance") << u"2026-t4"_s << u"vatAddAdvance"_s << int(VatPaymentMode::Advance);
        QTest::newRow("update, once paid") << u"2026-t2"_s << u"vatEditPayment"_s << int(VatPaymentMode::Update);
    }
    void paymentButtonsOpenTheForm()
    {
        QFETCH(QString, slug);
        QFETCH(QString, button);
        QFETCH(int, mode);
        VatShowFixture f(*m_backend, prefsPath(), slug);
        QVERIFY(f.open());
        QmlScene scene(800, 600);
        // pageState starts as null and is set once the scene has loaded, so both views also have
        // to cope with having no state.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Vat\nColumn {\n    property VatDeclarationShowState pageState: null\n"
                            "    width: 800\n    VatShowHeader { width: parent.width; pageState: parent.pageState }\n"
                            "    VatPaymentCard { width: parent.width; pageState: parent.pageState }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        scene.root()->setProperty("pageState", QVariant::fromValue(f.state.get()));
        // The views update through bindings after the state is set, so the button may take a
        // moment to become visible.
        QTRY_VERIFY(findVisibleItem(scene.root(), button));
        // Invokes the clicked signal directly, which spares the test any mouse coordinates.
        QVERIFY(QMetaObject::invokeMethod(findVisibleItem(scene.root(), button), "clicked"));
        // The dialog is caught by m_dialogs, which records the properties it was opened with; the
        // mode is read from there.
        QTRY_COMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.modalProperties.value(u"mode"_s).toInt(), mode);
    }

    void webOnlyActionsStayFourSeconds()
    {
        VatShowFixture f(*m_backend, prefsPath(), u"2026-t4"_s);
        QVERIFY(f.open());
        // The actions are pointers to member functions, so both go through the same checks.
        for (const auto& action : { &VatDeclarationShowState::share, &VatDeclarationShowState::downloadZip }) {
            // Created before the action, so that last() refers to a toast raised by this action
            // and not by the one before.
            const ToastsSince since;
            (f.state.get()->*action)();
            QVERIFY(since.last().message.contains(u"n'est pas encore disponible dans l'application"_s));
            QVERIFY(since.last().timer);
            QCOMPARE(since.last().timer->interval(), 4000);
        }
    }

    // Amounts are chosen so that the rates come out round. The VAT comes from the period and the
    // base from the documents, so each rate joins two sources.
    void summaryCards_data()
    {
        QTest::addColumn<double>("collected");
        QTest::addColumn<double>("deductible");
        QTest::addColumn<QList<double>>("sales"); // amounts excl. VAT
        QTest::addColumn<QList<double>>("purchases");
        QTest::addColumn<QString>("salesLine");
        QTest::addColumn<QString>("purchasesLine");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("balanceTitle");
        // 100 / 476.19 and 230 / 1,095.24 both round to 21 %. The deduction is 230 % of the VAT
        // collected, above the limit, so it is written as a multiple, 2,3 ×.
        QTest::newRow("deduction above 150 %") << 100.0 << 230.0 << QList<double> { 476.19 } << QList<double> { 1000.0, 95.24 }
                                               << u"1 facture · taux moyen 21 %"_s << u"2 achats · 21 % du HT récupéré"_s << u"soit 2,3 × la collectée"_s
                                               << u"Montant à récupérer"_s;
        // At exactly 150 % the percentage is still used. Without purchases the rate is 0 % rather
        // than a division by zero, and zero takes the singular, "0 achat".
        QTest::newRow("exactly 150 %") << 100.0 << 150.0 << QList<double> { 400.0, 100.0 } << QList<double> {} << u"2 factures · taux moyen 20 %"_s
                                       << u"0 achat · 0 % du HT récupéré"_s << u"(150 % de la collectée)"_s << u"Montant à récupérer"_s;
        // With nothing collected there is no ratio to give, so the second line is empty; a balance
        // of zero has its own title.
        QTest::newRow("nothing collected") << 0.0 << 0.0 << QList<double> {} << QList<double> {} << u"0 facture · taux moyen 0 %"_s
                                           << u"0 achat · 0 % du HT récupéré"_s << QString() << u"Solde neutre"_s;
        // 205 / 1,000 gives 20,5 %, written with a comma, and 41 / 205 gives 20 %. More collected
        // than deductible means an amount to pay.
        QTest::newRow("to pay, one decimal") << 205.0 << 41.0 << QList<double> { 1000.0 } << QList<double> { 200.0 } << u"1 facture · taux moyen 20,5 %"_s
                                             << u"1 achat · 20,5 % du HT récupéré"_s << u"(20 % de la collectée)"_s << u"Montant à payer à l'État"_s;
    }
    void summaryCards()
    {
        QFETCH(double, collected);
        QFETCH(double, deductible);
        QFETCH(QList<double>, sales);
        QFETCH(QList<double>, purchases);
        QFETCH(QString, salesLine);
        QFETCH(QString, purchasesLine);
        QFETCH(QString, second);
        QFETCH(QString, balanceTitle);
        VatDeclaration period;
        period.vatCollected = collected;
        period.vatDeductible = deductible;
        VatPeriodDocuments documents;
        for (double ht : sales)
            documents.sales.append(vatShowDocument(2, ht));
        for (double ht : purchases)
            documents.purchases.append(vatShowDocument(7, ht));
        // The documents carry no VAT of their own here, so a rate computed from their tax instead
        // of the period's would not match.
        const QVariantList cards = VatDeclarationShowState::summaryCardsOf(period, &documents, false);
        QCOMPARE(cards.at(0).toMap().value(u"subtitle"_s).toString(), salesLine);
        QCOMPARE(cards.at(1).toMap().value(u"subtitle"_s).toString(), purchasesLine);
        QCOMPARE(cards.at(1).toMap().value(u"second"_s).toString(), second);
        QCOMPARE(cards.at(2).toMap().value(u"title"_s).toString(), balanceTitle);
        // The amount has no sign, and the title tells the direction: 100 - 230 is shown as 130 to
        // recover.
        QCOMPARE(cards.at(2).toMap().value(u"amount"_s).toDouble(), std::abs(collected - deductible));
        // The same documents with the loading flag set: the flag wins, and no figure is shown even
        // though the data is there.
        const QVariantList loading = VatDeclarationShowState::summaryCardsOf(period, &documents, true);
        QCOMPARE(loading.at(0).toMap().value(u"subtitle"_s).toString(), u"…"_s);
        // Documents whose load failed: neither a count nor a rate.
        const QVariantList notRead = VatDeclarationShowState::summaryCardsOf(period, nullptr, false);
        QCOMPARE(notRead.at(0).toMap().value(u"subtitle"_s).toString(), u"—"_s);
        QCOMPARE(notRead.at(1).toMap().value(u"subtitle"_s).toString(), u"—"_s);
    }

    // Zero days is still on time and reads J-0; lateness starts at -1 and is written without the
    // minus sign. Once paid, the number of days no longer matters.
    void paymentDeadline_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 days ahead") << 3 << false << u"20/01/2027 (J-3)"_s;
        QTest::newRow("due today") << 0 << false << u"20/01/2027 (J-0)"_s;
        QTest::newRow("2 days late") << -2 << false << u"20/01/2027 (en retard de 2 j)"_s;
        QTest::newRow("paid: the date alone") << -2 << true << u"20/01/2027"_s;
    }
    void paymentDeadline()
    {
        QFETCH(int, days);
        QFETCH(bool, paid);
        QFETCH(QString, text);
        VatDeclaration period;
        period.deadlineDate = QDateTime(QDate(2027, 1, 20), QTime(0, 0));
        // The number of days is given, not worked out from today's date, so the result does not
        // depend on when the test runs.
        period.daysUntilDeadline = days;
        period.paid = paid;
        QCOMPARE(VatDeclarationShowState::deadlineText(period), text);
    }
};

ORVANTIS_TEST_MAIN(TestVatDeclarationShow)
} // namespace tst_vat_declaration_show
#include "tst_vat_declaration_show.moc"
