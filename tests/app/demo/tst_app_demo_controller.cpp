// The tour runner: step order, waits for targets, skipping a step whose target never comes, leaving
// at any time, and leaving demo mode.

#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"

#include "await.h"
#include "test_env.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <qcorotimer.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace democontrollertest {

// The application objects a tour needs, wired together for one test. Members are built in the
// order written and destroyed in reverse, and later ones take references or pointers to earlier
// ones, so the order must stay: the client needs the network, the session needs client and store,
// and the controller needs repositories and session.
struct Rig {
    QTemporaryDir dir;
    QNetworkAccessManager network;
    ApiClient client { &network, u"http://127.0.0.1:9/api"_s };
    FakeCredentialStore credentials;
    SecureStore store { &credentials };
    AppSession session { client, store };
    Prefs prefs { dir.filePath(u"prefs.ini"_s) };
    Repositories repositories { client, prefs };
    SplashGate gate { nullptr, 0ms };
    AppRouter router { session, gate, nullptr };
    DemoController controller { repositories, session };

    // Signs in with the demo account unless a test passes another address, which is how the tests
    // for refused tours and for entering demo mode get a foreign account.
    explicit Rig(const QString& email = QStringLiteral(ORVANTIS_DEMO_EMAIL))
    {
        // Adopting a token gives the rig a signed-in session without going through a sign-in
        // request.
        await(session.adoptToken(u"tok"_s, QJsonObject { { u"email"_s, email } }));
        gate.start();
        controller.setRouter(&router);
        DemoTimings quick;
        // Waits of at most 150 ms keep the tests for missing targets short; a test that needs a
        // longer wait copies these timings and changes one.
        quick.targetAfterRoute = 150ms;
        quick.targetAfterEnter = 50ms;
        quick.settle = 1ms;
        quick.handle = 100ms;
        quick.handlePoll = 5ms;
        controller.setTimings(quick);
    }
};

// Builds a step that starts without delay. Without a target it has nothing to wait for; routes and
// actions are added by the tests that need them.
DemoStep stepOn(const QString& title, std::optional<QString> target = std::nullopt)
{
    DemoStep step;
    step.title = title;
    step.target = std::move(target);
    step.delay = 0ms;
    return step;
}

// The caller owns the target: a parent item places it in the scene but does not delete it, so it
// leaves the window when the returned pointer goes out of scope.
std::unique_ptr<ZvDemoTarget> targetIn(QQuickItem* parent, const QString& id, QPointF at = { 10, 10 })
{
    auto target = std::make_unique<ZvDemoTarget>();
    target->setParentItem(parent);
    target->setSize(QSizeF(40, 20));
    target->setPosition(at);
    // The id comes last, when the item already has its parent, size and position.
    target->setTargetId(id);
    return target;
}

}

using democontrollertest::Rig;
using democontrollertest::stepOn;

class TestAppDemoController : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;

private Q_SLOTS:
    // Set once for the whole run; the interval has to be well below the rig's 50 ms and 150 ms
    // target waits for a late target to be noticed in time.
    void initTestCase() { DemoTargetRegistry::setPollInterval(5ms); }
    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
    }
    // Targets and rigs are locals of the test functions, so they are gone before the window is.
    void cleanup() { m_window.reset(); }

    // Walks three steps forward, one back, then forward past the end. The step index goes 0, 1, 2,
    // 1, 2, and the last call finishes the tour.
    void stepsRunInOrderAndOnEnterRunsOnce()
    {
        Rig rig;
        auto a = democontrollertest::targetIn(m_window->contentItem(), u"t.a"_s);
        int entered = 0;
        DemoTour tour { .id = u"t"_s, .title = u"Visite"_s };
        tour.steps = { stepOn(u"Un"_s, u"t.a"_s), stepOn(u"Deux"_s), stepOn(u"Trois"_s) };
        // Counts entries into the second step, which the walk reaches twice: once going forward
        // and once coming back.
        tour.steps[1].onEnter = [&entered](DemoStepContext) -> QCoro::Task<> {
            ++entered;
            co_return;
        };
        tour.steps[2].route = u"/documents?x=1"_s;
        await(rig.controller.startTourAsync(tour));
        QCOMPARE(rig.controller.stepIndex(), 0);
        QCOMPARE(rig.controller.targetId(), u"t.a"_s);
        QVERIFY(!rig.controller.targetRect().isEmpty());
        await(rig.controller.nextAsync());
        QCOMPARE(rig.controller.stepTitle(), u"Deux"_s);
        await(rig.controller.nextAsync());
        QCOMPARE(rig.controller.stepIndex(), 2);
        // The step's route carries a query, so the comparison takes the path alone.
        QCOMPARE(QUrl(rig.router.location()).path(), u"/documents"_s);
        QVERIFY(rig.controller.isLastStep());
        await(rig.controller.previousAsync());
        QCOMPARE(rig.controller.stepIndex(), 1);
        // Still 1 after coming back: the enter action is not repeated when a step is shown again.
        QCOMPARE(entered, 1);
        await(rig.controller.nextAsync());
        // The first of these two calls leads from index 1 to 2, the second leaves the last step
        // and ends the tour, which marks it seen and opens "/demo".
        await(rig.controller.nextAsync());
        QVERIFY(!rig.controller.running());
        QVERIFY(rig.controller.isSeen(u"t"_s));
        QCOMPARE(QUrl(rig.router.location()).path(), u"/demo"_s);
    }

    void aLateTargetIsWaitedFor()
    {
        Rig rig;
        std::unique_ptr<ZvDemoTarget> late;
        // The target appears after 30 ms, inside the 150 ms that the rig allows after a route
        // change.
        QTimer::singleShot(30ms, this, [&] { late = democontrollertest::targetIn(m_window->contentItem(), u"t.late"_s); });
        DemoTour tour { .id = u"t"_s };
        tour.steps = { stepOn(u"Un"_s, u"t.late"_s) };
        tour.steps[0].route = u"/documents"_s;
        // Not awaited, so that the busy state can be seen while the step is still waiting.
        rig.controller.startTourAsync(tour);
        QVERIFY(rig.controller.busy());
        QTRY_VERIFY(!rig.controller.busy());
        QCOMPARE(rig.controller.stepIndex(), 0);
        QCOMPARE(rig.controller.targetId(), u"t.late"_s);
        // An empty message shows that the step was reached and not skipped.
        QVERIFY(rig.controller.message().isEmpty());
    }

    void aTargetThatNeverComesIsSkippedWithAMessage()
    {
        Rig rig;
        DemoTour tour { .id = u"t"_s };
        // The first step's target is never created, so the tour moves on to index 1 and the
        // message names the skipped step by its title.
        tour.steps = { stepOn(u"Absent"_s, u"t.never"_s), stepOn(u"Deux"_s) };
        await(rig.controller.startTourAsync(tour));
        QCOMPARE(rig.controller.stepIndex(), 1);
        QVERIFY(rig.controller.message().contains(u"Absent"_s));
        QVERIFY(!rig.controller.busy());
    }

    void aTargetInAScrolledListIsBroughtIntoView()
    {
        Rig rig;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nFlickable { width: 200; height: 100; contentHeight: 2000 }", QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto* list = qobject_cast<QQuickItem*>(made.get());
        QVERIFY(list);
        list->setParentItem(m_window->contentItem());
        // The target goes into the Flickable's content item, which moves when the list scrolls; a
        // child of the list itself would stay in place.
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // The row spans 1500 to 1520 in a view 100 high, so it is fully visible for a contentY
        // between 1420 and 1500. The check below asks for more than 1000, which leaves the exact
        // resting position open.
        auto row = democontrollertest::targetIn(content, u"t.row"_s, { 10, 1500 });
        DemoTour tour { .id = u"t"_s };
        tour.steps = { stepOn(u"Ligne"_s, u"t.row"_s) };
        await(rig.controller.startTourAsync(tour));
        QVERIFY(list->property("contentY").toReal() > 1000);
        QCOMPARE(rig.controller.targetId(), u"t.row"_s);
    }

    // Runs the test below twice, once for each kind of pending work that a stop can interrupt.
    void stoppingWorksWhileAStepWaitsOrAnActionRuns_data()
    {
        QTest::addColumn<bool>("duringAction");
        QTest::newRow("during the target wait") << false;
        QTest::newRow("during the Next action") << true;
    }
    void stoppingWorksWhileAStepWaitsOrAnActionRuns()
    {
        QFETCH(bool, duringAction);
        Rig rig;
        DemoTimings slow = rig.controller.timings();
        // Doubles the wait after a route change, so that the stop falls inside it.
        slow.targetAfterRoute = 300ms;
        rig.controller.setTimings(slow);
        bool actionEnded = false;
        DemoTour tour { .id = u"t"_s };
        tour.steps = { stepOn(u"Un"_s), stepOn(u"Deux"_s, u"t.never"_s) };
        tour.steps[0].onNext = [&actionEnded](DemoStepContext) -> QCoro::Task<> {
            // Keeps the Next action running long enough for the tour to be stopped in the middle
            // of it.
            co_await QCoro::sleepFor(100ms);
            actionEnded = true;
        };
        // For the wait case the first step is replaced by one with a route and a target that never
        // comes, so the tour is busy from its start.
        if (!duringAction)
            tour.steps[0] = [] {
                DemoStep s = stepOn(u"Un"_s, u"t.never"_s);
                s.route = u"/documents"_s;
                return s;
            }();
        rig.controller.startTourAsync(tour);
        if (duringAction) {
            // The first step has no target and settles by itself; busy turning true again after
            // next() then means that the action is running.
            QTRY_VERIFY(!rig.controller.busy());
            rig.controller.next();
            QTRY_VERIFY(rig.controller.busy());
        }
        QVERIFY(rig.controller.busy());
        rig.controller.stopTour();
        // Checked straight after the call, with no event loop in between: stopping takes effect at
        // once and does not wait for the pending work.
        QVERIFY(!rig.controller.running());
        QVERIFY(!rig.controller.busy());
        // A tour started meanwhile is not disturbed by the late end of the old wait or action.
        DemoTour other { .id = u"o"_s };
        other.steps = { stepOn(u"Autre"_s) };
        await(rig.controller.startTourAsync(other));
        // Waits for the old action to reach its end, so that the checks after it cover a late
        // finish while the other tour is open.
        if (duringAction)
            QTRY_VERIFY(actionEnded);
        QTRY_VERIFY_WITH_TIMEOUT(rig.controller.running() && rig.controller.tourId() == u"o"_s && rig.controller.stepIndex() == 0, 1000);
        QVERIFY(!rig.controller.busy());
    }

    void toursNeedTheDemoAccount()
    {
        // Any account other than the demo one will do; the start is then ignored and no tour runs.
        Rig rig(u"lucas.peeters@orvantis.test"_s);
        DemoTour tour { .id = u"t"_s };
        tour.steps = { stepOn(u"Un"_s) };
        await(rig.controller.startTourAsync(tour));
        QVERIFY(!rig.controller.running());
    }

    // Two pages share a handle name for a moment when one replaces the other. Unregistering names
    // the page as well, so the old page's late call leaves the new page's entry alone.
    void unregisterKeepsANewerHandle()
    {
        Rig rig;
        QObject oldPage, newPage;
        rig.controller.registerHandle(u"tags.page"_s, &oldPage);
        rig.controller.registerHandle(u"tags.page"_s, &newPage);
        // The entry already belongs to newPage, so this call changes nothing.
        rig.controller.unregisterHandle(u"tags.page"_s, &oldPage);
        QCOMPARE(rig.controller.handle(u"tags.page"_s), &newPage);
        rig.controller.unregisterHandle(u"tags.page"_s, &newPage);
        QCOMPARE(rig.controller.handle(u"tags.page"_s), nullptr);
    }

    void waitForHandleSeesALateRegistration()
    {
        Rig rig;
        QObject page;
        QTimer::singleShot(20ms, this, [&] { rig.controller.registerHandle(u"tags.page"_s, &page); });
        DemoStepContext context(&rig.controller, &rig.repositories);
        // The wait starts before the timer registers the page, so the handle has to be found by a
        // later poll.
        QCOMPARE(await(context.waitForHandle<QObject>(u"tags.page"_s)), &page);
        // The name is registered by now, but the object is a plain QObject and not a QQuickItem: a
        // handle of the wrong type counts as missing and the wait ends with null.
        QCOMPARE(await(context.waitForHandle<QQuickItem>(u"tags.page"_s, 20ms)), nullptr);
    }

    /** Demo mode comes back after a restart on the demo account and ends when another account signs in; a sign-out alone keeps it. */
    void demoModeFollowsTheAccount()
    {
        Rig rig;
        // Written before load(), as an earlier run on the demo account would have left it.
        rig.prefs.setString(DemoController::modeKey, u"1"_s);
        rig.controller.load(&rig.prefs);
        QVERIFY(rig.controller.active());
        // Ends the session without another account taking its place, which leaves the mode on.
        await(rig.session.expire());
        QVERIFY(rig.controller.active());
        await(rig.session.adoptToken(u"tok2"_s, QJsonObject { { u"email"_s, u"someone@example.be"_s } }));
        QVERIFY(!rig.controller.active());
        // The change is also stored, so a restart would not bring the mode back.
        QCOMPARE(rig.prefs.getString(DemoController::modeKey), u"0"_s);
        // Back on the demo account with the mode stored off: it stays off until entered.
        await(rig.session.adoptToken(u"tok3"_s, QJsonObject { { u"email"_s, QStringLiteral(ORVANTIS_DEMO_EMAIL) } }));
        QVERIFY(!rig.controller.active());
    }

    /** A finished tour is stored as seen, read back after a restart, and forgotten by resetSeen. */
    void finishedToursAreRemembered()
    {
        Rig rig;
        rig.controller.load(&rig.prefs);
        DemoTour tour { .id = u"t"_s, .title = u"Visite"_s };
        tour.steps = { stepOn(u"Un"_s) };
        await(rig.controller.startTourAsync(tour));
        // The tour has a single step, so one call finishes it.
        await(rig.controller.nextAsync());
        QVERIFY(!rig.controller.running());
        QVERIFY(rig.controller.isSeen(u"t"_s));
        QCOMPARE(rig.prefs.getStringList(DemoController::completedKey), QStringList { u"t"_s });
        QCOMPARE(QUrl(rig.router.location()).path(), u"/demo"_s);

        // A second controller over the same preferences plays the restart: what it knows of the
        // finished tour can come only from the stored list.
        DemoController restarted(rig.repositories, rig.session);
        restarted.load(&rig.prefs);
        QVERIFY(restarted.isSeen(u"t"_s));
        restarted.resetSeen();
        QVERIFY(!restarted.isSeen(u"t"_s));
        // Resetting removes the key itself and does not leave an empty list behind.
        QVERIFY(!rig.prefs.contains(DemoController::completedKey));
    }

    /** A tour started while the finished one still cleans up keeps its own page: the old ending does not lead to "/demo". */
    void aTourStartedDuringTheLastCleanupKeepsItsPage()
    {
        Rig rig;
        // Shared, so any copy of the cleanup function reads the same flag that the test sets
        // later.
        auto released = std::make_shared<bool>(false);
        DemoTour first { .id = u"a"_s, .title = u"A"_s };
        first.steps = { stepOn(u"Un"_s) };
        first.cleanup = [released](DemoStepContext) -> QCoro::Task<> {
            // Holds the first tour's ending open until the second tour has started.
            while (!*released)
                co_await QCoro::sleepFor(1ms);
        };
        DemoTour second { .id = u"b"_s, .title = u"B"_s };
        second.steps = { stepOn(u"Deux"_s) };
        second.steps[0].route = u"/documents"_s;
        await(rig.controller.startTourAsync(first));
        // The task is kept and not awaited: awaiting it here would never finish, because the
        // cleanup waits for a flag that is set further down.
        QCoro::Task<> ending = rig.controller.nextAsync();
        // The tour counts as stopped while its cleanup is still going, which is what lets another
        // one start.
        QVERIFY(!rig.controller.running());
        await(rig.controller.startTourAsync(second));
        QCOMPARE(rig.controller.stepTitle(), u"Deux"_s);
        *released = true;
        // Lets the old ending run to its end before the checks, since a wrong move to "/demo"
        // would happen there.
        await(std::move(ending));
        QVERIFY(rig.controller.running());
        QCOMPARE(QUrl(rig.router.location()).path(), u"/documents"_s);
    }

    /** Entering signs the demo account in and turns demo mode on; a refused sign-in keeps the reason and the mode off. */
    void enterDemoNeedsTheSignIn()
    {
        Rig rig(u"someone@example.be"_s);
        rig.controller.load(&rig.prefs);
        // The client's backend is unreachable: the sign-in fails after signing the other account out.
        QVERIFY(rig.controller.signedInElsewhere());
        QVERIFY(!await(rig.controller.enterDemoAsync()));
        QVERIFY(!rig.controller.active());
        QVERIFY(!rig.controller.entering());
        QVERIFY(!rig.controller.error().isEmpty());
        // The account that was signed in before is not restored after the failure.
        QCOMPARE(rig.session.state(), SessionState::signedOut);
    }

    void exitDemoStopsCleansUpAndLandsOnLogin()
    {
        Rig rig;
        bool cleaned = false;
        DemoTour tour { .id = u"t"_s };
        tour.steps = { stepOn(u"Un"_s) };
        // Records that leaving demo mode runs the cleanup of a tour that was still open on its
        // first step.
        tour.cleanup = [&cleaned](DemoStepContext) -> QCoro::Task<> {
            cleaned = true;
            co_return;
        };
        await(rig.controller.startTourAsync(tour));
        // Puts the router on the demo page first, so that ending on "/login" is the result of
        // leaving.
        rig.router.go(u"/demo"_s);
        await(rig.controller.exitDemoAsync());
        QVERIFY(cleaned);
        QVERIFY(!rig.controller.running());
        QVERIFY(!rig.controller.active());
        QCOMPARE(QUrl(rig.router.location()).path(), u"/login"_s);
    }
};

// The test class is declared in a source file, so its generated moc code has to be included here
// for its slots to be found.
ORVANTIS_TEST_MAIN(TestAppDemoController)
#include "tst_app_demo_controller.moc"
