/*
 * Runs the shared list state against a probe whose answers the tests stage: each test fills the
 * probe's fields, triggers a load and checks the rows, page, selection or error that result. The
 * probe supplies fetching, matching, comparing and row identity, while paging, filtering and
 * selection come from the base class under test. The toast host, backend and page context are made
 * once in initTestCase and shared by the tests, so toast counts start from a marker and the save
 * dialog is put back to a known state before use. A load must be triggered after its answer is
 * set, because fetch copies the answer as it begins.
 */
#include "app/pages/list_page_state.h"
#include "await.h"
#include "core/api_exception.h"
#include "core/files/save_file.h"
#include "last_toast.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qcorotimer.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Stays an aggregate: the tests write rows as { id, name, archived } and may leave out the last
// field, so the order of the fields matters. The properties make the fields readable by name
// through the meta-object, while modelIds takes the whole row back out of a QVariant.
struct ListProbeRow {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool archived MEMBER archived)

public:
    qint64 id = 0;
    QString name;
    bool archived = false;
};

/** A list kind over plain rows: answers each load with the rows set before it, at once or when released. */
class ListProbeState : public ListPageRows<ListProbeRow> {
public:
    // As QML makes it: the first load waits for `start` (or the end of its making).
    explicit ListProbeState(PageContext* context)
    {
        // Opens the creation phase as the QML engine would, and nothing here ends it, so setting
        // the context does not load yet. That gives each test time to fill `next` before start().
        classBegin();
        setContext(context);
    }

    using ListPageRows<ListProbeRow>::dropRow;

    // Copied when a fetch begins: a later change does not touch an answer already on its way.
    QList<ListProbeRow> next;
    bool held = false; // the answer comes 50 ms later
    // Counts requests as they begin, failed ones included.
    int fetches = 0;
    std::optional<int> failStatus; // the next load fails with this HTTP status (0: without an answer)

protected:
    QCoro::Task<QList<ListProbeRow>> fetch(QString) override
    {
        // What the answer depends on is read before the first suspension. A held load therefore
        // returns the rows staged when it was asked for, even if the test has since staged others
        // for the next one.
        ++fetches;
        const QList<ListProbeRow> answer = next;
        // Taken and cleared in one step, so one load fails and the following one succeeds without
        // the test resetting anything.
        const std::optional<int> status = std::exchange(failStatus, std::nullopt);
        if (held)
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        // Three cases: no status returns the rows, a positive one throws the API's exception, and
        // 0 falls through to the plain runtime error below, which plays a request that got no
        // answer.
        if (status && *status > 0)
            throw ApiException(*status, QString());
        if (status)
            throw std::runtime_error("connection refused");
        co_return answer;
    }
    // The row's name is lower-cased but the query is not, so the query has to arrive in lower
    // case. A missing status key reads as an empty list and lets both kinds through, as an empty
    // set does.
    bool matches(const ListProbeRow& row, const QString& query, const ListFilterMap& filters) const override
    {
        if (!query.isEmpty() && !row.name.toLower().contains(query))
            return false;
        const QStringList status = filters.value(u"status"_s);
        return status.isEmpty() || status.contains(row.archived ? u"archived"_s : u"active"_s);
    }
    int compare(const ListProbeRow& a, const ListProbeRow& b, const ZvSort& sort) const override
    {
        // A key other than name or id leaves 0, making the rows equal, and negating 0 for a
        // descending sort keeps them so.
        int order = 0;
        if (sort.key == "name"_L1)
            order = a.name.compare(b.name);
        else if (sort.key == "id"_L1)
            order = a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
        return sort.ascending ? order : -order;
    }
    qint64 rowId(const ListProbeRow& row) const override { return row.id; }
    // With this default the first load shows rising ids whatever order `next` has.
    ListFilterMap defaultFilters() const override { return { { u"sort"_s, { u"id_asc"_s } } }; }
};

// Ids run from 1 to count. Names are padded to three digits ("Row 002" before "Row 010") so that
// sorting by name gives the same order as sorting by id. Ids divisible by 3 are archived: 60 rows
// hold 20 archived and 40 active ones.
QList<ListProbeRow> listProbeRows(int count)
{
    QList<ListProbeRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({ i, u"Row %1"_s.arg(i, 3, 10, QChar(u'0')), i % 3 == 0 });
    return rows;
}

QList<qint64> listProbeIds(const QList<ListProbeRow>& rows)
{
    QList<qint64> ids;
    for (const ListProbeRow& row : rows)
        ids.append(row.id);
    return ids;
}

/** The ids in the model of the page's rows, in its order. */
QList<qint64> modelIds(const ZvRowsModel* model)
{
    QList<qint64> ids;
    for (const QVariant& row : model->values())
        ids.append(row.value<ListProbeRow>().id);
    return ids;
}

/** Loads and waits for the answer. */
bool listProbeLoad(ListProbeState& state, const std::function<void()>& action)
{
    // The spy must exist before the action, since an answer that is not held can emit the signal
    // inside action(). wait() sees later signals only, hence the count is looked at first. False
    // means nothing came within 3 seconds.
    QSignalSpy loaded(&state, &ListPageState::loaded);
    action();
    return loaded.count() > 0 || loaded.wait(3000);
}

} // namespace

/** The shared list state: sort from the filters, paging, selection across pages and loads, deletions, exports, stale loads. */
class TestListPageState : public QObject {
    Q_OBJECT

    QObject m_toastHost;
    // Declared before m_page, as is the directory: members are destroyed in reverse order, so the
    // context goes before the backend and the directory it was made from.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page; // the context every probe state reports through

    [[nodiscard]] static ZvToastModel::Entry lastToast() { return lastToastEntry(); }

private Q_SLOTS:
    void initTestCase()
    {
        ZvToasts::instance()->attachHost(&m_toastHost);
        // The backend runs before the context is built on it. If this check fails the function
        // returns with m_page still null, and Qt Test then skips the test functions that would use
        // it.
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s));
    }
    // The host is a member of this object, so it is detached while it still exists.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }

    void startsWithDefaultsAndOneLoad()
    {
        ListProbeState state(&m_page->context);
        // The state already counts as loading before any request is made, so a page does not pass
        // for an empty list in the meantime.
        QVERIFY(state.loading());
        state.next = listProbeRows(3);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        state.start(); // a second start changes nothing
        QCOMPARE(state.fetches, 1);
        QCOMPARE(state.filters(), (ListFilterMap { { u"sort"_s, { u"id_asc"_s } } }));
        QCOMPARE(state.page(), 1);
        QCOMPARE(state.perPage(), 25);
        QVERIFY(!state.loading());
        QCOMPARE(state.total(), 3);
    }

    void sortFromFilters_data()
    {
        // Each row gives the stored values of the sort filter and the sort read from them. An
        // empty key stands for no sort at all, in which case the direction is not compared.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::newRow("bare key") << QStringList { u"name"_s } << u"name"_s << true;
        QTest::newRow("descending") << QStringList { u"name_desc"_s } << u"name"_s << false;
        // The split is at the last underscore: "created_at_desc" gives "created_at" and "desc",
        // not "created" and "at_desc".
        QTest::newRow("last underscore") << QStringList { u"created_at_desc"_s } << u"created_at"_s << false;
        QTest::newRow("other suffix ascends") << QStringList { u"name_up"_s } << u"name"_s << true;
        // Nothing stands before the underscore, so there is no key to split off: the whole text is
        // the key, ascending.
        QTest::newRow("underscore first") << QStringList { u"_desc"_s } << u"_desc"_s << true;
        QTest::newRow("first value wins") << QStringList { u"id_desc"_s, u"name_asc"_s } << u"id"_s << false;
        QTest::newRow("empty set") << QStringList {} << QString() << true;
    }
    void sortFromFilters()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        const std::optional<ZvSort> sort = ListPageState::sortFromValue(values);
        QCOMPARE(sort.has_value(), !key.isEmpty());
        if (sort) {
            QCOMPARE(sort->key, key);
            QCOMPARE(sort->ascending, ascending);
        }
    }

    void emptySortKeepsLoadOrderAndHeaderSortWins()
    {
        ListProbeState state(&m_page->context);
        // The load order 2, 1, 3 differs from the order by id (1, 2, 3) and by name (a, b, c gives
        // 3, 2, 1), so each step below shows which order is in force.
        state.next = { { 2, u"b"_s }, { 1, u"c"_s }, { 3, u"a"_s } };
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        QCOMPARE(listProbeIds(state.filtered()), (QList<qint64> { 1, 2, 3 }));
        state.applyFilterMap({ { u"sort"_s, {} } });
        QCOMPARE(listProbeIds(state.filtered()), (QList<qint64> { 2, 1, 3 }));
        state.setSort(u"name"_s, true);
        QCOMPARE(listProbeIds(state.filtered()), (QList<qint64> { 3, 2, 1 }));
        // A sort chosen in the filters afterwards does not change the order: the header's wins.
        state.applyFilterMap({ { u"sort"_s, { u"id_desc"_s } } });
        QCOMPARE(listProbeIds(state.filtered()), (QList<qint64> { 3, 2, 1 }));
        // Descending ids would also give 3, 2, 1 here, so the key is what tells the header's sort
        // from the filter's.
        QCOMPARE(state.effectiveSort().key, u"name"_s);
    }

    void pagesSliceTheFilteredRows()
    {
        ListProbeState state(&m_page->context);
        // Checks the model's indexes and signals at each change and turns a broken rule into a
        // test failure.
        QAbstractItemModelTester tester(state.pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.next = listProbeRows(60);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        // 60 rows at 25 a page make two full pages, and the third holds the last ten, 51 to 60.
        state.setPage(3);
        QCOMPARE(listProbeIds(state.pageRows()).first(), 51);
        QCOMPARE(listProbeIds(state.pageRows()).last(), 60);
        QCOMPARE(state.pageRows().size(), 10);
        // A page past the end is not pulled back to the last one; it is simply empty.
        state.setPage(4);
        QVERIFY(state.pageRows().isEmpty());
        state.setPerPage(50);
        QCOMPARE(state.page(), 1);
        QCOMPARE(state.pageRows().size(), 50);
        state.setPage(2);
        // Removing a tag that is not there still goes back to the first page, but must not leave
        // an empty entry under its key.
        state.removeFilterTag(u"absent"_s, u"x"_s);
        QCOMPARE(state.page(), 1);
        QCOMPARE(state.filters().contains(u"absent"_s), false);
    }

    void selectionSpansPagesFiltersAndReloads()
    {
        ListProbeState state(&m_page->context);
        QAbstractItemModelTester tester(state.pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.next = listProbeRows(60);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        state.applyFilterMap({ { u"status"_s, { u"archived"_s } } });
        state.selectAll();
        QCOMPARE(state.selectionCount(), 20); // every third row, on every page
        state.applyFilterMap({ { u"status"_s, { u"active"_s } } });
        QCOMPARE(state.selectionCount(), 20);
        QCOMPARE(state.selectedRows().size(), 20); // rows the filters now hide stay selected
        // Ids 1 to 4 meet the condition, but 3 is archived and hidden by the active filter, so 1,
        // 2 and 4 are selected.
        state.selectWhereRow([](const ListProbeRow& row) { return row.id < 5; }); // replaces, over the filtered rows only
        QCOMPARE(listProbeIds(state.selectedRows()), (QList<qint64> { 1, 2, 4 }));
        state.next = listProbeRows(3).mid(0, 2); // row 4 is gone after the reload
        QVERIFY(listProbeLoad(state, [&] { state.reload(); }));
        // The count goes by the selected ids, 4 included, while selectedRows can return just the
        // rows still loaded, 1 and 2.
        QCOMPARE(state.selectionCount(), 3);
        QCOMPARE(listProbeIds(state.selectedRows()), (QList<qint64> { 1, 2 }));
        state.clearSelection();
        QCOMPARE(state.selectionCount(), 0);
    }

    // The model is the page: it follows loads, filters, sorts, pages and deletions, never the selection, and a deletion
    // removes its row alone so that the delegates of the others stay.
    void pageRowsModelFollowsThePageNotTheSelection()
    {
        ListProbeState state(&m_page->context);
        ZvRowsModel* model = state.pageRowModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model->loading());
        QVERIFY(model->empty());
        state.next = listProbeRows(30);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        QVERIFY(!model->loading());
        QCOMPARE(modelIds(model), listProbeIds(state.pageRows()));
        QCOMPARE(model->count(), 25);

        // The spies start after the first load, so its own signals are not counted.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy counted(model, &ZvRowsModel::countChanged);
        state.setRowSelected(3, true);
        state.selectAll();
        state.clearSelection();
        state.setSelectedIdList({ 1, 2 });
        QCOMPARE(resets.count() + removed.count() + inserted.count() + changed.count() + counted.count(), 0);

        // The signal's arguments are the parent, the first and the last row removed. Page one held
        // 1 to 25 and now holds 1 and 3 to 26: one removal at position 1 and one insertion at the
        // end.
        state.dropRow(2);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1); // the second row of the page, alone
        QCOMPARE(removed.first().at(2).toInt(), 1);
        QCOMPARE(inserted.count(), 1); // row 26 comes up from the next page, at the end
        QCOMPARE(modelIds(model), listProbeIds(state.pageRows()));

        state.setPage(2);
        // Without row 2, 29 rows remain. The first 25 end at id 26, which leaves four for page
        // two.
        QCOMPARE(modelIds(model), (QList<qint64> { 27, 28, 29, 30 }));
        state.applyFilterMap({ { u"status"_s, { u"archived"_s } } });
        QCOMPARE(modelIds(model), listProbeIds(state.pageRows()));
        state.setSort(u"id"_s, false);
        QCOMPARE(modelIds(model), listProbeIds(state.pageRows()));
        QCOMPARE(modelIds(model).first(), 30);

        // Holding the answer leaves a span in which the model can be seen loading during a reload.
        state.held = true;
        state.reload();
        QVERIFY(model->loading());
        QTRY_VERIFY(!model->loading());
    }

    void failedLoadsKeepRowsAndSay_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("server") << 500 << u"Erreur serveur (500)."_s;
        QTest::newRow("no answer") << 0 << u"Connexion impossible. Vérifiez votre réseau."_s;
    }
    void failedLoadsKeepRowsAndSay()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        ListProbeState state(&m_page->context);
        state.next = listProbeRows(4);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        state.setRowSelected(2, true);
        state.failStatus = status;
        // A failed load emits the loaded signal too, otherwise this wait would time out.
        QVERIFY(listProbeLoad(state, [&] { state.reload(); }));
        QVERIFY(!state.loading());
        QCOMPARE(state.error(), error);
        QCOMPARE(state.rowCount(), 4);
        QCOMPARE(state.selectionCount(), 1);
        // The probe dropped its failure status after one use, so this reload succeeds and must
        // clear the error.
        QVERIFY(listProbeLoad(state, [&] { state.reload(); }));
        QVERIFY(!state.hasError());
    }

    void aLateAnswerNeverReplacesANewerOne()
    {
        ListProbeState state(&m_page->context);
        state.next = listProbeRows(2);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        state.held = true;
        state.next = listProbeRows(5); // the first search's answer comes late…
        // Made after the first load, so it counts the searches' answers alone.
        QSignalSpy loaded(&state, &ListPageState::loaded);
        state.onSearch(u"a"_s);
        state.held = false;
        state.next = listProbeRows(1); // …after the second one's
        state.onSearch(u"ab"_s);
        QTRY_COMPARE(loaded.count(), 1);
        // Longer than the 50 ms hold, so the late answer has had time to arrive. The count staying
        // at 1 shows that it is dropped without a signal, and the row count that its five rows are
        // not taken.
        QTest::qWait(120);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(state.rowCount(), 1);
        QVERIFY(!state.loading());
    }

    void deletesOneAtATimeAndCountsSuccesses()
    {
        ListProbeState state(&m_page->context);
        state.next = listProbeRows(3);
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        const ToastsSince toasts;
        QList<qint64> tried;
        // The callback is a coroutine that captures locals by reference, so it has to stay alive
        // until the last deletion ends. Waiting inside the same expression does that.
        const int deleted = await(state.deleteSequentially({ 0, 1, 2 }, [&](int index) -> QCoro::Task<> {
            tried.append(state.rows().at(index).id);
            // The second deletion fails, yet the third is still tried: two successes are counted,
            // and the one toast carries the exception's own message.
            if (index == 1)
                throw ApiException(422, u"Refusé."_s);
            co_return;
        }));
        QCOMPARE(deleted, 2);
        QCOMPARE(tried, (QList<qint64> { 1, 2, 3 }));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(lastToast().message, u"Refusé."_s);
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
    }

    void exportsTheFilteredRowsAsCsv()
    {
        ListProbeState state(&m_page->context);
        AnsweredSaveDialog& dialog = m_page->saveDialog;
        // The dialog belongs to the shared context, so what an earlier test left in it is cleared
        // first. An empty answer plays a user who cancels.
        dialog.opened = 0;
        dialog.answer.clear();
        state.next = {};
        QVERIFY(listProbeLoad(state, [&] { state.start(); }));
        // The indices point into rows(), the loaded list, and not into the filtered one.
        const auto mapper = [&state](const QList<int>& indices) {
            QList<QStringList> out;
            for (int index : indices)
                out.append({ QString::number(state.rows().at(index).id), state.rows().at(index).name });
            return out;
        };
        await(state.exportCsv(mapper, u"rows.csv"_s, { u"ID"_s, u"Nom"_s }));
        // With no rows the export stops before asking for a path.
        QCOMPARE(dialog.opened, 0);
        QCOMPARE(lastToast().message, u"Aucune ligne à exporter."_s);

        state.next = listProbeRows(4);
        QVERIFY(listProbeLoad(state, [&] { state.reload(); }));
        const ToastsSince toasts;
        await(state.exportCsv(mapper, u"rows.csv"_s, { u"ID"_s, u"Nom"_s })); // cancelled: nothing said
        QCOMPARE(dialog.opened, 1);
        QCOMPARE(toasts.count(), 0);

        QTemporaryDir dir;
        dialog.answer = dir.filePath(u"rows.csv"_s);
        // Of the four rows, 3 is archived, so 1, 2 and 4 are written and the toast says three.
        state.applyFilterMap({ { u"status"_s, { u"active"_s } } });
        await(state.exportCsv(mapper, u"rows.csv"_s, { u"ID"_s, u"Nom"_s }));
        QCOMPARE(lastToast().message, u"3 ligne(s) exportée(s)."_s);
        QFile file(dialog.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFID;Nom\n1;Row 001\n2;Row 002\n4;Row 004\n"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// and not in a header.
ORVANTIS_TEST_MAIN(TestListPageState)
#include "tst_list_page_state.moc"
