#pragma once

#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/demo/demo_step_context.h"
#include "app/demo/spotlight_targets.h"
#include "app/demo/tour_model.h"
#include "app/router/app_router.h"
#include "await.h"
#include "core/app_session.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_motion.h"
#include "test_services.h"

#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <exception>
#include <memory>

/**
 * The tour engine's waits for the tour tests: a step's target and a page's handle are waited for about as long as the
 * application does (each wait ends as soon as what it waits for shows, so only a slow or loaded machine spends it;
 * shorter waits made the engine pass over a step whose target came late), the pauses between steps are cut short.
 */
inline const DemoTimings kTourTestTimings { .targetAfterRoute = std::chrono::milliseconds(8000),
    .targetAfterEnter = std::chrono::milliseconds(3000),
    .settle = std::chrono::milliseconds(10),
    .handle = std::chrono::milliseconds(8000),
    .handlePoll = std::chrono::milliseconds(10) };

/**
 * The whole application on the stand-in backend, for the tests that run guided tours through it: the services on a
 * backend of the test's own, the tour engine's waits cut short, the application's window and the demo account. A tour
 * test derives from it after QObject, starts it in initTestCase (`startServices`, then `openDemoAccount` where the
 * test drives the shell) and closes it in cleanupTestCase (`closeApp`).
 */
class TourTestRig {
protected:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;
    /** How long `next` waits for the following step: longer than the engine's own waits for a step's target. */
    std::chrono::milliseconds m_stepWait { 30000 };

    [[nodiscard]] DemoController& demo() const { return m_services->demo(); }
    [[nodiscard]] DemoStepContext context() const { return DemoStepContext(&demo(), &m_services->repositories()); }
    /** The router's location without its query. */
    [[nodiscard]] QString path() const { return QUrl(m_services->router().location()).path(); }

    /**
     * Starts the stand-in (with what the test put in its data before) and the application's services on it, signed
     * out, the spotlight polling every 10 ms and the tour engine waiting as `timings` says. False (the failure
     * reported) when any of it did not happen.
     */
    [[nodiscard]] bool startServices(const DemoTimings& timings)
    {
        startServicesChecked(timings);
        return !QTest::currentTestFailed();
    }
    /** Loads the whole application into a 1280 × 800 window and enters the demo account; false (reported) when either failed. */
    [[nodiscard]] bool openDemoAccount()
    {
        openDemoAccountChecked();
        return !QTest::currentTestFailed();
    }
    /** Routes to the dashboard and waits for the shell's sidebar. */
    void goToDashboard()
    {
        m_services->router().go(QStringLiteral("/dashboard"));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), QStringLiteral("sidebar.dashboard")), 10000);
    }
    /** Starts the tour and waits until its first step is shown. */
    void startTour(const DemoTour& tour, std::chrono::milliseconds wait = std::chrono::milliseconds(15000))
    {
        demo().startTourAsync(tour);
        QTRY_VERIFY_WITH_TIMEOUT(demo().running() && !demo().busy(), int(wait.count()));
    }
    /** Next, then the following step entered. */
    void next(int expectedIndex)
    {
        demo().next();
        QTRY_VERIFY2_WITH_TIMEOUT(demo().stepIndex() == expectedIndex && !demo().busy(),
            qPrintable(QStringLiteral("step %1 (expected %2), busy %3, %4").arg(demo().stepIndex()).arg(expectedIndex).arg(demo().busy()).arg(path())),
            int(m_stepWait.count()));
    }
    /** The window first, then the services. */
    void closeApp()
    {
        m_scene.reset();
        m_services.reset();
    }

    /** The message the action failed with; empty when it succeeded. */
    [[nodiscard]] static QString failureOf(const DemoAction& action, const DemoStepContext& context)
    {
        try {
            await(action(context));
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

private:
    void startServicesChecked(const DemoTimings& timings)
    {
        DemoTargetRegistry::setPollInterval(std::chrono::milliseconds(10));
        // A tour is about where its steps lead, not about how its panels move.
        TestMotion::setSpeed(TestMotion::fast);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(QStringLiteral("prefs.ini"))));
        m_services->start();
        QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
        demo().setTimings(timings);
    }
    void openDemoAccountChecked()
    {
        m_scene = std::make_unique<QmlScene>(1280, 800);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(await(demo().enterDemoAsync()));
        QVERIFY(demo().isDemoAccountSignedIn());
    }
};
