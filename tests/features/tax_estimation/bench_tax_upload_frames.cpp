// The GUI thread while a 50 MiB file goes to an income folder against the stand-in: a window animating throughout and a
// 1 ms timer on the GUI thread; the largest gap between two frames and between two timer ticks, from the pick to the
// folder reloaded. The figures are reported; only a gap of a second (a frozen interface, not a slow machine) fails.

#include "answered_dialogs.h"
#include "features/tax_estimation/income_folder_content_state.h"
#include "features/tax_estimation/tax_kit.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
/** The largest interval between the calls of tick(), from the first one on. */
struct Gaps {
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 largest = 0;
    qint64 largestEnd = 0;
    int count = 0;
    void tick()
    {
        const qint64 now = clock.elapsed();
        if (last >= 0 && now - last > largest) {
            largest = now - last;
            largestEnd = now;
        }
        last = now;
        ++count;
    }
};
}

class BenchTaxUploadFrames : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }

    void fiftyMebibyteUpload()
    {
        // A real 50 MiB file (written, not sparse), at the folders' bound.
        const QString path = m_dir.filePath(u"releve-2026.pdf"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray block(1024 * 1024, 'x');
            block.replace(0, 9, "%PDF-1.4\n");
            for (qint64 written = 0; written < TaxKit::kMaxFolderBytes; written += block.size())
                QVERIFY(file.write(block.constData(), std::min<qint64>(block.size(), TaxKit::kMaxFolderBytes - written)) > 0);
        }
        TestPageContext page(m_backend, m_dir.filePath(u"prefs.ini"_s), std::chrono::milliseconds(120000));
        IncomeFolderContentState state;
        page.openDialog.answers = { path };
        IncomeCategory folder;
        folder.id = 3;
        folder.name = u"Avertissements"_s;
        state.setFolder(folder);
        QSignalSpy loaded(&state, &IncomeFolderContentState::loaded);
        state.setContext(&page.context);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);

        // A spinner keeps the window drawing a frame at each refresh.
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nRectangle { width: 400; height: 300\n"
                            "  Rectangle { width: 60; height: 60; color: 'steelblue'; anchors.centerIn: parent\n"
                            "    RotationAnimator on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } } }"),
            qPrintable(scene.errors().join(u'\n')));
        Gaps frames;
        Gaps ticks;
        frames.clock.start();
        ticks.clock.start();
        QObject::connect(&scene.window(), &QQuickWindow::frameSwapped, &scene.window(), [&frames, &scene] {
            frames.tick();
            scene.window().update();
        });
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ticks.tick(); });
        QSignalSpy drawn(&scene.window(), &QQuickWindow::frameSwapped);
        scene.window().update();
        QVERIFY(drawn.wait(5000));
        // The gaps count from here: the window draws and the timer runs before the upload starts.
        QTRY_VERIFY(frames.count >= 3);
        timer.start();
        frames.largest = 0;

        // QtTest may run a benchmark more than once: each run counts its own requests.
        m_backend.clearRequests();
        const qint64 uploadStart = ticks.clock.elapsed();
        QElapsedTimer total;
        total.start();
        QSignalSpy done(&state, &IncomeFolderContentState::actionFinished);
        state.upload();
        // An unbroken event loop, as the application's: a QTRY's pauses would slow the upload's pieces.
        QVERIFY(!done.isEmpty() || done.wait(120000));
        timer.stop();
        const qint64 elapsed = total.elapsed();
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/income-categories/3/files"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().parts.first().content.size(), TaxKit::kMaxFolderBytes);

        qInfo("50 MiB folder upload: %lld ms; largest gap between frames %lld ms (%d frames), between 1 ms GUI ticks %lld ms (%d ticks)", elapsed,
            frames.largest, frames.count, ticks.largest, ticks.count);
        qInfo("  the largest GUI gap ended %lld ms after the upload began", ticks.largestEnd - uploadStart);
        QTest::setBenchmarkResult(double(std::max(frames.largest, ticks.largest)), QTest::WalltimeMilliseconds);
        QVERIFY2(ticks.largest < 1000, qPrintable(u"the GUI thread stood still for %1 ms"_s.arg(ticks.largest)));
    }
};

ORVANTIS_TEST_MAIN(BenchTaxUploadFrames)
#include "bench_tax_upload_frames.moc"
