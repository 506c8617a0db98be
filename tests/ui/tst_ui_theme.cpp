#include "core/platform/prefs.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/theme/zv_color_scheme.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_text.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"
#include "ui/theme/zv_tokens.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Mode = ZvThemeController::Mode;

Q_DECLARE_METATYPE(Mode)

/** A desktop whose colour-scheme preference the test sets. */
class FakeColorScheme final : public ZvColorScheme {
public:
    explicit FakeColorScheme(bool dark)
        : m_dark(dark)
    {
    }
    [[nodiscard]] bool prefersDark() const override { return m_dark; }
    void set(bool dark)
    {
        m_dark = dark;
        Q_EMIT changed();
    }

private:
    bool m_dark;
};

/** Theme sets, theme modes, text styles, breakpoints and the media resolver. */
class TestUiTheme : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    QString freshPrefsFile() { return m_dir.filePath(u"prefs-%1.ini"_s.arg(++m_files)); }

private Q_SLOTS:
    void loadReadsTheStoredMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("dark") << u"dark"_s << Mode::dark;
        QTest::newRow("system") << u"system"_s << Mode::system;
        QTest::newRow("light") << u"light"_s << Mode::light;
        QTest::newRow("capitalised") << u"Dark"_s << Mode::light;
        QTest::newRow("other word") << u"night"_s << Mode::light;
        QTest::newRow("absent") << QString() << Mode::light;
    }
    void loadReadsTheStoredMode()
    {
        QFETCH(QString, stored);
        QFETCH(Mode, mode);
        Prefs prefs(freshPrefsFile());
        if (!stored.isNull())
            prefs.setString(u"zv-theme"_s, stored);
        ZvThemeController controller(&prefs);
        QSignalSpy changed(&controller, &ZvThemeController::changed);
        controller.load();
        QCOMPARE(controller.mode(), mode);
        QCOMPARE(changed.size(), 1);
    }

    void setModeNotifiesThenStores()
    {
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        QSignalSpy changed(&controller, &ZvThemeController::changed);
        controller.setMode(Mode::light);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!prefs.contains(u"zv-theme"_s));
        controller.setMode(Mode::system);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(prefs.getString(u"zv-theme"_s), std::optional<QString>(u"system"_s));
        controller.toggle();
        QCOMPARE(controller.mode(), Mode::dark);
        controller.toggle();
        QCOMPARE(controller.mode(), Mode::light);
        QCOMPARE(prefs.getString(u"zv-theme"_s), std::optional<QString>(u"light"_s));
    }

    void themeFollowsModeAndPlatform()
    {
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        ZvTheme theme(nullptr);
        theme.setPlatformDark(false);
        theme.attach(&controller);
        QVERIFY(!theme.isDark());
        QCOMPARE(theme.pageBg(), QColor::fromRgba(0xFFFAF8FF));
        controller.setMode(Mode::system);
        QVERIFY(!theme.isDark());
        theme.setPlatformDark(true);
        QVERIFY(theme.isDark());
        QCOMPARE(theme.pageBg(), QColor::fromRgba(0xFF0B1220));
        QCOMPARE(theme.hover(), QColor::fromRgba(0x1A6366F1));
        controller.setMode(Mode::light);
        QVERIFY(!theme.isDark());
        QVERIFY(controller.resolveIsDark(false) == false);
        controller.setMode(Mode::dark);
        QVERIFY(controller.resolveIsDark(false));
    }

    /** In system mode the theme follows the desktop's preference as it changes; the other modes stay as they are. */
    void systemModeFollowsTheDesktop()
    {
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        controller.setMode(Mode::system);
        ZvTheme theme(nullptr);
        theme.attach(&controller);
        FakeColorScheme desktop(true);
        QSignalSpy changed(&theme, &ZvTheme::changed);
        theme.followColorScheme(&desktop);
        QVERIFY(theme.isDark());
        desktop.set(false);
        QVERIFY(!theme.isDark());
        QCOMPARE(theme.pageBg(), QColor::fromRgba(0xFFFAF8FF));
        desktop.set(true);
        QVERIFY(theme.isDark());
        QCOMPARE(theme.pageBg(), QColor::fromRgba(0xFF0B1220));
        QCOMPARE(changed.size(), 3);
        controller.setMode(Mode::light);
        desktop.set(true);
        QVERIFY(!theme.isDark());
        desktop.set(false);
        controller.setMode(Mode::dark);
        QVERIFY(theme.isDark());
        // Back in system mode, the preference that came meanwhile holds.
        controller.setMode(Mode::system);
        QVERIFY(!theme.isDark());
        // A preference the theme no longer follows changes nothing.
        theme.followColorScheme(nullptr);
        desktop.set(true);
        QVERIFY(!theme.isDark());
    }

    void textStyles_data()
    {
        QTest::addColumn<ZvTextStyle>("style");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("lineHeightPx");
        QTest::addColumn<qreal>("letterSpacing");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("sm default colour") << ZvText::sm() << 14.0 << 400 << 20.0 << 0.0 << QRgb(0xFF111827);
        QTest::newRow("xs line") << ZvText::xs() << 12.0 << 400 << 16.0 << 0.0 << QRgb(0xFF111827);
        QTest::newRow("lg weight") << ZvText::lg(QColor(0xFF0000)) << 18.0 << 600 << 28.0 << 0.0 << QRgb(0xFFFF0000);
        QTest::newRow("xs weight given") << ZvText::xs(QColor(), 700) << 12.0 << 700 << 16.0 << 0.0 << QRgb(0xFF111827);
        QTest::newRow("upper 11") << ZvText::upper(QColor(), 11) << 11.0 << 600 << 14.3 << 0.55 << QRgb(0xFF6B7280);
        QTest::newRow("mono") << ZvText::mono() << 12.0 << 400 << 0.0 << 0.0 << QRgb(0xFF374151);
        QTest::newRow("label own line") << ZvText::label() << 13.0 << 500 << 0.0 << 0.0 << QRgb(0xFF111827);
        QTest::newRow("kpi white") << ZvText::kpiValue() << 30.0 << 700 << 33.0 << -0.5 << QRgb(0xFFFFFFFF);
        QTest::newRow("stat") << ZvText::statValue() << 26.0 << 700 << 28.6 << -0.3 << QRgb(0xFFFFFFFF);
        QTest::newRow("poppins white") << ZvText::poppins(16) << 16.0 << 400 << 0.0 << 0.0 << QRgb(0xFFFFFFFF);
        QTest::newRow("hero") << ZvText::hero() << 48.0 << 800 << 48.0 << 0.0 << QRgb(0xFFFFFFFF);
        QTest::newRow("button 13") << ZvText::button(QColor(Qt::white), 13) << 13.0 << 600 << 15.6 << 0.0 << QRgb(0xFFFFFFFF);
    }
    void textStyles()
    {
        QFETCH(ZvTextStyle, style);
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(qreal, lineHeightPx);
        QFETCH(qreal, letterSpacing);
        QFETCH(QRgb, color);
        QCOMPARE(style.size, size);
        QCOMPARE(style.weight, weight);
        QVERIFY2(qAbs(style.lineHeightPx() - lineHeightPx) < 1e-9, qPrintable(QString::number(style.lineHeightPx())));
        QVERIFY(qAbs(style.letterSpacing - letterSpacing) < 1e-9);
        QCOMPARE(style.color.rgba(), color);
    }

    void familiesAreBundled()
    {
        // The theme registers what the signed-out screens draw with; the rest comes with ensureLoaded().
        (void)ZvTheme::instance();
        QCOMPARE(ZvText::sm().family, u"Inter"_s);
        for (const auto& family : { u"Inter"_s, u"Poppins"_s, u"Font Awesome 6 Free"_s, u"Font Awesome 6 Brands"_s })
            QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        const QStringList poppins = QFontDatabase::styles(u"Poppins"_s);
        for (const auto& style : { u"Regular"_s, u"Medium"_s, u"SemiBold"_s, u"Bold"_s, u"ExtraBold"_s })
            QVERIFY2(poppins.contains(style), qPrintable(poppins.join(u", "_s)));
        ZvFonts::ensureLoaded();
        QVERIFY(QFontDatabase::families().contains(u"Material Icons"_s));
        const QStringList inter = QFontDatabase::styles(u"Inter"_s);
        for (const auto& style : { u"Regular"_s, u"Medium"_s, u"Semi Bold"_s, u"Bold"_s, u"Extra Bold"_s, u"Black"_s, u"Italic"_s })
            QVERIFY2(inter.contains(style), qPrintable(inter.join(u", "_s)));
    }

    void breakpoints_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("expected");
        QTest::newRow("767.9") << 767.9 << int(ZvBreakpoint::Mobile);
        QTest::newRow("768") << 768.0 << int(ZvBreakpoint::Tablet);
        QTest::newRow("1023.9") << 1023.9 << int(ZvBreakpoint::Tablet);
        QTest::newRow("1024") << 1024.0 << int(ZvBreakpoint::Desktop);
        QTest::newRow("not a number") << qQNaN() << int(ZvBreakpoint::Desktop);
    }
    void breakpoints()
    {
        QFETCH(qreal, width);
        QFETCH(int, expected);
        QCOMPARE(ZvBreakpoint::of(width), expected);
        QCOMPARE(ZvBreakpoint::value(width, 1, 2, 4).toInt(), QList<int>({ 1, 2, 4 }).at(expected));
    }

    void mediaResolver()
    {
        int calls = 0;
        ZvMedia::setResolver([&calls](const QString& path) -> QString {
            ++calls;
            return u"https://media.test/"_s + path;
        });
        auto restore = qScopeGuard([] { ZvMedia::setResolver({}); });
        QVERIFY(ZvMedia::resolveOrNull(QString()).isNull());
        QCOMPARE(calls, 0);
        QCOMPARE(ZvMedia::resolve(QString()), u"https://media.test/"_s);
        QCOMPARE(ZvMedia::resolveOrNull(u"a.png"_s).toString(), u"https://media.test/a.png"_s);
        ZvMedia::setResolver({});
        QCOMPARE(ZvMedia::resolve(u"a.png"_s), u"a.png"_s);
    }

    // The older glass look's tokens follow the theme's dark flag: white or ink, see-through.
    void glassTokens_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("dark secondary text") << Mode::dark << QByteArray("glassTextSecondary") << QRgb(0xB8FFFFFF);
        QTest::newRow("dark border") << Mode::dark << QByteArray("glassBorder") << QRgb(0x24FFFFFF);
        QTest::newRow("light secondary text") << Mode::light << QByteArray("glassTextSecondary") << QRgb(0xA8171C2E);
        QTest::newRow("light border") << Mode::light << QByteArray("glassBorder") << QRgb(0x14171C2E);
    }
    void glassTokens()
    {
        QFETCH(Mode, mode);
        QFETCH(QByteArray, token);
        QFETCH(QRgb, expected);
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        // Set the other way first: the token must change with the flag, not keep its first value.
        controller.setMode(mode == Mode::dark ? Mode::light : Mode::dark);
        ZvTheme::instance()->attach(&controller);
        const auto detach = qScopeGuard([] { ZvTheme::instance()->attach(nullptr); });
        QmlScene scene(100, 100);
        QVERIFY2(
            scene.load("import QtQuick\nimport Orvantis.Ui\nItem { property color token: ZvTheme." + token + " }"), qPrintable(scene.errors().join(u'\n')));
        controller.setMode(mode);
        QCOMPARE(ZvTheme::instance()->property(token.constData()).value<QColor>().rgba(), expected);
        QCOMPARE(scene.root()->property("token").value<QColor>().rgba(), expected);
    }

    void qmlSeesTheSharedTheme()
    {
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        ZvTheme::instance()->attach(&controller);
        controller.setMode(Mode::dark);
        QmlScene scene(200, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nRectangle { color: ZvTheme.surface; property real r: ZvRadius.rXl; "
                            "property int cls: ZvBreakpoint.of(800)\n ZvLabel { objectName: 'label'; text: 'x'; textStyle: ZvText.xs() } }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.root()->property("color").value<QColor>(), QColor::fromRgba(0xFF111A2E));
        QCOMPARE(scene.root()->property("r").toReal(), 20.0);
        QCOMPARE(scene.root()->property("cls").toInt(), int(ZvBreakpoint::Tablet));
        QCOMPARE(scene.find(u"label"_s)->property("lineHeight").toReal(), 16.0);
        controller.setMode(Mode::light);
        QCOMPARE(scene.root()->property("color").value<QColor>(), QColor::fromRgba(0xFFFFFFFF));
        ZvTheme::instance()->attach(nullptr);
    }

    // Controls whose fill eases from one look to the next (hover, selection) take the new theme's colour at once on a
    // live switch, both ways, like every other control: no easing from the old theme's colour.
    void liveSwitchRecolours_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("secondary button") << u"zvButtonBox"_s << QByteArray("surface");
        QTest::newRow("filter button") << u"filterButtonBox"_s << QByteArray("surface");
        QTest::newRow("selected segment") << u"tabBackground"_s << QByteArray("surface");
        QTest::newRow("active sidebar entry") << u"navItemFill"_s << QByteArray("sidebarActiveBg");
    }
    void liveSwitchRecolours()
    {
        QFETCH(QString, fill);
        QFETCH(QByteArray, slot);
        Prefs prefs(freshPrefsFile());
        ZvThemeController controller(&prefs);
        ZvTheme::instance()->attach(&controller);
        const auto detach = qScopeGuard([] { ZvTheme::instance()->attach(nullptr); });
        QmlScene scene(600, 400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\n"
                            // Away from the window's corner, where the pointer rests.
                            "Column { topPadding: 40; leftPadding: 40\n"
                            "  ZvButton { label: 'Personnaliser'; variant: ZvButtonVariant.Secondary }\n"
                            "  ZvFilterButton { width: 120 }\n"
                            "  ZvTabs { tabs: [{ label: 'Tous' }, { label: 'Sujets' }]; selectedIndex: 0 }\n"
                            "  SidebarNavItem { width: 240; active: true; node: ({ label: 'Clients', icon: 'people', slug: 'customers', demoTargetId: '',\n"
                            "    hasColor: false, hasChildren: false, hasBadge: false, badge: '', count: 0 }) }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        scene.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        QQuickItem* item = findVisibleItem(scene.root(), fill);
        QVERIFY(item);
        for (const Mode mode : { Mode::dark, Mode::light, Mode::dark }) {
            controller.setMode(mode);
            const QColor expected = ZvTheme::instance()->property(slot.constData()).value<QColor>();
            QCOMPARE(item->property("color").value<QColor>(), expected);
            // And drawn so in the next frame (a see-through fill mixes with what lies below).
            if (expected.alpha() == 255)
                QCOMPARE(scene.grab().pixelColor(windowPoint(item, 0.5, 0.1)).rgb(), expected.rgb());
        }
    }
};

ORVANTIS_TEST_MAIN(TestUiTheme)
#include "tst_ui_theme.moc"
