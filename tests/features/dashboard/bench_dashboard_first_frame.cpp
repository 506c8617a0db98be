#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/models/auth_result.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

/**
 * The dashboard's first frame after sign-in against the stand-in: from the sign-in answer to the first frame drawn with
 * the dashboard's layout grid (its tiles, placed from the stored layout) on screen. The aim is under one second; the figure is reported, not asserted.
 */
class BenchDashboardFirstFrame : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
    }
    void cleanupTestCase() { m_services.reset(); }

    void firstFrameAfterSignIn()
    {
        DashboardController::clearCaches();
        const AuthResult answer = await(m_services->repositories().auth.loginWithCode(DemoData::userEmail(), DemoData::userPassword(), std::nullopt, false));
        QVERIFY(answer.token);
        QElapsedTimer clock;
        clock.start();
        await(m_services->session().adoptToken(*answer.token, answer.user ? std::optional<QJsonObject>(answer.user->raw) : std::nullopt));
        const qint64 sessionReady = clock.elapsed();

        QmlScene scene(1280, 900);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Dashboard\nDashboardPage { width: 1280; height: 900 }"), qPrintable(scene.errors().join(u'\n')));
        const qint64 pageCreated = clock.elapsed();
        qint64 contentShown = -1;
        // The layout grid is on screen (layout read, first summary in) with its tiles placed, the sales chart among them.
        const auto gridDrawn = [&] {
            QQuickItem* grid = findVisibleItem(scene.root(), u"dashboardGrid"_s);
            QQuickItem* page = findItem(scene.root(), u"dashboardPage"_s);
            if (contentShown < 0 && page && !page->property("showPlaceholder").toBool())
                contentShown = clock.elapsed();
            return grid && page && !page->property("showPlaceholder").toBool() && grid->implicitHeight() > 0 && findVisibleItem(grid, u"dash-charts"_s)
                && findVisibleItem(grid, u"dashboardSalesChartCard"_s);
        };
        // Polled finely: the figure should not carry a coarse polling step.
        while (!gridDrawn() && clock.elapsed() < 10000)
            QTest::qWait(5);
        QVERIFY(gridDrawn());
        const qint64 gridReady = clock.elapsed();
        QSignalSpy frames(&scene.window(), &QQuickWindow::frameSwapped);
        scene.window().update();
        QVERIFY(frames.wait(5000));
        const qint64 elapsed = clock.elapsed();
        qInfo("dashboard first frame: %lld ms after the sign-in answer (aim: under 1000 ms)", elapsed);
        qInfo("  session ready %lld ms, page created %lld ms, first figures %lld ms, grid with its tiles %lld ms", sessionReady, pageCreated, contentShown,
            gridReady);
        QTest::setBenchmarkResult(double(elapsed), QTest::WalltimeMilliseconds);
    }
};

ORVANTIS_TEST_MAIN(BenchDashboardFirstFrame)
#include "bench_dashboard_first_frame.moc"
