// The "system" theme and the desktop's colour scheme as a desktop has them: the portal in a process of its own on a
// session bus of the test's (dbus-daemon --session), its SettingChanged reaching the application's connection. This
// test keeps an executable's process to itself (ctest runs it alone): nothing in it has used QtDBus's types before the
// colour scheme connects, as in the application, where the portal's types are not known to the process beforehand.
#include "core/platform/prefs.h"
#include "private_bus.h"
#include "test_env.h"
#include "ui/theme/zv_color_scheme.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUiColorSchemeBus : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;
    QProcess m_portal;
    QTemporaryDir m_dir;

    /** Starts the portal program on the bus, its "color-scheme" the one given; true once it serves. */
    bool startPortal(uint scheme)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_bus.address());
        m_portal.setProcessEnvironment(environment);
        m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_portal.start(QCoreApplication::applicationDirPath() + u"/../bin/orvantis_portal"_s, { QString::number(scheme) });
        if (!m_portal.waitForStarted(10000))
            return false;
        while (!m_portal.canReadLine()) {
            if (!m_portal.waitForReadyRead(20000))
                return false;
        }
        return m_portal.readLine().trimmed() == "portal ready";
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (m_portal.state() == QProcess::NotRunning)
            return;
        m_portal.closeWriteChannel();
        if (!m_portal.waitForFinished(10000))
            m_portal.kill();
    }

    /** Each change of the desktop's scheme switches the theme in system mode: dark, light, then no preference (the palette's, light). */
    void systemThemeFollowsTheDesktopsLiveChange()
    {
        if (!m_bus.start())
            QSKIP("no dbus-daemon to start a session bus");
        QVERIFY(m_dir.isValid());
        QVERIFY(startPortal(2));
        Prefs prefs(m_dir.filePath(u"prefs.ini"_s));
        ZvThemeController controller(&prefs);
        controller.setMode(ZvThemeController::Mode::system);
        ZvTheme theme(nullptr);
        theme.attach(&controller);
        ZvDesktopColorScheme desktop(m_bus.connection(u"app"_s));
        theme.followColorScheme(&desktop);
        QSignalSpy changed(&desktop, &ZvColorScheme::changed);
        QTRY_VERIFY(desktop.hasRead());
        QVERIFY(!theme.isDark());

        m_portal.write("1\n");
        QTRY_VERIFY(theme.isDark());
        m_portal.write("2\n");
        QTRY_VERIFY(!theme.isDark());
        m_portal.write("1\n");
        QTRY_VERIFY(theme.isDark());
        m_portal.write("0\n");
        QTRY_VERIFY(!theme.isDark());
        QCOMPARE(changed.size(), 4);
    }
};

ORVANTIS_TEST_MAIN(TestUiColorSchemeBus)
#include "tst_ui_color_scheme_bus.moc"
