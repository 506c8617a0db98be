/*
 * Loads small QML scenes in a real window and checks the layout, colours, texts and mouse
 * behaviour of the Ops components, along with the values the Ops singleton hands to QML. A test
 * builds its QML text with componentsScene, loads it through LOAD into its own QmlScene, then
 * looks items up by object name or root property and reads their properties. Objects inside a
 * component are reached by names such as opsPageBox, so renaming one there breaks the lookup here.
 * Where a value changes through hover or animation, the QTRY macros poll while the event loop
 * runs.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

// moc misreads raw strings holding a hash sign or two slashes: the QML here avoids both.
namespace {
QByteArray componentsScene(const QByteArray& body)
{
    return "import QtQuick\nimport Orvantis.Ui\n" + body;
}

// Has to be a macro: QVERIFY2 fails by returning from the function it stands in, so inside a
// helper function the test would carry on with a scene that did not load. The do/while makes it
// one statement, and commas inside a raw string do not split the macro's arguments because the
// literal is a single token.
#define LOAD(scene, qml)                                                                                                                                       \
    do {                                                                                                                                                       \
        const bool loaded = (scene).load(qml);                                                                                                                 \
        QVERIFY2(loaded, qPrintable((scene).errors().join(u'\n')));                                                                                            \
    } while (false)
}

/** The page building blocks through real QML, and the Ops singleton as QML sees it. */
class TestUiFormatComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opsFromQml()
    {
        QmlScene s(400, 100);
        // JavaScript months count from 0, so new Date(2024, 2, 5, 9, 7) is 5 March 2024 at 09:07.
        // Qt.rgba takes channels from 0 to 1, which is why the fallback colour is written as 1 /
        // 255, 2 / 255 and 3 / 255.
        LOAD(s, componentsScene(R"qml(
            Item {
                property string money: Ops.money(null)
                property string amount: Ops.money(1234.5)
                property string dash: Ops.dateDash(new Date(2024, 2, 5, 9, 7))
                property string time: Ops.time(new Date(2024, 2, 5, 9, 7))
                property string iso: Ops.dateSlash("2024-03-05")
                property string none: Ops.dateSlash(null)
                property bool blankIsNull: Ops.absUrl("   ") === null
                property bool nullIsNull: Ops.absUrl(null) === null
                property string link: Ops.absUrl(" data:image/png;base64,AA ")
                property color fg: Ops.twForeground("bg-red-100 text-red-700")
                property color fgDefault: Ops.twForeground("")
                property color bg: Ops.twBackground("bg-red-900", Qt.rgba(1 / 255, 2 / 255, 3 / 255, 1))
                property real pad: Ops.pagePadding(700)
                property string integer: Ops.integer(-2.5)
            })qml"));
        QObject* r = s.root();
        // The expected text comes from the C++ formatter itself, so these two lines check the way
        // through QML; the exact characters are pinned down by money_data in the formatter tests.
        QCOMPARE(r->property("money").toString(), opsMoney(std::nullopt));
        QCOMPARE(r->property("amount").toString(), opsMoney(1234.5));
        QCOMPARE(r->property("dash").toString(), u"05-03-2024"_s);
        QCOMPARE(r->property("time").toString(), u"09:07"_s);
        QCOMPARE(r->property("iso").toString(), u"05/03/2024"_s);
        // A null date gives an empty string, while blank and null paths give a JavaScript null,
        // which the scene tests with ===.
        QCOMPARE(r->property("none").toString(), QString());
        QVERIFY(r->property("blankIsNull").toBool());
        QVERIFY(r->property("nullIsNull").toBool());
        QCOMPARE(r->property("link").toString(), u"data:image/png;base64,AA"_s);
        QCOMPARE(r->property("fg").value<QColor>().rgba(), QRgb(0xFFB91C1C));
        QCOMPARE(r->property("fgDefault").value<QColor>().rgba(), QRgb(0xFF4F46E5));
        // bg-red-900 has no colour of its own, so the fallback passed from QML comes back as
        // 0x010203 with full alpha.
        QCOMPARE(r->property("bg").value<QColor>().rgba(), QRgb(0xFF010203));
        QCOMPARE(r->property("pad").toReal(), 12.0);
        // Halves round away from zero; JavaScript's Math.round(-2.5) would give -2 instead.
        QCOMPARE(r->property("integer").toString(), u"-3"_s);
    }

    // 767 and 768 stand on either side of the border between the narrow and the wide padding.
    void pagePadsByWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("inset");
        QTest::newRow("700") << 700 << 12.0;
        QTest::newRow("767") << 767 << 12.0;
        QTest::newRow("768") << 768 << 24.0;
        QTest::newRow("1280") << 1280 << 24.0;
    }
    void pagePadsByWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(qreal, inset);
        QmlScene s(width, 600);
        LOAD(s, componentsScene(R"qml(
            OpsPage { Rectangle { objectName: "child"; width: parent.width; height: 100 } })qml"));
        auto* child = qobject_cast<QQuickItem*>(s.find(u"child"_s));
        QVERIFY(child);
        // Mapped to the scene, so the position includes the offsets of the items between the page
        // and the child.
        const QRectF placed = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        // At 700 the child lies at (12, 12) and is 700 - 24 = 676 wide; at 768 it lies at (24, 24)
        // and is 720 wide.
        QCOMPARE(placed, QRectF(inset, inset, width - 2 * inset, 100));
        // The box wraps the content plus the padding above and below: 100 + 24 = 124 when narrow,
        // 148 when wide.
        auto* box = qobject_cast<QQuickItem*>(s.find(u"opsPageBox"_s));
        QCOMPARE(box->height(), 100 + 2 * inset);
    }

    void pageInsetsAndMaximumWidth()
    {
        QmlScene s(1280, 600);
        // The parentheses around the insets make QML read the braces as a JavaScript object;
        // without them they would be a block of statements. The four sides differ, so a mix-up of
        // two sides shows in the result.
        LOAD(s, componentsScene(R"qml(
            OpsPage {
                insets: ({ left: 8, top: 4, right: 16, bottom: 0 })
                maxContentWidth: 896
                Rectangle { objectName: "child"; width: parent.width; height: 50 }
            })qml"));
        auto* child = qobject_cast<QQuickItem*>(s.find(u"child"_s));
        QVERIFY(child);
        const QRectF placed = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
        // The 896 box sits at the top centre of 1280: 192 on each side.
        QCOMPARE(placed, QRectF(192 + 8, 4, 896 - 8 - 16, 50));
    }

    void pageScrollsWhenScrollable_data()
    {
        QTest::addColumn<bool>("scrollable");
        QTest::newRow("scrollable") << true;
        QTest::newRow("fixed") << false;
    }
    void pageScrollsWhenScrollable()
    {
        QFETCH(bool, scrollable);
        QmlScene s(1280, 600);
        // The page height is the window's 600, and the 2000 high child overflows it in both rows,
        // so only the scrollable flag differs between them.
        LOAD(s, componentsScene("OpsPage { scrollable: " + QByteArray(scrollable ? "true" : "false") + R"qml(
                Rectangle { width: parent.width; height: 2000 } })qml"));
        auto* flickable = s.find(u"opsPageScroller"_s);
        QVERIFY(flickable);
        QCOMPARE(flickable->property("interactive").toBool(), scrollable);
        // When scrollable, the content is the child plus the wide padding twice: 2000 + 2 * 24 =
        // 2048. When fixed, it stays at the window height.
        QCOMPARE(flickable->property("contentHeight").toReal(), scrollable ? 2048.0 : 600.0);
    }

    void rowRevealDelays_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delay");
        QTest::newRow("row 0") << 0 << 0;
        QTest::newRow("row 1") << 1 << 15;
        // Each row waits 15 ms longer than the one before, up to a ceiling: 15 * 15 = 225 is held
        // at 150.
        QTest::newRow("row 15 held at 150") << 15 << 150;
    }
    void rowRevealDelays()
    {
        QFETCH(int, index);
        QFETCH(int, delay);
        QmlScene s(400, 100);
        LOAD(s, componentsScene("OpsRowReveal { width: 400; page: 2; index: " + QByteArray::number(index) + R"qml(
                row: Component { Rectangle { objectName: "row"; height: 40 } } })qml"));
        // The root exposes the animated item as its reveal property, so no object name is needed
        // to reach it.
        auto* reveal = s.root()->property("reveal").value<QQuickItem*>();
        QVERIFY(reveal);
        QCOMPARE(reveal->property("delay").toInt(), delay);
        QCOMPARE(reveal->property("duration").toInt(), 160);
        QCOMPARE(reveal->property("offset").toReal(), 0.0);
        // The key is the page, a dash and the index, for example "2-15" in the last row.
        QCOMPARE(s.root()->property("revealKey").toString(), u"2-"_s + QString::number(index));
        // Waits for the delay and the 160 ms entrance to pass, at most 150 + 160 = 310 ms by these
        // values. Only then is the height read, which must equal the row's own 40.
        QTRY_COMPARE(reveal->property("progress").toReal(), 1.0);
        QCOMPARE(s.root()->implicitHeight(), 40.0);
    }

    void rowRevealPlaysAgainForAnotherPage()
    {
        QmlScene s(400, 100);
        LOAD(s, componentsScene(R"qml(
            OpsRowReveal { width: 400; index: 3; row: Component { Rectangle { height: 40 } } })qml"));
        // A QPointer turns null when its item is destroyed. A plain pointer would dangle after the
        // page change, and a new item at the same address could pass for the old one.
        QPointer<QQuickItem> first = s.root()->property("reveal").value<QQuickItem*>();
        QVERIFY(first);
        QTRY_COMPARE(first->property("progress").toReal(), 1.0);
        s.root()->setProperty("index", 3); // same key: the row keeps its entrance
        QCOMPARE(s.root()->property("reveal").value<QQuickItem*>(), first.data());
        // A new page changes the key, so the row gets a new reveal item that starts its entrance
        // afresh.
        s.root()->setProperty("page", 1);
        auto* second = s.root()->property("reveal").value<QQuickItem*>();
        QVERIFY(second);
        QVERIFY(second != first.data());
        // Read before the event loop runs again, so the new entrance cannot have finished yet.
        QVERIFY(second->property("progress").toReal() < 1.0);
        QTRY_COMPARE(second->property("progress").toReal(), 1.0);
    }

    void errorStateRetry_data()
    {
        QTest::addColumn<bool>("withRetry");
        QTest::newRow("with retry") << true;
        QTest::newRow("without retry") << false;
    }
    void errorStateRetry()
    {
        QFETCH(bool, withRetry);
        QmlScene s(800, 400);
        // The scene text is put together from pieces: with retry, a signal handler counts requests
        // on the parent Item; without it, the handler is replaced by retryable: false.
        LOAD(s,
            componentsScene("Item { property int retries: 0\n OpsErrorState { objectName: \"state\"; width: 800; message: \"Délai dépassé.\"; "
                + QByteArray(withRetry ? "onRetryRequested: parent.retries++" : "retryable: false") + " } }"));
        // The scene sets just the message, so this title is the component's default.
        QCOMPARE(s.find(u"emptyTitle"_s)->property("text").toString(), u"Erreur de connexion"_s);
        QCOMPARE(s.find(u"emptyMessage"_s)->property("text").toString(), u"Délai dépassé."_s);
        auto* box = s.find(u"emptyIconBox"_s);
        QCOMPARE(box->property("backgroundColor").value<QColor>().rgba(), QRgb(0xFFFEF2F2));
        QCOMPARE(box->property("iconColor").value<QColor>().rgba(), QRgb(0xFFF87171));
        QCOMPARE(box->property("size").toReal(), 80.0);
        auto* button = qobject_cast<QQuickItem*>(s.find(u"opsErrorRetry"_s));
        // With retryable false the button is absent from the scene, not merely hidden. The early
        // return below keeps the null pointer from being used.
        QCOMPARE(button != nullptr, withRetry);
        if (!withRetry)
            return;
        QCOMPARE(button->property("label").toString(), u"Réessayer"_s);
        QTest::mouseClick(&s.window(), Qt::LeftButton, {}, windowPoint(button));
        QCOMPARE(s.root()->property("retries").toInt(), 1);
    }

    void whitePillButton()
    {
        QmlScene s(400, 100);
        LOAD(s, componentsScene(R"qml(
            Item {
                property int taps: 0
                OpsWhitePillButton { objectName: "button"; x: 20; y: 20; label: "Voir les détails"; onTapped: parent.taps++ }
            })qml"));
        auto* button = qobject_cast<QQuickItem*>(s.find(u"button"_s));
        QVERIFY(button);
        QCOMPARE(button->height(), 40.0);
        auto* label = s.find(u"opsWhitePillLabel"_s);
        QCOMPARE(label->property("text").toString(), u"Voir les détails"_s);
        QCOMPARE(label->property("color").value<QColor>().rgba(), QRgb(0xFF4338CA));
        QCOMPARE(s.find(u"opsWhitePillIcon"_s)->property("size").toReal(), 13.0);
        auto* box = s.find(u"opsWhitePillBox"_s);
        QCOMPARE(box->property("color").value<QColor>().rgba(), QRgb(0xFFFFFFFF));
        // The radius is half the height of 40, which makes the ends full half circles.
        QCOMPARE(box->property("radius").toReal(), 20.0);

        QTest::mouseMove(&s.window(), windowPoint(button));
        QTRY_COMPARE(box->property("color").value<QColor>().rgba(), QRgb(0xFFEEF2FF));
        QTest::mouseClick(&s.window(), Qt::LeftButton, {}, windowPoint(button));
        QCOMPARE(s.root()->property("taps").toInt(), 1);
        // The button spans y 20 to 60, so (390, 90) is outside it and ends the hover.
        QTest::mouseMove(&s.window(), QPoint(390, 90));
        QTRY_COMPARE(box->property("color").value<QColor>().rgba(), QRgb(0xFFFFFFFF));
    }

    void gradientStatPill()
    {
        QmlScene s(400, 100);
        // The format property takes a JavaScript function, here one that calls Ops.money, so the
        // pill's text follows the same rules as opsMoney.
        LOAD(s, componentsScene(R"qml(
            Item {
                property int taps: 0
                OpsGradientStatPill {
                    objectName: "pill"; x: 20; y: 20
                    label: "Trésorerie"; value: 1234.5; format: (v) => Ops.money(v)
                    onTapped: parent.taps++
                }
            })qml"));
        auto* pill = qobject_cast<QQuickItem*>(s.find(u"pill"_s));
        QVERIFY(pill);
        QCOMPARE(pill->height(), 44.0);
        QCOMPARE(s.find(u"opsStatPillLabel"_s)->property("text").toString(), u"TRÉSORERIE"_s);
        QCOMPARE(s.find(u"opsStatPillIcon"_s)->property("size").toReal(), 15.0);
        QVERIFY(s.find(u"opsStatPillChevron"_s)->property("visible").toBool());
        QTRY_COMPARE(s.find(u"opsStatPillValue"_s)->property("shownText").toString(), u"1\u202F234,50\u00A0€"_s);
        // A value not read shows "—".
        pill->setProperty("value", QVariant::fromValue(nullptr));
        QTRY_COMPARE(s.find(u"opsStatPillValue"_s)->property("shownText").toString(), u"—"_s);
        pill->setProperty("value", 1234.5);

        auto* shadow = s.find(u"opsStatPillShadow"_s);
        // The top byte is alpha: 0x0D is 13 / 255, about 5 % black. On hover it becomes 0x4D,
        // about 30 % of an indigo, while the shadow also moves down and spreads.
        QCOMPARE(shadow->property("color").value<QColor>().rgba(), QRgb(0x0D000000));
        QCOMPARE(shadow->property("blur").toReal(), 2.0);
        QTest::mouseMove(&s.window(), windowPoint(pill));
        QTRY_COMPARE(shadow->property("color").value<QColor>().rgba(), QRgb(0x4D6366F1));
        QTRY_COMPARE(shadow->property("offsetY").toReal(), 8.0);
        QTRY_COMPARE(shadow->property("blur").toReal(), 24.0);
        QTest::mouseClick(&s.window(), Qt::LeftButton, {}, windowPoint(pill));
        QCOMPARE(s.root()->property("taps").toInt(), 1);
    }

    void iconChip()
    {
        QmlScene s(200, 100);
        // Colour channels are written as hex fractions of 255 so that the QML needs no hash sign.
        LOAD(s, componentsScene(R"qml(
            Item {
                OpsIconChip {
                    objectName: "chip"; x: 10; y: 10
                    icon: ZvIcons.solid(0xf19c); backgroundColor: Qt.rgba(0xDB / 255, 0xEA / 255, 0xFE / 255, 1); iconColor: Qt.rgba(0x1D / 255, 0x4E / 255, 0xD8 / 255, 1); tooltip: "Sync bancaire"
                }
            })qml"));
        auto* chip = qobject_cast<QQuickItem*>(s.find(u"chip"_s));
        QVERIFY(chip);
        QCOMPARE(QSizeF(chip->width(), chip->height()), QSizeF(28, 28));
        auto* circle = s.find(u"opsIconChipCircle"_s);
        QCOMPARE(circle->property("radius").toReal(), 14.0);
        QCOMPARE(circle->property("color").value<QColor>().rgba(), QRgb(0xFFDBEAFE));
        auto* icon = s.find(u"opsIconChipIcon"_s);
        // 12.6 is 45 % of the 28 wide chip. QCOMPARE compares floating-point numbers with a
        // tolerance, so the fraction is no trouble.
        QCOMPARE(icon->property("size").toReal(), 12.6);
        QCOMPARE(icon->property("color").value<QColor>().rgba(), QRgb(0xFF1D4ED8));
        auto* tooltip = s.find(u"opsIconChipTooltip"_s);
        QCOMPARE(tooltip->property("text").toString(), u"Sync bancaire"_s);
        // The tooltip has its text before the hover; the mouse over the chip is what sets shown.
        QTest::mouseMove(&s.window(), windowPoint(chip));
        QTRY_VERIFY(tooltip->property("shown").toBool());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class sits in a .cpp file; without
// it the class's meta-object code would be missing at link time.
ORVANTIS_TEST_MAIN(TestUiFormatComponents)
#include "tst_ui_format_components.moc"
