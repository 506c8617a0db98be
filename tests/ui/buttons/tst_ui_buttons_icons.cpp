/*
 * Checks how icon names become glyphs and how those glyphs are drawn. Class strings go through
 * FaIcons::resolve, mixed QML values through ZvIcons::glyphOf and bare names through
 * SidebarIconCatalog::byName, and the data rows pair each input with the ZvGlyph expected back.
 * Further tests hold the two tables against each other and against the fonts. The last ones load
 * ZvIcon or the catalogue in a QmlScene and read the result from QML properties, for ZvIcon mostly
 * those of its child item "zvIconGlyph". The fonts are loaded once, before the first test.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_theme.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// The macro specialises a Qt template, so it stands outside every namespace and ahead of the first
// use of ZvGlyph in a QVariant or a test data column.
Q_DECLARE_METATYPE(ZvGlyph)

namespace {

ZvGlyph solid(char32_t c)
{
    return ZvGlyph::fa(ZvGlyph::FaSolid, c);
}
ZvGlyph regular(char32_t c)
{
    return ZvGlyph::fa(ZvGlyph::FaRegular, c);
}

// Used only in failure messages. It returns string literals, so callers free nothing, and a set
// that is not Font Awesome, such as the Material one, reads "other".
const char* styleName(ZvGlyph::Set set)
{
    switch (set) {
    case ZvGlyph::FaSolid:
        return "solid";
    case ZvGlyph::FaRegular:
        return "regular";
    case ZvGlyph::FaBrands:
        return "brands";
    default:
        return "other";
    }
}

// Goes through QFont matching on family and weight, the same two values the drawn text is checked
// for in iconFollowsItsValues. The pixel size has no bearing on which characters the font
// supports.
QRawFont rawFontOf(const ZvGlyph& glyph)
{
    QFont font(glyph.family());
    font.setWeight(QFont::Weight(glyph.weight()));
    font.setPixelSize(32);
    return QRawFont::fromFont(font);
}

}

namespace QTest {
// QCOMPARE calls this to print two glyphs that differ, so the specialisation must come before the
// first comparison. QTest frees the text with delete[], which is why it is allocated by qstrdup.
// The code point is padded to four digits: 0x25 prints as U+0025.
template <> char* toString(const ZvGlyph& g)
{
    return qstrdup(qPrintable(u"%1 U+%2 %3"_s.arg(QString::fromLatin1(styleName(g.set))).arg(uint(g.codepoint), 4, 16, QChar(u'0')).arg(g.name)));
}
}

/** Icon class strings, the sidebar's icon catalogue, and ZvIcon's drawing of both icon fonts. */
class TestUiButtonsIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once ahead of all other tests. Without the families registered, font
    // matching would fall back to some other font.
    void initTestCase() { ZvFonts::ensureLoaded(); }

    void resolveClassStrings_data()
    {
        QTest::addColumn<QVariant>("classes");
        QTest::addColumn<ZvGlyph>("glyph");
        // The fallback that resolve gives when no word of the value names a known icon, be it
        // absent, blank, only style words or not a text.
        const ZvGlyph circleDot = regular(0xF192);
        const ZvGlyph bank = solid(0xF19C);
        QTest::newRow("absent") << QVariant() << circleDot;
        QTest::newRow("empty") << QVariant(QString()) << circleDot;
        QTest::newRow("blank") << QVariant(u" \t\n "_s) << circleDot;
        QTest::newRow("style word only") << QVariant(u"fa-solid"_s) << circleDot;
        QTest::newRow("style words only") << QVariant(u"fas far fa-regular fa-brands"_s) << circleDot;
        QTest::newRow("unknown") << QVariant(u"fa-solid fa-no-such-icon"_s) << circleDot;
        QTest::newRow("not a text") << QVariant(42) << circleDot;
        QTest::newRow("fa-solid form") << QVariant(u"fa-solid fa-building-columns"_s) << bank;
        QTest::newRow("fas form") << QVariant(u"fas fa-building-columns"_s) << bank;
        QTest::newRow("bare name") << QVariant(u"building-columns"_s) << bank;
        QTest::newRow("runs of blanks") << QVariant(u"  fa-solid\t\tfa-building-columns  "_s) << bank;
        // The "-line" ending belongs to the table's row names: tablesHaveTheirShape looks up
        // "bank-line" itself. The expected glyph is that of building-columns.
        QTest::newRow("ri bank") << QVariant(u"ri-bank-line"_s) << bank;
        QTest::newRow("ri user") << QVariant(u"ri-user-line"_s) << regular(0xF007);
        QTest::newRow("ri repeat") << QVariant(u"ri-repeat-line"_s) << solid(0xF363);
        QTest::newRow("ri euro") << QVariant(u"ri-money-euro-circle-line"_s) << solid(0xF153);
        // An unknown word after a known one does not bring back the fallback: fa-question has
        // already given 0x3F, and fa-no-such-icon leaves it in place.
        QTest::newRow("last known word wins") << QVariant(u"fa-solid fa-question fa-no-such-icon"_s) << solid(0x3F);
        QTest::newRow("catalogue brands") << QVariant(u"fa-solid fa-android"_s) << ZvGlyph::fa(ZvGlyph::FaBrands, 0xF17B);
        // The style stored with the icon decides and the style word of the class is ignored, here
        // solid asked and regular given. The next row shows the opposite case.
        QTest::newRow("table style, not class style") << QVariant(u"fa-solid fa-bell"_s) << regular(0xF0F3);
        QTest::newRow("solid row under regular class") << QVariant(u"fa-regular fa-bars"_s) << solid(0xF0C9);
        QTest::newRow("table only name") << QVariant(u"fa-solid fa-check"_s) << solid(0xF00C);
        QTest::newRow("alias of the catalogue") << QVariant(u"fa-solid fa-cog"_s) << solid(0xF013);
        // Taking off one "fa-" leaves "fa-bars", which is no icon name. Stripping the prefix
        // repeatedly would find bars and fail this row.
        QTest::newRow("fa- removed once") << QVariant(u"fa-fa-bars"_s) << circleDot;
    }
    void resolveClassStrings()
    {
        QFETCH(QVariant, classes);
        QFETCH(ZvGlyph, glyph);
        QCOMPARE(FaIcons::resolve(classes), glyph);
    }

    void publishedCodePoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ZvGlyph>("glyph");
        QTest::newRow("bars") << u"bars"_s << solid(0xF0C9);
        QTest::newRow("circle-dot") << u"circle-dot"_s << regular(0xF192);
        QTest::newRow("building-columns") << u"building-columns"_s << solid(0xF19C);
        QTest::newRow("address-book") << u"address-book"_s << regular(0xF2B9);
        QTest::newRow("apple") << u"apple"_s << ZvGlyph::fa(ZvGlyph::FaBrands, 0xF179);
        QTest::newRow("envelope") << u"envelope"_s << regular(0xF0E0);
        QTest::newRow("house") << u"house"_s << solid(0xF015);
        // Some icons sit at the ASCII code of their character instead of in the private use area:
        // 0x25 is the percent sign.
        QTest::newRow("percent") << u"percent"_s << solid(0x25);
    }
    void publishedCodePoints()
    {
        QFETCH(QString, name);
        QFETCH(ZvGlyph, glyph);
        // A name missing from the catalogue yields a default glyph from value(), so it shows up
        // here as a mismatch.
        QCOMPARE(SidebarIconCatalog::byName().value(name), glyph);
    }

    void tablesHaveTheirShape()
    {
        // The counts are exact, so adding or removing an icon means changing them here; the 538 is
        // repeated in catalogueReachesQml.
        QCOMPARE(FaIcons::rowCount(), 106);
        const auto& icons = SidebarIconCatalog::icons();
        QCOMPARE(icons.size(), 538);
        // The map keeps one entry per name, so equal sizes prove that no name occurs twice in the
        // list.
        QCOMPARE(SidebarIconCatalog::byName().size(), 538);
        QStringList first;
        for (int i = 0; i < 6; ++i)
            first.append(icons.at(i).name);
        QCOMPARE(first, QStringList({ u"bars"_s, u"grip"_s, u"grip-vertical"_s, u"grip-lines"_s, u"grip-lines-vertical"_s, u"square"_s }));
        QCOMPARE(icons.at(5).glyph.set, ZvGlyph::FaRegular);
        QCOMPARE(icons.last().name, u"money-bill-1-wave"_s);
        int regularRows = 0;
        int brandsRows = 0;
        for (const SidebarIcon& icon : icons) {
            // The comparison adds 1 or 0. With 88 regular and 2 brands rows, 448 of the 538 remain
            // for other sets.
            regularRows += icon.glyph.set == ZvGlyph::FaRegular;
            brandsRows += icon.glyph.set == ZvGlyph::FaBrands;
            // A name in both tables has one glyph.
            if (const auto row = FaIcons::row(icon.name))
                QCOMPARE(*row, icon.glyph);
        }
        QCOMPARE(regularRows, 88);
        QCOMPARE(brandsRows, 2);
        int tableOnly = 0;
        for (const QString& name : { u"check"_s, u"circle-plus"_s, u"envelope-open-text"_s, u"repeat"_s, u"repeat-line"_s, u"notification-3-line"_s,
                 u"file-text-line"_s, u"money-euro-circle-line"_s, u"bank-line"_s, u"user-line"_s }) {
            QVERIFY2(FaIcons::row(name).has_value(), qPrintable(name));
            tableOnly += !SidebarIconCatalog::byName().contains(name);
        }
        // Ten names were tried, so a count of ten means that none of them is in the catalogue and
        // that FaIcons alone provides them.
        QCOMPARE(tableOnly, 10);
    }

    void aliasesShareTheirGlyph_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("name");
        const QList<std::pair<QString, QString>> pairs { { u"bank"_s, u"building-columns"_s }, { u"truck-loading"_s, u"truck-ramp-box"_s },
            { u"file-text"_s, u"file-lines"_s }, { u"percentage"_s, u"percent"_s }, { u"hand-holding-usd"_s, u"hand-holding-dollar"_s },
            { u"history"_s, u"clock-rotate-left"_s }, { u"cog"_s, u"gear"_s }, { u"cogs"_s, u"gears"_s }, { u"pencil-ruler"_s, u"pen-ruler"_s },
            { u"band-aid"_s, u"bandage"_s }, { u"balance-scale"_s, u"scale-balanced"_s }, { u"coffee"_s, u"mug-saucer"_s },
            { u"search"_s, u"magnifying-glass"_s }, { u"search-plus"_s, u"magnifying-glass-plus"_s }, { u"search-minus"_s, u"magnifying-glass-minus"_s },
            { u"cut"_s, u"scissors"_s }, { u"staff-aesculapius"_s, u"staff-snake"_s } };
        for (const auto& [alias, name] : pairs)
            QTest::newRow(qPrintable(alias)) << alias << name;
    }
    void aliasesShareTheirGlyph()
    {
        QFETCH(QString, alias);
        QFETCH(QString, name);
        const auto& byName = SidebarIconCatalog::byName();
        // Both names must be present first: two missing names would give two equal default glyphs
        // and pass the comparison below.
        QVERIFY(byName.contains(alias) && byName.contains(name));
        QCOMPARE(byName.value(alias), byName.value(name));
    }

    void everyGlyphIsInItsBundledFont()
    {
        // One font per glyph set, built from the first glyph met of that set and reused for the
        // rest, so hundreds of icons need only a few font lookups.
        QHash<int, QRawFont> fonts;
        QStringList missing;
        QSet<QString> seen;
        // Collects misses instead of failing at once, so one run reports every glyph its font
        // lacks. A font that is not valid counts as a miss for each of its glyphs.
        auto check = [&](const QString& name, const ZvGlyph& glyph) {
            if (!fonts.contains(glyph.set))
                fonts.insert(glyph.set, rawFontOf(glyph));
            const QRawFont& font = fonts[glyph.set];
            if (!font.isValid() || !font.supportsCharacter(uint(glyph.codepoint)))
                missing.append(name + u' ' + QString::fromLatin1(styleName(glyph.set)));
        };
        for (const SidebarIcon& icon : SidebarIconCatalog::icons()) {
            QVERIFY2(!seen.contains(icon.name), qPrintable(icon.name));
            seen.insert(icon.name);
            check(icon.name, icon.glyph);
        }
        // These names are not in the catalogue, so the loop above has not covered them.
        for (const QString& name : { u"check"_s, u"circle-plus"_s, u"envelope-open-text"_s, u"repeat"_s })
            check(name, *FaIcons::row(name));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
        // Font matching silently substitutes another family when the wanted one is absent, and a
        // substitute might still support some characters. Comparing the family names rules that
        // out.
        QCOMPARE(fonts.value(ZvGlyph::FaSolid).familyName(), u"Font Awesome 6 Free"_s);
        QCOMPARE(fonts.value(ZvGlyph::FaBrands).familyName(), u"Font Awesome 6 Brands"_s);
    }

    void iconValues_data()
    {
        QTest::addColumn<QVariant>("icon");
        QTest::addColumn<ZvGlyph>("glyph");
        QTest::newRow("glyph") << QVariant::fromValue(solid(0xF061)) << solid(0xF061);
        QTest::newRow("class string") << QVariant(u"fa-solid fa-house"_s) << solid(0xF015);
        QTest::newRow("far style word") << QVariant(u"far fa-bell"_s) << regular(0xF0F3);
        QTest::newRow("material") << QVariant(u"close"_s) << ZvGlyph::material(u"close"_s);
        QTest::newRow("material outlined") << QVariant(u"visibility_outlined"_s) << ZvGlyph::material(u"visibility"_s);
        // Unlike FaIcons::resolve, which falls back to circle-dot, glyphOf turns an absent or
        // blank value into an empty glyph, so that nothing is drawn.
        QTest::newRow("nothing") << QVariant() << ZvGlyph();
        QTest::newRow("blank") << QVariant(u"  "_s) << ZvGlyph();
    }
    void iconValues()
    {
        QFETCH(QVariant, icon);
        QFETCH(ZvGlyph, glyph);
        QCOMPARE(ZvIcons::glyphOf(icon), glyph);
    }

    void wideGlyphKeepsASquareFootprint()
    {
        QmlScene scene(300, 100);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
Item {
    width: 300; height: 100
    Row {
        objectName: "row"
        ZvIcon { objectName: "truck"; icon: ZvIcons.solid(0xf0d1); size: 20 }
        ZvIcon { icon: FaIcons.resolve("fa-solid fa-bell"); size: 20 }
        ZvIcon { objectName: "close"; icon: "close"; size: 20; color: "red" }
    }
}
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        auto* row = qobject_cast<QQuickItem*>(scene.find(u"row"_s));
        // Three icons of size 20 give 60 only if the truck's wider glyph does not stretch its own
        // item.
        QCOMPARE(row->width(), 60.0);
        QCOMPARE(row->height(), 20.0);
        auto* truck = qobject_cast<QQuickItem*>(scene.find(u"truck"_s));
        auto* truckGlyph = truck->findChild<QQuickItem*>(u"zvIconGlyph"_s);
        // Guards the test itself: if the glyph fitted into 20 pixels, the width of the row would
        // prove nothing.
        QVERIFY2(truckGlyph->implicitWidth() > 20, qPrintable(QString::number(truckGlyph->implicitWidth())));
        // Centred: the overflow is shared by both sides.
        QVERIFY(qAbs(truckGlyph->x() + truckGlyph->width() / 2 - 10.0) <= 0.5);
        // The Material font draws the name as one glyph through its ligatures.
        auto* close = scene.find(u"close"_s)->findChild<QQuickItem*>(u"zvIconGlyph"_s);
        QVERIFY2(close->implicitWidth() <= 20.5, qPrintable(QString::number(close->implicitWidth())));
        QCOMPARE(close->property("color").value<QColor>(), QColor(Qt::red));
    }

    // An icon given other values once made draws them: the glyph's text in its font, the size as its square, pixel size
    // and line height, the colour; an unusable value hides the glyph and a usable one shows it again.
    void iconFollowsItsValues()
    {
        QmlScene scene(200, 100);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
ZvIcon { objectName: "icon"; icon: ZvIcons.regular(0xf0e0); size: 12.8 }
)qml"),
            qPrintable(scene.errors().join(u'\n')));
        // The ZvIcon is the root of this scene, so properties set on it below act on the icon
        // directly.
        auto* icon = scene.root();
        auto* glyph = icon->findChild<QQuickItem*>(u"zvIconGlyph"_s);
        QVERIFY(glyph);
        // Compares everything the icon derives from its glyph and size. A failing QCOMPARE returns
        // from the lambda alone, so later steps still run though the test is marked failed.
        const auto check = [&](const ZvGlyph& expected, qreal size) {
            QCOMPARE(glyph->property("text").toString(), expected.text());
            const QFont font = glyph->property("font").value<QFont>();
            QCOMPARE(font.family(), expected.family());
            QCOMPARE(int(font.weight()), expected.weight());
            // A font's pixel size is a whole number, so 12.8 becomes 13 here, while the line
            // height and the implicit size keep 12.8.
            QCOMPARE(font.pixelSize(), qRound(size));
            QCOMPARE(glyph->property("lineHeight").toReal(), size);
            QCOMPARE(icon->implicitWidth(), size);
            QCOMPARE(icon->implicitHeight(), size);
            QVERIFY(glyph->isVisible());
            QVERIFY(qAbs(glyph->x() + glyph->width() / 2 - icon->width() / 2) <= 0.5);
        };
        check(regular(0xf0e0), 12.8);
        // No colour was given in the QML, so the theme's muted text colour is the default.
        QCOMPARE(glyph->property("color").value<QColor>(), ZvTheme::instance()->textMuted());

        icon->setProperty("icon", QVariant::fromValue(solid(0xf0d1)));
        icon->setProperty("size", 24);
        icon->setProperty("color", QColor(Qt::red));
        // Read straight after the three writes, without running the event loop, so the bindings
        // must have followed at once.
        check(solid(0xf0d1), 24);
        QCOMPARE(glyph->property("color").value<QColor>(), QColor(Qt::red));

        icon->setProperty("icon", QVariant());
        QVERIFY(!glyph->isVisible());
        icon->setProperty("icon", u"close"_s);
        // The size is still the 24 set earlier, while the font has to change from Font Awesome to
        // the Material one. The visibility check in the lambda covers the glyph's return.
        check(ZvIcons::material(u"close"_s), 24);
    }

    void catalogueReachesQml()
    {
        QmlScene scene(100, 100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nItem { property var first: SidebarIconCatalog.icons[0]; "
                            "property int count: SidebarIconCatalog.icons.length }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.root()->property("count").toInt(), 538);
        // An entry must be readable as a map with the keys "name" and "glyph", and the glyph must
        // come back from QML as a ZvGlyph; a failed conversion would give a default one and not
        // match.
        const QVariantMap first = scene.root()->property("first").toMap();
        QCOMPARE(first.value(u"name"_s).toString(), u"bars"_s);
        QCOMPARE(first.value(u"glyph"_s).value<ZvGlyph>(), solid(0xF0C9));
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output is included below, after the
// class definition it refers to.
ORVANTIS_TEST_MAIN(TestUiButtonsIcons)
#include "tst_ui_buttons_icons.moc"
