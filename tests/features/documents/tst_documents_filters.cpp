/*
 * Runs the documents list's page state, chips, trash view, filter modal and tag helpers against a
 * StandInBackend over real requests, and checks both the resulting state and the requests the
 * backend received. A typical case opens a list with openList(), binds a chips state to it, then
 * performs an action inside reloads(), which tells a filter sent to the backend from one tested on
 * the loaded rows. All cases share one backend, client, repositories and page context, built in
 * initTestCase(). Between cases init() clears the faults and the request log but not the
 * documents, so a case that changes documents must restore them or leave later cases able to cope.
 */
#include "app/pages/tag_filter.h"
#include "await.h"
#include "core/api_client.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/documents/list/documents_bulk_state.h"
#include "features/documents/list/documents_chips_state.h"
#include "features/documents/list/documents_filter_modal_state.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/list/documents_trash_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/display/zv_badges.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

/** The documents list's filters against the stand-in: the modal's state, the chips, tabs and toggles, the trash view and the tags. */
class TestDocumentsFilters : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the backend, network manager and directory
    // outlive the client, repositories and page context built on them. Keep what is used above
    // what uses it.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Repositories> m_repositories;
    std::unique_ptr<TestPageContext> m_page; // the states' context, signed in on the stand-in
    // Attached to the ZvToasts singleton for the whole run and detached in cleanupTestCase(),
    // before this object is destroyed with the fixture.
    QObject m_toastHost;

    // Sums the live list and the trash because switching the trash view moves the reload to the
    // other path. Only GET is counted, so a restore, which is a POST, is not taken for a reload.
    [[nodiscard]] qsizetype listRequests() const
    {
        return m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).size() + m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/trash"_s).size();
    }

    // Builds the page in the order the QML engine would: classBegin(), then the properties, then
    // componentComplete(). The page comes back with its first load finished, so a later request
    // belongs to the case's own action.
    std::unique_ptr<DocumentsListPageState> openList(const QString& slug = u"invoices"_s)
    {
        auto page = std::make_unique<DocumentsListPageState>();
        page->classBegin();
        page->setContext(&m_page->context);
        page->setTypeSlug(slug);
        // Connected before componentComplete(), so that a load finishing early cannot be missed.
        QSignalSpy loaded(page.get(), &DocumentsListPageState::loaded);
        page->componentComplete();
        // QTRY_VERIFY returns without a value on failure, which does not compile in a function
        // that returns something; the lambda gives it a void function to leave. A timeout is
        // therefore recorded as a failure, but openList() still goes on and returns the page.
        [&] { QTRY_VERIFY(loaded.size() >= 1); }();
        [&] { QTRY_VERIFY(!page->loading()); }();
        return page;
    }

    /** Runs the action and tells whether it asked the backend for the list again (and waits for that answer). */
    bool reloads(DocumentsListPageState* page, const std::function<void()>& action)
    {
        // The baseline and the spy both come before the action, since a request or an answer set
        // off directly by the action would otherwise be missed.
        const qsizetype before = listRequests();
        QSignalSpy loaded(page, &DocumentsListPageState::loaded);
        action();
        // A reload may start after a short delay; on a loaded machine give it up to 500 ms to show.
        for (int waited = 0; waited < 500 && listRequests() == before; waited += 20)
            QTest::qWait(20);
        // False is known only once the whole wait is over, 25 turns of 20 ms, so each case
        // expecting no reload costs about half a second. A reload starting later than that would
        // be reported as none.
        if (listRequests() == before)
            return false;
        [&] { QTRY_VERIFY(loaded.size() >= 1); }();
        return true;
    }

    /** Puts the page on its last page, so that a change must bring it back to the first. */
    static void goLast(DocumentsListPageState* page)
    {
        // The page size goes first because the page count depends on it: five rows at two per page
        // give three pages, and page 3 is chosen. With two rows or fewer the last page is also the
        // first, and the check for a return to it proves nothing.
        page->setPerPage(2);
        page->setPage(page->pageCount());
    }

    // Collects distinct customers in row order, skipping rows without one. Customers 5, none, 5, 8
    // with a count of 2 give 5 and 8. The list may come out shorter than asked when the rows name
    // too few customers, so a caller that needs the exact number has to check it.
    static QList<qint64> customerIds(const DocumentsListPageState& page, int count)
    {
        QList<qint64> ids;
        for (const DocumentSummary& row : page.items()) {
            if (row.customerId && !ids.contains(*row.customerId))
                ids.append(*row.customerId);
            if (ids.size() == count)
                break;
        }
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failed QVERIFY here makes Qt Test skip every test function, so no case runs without a
        // started backend. The address and the token below are both taken from that backend.
        QVERIFY(m_backend.start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_client->setToken(m_backend.issueToken());
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs.ini"_s));
        m_repositories = std::make_unique<Repositories>(*m_client, *m_prefs);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"page.ini"_s));
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Qt Test calls this before each test function and each data row, so a fault set by a case
    // that stopped early does not reach the next one, and constLast() on the request log refers to
    // the current case.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- the chips: each filter applied through the modal's result, then taken away by its chip ----

    void chipAppliedAndRemoved_data()
    {
        QTest::addColumn<QVariantMap>("changes"); // copyWith of the default filters; "parties": n takes n customers of the rows
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label"); // the chip's label; empty: not checked
        QTest::addColumn<int>("chipsBefore");
        QTest::addColumn<bool>("applyReloads");
        QTest::addColumn<bool>("removeReloads");

        const QVariantMap none;
        // A single status of this kind is sent to the backend, so setting it and clearing it both
        // change the query.
        QTest::newRow("one server status") << QVariantMap { { u"statuses"_s, QStringList { u"paid"_s } } } << u"status"_s << u"Payé"_s << 1 << true << true;
        // With two statuses chosen the rows are filtered locally, so applying asks for nothing.
        // The chip removed is the first, "overdue"; that leaves "paid" alone, which is sent, hence
        // the reload on removal only.
        QTest::newRow("server status with a local one")
            << QVariantMap { { u"statuses"_s, QStringList { u"overdue"_s, u"paid"_s } } } << u"status"_s << u"En retard"_s << 2 << false << true;
        // Neither status is one the backend filters by, so even the single one left after the
        // removal stays a local test.
        QTest::newRow("two local statuses") << QVariantMap { { u"statuses"_s, QStringList { u"overdue"_s, u"accepted"_s } } } << u"status"_s << u"En retard"_s
                                            << 2 << false << false;
        QTest::newRow("one party") << QVariantMap { { u"parties"_s, 1 } } << u"party"_s << QString() << 1 << true << true;
        // Applying three parties is a local test on the loaded rows, while taking one away asks
        // the backend again even though two remain.
        QTest::newRow("three parties") << QVariantMap { { u"parties"_s, 3 } } << u"party"_s << QString() << 3 << false << true;
        QTest::newRow("both dates") << QVariantMap { { u"from"_s, QDate(2024, 1, 1) }, { u"to"_s, QDate(2024, 12, 31) } } << u"dates"_s
                                    << u"01-01-2024 → 31-12-2024"_s << 1 << true << true;
        // With one bound missing, the label names the bound that is set instead of drawing an
        // arrow between two dates.
        QTest::newRow("start date") << QVariantMap { { u"from"_s, QDate(2024, 3, 5) } } << u"dates"_s << u"Date de début 05-03-2024"_s << 1 << true << true;
        QTest::newRow("end date") << QVariantMap { { u"to"_s, QDate(2024, 3, 5) } } << u"dates"_s << u"Date de fin 05-03-2024"_s << 1 << true << true;
        QTest::newRow("both amounts") << QVariantMap { { u"amountMin"_s, 100.0 }, { u"amountMax"_s, 1500.5 } } << u"amounts"_s << u"100,00 → 1 500,50 €"_s << 1
                                      << true << true;
        QTest::newRow("minimum amount") << QVariantMap { { u"amountMin"_s, 100.0 } } << u"amounts"_s << u"≥ 100,00 €"_s << 1 << true << true;
        QTest::newRow("maximum amount") << QVariantMap { { u"amountMax"_s, 500.0 } } << u"amounts"_s << u"≤ 500,00 €"_s << 1 << true << true;
        // VAT periods are matched on the loaded rows, so neither direction sends a request. The
        // key 2024-Q3 is shown in its French form, 2024 T3.
        QTest::newRow("VAT period") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2024-Q3"_s } } } << u"period"_s << u"2024 T3"_s << 1 << false << false;
        QTest::newRow("validated") << QVariantMap { { u"validated"_s, true } } << u"validated"_s << u"Uniquement les documents validés"_s << 1 << true << true;
    }
    void chipAppliedAndRemoved()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(int, chipsBefore);
        QFETCH(bool, applyReloads);
        QFETCH(bool, removeReloads);

        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        QVERIFY(!chips.hasChips());

        DocumentListFilters result = page->filters();
        // Customer ids are known only once the rows are loaded, so the data row holds just a
        // number of parties, and the ids and their labels are filled in here.
        if (changes.contains(u"parties"_s)) {
            const QList<qint64> ids = customerIds(*page, changes.value(u"parties"_s).toInt());
            // Stops the case when the rows name too few customers, since the chip count expected
            // further down would then be wrong.
            QCOMPARE(ids.size(), changes.value(u"parties"_s).toInt());
            for (const qint64 id : ids) {
                result.partyIds.append(id);
                result.partyLabels.append({ id, u"Client "_s + QString::number(id) });
            }
        } else {
            result = result.copyWith(changes);
        }

        goLast(page.get());
        QVERIFY2(page->page() > 1, "the rows fill more than one page");
        QCOMPARE(reloads(page.get(), [&] { chips.applyFilters(result); }), applyReloads);
        QCOMPARE(page->page(), 1);
        // Either bound alone is enough to turn the preset to "custom"; filters without dates leave
        // it at "all".
        QCOMPARE(page->datePreset(), result.from || result.to ? u"custom"_s : u"all"_s);
        const QVariantList before = chips.chips();
        QCOMPARE(before.size(), chipsBefore);
        // The first chip is the one checked and later removed, so in rows with several chips the
        // expected label and removeReloads both refer to it.
        const QVariantMap chip = before.constFirst().toMap();
        QCOMPARE(chip.value(u"kind"_s).toString(), kind);
        if (!label.isEmpty())
            QCOMPARE(chip.value(u"label"_s).toString(), label);
        // Counts groups, not chips: three party chips still make one active criterion.
        QCOMPARE(chips.activeCount(), 1);
        QVERIFY(chips.hasChips());

        // Taken away from the last page: back on the first one, never past the rows.
        goLast(page.get());
        // The chip's own key says which value to take away, which matters when several chips share
        // a kind, as with statuses and parties.
        QCOMPARE(reloads(page.get(), [&] { chips.removeChip(kind, chip.value(u"key"_s)); }), removeReloads);
        QCOMPARE(page->page(), 1);
        QVERIFY(page->pageLast() <= page->total());
        QCOMPARE(chips.chips().size(), chipsBefore - 1);
        if (kind == "dates"_L1)
            QCOMPARE(page->datePreset(), u"all"_s);
        if (kind == "party"_L1)
            QVERIFY(!page->filters().partyLabels.isEmpty()); // the labels stay for a party chosen again
    }

    void removingOnePartyOfTwoSendsTheOtherOne()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        // The case needs two different customers among the rows, as both ids are read by index
        // below.
        const QList<qint64> ids = customerIds(*page, 2);
        DocumentListFilters result;
        // A single party goes to the backend as customer_id, so the rows loaded after this step
        // belong to that customer only.
        result.partyIds = { ids.at(0) };
        QVERIFY(reloads(page.get(), [&] { chips.applyFilters(result); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"customer_id"), QString::number(ids.at(0)));
        result.partyIds = ids; // a second party: sent no more, tested on the rows
        // This has to reload although two parties are tested locally: the rows on hand were
        // narrowed to the first customer and hold none of the second.
        QVERIFY(reloads(page.get(), [&] { chips.applyFilters(result); }));
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"customer_id").isEmpty());
        // One party is left again, so the query narrows once more, this time to the other
        // customer.
        QVERIFY(reloads(page.get(), [&] { chips.removeChip(u"party"_s, ids.at(0)); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"customer_id"), QString::number(ids.at(1)));
        // A row without a customer becomes 0 and fails the comparison instead of being passed
        // over.
        for (const DocumentSummary& row : page->visibleRows())
            QCOMPARE(row.customerId.value_or(0), ids.at(1));
    }

    void resetWithOnlyASearchReloadsAndKeepsTheSearch()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        QVERIFY(reloads(page.get(), [&] { chips.submitSearch(u"a"_s); }));
        QCOMPARE(chips.searchPill(), u"\"a\""_s);
        QVERIFY(chips.hasChips());
        // The search counts for hasChips() but has its own pill, so the list of chips stays empty.
        QVERIFY(chips.chips().isEmpty());
        // Gives the reset something to undo besides the search: the preset must go back to "all"
        // while the search text stays.
        page->setDatePreset(u"thisMonth"_s);
        QVERIFY(reloads(page.get(), [&] { chips.resetFilters(); }));
        QCOMPARE(page->datePreset(), u"all"_s);
        QCOMPARE(page->search(), u"a"_s);
        QCOMPARE(chips.searchPill(), u"\"a\""_s);
    }

    void resetClearsEveryCriterionButSourceAndUnsubmitted()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        DocumentListFilters result;
        result.statuses = { u"paid"_s };
        result.validated = true;
        result.tvaPeriods = { u"2024-Q1"_s };
        result.unsubmitted = true;
        QVERIFY(reloads(page.get(), [&] { chips.applyFilters(result); }));
        // Status, validation and VAT period give a chip each; unsubmitted gives none, which is why
        // hasChips() can be false at the end while that flag is still set.
        QCOMPARE(chips.chips().size(), 3);
        // The reset has to ask again because the loaded rows were narrowed by the criteria sent
        // with applyFilters().
        QVERIFY(reloads(page.get(), [&] { chips.resetFilters(); }));
        QCOMPARE(page->filters().activeCount(), 0);
        QVERIFY(page->filters().unsubmitted);
        QVERIFY(!chips.hasChips());
    }

    void searchReloadsSilentlyOnlyWhenTheTextChanged()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        goLast(page.get());
        QSignalSpy loadState(page.get(), &DocumentsListPageState::loadStateChanged);
        QVERIFY(reloads(page.get(), [&] { chips.submitSearch(u"F"_s); }));
        QCOMPARE(page->page(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"search"), u"F"_s);
        QVERIFY(!page->loading());
        // Submitting the same text again sends nothing. Cases that want a second search must
        // therefore change the text.
        QVERIFY(!reloads(page.get(), [&] { chips.submitSearch(u"F"_s); }));
    }

    // ---- the source tabs and the unsubmitted toggle ----

    void sourceTabs()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        // Some Stripe documents, one of them awaiting duplicate review.
        const QList<DocumentSummary> rows = page->items();
        // Written straight into the backend's data, so the page knows nothing of it until load()
        // fetches the rows again.
        for (int i = 0; i < 3; ++i)
            m_backend.data().update(u"documents"_s, rows.at(i).id, { { u"payment_provider"_s, u"stripe"_s } });
        m_backend.data().update(u"documents"_s, rows.at(0).id, { { u"is_pending_duplicate_review"_s, true } });
        QVERIFY(reloads(page.get(), [&] { page->load(false); }));
        QVERIFY(chips.showSourceTabs());
        const QVariantList tabs = chips.sourceTabs();
        // The order is part of what is checked, since tabs are read by index: "all" at 0, "stripe"
        // at 1 and "duplicates" at 3.
        QCOMPARE(tabs.size(), 4);
        QCOMPARE(tabs.at(3).toMap().value(u"key"_s).toString(), u"duplicates"_s);
        QVERIFY(tabs.at(0).toMap().value(u"active"_s).toBool());

        QVERIFY(!reloads(page.get(), [&] { chips.selectSource(u"all"_s); })); // already active
        QVERIFY(reloads(page.get(), [&] { chips.selectSource(u"stripe"_s); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"payment_provider"), u"stripe"_s);
        QVERIFY(chips.sourceTabs().at(1).toMap().value(u"active"_s).toBool());
        goLast(page.get());
        // Duplicates are picked out of the rows already loaded. Those are the Stripe rows at this
        // point, and they include the one marked for review because row 0 received both changes.
        QVERIFY(!reloads(page.get(), [&] { chips.selectSource(u"duplicates"_s); }));
        QCOMPARE(page->page(), 1);
        QVERIFY(!page->visibleRows().isEmpty());
        for (const DocumentSummary& row : page->visibleRows())
            QVERIFY(row.isPendingDuplicateReview);
        // Going back to "all" needs a request, since the page still holds only the rows fetched
        // for Stripe.
        QVERIFY(reloads(page.get(), [&] { chips.selectSource(u"all"_s); }));
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents"_s).constLast().queryValue(u"payment_provider").isEmpty());
    }

    // Beside a failed search the counts are an earlier answer's: they are not read (null, drawn "—") until one comes.
    void aFailedSearchLeavesNoStaleCount()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        // Read through the property system because the property can be null, which an int cannot
        // express; comparing with 0 would not tell "no count" from "none".
        QVERIFY(chips.property("unsubmittedCount").toInt() > 0);
        QVERIFY(!chips.sourceTabs().constFirst().toMap().value(u"count"_s).isNull());
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Recherche indisponible."_s } }));
        // Called directly rather than through reloads(), because the outcome awaited here is the
        // error state and not a loaded list.
        chips.submitSearch(u"F"_s);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasError(), 10000);
        for (const QVariant& tab : chips.sourceTabs())
            QVERIFY(tab.toMap().value(u"count"_s).isNull());
        QVERIFY(chips.property("unsubmittedCount").isNull());
        m_backend.clearFaults();
        // The fault is cleared first and the text differs from the failed "F", since resubmitting
        // an unchanged text is not expected to send a request.
        QVERIFY(reloads(page.get(), [&] { chips.submitSearch(u"FA"_s); }));
        QTRY_VERIFY(!page->hasError());
        QVERIFY(!chips.sourceTabs().constFirst().toMap().value(u"count"_s).isNull());
        QVERIFY(!chips.property("unsubmittedCount").isNull());
    }

    void unsubmittedToggleFiltersLocally()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        // Counted from the loaded rows themselves, so the state's own count is compared with an
        // independent result.
        const int expected = int(std::count_if(page->items().cbegin(), page->items().cend(), [](const DocumentSummary& r) { return !r.submittedToFiduciary; }));
        QCOMPARE(chips.unsubmittedCount(), expected);
        QVERIFY(expected > 0);
        QVERIFY(chips.showUnsubmitted());
        goLast(page.get());
        QVERIFY(!reloads(page.get(), [&] { chips.toggleUnsubmitted(); }));
        QVERIFY(chips.unsubmitted());
        QCOMPARE(page->page(), 1);
        // The total follows the local filter, not the number of rows loaded; switching the toggle
        // off brings it back to the full count.
        QCOMPARE(page->total(), expected);
        QCOMPARE(chips.activeCount(), 0); // not one of the counted groups
        QVERIFY(!reloads(page.get(), [&] { chips.toggleUnsubmitted(); }));
        QCOMPARE(page->total(), int(page->items().size()));
    }

    // ---- the trash ----

    void trashToggleAndRestore()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        const QList<DocumentSummary> rows = page->items().mid(0, 3);
        // Removed through the repository, behind the page's back, which is why the page needs an
        // explicit refresh() before its trash count can move.
        for (const DocumentSummary& row : rows)
            QVERIFY(await(m_repositories->documents.remove(row.id)).success);
        page->refresh();
        // At least three rather than exactly three, so documents already in the trash do not break
        // the case.
        QTRY_VERIFY(chips.trashCount() >= 3);
        QVERIFY(chips.showTrashLink());

        // Selected before the switch so that the zero below shows toggleTrash() dropped the
        // selection; ids chosen in the live list must not carry over to actions on trashed rows.
        page->setRowSelected(page->items().at(0).id, true);
        QVERIFY(reloads(page.get(), [&] { chips.toggleTrash(); }));
        QVERIFY(chips.trash());
        QCOMPARE(page->selectionCount(), 0);
        QVERIFY(!chips.showSourceTabs());
        QVERIFY(!chips.showUnsubmitted());
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/trash"_s).size() >= 1);

        DocumentsTrashState trash;
        // Attached before the page state is set, so the tester also watches the model being filled
        // and reports a wrong row signal as a test failure.
        QAbstractItemModelTester tester(trash.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        trash.setPageState(page.get());
        QCOMPARE(trash.partyHeader(), u"Client"_s);
        QVERIFY(!trash.empty());
        QVERIFY(trash.rows()->count() >= 3);
        trash.selectAll(true);
        QVERIFY(trash.allSelected());
        trash.selectAll(false);
        QCOMPARE(page->selectionCount(), 0);

        // Three selected, one refused by the backend: two restored, the list reloaded.
        for (const DocumentSummary& row : rows)
            trash.setSelected(row.id, true);
        // The selection lives in the page as ids; this turns it into the trashed documents that
        // restoreRows() takes.
        QCOMPARE(DocumentsTrashState::selectedTrashed(page.get()).size(), 3);
        // Only the middle document's restore path fails, so the batch has to carry on past an
        // error to reach the third one.
        m_backend.setFault(
            u"POST"_s, u"/api/mobile/documents/%1/restore"_s.arg(rows.at(1).id), Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        DocumentsBulkState bulk;
        bulk.setContext(&m_page->context);
        // The bulk state is given a context but no page, so these two signals are how its outcome
        // reaches the list: one empties the selection, the other fetches the rows again.
        connect(&bulk, &DocumentsBulkState::selectionCleared, page.get(), &DocumentsListPageState::clearSelection);
        connect(&bulk, &DocumentsBulkState::refreshRequested, page.get(), &DocumentsListPageState::refresh);
        // Taken before the restore because the starting number is not fixed; with 3 in the trash,
        // two successes and one refusal must leave 1.
        const int trashedBefore = page->trashCount();
        QVERIFY(reloads(page.get(), [&] { bulk.restoreRows(DocumentsTrashState::selectedTrashed(page.get())); }));
        QTRY_COMPARE(page->trashCount(), trashedBefore - 2);
        QCOMPARE(page->selectionCount(), 0);
        QCOMPARE(ZvToasts::instance()->toasts()->entries().constLast().message, u"2 document(s) restauré(s). 1 n'ont pas pu être restauré(s)."_s);

        QVERIFY(reloads(page.get(), [&] { chips.toggleTrash(); }));
        QVERIFY(!chips.trash());
        // The fault goes first, or this last restore would be refused too. After it all three
        // documents removed by this case are out of the trash again.
        m_backend.clearFaults();
        QVERIFY(await(m_repositories->documents.restore(rows.at(1).id)).success);
    }

    void trashRowTexts_data()
    {
        QTest::addColumn<QVariant>("company");
        QTest::addColumn<QVariant>("customerName");
        QTest::addColumn<QVariant>("deletedAt");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("amount");
        const QVariant none;
        const QDateTime at(QDate(2025, 3, 5), QTime(9, 7));
        // Amounts here have a comma for thousands and a point for decimals, unlike the filter
        // chips, which write 1 500,50 €.
        QTest::newRow("company first") << QVariant(u"ACME"_s) << QVariant(u"Jean"_s) << QVariant(at) << 1234.5 << u"ACME"_s << u"05/03/2025 09:07"_s
                                       << u"1,234.50 €"_s;
        // A company made only of spaces counts as missing, so the customer's name is shown. A
        // missing deletion date is drawn as a dash.
        QTest::newRow("customer name") << QVariant(u"  "_s) << QVariant(u"Jean"_s) << none << 0.0 << u"Jean"_s << u"-"_s << u"0.00 €"_s;
        QTest::newRow("neither") << none << none << none << 12.0 << u"Non renseigné"_s << u"-"_s << u"12.00 €"_s;
    }
    void trashRowTexts()
    {
        QFETCH(QVariant, company);
        QFETCH(QVariant, customerName);
        QFETCH(QVariant, deletedAt);
        QFETCH(double, total);
        TrashedDocument row;
        row.id = 4;
        // An invalid variant leaves the field at its default, so the "neither" row tests values
        // that were never set rather than empty texts.
        if (company.isValid())
            row.company = company.toString();
        if (customerName.isValid())
            row.customerName = customerName.toString();
        if (deletedAt.isValid())
            row.deletedAt = deletedAt.toDateTime();
        row.total = total;
        const QVariantMap texts = DocumentsTrashState::rowOf(row, false);
        QTEST(texts.value(u"party"_s).toString(), "party");
        QTEST(texts.value(u"deletedAt"_s).toString(), "deleted");
        QTEST(texts.value(u"amount"_s).toString(), "amount");
    }

    void purchasesTrashNamesTheSupplier()
    {
        auto page = openList(u"purchases"_s);
        DocumentsTrashState trash;
        QAbstractItemModelTester tester(trash.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        trash.setPageState(page.get());
        // The same state says "Client" for invoices; the header follows the list's type slug.
        QCOMPARE(trash.partyHeader(), u"Fournisseur"_s);
    }

    void trashLinkBadgeCaps()
    {
        // 150 trashed documents: the kit's badge shows its capped form for the maximum 99.
        QCOMPARE(ZvBadgeStyle::countText(150, 99), u"99+"_s);
    }

    // ---- the filter modal ----

    void sliderBounds_data()
    {
        QTest::addColumn<double>("maxAmount");
        QTest::addColumn<double>("sliderMax");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<QStringList>("presets");
        // An empty list still gets a usable slider from 0 to 100 instead of one with no length.
        QTest::newRow("no rows") << 0.0 << 100.0 << 1.0 << 100 << QStringList { u"0 - 25 €"_s, u"25 - 50 €"_s, u"50+ €"_s };
        // The maximum rounds up to the next hundred, 1234.56 to 1300. A step of 100 then gives
        // 1300 / 100 = 13 divisions, and the presets cut at a quarter and a half: 325 and 650.
        QTest::newRow("up to 1 234,56") << 1234.56 << 1300.0 << 100.0 << 13 << QStringList { u"0 - 325 €"_s, u"325 - 650 €"_s, u"650+ €"_s };
        // A maximum already on a hundred is not raised, and 1000 still has the finer step of 10,
        // giving 100 divisions.
        QTest::newRow("exactly 1 000") << 1000.0 << 1000.0 << 10.0 << 100 << QStringList { u"0 - 250 €"_s, u"250 - 500 €"_s, u"500+ €"_s };
        QTest::newRow("exactly 100") << 100.0 << 100.0 << 1.0 << 100 << QStringList { u"0 - 25 €"_s, u"25 - 50 €"_s, u"50+ €"_s };
        // The quarter is taken from the rounded maximum: 150 becomes 200, so the first cut is 50
        // and not 37.5.
        QTest::newRow("odd quarter") << 150.0 << 200.0 << 10.0 << 20 << QStringList { u"0 - 50 €"_s, u"50 - 100 €"_s, u"100+ €"_s };
    }
    void sliderBounds()
    {
        QFETCH(double, maxAmount);
        DocumentsFilterModalState modal;
        modal.setMaxAmount(maxAmount);
        modal.begin();
        QTEST(modal.sliderMax(), "sliderMax");
        QTEST(modal.step(), "step");
        QTEST(modal.divisions(), "divisions");
        QStringList labels;
        for (const QVariant& preset : modal.presets())
            labels.append(preset.toMap().value(u"label"_s).toString());
        QTEST(labels, "presets");
    }

    void amountTextDropsZeroCents()
    {
        QCOMPARE(DocumentsFilterModalState::amountText(1500), u"1 500 €"_s);
        // As soon as there are cents, both digits are written: 12.5 gives 12,50.
        QCOMPARE(DocumentsFilterModalState::amountText(12.5), u"12,50 €"_s);
    }

    void collectedAmountBounds_data()
    {
        QTest::addColumn<QVariant>("initialMax"); // the list's upper bound when the modal opened
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end"); // negative: the slider is not moved
        QTest::addColumn<QVariant>("amountMin");
        QTest::addColumn<QVariant>("amountMax");
        const QVariant none;
        // The slider ends at 1300 for a maximum of 1234.56. A handle resting on an end stands for
        // no limit on that side, so the full range collects no bounds at all.
        QTest::newRow("full range") << none << 0.0 << 1300.0 << none << none;
        QTest::newRow("start at 0 is no bound") << none << 0.0 << 600.0 << none << QVariant(600.0);
        QTest::newRow("both inside") << none << 200.0 << 600.0 << QVariant(200.0) << QVariant(600.0);
        // 5000 lies beyond the slider's 1300, so it is collected as no upper bound even though the
        // slider was never touched.
        QTest::newRow("old bound above the new maximum") << QVariant(5000.0) << 0.0 << -1.0 << none << none;
        QTest::newRow("old bound inside, untouched") << QVariant(800.0) << 0.0 << -1.0 << none << QVariant(800.0);
    }
    void collectedAmountBounds()
    {
        QFETCH(QVariant, initialMax);
        QFETCH(double, start);
        QFETCH(double, end);
        DocumentsFilterModalState modal;
        DocumentListFilters initial;
        if (initialMax.isValid())
            initial.amountMax = initialMax.toDouble();
        modal.setInitial(initial);
        modal.setMaxAmount(1234.56);
        modal.begin();
        if (end >= 0) {
            modal.setAmountRange(start, end);
            // Section 2 is the amounts. Its count follows the filters the modal was opened with,
            // so moving the slider leaves it unchanged.
            QCOMPARE(modal.count(2), initialMax.isValid() ? 1 : 0); // the slider does not count until applied
        }
        const DocumentListFilters result = modal.collect();
        QTEST(result.amountMin ? QVariant(*result.amountMin) : QVariant(), "amountMin");
        QTEST(result.amountMax ? QVariant(*result.amountMax) : QVariant(), "amountMax");
    }

    void presetSetsTheRangeNotTheCount()
    {
        DocumentsFilterModalState modal;
        modal.setMaxAmount(1234.56);
        modal.begin();
        // Preset 1 is the middle one, from a quarter to a half of the slider's 1300.
        modal.applyPreset(1);
        QCOMPARE(modal.amountStart(), 325.0);
        QCOMPARE(modal.amountEnd(), 650.0);
        QCOMPARE(modal.count(2), 0);
        const DocumentListFilters result = modal.collect();
        // The fallback of -1 cannot equal an expected bound, so a missing one fails the
        // comparison.
        QCOMPARE(result.amountMin.value_or(-1), 325.0);
        QCOMPARE(result.amountMax.value_or(-1), 650.0);
    }

    void resetKeepsSourceAndUnsubmitted()
    {
        DocumentsFilterModalState modal;
        DocumentListFilters initial;
        initial.source = u"stripe"_s;
        initial.unsubmitted = true;
        initial.statuses = { u"paid"_s };
        initial.amountMin = 50;
        // The initial filters and the maximum are set before begin(), which starts the working
        // copy that the toggles below change.
        modal.setInitial(initial);
        modal.setMaxAmount(1000);
        modal.begin();
        modal.setSection(4);
        // Edits made after begin() are added to the initial criteria, so reset() is shown to clear
        // both, including the amount bound taken from the slider.
        modal.toggleStatus(u"sent"_s);
        modal.togglePeriod(u"2024-Q3"_s);
        modal.reset();
        QCOMPARE(modal.section(), 4);
        const DocumentListFilters result = modal.collect();
        QCOMPARE(result.activeCount(), 0);
        QCOMPARE(result.source, u"stripe"_s);
        QVERIFY(result.unsubmitted);
    }

    void sectionsCountTheWorkingCopy()
    {
        DocumentsFilterModalState modal;
        modal.begin();
        // Toggling twice takes a value out again: "paid" goes in and out, leaving "overdue", and
        // party 7 likewise leaves only party 9.
        modal.toggleStatus(u"paid"_s);
        modal.toggleStatus(u"overdue"_s);
        modal.toggleStatus(u"paid"_s);
        modal.toggleYear(2024);
        modal.toggleParty(7, u"Dupont"_s);
        modal.toggleParty(9, u"Martin"_s);
        modal.toggleParty(7, u"Dupont"_s);
        modal.togglePeriod(u"2024-Q1"_s);
        modal.setValidated(QVariant());
        QList<int> counts;
        for (const QVariant& section : modal.sections())
            counts.append(section.toMap().value(u"count"_s).toInt());
        // Each entry counts the choices in one section. A year fills both dates but counts once;
        // the zeros are the amounts, left untouched, and validated, set to a null value.
        QCOMPARE(counts, (QList<int> { 1, 1, 0, 1, 1, 0 }));
        const DocumentListFilters f = modal.filters();
        QCOMPARE(f.statuses, QStringList { u"overdue"_s });
        // Unticking a party in the modal also drops its label, whereas removing a party's chip
        // from the list keeps it.
        QCOMPARE(f.partyLabels.size(), 1);
        QCOMPARE(f.partyLabel(9), u"Martin"_s);
        QCOMPARE(f.from, QDate(2024, 1, 1));
        QCOMPARE(f.to, QDate(2024, 12, 31));
        modal.toggleYear(2024); // the selected chip clears the dates
        QVERIFY(!modal.filters().from && !modal.filters().to);
        modal.setFrom(QDate(2024, 2, 3));
        modal.setFrom(QVariant()); // a field without a day keeps the date
        QCOMPARE(modal.filters().from, QDate(2024, 2, 3));
    }

    void yearsAndPeriods_data()
    {
        QTest::addColumn<int>("oldestYear");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("periods");
        QTest::addColumn<QString>("lastPeriod");
        // At least three years are offered even when the oldest is the current one, but the
        // periods stop at the oldest year: only Q2 and Q1 of 2024.
        QTest::newRow("no rows") << 2024 << 3 << 2 << u"2024-Q1"_s;
        // 2024 back to 2015 makes 10 years. The periods are four quarters for each of the nine
        // full years plus two of 2024: 9 * 4 + 2 = 38.
        QTest::newRow("a document of 2015") << 2015 << 10 << 38 << u"2015-Q1"_s;
    }
    void yearsAndPeriods()
    {
        QFETCH(int, oldestYear);
        DocumentsFilterModalState modal;
        // A fixed day keeps the expected counts independent of the clock. 15 May lies in the
        // second quarter, so the list of periods starts at 2024-Q2.
        modal.setToday(QDate(2024, 5, 15));
        modal.setOldestYear(oldestYear);
        modal.begin();
        QTEST(int(modal.years().size()), "years");
        QCOMPARE(modal.years().constFirst().toMap().value(u"year"_s).toInt(), 2024);
        const QVariantList periods = modal.periods();
        QTEST(int(periods.size()), "periods");
        QCOMPARE(periods.constFirst().toMap().value(u"key"_s).toString(), u"2024-Q2"_s);
        QTEST(periods.constLast().toMap().value(u"key"_s).toString(), "lastPeriod");
        // The search ignores case and the order of the words: "t1 2024" finds the period labelled
        // 2024 T1.
        modal.setPeriodQuery(u"t1 2024"_s);
        QCOMPARE(modal.periods().size(), 1);
        modal.setStatusQuery(u"PAY"_s);
        QCOMPARE(modal.statusChips().size(), 3); // Payé, Partiellement payé, Trop payé
    }

    void partiesComeFromTheBackend_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("path");
        QTest::newRow("customers") << u"invoices"_s << u"/api/mobile/customers"_s;
        QTest::newRow("suppliers") << u"purchases"_s << u"/api/mobile/suppliers"_s;
    }
    void partiesComeFromTheBackend()
    {
        QFETCH(QString, slug);
        QFETCH(QString, path);
        DocumentsFilterModalState modal;
        QAbstractItemModelTester tester(modal.parties(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The slug must come before the context, because setting the context starts the request
        // and the slug decides between customers and suppliers.
        modal.setTypeSlug(slug);
        modal.setContext(&m_page->context); // begins
        // Checked before the event loop runs, so loading has to be reported at once and not when
        // the answer arrives.
        QVERIFY(modal.loadingParties());
        QTRY_VERIFY(!modal.loadingParties());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, path).constLast().queryValue(u"per_page"), u"500"_s);
        const QVariantList parties = modal.parties()->values();
        QVERIFY(!parties.isEmpty());
        const QVariantMap first = parties.constFirst().toMap();
        modal.toggleParty(first.value(u"id"_s).toLongLong(), first.value(u"label"_s).toString());
        QVERIFY(modal.parties()->values().constFirst().toMap().value(u"checked"_s).toBool());
        // A query matching nobody empties the model even though a party is ticked; a ticked party
        // is not exempt from the search.
        modal.setPartyQuery(u"zzzz-nobody"_s);
        QVERIFY(modal.parties()->empty());
    }

    void failedPartyListLeavesTheSectionEmpty()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        DocumentsFilterModalState modal;
        modal.setContext(&m_page->context); // begins
        // The failed answer must end the loading state too, or the section would look busy for
        // good.
        QTRY_VERIFY(!modal.loadingParties());
        QVERIFY(modal.parties()->empty());
    }

    void localResultFiltersWithoutARequest()
    {
        auto page = openList();
        DocumentsChipsState chips;
        chips.setPageState(page.get());
        DocumentListFilters result;
        // Taking the quarter from the first row makes at least one match certain. That row must
        // have a date, and some other row must lie outside the quarter for the last check to hold.
        result.tvaPeriods = { VatQuarter::of(page->items().constFirst().date->date()).key() };
        QVERIFY(!reloads(page.get(), [&] { chips.applyFilters(result); }));
        QVERIFY(page->total() > 0);
        QVERIFY(page->total() < int(page->items().size()));
    }

    // ---- the tags of list pages ----

    void tagFilterIds_data()
    {
        QTest::addColumn<QStringList>("texts"); // "-" for no "tags" key
        QTest::addColumn<QList<qint64>>("ids");
        // A text that is not a number is dropped without spoiling the others. Both sides are
        // compared as sets, so the order of the ids is irrelevant.
        QTest::newRow("mixed") << QStringList { u"12"_s, u"x"_s, u"7"_s } << QList<qint64> { 7, 12 };
        QTest::newRow("no key") << QStringList { u"-"_s } << QList<qint64> {};
        QTest::newRow("empty set") << QStringList {} << QList<qint64> {};
    }
    void tagFilterIds()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<qint64>, ids);
        FilterValues values;
        if (texts != QStringList { u"-"_s })
            values.insert(u"tags"_s, QSet<QString>(texts.cbegin(), texts.cend()));
        // An id under another key: if the function read more than "tags", 3 would appear in the
        // result and fail every row.
        values.insert(u"status"_s, { u"3"_s });
        // The leading :: is required, since inside this class the plain name finds the test
        // function and not the free function being tested.
        const QSet<qint64> got = ::tagFilterIds(values);
        QCOMPARE(got, QSet<qint64>(ids.cbegin(), ids.cend()));
    }

    void tagFilterSectionAndMatches()
    {
        TagsRepository tags(*m_client);
        // Built before the repository has asked the API, so availability is still unknown: the
        // title announces a coming feature and there are no options.
        FilterSection section = tagFilterSection(tags);
        QCOMPARE(section.key, u"tags"_s);
        QCOMPARE(section.title, u"Tags (Disponible prochainement)"_s);
        QVERIFY(section.options.isEmpty());

        // Waiting for the answer settles the availability, which is what turns the same call below
        // into a usable section.
        const QList<Tag> all = await(tags.all());
        QCOMPARE(tags.availability(), TagsRepository::Availability::Available);
        QVERIFY(all.size() >= 2);
        Tag first = all.at(0);
        // Two rows: one carrying the same tag twice and one carrying none. They separate counting
        // rows from counting tags.
        QList<QList<Tag>> rowTags { { first, first }, {} };
        section = tagFilterSection(tags, rowTags);
        QCOMPARE(section.title, u"Tags"_s);
        QCOMPARE(section.options.size(), all.size());
        QCOMPARE(section.options.at(0).count, std::optional<int>(1)); // twice on one row counts once
        QCOMPARE(section.options.at(1).count, std::optional<int>(0));
        // Without the rows' tags there is nothing to count, so the count stays unset rather than
        // 0.
        QVERIFY(!tagFilterSection(tags).options.at(0).count);

        const QJsonObject carries { { u"tags"_s,
            QJsonArray { QJsonObject { { u"id"_s, first.id }, { u"name"_s, first.name }, { u"color"_s, first.color } } } } };
        const QJsonObject carriesNone { { u"tags"_s, QJsonArray {} } };
        // With no tag chosen a row matches whatever it carries, here an empty list.
        QVERIFY(tagFilterMatches(tags, TaggableType::document, 999001, {}, carriesNone));
        const FilterValues chosen { { u"tags"_s, { QString::number(first.id) } } };
        QVERIFY(tagFilterMatches(tags, TaggableType::document, 999001, chosen, carries));
        // A different document id from the line above, so tags known for 999001 cannot answer for
        // this one.
        QVERIFY(!tagFilterMatches(tags, TaggableType::document, 999002, chosen, carriesNone));
    }

    void ensureTagsSchedulesOnlyWhatIsMissing()
    {
        TagsRepository tags(*m_client);
        TagsAwareState aware;
        aware.setRepository(&tags); // probes the API
        aware.ensureTagIds({});
        QVERIFY(!aware.loadScheduled());
        aware.ensureTagIds({ 101, 102 }); // availability still undetermined: the load is scheduled
        QVERIFY(aware.loadScheduled());
        // Created while the load is only scheduled, so the change it announces is caught.
        QSignalSpy changed(&aware, &TagsAwareState::changed);
        QTRY_VERIFY(!aware.loadScheduled());
        // The schedule flag falls before the tags are necessarily there, so the cache is awaited
        // separately.
        QTRY_VERIFY(tags.hasTagsOf(TaggableType::document, 101));
        QVERIFY(changed.size() >= 1);
        aware.ensureTagIds({ 101, 102 }); // all cached
        QVERIFY(!aware.loadScheduled());

        // Off screen before the frame ends: nothing is loaded.
        aware.ensureTagIds({ 103 });
        aware.setActive(false);
        const qsizetype maps = m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/map"_s).size();
        QTRY_VERIFY(!aware.loadScheduled());
        // Gives a late request time to show; comparing at once could pass simply because nothing
        // had been sent yet.
        QTest::qWait(50);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/tags/map"_s).size(), maps);
    }

    void ensureTagsWithoutTheApiDoesNothing()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/tags"_s, Fault::json(404, QJsonObject { { u"message"_s, u"The route could not be found."_s } }));
        TagsRepository tags(*m_client);
        TagsAwareState aware;
        aware.setRepository(&tags);
        // The probe's refusal has to be in before the next call: while availability is
        // undetermined, ensureTagIds() would schedule a load.
        QTRY_COMPARE(tags.availability(), TagsRepository::Availability::Unavailable);
        aware.ensureTagIds({ 101 });
        QVERIFY(!aware.loadScheduled());
        QVERIFY(!aware.available());
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the generated .moc has
// to be included after it.
ORVANTIS_TEST_MAIN(TestDocumentsFilters)
#include "tst_documents_filters.moc"
