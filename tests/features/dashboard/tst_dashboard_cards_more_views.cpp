#include "await.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/dashboard/dashboard_bank_figures.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/dashboard_layout_controller.h"
#include "features/dashboard/dashboard_list_figures.h"
#include "fixture_clock.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace DashboardCardsMoreViewsTest {

// Every card of this set over one data controller, with the two mode switches over a layout controller.
const QByteArray cardsMoreScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Dashboard\nItem {\n"
                                  "    property DashboardController controller: null\n"
                                  "    property DashboardLayoutController layout: null\n"
                                  "    property bool bankCards: false\n"
                                  "    property bool hero: false\n"
                                  "    Flow { width: parent.width; spacing: 16\n"
                                  "        DashboardStatCa { width: 300; controller: parent.parent.controller }\n"
                                  "        DashboardStatVat { width: 300; controller: parent.parent.controller }\n"
                                  "        DashboardStatTx { width: 300; controller: parent.parent.controller }\n"
                                  "        DashboardStatProfit { width: 300; controller: parent.parent.controller }\n"
                                  "        DashboardStatsOverview { width: 1240; controller: parent.parent.controller; hero: parent.parent.hero }\n"
                                  "        DashboardStatBalance { width: 600; controller: parent.parent.controller }\n"
                                  "        DashboardBankLinkCard { width: 1240; controller: parent.parent.controller; cardsMode: parent.parent.bankCards }\n"
                                  "        DashboardListTransactions { width: 600; controller: parent.parent.controller }\n"
                                  "        DashboardListBestSellers { width: 600; controller: parent.parent.controller }\n"
                                  "        DashboardListUnpaid { width: 1240; controller: parent.parent.controller }\n"
                                  "        DashboardStatsModeSegment { width: 300; controller: parent.parent.layout }\n"
                                  "        DashboardBankModeSegment { width: 300; controller: parent.parent.layout }\n"
                                  "    }\n}\n";

// Walks the tree of visual children and counts `root` itself too. A hidden child is skipped with
// all that is below it, so rows kept in a hidden card do not count.
int cardsMoreCount(QQuickItem* root, const QString& name)
{
    int n = 0;
    if (root->isVisible() && root->objectName() == name)
        ++n;
    for (QQuickItem* child : root->childItems())
        n += child->isVisible() ? cardsMoreCount(child, name) : 0;
    return n;
}

// The search starts inside the named card because names such as "kpiValue" occur in several cards.
// An absent card or item gives "<missing>", which a failed comparison then prints, unlike an item
// whose text is empty.
QString cardsMoreText(QQuickItem* root, const QString& card, const QString& name)
{
    QQuickItem* holder = findVisibleItem(root, card);
    QQuickItem* item = holder ? findVisibleItem(holder, name) : nullptr;
    return item ? item->property("text").toString() : u"<missing>"_s;
}

/** A data controller on the stand-in, signed in as the first demo user. */
struct CardsMoreFixture : PageFixture<DashboardController> {
    // A reference to the object held by the base class, which is built before this member. It
    // stays valid only while the base keeps that same object.
    DashboardController& controller = *state;

    CardsMoreFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        controller.setShopKey(1);
    }

    /** Starts the first load; with `wait`, until it and its analytics have ended. */
    bool start(bool wait = true)
    {
        // Handing over the context starts the load. Returning at once lets loadingState() look at
        // the cards before any answer.
        if (!wait) {
            controller.setContext(&context);
            return true;
        }
        // The spy must exist before the load starts: the analytics may end while openUntil() is
        // still waiting for loadFinished, and that signal would be lost.
        QSignalSpy analytics(&controller, &DashboardController::analyticsFinished);
        if (!openUntil(&DashboardController::loadFinished, 8s))
            return false;
        // wait() returns only on a new signal. If the analytics have already ended, calling it
        // would run into the eight seconds and report a failure, hence the look at the spy first.
        return !analytics.isEmpty() || analytics.wait(8000);
    }
    /** The first load, then the month the stand-in's documents were written in, until it and its analytics have ended. */
    bool startOnTheWrittenMonth()
    {
        // The first load and its analytics must be over before the range changes, so that the spy
        // made below can only see the signals of the second load.
        if (!start())
            return false;
        const QDate written = FixtureClock::writtenOn();
        // Together with addMonths(1).addDays(-1) this spans the whole month whatever its length: 1
        // February goes to 1 March and back to 28 or 29 February.
        const QDate first(written.year(), written.month(), 1);
        QSignalSpy analytics(&controller, &DashboardController::analyticsFinished);
        if (!settle(
                &DashboardController::loadFinished,
                [&] {
                    (void)controller.setRange({ first, first.addMonths(1).addDays(-1) }, 0);
                },
                8s))
            return false;
        return !analytics.isEmpty() || analytics.wait(8000);
    }
};

} // namespace DashboardCardsMoreViewsTest

namespace dcmv = DashboardCardsMoreViewsTest;

/** The key-figure, overview, balance, bank and list cards over a data controller loaded from the stand-in. */
class TestDashboardCardsMoreViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Numbers the settings files: open() raises it once and uses the number for both files. Each
    // test thus starts from files of its own and not from modes saved by an earlier one.
    int m_files = 0;
    // Members are destroyed in reverse order, so the order of these lines matters: the scene goes
    // before the controllers it shows, the layout before the settings it was given, and the
    // backend after the data fixture.
    std::unique_ptr<dcmv::CardsMoreFixture> m_data;
    std::unique_ptr<Prefs> m_layoutPrefs;
    std::unique_ptr<DashboardLayoutController> m_layout;
    std::unique_ptr<QmlScene> m_scene;

    // Valid only between open() and cleanup(), as there is no scene outside of these.
    QQuickItem* root() const { return m_scene->root(); }

    // Every rows model of the scene's cards under the model tester.
    [[nodiscard]] std::vector<std::unique_ptr<QAbstractItemModelTester>> testRowsModels() const
    {
        // The testers check a model only as long as they exist. The caller has to keep the vector
        // until the end of the test; dropping it would end the checks without a word.
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (ZvRowsModel* model : root()->findChildren<ZvRowsModel*>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        return testers;
    }

    // Builds everything but does not load any data: that is left to the test, which can look at
    // the cards or attach testers first.
    void open()
    {
        m_data = std::make_unique<dcmv::CardsMoreFixture>(m_backend, m_dir.filePath(u"d%1.ini"_s.arg(++m_files)));
        m_layoutPrefs = std::make_unique<Prefs>(m_dir.filePath(u"l%1.ini"_s.arg(m_files)));
        // The store gets a bare pointer to the settings, so `m_layoutPrefs` has to be created
        // before it and must outlive the layout controller.
        m_layout = std::make_unique<DashboardLayoutController>(DashboardLayoutStore(m_layoutPrefs.get(), 1, 1));
        m_layout->load();
        m_scene = std::make_unique<QmlScene>(1280, 4200);
        // A failed QVERIFY2 leaves only open(), not the test that called it. That is why callers
        // ask QTest::currentTestFailed() right after and return.
        QVERIFY2(m_scene->load(dcmv::cardsMoreScene), qPrintable(m_scene->errors().join(u'\n')));
        // The scene declares its controllers as null, so they can be set only once it is loaded.
        // The cards are bound to these two properties and follow by themselves.
        root()->setProperty("controller", QVariant::fromValue(&m_data->controller));
        root()->setProperty("layout", QVariant::fromValue(m_layout.get()));
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the tests, so the others can rely on a running
    // backend.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        // The backend is shared by all tests, so a fault set for one data row would still answer
        // in the next.
        m_backend.clearFaults();
        // A static call: what it clears does not belong to one controller, so a new fixture alone
        // would not start from nothing.
        DashboardController::clearCaches();
    }
    void cleanup()
    {
        // The scene goes first, as its items still point to both controllers. `m_layoutPrefs` may
        // stay: by the time open() replaces it, the layout controller that used it is gone.
        m_scene.reset();
        m_layout.reset();
        m_data.reset();
    }

    // Before any answer: zeros in the figures, the connect line, skeletons for the best sellers, empty lists.
    void loadingState()
    {
        // The four answers are held back for a second and a half. The checks after the first QTRY
        // below read the scene just once, so they have to run within that time.
        m_backend.setFault(u"GET"_s, u"/api/mobile/dashboard"_s, Fault::delay(1500));
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents"_s, Fault::delay(1500));
        m_backend.setFault(u"GET"_s, u"/api/mobile/bank-sync/status"_s, Fault::delay(1500));
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::delay(1500));
        open();
        if (QTest::currentTestFailed())
            return;
        m_data->start(false);
        // The skeleton shows that the load is under way; from here on the cards are in their
        // waiting state and can be read directly.
        QTRY_VERIFY(findVisibleItem(root(), u"bestSellersSkeleton"_s));
        QCOMPARE(dcmv::cardsMoreText(root(), u"statCaCard"_s, u"kpiValue"_s), u"0,00 €"_s);
        QCOMPARE(dcmv::cardsMoreText(root(), u"statVatCard"_s, u"kpiLabel"_s), u"TVA due à l'État"_s);
        QVERIFY(findVisibleItem(root(), u"bankConnectLine"_s));
        QVERIFY(!findVisibleItem(root(), u"bankSyncPill"_s));
        QVERIFY(findVisibleItem(root(), u"transactionsEmpty"_s));
        // Without a report of the previous period the growth has no value, and the row shows the
        // words for that instead of a percentage.
        QCOMPARE(dcmv::cardsMoreText(root(), u"profitGrowthRow"_s, u"kpiValue"_s), u"Pas de comparaison"_s);
    }

    // The stand-in's figures as the cards show them.
    void dataFromStandIn()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        // Attached before the load, so that the testers follow the models while the rows arrive
        // and not just their final state.
        const auto testers = testRowsModels();
        QVERIFY(testers.size() >= 4);
        QVERIFY(m_data->start());
        DashboardController& c = m_data->controller;
        QVERIFY(c.hasSummary());
        // The expected text is made with the controller's own money(), so the test compares the
        // figure and does not repeat the format. It retries because the load's end does not
        // promise that the items are already updated.
        QTRY_COMPARE(dcmv::cardsMoreText(root(), u"statCaCard"_s, u"kpiValue"_s), DashboardController::money(c.summary()->stats.totalSalesTtc));
        QTRY_COMPARE(dcmv::cardsMoreCount(root(), u"transactionRow"_s), int(c.recentTransactions().size()));
        // Without this, the comparison above could also pass with 0 rows on both sides.
        QVERIFY2(!c.recentTransactions().isEmpty(), "the stand-in holds transactions in the period");
        QTRY_COMPARE(dcmv::cardsMoreCount(root(), u"bestSellerRow"_s), int(c.analytics().bestSellers.size()));
        if (c.unpaidInvoices().isEmpty())
            QVERIFY(findVisibleItem(root(), u"unpaidEmpty"_s));
        else
            QVERIFY(findVisibleItem(root(), u"unpaidTable"_s));
        // The badge must be there exactly when the count is at least 1: a badge showing 0 fails
        // just as a missing one does.
        QCOMPARE(bool(findVisibleItem(root(), u"unpaidCountBadge"_s)), c.summary()->unpaidInvoicesCount >= 1);
        // What the backend holds decides which branch is checked, so the test passes with a linked
        // bank and without one.
        if (c.bankLinked()) {
            QCOMPARE(dcmv::cardsMoreCount(root(), u"bankChip"_s), int(c.bankStatus()->accounts.size()));
            QVERIFY(findVisibleItem(root(), u"cashChip"_s));
            QTRY_COMPARE(findVisibleItem(root(), u"bankTotal"_s)->property("text").toString(), DashboardController::money(c.treasuryTotal()));
            QVERIFY(findVisibleItem(root(), u"bankSyncPill"_s));
        } else {
            QVERIFY(findVisibleItem(root(), u"bankConnectLine"_s));
        }
        // The previous period's report is there: the growth is a figure.
        QVERIFY(c.previousFinancials().has_value());
        // The percent sign is enough to tell a computed growth from the words shown when there is
        // nothing to compare.
        QVERIFY(dcmv::cardsMoreText(root(), u"profitGrowthRow"_s, u"kpiValue"_s).endsWith(u'%'));
    }

    // A block that answers nothing leaves its card on the empty or fallback state; one that fails says so (never the
    // empty state: no "no transaction", "no unpaid invoice", "connect your bank" nor "no sale" after a failure).
    void emptyAndFailedBlocks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("shown");
        const QJsonObject noRows { { u"data"_s, QJsonArray {} } };
        const QJsonObject boom { { u"message"_s, u"boom"_s } };
        // Rows with status 200 carry an empty answer and expect the card's own empty state; rows
        // with 500 expect the one failure item that is shared by all cards.
        QTest::newRow("no transaction") << u"/transactions"_s << 200 << noRows << u"transactionsEmpty"_s;
        QTest::newRow("transactions fail") << u"/transactions"_s << 500 << boom << u"dashboardCardFailed"_s;
        QTest::newRow("no unpaid invoice") << u"/dashboard/unpaid-invoices"_s << 200 << noRows << u"unpaidEmpty"_s;
        QTest::newRow("unpaid invoices fail") << u"/dashboard/unpaid-invoices"_s << 500 << boom << u"dashboardCardFailed"_s;
        QTest::newRow("bank not linked") << u"/bank-sync/status"_s << 200 << QJsonObject { { u"linked"_s, false } } << u"bankConnectLine"_s;
        // A linked bank without a single account is shown like an unlinked one, since there is
        // nothing to list.
        QTest::newRow("linked without account") << u"/bank-sync/status"_s << 200 << QJsonObject { { u"linked"_s, true }, { u"accounts"_s, QJsonArray {} } }
                                                << u"bankConnectLine"_s;
        QTest::newRow("bank status fails") << u"/bank-sync/status"_s << 500 << boom << u"dashboardCardFailed"_s;
        // The best sellers are worked out from the documents, so a fault on that address is what
        // empties or breaks their card.
        QTest::newRow("no document to analyse") << u"/documents"_s << 200 << noRows << u"bestSellersEmpty"_s;
        QTest::newRow("analysed documents fail") << u"/documents"_s << 500 << boom << u"dashboardCardFailed"_s;
    }
    void emptyAndFailedBlocks()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, shown);
        // Set before open() and the load, so that the very first request already meets the fault.
        // The other addresses keep their normal answers.
        m_backend.setFault(u"GET"_s, u"/api/mobile"_s + path, Fault::json(status, body));
        open();
        if (QTest::currentTestFailed())
            return;
        // Every block holds rows in the month the documents were written in: only the failed one can lack them.
        QVERIFY(m_data->startOnTheWrittenMonth());
        QTRY_VERIFY2(findVisibleItem(root(), shown), qPrintable(shown));
        // With status 200 one of these empty states is the expected one. After a failure none of
        // the four may show, so the failed block must not pass for an empty one, nor empty another
        // card.
        if (status != 200) {
            for (const QString& none : { u"transactionsEmpty"_s, u"unpaidEmpty"_s, u"bankConnectLine"_s, u"bestSellersEmpty"_s })
                QVERIFY2(!findVisibleItem(root(), none), qPrintable(none));
        }
    }

    // The VAT card's forms from the summary the backend sends: franchise gauge and notes, recoverable balance, deadline.
    void vatCardForms_data()
    {
        QTest::addColumn<QJsonObject>("vat");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        // Builds the part of the summary that describes a franchise, with the same two figures
        // that the gauge works from.
        const auto franchise = [](double threshold, double year) {
            return QJsonObject { { u"franchise"_s, true }, { u"franchise_threshold"_s, threshold }, { u"franchise_year_ht"_s, year } };
        };
        // The note names the room left: 25000 - 18000 = 7000. At 22500, which is 90 %, the next
        // row expects a warning in its place.
        QTest::newRow("franchise, room left") << franchise(25000, 18000) << u"franchiseNote"_s
                                              << u"Encore %1 avant le seuil."_s.arg(DashboardController::money(7000));
        QTest::newRow("franchise at 90") << franchise(25000, 22500) << u"franchiseNote"_s << u"Vous approchez du seuil : au-delà, la franchise est perdue."_s;
        // A threshold of 0 leaves no room to work out, so the note is the general one, whatever
        // the turnover.
        QTest::newRow("franchise without threshold") << franchise(0, 5000) << u"franchiseNote"_s << u"Aucune TVA à collecter ni à déduire."_s;
        QTest::newRow("franchise title") << franchise(25000, 100) << u"statCardTitle"_s << u"FRANCHISE DE TVA"_s;
        // The remaining 0.004 is under a cent, so the -120 in `due` decides, here on the whole way
        // from the JSON answer to the label. The next row checks the amount, shown without its
        // sign.
        QTest::newRow("recoverable") << QJsonObject { { u"remaining_due"_s, 0.004 }, { u"due"_s, -120 } } << u"kpiLabel"_s << u"TVA à récupérer"_s;
        QTest::newRow("recoverable amount") << QJsonObject { { u"remaining_due"_s, 0.004 }, { u"due"_s, -120 } } << u"kpiValue"_s
                                            << DashboardController::money(120);
        // The date has to be sent along with the days left: with no date there is no deadline line
        // to read the status from.
        QTest::newRow("late") << QJsonObject { { u"days_left"_s, -3 }, { u"end_date"_s, u"2026-04-20"_s } } << u"vatDeadlineStatus"_s
                              << u"En retard de 3 jours"_s;
    }
    void vatCardForms()
    {
        QFETCH(QJsonObject, vat);
        QFETCH(QString, item);
        QFETCH(QString, text);
        // Replaces the whole answer for the summary, with empty key figures, so the VAT card
        // depends on nothing but the object of this row.
        m_backend.setFault(u"GET"_s, u"/api/mobile/dashboard"_s, Fault::json(200, QJsonObject { { u"stats"_s, QJsonObject {} }, { u"vat"_s, vat } }));
        open();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_data->start());
        // Makes sure the short answer was accepted as a summary; otherwise the text check below
        // would only run into its timeout.
        QVERIFY(m_data->controller.hasSummary());
        QTRY_COMPARE(dcmv::cardsMoreText(root(), u"statVatCard"_s, item), text);
    }

    // The bank presentations: chips and the total, or one card per account, the cash and the total.
    void bankModes()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_data->start());
        if (!m_data->controller.bankLinked())
            QSKIP("the stand-in's shop has no linked bank");
        const int accounts = int(m_data->controller.bankStatus()->accounts.size());
        QVERIFY(findVisibleItem(root(), u"bankCompact"_s));
        QCOMPARE(dcmv::cardsMoreCount(root(), u"bankCard"_s), 0);
        root()->setProperty("bankCards", true);
        // One card per account plus two, for the cash and the total: with 3 accounts, 5 cards. The
        // new cards may take a moment, so the count is retried.
        QTRY_COMPARE(dcmv::cardsMoreCount(root(), u"bankCard"_s), accounts + 2);
        QVERIFY(!findVisibleItem(root(), u"bankCompact"_s));
        // Going back has to remove the cards again as well, not just bring the chips back.
        root()->setProperty("bankCards", false);
        QTRY_VERIFY(findVisibleItem(root(), u"bankCompact"_s));
        QCOMPARE(dcmv::cardsMoreCount(root(), u"bankCard"_s), 0);
    }

    // The overview tile: four summary tiles, or the block whose transactions column follows the bank.
    void overviewForms()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_data->start());
        QTRY_VERIFY(findVisibleItem(root(), u"statsSummaryTiles"_s));
        // Only visible items are counted, so tiles that exist but are hidden would not make up the
        // four.
        QCOMPARE(dcmv::cardsMoreCount(root(), u"summaryValue"_s), 4);
        // Reaches the overview through the scene's binding. The block and the tiles exclude each
        // other, so the tiles must be gone once the block is there.
        root()->setProperty("hero", true);
        QTRY_VERIFY(findVisibleItem(root(), u"statsHeroBlock"_s));
        QVERIFY(!findVisibleItem(root(), u"statsSummaryTiles"_s));
    }

    // The switches set the layout's modes; the selected option changes nothing.
    void modeSwitches()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        QQuickItem* segment = findVisibleItem(root(), u"statsModeSegment"_s);
        QVERIFY(segment);
        // Read before the click and checked after it: had the mode been "hero" from the start, the
        // click would prove nothing.
        const QString before = m_layout->statsModeName();
        QQuickItem* hero = findVisibleItem(segment, u"segmentOption_hero"_s);
        QVERIFY(hero);
        // Clicks the middle of the option. The mouse event needs window coordinates, so the point
        // is mapped from the item to the scene.
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, hero->mapToScene(QPointF(hero->width() / 2, hero->height() / 2)).toPoint());
        QTRY_COMPARE(m_layout->statsModeName(), u"hero"_s);
        QVERIFY(before != u"hero"_s);
        // Made after the first click has taken effect, so that only a signal caused by the second
        // click is counted.
        QSignalSpy changes(m_layout.get(), &DashboardLayoutController::changed);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, hero->mapToScene(QPointF(hero->width() / 2, hero->height() / 2)).toPoint());
        // A signal that must not come cannot be waited for, so the event loop gets a short time in
        // which it would have arrived.
        QTest::qWait(50);
        QCOMPARE(changes.count(), 0);

        QQuickItem* bank = findVisibleItem(root(), u"bankModeSegment"_s);
        // Picks whichever mode is not the current one. The click is then a real change whatever
        // mode the layout starts with.
        const QString target = m_layout->bankModeName() == u"cards"_s ? u"compact"_s : u"cards"_s;
        QQuickItem* option = findVisibleItem(bank, u"segmentOption_"_s + target);
        QVERIFY(option);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, option->mapToScene(QPointF(option->width() / 2, option->height() / 2)).toPoint());
        QTRY_COMPARE(m_layout->bankModeName(), target);
    }
};

// The .moc include below has to carry the name of this .cpp file; when the file is renamed, the
// include must follow.
ORVANTIS_TEST_MAIN(TestDashboardCardsMoreViews)
#include "tst_dashboard_cards_more_views.moc"
