// The dashboard tours over the real shell on the demo account against the stand-in: the page tour points at
// the page's parts, the customise tour opens the panel through the page's handle and always closes it again.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/dashboard/dashboard_layout_controller.h"
#include "features/dashboard/dashboard_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestDashboardTours : public QObject, protected TourTestRig {
    Q_OBJECT

    // The page's edit mode, which the tours reach through the handle the page registers.
    [[nodiscard]] DashboardLayoutController* layout() const
    {
        QQuickItem* page = findVisibleItem(m_scene->root(), u"dashboardPage"_s);
        return page ? page->property("layoutController").value<DashboardLayoutController*>() : nullptr;
    }
    // Whether the page is in edit mode (false once a finished tour has left the page).
    [[nodiscard]] bool editing() const
    {
        DashboardLayoutController* controller = layout();
        return controller && controller->isEditing();
    }
    void startCustomize()
    {
        startTour(DashboardTours::dashboardCustomizeTour(), 10000ms);
        QCOMPARE(path(), u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(layout() && layout()->isLoaded(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        DashboardTours::setPanelWait(200ms);
        QVERIFY(openDemoAccount());
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"dashboardPage"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(layout() && layout()->isLoaded(), 10000);
    }
    void cleanup()
    {
        await(demo().stopTourAsync());
        if (DashboardLayoutController* controller = layout())
            controller->setEditing(false);
    }
    void cleanupTestCase() { closeApp(); }

    // Both tours are offered, the page tour first, and only the customise tour has a clean-up.
    void toursAreOffered()
    {
        QStringList ids;
        for (const DemoTour& tour : DemoTourRegistry::available())
            ids.append(tour.id);
        const qsizetype at = ids.indexOf(u"dashboard"_s);
        QVERIFY(at >= 0);
        QCOMPARE(ids.value(at + 1), u"dashboard-customize"_s);
        QVERIFY(!DashboardTours::dashboardTour().writes);
        QVERIFY(!DashboardTours::dashboardTour().cleanup);
        QVERIFY(DashboardTours::dashboardCustomizeTour().cleanup);
        QCOMPARE(DashboardTours::dashboardTour().steps.last().nextLabel, std::optional<QString>(u"Terminer"_s));
    }

    // The page tour runs to its end on the page; each step it shows spotlights one of its own targets (the engine
    // passes over a step none of whose targets is on the page).
    void pageTourWalksThePage()
    {
        const DemoTour& tour = DashboardTours::dashboardTour();
        startTour(tour, 10000ms);
        QCOMPARE(path(), u"/dashboard"_s);
        QStringList shown { demo().targetId() };
        while (demo().running() && !demo().isLastStep()) {
            const int before = demo().stepIndex();
            demo().next();
            QTRY_VERIFY_WITH_TIMEOUT(!demo().running() || (demo().stepIndex() > before && !demo().busy()), 10000);
            if (!demo().running())
                break;
            // The last step stays, centred, when the page has none of its targets.
            QVERIFY2(demo().targetId().isEmpty() || tour.steps.at(demo().stepIndex()).targetIds().contains(demo().targetId()), qPrintable(demo().targetId()));
            shown.append(demo().targetId());
        }
        QCOMPARE(shown.mid(0, 3), (QStringList { u"dashboard.header"_s, u"dashboard.period"_s, u"dashboard.customize"_s }));
        QVERIFY(shown.contains(u"dashboard.chart"_s));
        QCOMPARE(editing(), false);
        if (demo().running()) {
            QCOMPARE(demo().stepNextLabel(), u"Terminer"_s);
            demo().next();
        }
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"dashboard"_s));
    }

    // Next on the first step opens the panel; the last step closes it again.
    void customizeTourOpensAndCloses()
    {
        startCustomize();
        QVERIFY(!editing());
        next(1);
        QVERIFY(editing());
        next(2);
        next(3);
        next(4);
        QVERIFY(editing());
        next(5);
        QVERIFY(!editing());
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(!editing());
    }

    // Started with the panel open, the first Next does not open it again, and the tour still ends with it closed.
    void customizeTourWithThePanelOpen()
    {
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(layout() && layout()->isLoaded(), 10000);
        layout()->setEditing(true);
        QSignalSpy toggles(layout(), &DashboardLayoutController::editingChanged);
        startCustomize();
        next(1);
        QVERIFY(editing());
        QCOMPARE(toggles.count(), 0);
        for (int i = 2; i <= 5; ++i)
            next(i);
        QVERIFY(!editing());
        demo().next();
        QTRY_VERIFY(!demo().running());
        QVERIFY(!editing());
    }

    // Stopped in the middle, the clean-up closes the panel.
    void stoppedTourClosesThePanel()
    {
        startCustomize();
        next(1);
        next(2);
        QVERIFY(editing());
        await(demo().stopTourAsync());
        QVERIFY(!demo().running());
        QVERIFY(!editing());
    }
};

ORVANTIS_TEST_MAIN(TestDashboardTours)
#include "tst_dashboard_tours.moc"
