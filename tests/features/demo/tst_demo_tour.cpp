// A guided tour over the real shell against the stand-in backend: the demo entry page signs in and
// shows the shell around the launcher, the overlay spotlights the banner and the sidebar's rows step
// by step (keys and bubble buttons), blocks the page outside an interactive hole, ends on Escape,
// and the banner's exit asks first.

#include "app/demo/tour_bubble_layout.h"
#include "await.h"
#include "features/demo/demo_entry_state.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace demo_tour_cases {

const QByteArray scene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\nimport Orvantis.Demo\nItem {\n"
                         "    DemoEntryPage { objectName: \"screen\"; anchors.fill: parent }\n"
                         "    DemoOverlay { anchors.fill: parent; z: 900 }\n"
                         "    ZvOverlayHost { anchors.fill: parent; z: 1000 }\n"
                         "}\n";

DemoStep step(const QString& title, const QString& target, std::optional<QString> fallback = std::nullopt)
{
    DemoStep s;
    s.title = title;
    s.body = u"Texte de l'étape « "_s + title + u" »."_s;
    s.target = target;
    if (fallback)
        s.fallbackTargets = { *fallback };
    s.delay = 0ms;
    return s;
}

// The shell's own targets: the banner, then two sidebar rows (the second through its fallback).
DemoTour shellTour()
{
    DemoTour tour { .id = u"shell-tour"_s, .title = u"La barre latérale"_s };
    tour.steps = { step(u"Le mode démo"_s, u"shell.demoBanner"_s), step(u"Le tableau de bord"_s, u"sidebar.dashboard"_s),
        step(u"Les clients"_s, u"sidebar.absent"_s, u"sidebar.customers"_s) };
    tour.steps[1].placement = DemoPlacement::Right;
    return tour;
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}

using namespace demo_tour_cases;

class TestDemoTour : public QObject, protected TourTestRig {
    Q_OBJECT

    std::unique_ptr<QmlScene> enter(int width = 1280)
    {
        auto s = std::make_unique<QmlScene>(width, 800);
        if (!s->load(scene))
            qWarning() << s->errors();
        auto* state = s->root()->findChild<DemoEntryState*>(u"demoEntryState"_s);
        if (!state || !QTest::qWaitFor([state] { return state->gate() == DemoEntryState::Gate::Ready; }, 5000))
            return nullptr;
        return s;
    }
    static QQuickItem* spotlight(QmlScene& s) { return findItem(s.root(), u"demoSpotlight"_s); }
    static QRectF hole(QmlScene& s) { return spotlight(s)->property("hole").toRectF(); }

private Q_SLOTS:
    // The whole start-up (the shell's sidebar tree loads with it); each test opens the entry page in a window of its own.
    void initTestCase() { QVERIFY(startServices({ .targetAfterRoute = 500ms, .targetAfterEnter = 300ms, .settle = 10ms })); }
    void cleanup()
    {
        await(demo().stopTourAsync());
        if (m_services->session().state() == SessionState::signedIn)
            await(m_services->session().expire());
    }
    void cleanupTestCase() { closeApp(); }

    void shellTourRunsEndToEnd()
    {
        auto s = enter();
        QVERIFY(s);
        QVERIFY(demo().active());
        QQuickItem* banner = nullptr;
        QTRY_VERIFY((banner = findVisibleItem(s->root(), u"demoBanner"_s)) != nullptr);
        QVERIFY(findVisibleItem(s->root(), u"demoLauncher"_s));
        QVERIFY(!spotlight(*s)->isVisible());

        demo().startTourAsync(shellTour());
        // Step 1: the banner, padded by 8.
        QTRY_VERIFY(demo().running() && !demo().busy());
        const QRectF bannerBox = sceneRect(banner);
        QTRY_VERIFY(TourBubbleLayout::sameRect(hole(*s), bannerBox.adjusted(-8, -8, 8, 8)));
        QCOMPARE(findVisibleItem(s->root(), u"tourStepTitle"_s)->property("text").toString(), u"Le mode démo"_s);

        // A non-interactive step: a click on the page under the scrim does nothing.
        // The demo account's start-up may still be moving the router: the location is read once it is past the splash
        // and held for 300 ms.
        QString before;
        const auto settled = [&] {
            before = m_services->router().location();
            QTest::qWait(300);
            return before != u"/splash"_s && m_services->router().location() == before;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        QQuickItem* dashboardRow = nullptr;
        QTRY_VERIFY((dashboardRow = findVisibleItem(s->root(), u"sidebar.dashboard"_s)) != nullptr);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(dashboardRow));
        QTest::qWait(50);
        QCOMPARE(m_services->router().location(), before);

        // Step 2 by the right arrow: the sidebar row, the bubble to its right.
        s->window().requestActivate();
        QTest::keyClick(&s->window(), Qt::Key_Right);
        QTRY_COMPARE(demo().stepIndex(), 1);
        QTRY_VERIFY(!demo().busy());
        QTRY_VERIFY(TourBubbleLayout::sameRect(hole(*s), sceneRect(dashboardRow).adjusted(-8, -8, 8, 8)));
        QQuickItem* card = findVisibleItem(s->root(), u"tourBubble"_s);
        QTRY_VERIFY(sceneRect(card).left() >= hole(*s).right());

        // The left arrow goes back, the bubble's Next forward again; step 3 falls back to its second target.
        QTest::keyClick(&s->window(), Qt::Key_Left);
        QTRY_COMPARE(demo().stepIndex(), 0);
        QTRY_VERIFY(!demo().busy());
        QTest::keyClick(&s->window(), Qt::Key_Right);
        QTRY_COMPARE(demo().stepIndex(), 1);
        QTRY_VERIFY(!demo().busy());
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(s->root(), u"tourNext"_s)));
        QTRY_COMPARE(demo().stepIndex(), 2);
        QTRY_VERIFY(!demo().busy());
        QCOMPARE(demo().targetId(), u"sidebar.customers"_s);
        QTRY_VERIFY(TourBubbleLayout::sameRect(hole(*s), sceneRect(findVisibleItem(s->root(), u"sidebar.customers"_s)).adjusted(-8, -8, 8, 8)));
        QCOMPARE(findVisibleItem(s->root(), u"tourNext"_s)->property("label").toString(), u"Terminer"_s);

        // Finishing marks the tour seen and returns to the launcher.
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(s->root(), u"tourNext"_s)));
        QTRY_VERIFY(!demo().running());
        QVERIFY(demo().isSeen(u"shell-tour"_s));
        QCOMPARE(path(), u"/demo"_s);
        QTRY_VERIFY(!spotlight(*s)->isVisible());
    }

    // An interactive step lets a click inside its hole through, and only there.
    void interactiveHoleLetsThePageThrough()
    {
        auto s = enter();
        QVERIFY(s);
        DemoTour tour = shellTour();
        tour.steps = { tour.steps.at(1) };
        tour.steps[0].interactive = true;
        demo().startTourAsync(tour);
        QTRY_VERIFY(demo().running() && !demo().busy());
        // The row is waited for: on a loaded machine the sidebar may still be building when the tour is running.
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = findVisibleItem(s->root(), u"sidebar.dashboard"_s)) != nullptr);
        QTRY_VERIFY(TourBubbleLayout::sameRect(hole(*s), sceneRect(row).adjusted(-8, -8, 8, 8)));
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(row));
        QTRY_COMPARE(path(), u"/dashboard"_s);
    }

    // Escape ends the tour at once, also from a text field and while a step waits for its target;
    // the arrows stay the field's.
    void escapeEndsTheTourFromAnywhere_data()
    {
        QTest::addColumn<bool>("inField");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("page") << false << false;
        QTest::newRow("text field") << true << false;
        QTest::newRow("target wait") << false << true;
    }
    void escapeEndsTheTourFromAnywhere()
    {
        QFETCH(bool, inField);
        QFETCH(bool, waiting);
        auto s = enter();
        QVERIFY(s);
        DemoTour tour = shellTour();
        if (waiting) {
            tour.steps[0].route = u"/demo"_s;
            tour.steps[0].target = u"never.there"_s;
        }
        s->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&s->window()));
        if (inField) {
            // The user was typing in the launcher's search when the tour began.
            QQuickItem* search = nullptr;
            QTRY_VERIFY((search = findVisibleItem(s->root(), u"demo-launcher-search"_s)) != nullptr);
            findItem(search, u"textFieldEditor"_s)->forceActiveFocus();
            QTRY_VERIFY(s->window().activeFocusItem()
                && (s->window().activeFocusItem()->inherits("QQuickTextInput") || s->window().activeFocusItem()->inherits("QQuickTextEdit")));
        }
        demo().startTourAsync(tour);
        QTRY_VERIFY(demo().running());
        if (!waiting)
            QTRY_VERIFY(!demo().busy());
        else
            QVERIFY(demo().busy());
        if (inField) {
            QTest::keyClick(&s->window(), Qt::Key_Right);
            QTest::qWait(30);
            QCOMPARE(demo().stepIndex(), 0);
        }
        QTest::keyClick(&s->window(), Qt::Key_Escape);
        QVERIFY(!demo().running());
        QTRY_VERIFY(!spotlight(*s)->isVisible());
        if (waiting) {
            QTest::qWait(600);
            QVERIFY(!demo().running());
            QVERIFY(!demo().busy());
        }
    }

    // The banner's exit asks first; cancelling keeps demo mode, confirming leaves it and signs out.
    void bannerExitAsksFirst()
    {
        auto s = enter();
        QVERIFY(s);
        QQuickItem* exit = nullptr;
        QTRY_VERIFY((exit = findVisibleItem(s->root(), u"demoBannerExit"_s)) != nullptr);
        // The end toast of a tour finished just before lies over the banner's corner until it goes.
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(s->root(), u"toastCard"_s), 10000);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(exit));
        QTRY_VERIFY(findVisibleItem(s->root(), u"confirmCancel"_s));
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(s->root(), u"confirmCancel"_s)));
        QTRY_VERIFY(!findVisibleItem(s->root(), u"confirmCancel"_s));
        QVERIFY(demo().active());
        QCOMPARE(m_services->session().state(), SessionState::signedIn);

        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(s->root(), u"demoBannerExit"_s)));
        QTRY_VERIFY(findVisibleItem(s->root(), u"confirmAccept"_s));
        QCOMPARE(findVisibleItem(s->root(), u"confirmAccept"_s)->property("label").toString(), u"Quitter"_s);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(s->root(), u"confirmAccept"_s)));
        QTRY_COMPARE(m_services->session().state(), SessionState::signedOut);
        QVERIFY(!demo().active());
    }
};

ORVANTIS_TEST_MAIN(TestDemoTour)
#include "tst_demo_tour.moc"
