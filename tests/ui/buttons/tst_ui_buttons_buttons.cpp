/*
 * Checks the button components at two levels: the style function is called directly with plain
 * flags, and QML snippets are loaded into a real window and driven with synthetic mouse and
 * keyboard events. A scene test passes a body to load, which wraps it in a root item with a taps
 * counter. The body's handlers raise that counter, and the test then reads it back together with
 * the properties of named inner parts. The scene is shared through one member, so load has to come
 * before the lookup helpers, and cleanup drops the scene after each data row.
 */
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_button_style.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/theme/zv_theme.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Goes through fromRgba because QColor's constructor from a QRgb ignores the alpha byte and makes
// the colour opaque.
QColor buttonArgb(QRgb v)
{
    return QColor::fromRgba(v);
}

// Reads a colour through the meta-object, so it works on QML items without their C++ type. A
// missing property gives an invalid QColor, whose rgba() reads as opaque black, so a misspelt name
// shows up as 0xFF000000 in a comparison. The item itself must not be null.
QColor colorOf(QObject* item, const char* property = "color")
{
    return item->property(property).value<QColor>();
}

// The body lands directly inside the root item, after its own properties. It can therefore open
// with "id: root" to name that item, and its handlers can reach the counter as plain taps or, once
// the id is set, as root.taps.
QByteArray buttonsScene(const QByteArray& body)
{
    return "import QtQuick\nimport Orvantis.Ui\nItem {\n width: 600; height: 300\n property int taps: 0\n" + body + "\n}\n";
}

}

/** ZvButton and ZvIconButton: their looks per variant and state, sizes, and how they take taps. */
class TestUiButtonsButtons : public QObject {
    Q_OBJECT

private:
    // Owns the window and everything in it. Item pointers taken from a scene dangle after the next
    // load or after cleanup, so none may be kept from one data row to the next.
    std::unique_ptr<QmlScene> m_scene;

    // Builds a fresh scene around the body and returns its root, or null after logging the QML
    // errors, which lets callers write QVERIFY(load(...)). The pointer ends at 590,290, so a test
    // starts with nothing hovered.
    QObject* load(const QByteArray& body)
    {
        m_scene = std::make_unique<QmlScene>(600, 300);
        if (!m_scene->load(buttonsScene(body))) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return nullptr;
        }
        // Away from every control; Qt drops a move to the point the pointer was last at, hence two.
        QTest::mouseMove(&m_scene->window(), { 580, 280 });
        QTest::mouseMove(&m_scene->window(), { 590, 290 });
        return m_scene->root();
    }
    // Gives null both when no object has the name and when the object is not a visual item. It
    // needs a loaded scene, as m_scene is not checked.
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(m_scene->find(name)); }
    // Searches below the named owner instead of the whole scene, so a part name that several
    // buttons share resolves to the part of the right one. Gives null if either the owner or the
    // part is missing.
    template <typename T> T* child(const QString& owner, const QString& name) const
    {
        QObject* o = m_scene->find(owner);
        return o ? o->findChild<T*>(name) : nullptr;
    }
    // Mouse events are sent in window coordinates, so the middle is mapped out of the item's own
    // space and rounded to a whole pixel. The item must not be null.
    QPoint centre(QQuickItem* i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    int taps() const { return m_scene->root()->property("taps").toInt(); }

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also after a failed check,
    // so no focus, hover or tap count carries over. Resetting is harmless for the tests that load
    // no scene.
    void cleanup() { m_scene.reset(); }

    // Every pressable piece of the kit is reached with Tab from the field before it, shows its focus ring, and is
    // pressed by Space (on its release) and by Enter; a disabled one is passed over.
    void keyboardPressesEveryPressable_data()
    {
        // Each handler adds exactly one, whether the signal is clicked or changed, so one test
        // body can count presses for all the rows. The tabs and chips have a single entry, and the
        // test expects a changed signal for every press even though that same entry is pressed
        // each time.
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("button") << QByteArray("ZvButton { objectName: 'control'; label: 'Enregistrer'; onClicked: root.taps++ }");
        QTest::newRow("icon button") << QByteArray("ZvIconButton { objectName: 'control'; icon: 'close'; onClicked: root.taps++ }");
        QTest::newRow("link") << QByteArray("ZvLink { objectName: 'control'; label: 'Voir tout'; onClicked: root.taps++ }");
        QTest::newRow("switch") << QByteArray("ZvSwitch { objectName: 'control'; label: 'Actif'; onChanged: root.taps++ }");
        QTest::newRow("radio") << QByteArray("ZvRadio { objectName: 'control'; label: 'Mensuel'; value: 1; onChanged: root.taps++ }");
        QTest::newRow("tabs") << QByteArray("ZvTabs { objectName: 'control'; width: 300; tabs: [{ label: 'Tous' }]; onChanged: root.taps++ }");
        QTest::newRow("chips") << QByteArray("ZvChipGroup { objectName: 'control'; options: [{ label: 'Tous', value: 1 }]; onChanged: root.taps++ }");
    }
    void keyboardPressesEveryPressable()
    {
        QFETCH(QByteArray, control);
        // The disabled button stands between the field and the control, so one Tab has to skip it.
        // Its handler adds 100, which would make a stray press stand out: the count would read 100
        // or 101 where 1 is expected.
        QVERIFY(load("id: root\nColumn { spacing: 8\n TextInput { objectName: 'before'; width: 100; height: 20; focus: true; activeFocusOnTab: true }\n"
                     "ZvButton { objectName: 'off'; label: 'Inactif'; enabled: false; onClicked: root.taps += 100 }\n"
            + control + "\n}"));
        // Items get active focus only in an active window, so the activation has to be waited for
        // before any focus check or key press.
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem* before = item(u"before"_s);
        before->forceActiveFocus();
        QTRY_VERIFY(before->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem* focused = m_scene->window().activeFocusItem();
        QQuickItem* target = item(u"control"_s);
        // The focus may sit on the control itself or on something inside it, as a composite
        // control may hand it to an inner item. The message names the class that got the focus
        // instead.
        QVERIFY2(focused && focused != before && (focused == target || target->isAncestorOf(focused)),
            qPrintable(u"the focus is on "_s + (focused ? QString::fromLatin1(focused->metaObject()->className()) : u"nothing"_s)));
        QVERIFY(focused->property("focusShown").toBool());
        // keyClick sends the press and the release, so the tap that Space gives on release has
        // been counted by the next line. The counter is not reset between keys, hence 1, 2, 3.
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QCOMPARE(taps(), 1);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(taps(), 2);
        // The keypad's Enter has a key code of its own, separate from Return, and would go
        // unnoticed if a control handled just one of the two.
        QTest::keyClick(&m_scene->window(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(taps(), 3);
        // Back to the field, the ring goes.
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(before->hasActiveFocus());
        // Uses the pointer taken before the focus moved: the item that had the ring is asked, not
        // the one that has the focus now.
        QVERIFY(!focused->property("focusShown").toBool());
    }

    // The ring is drawn around the region, or just inside it where a view that clips would cut it (a row flush with a
    // list's edge).
    void focusRingStaysInItsView_data()
    {
        QTest::addColumn<bool>("clipped");
        QTest::newRow("free") << false;
        QTest::newRow("flush with a clipping view") << true;
    }
    void focusRingStaysInItsView()
    {
        QFETCH(bool, clipped);
        // The button is as wide as the view, so a ring outside it would be cut at the left and
        // right edges when clip is true. The offset of 20 leaves room in the window for the outer
        // ring of the free case.
        QVERIFY(
            load(QByteArray("id: root\nColumn { x: 20; y: 20; spacing: 8\n TextInput { objectName: 'before'; width: 100; height: 20; activeFocusOnTab: true }\n"
                            " Item { objectName: 'view'; width: 200; height: 36; clip: ")
                + (clipped ? "true" : "false") + " \n  ZvButton { objectName: 'control'; width: 200; label: 'Enregistrer'; onClicked: root.taps++ } } }"));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        item(u"before"_s)->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem* focused = m_scene->window().activeFocusItem();
        QVERIFY(focused && focused->property("focusShown").toBool());
        // The ring is looked up below the focused item, so it has to be a descendant of the region
        // it outlines.
        QQuickItem* ring = focused->findChild<QQuickItem*>(u"focusRing"_s);
        QVERIFY(ring && ring->isVisible());
        // Ring and region have separate coordinate systems, so both are mapped to the scene before
        // they are compared.
        const QRectF drawn = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        const QRectF region = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        // When clipped, the ring may touch the region's edges but not cross them, as contains
        // accepts shared edges. When free, it lies exactly 3 px outside on each side: a region 200
        // px wide gets a ring 206 px wide.
        if (clipped)
            QVERIFY2(region.contains(drawn), qPrintable(u"ring at %1,%2 %3×%4"_s.arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        else
            QCOMPARE(drawn, region.adjusted(-3, -3, 3, 3));
    }

    void variantLooks_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<bool>("shadow");
        using V = ZvButtonVariant::Value;
        // An invalid colour means "not given": in the color column no custom colour is passed, and
        // in the border column no border is expected. It differs from clear, which is a valid
        // colour with zero alpha and is used where a transparent background is expected.
        const QColor none;
        const QColor white(Qt::white);
        const QColor clear(Qt::transparent);
        QTest::newRow("primary rest") << int(V::Primary) << false << false << false << none << buttonArgb(0xFF4F46E5) << white << none << true;
        QTest::newRow("primary hovered") << int(V::Primary) << true << false << false << none << buttonArgb(0xFF4338CA) << white << none << true;
        // Pressed rows set hovered as well, since a mouse press happens with the pointer over the
        // button. The pressed shade has to win over the hovered one.
        QTest::newRow("primary pressed") << int(V::Primary) << true << true << false << none << buttonArgb(0xFF3730A3) << white << none << true;
        QTest::newRow("primary green rest") << int(V::Primary) << false << false << false << buttonArgb(0xFF10B981) << buttonArgb(0xFF10B981) << white << none
                                            << true;
        // A custom colour counts for the resting look alone. On hover the primary button goes to
        // the same indigo as one without a colour, not to a darker green.
        QTest::newRow("primary green hovered") << int(V::Primary) << true << false << false << buttonArgb(0xFF10B981) << buttonArgb(0xFF4338CA) << white << none
                                               << true;
        QTest::newRow("secondary light") << int(V::Secondary) << false << false << false << none << white << buttonArgb(0xFF374151) << buttonArgb(0xFFD1D5DB)
                                         << true;
        QTest::newRow("secondary dark hovered") << int(V::Secondary) << true << false << true << none << buttonArgb(ZvPalette::dark().hover)
                                                << buttonArgb(ZvPalette::dark().textPrimary) << buttonArgb(ZvPalette::dark().borderStrong) << true;
        // The outline's border is its accent at 60 % opacity and not a palette border colour, and
        // the variant has no shadow.
        QTest::newRow("outline accent") << int(V::Outline) << false << false << false << none << clear << buttonArgb(ZvPalette::light().accent)
                                        << ZvGradients::withOpacity(buttonArgb(ZvPalette::light().accent), 0.6) << false;
        QTest::newRow("outline hovered dark") << int(V::Outline) << true << false << true << none << buttonArgb(ZvPalette::dark().accentSoft)
                                              << buttonArgb(ZvPalette::dark().accent) << ZvGradients::withOpacity(buttonArgb(ZvPalette::dark().accent), 0.6)
                                              << false;
        QTest::newRow("ghost hovered") << int(V::Ghost) << true << false << false << none << buttonArgb(ZvPalette::light().hoverStrong)
                                       << buttonArgb(0xFF374151) << none << false;
        // Danger ignores a custom colour: green is passed in and the red background is still
        // expected.
        QTest::newRow("danger rest with colour") << int(V::Danger) << false << false << false << buttonArgb(0xFF10B981) << buttonArgb(0xFFDC2626) << white
                                                 << none << true;
        QTest::newRow("danger hovered") << int(V::Danger) << true << false << false << none << buttonArgb(0xFFEF4444) << white << none << true;
        QTest::newRow("danger pressed") << int(V::Danger) << true << true << false << none << buttonArgb(0xFFB91C1C) << white << none << true;
        QTest::newRow("link light hovered") << int(V::Link) << true << false << false << none << clear << buttonArgb(0xFF4338CA) << none << false;
        QTest::newRow("link dark hovered") << int(V::Link) << true << false << true << none << clear << buttonArgb(ZvPalette::dark().accentText) << none
                                           << false;
        // For a link the custom colour goes to the text, as its background stays transparent.
        QTest::newRow("link colour") << int(V::Link) << false << false << false << buttonArgb(0xFF10B981) << clear << buttonArgb(0xFF10B981) << none << false;
        QTest::newRow("dark hovered") << int(V::Dark) << true << false << false << none << buttonArgb(0xFF374151) << white << none << false;
    }
    void variantLooks()
    {
        QFETCH(int, variant);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QColor, border);
        QFETCH(bool, shadow);
        // The fourth argument is the disabled flag and the sixth the gradient. Both are left off
        // here, as they have tests of their own.
        const ButtonStyle s = ZvButtons::style(variant, hovered, pressed, false, color, {}, dark);
        // Colours are compared as 8-bit ARGB values. QColor's own equality also looks at the
        // colour model and at 16-bit channels, so it could tell apart two colours that look the
        // same.
        QCOMPARE(s.background.rgba(), background.rgba());
        QCOMPARE(s.foreground.rgba(), foreground.rgba());
        // Validity comes first, because an invalid colour also has an rgba() value, opaque black,
        // and comparing that would confuse no border with a black one.
        QCOMPARE(s.border.isValid(), border.isValid());
        if (border.isValid())
            QCOMPARE(s.border.rgba(), border.rgba());
        QCOMPARE(s.shadow.isVisible(), shadow);
        QVERIFY(!s.hasGradient());
    }

    void disabledLookDropsShadowAndFades()
    {
        // All three state flags are true, so this settles their order: disabled wins, and the
        // background is the resting indigo rather than the pressed shade. The white text fades to
        // 55 %, an alpha of 0.55 × 255 = 140.
        const ButtonStyle s = ZvButtons::style(ZvButtonVariant::Primary, true, true, true, {}, {}, false);
        QCOMPARE(s.background.rgba(), 0xFF4F46E5u);
        QCOMPARE(s.foreground.rgba(), ZvGradients::withOpacity(Qt::white, 0.55).rgba());
        QVERIFY(!s.shadow.isVisible());
    }

    void gradientKeepsItsStopsWhenDarkened()
    {
        // The direction uses coordinates from -1 to 1 on each axis, so this gradient runs from the
        // top left corner to the bottom right. The uneven middle stop at 0.55 would reveal code
        // that spaces the stops evenly again.
        const ZvGradient three
            = ZvGradients::linear({ buttonArgb(0xFF312E81), buttonArgb(0xFF4F46E5), buttonArgb(0xFF7C3AED) }, { 0.0, 0.55, 1.0 }, { -1, -1 }, { 1, 1 });
        const ButtonStyle rest = ZvButtons::style(ZvButtonVariant::Gradient, false, false, false, {}, three, false);
        // At rest the given gradient comes through unchanged; hovering and pressing may alter its
        // colours but not its stops or direction.
        QCOMPARE(rest.gradient, three);
        QCOMPARE(rest.shadow.color.rgba(), 0x0D000000u);
        const ButtonStyle hover = ZvButtons::style(ZvButtonVariant::Gradient, true, false, false, {}, three, false);
        QCOMPARE(hover.gradient.colors.size(), 3);
        QCOMPARE(hover.gradient.stops, QList<qreal>({ 0.0, 0.55, 1.0 }));
        QCOMPARE(hover.gradient.begin, QPointF(-1, -1));
        QCOMPARE(hover.gradient.end, QPointF(1, 1));
        QCOMPARE(hover.gradient.colors.at(1), ZvGradients::mixTowardBlack(buttonArgb(0xFF4F46E5), 0.08));
        // Hovering changes the shadow as well as the colours: the faint black one at rest becomes
        // a tinted one, with an alpha of 0x4D, or 77 of 255, about 30 %.
        QCOMPARE(hover.shadow.color.rgba(), 0x4D6366F1u);
        QCOMPARE(hover.shadow.offsetY, 8.0);
        QCOMPARE(hover.shadow.blur, 24.0);
        const ButtonStyle press = ZvButtons::style(ZvButtonVariant::Gradient, true, true, false, {}, three, false);
        // Pressing darkens by 14 % instead of 8 %, and again wins over hover. The expected value
        // comes from the same helper the style may use, so this line checks the amount; the next
        // check pins the helper's arithmetic to a fixed number.
        QCOMPARE(press.gradient.colors.at(2), ZvGradients::mixTowardBlack(buttonArgb(0xFF7C3AED), 0.14));
        // 8 % toward black: 0x4F * 0.92 = 72.7.
        QCOMPARE(ZvGradients::mixTowardBlack(buttonArgb(0xFF4F46E5), 0.08).red(), 73);
        // Without a gradient of its own: indigo night to indigo, left to right.
        const ButtonStyle plain = ZvButtons::style(ZvButtonVariant::Gradient, false, false, false, {}, {}, true);
        QCOMPARE(plain.gradient.colors, QList<QColor>({ buttonArgb(0xFF3A0F65), buttonArgb(0xFF4F46E5) }));
        QCOMPARE(plain.gradient.begin, QPointF(-1, 0));
    }

    void sizesAndPadding_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("variant");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("padding");
        QTest::addColumn<qreal>("font");
        QTest::addColumn<qreal>("iconSize");
        QTest::newRow("sm") << int(ZvButtonSize::Sm) << int(ZvButtonVariant::Primary) << 32.0 << 12.0 << 12.0 << 12.0;
        QTest::newRow("md") << int(ZvButtonSize::Md) << int(ZvButtonVariant::Secondary) << 38.0 << 16.0 << 13.0 << 14.0;
        QTest::newRow("lg") << int(ZvButtonSize::Lg) << int(ZvButtonVariant::Ghost) << 46.0 << 20.0 << 14.0 << 14.0;
        // Links keep the height and font of their size but use 4 px of side padding, at medium and
        // large alike. The icon does not grow from medium to large.
        QTest::newRow("md link") << int(ZvButtonSize::Md) << int(ZvButtonVariant::Link) << 38.0 << 4.0 << 13.0 << 14.0;
        QTest::newRow("lg link") << int(ZvButtonSize::Lg) << int(ZvButtonVariant::Link) << 46.0 << 4.0 << 14.0 << 14.0;
    }
    void sizesAndPadding()
    {
        QFETCH(int, size);
        QFETCH(int, variant);
        QFETCH(qreal, height);
        QFETCH(qreal, padding);
        QFETCH(qreal, font);
        QFETCH(qreal, iconSize);
        // Size and variant are written into the QML as plain numbers, so the component's
        // properties must accept the enum values as integers.
        QVERIFY(load("ZvButton { objectName: 'b'; label: 'Enregistrer'; icon: 'fa-solid fa-check'; size: " + QByteArray::number(size)
            + "; variant: " + QByteArray::number(variant) + "; onClicked: taps++ }"));
        QQuickItem* b = item(u"b"_s);
        QCOMPARE(b->height(), height);
        auto* label = child<QQuickItem>(u"b"_s, u"zvButtonLabel"_s);
        auto* icon = child<QQuickItem>(u"b"_s, u"zvButtonIcon"_s);
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), int(font));
        QCOMPARE(icon->width(), iconSize);
        // Padding, icon, 8 px gap, label, padding.
        QCOMPARE(b->width(), 2 * padding + iconSize + 8 + label->implicitWidth());
        const QPointF labelLeft = label->mapToItem(b, QPointF(0, 0));
        // In the medium row the label starts at 16 + 14 + 8 = 38 px. Half a pixel of deviation is
        // accepted, so a position rounded to whole pixels still passes.
        QVERIFY2(qAbs(labelLeft.x() - (padding + iconSize + 8)) < 0.51, qPrintable(QString::number(labelLeft.x())));
        // The corner radius is the same 12 for every size and variant in the table.
        QCOMPARE(child<QQuickItem>(u"b"_s, u"zvButtonBox"_s)->property("radius").toReal(), 12.0);
    }

    void customPrimaryTurnsIndigoOnHover()
    {
        QVERIFY(load("ZvButton { objectName: 'b'; label: 'Valider'; color: '#FF10B981'; onClicked: taps++ }"));
        auto* box = child<QQuickItem>(u"b"_s, u"zvButtonBox"_s);
        QCOMPARE(colorOf(box).rgba(), 0xFF10B981u);
        QTest::mouseMove(&m_scene->window(), centre(item(u"b"_s)));
        // Polled rather than read once, so the check holds whether the colour jumps or is
        // animated. The same goes for the way back after the pointer leaves.
        QTRY_COMPARE(colorOf(box).rgba(), 0xFF4338CAu);
        QTest::mouseMove(&m_scene->window(), { 590, 290 });
        QTRY_COMPARE(colorOf(box).rgba(), 0xFF10B981u);
    }

    void tapRunsTheAction()
    {
        QVERIFY(load("ZvButton { objectName: 'b'; label: 'Valider'; pill: true; onClicked: taps++ }"));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre(item(u"b"_s)));
        QCOMPARE(taps(), 1);
        // A pill button reports 9999 in place of the usual radius of 12.
        QCOMPARE(child<QQuickItem>(u"b"_s, u"zvButtonBox"_s)->property("radius").toReal(), 9999.0);
    }

    void disabledButtonsIgnoreTapsAndDim_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("not enabled, no handler") << QByteArray("icon: 'fa-solid fa-check'; enabled: false");
        // Loading alone has to disable the button: enabled is not set to false here, and the
        // handler is there to show that the tap does not get through.
        QTest::newRow("loading") << QByteArray("icon: 'fa-solid fa-check'; loading: true; onClicked: taps++");
        QTest::newRow("not enabled") << QByteArray("icon: 'fa-solid fa-check'; enabled: false; onClicked: taps++");
    }
    void disabledButtonsIgnoreTapsAndDim()
    {
        QFETCH(QByteArray, fields);
        QVERIFY(load("ZvButton { objectName: 'b'; label: 'Envoyer'; trailingIcon: 'fa-solid fa-arrow-right'; " + fields + " }"));
        QQuickItem* b = item(u"b"_s);
        QVERIFY(b->property("disabled").toBool());
        // The pointer really is over the button, so the checks below show that hover is
        // suppressed, not that it was missing.
        QTest::mouseMove(&m_scene->window(), centre(b));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(taps(), 0);
        QVERIFY(!b->property("hovered").toBool());
        QTRY_COMPARE(child<QQuickItem>(u"b"_s, u"zvButtonContent"_s)->opacity(), 0.6);
        // The box keeps the resting indigo although the pointer is on it; the dimming is on the
        // content, not on the background.
        QCOMPARE(colorOf(child<QQuickItem>(u"b"_s, u"zvButtonBox"_s)).rgba(), 0xFF4F46E5u);
        QVERIFY(!child<QQuickItem>(u"b"_s, u"zvButtonShadow"_s)->isVisible());
        // 140 is white at 55 %, the same fade the style function gives for a disabled primary
        // button.
        QTRY_COMPARE(colorOf(child<QQuickItem>(u"b"_s, u"zvButtonLabel"_s)).alpha(), 140);
        const bool loading = b->property("loading").toBool();
        // The spinner takes the place of the leading icon while loading, so exactly one of the two
        // is visible. The trailing icon stays in either case.
        QCOMPARE(child<QQuickItem>(u"b"_s, u"zvButtonSpinner"_s)->isVisible(), loading);
        QCOMPARE(child<QQuickItem>(u"b"_s, u"zvButtonIcon"_s)->isVisible(), !loading);
        QVERIFY(child<QQuickItem>(u"b"_s, u"zvButtonTrailingIcon"_s)->isVisible());
    }

    void linkUnderlinesOnlyWhileHovered()
    {
        QVERIFY(load("ZvButton { objectName: 'b'; label: 'Voir tout'; variant: ZvButtonVariant.Link; onClicked: taps++ }"));
        QQuickItem* b = item(u"b"_s);
        auto* label = child<QQuickItem>(u"b"_s, u"zvButtonLabel"_s);
        // Twice the link padding of 4 px plus the label; without an icon there is no gap to add.
        QCOMPARE(b->width(), 8 + label->implicitWidth());
        QVERIFY(!label->property("font").value<QFont>().underline());
        QTest::mouseMove(&m_scene->window(), centre(b));
        // Checked without polling, so the underline has to switch while the mouse move is being
        // handled. Animating or delaying it would fail here.
        QVERIFY(label->property("font").value<QFont>().underline());
        QTest::mouseMove(&m_scene->window(), { 590, 290 });
        QVERIFY(!label->property("font").value<QFont>().underline());
    }

    void narrowButtonElidesItsLabel()
    {
        QVERIFY(load("ZvButton { objectName: 'b'; width: 90; label: 'Un libellé beaucoup trop long'; onClicked: taps++ }"));
        auto* label = child<QQuickItem>(u"b"_s, u"zvButtonLabel"_s);
        // The fixed width wins over the label's natural one. What is left for the text is 90 - 2 ×
        // 16 = 58 px, and the truncated flag shows that the text was cut to fit.
        QCOMPARE(label->width(), 90.0 - 32);
        QVERIFY(label->property("truncated").toBool());
    }

    void fullWidthTakesTheParentsWidth()
    {
        QVERIFY(load("Column { width: 400; ZvButton { objectName: 'b'; label: 'Continuer'; fullWidth: true; onClicked: taps++ } }"));
        QCOMPARE(item(u"b"_s)->width(), 400.0);
        auto* content = child<QQuickItem>(u"b"_s, u"zvButtonContent"_s);
        // The content keeps its own width and is centred, so its middle lies at 200 of 400 px,
        // give or take half a pixel for rounding.
        QVERIFY(qAbs(content->x() + content->width() / 2 - 200.0) <= 0.5);
    }

    void iconButtonGeometry_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("iconSize");
        // Unless given, the icon is 0.42 of the side: 40 × 0.42 = 16.8. The rows for 32 and 33 lie
        // on either side of the step in the corner radius from 8 to 10, and a circle takes half
        // its side, 36 / 2 = 18.
        QTest::newRow("40") << 40.0 << QByteArray() << 10.0 << 16.8;
        QTest::newRow("32") << 32.0 << QByteArray() << 8.0 << 13.44;
        QTest::newRow("33") << 33.0 << QByteArray() << 10.0 << 13.86;
        QTest::newRow("circle 36") << 36.0 << QByteArray("circle: true") << 18.0 << 15.12;
        QTest::newRow("icon given") << 36.0 << QByteArray("iconSize: 18") << 10.0 << 18.0;
    }
    void iconButtonGeometry()
    {
        QFETCH(qreal, size);
        QFETCH(QByteArray, fields);
        QFETCH(qreal, radius);
        QFETCH(qreal, iconSize);
        QVERIFY(load("ZvIconButton { objectName: 'b'; icon: 'close'; size: " + QByteArray::number(size) + "; onClicked: taps++; " + fields + " }"));
        QCOMPARE(item(u"b"_s)->width(), size);
        QCOMPARE(item(u"b"_s)->height(), size);
        QCOMPARE(child<QQuickItem>(u"b"_s, u"zvIconButtonBox"_s)->property("radius").toReal(), radius);
        auto* icon = child<QQuickItem>(u"b"_s, u"zvIconButtonIcon"_s);
        // Products such as 33 × 0.42 need not be exact in binary, hence the small tolerance.
        QVERIFY(qAbs(icon->width() - iconSize) < 1e-9);
        QCOMPARE(icon->opacity(), 1.0);
    }

    void iconButtonLooks_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("underStyle");
        QTest::addColumn<QColor>("restBackground");
        QTest::addColumn<QColor>("restIcon");
        QTest::addColumn<QColor>("hoverBackground");
        QTest::addColumn<QColor>("hoverIcon");
        // The expected colours come from the light palette, so these rows hold only while the
        // scene's theme is light.
        const ZvPalette& t = ZvPalette::light();
        QTest::newRow("plain") << QByteArray() << false << QColor(Qt::transparent) << buttonArgb(t.textMuted) << buttonArgb(t.hoverStrong)
                               << buttonArgb(t.textPrimary);
        // A surrounding style changes the hover colours alone; the resting icon stays muted.
        QTest::newRow("plain under a style") << QByteArray() << true << QColor(Qt::transparent) << buttonArgb(t.textMuted) << buttonArgb(t.accentSoft)
                                             << buttonArgb(t.accent);
        // Despite its plain name, backgroundColor fills the box on hover only: at rest the
        // background is still transparent.
        QTest::newRow("own colours beat the style") << QByteArray("backgroundColor: '#FFFEF2F2'; hoverIconColor: '#FFDC2626'; iconColor: '#FF9CA3AF'") << true
                                                    << QColor(Qt::transparent) << buttonArgb(0xFF9CA3AF) << buttonArgb(0xFFFEF2F2) << buttonArgb(0xFFDC2626);
        QTest::newRow("bordered") << QByteArray("bordered: true") << false << buttonArgb(t.surface) << buttonArgb(t.textMuted) << buttonArgb(t.hover)
                                  << buttonArgb(t.textPrimary);
        // A filled button ignores the surrounding style and darkens its own indigo by 8 % on
        // hover; the blue channel goes from 229 to 229 × 0.92 = 210.7, so 211.
        QTest::newRow("filled") << QByteArray("filled: true") << true << buttonArgb(0xFF4F46E5) << QColor(Qt::white)
                                << ZvGradients::mixTowardBlack(buttonArgb(0xFF4F46E5), 0.08) << QColor(Qt::white);
    }
    void iconButtonLooks()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, underStyle);
        QFETCH(QColor, restBackground);
        QFETCH(QColor, restIcon);
        QFETCH(QColor, hoverBackground);
        QFETCH(QColor, hoverIcon);
        QByteArray button = "ZvIconButton { objectName: 'b'; icon: 'fa-solid fa-pen'; onClicked: taps++; " + fields + " }";
        // The Row stands between the style and the button, so the style has to reach buttons
        // deeper down and not just its direct children.
        if (underStyle)
            button = "ZvIconButtonStyle { hoverBackground: ZvTheme.accentSoft; hoverIconColor: ZvTheme.accent; Row { " + button + " } }";
        QVERIFY(load(button));
        auto* box = child<QQuickItem>(u"b"_s, u"zvIconButtonBox"_s);
        auto* icon = child<QQuickItem>(u"b"_s, u"zvIconButtonIcon"_s);
        QCOMPARE(colorOf(box).rgba(), restBackground.rgba());
        QCOMPARE(colorOf(icon).rgba(), restIcon.rgba());
        QTest::mouseMove(&m_scene->window(), centre(item(u"b"_s)));
        QTRY_COMPARE(colorOf(box).rgba(), hoverBackground.rgba());
        QTRY_COMPARE(colorOf(icon).rgba(), hoverIcon.rgba());
        // The border is a grouped property: it is read as an object first and its colour from
        // that. The pointer is still on the button, so this is the hovered border.
        if (fields.contains("bordered"))
            QTRY_COMPARE(
                box->property("border").value<QObject*>()->property("color").value<QColor>().rgba(), buttonArgb(ZvPalette::light().borderStrong).rgba());
    }

    void disabledIconButtonKeepsTooltipAndBadge()
    {
        QVERIFY(load("ZvIconButton { objectName: 'b'; x: 100; y: 100; size: 36; icon: 'close'; tooltip: 'Fermer'; enabled: false;"
                     " badge: Rectangle { objectName: 'badge'; width: 16; height: 16; radius: 8; color: '#FFEF4444' } }"));
        QQuickItem* b = item(u"b"_s);
        auto* icon = child<QQuickItem>(u"b"_s, u"zvIconButtonIcon"_s);
        QCOMPARE(icon->opacity(), 0.4);
        auto* badge = qobject_cast<QQuickItem*>(m_scene->find(u"badge"_s));
        QVERIFY(badge && badge->isVisible());
        const QPointF corner = badge->mapToItem(b, QPointF(badge->width(), 0));
        // The badge's top right corner sticks out by 6 px to the right and above: 36 + 6 = 42
        // across and -6 down, measured from the button's top left.
        QCOMPARE(corner, QPointF(36 + 6, -6));
        // The popup is made on the first hover, not with the button.
        QVERIFY(!b->findChild<QObject*>(u"zvTooltipPopup"_s));
        QTest::mouseMove(&m_scene->window(), centre(b));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(taps(), 0);
        // The button does not count as hovered, yet its tooltip must still open, so the tooltip
        // cannot depend on this property.
        QVERIFY(!b->property("hovered").toBool());
        QTRY_VERIFY(b->findChild<QObject*>(u"zvTooltipPopup"_s));
        QObject* tip = b->findChild<QObject*>(u"zvTooltipPopup"_s);
        // Finding the popup is not enough: opened turns true only once it is fully shown, after
        // any opening transition. Likewise visible stays true below until a closing transition has
        // ended, so both are polled.
        QTRY_VERIFY(tip->property("opened").toBool());
        QCOMPARE(tip->property("text").toString(), u"Fermer"_s);
        QTest::mouseMove(&m_scene->window(), { 590, 290 });
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    void iconButtonTapEmitsClicked()
    {
        QVERIFY(load("ZvIconButton { objectName: 'b'; icon: 'close'; onClicked: taps++ }"));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre(item(u"b"_s)));
        QCOMPARE(taps(), 1);
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// at the end of this file; without that include the class would not link.
ORVANTIS_TEST_MAIN(TestUiButtonsButtons)
#include "tst_ui_buttons_buttons.moc"
