#include "app/app_services.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "host/host_window.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QQuickWindow>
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
};

ORVANTIS_TEST_MAIN(TestAppSelfTest)
#include "tst_app_selftest.moc"
