#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "dashboard_filled.h"
#include "data/models/auth_result.h"
#include "data/repositories/repositories.h"
#include "demo_data.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "process_memory.h"
#include "qml_scene.h"
#include "stand_in_process.h"
#include "test_env.h"
#include "test_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace bench_dashboard_first_frame {

// The whole application in a window that also draws continuously (a turning square): every frame the GUI thread lets
// through is swapped, so the gaps show where it was busy. The sign-in answer meets the window as the application
// leaves it: the sign-in page shown, its glyphs and shaders made; the router then takes it down and builds the shell
// and the dashboard.
const QByteArray kScene = "import QtQuick\nimport Orvantis.App\n"
                          "Item { width: 1280; height: 900\n"
                          "  OrvantisApp { anchors.fill: parent }\n"
                          "  Rectangle { width: 16; height: 16; color: 'gray'\n"
                          "    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } } }";

// The stand-in backend runs as a program of its own, its demo data as the tests' stand-in starts with, the everyday user
// having accepted the terms before, so that no acceptance sheet covers the dashboard.
QString startBackend(QProcess& backend)
{
    return startStandInProcess(backend, QCoreApplication::applicationDirPath() + u"/../bin/orvantis_backend"_s,
        { u"--port"_s, u"0"_s, u"--demo-only"_s, u"--terms-accepted"_s, u"--no-reader"_s });
}

// The process's peak resident memory so far, in MB (the test runner included, the stand-in backend not), or -1.
qint64 peakResidentMb()
{
    const qint64 kb = processStatusKb("VmHWM:");
    return kb < 0 ? -1 : kb / 1024;
}

qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace bench_dashboard_first_frame

namespace bf = bench_dashboard_first_frame;

/**
 * The dashboard after sign-in against the stand-in: from the sign-in answer to the frame that shows every visible tile
 * with its card and nothing loading, and the longest time between two frames on the way (the aims: under one second,
 * no gap over 100 ms). The figures are reported, not asserted; the GUI thread's processor time is beside the wall
 * time, which a loaded machine stretches.
 */
class BenchDashboardFirstFrame : public QObject {
    Q_OBJECT

private:
    QProcess m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        const QString apiBaseUrl = bf::startBackend(m_backend);
        QVERIFY2(!apiBaseUrl.isEmpty(), qPrintable(m_backend.program() + u": "_s + m_backend.errorString()));
        m_services = std::make_unique<AppServices>(testServicesOptions(apiBaseUrl, m_dir.filePath(u"prefs.ini"_s)));
        m_services->start();
        QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
    }
    void cleanupTestCase()
    {
        m_services.reset();
        m_backend.terminate();
        m_backend.waitForFinished(10000);
    }

    void dashboardAfterSignIn_data()
    {
        QTest::addColumn<int>("round");
        // The first round also compiles the page's QML; the second is what a later sign-in costs.
        QTest::newRow("first") << 1;
        QTest::newRow("again") << 2;
    }
    void dashboardAfterSignIn()
    {
        // Each round signs in afresh, as after a sign-out.
        if (m_services->session().state() == SessionState::signedIn)
            await(m_services->session().expire());
        DashboardController::clearCaches();
        // Declared before the scene: the render thread reports frames until the window is gone, so what it writes to
        // outlives the window.
        QMutex lock;
        QList<qint64> swaps;
        QElapsedTimer clock;
        QmlScene scene(1280, 900);
        QVERIFY2(scene.load(bf::kScene), qPrintable(scene.errors().join(u'\n')));
        connect(
            &scene.window(), &QQuickWindow::frameSwapped, this,
            [&] {
                QMutexLocker locked(&lock);
                if (clock.isValid())
                    swaps.append(clock.elapsed());
            },
            Qt::DirectConnection);
        // Past the splash, the sign-in page drawn with its decorations, which come after its first frame.
        QTRY_VERIFY_WITH_TIMEOUT(m_services->router().path() == u"/login"_s && findVisibleItem(scene.root(), u"authLoginForm"_s), 20000);
        {
            QSignalSpy drawn(&scene.window(), &QQuickWindow::frameSwapped);
            QTRY_VERIFY_WITH_TIMEOUT(drawn.count() >= 10, 10000);
        }

        const AuthResult answer = await(m_services->repositories().auth.loginWithCode(DemoData::userEmail(), DemoData::userPassword(), std::nullopt, false));
        QVERIFY(answer.token);
        const qint64 cpuStart = bf::threadCpuMs();
        clock.start();
        await(m_services->session().adoptToken(*answer.token, answer.user ? std::optional<QJsonObject>(answer.user->raw) : std::nullopt));
        // The session taken up; the router starts the shell, built between frames, then its sidebar and its page.
        const qint64 taken = clock.elapsed();

        // Waited for as a condition, looked at between events so the figure carries no coarse polling step.
        // The tiles in view come first (the grid builds the cards in their visible order), then those below the fold.
        QVERIFY(QTest::qWaitFor([&scene] { return dashboardFilled(scene.root(), DashboardTiles::InView); }, 20000));
        const qint64 inViewReady = clock.elapsed();
        QVERIFY(QTest::qWaitFor([&scene] { return dashboardFilled(scene.root()); }, 20000));
        const qint64 tilesReady = clock.elapsed();
        qsizetype seen = 0;
        {
            QMutexLocker locked(&lock);
            seen = swaps.size();
        }
        scene.window().update();
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            QMutexLocker locked(&lock);
            return swaps.size() > seen;
        }()),
            5000);
        const qint64 cpu = bf::threadCpuMs() - cpuStart;
        QList<qint64> frames;
        {
            QMutexLocker locked(&lock);
            frames = swaps;
        }
        const qint64 drawn = frames.last();
        qint64 gap = frames.first();
        qint64 previous = frames.first();
        for (qint64 at : std::as_const(frames)) {
            gap = std::max(gap, at - previous);
            previous = at;
        }
        const qint64 peakDrawn = bf::peakResidentMb();
        // What the page holds once its counters, entrances and first renderings are over: the peak after another 60
        // frames (a second at 60 frames a second), while the window keeps drawing.
        const qsizetype settled = frames.size() + 60;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            QMutexLocker locked(&lock);
            return swaps.size() >= settled;
        }()),
            20000);
        QFETCH(int, round);
        qInfo("round %d: dashboard drawn %lld ms after the sign-in answer (aim: under 1000 ms); longest gap between frames %lld ms (aim: 100 ms "
              "at most); %lld frames; GUI thread busy %lld ms",
            round, drawn, gap, qint64(frames.size()), cpu);
        qInfo(
            "  session taken up %lld ms, every tile in view with its card %lld ms, every tile %lld ms; peak memory of the process %lld MB when drawn, %lld MB "
            "60 frames later",
            taken, inViewReady, tilesReady, peakDrawn, bf::peakResidentMb());
        QStringList at;
        for (qint64 frame : std::as_const(frames))
            at.append(QString::number(frame));
        qInfo("  frames at %s ms", qPrintable(at.join(u' ')));
        QTest::setBenchmarkResult(double(drawn), QTest::WalltimeMilliseconds);
    }
};

ORVANTIS_TEST_MAIN(BenchDashboardFirstFrame)
#include "bench_dashboard_first_frame.moc"
