// The calendar tour over the real shell on the demo account against the stand-in: from another page to the
// calendar, the tabs it selects, the new-event form opened and closed without saving, stopping on the form's step,
// and the actions without the calendar page.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/calendar/calendar_page_state.h"
#include "features/calendar/calendar_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Runs the tour through the rig's app. QObject has to stay the first base, as moc requires. page()
// gives null when no calendar handle is registered, which the tests use to tell whether the page
// is there.
class TestCalendarTour : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] CalendarDemoHandle* page() const { return qobject_cast<CalendarDemoHandle*>(demo().handle(u"calendar.page"_s)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
    }
    void init()
    {
        // Requests are cleared after the move to the dashboard, so those recorded before it do not
        // enter a test's counts.
        goToDashboard();
        m_backend.clearRequests();
    }
    void cleanup()
    {
        // QTest calls cleanup after a failed test as well, so a tour left halfway is stopped here
        // and its overlays must be gone before the next test.
        await(demo().stopTourAsync());
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }
    void cleanupTestCase() { closeApp(); }

    void tourIsInTheCatalogue()
    {
        const DemoTour& tour = CalendarTours::calendarOverviewTour();
        QCOMPARE(tour.id, u"calendar_overview"_s);
        QCOMPARE(tour.group, u"Gestion"_s);
        QVERIFY(tour.cleanup);
        QStringList targets;
        // A step without a target adds an empty string instead of being skipped, so the comparison
        // fixes the number and order of the steps as well as their names.
        for (const DemoStep& step : tour.steps)
            targets.append(step.target.value_or(QString()));
        QCOMPARE(targets,
            (QStringList { u"calendar.tabs"_s, u"calendar.toolbar"_s, u"calendar.grid"_s, u"calendar.create"_s, u"calendar.eventModal"_s,
                u"calendar.list.filters"_s, u"calendar.content"_s }));
        bool listed = false;
        for (const DemoTour& registered : DemoTourRegistry::all())
            listed = listed || registered.id == tour.id;
        QVERIFY(listed);
    }

    void runsEndToEnd()
    {
        TourTestRig::startTour(CalendarTours::calendarOverviewTour());
        QCOMPARE(path(), u"/calendar"_s);
        QVERIFY(page());
        QCOMPARE(page()->currentTab(), 0);
        next(1);
        next(2);
        next(3);
        // Counting the targets from zero, step 4 is calendar.eventModal, the step that needs the
        // form open. Step 5 closes it and selects tab 1, step 6 selects tab 2.
        next(4);
        QTRY_VERIFY(page()->isCreateModalOpen());
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
        next(5);
        QTRY_VERIFY(!page()->isCreateModalOpen());
        QTRY_COMPARE(page()->currentTab(), 1);
        next(6);
        QTRY_COMPARE(page()->currentTab(), 2);
        // Step 6 is the last of the seven, so one more move ends the tour.
        demo().next();
        QTRY_VERIFY(!demo().running());
        // Nothing was saved.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).size(), 0);
    }

    void stoppingOnTheFormClosesIt()
    {
        TourTestRig::startTour(CalendarTours::calendarOverviewTour());
        for (int i = 1; i <= 4; ++i)
            next(i);
        QTRY_VERIFY(page()->isCreateModalOpen());
        await(demo().stopTourAsync());
        QTRY_VERIFY(!page()->isCreateModalOpen());
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).size(), 0);
    }

    void actionsWithoutTheCalendarPage()
    {
        // The previous test may have left the calendar open. Waiting for its handle to go makes
        // sure the actions below really run without a page.
        QTRY_VERIFY(!page());
        // Each action has to finish even though there is no page to act on, and openCreate must
        // not leave an overlay behind.
        await(CalendarTours::closeCreate(context()));
        await(CalendarTours::showTab(context(), 1));
        await(CalendarTours::openCreate(context()));
        QCOMPARE(ZvOverlays::instance()->openCount(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestCalendarTour)
#include "tst_calendar_tour.moc"
