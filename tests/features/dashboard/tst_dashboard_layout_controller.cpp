/*
 * Drives a dashboard layout controller through its public calls, then checks the layout in memory,
 * the signals sent and what reached the preference store. The usual fixture is already loaded over
 * a preference file of its own, so nothing carries over from one case to the next. Cases about
 * page context, toasts or confirmations bring in a test page on the shared backend and, where
 * something is shown, attach a host to the overlay or toast singleton and detach it at the end.
 * Indexes into the layout count hidden tiles too. The save and focus cases wait on real timers, so
 * their margins matter.
 */
#include "core/platform/prefs.h"
#include "features/dashboard/dashboard_layout_controller.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_dashboard_layout_controller {

// Reduces entries to their ids in list order, so a comparison checks membership and order without
// depending on spans or hidden marks.
QStringList idsOf(const QList<DashboardLayoutEntry>& entries)
{
    QStringList out;
    for (const auto& entry : entries)
        out.append(entry.id);
    return out;
}

// A controller over its own preference file.
struct LayoutFixture {
    // The controller starts unloaded here, with a store keyed by user and shop. The spy is
    // attached before any change is made, so even a save forced straight away is counted.
    explicit LayoutFixture(const QString& path, std::optional<qint64> user = 1, std::optional<qint64> shop = 1)
        : prefs(path)
        , controller(DashboardLayoutStore(&prefs, user, shop))
        , saves(&controller, &DashboardLayoutController::saveAttempted)
    {
    }
    // Covers the whole layout, hidden tiles included. An index taken from it is a position in the
    // stored order, not a position on screen.
    [[nodiscard]] QStringList ids() const { return idsOf(controller.layout().widgets); }
    // Reads back through the store rather than from the controller's memory, so it shows what was
    // really written and not what is still pending.
    [[nodiscard]] DashboardLayout stored() const { return controller.store()->load(); }

    // Declaration order matters. The controller's store points at prefs, and a controller with a
    // pending change writes it while being destroyed. Members are destroyed in reverse order, so
    // prefs has to be declared first to outlive that last write; the spy needs the controller to
    // exist before it can connect.
    Prefs prefs;
    DashboardLayoutController controller;
    QSignalSpy saves;
};

} // namespace tst_dashboard_layout_controller

namespace lc = tst_dashboard_layout_controller;

/** The dashboard's layout controller: its changes, its debounced saves, its visible lists and edit mode. */
class TestDashboardLayoutController : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the preference files. Raising it before use gives prefs-1.ini, prefs-2.ini and so
    // on, so two fixtures in one directory do not read each other's layout.
    int m_files = 0;
    StandInBackend m_backend; // the page context's (its toasts, confirmations and preferences)

    [[nodiscard]] QString file() { return m_dir.filePath(u"prefs-%1.ini"_s.arg(++m_files)); }
    // Hands the fixture out on the heap because it holds a QObject and a pointer to its own prefs,
    // neither of which could survive a copy or move. The caller owns it, and leaving scope runs
    // the controller's write on release.
    [[nodiscard]] std::unique_ptr<lc::LayoutFixture> loaded()
    {
        auto f = std::make_unique<lc::LayoutFixture>(file());
        f->controller.load();
        return f;
    }

private Q_SLOTS:
    // A failure in initTestCase makes Qt Test skip the remaining cases, so none of them runs
    // against a backend that did not start.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    // Until load() runs, the controller shows the built-in layout even when the store already
    // holds another. The hero layout is saved first so the two can be told apart: cards before
    // loading, hero after, with one loadedChanged between them.
    void beforeAndAfterLoad()
    {
        lc::LayoutFixture f(file());
        DashboardLayout hero = DashboardLayout::builtin();
        hero.statsMode = DashboardStatsMode::hero;
        QVERIFY(f.controller.store()->save(hero));
        QCOMPARE(f.controller.layout(), DashboardLayout::builtin());
        QVERIFY(!f.controller.isLoaded());
        QSignalSpy loadedSpy(&f.controller, &DashboardLayoutController::loadedChanged);
        f.controller.load();
        QVERIFY(f.controller.isLoaded());
        QCOMPARE(loadedSpy.count(), 1);
        QCOMPARE(f.controller.statsModeName(), u"hero"_s);
    }

    // Three changes at about 0, 200 and 400 ms must end in one save about 600 ms after the third.
    // Each change restarts the delay, so the burst is written once and in its final state.
    void burstSavedOnce600msAfterTheLastChange()
    {
        auto f = loaded();
        QElapsedTimer clock;
        clock.start();
        f->controller.hide(u"charts"_s);
        QTest::qWait(200);
        f->controller.hide(u"unpaid"_s);
        QTest::qWait(200);
        f->controller.setBankMode(u"cards"_s);
        QElapsedTimer sinceLast;
        sinceLast.start();
        QVERIFY(f->controller.isDirty());
        // By now about 850 ms have passed since the first change but only 450 since the last. A
        // delay counted from the first change would already have saved, so a count of zero proves
        // the restart.
        QTest::qWait(450);
        QCOMPARE(f->saves.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(f->saves.count(), 1, 2000);
        // Counted from the last change, not the first; the delay's timer is a coarse one, which
        // may fire up to 5 % early.
        QVERIFY2(sinceLast.elapsed() >= 600 * 95 / 100, qPrintable(QString::number(sinceLast.elapsed())));
        // Measured from the first change: the two waits of 200 ms plus the shortest allowed delay
        // of 570 ms give at least 970 ms.
        QVERIFY(clock.elapsed() >= 400 + 600 * 95 / 100);
        QCOMPARE(f->controller.savedTick(), 1);
        QVERIFY(!f->controller.isDirty());
        // Waits longer than one full delay, so a second save left over from the earlier changes
        // would show up in the count.
        QTest::qWait(700);
        QCOMPARE(f->saves.count(), 1);
        const DashboardLayout stored = f->stored();
        QVERIFY(stored.entry(u"charts"_s)->hidden && stored.entry(u"unpaid"_s)->hidden);
        QCOMPARE(stored.bankMode, DashboardBankMode::cards);
    }

    // Leaving edit mode writes pending changes without waiting for the delay, and also cancels the
    // timer.
    void leavingEditModeSavesAtOnce()
    {
        auto f = loaded();
        f->controller.setEditing(true);
        f->controller.hide(u"charts"_s);
        QCOMPARE(f->saves.count(), 0);
        f->controller.setEditing(false);
        QCOMPARE(f->saves.count(), 1);
        QCOMPARE(f->controller.savedTick(), 1);
        // Longer than the 600 ms delay. If the immediate save had left the timer running, it would
        // fire in this wait and raise the count to 2.
        QTest::qWait(800);
        QCOMPARE(f->saves.count(), 1);
        // Leaving edit mode with nothing unsaved writes nothing.
        f->controller.setEditing(true);
        f->controller.setEditing(false);
        QCOMPARE(f->saves.count(), 1);
    }

    // Covers the three ways a controller can end: disposed with a pending change, disposed with
    // nothing unsaved, and destroyed without dispose(). A pending change must not be lost, and a
    // saved one must not be written again.
    void disposeWritesOnlyWhatIsUnsaved()
    {
        {
            auto f = loaded();
            f->controller.hide(u"charts"_s);
            f->controller.dispose();
            QVERIFY(f->stored().entry(u"charts"_s)->hidden);
            // No notification after disposal.
            QSignalSpy changed(&f->controller, &DashboardLayoutController::changed);
            f->controller.show(u"charts"_s);
            QCOMPARE(changed.count(), 0);
        }
        {
            auto f = loaded();
            f->controller.setEditing(true);
            f->controller.hide(u"charts"_s);
            f->controller.setEditing(false);
            // Overwrites the stored layout with a marker behind the controller's back. Any write
            // made by dispose() would replace it, so finding the marker intact proves that nothing
            // was written.
            QVERIFY(f->prefs.setString(f->controller.store()->key(), u"sentinel"_s));
            f->controller.dispose();
            QCOMPARE(f->prefs.getString(f->controller.store()->key()), std::optional(u"sentinel"_s));
        }
        {
            // Destroyed with a pending change: written on release.
            const QString path = file();
            {
                lc::LayoutFixture f(path);
                f.controller.load();
                f.controller.hide(u"unpaid"_s);
            }
            // Opens the same path with a second Prefs after the fixture is gone, so the result
            // comes from the file and not from state the fixture still held.
            Prefs prefs(path);
            QVERIFY(DashboardLayoutStore(&prefs, 1, 1).load().entry(u"unpaid"_s)->hidden);
        }
    }

    // A store without preferences cannot save. The attempt is still reported, with false as its
    // argument, but the change stays marked as unsaved and the tick that counts successful saves
    // stays at 0.
    void failedSaveKeepsTheUnsavedMark()
    {
        DashboardLayoutController controller(DashboardLayoutStore(nullptr, 1, 1));
        QSignalSpy saves(&controller, &DashboardLayoutController::saveAttempted);
        controller.load();
        // The first delay is the one before a save, the second how long a focus lasts. Shortening
        // the first to 50 ms lets the failing attempt come quickly.
        controller.setDelays(50, 1600);
        controller.hide(u"charts"_s);
        QTRY_COMPARE(saves.count(), 1);
        QCOMPARE(saves.first().first().toBool(), false);
        QVERIFY(controller.isDirty());
        QCOMPARE(controller.savedTick(), 0);
    }

    void place_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("after");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedNeighbour");
        // Built-in order: today-tasks, stat-ca, stat-vat, stat-tx, stat-profit, stats-overview, bank-link, balance, charts, …
        QTest::newRow("before") << u"charts"_s << u"stat-vat"_s << false << 2 << u"stat-vat"_s;
        // Charts starts at index 8. Taken out from there and put after stat-vat, which stays at 2,
        // it lands at 3 and pushes stat-tx to 4, hence the expected neighbour.
        QTest::newRow("after") << u"charts"_s << u"stat-vat"_s << true << 3 << u"stat-tx"_s;
        QTest::newRow("before the first") << u"charts"_s << u"today-tasks"_s << false << 0 << u"today-tasks"_s;
        // An unknown target sends the tile to the end, index 18 of 19. There is no neighbour at
        // 19, and value() then returns an empty string.
        QTest::newRow("target missing") << u"charts"_s << u"ghost"_s << false << 18 << QString();
    }
    void place()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, after);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedNeighbour);
        auto f = loaded();
        // The last argument asks for a hidden tile to be shown as it is placed. It is false here
        // because the dragged tile is already visible.
        f->controller.place(dragged, target, after, false);
        QCOMPARE(f->ids().indexOf(dragged), expectedIndex);
        QCOMPARE(f->ids().value(expectedIndex + 1), expectedNeighbour);
        QCOMPARE(f->ids().size(), 19);
        QVERIFY(f->controller.isDirty());
    }

    // Both calls must stop before touching the layout: a tile dropped on itself has no new place,
    // and an unknown dragged id has nothing to move. No signal and no unsaved mark means no
    // needless save either.
    void placeOntoItselfOrUnknownChangesNothing()
    {
        auto f = loaded();
        QSignalSpy changed(&f->controller, &DashboardLayoutController::changed);
        f->controller.place(u"charts"_s, u"charts"_s, true, true);
        f->controller.place(u"ghost"_s, u"charts"_s, true, true);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!f->controller.isDirty());
        QCOMPARE(f->controller.layout(), DashboardLayout::builtin());
    }

    // Dropping a hidden tile moves it in both cases, but the last argument decides whether it is
    // also shown: unpaid goes after charts and becomes visible, credits goes before charts and
    // stays hidden.
    void placeFromHiddenReveals()
    {
        auto f = loaded();
        f->controller.hide(u"unpaid"_s);
        f->controller.hide(u"credits"_s);
        f->controller.place(u"unpaid"_s, u"charts"_s, true, true);
        QCOMPARE(f->ids().indexOf(u"unpaid"_s), f->ids().indexOf(u"charts"_s) + 1);
        QVERIFY(!f->controller.layout().entry(u"unpaid"_s)->hidden);
        f->controller.place(u"credits"_s, u"charts"_s, false, false);
        QCOMPARE(f->ids().indexOf(u"credits"_s), f->ids().indexOf(u"charts"_s) - 1);
        QVERIFY(f->controller.layout().entry(u"credits"_s)->hidden);
    }

    void visibleFollowsModesAndTests()
    {
        auto f = loaded();
        constexpr auto qtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;
        // The testers stay attached to the four list models during the changes below and fail the
        // case if a model announces rows wrongly, which comparing the final ids would not reveal.
        QAbstractItemModelTester rowsTester(f->controller.visibleRowsModel(), qtTest);
        QAbstractItemModelTester hiddenTester(f->controller.hiddenModel(), qtTest);
        QAbstractItemModelTester unavailableTester(f->controller.unavailableModel(), qtTest);
        QAbstractItemModelTester editableTester(f->controller.editableModel(), qtTest);
        QStringList visible = f->controller.visibleIds();
        QVERIFY(visible.contains(u"stat-ca"_s) && !visible.contains(u"stats-overview"_s));
        // The stat cards and the overview tile stand in for each other: cards mode shows the four
        // cards, while summary and hero show stats-overview.
        f->controller.setStatsMode(u"summary"_s);
        visible = f->controller.visibleIds();
        QVERIFY(!visible.contains(u"stat-ca"_s) && visible.contains(u"stats-overview"_s));
        f->controller.setStatsMode(u"hero"_s);
        QVERIFY(f->controller.visibleIds().contains(u"stats-overview"_s));

        // The two tests differ in edit mode. An empty tile is left out of the normal view but
        // appears while editing, so it can still be arranged; an unavailable tile stays out in
        // both.
        f->controller.setEmptiness([](const QString& id) { return id == u"credits"_s; });
        f->controller.setAvailability([](const QString& id) { return id != u"bank-link"_s; });
        QVERIFY(!f->controller.visibleIds().contains(u"credits"_s));
        QVERIFY(!f->controller.visibleIds().contains(u"bank-link"_s));
        f->controller.setEditing(true);
        QVERIFY(f->controller.visibleIds().contains(u"credits"_s));
        QVERIFY(!f->controller.visibleIds().contains(u"bank-link"_s));
        // An unavailable tile is listed as such, hidden or not, and never as hidden.
        f->controller.hide(u"bank-link"_s);
        f->controller.hide(u"charts"_s);
        QCOMPARE(lc::idsOf(f->controller.unavailable()), QStringList { u"bank-link"_s });
        QCOMPARE(lc::idsOf(f->controller.hidden()), QStringList { u"charts"_s });
        QVERIFY(!f->controller.visibleIds().contains(u"bank-link"_s));
    }

    // An overview tile hidden in cards mode appears in neither list, since that mode would not
    // show it anyway. Switching to summary makes it eligible, and its hidden mark then puts it in
    // the hidden list.
    void hiddenListFollowsStatsMode()
    {
        auto f = loaded();
        f->controller.hide(u"stats-overview"_s);
        QVERIFY(f->controller.hidden().isEmpty());
        QVERIFY(f->controller.unavailable().isEmpty());
        f->controller.setStatsMode(u"summary"_s);
        QCOMPARE(lc::idsOf(f->controller.hidden()), QStringList { u"stats-overview"_s });
    }

    // Switching the mode also moves the tiles that take over, so the key figures stay where the
    // user had put them instead of jumping back to an earlier position.
    void statsModeKeepsThePlace()
    {
        auto f = loaded();
        // Key figures after the charts, "stat-vat" hidden.
        for (const QString& id : { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s })
            f->controller.move(id, u"best-seller"_s);
        // An empty target means the end of the list. It puts the overview far from the cards, so
        // being found next to them later must come from the mode switch.
        f->controller.move(u"stats-overview"_s, QString());
        f->controller.hide(u"stat-ca"_s);
        f->controller.setStatsMode(u"summary"_s);
        // Before the first stat card not hidden: "stat-vat".
        QCOMPARE(f->ids().indexOf(u"stats-overview"_s) + 1, f->ids().indexOf(u"stat-vat"_s));
        f->controller.setStatsMode(u"hero"_s);
        QCOMPARE(f->ids().indexOf(u"stats-overview"_s) + 1, f->ids().indexOf(u"stat-vat"_s));
        // Sent to the end again for the way back: returning to cards mode has to gather the four
        // cards directly in front of the overview's current place.
        f->controller.move(u"stats-overview"_s, QString());
        f->controller.setStatsMode(u"cards"_s);
        const QStringList ids = f->ids();
        const int at = int(ids.indexOf(u"stat-ca"_s));
        QCOMPARE(ids.mid(at, 5), (QStringList { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s, u"stats-overview"_s }));
        // The four cards and the overview are the last five of 19 tiles, so the group starts at 19
        // - 5 = 14.
        QCOMPARE(at, 14);
    }

    // With no visible card to stand before, the overview still goes to the cards' place: from the
    // end of the list to index 1, where stat-ca was, just after today-tasks.
    void statsModeWithAllCardsHidden()
    {
        auto f = loaded();
        for (const QString& id : { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s })
            f->controller.hide(id);
        f->controller.move(u"stats-overview"_s, QString());
        f->controller.setStatsMode(u"summary"_s);
        QCOMPARE(f->ids().indexOf(u"stats-overview"_s), 1);
        // The next three calls must be silent: the stats mode and the bank mode are already set to
        // those values, and a mode name in the wrong case is not recognised, so it is ignored
        // instead of falling back to cards.
        QSignalSpy changed(&f->controller, &DashboardLayoutController::changed);
        f->controller.setStatsMode(u"summary"_s);
        f->controller.setBankMode(u"compact"_s);
        f->controller.setStatsMode(u"Hero"_s);
        QCOMPARE(changed.count(), 0);
    }

    // A new focus replaces the old one and restarts the period. With 400 ms per focus and two
    // waits of 250 ms, the first would have ended at 400 while the second runs until about 650, so
    // the check at 500 tells them apart.
    void focusMovesAndExpires()
    {
        auto f = loaded();
        f->controller.setDelays(600, 400);
        f->controller.focus(u"charts"_s);
        QCOMPARE(f->controller.focusedId(), u"charts"_s);
        QTest::qWait(250);
        f->controller.focus(u"credits"_s);
        QCOMPARE(f->controller.focusedId(), u"credits"_s);
        QTest::qWait(250);
        // The first period would have ended; the second still runs.
        QCOMPARE(f->controller.focusedId(), u"credits"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f->controller.focusedId(), QString(), 1000);
    }

    // The key is the tile id behind a fixed prefix, so it depends neither on the tile's position
    // nor on how often it is asked for.
    void keysAreStable()
    {
        auto f = loaded();
        QCOMPARE(f->controller.keyOf(u"charts"_s), u"dash-charts"_s);
        QCOMPARE(f->controller.keyOf(u"charts"_s), f->controller.keyOf(u"charts"_s));
    }

    // A row has 12 columns, so a tile grows at its neighbours' expense. Asking for 8 gives 6 here,
    // because the other two stop at 3 each and 3 + 3 + 6 fills the row.
    void setSpanRebalancesTheRow()
    {
        auto f = loaded();
        // The false argument applies the span without marking the layout unsaved. The caller has
        // to follow with scheduleSave(), as below, or the new span is not written.
        f->controller.setSpan(u"top-customers"_s, 8, false);
        // best-seller 4, transactions 4, top-customers 4 → transactions and best-seller give one column each.
        QCOMPARE(f->controller.layout().entry(u"best-seller"_s)->span, 3);
        QCOMPARE(f->controller.layout().entry(u"transactions"_s)->span, 3);
        QCOMPARE(f->controller.layout().entry(u"top-customers"_s)->span, 6);
        QVERIFY(!f->controller.isDirty());
        f->controller.scheduleSave();
        QVERIFY(f->controller.isDirty());
        // A hidden tile takes the span as asked.
        f->controller.hide(u"charts"_s);
        // Charts is in no visible row at this point, so there is no row to balance and the 8 is
        // taken unchanged.
        f->controller.setSpan(u"charts"_s, 8);
        QCOMPARE(f->controller.layout().entry(u"charts"_s)->span, 8);
    }

    // A step up needs free columns or a neighbour able to give some. Four cards of 3 fill the row,
    // so nothing changes; hiding one frees 3 columns and the same step then takes stat-ca from 3
    // to 4.
    void stepSpan()
    {
        auto f = loaded();
        // A full row of four stat cards at their minimum: nobody can give a column.
        f->controller.stepSpan(u"stat-ca"_s, 1);
        QCOMPARE(f->controller.layout().entry(u"stat-ca"_s)->span, 3);
        f->controller.hide(u"stat-profit"_s);
        f->controller.stepSpan(u"stat-ca"_s, 1);
        QCOMPARE(f->controller.layout().entry(u"stat-ca"_s)->span, 4);
        // A step is not always one column: a single step down takes charts from 12 to 8.
        f->controller.stepSpan(u"charts"_s, -1);
        QCOMPARE(f->controller.layout().entry(u"charts"_s)->span, 8);
        QSignalSpy changed(&f->controller, &DashboardLayoutController::changed);
        f->controller.stepSpan(u"ghost"_s, 1);
        QCOMPARE(changed.count(), 0);
    }

    void move_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("before another") << u"charts"_s << u"today-tasks"_s << 0;
        QTest::newRow("to the end") << u"charts"_s << QString() << 18;
        // An id that is not in the layout is treated like an empty target, so the tile goes to the
        // end and the call is not refused.
        QTest::newRow("before a missing id") << u"charts"_s << u"ghost"_s << 18;
    }
    void move()
    {
        QFETCH(QString, id);
        QFETCH(QString, before);
        QFETCH(int, expectedIndex);
        auto f = loaded();
        // Puts a hidden tile in the layout. Index 18 is the last of 19, so a move to the end goes
        // behind hidden tiles as well as visible ones.
        f->controller.hide(u"additional"_s);
        f->controller.move(id, before);
        QCOMPARE(f->ids().indexOf(id), expectedIndex);
    }

    void moveThatChangesNothing()
    {
        auto f = loaded();
        QSignalSpy changed(&f->controller, &DashboardLayoutController::changed);
        f->controller.move(u"charts"_s, u"charts"_s);
        f->controller.move(u"ghost"_s, u"charts"_s);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!f->controller.isDirty());
    }

    // The listed tiles come first in the order given. The unknown id and the second unpaid are
    // dropped, and tiles not named follow in their previous order, so a partial list loses
    // nothing: 19 tiles remain.
    void reorderVisible()
    {
        auto f = loaded();
        f->controller.reorderVisible({ u"unpaid"_s, u"ghost"_s, u"charts"_s, u"unpaid"_s });
        const QStringList ids = f->ids();
        QCOMPARE(ids.mid(0, 2), (QStringList { u"unpaid"_s, u"charts"_s }));
        QCOMPARE(ids.size(), 19);
        QCOMPARE(ids.at(2), u"today-tasks"_s);
    }

    void resetDropsThePendingSave()
    {
        auto f = loaded();
        f->controller.hide(u"charts"_s);
        // Edit mode was not on, so this call saves nothing, as the count of zero at the end
        // confirms. The hide above therefore stays pending.
        f->controller.setEditing(false);
        // Writes the key directly, past the controller, so that reset() has a stored layout to
        // remove without raising the save count.
        QVERIFY(f->controller.store()->save(f->controller.layout()));
        QVERIFY(f->prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, { u"unpaid"_s }));
        f->controller.setEditing(true);
        f->controller.hide(u"unpaid"_s);
        f->controller.reset();
        QCOMPARE(f->controller.layout(), DashboardLayout::builtin());
        QVERIFY(!f->controller.isDirty());
        QVERIFY(f->controller.isEditing());
        // Outlasts the save delay. A timer that survived reset() would fire here and write the key
        // again, undoing the removal.
        QTest::qWait(800);
        QCOMPARE(f->saves.count(), 0);
        QCOMPARE(f->controller.savedTick(), 0);
        QVERIFY(!f->prefs.contains(f->controller.store()->key()));
        QVERIFY(!f->prefs.contains(u"zv_dashboard_hidden_widgets"_s));
    }

    // A refused confirmation must leave both the layout and its unsaved mark alone; an accepted
    // one resets the layout and reports it with a toast.
    void confirmedReset()
    {
        QQuickItem host;
        ZvOverlays::instance()->attachHost(&host);
        ZvToasts::instance()->attachHost(&host);
        auto f = loaded();
        TestPageContext page(m_backend, file());
        f->controller.setContext(&page.context);
        f->controller.hide(u"charts"_s);
        bool answer = false;
        auto connection = connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [&answer](ZvOverlayRequest* request) {
            // Closes the request from the event loop instead of inside requestOpened, so whoever
            // opened it can finish setting it up first. The answer is copied when the request
            // opens, and with the request as context object the call is dropped if the request is
            // destroyed earlier.
            QMetaObject::invokeMethod(
                request, [request, answer] { request->close(answer); }, Qt::QueuedConnection);
        });
        answer = false;
        f->controller.confirmReset();
        // Gives the queued refusal time to be handled. Without the wait, the checks below would
        // pass simply because no answer had arrived yet.
        QTest::qWait(100);
        QVERIFY(f->controller.layout().entry(u"charts"_s)->hidden);
        QVERIFY(f->controller.isDirty());
        answer = true;
        f->controller.confirmReset();
        QTRY_COMPARE(f->controller.layout(), DashboardLayout::builtin());
        QVERIFY(!f->controller.isDirty());
        QCOMPARE(lastToastMessage(), u"Disposition réinitialisée"_s);
        disconnect(connection);
        // The singletons outlive this case while the host is a local object, so it is detached
        // before it goes out of scope.
        ZvToasts::instance()->detachHost(&host);
        ZvOverlays::instance()->detachHost(&host);
    }

    // Tapping the toast undoes the hide. The tile keeps its place in the layout while hidden, so
    // it comes back at the same index.
    void hideWithUndo()
    {
        QObject host;
        ZvToasts::instance()->attachHost(&host);
        auto f = loaded();
        TestPageContext page(m_backend, file());
        f->controller.setContext(&page.context);
        const int before = f->ids().indexOf(u"unpaid"_s);
        f->controller.hideWithUndo(u"unpaid"_s);
        QVERIFY(f->controller.layout().entry(u"unpaid"_s)->hidden);
        const auto entry = lastToastEntry();
        QCOMPARE(entry.message, u"Impayés · masqué · Annuler"_s);
        ZvToasts::instance()->tap(entry.id);
        QVERIFY(!f->controller.layout().entry(u"unpaid"_s)->hidden);
        QCOMPARE(f->ids().indexOf(u"unpaid"_s), before);
        ZvToasts::instance()->detachHost(&host);
    }

    // The controller takes its preferences from the page context here, and changing the shop id is
    // enough to switch layouts: the pending change is first written under the old shop's key, then
    // the new shop's layout is loaded without another load().
    void switchingShopKeepsLayoutsApart()
    {
        TestPageContext page(m_backend, file());
        Prefs& prefs = page.prefs;
        DashboardLayoutController controller;
        controller.setContext(&page.context);
        controller.setUserIdValue(7);
        controller.setShopIdValue(1);
        controller.load();
        controller.hide(u"charts"_s);
        controller.setShopIdValue(2);
        // The change went to shop 1; shop 2 has its own layout.
        QVERIFY(DashboardLayoutStore(&prefs, 7, 1).load().entry(u"charts"_s)->hidden);
        QVERIFY(!controller.layout().entry(u"charts"_s)->hidden);
        QVERIFY(!controller.isDirty());
        controller.setShopIdValue(1);
        QVERIFY(controller.layout().entry(u"charts"_s)->hidden);
        // The id was given as an int and comes back as a 64-bit integer, the type the store's key
        // uses.
        QCOMPARE(controller.userIdValue(), QVariant(qint64(7)));
    }

    // Resizing or hiding a tile changes its row of the list editor in place: the editor's rows keep their delegates.
    void editableRowsChangeInPlace()
    {
        auto f = loaded();
        ZvRowsModel* rows = f->controller.editableModel();
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->values(), f->controller.editableValue());
        const int at = rows->indexOfKey(u"charts"_s);
        QVERIFY(at >= 0);
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        QSignalSpy removals(rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(rows, &QAbstractItemModel::dataChanged);

        f->controller.setSpan(u"charts"_s, 6);
        // Charts has now changed twice, in span and in hidden mark. The list editor also contains
        // hidden tiles, so its row must be updated and not removed.
        f->controller.hide(u"charts"_s);
        QSet<int> changed;
        // The first argument of dataChanged is the top left index. Its row is collected in a set
        // because one row may be announced several times.
        for (const QList<QVariant>& change : std::as_const(changes))
            changed.insert(change.at(0).toModelIndex().row());
        QVERIFY(changed.contains(at));
        QCOMPARE(rows->get(at).value<DashboardLayoutEntry>(), (DashboardLayoutEntry { u"charts"_s, 6, true }));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removals.size(), 0);
        QCOMPARE(rows->values(), f->controller.editableValue());
    }

    void gridRows()
    {
        auto f = loaded();
        // With today-tasks gone, the first row is the four stat cards, 4 times 3 columns. A row
        // made up of several stat cards stretches them to one height.
        f->controller.hide(u"today-tasks"_s);
        const QVariantList rows = f->controller.visibleRows();
        const QVariantMap first = rows.first().toMap();
        QCOMPARE(first.value(u"entries"_s).toList().size(), 4);
        QVERIFY(first.value(u"fillHeight"_s).toBool());
        // A lone stat card keeps its own height; a row with a card of another kind too.
        for (const QString& id : { u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s })
            f->controller.hide(id);
        QVERIFY(!f->controller.visibleRows().first().toMap().value(u"fillHeight"_s).toBool());
        f->controller.show(u"stat-vat"_s);
        // Builds a mixed row: stat-ca 3, stat-vat 3 and balance 6 make 12. Bank-link is moved
        // behind balance and hidden so that it cannot come between them.
        f->controller.setSpan(u"balance"_s, 6);
        f->controller.move(u"balance"_s, u"bank-link"_s);
        f->controller.hide(u"bank-link"_s);
        const QVariantMap mixed = f->controller.visibleRows().first().toMap();
        QCOMPARE(mixed.value(u"entries"_s).toList().size(), 3);
        QVERIFY(!mixed.value(u"fillHeight"_s).toBool());
    }
};

ORVANTIS_TEST_MAIN(TestDashboardLayoutController)
#include "tst_dashboard_layout_controller.moc"
