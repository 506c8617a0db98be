// The supporting documents page's state against the stand-in (30 documents, four current accounts, three lines to
// assign): the feed and its counters, the pagination threshold, a page past the last one, search and category,
// web-only mode on 404 or 405 (lines from the bank, also when they cannot be read), load failures and the 401, an
// answer overtaken by a newer load, the upload flag; the actions: deletion, assignment, accounts, forms, refusals.

#include "answered_dialogs.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "features/supporting_documents/supporting_documents_page_state.h"
#include "generated_supporting_documents.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_supporting_documents_page {

// Also the stem of the other addresses: the tests append "/" and an id for a deletion, or
// "/assign" for an assignment. GET requests to this exact path are counted as loads of the page.
const QString kFeed = u"/api/mobile/supporting-documents"_s;
// Read in web-only mode, where the lines to assign cannot come from the feed.
const QString kBankLines = u"/api/mobile/bank-sync/transactions"_s;

// Gives the newest message, or an empty text when there is none. The toasts belong to one shared
// instance, so a message from an earlier test may still be there; a test that expects no toast has
// to compare with the text read beforehand.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** A feed answer of `total` documents (one row given), as the backend pages it. */
Fault feedOf(int total, int page = 1, int lastPage = 1)
{
    const QJsonObject document { { u"id"_s, 1 }, { u"label"_s, u"Reçu"_s }, { u"category"_s, u"other"_s } };
    // The single row stays the same whatever the total, and per_page stays 25 whatever size was
    // asked, so a test using this answer varies the total alone. Accounts and lines to assign are
    // empty.
    return Fault::json(200,
        QJsonObject { { u"documents"_s,
                          QJsonObject { { u"data"_s, QJsonArray { document } }, { u"total"_s, total }, { u"current_page"_s, page },
                              { u"last_page"_s, lastPage }, { u"per_page"_s, 25 } } },
            { u"accounts"_s, QJsonArray {} }, { u"pending"_s, QJsonArray {} }, { u"stats"_s, QJsonObject { { u"documents_count"_s, total } } } });
}

// Adds to the common page fixture what these tests read often. Tests that need to watch the first
// load, or whose first load does not end, call setContext themselves instead of start().
struct SdPageFixture : PageFixture<SupportingDocumentsPageState> {
    using PageFixture::PageFixture;
    bool start() { return open(); }
    /** Runs a change that reloads and waits for that load. */
    template <class F> bool reloadAfter(F change) { return settle(&SupportingDocumentsPageState::loaded, change); }
    // The values come in the order of the cards: documents, documents total, current account
    // receivable, to assign. Tests rely on it when they take first() for the document count and
    // last() for the lines.
    [[nodiscard]] QStringList kpiValues() const
    {
        QStringList out;
        for (const QVariant& kpi : state->kpis())
            out.append(kpi.toMap().value(u"value"_s).toString());
        return out;
    }
    // Same order as the values, so index 2 is the subtitle with the number of current accounts.
    [[nodiscard]] QStringList kpiSubtitles() const
    {
        QStringList out;
        for (const QVariant& kpi : state->kpis())
            out.append(kpi.toMap().value(u"subtitle"_s).toString());
        return out;
    }
};

class TestSupportingDocumentsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter grows before use, giving prefs1.ini, prefs2.ini and so on. With a file of its
    // own, a page cannot pick up preferences left by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Valid only between init() and cleanup(); outside them the pointer is null.
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the tests, which would otherwise wait for
    // dialogs nobody answers.
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each test and each table row. The documents are added before the backend starts,
    // so the first request already finds them. The dialogs live for the whole run while tests
    // compare their count with fixed numbers, hence the reset.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        addGeneratedSupportingDocuments(m_backend->data());
        QVERIFY(m_backend->start() > 0);
        m_dialogs.reset();
    }
    // The page is a local of the test and is gone by now, so the backend outlives everything that
    // talks to it.
    void cleanup() { m_backend.reset(); }

    // The key figures follow a language chosen while the page is shown: their labels and the accounts' count.
    void keyFiguresFollowTheLanguage()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The language is shared by the whole run and the other tests compare French texts. The
        // guard restores it even when a failed check returns early, and since it was created after
        // the page, it runs while the page still exists.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        QSignalSpy changed(f.state.get(), &SupportingDocumentsPageState::changed);
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        // The page has to announce the change by itself; without the signal, a view would keep the
        // old labels until the next load.
        QVERIFY(!changed.isEmpty());
        QStringList labels;
        for (const QVariant& kpi : f.state->kpis())
            labels.append(kpi.toMap().value(u"label"_s).toString());
        QCOMPARE(labels, (QStringList { u"Documents"_s, u"Documents total"_s, u"Current account receivable"_s, u"To assign"_s }));
        QCOMPARE(f.kpiSubtitles().at(2), u"4 current accounts"_s);
    }

    void loadsTheFeedWithItsCounters()
    {
        SdPageFixture f(backend(), prefsPath());
        // The state counts as loading from its construction, before any request is sent.
        QVERIFY(f.state->loading());
        // 0 is the value while no answer has settled the mode; a first load that fails leaves it
        // there as well.
        QCOMPARE(f.state->availabilityValue(), 0);
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->availability(), SupportingDocumentsPageState::Availability::Available);
        const QList<RecordedRequest> requests = backend().requestsTo(u"GET"_s, kFeed);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().queryValue(u"page"), u"1"_s);
        QCOMPARE(requests.first().queryValue(u"per_page"), u"25"_s);
        // An empty search leaves the parameter out altogether and does not send it with no value.
        QVERIFY(!requests.first().rawQuery.contains(u"q="_s));
        // The 30 documents split into 25 on this page and 5 on the second.
        QCOMPARE(f.state->documents().size(), 25);
        QCOMPARE(f.state->total(), 30);
        QVERIFY(f.state->showPagination());
        QCOMPARE(f.state->accounts().size(), 4);
        QCOMPARE(f.state->pendingLines().size(), 3);
        QCOMPARE(f.kpiValues().first(), u"30"_s);
        QCOMPARE(f.kpiSubtitles(), QStringList({ QString(), QString(), u"4 comptes courants"_s, QString() }));
        QCOMPARE(f.kpiValues().last(), u"3"_s);
        // Says which empty text would apply, judged by the filters and not by the rows: it is
        // "empty" here although 25 documents are shown.
        QCOMPARE(f.state->emptyKind(), u"empty"_s);
        QVERIFY(f.state->revealCounter() > 0);
    }

    // The limit is a fixed 25 and does not follow the chosen page size: 26 documents at 100 a page
    // fit on one page, yet the pagination stays.
    void paginationShowsPast25_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<bool>("shown");
        QTest::newRow("25") << 25 << 25 << false;
        QTest::newRow("26") << 26 << 25 << true;
        QTest::newRow("26 at 50 a page") << 26 << 50 << true;
        QTest::newRow("26 at 100 a page") << 26 << 100 << true;
    }
    void paginationShowsPast25()
    {
        QFETCH(int, total);
        QFETCH(int, pageSize);
        QFETCH(bool, shown);
        backend().setFault(u"GET"_s, kFeed, feedOf(total));
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The page starts at 25, so only another size is a change that brings a reload to wait
        // for.
        if (pageSize != 25)
            QVERIFY(f.reloadAfter([&] { f.state->setPerPage(pageSize); }));
        QCOMPARE(f.state->showPagination(), shown);
        QCOMPARE(f.state->page(), 1);
    }

    // With 30 documents at 25 a page there are two pages. Asking for the third gives an answer
    // whose last page is 2, and the state then asks for that one by itself: three requests in all,
    // counting the first load.
    void aPagePastTheLastLoadsTheLast()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QSignalSpy loaded(f.state.get(), &SupportingDocumentsPageState::loaded);
        f.state->setPage(3);
        // One signal is awaited, and it must already find page 2 with its five rows; the answer
        // for page 3 is not shown in between.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->page(), 2);
        QCOMPARE(f.state->documents().size(), 5);
        const QList<RecordedRequest> requests = backend().requestsTo(u"GET"_s, kFeed);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(1).queryValue(u"page"), u"3"_s);
        QCOMPARE(requests.at(2).queryValue(u"page"), u"2"_s);
    }

    void searchAndCategory()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Leaves the first page on purpose, so that the return to page 1 after choosing a category
        // can be seen.
        QVERIFY(f.reloadAfter([&] { f.state->setPage(2); }));
        QVERIFY(f.reloadAfter([&] { f.state->setCategory(u"fine"_s); }));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(backend().requestsTo(u"GET"_s, kFeed).last().queryValue(u"category"), u"fine"_s);
        QCOMPARE(f.state->documents().size(), 2);
        // A filter is set, so the kind is "noResults" even though two documents match.
        QCOMPARE(f.state->emptyKind(), u"noResults"_s);
        // An empty key removes the category filter, and the empty state goes back to its
        // unfiltered kind.
        QVERIFY(f.reloadAfter([&] { f.state->setCategory(QString()); }));
        QCOMPARE(f.state->emptyKind(), u"empty"_s);
        // Blanks only: no search term is sent, but it counts as a filter for the empty state.
        QVERIFY(f.reloadAfter([&] { f.state->setSearch(u"   "_s); }));
        QVERIFY(!backend().requestsTo(u"GET"_s, kFeed).last().rawQuery.contains(u"q="_s));
        QCOMPARE(f.state->emptyKind(), u"noResults"_s);
        QVERIFY(f.reloadAfter([&] { f.state->setSearch(u"parking"_s); }));
        QCOMPARE(backend().requestsTo(u"GET"_s, kFeed).last().queryValue(u"q"), u"parking"_s);
        QCOMPARE(f.state->documents().size(), 2);
    }

    // Both statuses mean that the server does not offer the feed. The last row makes the bank
    // lines fail too, which must leave the page in the same mode with zero lines and no error.
    void webOnlyMode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("bankLinesFail");
        QTest::addColumn<int>("lines");
        QTest::newRow("404") << 404 << false << 4;
        QTest::newRow("405") << 405 << false << 4;
        QTest::newRow("404, bank lines unreadable") << 404 << true << 0;
    }
    void webOnlyMode()
    {
        QFETCH(int, status);
        QFETCH(bool, bankLinesFail);
        QFETCH(int, lines);
        backend().setFault(u"GET"_s, kFeed, Fault::json(status, QJsonObject { { u"message"_s, u"Not found"_s } }));
        if (bankLinesFail)
            backend().setFault(u"GET"_s, kBankLines, Fault::json(500, QJsonObject {}));
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->webOnly());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->pendingLines().size(), lines);
        // The first three figures show a dash and not 0, because they are unknown; only the lines
        // to assign can be counted in this mode.
        QCOMPARE(f.kpiValues(), QStringList({ u"-"_s, u"-"_s, u"-"_s, QString::number(lines) }));
        QCOMPARE(f.kpiSubtitles(), QStringList({ u"Version web"_s, u"Version web"_s, u"Version web"_s, u"Lignes bancaires « compte courant »"_s }));
        QVERIFY(!f.state->showPagination());
        QCOMPARE(f.state->emptyKind(), u"webOnly"_s);
        // Search, category and the account form are web-only: nothing is sent.
        f.state->setSearch(u"parking"_s);
        f.state->setCategory(u"fine"_s);
        f.state->newAccount();
        QCOMPARE(lastToast(), u"Nouveau compte courant : Disponible uniquement sur la version web."_s);
        QCOMPARE(m_dialogs.opened, 0);
        // An account is chosen first, so that the missing choice cannot be what stops the
        // assignment: only the mode can. Without lines there is nothing to assign.
        if (lines > 0) {
            f.state->chooseAccount(9101, 901);
            f.state->assign(9101);
        }
        // One request is the first load alone, so neither the search nor the category asked for
        // the feed again.
        QCOMPARE(backend().requestsTo(u"GET"_s, kFeed).size(), 1);
        QCOMPARE(backend().requestsTo(u"POST"_s, kFeed + u"/assign"_s).size(), 0);
        f.state->openWeb();
        // The opener records the address in place of opening a browser.
        QCOMPARE(f.opener.opened.size(), 1);
        QVERIFY(f.opener.opened.first().toString().endsWith(u"/supporting-documents"_s));
        // The upload still opens, in its web-only form.
        m_dialogs.answer = QVariant();
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        f.state->upload();
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_dialogs.modalProperties.value(u"documentsApiAvailable"_s).toBool(), false);
    }

    // The server's own message wins when it can be read, in a 500 as in a 200 that says success is
    // false. An unreadable body and a time-out have no such message and fall back on fixed texts.
    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } }) << u"Serveur en maintenance"_s;
        QTest::newRow("malformed") << Fault::raw(200, "{not json") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusé"_s } }) << u"Refusé"_s;
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"Impossible de charger les pièces justificatives."_s;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, kFeed, fault);
        m_dialogs.answer = QVariant();
        // Short limits are used only for the row that delays its answer. The others keep generous
        // ones, so a slow machine cannot turn their failure into a time-out.
        SdPageFixture f(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        f.state->setUploadOnStart(true);
        // Opening succeeds although the load fails: a failed load also counts as finished.
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        // The failure tells nothing about the mode, so it is neither available nor web-only, and
        // the forms stay closed until it is known.
        QCOMPARE(f.state->availabilityValue(), 0);
        // Only a 401 ends the session; these failures leave the user signed in.
        QVERIFY(f.session.state() == SessionState::signedIn);
        // The upload asked for by the address opens nothing while the mode is unknown.
        f.state->newAccount();
        QCOMPARE(m_dialogs.opened, 0);
        backend().clearFaults();
        // The limits are widened before the reload, otherwise the time-out row could fail again on
        // a normal answer.
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QVERIFY(f.reloadAfter([&] { f.state->reload(true); }));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->total(), 30);
    }

    // With the filters unchanged, the earlier figures still describe the same feed, so they stay
    // beside the error, and the mode already found is kept.
    void aFailedReloadKeepsTheCounters()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        backend().setFault(u"GET"_s, kFeed, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QVERIFY(f.reloadAfter([&] { f.state->reload(false); }));
        QVERIFY(f.state->hasError());
        QCOMPARE(f.kpiValues().first(), u"30"_s);
        QCOMPARE(f.state->availability(), SupportingDocumentsPageState::Availability::Available);
    }

    // A search or a category whose feed fails shows no current accounts of the earlier answer; the next answer brings them back.
    void aFailedSearchOrCategoryShowsNoAccountsOfBefore_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("search, dropped") << true << Fault::drop();
        QTest::newRow("category, cut-off body") << false << Fault::raw(200, "{\"documents\": [");
    }
    void aFailedSearchOrCategoryShowsNoAccountsOfBefore()
    {
        QFETCH(bool, search);
        QFETCH(Fault, fault);
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The text is read from the page and checked to name accounts, so that finding it empty
        // later proves it was cleared.
        const QString accounts = f.kpiSubtitles().at(2);
        QVERIFY(accounts.contains(u"compte"_s));
        backend().setFault(u"GET"_s, kFeed, fault);
        QVERIFY(f.reloadAfter([&] { search ? f.state->setSearch(u"parking"_s) : f.state->setCategory(u"fine"_s); }));
        QVERIFY(f.state->hasError());
        QCOMPARE(f.kpiSubtitles().at(2), QString());
        backend().clearFaults();
        // The search or category is still set for this reload; the accounts' text must
        // nevertheless equal the one from before the filter.
        QVERIFY(f.reloadAfter([&] { f.state->reload(false); }));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.kpiSubtitles().at(2), accounts);
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"GET"_s, kFeed, Fault::unauthorized());
        SdPageFixture f(backend(), prefsPath());
        // start() is not used because this load does not end in the usual way: loading is still
        // true at the end of the test.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->loading()); // the skeletons stay as they are
    }

    void anOvertakenAnswerIsDropped()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The first search answers at once, the second late: only the later search shows.
        Fault slow = Fault::delay(700);
        slow.queryKey = u"q"_s;
        slow.queryValue = u"parking"_s;
        backend().setFault(u"GET"_s, kFeed, slow);
        QSignalSpy loaded(f.state.get(), &SupportingDocumentsPageState::loaded);
        f.state->setSearch(u"cotisation"_s);
        f.state->setSearch(u"parking"_s);
        // Two searches must give two signals. Checking after the first would look at the state
        // before the late answer had arrived.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 10000);
        QCOMPARE(f.state->search(), u"parking"_s);
        QCOMPARE(f.state->documents().size(), 2);
        // The count alone could match by chance, so each row must also belong to the later search.
        for (const QVariant& row : f.state->documents())
            QVERIFY(row.toMap().value(u"label"_s).toString().contains(u"parking"_s, Qt::CaseInsensitive));
    }

    void theUploadFlagOpensTheFormOnceLoaded()
    {
        m_dialogs.answer = true;
        SdPageFixture f(backend(), prefsPath());
        // The flag and the spy have to be in place before setContext starts the load, because the
        // form opens as soon as the feed is in.
        f.state->setUploadOnStart(true);
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        f.state->setContext(&f.context);
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.modalProperties.value(u"documentsApiAvailable"_s).toBool(), true);
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kFeed).size(), 2); // the saved form's reload
    }

    // The column deletes counts the DELETE requests sent. The column loads counts the feed
    // requests including the first, so 2 means that the deletion reloaded the page and 1 that it
    // did not.
    void deletingADocument_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("loads");
        QTest::newRow("deleted") << QVariant(true) << Fault() << u"Justificatif supprimé."_s << 1 << 2;
        QTest::newRow("an empty message: the fixed text")
            << QVariant(true) << Fault::json(200, QJsonObject { { u"success"_s, true } }) << u"Pièce supprimée."_s << 1 << 2;
        QTest::newRow("refused in a 200: an error, no reload")
            << QVariant(true) << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Pièce verrouillée"_s } }) << u"Pièce verrouillée"_s
            << 1 << 1;
        QTest::newRow("refused without a message") << QVariant(true) << Fault::json(200, QJsonObject { { u"success"_s, false } }) << u"Erreur"_s << 1 << 1;
        QTest::newRow("500") << QVariant(true) << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne"_s } }) << u"Erreur interne"_s << 1 << 1;
        QTest::newRow("not confirmed") << QVariant() << Fault() << QString() << 0 << 1;
    }
    void deletingADocument()
    {
        QFETCH(QVariant, answer);
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        QFETCH(int, deletes);
        QFETCH(int, loads);
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        const QVariantMap row = f.state->documents().first().toMap();
        const qint64 id = row.value(u"id"_s).toLongLong();
        const QString path = kFeed + u"/"_s + QString::number(id);
        if (!fault.body.isEmpty() || fault.status != 200)
            backend().setFault(u"DELETE"_s, path, fault);
        // Kept for the unconfirmed row, which expects no new toast.
        const QString before = lastToast();
        m_dialogs.answer = answer;
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        f.state->deleteDocument(id);
        QVERIFY(finished.wait(10000));
        // The confirmation names the document by its label, and it is asked in every row, also
        // when the answer is no.
        QCOMPARE(m_dialogs.confirmMessage, row.value(u"label"_s).toString());
        QCOMPARE(backend().requestsTo(u"DELETE"_s, path).size(), deletes);
        QCOMPARE(lastToast(), toast.isEmpty() ? before : toast);
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kFeed).size(), loads);
    }

    void assigningALine()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        const QString path = kFeed + u"/assign"_s;
        // No account chosen, or the choice set back to "Compte courant...": nothing is sent.
        f.state->assign(9012);
        QCOMPARE(lastToast(), u"Compte courant ?"_s);
        f.state->chooseAccount(9012, 901);
        // Choosing 0 takes the choice back, so the next assignment is refused just like one that
        // never had an account.
        f.state->chooseAccount(9012, 0);
        f.state->assign(9012);
        QCOMPARE(lastToast(), u"Compte courant ?"_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, path).size(), 0);

        // Refused: an error, the line leaves the busy set, nothing reloads.
        f.state->chooseAccount(9012, 901);
        backend().setFault(u"POST"_s, path, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ligne déjà affectée"_s } }));
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        f.state->assign(9012);
        // The line is busy as soon as assign() returns, before any answer; the flag must be gone
        // once the action has finished, refused or not.
        QVERIFY(f.state->isAssigning(9012));
        QVERIFY(finished.wait(10000));
        QVERIFY(!f.state->isAssigning(9012));
        QCOMPARE(lastToast(), u"Ligne déjà affectée"_s);
        QCOMPARE(backend().requestsTo(u"GET"_s, kFeed).size(), 1);

        backend().clearFaults();
        // No account is chosen again here: a refusal keeps the choice, so a retry sends the same
        // pair.
        f.state->assign(9012);
        QVERIFY(finished.wait(10000));
        QCOMPARE(lastToast(), u"Ligne attribuée au compte courant."_s);
        // Compared byte for byte. QJsonObject keeps its keys sorted, so the account comes before
        // the transaction whatever the order of insertion, and both ids are sent as numbers.
        QCOMPARE(backend().requestsTo(u"POST"_s, path).last().body, QByteArray(R"({"current_account_id":901,"transaction_id":9012})"));
        // The reload brings two of the three lines, and the row now first starts with no account
        // chosen.
        QTRY_COMPARE(f.state->pendingLines().size(), 2);
        QCOMPARE(f.state->pendingRows().first().toMap().value(u"chosen"_s).toLongLong(), 0);
    }

    // Account 901 still has a balance and is refused by the backend, leaving all four accounts;
    // 904 is empty and leaves three after the reload.
    void deletingAccounts_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("accounts");
        QTest::newRow("with a balance: refused") << qint64(901) << u"Ce compte courant a encore un solde : il ne peut pas être supprimé."_s << 4;
        QTest::newRow("empty") << qint64(904) << u"Compte courant supprimé."_s << 3;
    }
    void deletingAccounts()
    {
        QFETCH(qint64, id);
        QFETCH(QString, toast);
        QFETCH(int, accounts);
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        m_dialogs.answer = true;
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        f.state->deleteAccount(id);
        QVERIFY(finished.wait(10000));
        // The confirmation joins its parts with a separator, unlike a document's, which is the
        // label alone.
        QVERIFY(m_dialogs.confirmMessage.contains(u" · "_s));
        QCOMPARE(lastToast(), toast);
        QTRY_COMPARE(f.state->accounts().size(), accounts);
    }

    // A saved form adds a second load; a dismissed one answers with an invalid value and leaves
    // the count at 1.
    void formsReloadOnlyWhenTheyAnswerTrue_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("loads");
        QTest::newRow("link saved") << u"link"_s << QVariant(true) << 2;
        QTest::newRow("link dismissed") << u"link"_s << QVariant() << 1;
        QTest::newRow("account saved") << u"account"_s << QVariant(true) << 2;
        QTest::newRow("upload dismissed") << u"upload"_s << QVariant() << 1;
    }
    void formsReloadOnlyWhenTheyAnswerTrue()
    {
        QFETCH(QString, form);
        QFETCH(QVariant, answer);
        QFETCH(int, loads);
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        m_dialogs.answer = answer;
        QSignalSpy finished(f.state.get(), &SupportingDocumentsPageState::actionFinished);
        const qint64 id = f.state->documents().first().toMap().value(u"id"_s).toLongLong();
        if (form == "link"_L1)
            f.state->link(id);
        else if (form == "account"_L1)
            f.state->newAccount();
        else
            f.state->upload();
        // The action finishes for a dismissed form too, so this wait works for each row.
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_dialogs.opened, 1);
        // The link form receives the accounts from the page, all four of them.
        if (form == "link"_L1)
            QCOMPARE(m_dialogs.modalProperties.value(u"accounts"_s).toList().size(), 4);
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kFeed).size(), loads);
    }

    void aDocumentWithoutAFileSaysTheWebHasIt()
    {
        SdPageFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // 0 stands for "none found". The loop does not stop at a match, so the last document
        // without a file is the one used.
        qint64 id = 0;
        for (const QVariant& row : f.state->documents())
            if (!row.toMap().value(u"hasFile"_s).toBool())
                id = row.toMap().value(u"id"_s).toLongLong();
        // The test needs a document without a file among the generated ones on the first page;
        // otherwise it fails here and not at the toast.
        QVERIFY(id != 0);
        f.state->openFile(id);
        // The web notice is used for this one document although the feed itself is available.
        QCOMPARE(lastToast(), u"Voir le fichier : Disponible uniquement sur la version web."_s);
    }
};

// Inside the namespace the class can be named without a prefix. The moc file is included after the
// closing brace, because moc writes the qualified name itself.
ORVANTIS_TEST_MAIN(TestSupportingDocumentsPage)
} // namespace tst_supporting_documents_page
#include "tst_supporting_documents_page.moc"
