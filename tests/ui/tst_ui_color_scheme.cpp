#include "fake_portal_settings.h"
#include "private_bus.h"
#include "test_env.h"
#include "ui/theme/zv_color_scheme.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
const QString kAppearance = FakePortalSettings::appearance;
const QString kColorScheme = FakePortalSettings::colorSchemeKey;
}

/** The desktop's colour-scheme preference: the portal's setting over D-Bus where there is one, the palette otherwise. */
class TestUiColorScheme : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;
    QDBusConnection m_portalBus { u"none"_s };
    FakePortalSettings m_portal;

    static QPalette paletteOf(bool dark)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x22, 0x28) : QColor(0xF4, 0xF4, 0xF4));
        return palette;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_bus.start())
            return;
        m_portalBus = m_bus.connection(u"portal"_s);
        QVERIFY(
            m_portalBus.registerObject(u"/org/freedesktop/portal/desktop"_s, &m_portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }
    void init()
    {
        m_portal.colorScheme.reset();
        m_portal.reads = 0;
        QGuiApplication::setPalette(paletteOf(false));
    }
    void cleanup() { m_portalBus.unregisterService(u"org.freedesktop.portal.Desktop"_s); }

    /** The preference at start: the portal's where it states one, the palette's where it states none or has no such setting. */
    void readsThePortal_data()
    {
        QTest::addColumn<std::optional<uint>>("scheme");
        QTest::addColumn<bool>("paletteDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefers dark, light palette") << std::optional<uint>(1) << false << true;
        QTest::newRow("prefers light, dark palette") << std::optional<uint>(2) << true << false;
        QTest::newRow("no preference, dark palette") << std::optional<uint>(0) << true << true;
        QTest::newRow("no preference, light palette") << std::optional<uint>(0) << false << false;
        QTest::newRow("no such setting, dark palette") << std::optional<uint>() << true << true;
    }
    void readsThePortal()
    {
        if (!m_bus.isRunning())
            QSKIP("no dbus-daemon to start a private bus");
        QFETCH(std::optional<uint>, scheme);
        QFETCH(bool, paletteDark);
        QFETCH(bool, dark);
        m_portal.colorScheme = scheme;
        QVERIFY(m_portalBus.registerService(u"org.freedesktop.portal.Desktop"_s));
        QGuiApplication::setPalette(paletteOf(paletteDark));
        ZvDesktopColorScheme desktop(m_bus.connection(u"app"_s));
        QTRY_VERIFY(desktop.hasRead());
        QCOMPARE(m_portal.reads, 1);
        QCOMPARE(desktop.prefersDark(), dark);
    }

    /** Without a portal on the bus, or without a bus, the palette tells, and its changes are followed. */
    void paletteWithoutAPortal_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("bus without a portal") << true;
        QTest::newRow("no bus") << false;
    }
    void paletteWithoutAPortal()
    {
        QFETCH(bool, bus);
        if (bus && !m_bus.isRunning())
            QSKIP("no dbus-daemon to start a private bus");
        ZvDesktopColorScheme desktop(bus ? m_bus.connection(u"app"_s) : QDBusConnection(u"no-such-connection"_s));
        QSignalSpy changed(&desktop, &ZvColorScheme::changed);
        QTRY_VERIFY(desktop.hasRead());
        QVERIFY(!desktop.prefersDark());
        QGuiApplication::setPalette(paletteOf(true));
        QVERIFY(desktop.prefersDark());
        QGuiApplication::setPalette(paletteOf(false));
        QVERIFY(!desktop.prefersDark());
        QCOMPARE(changed.size(), 2);
    }

    /** The portal's changes of "color-scheme" are followed while running; other settings and a palette change are not the preference then. */
    void followsThePortalsChanges()
    {
        if (!m_bus.isRunning())
            QSKIP("no dbus-daemon to start a private bus");
        m_portal.colorScheme = 2;
        QVERIFY(m_portalBus.registerService(u"org.freedesktop.portal.Desktop"_s));
        ZvDesktopColorScheme desktop(m_bus.connection(u"app"_s));
        QSignalSpy changed(&desktop, &ZvColorScheme::changed);
        QTRY_VERIFY(desktop.hasRead());
        QVERIFY(!desktop.prefersDark());

        // Signals arrive in the order the portal sent them: other settings that would say dark, then "color-scheme"
        // light (no change), then dark.
        m_portal.announce(kAppearance, u"accent-color"_s, 1);
        m_portal.announce(u"org.gnome.desktop.interface"_s, kColorScheme, 1);
        m_portal.announce(kAppearance, kColorScheme, 2);
        m_portal.announce(kAppearance, kColorScheme, 1);
        QTRY_VERIFY(desktop.prefersDark());
        QCOMPARE(changed.size(), 1);

        // While the portal states a preference, the palette does not override it.
        m_portal.announce(kAppearance, kColorScheme, 2);
        QTRY_VERIFY(!desktop.prefersDark());
        QGuiApplication::setPalette(paletteOf(true));
        QVERIFY(!desktop.prefersDark());
        QCOMPARE(changed.size(), 2);

        // No preference any more: the palette tells again.
        m_portal.announce(kAppearance, kColorScheme, 0);
        QTRY_VERIFY(desktop.prefersDark());
        QCOMPARE(changed.size(), 3);
    }
};

ORVANTIS_TEST_MAIN(TestUiColorScheme)
#include "tst_ui_color_scheme.moc"
