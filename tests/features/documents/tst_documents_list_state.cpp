#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/documents/list/documents_ht_cache.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/shared/document_status.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The list route, used both to pick the list's loads out of the recorded requests and to place
// faults on them.
const QString kList = u"/api/mobile/documents"_s;

/** The list page's state on the stand-in, signed in as the first demo user on their first shop. */
struct ListFixture : PageFixture<DocumentsListPageState> {
    ListFixture(StandInBackend& backend, const QString& prefsPath, const QString& type = u"invoices"_s, const QString& base = {})
        // The client's time limits are well above what a loaded machine takes to answer a page of a thousand rows:
        // no test here is about them, and a load cut short would leave the page empty.
        : PageFixture(backend, prefsPath, { .apiBaseUrl = base })
    {
        // Made as QML makes it: the shop and the type are set before it is complete (`start`).
        state->classBegin();
        // All three are set before completion so that they cause no loads of their own;
        // loadsEachType counts exactly one request for the first load.
        state->setContext(&context);
        state->setShopKey(1);
        state->setTypeSlug(type);
    }
    /** Waits for the next load to end. */
    bool settle(const std::function<void()>& action) { return PageFixture::settle(&DocumentsListPageState::loaded, action, std::chrono::seconds(20)); }
    /** The first load, which must end without an error. */
    bool start()
    {
        // A load that times out gives false before the error is looked at.
        return settle([this] { state->componentComplete(); }) && !state->hasError();
    }
};

// Keeps the order of the rows, so a position in the result is the row's rank.
QList<qint64> idsOf(const QList<DocumentSummary>& rows)
{
    QList<qint64> ids;
    for (const DocumentSummary& row : rows)
        ids.append(row.id);
    return ids;
}

} // namespace

/** The documents list page's state against the stand-in: loading, filters, sorting, paging, selection, figures, failures. */
class TestDocumentsListState : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests: a document deleted or an option set in one is still so in the next.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // A new file name at each call, so no fixture reads preferences written by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    /** The stand-in's list rows without their amounts excluding VAT and of VAT (on), or with them (off). */
    void setRowsWithoutTotals(bool on)
    {
        // The option record is made at the first use, since an update needs a record to change.
        if (m_backend.data().record(u"stand_in_options"_s, 1).isEmpty())
            m_backend.data().insert(u"stand_in_options"_s, QJsonObject { { u"id"_s, 1 } });
        QVERIFY(m_backend.data().update(u"stand_in_options"_s, 1, QJsonObject { { u"rows_without_totals"_s, on } }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The generated documents give the lists several pages, which the paging, selection and
        // filter tests need.
        m_backend.data().addGeneratedDocuments();
        QVERIFY(m_backend.start() > 0);
    }
    // Qt Test runs this before each data row too, not just before each test.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // The cache is shared by the whole process. Amounts left by an earlier test would give a
        // VAT figure with no request, and the request counts would be wrong.
        DocumentsHtCache::shared().clear();
    }

    void loadsEachType_data()
    {
        QTest::addColumn<QString>("type");
        // The rows come from the list of types itself, so a type added there is tested with no
        // change here.
        for (const DocumentTypeMeta& type : DocumentTypeMeta::all())
            QTest::newRow(qPrintable(type.slug())) << type.slug();
    }
    void loadsEachType()
    {
        QFETCH(QString, type);
        ListFixture f(m_backend, prefsPath(), type);
        // Attached before the load, so it checks the model's signals while the rows come in, and
        // not just the final content.
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state counts as loading from the start, before any request is sent.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(f.state->ready());
        QVERIFY(!f.state->hasError());
        const auto sent = m_backend.requestsTo(u"GET"_s, kList);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(u"document_type_id"), QString::number(f.state->type().documentTypeId()));
        // One request asks for up to 1000 rows from the first; the pages are cut from them
        // locally.
        QCOMPARE(sent.first().queryValue(u"limit"), u"1000"_s);
        QCOMPARE(sent.first().queryValue(u"offset"), u"0"_s);
        // Looks through the raw entries because an unused search must leave the parameter out, not
        // send it empty.
        QVERIFY(std::none_of(sent.first().query.cbegin(), sent.first().query.cend(), [](const auto& entry) { return entry.first == "search"_L1; }));
        QVERIFY2(f.state->total() > 10, "the generated documents give every type a list to page");
        for (const DocumentSummary& row : f.state->items())
            QCOMPARE(row.documentTypeId.value_or(0), f.state->type().documentTypeId());
        // A page holds 25 rows by default: 60 documents show 25, and 12 show 12.
        QCOMPARE(f.state->rows()->count(), std::min(25, f.state->total()));
        QCOMPARE(f.state->sourceCounts().value(u"all"_s).toInt(), f.state->items().size());
    }

    void searchReloadsSilently()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Leaves the first page so that the return to it, checked below, can be seen.
        f.state->setPage(2);
        QSignalSpy loadingChanges(f.state.get(), &DocumentsListPageState::loadStateChanged);
        QVERIFY(f.settle([&] { f.state->setSearch(u"Lemaire"_s); }));
        QCOMPARE(f.state->page(), 1);
        QVERIFY(!f.state->loading());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).last().queryValue(u"search"), u"Lemaire"_s);
        QVERIFY(f.state->total() > 0);
        // The backend searches the document number as well as the party, so either may hold the
        // text.
        for (const DocumentSummary& row : f.state->items())
            QVERIFY2(row.partyName().contains(u"Lemaire"_s) || row.documentNumber.contains(u"Lemaire"_s), qPrintable(row.partyName()));
    }

    // Filters the backend understands go with the request; the others filter the loaded rows; every change goes back to page 1.
    void filtersAndChips_data()
    {
        // `reloads` tells whether the change must cause a request; `key` and `value` are then the
        // parameter looked for in it. In the rows without a reload the value isn't compared.
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("one server status") << QVariantMap { { u"statuses"_s, QStringList { u"paid"_s } } } << true << u"status"_s << u"paid"_s;
        // A single status normally goes to the backend, but lateness is worked out from the row,
        // so this one filters the loaded rows.
        QTest::newRow("overdue locally") << QVariantMap { { u"statuses"_s, QStringList { u"overdue"_s } } } << false << u"status"_s << QString();
        QTest::newRow("two statuses locally") << QVariantMap { { u"statuses"_s, QStringList { u"paid"_s, u"sent"_s } } } << false << u"status"_s << QString();
        QTest::newRow("dates") << QVariantMap { { u"from"_s, QDate(2025, 1, 1) }, { u"to"_s, QDate(2025, 6, 30) } } << true << u"end_date"_s << u"2025-06-30"_s;
        // The whole number 500 is sent as a decimal, "500.0".
        QTest::newRow("amounts") << QVariantMap { { u"amountMin"_s, 500 } } << true << u"amount_min"_s << u"500.0"_s;
        QTest::newRow("validated") << QVariantMap { { u"validated"_s, true } } << true << u"validated"_s << u"1"_s;
        QTest::newRow("one customer") << QVariantMap { { u"partyIds"_s, QVariantList { 101 } } } << true << u"customer_id"_s << u"101"_s;
        // One customer is a request parameter and two are not: the same field reloads or filters
        // locally depending on how many are chosen.
        QTest::newRow("two customers") << QVariantMap { { u"partyIds"_s, QVariantList { 101, 102 } } } << false << u"customer_id"_s << QString();
        QTest::newRow("stripe") << QVariantMap { { u"source"_s, u"stripe"_s } } << true << u"payment_provider"_s << u"stripe"_s;
        QTest::newRow("duplicates locally") << QVariantMap { { u"source"_s, u"duplicates"_s } } << false << u"payment_provider"_s << QString();
        QTest::newRow("vat period") << QVariantMap { { u"tvaPeriods"_s, QStringList { u"2025-Q2"_s } } } << false << u"start_date"_s << QString();
        QTest::newRow("unsubmitted") << QVariantMap { { u"unsubmitted"_s, true } } << false << u"status"_s << QString();
    }
    void filtersAndChips()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(bool, reloads);
        QFETCH(QString, key);
        QFETCH(QString, value);
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->setPage(3);
        QCOMPARE(f.state->page(), 3);
        // Drops the first load from the record, so the count below holds only what the filter
        // change caused.
        m_backend.clearRequests();
        const DocumentListFilters filters = f.state->filters().copyWith(changes);
        // A local filter ends no load, so waiting for one here would run into the time limit.
        if (reloads)
            QVERIFY(f.settle([&] { f.state->setFilters(filters); }));
        else
            f.state->setFilters(filters);
        QCOMPARE(f.state->page(), 1);
        const auto sent = m_backend.requestsTo(u"GET"_s, kList);
        QCOMPARE(sent.size(), reloads ? 1 : 0);
        if (reloads)
            QCOMPARE(sent.first().queryValue(key), value);
        // What is shown passes the filters, and the numbers of the footer stay inside the rows.
        for (const DocumentSummary& row : f.state->sortedRows()) {
            // The match needs the status worked out from text and amounts, not the raw text, or a
            // late row would be judged wrongly.
            const DocStatus status = DocumentStatus::statusOfSummary(row);
            QVERIFY(filters.matches(row, status.isOverdue(), status.slug));
        }
        // These bounds must also hold when the filter leaves no row at all.
        QVERIFY(f.state->pageLast() <= f.state->total());
        QVERIFY(f.state->pageFirst() <= f.state->pageLast());
    }

    void tagFilterSendsIds()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The ids are given as 8, 3 and sent as "3,8": they are put in order, so the same choice
        // always makes the same request.
        QVERIFY(f.settle([&] { f.state->setTagIds({ 8, 3 }); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).last().queryValue(u"tag_ids"), u"3,8"_s);
    }

    void sortsEachColumn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        // Six columns in two directions make twelve rows.
        for (const QString& key : { u"issue_date"_s, u"document_number"_s, u"tiers"_s, u"due_date"_s, u"amount"_s, u"status"_s }) {
            QTest::newRow(qPrintable(key + u" up"_s)) << key << true;
            QTest::newRow(qPrintable(key + u" down"_s)) << key << false;
        }
    }
    void sortsEachColumn()
    {
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->setPage(2);
        f.state->setSort(key, ascending);
        // Sorting keeps the page, unlike a filter or a search.
        QCOMPARE(f.state->page(), 2);
        const QList<DocumentSummary> sorted = f.state->sortedRows();
        QCOMPARE(sorted.size(), f.state->items().size());
        // The rows as the backend sent them, to check the order of ties against.
        const QList<qint64> serverOrder = idsOf(f.state->items());
        const auto date = [](const std::optional<QDateTime>& d) { return d ? *d : QDateTime(QDate(0, 1, 1), QTime(0, 0), Qt::UTC); };
        // Comparing neighbours is enough: if no pair is out of order, the whole list is in order.
        for (qsizetype i = 1; i < sorted.size(); ++i) {
            const DocumentSummary& a = sorted.at(i - 1);
            const DocumentSummary& b = sorted.at(i);
            // The rule of each column is written out again here, apart from the page's code. Names
            // compare in lower case and statuses by their shown label. Equal issue dates are
            // decided by id, so that column never gives a tie.
            int order = 0; // a before b: <0 when the key says so, 0 on a tie
            if (key == "document_number"_L1)
                order = QString::compare(a.documentNumber, b.documentNumber);
            else if (key == "tiers"_L1)
                order = QString::compare(a.partyName().toLower(), b.partyName().toLower());
            else if (key == "due_date"_L1)
                order = date(a.dueDate) < date(b.dueDate) ? -1 : (date(a.dueDate) == date(b.dueDate) ? 0 : 1);
            else if (key == "amount"_L1)
                order = a.total < b.total ? -1 : (a.total == b.total ? 0 : 1);
            else if (key == "status"_L1)
                order = QString::compare(DocumentStatus::statusOfSummary(a).label, DocumentStatus::statusOfSummary(b).label);
            else
                order = date(a.date) < date(b.date) ? -1 : (date(a.date) == date(b.date) ? (a.id < b.id ? -1 : 1) : 1);
            // With the sign turned, the one check below serves both directions.
            if (!ascending)
                order = -order;
            QVERIFY2(order <= 0, qPrintable(u"rows %1 and %2 out of order"_s.arg(a.id).arg(b.id)));
            // Ties keep the server's order (the sort is stable), whatever the direction.
            if (order == 0)
                QVERIFY(serverOrder.indexOf(a.id) < serverOrder.indexOf(b.id));
        }
        // The column already sorted by turns round.
        f.state->toggleSort(key);
        QCOMPARE(f.state->sortAscending(), !ascending);
        // Another column starts upwards, whatever the direction was before. The choice makes sure
        // it really is a different column.
        f.state->toggleSort(key == "amount"_L1 ? u"tiers"_s : u"amount"_s);
        QVERIFY(f.state->sortAscending());
    }

    void pagingEdges()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const int total = f.state->total();
        // Rounds up: with 60 documents, (60 + 24) / 25 is 3 pages.
        const int last = (total + 24) / 25;
        QCOMPARE(f.state->pageCount(), last);
        QCOMPARE(f.state->pageFirst(), 1);
        QCOMPARE(f.state->pageLast(), 25);
        // The signal must come once for a change of page, not once per row.
        QSignalSpy replays(f.state.get(), &DocumentsListPageState::rowsReplayed);
        f.state->setPage(last);
        QCOMPARE(replays.size(), 1);
        QCOMPARE(f.state->pageLast(), total);
        // What the full pages leave: of 60 documents, the third page shows 60 - 50 = 10.
        QCOMPARE(f.state->rows()->count(), total - (last - 1) * 25);
        // A page outside the range is brought back to the nearest one, at both ends.
        f.state->setPage(last + 5);
        QCOMPARE(f.state->page(), last);
        f.state->setPage(0);
        QCOMPARE(f.state->page(), 1);
        f.state->setPage(last);
        // Another page size moves the page borders, so the list goes back to its first page.
        f.state->setPerPage(50);
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->rows()->count(), 50);

        // Deleting the documents of the last page: the refreshed list shows the new last page, never past the rows.
        f.state->setPerPage(25);
        f.state->setPage(last);
        // Taken before the deletions, as the state's own page changes with the refresh.
        const QList<DocumentSummary> lastRows = f.state->pageRows();
        for (const DocumentSummary& row : lastRows) {
            // Deletes past the state, which learns of it only by the refresh below.
            DocumentsRepository documents(f.client);
            try {
                (void)await(documents.remove(row.id));
            } catch (const ApiException&) {
                // a locked one stays
            }
        }
        QVERIFY(f.settle([&] { f.state->refresh(); }));
        // With 60 documents, page 3 loses its 10 rows and only 2 pages are left, so the state must
        // step back from 3 to 2 and end at row 50.
        QVERIFY(f.state->page() <= f.state->pageCount());
        QVERIFY(f.state->pageFirst() <= f.state->total());
        QCOMPARE(f.state->pageLast(), f.state->total());
        for (const DocumentSummary& row : lastRows) {
            // Rows that can't be deleted are still listed, so only the others must be gone.
            if (row.canDelete)
                QVERIFY(!f.state->rowById(row.id).isValid());
        }
    }

    void selectionAcrossPages()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Selects the rows of the shown page, not the whole list.
        f.state->selectPage(true);
        QCOMPARE(f.state->selectionCount(), 25);
        QVERIFY(f.state->pageAllSelected());
        f.state->setPage(2);
        // These two flags speak of the shown page only; the 25 rows selected on page 1 don't count
        // on page 2.
        QVERIFY(!f.state->pageAllSelected());
        QVERIFY(!f.state->pagePartlySelected());
        const qint64 second = f.state->pageRows().at(3).id;
        // One row more on page 2: 25 + 1 = 26, and the page is now partly selected.
        f.state->toggleSelected(second);
        QCOMPARE(f.state->selectionCount(), 26);
        QVERIFY(f.state->pagePartlySelected());
        // The model's rows are those of the page, so the fourth row of page 2 is at index 3.
        QVERIFY(f.state->rows()->data(f.state->rows()->index(3), DocumentsListModel::SelectedRole).toBool());
        f.state->setPage(1);
        QVERIFY(f.state->pageAllSelected());
        // The selected rows come from both pages, not from the one shown.
        QCOMPARE(f.state->selectedRows().size(), 26);
        // A reload keeps the selected ids still listed; the trash view starts with none.
        QVERIFY(f.settle([&] { f.state->refresh(); }));
        QCOMPARE(f.state->selectionCount(), 26);
        QVERIFY(f.settle([&] { f.state->setTrash(true); }));
        QCOMPARE(f.state->selectionCount(), 0);
    }

    void trashOfTheType()
    {
        ListFixture f(m_backend, prefsPath(), u"estimates"_s);
        QVERIFY(f.start());
        // The number in the trash may arrive after the list, so it is waited for.
        QTRY_VERIFY(f.state->trashCount() > 0);
        QVERIFY(f.settle([&] { f.state->setTrash(true); }));
        QVERIFY(!f.state->trashed().isEmpty());
        // A row with no type id is accepted as one of this type.
        for (const TrashedDocument& row : f.state->trashed())
            QCOMPARE(row.documentTypeId.value_or(6), 6);
        // The trash is shown whole, with no pages, so the total is simply the number of its rows.
        QCOMPARE(f.state->total(), f.state->trashed().size());
        QVERIFY(!f.state->paginationVisible());
        QCOMPARE(f.state->selectFirst(1), 1);
    }

    void staleAnswerIsDropped()
    {
        ListFixture f(m_backend, prefsPath());
        Fault slow = Fault::delay(600);
        // Only the first request is slowed; the second is answered at once and overtakes it.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kList, slow);
        f.state->componentComplete(); // the whole list, answered late
        QVERIFY(f.settle([&] { f.state->setFilters(f.state->filters().copyWith({ { u"statuses"_s, QStringList { u"paid"_s } } })); }));
        // Longer than the delay of 600 ms, so the late answer has come in by now and could have
        // replaced the newer rows.
        QTest::qWait(900);
        QVERIFY(!f.state->items().isEmpty());
        for (const DocumentSummary& row : f.state->items())
            QCOMPARE(row.status, u"paid"_s);
    }

    void answerAfterThePageWentChangesNothing()
    {
        ListFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kList, Fault::delay(300));
        f.state->componentComplete();
        // The state is destroyed while its request is still under way.
        f.state.reset();
        // Waits past the 300 ms delay, so the answer arrives with no state left to receive it.
        QTest::qWait(500);
        QCOMPARE(f.session.state(), SessionState::signedIn);
    }

    void unauthorizedExpiresTheSession()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const int shown = f.state->total();
        m_backend.setFault(u"GET"_s, kList, Fault::unauthorized());
        // The load counts as ended when it fails too, so settle returns here as after a good one.
        QVERIFY(f.settle([&] { f.state->refresh(); }));
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // Signing out leaves the rows already shown in place.
        QCOMPARE(f.state->total(), shown);
    }

    void failuresShowTheirMessage_data()
    {
        QTest::addColumn<int>("kind"); // 0: a 500 with a message, 1: no answer at all
        QTest::addColumn<QString>("message");
        QTest::newRow("server error") << 0 << u"Le serveur est indisponible."_s;
        // With no answer there is no message from the backend, so the page gives its own.
        QTest::newRow("network") << 1 << u"Impossible de charger les documents."_s;
    }
    void failuresShowTheirMessage()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The network case gives the client a local address where no answer is expected, so its
        // very first load fails and it has no earlier rows.
        ListFixture f(m_backend, prefsPath(), u"invoices"_s, kind == 1 ? u"http://127.0.0.1:9/api/mobile"_s : QString());
        int shown = 0;
        if (kind == 0) {
            QVERIFY(f.start());
            shown = f.state->total();
            // Set after a good first load, so that there are rows to keep when the retry fails.
            m_backend.setFault(u"GET"_s, kList, Fault::json(500, QJsonObject { { u"message"_s, message } }));
            QVERIFY(f.settle([&] { f.state->retry(); }));
        } else {
            QVERIFY(f.settle([&] { f.state->componentComplete(); }));
        }
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        QVERIFY(!f.state->paginationVisible());
        QCOMPARE(f.state->total(), shown); // the rows of the last good load stay
        QVERIFY(f.state->figuresFailed()); // but the cards do not show their sums as the list's
        // Neither failure ends the session, unlike the unauthorized answer above.
        QCOMPARE(f.session.state(), SessionState::signedIn);
        m_backend.clearFaults();
        // Only the first case can recover: the other client keeps its address for good.
        if (kind == 0) {
            QVERIFY(f.settle([&] { f.state->retry(); }));
            QVERIFY(!f.state->figuresFailed());
        }
    }

    // A statistics route that answers 404 leaves the Peppol counters unknown, not at zero; a later answer fills them.
    void peppolCountersAfterAFailedLoad()
    {
        // Set before the first load, so that the counters' first request already meets it.
        m_backend.setFault(u"GET"_s, u"/api/mobile/peppol/stats"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not Found"_s } }));
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The counters load apart from the list, so start() succeeds and their failure is waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->peppolFailed(), 20000);
        QCOMPARE(f.session.state(), SessionState::signedIn);
        m_backend.clearFaults();
        // The wait is for the counters and not for the list, so settle isn't used.
        f.state->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->peppolFailed(), 20000);
    }

    // The VAT figure comes from the rows shown: their own amounts excluding VAT when they carry them (no request per row, however
    // many rows), else read one by one for a few rows; never "…" for good, never from a yearly total.
    void kpiFigures_data()
    {
        QTest::addColumn<bool>("rowsCarryTotals");
        QTest::newRow("rows carry their totals") << true;
        QTest::newRow("rows without totals") << false;
    }
    void kpiFigures()
    {
        QFETCH(bool, rowsCarryTotals);
        // Set before the fixture loads, as the option changes the rows the backend sends.
        setRowsWithoutTotals(!rowsCarryTotals);
        DocumentsHtCache::shared().clear();
        ListFixture f(m_backend, prefsPath(), u"invoices"_s);
        QVERIFY(f.start());
        // The second case needs more rows than may be read one by one; with fewer, the amounts
        // would be fetched at once.
        QVERIFY(f.state->items().size() > DocumentsListPageState::htFetchMaxRows);
        double ttc = 0;
        int overdue = 0;
        // Summed again over the rows that pass the filters, which is what the cards must show.
        for (const DocumentSummary& row : f.state->sortedRows()) {
            ttc += row.total;
            overdue += DocumentStatus::statusOfSummary(row).isOverdue() ? 1 : 0;
        }
        QCOMPARE(f.state->ttcSum(), ttc);
        QCOMPARE(f.state->overdueCount(), overdue);
        // Counts reads of single documents. The pattern is closed at both ends, so neither the
        // list route nor a route below a document counts.
        const auto detailFetches = [&] {
            int fetches = 0;
            for (const RecordedRequest& r : m_backend.requests())
                fetches += QRegularExpression(u"^/api/mobile/documents/\\d+$"_s).match(r.path).hasMatch() ? 1 : 0;
            return fetches;
        };
        if (rowsCarryTotals) {
            QVERIFY(f.state->htSum().has_value());
            QVERIFY(!f.state->vatUnavailable());
            QCOMPARE(detailFetches(), 0);
        } else {
            // Too many rows to read one by one: the card says the VAT is unavailable rather than waiting.
            QVERIFY(!f.state->htSum());
            QVERIFY(f.state->vatUnavailable());
            QCOMPARE(f.state->vatText(), u"—"_s);
            QCOMPARE(detailFetches(), 0);
            // Narrowed to a few rows by a search, the amounts are fetched and the VAT follows.
            QVERIFY(f.settle([&] { f.state->setSearch(u"FAC-2025-10"_s); }));
            // Both checks guard the case: with too many rows nothing would be fetched, and with
            // none the sum would be known without a read.
            QVERIFY(f.state->items().size() <= DocumentsListPageState::htFetchMaxRows);
            QVERIFY(!f.state->items().isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(f.state->htSum().has_value(), 20000);
            // Exactly one read per row, and none for the long list before it.
            QCOMPARE(detailFetches(), f.state->items().size());
        }
        QVERIFY(*f.state->vatAmount() >= 0);
        // The VAT is the total less the amount without VAT, never below zero: 121 and 100 give 21,
        // while 100 and 100.01 give 0.
        QCOMPARE(*f.state->vatAmount(), std::max(0.0, f.state->ttcSum() - *f.state->htSum()));

        // A filter that shows nothing: an empty sum is known.
        f.state->setFilters(f.state->filters().copyWith({ { u"tvaPeriods"_s, QStringList { u"1990-Q1"_s } } }));
        // The period is filtered locally, so the empty list is there at once, with no load to wait
        // for.
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->htSum(), std::optional<double>(0.0));
        QCOMPARE(f.state->vatText(), u"0,00 €"_s);
        // The option belongs to the shared backend and would change the rows of the later tests.
        setRowsWithoutTotals(false);
    }

    // Details that cannot be read leave the VAT unavailable once the reads are over, not "…" for good.
    void vatUnavailableAfterFailedDetails()
    {
        setRowsWithoutTotals(true);
        DocumentsHtCache::shared().clear();
        ListFixture f(m_backend, prefsPath(), u"orders"_s);
        QVERIFY(f.start());
        QVERIFY(f.settle([&] { f.state->setSearch(u"BC-2025-10"_s); }));
        QVERIFY(!f.state->items().isEmpty());
        const qint64 first = f.state->items().first().id;
        // The search may already have read the amounts; with the cache emptied, the refresh has to
        // read them again.
        DocumentsHtCache::shared().clear();
        // One document out of the few fails. A sum with one part missing isn't shown, so this is
        // enough.
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/"_s + QString::number(first), Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        // The reads of the search are dropped from the record, so the wait below sees only a new
        // one.
        m_backend.clearRequests();
        f.state->refresh();
        // First that the failing document was asked for, then the result, so that the figure can't
        // be one from before that read.
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, u"/api/mobile/documents/"_s + QString::number(first)).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->vatUnavailable(), 20000);
        QVERIFY(!f.state->htSum());
        QCOMPARE(f.state->vatText(), u"—"_s);
        m_backend.clearFaults();
        setRowsWithoutTotals(false);
    }

    void amountsCacheEviction()
    {
        setRowsWithoutTotals(true);
        ListFixture f(m_backend, prefsPath(), u"orders"_s);
        QVERIFY(f.start());
        QVERIFY(f.settle([&] { f.state->setSearch(u"BC-2025-10"_s); }));
        QTRY_VERIFY(f.state->htSum().has_value());
        const qint64 first = f.state->items().first().id;
        // Forgetting a single row makes the whole sum unknown; no partial sum is given.
        f.state->forgetAmounts({ first });
        QVERIFY(!f.state->htSum()); // saved or deleted: read again next time
        // Another shop, then a sign-out, leave nothing behind.
        QVERIFY(DocumentsHtCache::shared().size() > 0);
        // The cache holds amounts of one shop at a time, so changing shop empties it.
        f.state->setShopKey(2);
        QCOMPARE(DocumentsHtCache::shared().size(), 0);
        // Puts one entry back, or the sign-out would have nothing to clear.
        DocumentsHtCache::shared().insert(first, 1, 1);
        await(f.session.expire());
        QCOMPARE(DocumentsHtCache::shared().size(), 0);
        setRowsWithoutTotals(false);
    }

    // Rules the page keeps as they are asked, on one shop's mixed rows: the totals card sums every row shown, a cancelled
    // invoice included; the late badge counts the backend's "overdue" status only, so a sent invoice due today or past its
    // due day is not in it; party names sort by character codes ("Élise" after "Zénith"); "created" and "new" are both
    // offered as "Créé".
    void keptRulesOnMixedRows()
    {
        // Never loaded: it only gives the id of the invoice type.
        ListFixture probe(m_backend, prefsPath(), u"invoices"_s);
        const qint64 invoiceType = probe.state->type().documentTypeId();
        QJsonObject sent;
        bool hasCancelled = false;
        int documents = 0;
        QSet<QString> statuses;
        // Reads the backend's own records. All types of the first shop count towards the mix, but
        // the cancelled and sent ones looked for must be invoices.
        for (const QJsonValue& value : m_backend.data().list(u"documents"_s)) {
            const QJsonObject document = value.toObject();
            if (document.value(u"shop_id"_s).toInteger() != 1)
                continue;
            ++documents;
            statuses.insert(document.value(u"status"_s).toString());
            if (document.value(u"document_type_id"_s).toInteger() != invoiceType)
                continue;
            hasCancelled = hasCancelled || document.value(u"status"_s).toString() == "cancelled"_L1;
            // Keeps the first sent invoice with a customer, as the pattern for the two added
            // below.
            if (sent.isEmpty() && document.value(u"status"_s).toString() == "sent"_L1 && document.value(u"customer_id"_s).isDouble())
                sent = document;
        }
        // These checks guard the test itself: without a cancelled invoice or a real mix of
        // statuses, the rules below would hold without being tried.
        QVERIFY2(documents >= 170 && statuses.size() >= 5, "one shop holds the mixed list of an everyday business");
        QVERIFY(hasCancelled);
        QVERIFY(!sent.isEmpty());

        // Two sent invoices of customers named apart, one due today in Brussels, one ten days late.
        const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Europe/Brussels")).date();
        QList<qint64> added;
        // Makes a customer and a copy of the pattern invoice under that name, notes the invoice
        // for removal and returns the customer's id.
        const auto addInvoice = [&](const QString& company, const QDate& due, int n) {
            const qint64 customer = m_backend.data().insert(
                u"customers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, company }, { u"company"_s, company }, { u"type"_s, u"company"_s } });
            QJsonObject invoice = sent;
            // Without the old id the copy is stored as a new document and not over the pattern.
            invoice.remove(u"id"_s);
            invoice.insert(u"customer_id"_s, customer);
            invoice.insert(u"document_number"_s, u"FAC-KEPT-%1"_s.arg(n));
            invoice.insert(u"due_date"_s, due.toString(Qt::ISODate));
            added.append(m_backend.data().insert(u"documents"_s, invoice));
            return customer;
        };
        const qint64 zenith = addInvoice(u"Zénith Atelier"_s, today, 1);
        const qint64 elise = addInvoice(u"Élise Fleurs"_s, today.addDays(-10), 2);

        // Made after the two invoices are stored, so its first load contains them.
        ListFixture f(m_backend, prefsPath(), u"invoices"_s);
        QVERIFY(f.start());
        double total = 0;
        int late = 0;
        qsizetype zenithAt = -1;
        qsizetype eliseAt = -1;
        f.state->setSort(u"tiers"_s, true);
        const QList<DocumentSummary> rows = f.state->sortedRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            total += rows.at(i).total;
            // Counts by the raw status text. Both added invoices are "sent", so neither is
            // counted, not even the one ten days late.
            late += rows.at(i).status == "overdue"_L1 ? 1 : 0;
            if (rows.at(i).documentNumber == "FAC-KEPT-1"_L1)
                zenithAt = i;
            if (rows.at(i).documentNumber == "FAC-KEPT-2"_L1)
                eliseAt = i;
        }
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const DocumentSummary& row) { return row.status == "cancelled"_L1; }));
        QCOMPARE(f.state->ttcSum(), total);
        QCOMPARE(f.state->overdueCount(), late);
        QVERIFY(zenithAt >= 0 && eliseAt >= 0);
        // In lower case "é" is U+00E9 and "z" is U+007A, so by plain codes É comes after Z. A
        // comparison by French rules would turn them round.
        QVERIFY2(eliseAt > zenithAt, "names compare by character codes");

        QStringList created;
        // Two choices with different keys share one label, and their order is fixed too.
        for (const QVariant& pill : f.state->statusPillList()) {
            if (pill.toMap().value(u"label"_s).toString() == u"Créé"_s)
                created.append(pill.toMap().value(u"key"_s).toString());
        }
        QCOMPARE(created, QStringList({ u"created"_s, u"new"_s }));

        // The backend is shared, so the added invoices and customers are taken out for the tests
        // that follow.
        for (const qint64 id : added)
            m_backend.data().remove(u"documents"_s, id);
        m_backend.data().remove(u"customers"_s, zenith);
        m_backend.data().remove(u"customers"_s, elise);
    }

    void typeChangeResets()
    {
        ListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Gives each part of the state a value other than its default, so that what is reset and
        // what is kept can be told apart.
        f.state->setPerPage(50);
        f.state->setSort(u"amount"_s, true);
        f.state->setPage(2);
        f.state->selectPage(true);
        QVERIFY(f.settle([&] { f.state->setFilters(f.state->filters().copyWith({ { u"amountMin"_s, 1 } })); }));
        m_backend.clearRequests();
        // Setting the type it already has must do nothing, so no request is sent.
        f.state->setTypeSlug(u"invoices"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).size(), 0);
        QVERIFY(f.settle([&] { f.state->setTypeSlug(u"purchases"_s); }));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->selectionCount(), 0);
        QCOMPARE(f.state->filters(), DocumentListFilters());
        // Page size and sorting outlive the change of type, while filters and selection don't.
        QCOMPARE(f.state->perPage(), 50);
        QCOMPARE(f.state->sortKey(), u"amount"_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).last().queryValue(u"document_type_id"), u"7"_s);
    }
};

// The meta-object code of a Q_OBJECT class declared in a .cpp file has to be included after the
// class.
ORVANTIS_TEST_MAIN(TestDocumentsListState)
#include "tst_documents_list_state.moc"
