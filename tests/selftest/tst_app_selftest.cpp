#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "host/host_window.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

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
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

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

    /** Signed in, every path of the page table opens (a sample value in each parameter) without a QML warning. */
    void everyPagePathOpens()
    {
        WarningCollector warnings;
        auto services = makeServices(m_backend.issueToken());
        services->start();
        HostWindow host(qmlImportDir());
        QVERIFY2(host.load(), qPrintable(host.errors().join(u'\n')));
        host.showWhenDrawn();
        AppRouter& router = services->router();
        QTRY_COMPARE_WITH_TIMEOUT(router.path(), u"/dashboard"_s, 5000);
        QStringList visited;
        for (const AppPage& page : AppRoutes::pages()) {
            QString path = page.path;
            path.replace(QRegularExpression(u":[A-Za-z_]+"_s), u"1"_s);
            router.go(path);
            QCOMPARE(router.path(), path);
            // Let the page build and its first loads answer.
            QTest::qWait(30);
            visited.append(path);
        }
        QVERIFY(visited.size() >= 90);
        // Backend media (bank icons, payment-type pictures, vehicle brands, party logos, event covers, integration logos) live on the web front-end,
        // which the stand-in does not serve: their images fail to connect and show their fallback (whether the
        // failure is reported before the walk moves on depends on the machine). Any other warning is a fault.
        QStringList faults = warnings.warnings();
        faults.removeIf([](const QString& line) {
            return line.contains(u"QML QQuickImage:"_s)
                && (line.contains(u"ZvRemoteImage.qml"_s) || line.contains(u"CommunityCover.qml"_s) || line.contains(u"IntegrationLogo.qml"_s)
                    || isRefusedConnectionWarning(line));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestAppSelfTest)
#include "tst_app_selftest.moc"
