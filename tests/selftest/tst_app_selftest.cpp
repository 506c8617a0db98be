#include "app/app_services.h"
#include "app/router/app_router.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "host/host_window.h"
#include "offscreen_screen.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/auth/zv_auth_kit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
QString selftestRectText(const QRectF& rect)
{
    return u"(%1, %2, %3 × %4)"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}

/** The application starts as the host starts it, against the stand-in backend, without a QML warning. */
class TestAppSelfTest : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;

    std::unique_ptr<AppServices> makeServices(std::optional<QString> storedToken)
    {
        return std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::move(storedToken)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // A screen with room for the window's own size (the offscreen platform's default is 800 × 800).
        QVERIFY(setOffscreenScreen(QSize(1920, 1080)));
    }

    void startsAndDraws_data()
    {
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("state");
        QTest::newRow("signed out") << false << int(SessionState::signedOut);
        QTest::newRow("restored") << true << int(SessionState::signedIn);
    }
    void startsAndDraws()
    {
        QFETCH(bool, withToken);
        QFETCH(int, state);
        WarningCollector warnings;
        auto services = makeServices(withToken ? std::optional<QString>(m_backend.issueToken()) : std::nullopt);
        QCOMPARE(AppServices::instance(), services.get());
        services->start();
        {
            HostWindow host(qmlImportDir());
            QVERIFY2(host.load(), qPrintable(host.errors().join(u'\n')));
            QSignalSpy drawn(&host.window(), &QQuickWindow::frameSwapped);
            host.showWhenDrawn();
            QVERIFY(drawn.wait(10000) || drawn.size() > 0);
            QCOMPARE(host.window().geometry().size(), QSize(1280, 720));
            QCOMPARE(host.root()->width(), 1280.0);
            QTRY_COMPARE(int(services->session().state()), state);
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /**
     * The first geometry is the window's own size where the screen's available area has room for it and its frame,
     * bounded by that room otherwise, and the framed window lies within the area.
     */
    void firstGeometryWithinTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("geometry");
        // Screens of 1280 × 800 and 1920 × 1080 device pixels at scale 1, 1.5 and 2, in logical pixels.
        QTest::newRow("1280x800 at 1") << QRect(0, 0, 1280, 800) << QMargins() << QRect(0, 40, 1280, 720);
        QTest::newRow("1280x800 at 1.5") << QRect(0, 0, 853, 533) << QMargins() << QRect(0, 0, 853, 533);
        QTest::newRow("1280x800 at 2") << QRect(0, 0, 640, 400) << QMargins() << QRect(0, 0, 640, 400);
        QTest::newRow("1920x1080 at 1") << QRect(0, 0, 1920, 1080) << QMargins() << QRect(320, 180, 1280, 720);
        QTest::newRow("1920x1080 at 1.5") << QRect(0, 0, 1280, 720) << QMargins() << QRect(0, 0, 1280, 720);
        QTest::newRow("1920x1080 at 2") << QRect(0, 0, 960, 540) << QMargins() << QRect(0, 0, 960, 540);
        QTest::newRow("top panel") << QRect(0, 32, 1280, 768) << QMargins() << QRect(0, 56, 1280, 720);
        QTest::newRow("second screen, side panel") << QRect(1984, 0, 1216, 800) << QMargins() << QRect(1984, 40, 1216, 720);
        QTest::newRow("title bar at 1") << QRect(0, 0, 1280, 800) << QMargins(0, 37, 0, 0) << QRect(0, 58, 1280, 720);
        QTest::newRow("title bar at 2") << QRect(0, 0, 640, 400) << QMargins(0, 18, 0, 0) << QRect(0, 18, 640, 382);
        QTest::newRow("frame all round at 2") << QRect(0, 0, 960, 540) << QMargins(4, 30, 4, 4) << QRect(4, 30, 952, 506);
        QTest::newRow("no screen") << QRect() << QMargins() << QRect(10, 10, 1280, 720);
    }
    void firstGeometryWithinTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, geometry);
        QCOMPARE(HostWindow::firstGeometry(available, frame), geometry);
    }

    /**
     * The window opens within the screen at every scale, its frame included (the offscreen platform's frame is 2
     * device pixels all round), and the sign-in form within the window.
     */
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800 at 1") << QSize(1280, 800) << 1.0 << QSize(1276, 720);
        QTest::newRow("1280x800 at 1.5") << QSize(1280, 800) << 1.5 << QSize(851, 531);
        QTest::newRow("1280x800 at 2") << QSize(1280, 800) << 2.0 << QSize(638, 398);
        QTest::newRow("1920x1080 at 1") << QSize(1920, 1080) << 1.0 << QSize(1280, 720);
        QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << 1.5 << QSize(1278, 718);
        QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << 2.0 << QSize(958, 538);
    }
    void windowFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        QFETCH(QSize, size);
        QVERIFY(setOffscreenScreen(screen, scale));
        const auto restore = qScopeGuard([] { setOffscreenScreen(QSize(1920, 1080)); });
        {
            auto services = makeServices(std::nullopt);
            services->start();
            HostWindow host(qmlImportDir());
            QVERIFY2(host.load(), qPrintable(host.errors().join(u'\n')));
            QSignalSpy drawn(&host.window(), &QQuickWindow::frameSwapped);
            host.showWhenDrawn();
            QVERIFY(drawn.wait(10000) || drawn.size() > 0);
            QTRY_VERIFY_WITH_TIMEOUT(services->router().path() == u"/login"_s, 10000);
            const QRect available = host.window().screen()->availableGeometry();
            QCOMPARE(host.window().size(), size);
            QVERIFY2(available.contains(host.window().frameGeometry()),
                qPrintable(u"%1 outside %2"_s.arg(selftestRectText(host.window().frameGeometry()), selftestRectText(available))));
            QCOMPARE(host.root()->size(), QSizeF(size));
            // The form takes the window's width rules: its fields are within the window across.
            QQuickItem* email = nullptr;
            QTRY_VERIFY((email = host.root()->findChild<QQuickItem*>(u"authLoginEmail"_s)) && email->width() > 0);
            const QRectF field = email->mapRectToScene(QRectF(0, 0, email->width(), email->height()));
            QVERIFY2(
                field.left() >= 0 && field.right() <= size.width() && field.top() >= 0 && field.top() < size.height(), qPrintable(selftestRectText(field)));
        }
    }

    /**
     * A window at its first size that stands over the screen's edge when it is first drawn (moved by a frame the desktop
     * added) is fitted back into the screen; one its caller gave a size of its own keeps that size.
     */
    void windowOverTheEdgeFittedAtItsFirstFrame()
    {
        QVERIFY(setOffscreenScreen(QSize(1280, 800), 2.0));
        const auto restore = qScopeGuard([] { setOffscreenScreen(QSize(1920, 1080)); });
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        {
            HostWindow host(qmlImportDir());
            host.window().setPosition(300, 200);
            host.showWhenDrawn();
            QTRY_VERIFY2(available.contains(host.window().frameGeometry()), qPrintable(selftestRectText(host.window().frameGeometry())));
            QCOMPARE(host.window().size(), QSize(638, 398));
        }
        {
            HostWindow host(qmlImportDir());
            host.window().resize(1280, 900);
            QSignalSpy drawn(&host.window(), &QQuickWindow::frameSwapped);
            host.showWhenDrawn();
            QVERIFY(drawn.wait(10000) || drawn.size() > 0);
            QCoreApplication::processEvents();
            QCOMPARE(host.window().size(), QSize(1280, 900));
        }
    }

    /**
     * The window carries the application's icon at the sizes a desktop asks for: the application's logo on a tile with
     * transparent corners.
     */
    void windowHasTheApplicationIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : { 16, 32, 48, 64, 128, 256 })
            QTest::addRow("%d px", size) << size;
    }
    void windowHasTheApplicationIcon()
    {
        QFETCH(int, size);
        HostWindow host(qmlImportDir());
        const QIcon icon = host.window().icon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the rounded corners
        QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
        const QImage logo = QImage(u":"_s + ZvAuthKit::logoUrl().path()).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!logo.isNull());
        const QImage expected = logo.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Away from the corners, the logo's colours.
        qint64 difference = 0;
        qint64 count = 0;
        for (int y = size / 5; y < size - size / 5; ++y) {
            for (int x = size / 5; x < size - size / 5; ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                QCOMPARE(qAlpha(a), 255);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                ++count;
            }
        }
        QVERIFY2(difference <= 12 * count, qPrintable(u"mean difference %1 a pixel"_s.arg(double(difference) / double(count))));
    }
};

ORVANTIS_TEST_MAIN(TestAppSelfTest)
#include "tst_app_selftest.moc"
