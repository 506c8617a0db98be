// The inventory page: its state against the stand-in (the query of each criterion, page resets, filter tags, stale answers,
// the missing stock API, failures, a 401, the exports and their file names) and its views (the table or the cards, the
// footer, the filter dialog's search field, the tour targets).

#include "app/app_services.h"
#include "app/demo/spotlight_targets.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "data/repositories/repositories.h"
#include "features/inventory/inventory_page_state.h"
#include "last_toast.h"
#include "list_page_fixture.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "test_services.h"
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

const QString kInventoryOverviewPath = u"/api/mobile/stock/overview"_s;
const QString kInventoryExportPath = u"/api/mobile/stock/export"_s;

/** The inventory state on the stand-in, signed in as the everyday user on their first shop. */
struct InventoryPageFixture : ListPageFixture<InventoryPageState> {
    // Left incomplete (never started): no first load of its own, each test starts its loads.
    using ListPageFixture::ListPageFixture;
    // True means that the load has ended, not that it succeeded: the failure tests call this too
    // and then look at hasError().
    bool load()
    {
        return settle([this] { state->load(); });
    }
    // Keeps the order of the answer, so a comparison checks the sorting as well. Without an
    // overview the list is empty.
    [[nodiscard]] QStringList names() const
    {
        QStringList out;
        if (state->overview()) {
            for (const StockProduct& product : state->overview()->products)
                out.append(product.name);
        }
        return out;
    }
};

// The overlay host is declared after the page, so it is drawn above it. The fixed height of 1200
// matches the scene that open() creates; the width alone decides between the table and the cards.
QByteArray inventoryPageScene(int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Inventory\nItem {\n    width: " + QByteArray::number(width)
        + "; height: 1200\n    InventoryPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

} // namespace

class TestInventoryPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds the preference files and the saved exports, and is deleted with the test object.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A plain object that stands in for the window showing the toasts; attached once and detached
    // at the very end.
    QObject m_toastHost;
    // Declared after the backend and before the scene, so even without cleanupTestCase the scene
    // would be destroyed first, then the services, then the backend.
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    // Each call names a new file (prefs1.ini, prefs2.ini and so on), so no fixture starts from the
    // settings that another one left.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static ZvToastModel::Entry lastToast() { return lastToastEntry(); }
    // Needs at least one overview request since init() cleared the record, because last() on an
    // empty list is not allowed.
    [[nodiscard]] RecordedRequest lastOverview() const { return m_backend.requestsTo(u"GET"_s, kInventoryOverviewPath).last(); }
    // Null while there is no scene or the page item is not found, which lets open() poll it from
    // the start.
    [[nodiscard]] InventoryPageState* pageState() const
    {
        QQuickItem* page = m_scene ? findItem(m_scene->root(), u"inventoryPage"_s) : nullptr;
        return page ? page->property("pageState").value<InventoryPageState*>() : nullptr;
    }
    // Loads the page at the given width and returns once its first load has ended, whether it
    // succeeded or failed. Faults for that load must already be set.
    void open(int width)
    {
        // The old scene goes before the new one is built, so two pages never exist side by side
        // and the lookups cannot find items of the earlier width.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1200);
        QVERIFY2(m_scene->load(inventoryPageScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend comes first because the services are built with its address, and the sign-in
        // then goes through it.
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"app.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanupTestCase()
    {
        // The scene uses the services, so it has to go before them; the toast host is detached
        // last, once nothing is left that could raise a toast.
        m_scene.reset();
        m_services.reset();
        ZvToasts::instance()->detachHost(&m_toastHost);
    }
    void init()
    {
        // Done before each test rather than after it, so the faults of a test that stopped halfway
        // cannot leak into the next.
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanup() { m_scene.reset(); }

    // ---- the state ----

    void firstLoadSendsTheDefaults()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        // Attached before the load so that it watches the rows arrive; in this mode a breach of
        // the item model rules fails the test.
        QAbstractItemModelTester tester(f.state->productModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state is loading before any load has been asked for, so the page opens on its
        // skeleton and not on an empty table.
        QVERIFY(f.state->loading());
        QVERIFY(f.state->showSkeleton());
        QVERIFY(f.load());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->apiMissing());
        // Goes up by one with each answer that is applied, so the first load brings it to 1.
        QCOMPARE(f.state->revealGeneration(), 1);
        const RecordedRequest sent = lastOverview();
        QCOMPARE(sent.queryValue(u"sort"), u"name"_s);
        QCOMPARE(sent.queryValue(u"sortOrder"), u"asc"_s);
        QCOMPARE(sent.queryValue(u"page"), u"1"_s);
        QCOMPARE(sent.queryValue(u"perPage"), u"25"_s);
        QCOMPARE(sent.queryValue(u"date"), QDate::currentDate().toString(Qt::ISODate));
        // Criteria that are not set are left out of the query altogether, not sent with an empty
        // value.
        QVERIFY(!sent.rawQuery.contains(u"warehouse_id"_s));
        QVERIFY(!sent.rawQuery.contains(u"stock_status"_s));
        QVERIFY(!sent.rawQuery.contains(u"search"_s));
        // The everyday shop stocks its three prints, sorted by name.
        QCOMPARE(f.names(), (QStringList { u"Affiche A2 sérigraphiée"_s, u"Cartes de visite (250 ex.)"_s, u"Impression flyers A5 (500 ex.)"_s }));
        QCOMPARE(f.state->total(), 3);
        QCOMPARE(f.state->stats().totalProducts, 3);
        QCOMPARE(f.state->currencySymbol(), u"€"_s);
        QVERIFY(f.state->showFooter());
        // Today's date is sent but does not count as a filter, so it gets no tag.
        QVERIFY(f.state->filterTags().isEmpty());
        QCOMPARE(f.state->warehouseOptions().size(), 2);
    }

    // Every criterion restarts at page 1; only the pager keeps its page.
    void criteriaRestartAtPageOne_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("search") << u"search"_s << u"search"_s << u"cartes"_s;
        QTest::newRow("warehouse") << u"warehouse"_s << u"warehouse_id"_s << u"1"_s;
        QTest::newRow("date") << u"date"_s << u"date"_s << u"2024-12-31"_s;
        QTest::newRow("filters") << u"filters"_s << u"stock_status"_s << u"low_stock"_s;
        QTest::newRow("sort") << u"sort"_s << u"sort"_s << u"real_stock"_s;
        QTest::newRow("page size") << u"size"_s << u"perPage"_s << u"50"_s;
    }
    void criteriaRestartAtPageOne()
    {
        QFETCH(QString, criterion);
        QFETCH(QString, key);
        QFETCH(QString, value);
        InventoryPageFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->productModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.load());
        // Page 2 is requested even though three products fit on one page. Without this step the
        // page would be 1 all along and the check after the change would prove nothing.
        QVERIFY(f.settle([&] { f.state->setPage(2); }));
        QCOMPARE(lastOverview().queryValue(u"page"), u"2"_s);
        QVERIFY(f.settle([&] {
            // The blanks are there on purpose: the row expects "cartes", so the text has to be
            // trimmed before it is sent.
            if (criterion == "search"_L1)
                f.state->setSearch(u"  cartes  "_s);
            else if (criterion == "warehouse"_L1)
                f.state->setWarehouse(1);
            else if (criterion == "date"_L1)
                f.state->setDate(QDate(2024, 12, 31));
            else if (criterion == "filters"_L1)
                f.state->applyFilters(0, u"low_stock"_s);
            else if (criterion == "sort"_L1)
                f.state->setSort(u"real_stock"_s, false);
            else
                f.state->setPerPage(50);
        }));
        QCOMPARE(lastOverview().queryValue(u"page"), u"1"_s);
        QCOMPARE(lastOverview().queryValue(key), value);
    }

    // "Tous les entrepôts" and "Tous les états" send nothing; the filter count leaves out the warehouse and the date.
    void filtersAndTheirTags()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        const qint64 printCategory = 3;
        QVERIFY(f.settle([&] { f.state->applyFilters(printCategory, u"out_of_stock"_s); }));
        QCOMPARE(lastOverview().queryValue(u"category_id"), u"3"_s);
        QCOMPARE(lastOverview().queryValue(u"stock_status"), u"out_of_stock"_s);
        QVERIFY(f.settle([&] { f.state->setWarehouse(1); }));
        QVERIFY(f.settle([&] { f.state->setDate(QDate(2025, 1, 15)); }));
        // Four criteria are set by now, but just the category and the status count.
        QCOMPARE(f.state->activeFilters(), 2);
        QStringList labels;
        QStringList kinds;
        for (const QVariant& tag : f.state->filterTags()) {
            labels.append(tag.toMap().value(u"label"_s).toString());
            kinds.append(tag.toMap().value(u"kind"_s).toString());
        }
        // Tags have a fixed order of their own: the category and the status were set before the
        // warehouse, yet the warehouse comes first.
        QCOMPARE(kinds, (QStringList { u"warehouse"_s, u"category"_s, u"status"_s, u"date"_s }));
        QCOMPARE(labels, (QStringList { u"Atelier Namur (NAM)"_s, u"Impression"_s, u"Rupture"_s, u"Inventaire au 15/01/2025"_s }));

        QVERIFY(f.settle([&] { f.state->removeTag(u"date"_s); }));
        // Removing the date tag does not leave the page without a date; it goes back to today.
        QCOMPARE(f.state->date(), QDate::currentDate());
        QVERIFY(f.settle([&] { f.state->setWarehouse(0); }));
        QVERIFY(!lastOverview().rawQuery.contains(u"warehouse_id"_s));
        QVERIFY(f.settle([&] { f.state->applyFilters(printCategory, QString()); }));
        QVERIFY(!lastOverview().rawQuery.contains(u"stock_status"_s));
        QCOMPARE(f.state->activeFilters(), 1);
        QVERIFY(f.settle([&] { f.state->removeTag(u"category"_s); }));
        QVERIFY(!lastOverview().rawQuery.contains(u"category_id"_s));
        QVERIFY(f.state->filterTags().isEmpty());
    }

    // A filter whose option the overview no longer lists is named by its id.
    void unknownFilterValuesShowTheirIds()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        // This answer is valid but lists no categories, so nothing in it can give a name to id 42.
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::json(200, QJsonObject { { u"products"_s, QJsonArray() } }));
        QVERIFY(f.settle([&] { f.state->applyFilters(42, QString()); }));
        QCOMPARE(f.state->filterTags().first().toMap().value(u"label"_s).toString(), u"#42"_s);
    }

    // Only the latest load's answer is applied.
    void aStaleAnswerIsDropped()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The fault holds for one request: the search for "affiche" gets its real answer 600 ms
        // late, while the next search is answered at once.
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault { .delayMs = 600, .passThrough = true, .times = 1 });
        f.state->setSearch(u"affiche"_s);
        // Lets the first search leave and use up the fault; otherwise the second one could be the
        // request that is delayed.
        QTest::qWait(50);
        QVERIFY(f.settle([&] { f.state->setSearch(u"cartes"_s); }));
        QCOMPARE(f.names(), (QStringList { u"Cartes de visite (250 ex.)"_s }));
        // Longer than the 600 ms delay, so the late answer has had its time to arrive before the
        // names are compared again.
        QTest::qWait(800);
        QCOMPARE(f.names(), (QStringList { u"Cartes de visite (250 ex.)"_s }));
        // One for the first load and one for "cartes"; the dropped answer does not count.
        QCOMPARE(f.state->revealGeneration(), 2);
    }

    // A 404 is the missing stock API: no error, no rows, no footer, the key figures of the last load.
    void aMissingStockApi()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->productModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.load());
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        QVERIFY(f.settle([&] { f.state->reload(); }));
        QVERIFY(f.state->apiMissing());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->productList().isEmpty());
        QVERIFY(f.state->productModel()->empty());
        QVERIFY(!f.state->showFooter());
        QVERIFY(!f.state->showSkeleton());
        // The rows are gone but the key figures stay, unlike after a failure for other criteria,
        // where statsRead() turns false.
        QCOMPARE(f.state->stats().totalProducts, 3);
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.state->reload(); }));
        QVERIFY(!f.state->apiMissing());
        // The list and the model are checked as a pair, since both are filled from the same answer
        // and must not drift apart.
        QCOMPARE(f.state->productList().size(), 3);
        QCOMPARE(f.state->productModel()->count(), 3);
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server message") << 500 << QByteArray("{\"message\":\"Panne du calcul.\"}") << u"Panne du calcul."_s;
        QTest::newRow("field error") << 422 << QByteArray("{\"message\":\"La date doit être au format AAAA-MM-JJ.\"}")
                                     << u"La date doit être au format AAAA-MM-JJ."_s;
        // Status 200 with a body that cannot be parsed counts as a failure. No wording is expected
        // for it, so the empty text switches the exact comparison off.
        QTest::newRow("unreadable answer") << 200 << QByteArray("not json") << QString();
    }
    // A failed first load shows the error; a failed reload keeps the previous page on screen with the error.
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        InventoryPageFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->productModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::raw(status, body));
        QVERIFY(f.load());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->hasOverview());
        QVERIFY(!f.state->loading());
        if (!expected.isEmpty())
            QCOMPARE(f.state->error(), expected);
        // Holds for each row: even without a message from the server the error has some text to
        // show.
        QVERIFY(!f.state->error().isEmpty());
        m_backend.clearFaults();
        QVERIFY(f.load());
        QVERIFY(!f.state->hasError());
        // The same fault comes back after a good load, so this time there is a page to keep.
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::raw(status, body));
        QVERIFY(f.load());
        QVERIFY(f.state->hasError());
        // The three rows of the good load are still there beside the error.
        QCOMPARE(f.state->productList().size(), 3);
    }

    /**
     * A load for other criteria that fails shows nothing of the earlier criteria (no rows in the old order under the
     * new arrow, no page totals): the error card with its retry; the same criteria again keep their page and a toast
     * says it failed.
     */
    void failureForOtherCriteria_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("sort") << u"sort"_s;
        QTest::newRow("search") << u"search"_s;
        QTest::newRow("page size") << u"perPage"_s;
        QTest::newRow("same criteria") << u"same"_s;
    }
    void failureForOtherCriteria()
    {
        QFETCH(QString, change);
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        QCOMPARE(f.state->productModel()->count(), 3);
        QVERIFY(f.state->showFooter());
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::json(500, QJsonObject { { u"message"_s, u"Panne du calcul."_s } }));
        // Created before the action, because it tells the toasts raised from here on from those of
        // earlier tests.
        const ToastsSince toasts;
        QVERIFY(f.settle([&] {
            if (change == "sort"_L1)
                f.state->setSort(u"stock"_s, false);
            else if (change == "search"_L1)
                f.state->setSearch(u"vis"_s);
            else if (change == "perPage"_L1)
                f.state->setPerPage(50);
            else
                f.state->load();
        }));
        QCOMPARE(f.state->error(), u"Panne du calcul."_s);
        if (change == "same"_L1) {
            QVERIFY(f.state->hasOverview());
            QCOMPARE(f.state->productModel()->count(), 3);
            // The rows stay on screen, so the toast is what tells the user that the refresh
            // failed.
            QCOMPARE(toasts.messages(), QStringList { u"Panne du calcul."_s });
            return;
        }
        QVERIFY(!f.state->hasOverview());
        QCOMPARE(f.state->productModel()->count(), 0);
        QVERIFY(!f.state->showFooter());
        // The key figures belonged to the earlier criteria as well, so they no longer count as
        // read.
        QVERIFY(!f.state->statsRead());
        QCOMPARE(toasts.count(), 0); // the error card says it
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.state->load(); }));
        QVERIFY(f.state->hasOverview());
        // The failed load did not undo the change: the plain load() that follows still asks for
        // the new sort order.
        if (change == "sort"_L1)
            QCOMPARE(lastOverview().queryValue(u"sort"), u"stock"_s);
    }

    void unauthorisedEndsTheSession()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::unauthorized());
        f.state->load();
        // Waits for the session instead of the load, since the sign-out is the outcome that
        // matters here. It is the fixture's own session, so the one used by the view tests stays
        // signed in.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
    }

    // ---- exports ----

    void exportsAreSavedUnderTheirNames_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<qint64>("warehouse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mime");
        QTest::newRow("pdf") << u"pdf"_s << qint64(0) << u"etat-inventaire-2024-12-31.pdf"_s << u"application/pdf"_s;
        // The file takes the warehouse's name without its code: the tag reads "Atelier Namur
        // (NAM)", and a slug of that would end in "-nam".
        QTest::newRow("spreadsheet of a warehouse") << u"excel"_s << qint64(1) << u"etat-inventaire-2024-12-31-atelier-namur.xlsx"_s
                                                    << u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;
    }
    void exportsAreSavedUnderTheirNames()
    {
        QFETCH(QString, format);
        QFETCH(qint64, warehouse);
        QFETCH(QString, name);
        QFETCH(QString, mime);
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.settle([&] { f.state->setDate(QDate(2024, 12, 31)); }));
        // 0 stands for no warehouse. That is already the default, so there is no change to wait
        // for.
        if (warehouse != 0)
            QVERIFY(f.settle([&] { f.state->setWarehouse(warehouse); }));
        QVERIFY(f.settle([&] { f.state->setSearch(u" affiche "_s); }));
        f.dialog.answer = m_dir.filePath(name);
        const ToastsSince toasts;
        f.state->exportAs(format);
        // Checked right after the call: the state names the running format at once, and clears it
        // when the export is over.
        QCOMPARE(f.state->exporting(), format);
        QTRY_VERIFY(f.state->exporting().isEmpty());
        // The name offered comes from the state, not from the answer prepared above.
        QCOMPARE(f.dialog.suggested, name);
        QCOMPARE(f.dialog.filter.mimeType, mime);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(lastToast().type, int(ZvToasts::Success));
        QCOMPARE(lastToast().message, u"Export enregistré : "_s + name);
        // The export takes the page's current criteria with it, including the trimmed search.
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kInventoryExportPath).last();
        QCOMPARE(sent.queryValue(u"type"), u"inventory"_s);
        QCOMPARE(sent.queryValue(u"format"), format);
        QCOMPARE(sent.queryValue(u"date"), u"2024-12-31"_s);
        QCOMPARE(sent.queryValue(u"search"), u"affiche"_s);
        // Reads back from disk, since the success toast alone does not prove that anything was
        // written.
        QFile written(f.dialog.answer);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.size() > 0);
    }

    // A cancelled dialog shows nothing; a second export while one runs is ignored.
    void cancelledAndOverlappingExports()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // Keeps the first export waiting for 300 ms, so the second call is sure to come while it
        // runs.
        m_backend.setFault(u"GET"_s, kInventoryExportPath, Fault::delay(300));
        const ToastsSince toasts;
        f.state->exportAs(u"pdf"_s);
        f.state->exportAs(u"excel"_s);
        QCOMPARE(f.state->exporting(), u"pdf"_s);
        QTRY_VERIFY(f.state->exporting().isEmpty());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kInventoryExportPath).size(), 1);
        // The dialog has no answer set, which counts as cancelled. It opened once, after the
        // download, and the ignored export opened none.
        QCOMPARE(f.dialog.opened, 1);
        // Gives a toast raised slightly later the time to appear before the check that there is
        // none.
        QTest::qWait(50);
        QCOMPARE(toasts.count(), 0);
    }

    void failedExports_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        // A missing API is told as information, not as an error, in line with the page, which
        // shows no error for a 404 either.
        QTest::newRow("missing API")
            << 404 << int(ZvToasts::Info)
            << u"Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web."_s;
        QTest::newRow("server error") << 500 << int(ZvToasts::Error) << u"Téléchargement impossible."_s;
    }
    void failedExports()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(QString, message);
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        // The body's "x" must not show up: both rows expect a fixed text in place of the server's
        // message.
        m_backend.setFault(u"GET"_s, kInventoryExportPath, Fault::json(status, QJsonObject { { u"message"_s, u"x"_s } }));
        const ToastsSince toasts;
        f.state->exportAs(u"excel"_s);
        QTRY_VERIFY(f.state->exporting().isEmpty());
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(lastToast().type, type);
        QCOMPARE(lastToast().message, message);
        // The file is downloaded before the user is asked where to save it, so a failed download
        // opens no dialog.
        QCOMPARE(f.dialog.opened, 0);
    }

    void anExportsUnauthorisedEndsTheSession()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        QVERIFY(f.load());
        m_backend.setFault(u"GET"_s, kInventoryExportPath, Fault::unauthorized());
        f.state->exportAs(u"pdf"_s);
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The export has to be released as well, or the state would go on reporting it as running
        // after the sign-out.
        QTRY_VERIFY(f.state->exporting().isEmpty());
    }

    // A row opens its product's form through the page's navigation.
    void aRowOpensItsProductForm()
    {
        InventoryPageFixture f(m_backend, prefsPath());
        // No load is needed first: the location is built from the id alone and recorded by the
        // fixture.
        f.state->openProduct(42);
        QCOMPARE(f.locations, QStringList { u"/products/42/edit"_s });
    }

    // ---- views ----

    void desktopShowsTheTableAndTheTargets()
    {
        open(1280);
        QVERIFY2(m_scene->errors().isEmpty(), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryMobileList"_s));
        // Polled, because the rows may be created a little after the table becomes visible.
        QTRY_COMPARE(findItems(m_scene->root(), u"inventoryRowName"_s).size(), 3);
        QVERIFY(findVisibleItem(m_scene->root(), u"inventoryFooterSummary"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"inventoryPager"_s));
        // The tour finds its stops by these names, so renaming one in the views without the tour
        // would leave a step without a target.
        for (const QString& target : { u"inventory.header"_s, u"inventory.kpis"_s, u"inventory.search"_s, u"inventory.table"_s, u"inventory.export"_s })
            QVERIFY2(DemoTargetRegistry::registrationCount(target) > 0, qPrintable(target));
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryApiMissing"_s));
    }

    // A product without stock shows its stock in red, in the table and on the cards.
    void stocklessRowsAreRed()
    {
        // Set before the page opens and still in force for the second opening, so both widths show
        // the same single product.
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath,
            Fault::json(200,
                QJsonObject { { u"products"_s,
                                  QJsonArray { QJsonObject {
                                      { u"id"_s, 1 }, { u"name"_s, u"Vide"_s }, { u"real_stock"_s, 0 }, { u"stock_status"_s, u"out_of_stock"_s } } } },
                    { u"meta"_s, QJsonObject { { u"total"_s, 0 } } } }));
        open(1280);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryRowStock"_s));
        QQuickItem* stock = findVisibleItem(m_scene->root(), u"inventoryRowStock"_s);
        QCOMPARE(stock->property("text").toString(), u"0"_s);
        QCOMPARE(stock->property("color").value<QColor>(), QColor(0xDC2626));
        // The answer gives no percentage for this product, and the cell says so instead of showing
        // 0.
        QCOMPARE(findVisibleItem(m_scene->root(), u"inventoryRowPercent"_s)->property("text").toString(), u"N/A"_s);
        // With a total of 0 the summary stays, without a pager.
        QVERIFY(findVisibleItem(m_scene->root(), u"inventoryFooterSummary"_s));
        // The total is 0 although one row is listed: the pager follows the total, not the rows.
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryPager"_s));
        open(390);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryCardStock"_s));
        QQuickItem* card = findVisibleItem(m_scene->root(), u"inventoryCardStock"_s);
        // The card adds the unit to the figure, where the table shows the bare number.
        QCOMPARE(card->property("text").toString(), u"0 unités"_s);
        QCOMPARE(card->property("color").value<QColor>(), QColor(0xDC2626));
    }

    void phoneShowsCardsAndTheMissingApiState()
    {
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        open(390);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryMobileList"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"inventoryApiMissing"_s));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryEmpty"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryFooterSummary"_s));
        // The tour's table target is registered in this state too, so the step still has something
        // to point at on a phone with no rows.
        QVERIFY(DemoTargetRegistry::registrationCount(u"inventory.table"_s) > 0);
    }

    void aFailedFirstLoadShowsTheErrorCard()
    {
        m_backend.setFault(u"GET"_s, kInventoryOverviewPath, Fault::json(503, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        open(1280);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryError"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryTable"_s));
        m_backend.clearFaults();
        // Loads again on the same page, without reopening it, so the error card has to give way to
        // the table in place.
        pageState()->load();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"inventoryTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"inventoryError"_s));
    }

    // The filter dialog's category select searches from nine categories on.
    void theFilterDialogSearchesLongCategoryLists_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<bool>("searchable");
        // Eight and nine are the two sides of the limit. The entry for all categories is not
        // counted: the first row passes nine items in total and still gets no search field.
        QTest::newRow("eight") << 8 << false;
        QTest::newRow("nine") << 9 << true;
    }
    void theFilterDialogSearchesLongCategoryLists()
    {
        QFETCH(int, categories);
        QFETCH(bool, searchable);
        // Builds the list as QML source, starting with the entry of value 0; a count of 8 adds C1
        // to C8 after it.
        QByteArray items = "[{ value: 0, label: \"Toutes les catégories\" }";
        for (int i = 1; i <= categories; ++i)
            items += ", { value: " + QByteArray::number(i) + ", label: \"C" + QByteArray::number(i) + "\" }";
        items += "]";
        // The dialog takes its categories as a property, so a scene of its own is enough and
        // neither the page nor the backend is involved.
        QmlScene scene(400, 0);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Inventory\nInventoryFiltersDialog { width: 360; categories: " + items + " }\n"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* select = findItem(scene.root(), u"inventoryFiltersCategory"_s);
        QVERIFY(select);
        QCOMPARE(select->property("searchable").toBool(), searchable);
        // The number of status choices is fixed and does not depend on the categories.
        QCOMPARE(findItems(scene.root(), u"inventoryFiltersStatus"_s).size(), 4);
    }
};

ORVANTIS_TEST_MAIN(TestInventoryPage)
#include "tst_inventory_page.moc"
