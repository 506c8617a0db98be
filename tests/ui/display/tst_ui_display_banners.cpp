/*
 * Loads short QML snippets into a fresh scene, looks up the named items they create and compares
 * their colours, sizes and positions with expected figures. The banner colours come from one
 * table: the data functions pass a row index, and the tests read both the QML variant name and the
 * expected colours from that row. Clicks are observed through a tap counter that the snippets
 * increase. The theme has to be set before the snippet is loaded, and the scene's warnings are
 * read before it is destroyed, so a row also fails when its QML only complained.
 */
#include "display_scene.h"
#include "ui/components/buttons/zv_paint.h"

using namespace Qt::StringLiterals;

namespace {

// The opacity replaces whatever alpha the colour carried, it does not multiply it. With 0.12 the
// alpha is qRound(30.6) = 31, so 0xFF3B82F6 becomes 0x1F3B82F6.
QColor faded(QRgb rgb, qreal opacity)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlpha(qRound(opacity * 255));
    return c;
}

// Rows are filled by position, so a field added or moved here means changing each row of the table
// as well. The light colours are listed one by one, while the dark fill, border and icon backing
// are derived from base.
struct Variant {
    /** The ZvBannerVariant value's name. */
    const char* name;
    QRgb lightBg, lightBorder;
    // Replaces the alpha of lightBorder. Warning is the one row below 1: 0.6 gives an alpha of
    // 153.
    qreal lightBorderOpacity;
    QRgb lightIconBg, lightIcon, lightTitle;
    // In the dark theme base is used at three opacities: 0.12 for the fill, 0.3 for the border and
    // 0.2 behind the icon.
    QRgb base, darkIcon, darkTitle;
    // The two ends of the solid form's gradient, in drawing order; swapping them reverses the
    // banner.
    QRgb from, to;
    // True runs the gradient from corner to corner, false from left to right.
    bool diagonal;
};

// The banner colours by variant.
const Variant kVariants[] = {
    { "Info", 0xFFEFF6FF, 0xFFDBEAFE, 1, 0xFFDBEAFE, 0xFF2563EB, 0xFF1D4ED8, 0xFF3B82F6, 0xFF93C5FD, 0xFF93C5FD, 0xFF2563EB, 0xFF3B82F6, false },
    { "Success", 0xFFECFDF5, 0xFFD1FAE5, 1, 0xFFD1FAE5, 0xFF059669, 0xFF047857, 0xFF10B981, 0xFF6EE7B7, 0xFF6EE7B7, 0xFF10B981, 0xFF059669, true },
    { "Warning", 0xFFFFFBEB, 0xFFFDE68A, 0.6, 0xFFFEF3C7, 0xFFD97706, 0xFFB45309, 0xFFF59E0B, 0xFFFBBF24, 0xFFFCD34D, 0xFFF97316, 0xFFF59E0B, false },
    { "Danger", 0xFFFEF2F2, 0xFFFEE2E2, 1, 0xFFFEE2E2, 0xFFDC2626, 0xFFB91C1C, 0xFFEF4444, 0xFFFCA5A5, 0xFFFCA5A5, 0xFFDC2626, 0xFFEF4444, false },
    { "Indigo", 0xFFEEF2FF, 0xFFE0E7FF, 1, 0xFFE0E7FF, 0xFF4F46E5, 0xFF4338CA, 0xFF6366F1, 0xFFA5B4FC, 0xFFC7D2FE, 0xFF6366F1, 0xFF8B5CF6, true },
};

// Compares the 8-bit channels. QColor's own equality looks at its 16-bit components, so a colour
// built from a fraction such as 0.9 can differ from one built from bytes though both give the same
// pixel.
bool same(const QColor& a, const QColor& b)
{
    return a.rgba() == b.rgba();
}

}

/** ZvBanner (colours per variant and theme, solid form, arrangement by width, close) and ZvFloatingNotice. */
class TestUiDisplayBanners : public QObject {
    Q_OBJECT

private:
    // Owns the scene and, through it, the items the tests point to. Those pointers must not be
    // used after cleanup resets it.
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* inBanner(const char* container, const char* name) const { return m_ui->itemIn(QString::fromLatin1(container), QString::fromLatin1(name)); }
    // Maps to scene coordinates so that items with different parents can be compared directly.
    static QRectF sceneRect(QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }

private Q_SLOTS:
    // Qt Test calls this before each data row, so no theme, item or tap count carries over. The
    // absolute tap totals below depend on that.
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The order matters: the list is taken while the scene still exists, and the scene is
        // released before the check, because QVERIFY2 returns from the function when it fails.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void variantColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("dark");
        // Two rows per variant, so the five variants give ten. The index is what the test
        // receives; the name serves for the row label.
        for (int i = 0; i < int(std::size(kVariants)); ++i) {
            QTest::addRow("%s light", kVariants[i].name) << i << false;
            QTest::addRow("%s dark", kVariants[i].name) << i << true;
        }
    }
    void variantColours()
    {
        QFETCH(int, row);
        QFETCH(bool, dark);
        const Variant& v = kVariants[row];
        m_ui->setDark(dark);
        // The name is pasted into the QML, so it must be spelt exactly like the enum value. The
        // window is 1280 wide, past the 768 where the wide arrangement starts, which is why the
        // parts are looked up in bannerWide.
        QVERIFY(m_ui->load("ZvBanner { objectName: 'b'; width: 900; variant: ZvBannerVariant." + QByteArray(v.name)
                + "; title: 'Compte bancaire manquant'; message: 'Ajoutez un compte.'; icon: 'fa-solid fa-building-columns' }",
            1280));
        QQuickItem* box = m_ui->itemIn(u"b"_s, u"bannerBox"_s);
        QVERIFY(box->isVisible());
        QVERIFY(!m_ui->itemIn(u"b"_s, u"bannerGradient"_s)->isVisible());
        QObject* border = box->property("border").value<QObject*>();
        QCOMPARE(box->property("radius").toReal(), 20.0);
        QCOMPARE(border->property("width").toReal(), 1.0);
        // Light fills are opaque table colours; dark ones are a thin tint of base that lets the
        // page show through.
        const QColor bg = dark ? faded(v.base, 0.12) : argb(v.lightBg);
        const QColor edge = dark ? faded(v.base, 0.3) : faded(v.lightBorder, v.lightBorderOpacity);
        QVERIFY2(same(colorOf(box), bg), qPrintable(colorOf(box).name(QColor::HexArgb)));
        QVERIFY2(same(colorOf(border), edge), qPrintable(colorOf(border).name(QColor::HexArgb)));
        QQuickItem* wide = m_ui->itemIn(u"b"_s, u"bannerWide"_s);
        // Both arrangements use the same names for their parts, so the search starts at the
        // container. Starting at the banner could return a part of the hidden arrangement.
        QQuickItem* title = DisplayScene::visualChild(wide, u"bannerTitle"_s);
        QQuickItem* message = DisplayScene::visualChild(wide, u"bannerMessage"_s);
        QQuickItem* icon = DisplayScene::visualChild(wide, u"bannerIcon"_s);
        QCOMPARE(colorOf(title), argb(dark ? v.darkTitle : v.lightTitle));
        QCOMPARE(title->property("textStyle").value<ZvTextStyle>().weight, 700);
        QCOMPARE(title->property("textStyle").value<ZvTextStyle>().size, 14.0);
        QCOMPARE(colorOf(message), argb(dark ? 0xFFAAB6CC : 0xFF374151));
        QCOMPARE(message->property("textStyle").value<ZvTextStyle>().size, 13.0);
        QVERIFY(icon->property("circle").toBool());
        QCOMPARE(icon->width(), 36.0);
        QCOMPARE(icon->property("glyphSize").toReal(), 14.0);
        QVERIFY(same(colorOf(icon, "backgroundColor"), dark ? faded(v.base, 0.2) : argb(v.lightIconBg)));
        QCOMPARE(colorOf(icon, "iconColor"), argb(dark ? v.darkIcon : v.lightIcon));
        // Insets 18 and 12.
        QCOMPARE(sceneRect(wide).left(), 18.0);
        QCOMPARE(sceneRect(wide).top(), 12.0);
        // The 12 above the content and the 12 below it make the 24.
        QCOMPARE(m_ui->item(u"b"_s)->height(), wide->height() + 24);
    }

    void solidGradients_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kVariants)); ++i)
            QTest::addRow("%s", kVariants[i].name) << i;
    }
    void solidGradients()
    {
        QFETCH(int, row);
        const Variant& v = kVariants[row];
        QVERIFY(m_ui->load("ZvBanner { objectName: 'b'; width: 900; solid: true; variant: ZvBannerVariant." + QByteArray(v.name)
                + "; title: 'Titre'; message: 'Message'; icon: 'fa-solid fa-bell'; closable: true; onCloseAction: taps++ }",
            1280));
        // The plain box and the gradient exclude each other: here the box is hidden and the
        // gradient shown, the reverse of variantColours.
        QVERIFY(!m_ui->itemIn(u"b"_s, u"bannerBox"_s)->isVisible());
        QQuickItem* fill = m_ui->itemIn(u"b"_s, u"bannerGradient"_s);
        QVERIFY(fill->isVisible());
        const ZvGradient g = fill->property("gradient").value<ZvGradient>();
        QCOMPARE(g.colors, (QList<QColor> { argb(v.from), argb(v.to) }));
        // The points run from -1 to 1 on each axis, with 0 in the middle. Success and Indigo go
        // from (-1, -1) to (1, 1); the others stay at 0 vertically and change from left to right.
        QCOMPARE(g.begin, v.diagonal ? QPointF(-1, -1) : QPointF(-1, 0));
        QCOMPARE(g.end, v.diagonal ? QPointF(1, 1) : QPointF(1, 0));
        QCOMPARE(fill->property("radius").toReal(), 20.0);
    }

    void solidDanger()
    {
        // The white rectangle comes first so that it lies behind the banner and gives the grabbed
        // image a known backdrop.
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: 'white' }\n"
                           "ZvBanner { objectName: 'b'; width: 900; solid: true; variant: ZvBannerVariant.Danger; title: 'Paiement refusé';"
                           " message: 'La carte a été refusée.'; icon: 'fa-solid fa-triangle-exclamation'; closable: true; onCloseAction: taps++ }",
            1280));
        QQuickItem* wide = m_ui->itemIn(u"b"_s, u"bannerWide"_s);
        QCOMPARE(colorOf(DisplayScene::visualChild(wide, u"bannerTitle"_s)), QColor(Qt::white));
        QVERIFY(same(colorOf(DisplayScene::visualChild(wide, u"bannerMessage"_s)), QColor::fromRgbF(1, 1, 1, 0.9)));
        QQuickItem* icon = DisplayScene::visualChild(wide, u"bannerIcon"_s);
        // The solid form has a 32 wide rounded square behind its icon, not the 36 circle of the
        // plain form.
        QVERIFY(!icon->property("circle").toBool());
        QCOMPARE(icon->width(), 32.0);
        QCOMPARE(icon->property("cornerRadius").toReal(), 10.0);
        QCOMPARE(colorOf(icon, "iconColor"), QColor(Qt::white));
        QVERIFY(same(colorOf(icon, "backgroundColor"), QColor::fromRgbF(1, 1, 1, 0.15)));
        QQuickItem* close = DisplayScene::visualChild(wide, u"bannerClose"_s);
        QCOMPARE(colorOf(close, "iconColor"), QColor(Qt::white));
        // Drawn red from left to right: darker red at the left end.
        const QImage shot = m_ui->scene().grab();
        // Both samples are 4 pixels in from an end of the 900 wide banner. With a 32 icon and 24
        // of insets the banner is at least 56 high, so row 30 is clear of the 20 radius corners at
        // top and bottom.
        const QRgb left = shot.pixel(4, 30);
        const QRgb right = shot.pixel(895, 30);
        QVERIFY2(qRed(left) > 180 && qGreen(left) < 80 && qBlue(left) < 80, qPrintable(QString::number(left, 16)));
        // Danger runs from 0xFFDC2626 to 0xFFEF4444: red rises from 220 to 239 and green from 38
        // to 68, so both must be larger at the right end.
        QVERIFY(qRed(right) > qRed(left) && qGreen(right) > qGreen(left));
    }

    void minimalBannerShowsOnlyItsTitle()
    {
        QVERIFY(m_ui->load("ZvBanner { objectName: 'b'; width: 900; variant: ZvBannerVariant.Warning; title: 'Seulement un titre' }", 1280));
        QQuickItem* wide = m_ui->itemIn(u"b"_s, u"bannerWide"_s);
        // The icon and message items exist even when they have nothing to show, and are merely
        // hidden. The close button is not created at all, hence the null check for it two lines
        // down.
        QVERIFY(!DisplayScene::visualChild(wide, u"bannerIcon"_s)->isVisible());
        QVERIFY(!DisplayScene::visualChild(wide, u"bannerMessage"_s)->isVisible());
        QVERIFY(!DisplayScene::visualChild(wide, u"bannerClose"_s));
        QQuickItem* title = DisplayScene::visualChild(wide, u"bannerTitle"_s);
        QCOMPARE(title->property("text").toString(), u"Seulement un titre"_s);
        QCOMPARE(sceneRect(title).left(), 18.0);
        // The hidden icon and message must take neither width nor spacing: the title gets the full
        // 900 less two insets of 18, which is 864.
        QCOMPARE(title->width(), 900.0 - 36);
        QCOMPARE(m_ui->item(u"b"_s)->height(), title->height() + 24);
        QCOMPARE(colorOf(m_ui->itemIn(u"b"_s, u"bannerBox"_s)), argb(0xFFFFFBEB));
    }

    // 767 and 768 sit on either side of the switch, so moving the limit by one pixel in either
    // direction fails a row.
    void arrangementByWindowWidth_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("phone 390") << 390 << true;
        QTest::newRow("767") << 767 << true;
        QTest::newRow("768") << 768 << false;
        QTest::newRow("desktop 1280") << 1280 << false;
    }
    void arrangementByWindowWidth()
    {
        QFETCH(int, window);
        QFETCH(bool, mobile);
        // The banner is 20 narrower than the window. In the 768 row it is 748 wide and still
        // expected in the wide arrangement, so the limit applies to the window and not to the
        // banner.
        QVERIFY(m_ui->load("ZvBanner { objectName: 'b'; width: " + QByteArray::number(window - 20)
                + "; variant: ZvBannerVariant.Info; title: 'Nouvelle version'; message: 'Une mise à jour est prête.'; icon: 'fa-solid fa-circle-info';"
                  " closable: true; onCloseAction: taps++; action: Component { Rectangle { objectName: 'act'; width: 90; height: 32 } } }",
            window));
        QQuickItem* act = m_ui->item(u"act"_s);
        QVERIFY(act);
        QQuickItem* container = m_ui->itemIn(u"b"_s, mobile ? u"bannerMobile"_s : u"bannerWide"_s);
        QVERIFY(container->isVisible());
        QVERIFY(!m_ui->itemIn(u"b"_s, mobile ? u"bannerWide"_s : u"bannerMobile"_s)->isVisible());
        // Measures the title's parent, the block that holds the text, because the gaps are kept to
        // that block and not to the title itself.
        QQuickItem* text = DisplayScene::visualChild(container, u"bannerTitle"_s)->parentItem();
        QQuickItem* icon = DisplayScene::visualChild(container, u"bannerIcon"_s);
        QQuickItem* close = DisplayScene::visualChild(container, u"bannerClose"_s);
        QVERIFY(text && icon && close);
        const QRectF t = sceneRect(text), a = sceneRect(act), i = sceneRect(icon), c = sceneRect(close);
        // The width between the two insets of 18. For a window of 390 it is 334, so the close
        // button ends at 18 + 334 = 352 in a banner 370 wide.
        const qreal inner = window - 20 - 36;
        if (mobile) {
            // A top-aligned row (icon, 12, text, close) and the action 12 under it.
            QCOMPARE(i.top(), 12.0);
            QCOMPARE(t.top(), 12.0);
            QCOMPARE(c.top(), 12.0);
            QCOMPARE(t.left() - i.right(), 12.0);
            QCOMPARE(c.left(), t.right());
            QCOMPARE(c.right(), 18 + inner);
            // The row is as high as its tallest part, and which one that is depends on how the
            // text wraps, so the largest of the three bottoms counts.
            QCOMPARE(a.top(), std::max({ i.bottom(), t.bottom(), c.bottom() }) + 12);
            QCOMPARE(a.left(), 18.0);
        } else {
            // One row: icon, 14, text, 16, action, 6, close at the right end, centred vertically.
            QCOMPARE(t.left() - i.right(), 14.0);
            QCOMPARE(a.left() - t.right(), 16.0);
            QCOMPARE(c.left() - a.right(), 6.0);
            // The text takes what the other parts leave. At 1280 that is 1224 less the icon's 36,
            // the action's 90, the button's 30 and gaps of 14, 16 and 6, so 1032.
            QCOMPARE(c.right(), 18 + inner);
            QCOMPARE(a.center().y(), t.center().y());
            QCOMPARE(i.center().y(), t.center().y());
        }
    }

    // No variant is given, so the colour expected for the close icon also fixes the default: it is
    // Info's light title colour. Closing only runs the action; the second click shows that the
    // button still works after the first.
    void closeRunsTheActionAndStays()
    {
        QVERIFY(m_ui->load("ZvBanner { objectName: 'b'; width: 900; title: 'Titre'; closable: true; onCloseAction: taps++ }", 1280));
        QQuickItem* close = DisplayScene::visualChild(m_ui->itemIn(u"b"_s, u"bannerWide"_s), u"bannerClose"_s);
        QVERIFY(close);
        QCOMPARE(close->width(), 30.0);
        QCOMPARE(close->property("tooltip").toString(), u"Fermer"_s);
        QCOMPARE(colorOf(close, "iconColor"), argb(0xFF1D4ED8));
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(close));
        QCOMPARE(m_ui->taps(), 1);
        QVERIFY(m_ui->item(u"b"_s)->isVisible());
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(close));
        QCOMPARE(m_ui->taps(), 2);
    }

    void floatingNotice_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("close");
        // A QVariant column, so the value can be compared with the item's icon property as it
        // stands, whatever type that property holds.
        QTest::addColumn<QVariant>("primaryIcon");
        QTest::newRow("no close, default icon") << QByteArray() << false << QVariant(u"add"_s);
        QTest::newRow("close and own icon") << QByteArray("closable: true; onCloseAction: taps += 100; primaryIcon: 'fa-solid fa-building-columns'") << true
                                            << QVariant(u"fa-solid fa-building-columns"_s);
    }
    // The three actions add 1, 10 and 100, so the total tells which of them ran: 1, then 11, then
    // 111. The clicks build on one another and have to stay in this order.
    void floatingNotice()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, close);
        QFETCH(QVariant, primaryIcon);
        QVERIFY(m_ui->load("ZvFloatingNotice { objectName: 'n'; positioned: true; kicker: 'Compte bancaire'; title: 'Ajoutez votre compte';"
                           " message: 'Pour recevoir vos paiements.'; primaryLabel: 'Ajouter'; onPrimaryAction: taps++;"
                           " secondaryLabel: 'Plus tard'; onSecondaryAction: taps += 10; "
                + fields + " }",
            800, 600));
        QQuickItem* notice = m_ui->item(u"n"_s);
        QCOMPARE(notice->width(), 360.0);
        // 20 from the right and bottom edges.
        QCOMPARE(notice->x(), 800 - 20 - 360.0);
        // The height depends on the text, so the bottom edge is checked in place of y.
        QCOMPARE(notice->y() + notice->height(), 600 - 20.0);
        QQuickItem* slot = m_ui->itemIn(u"n"_s, u"noticeCloseSlot"_s);
        // The slot itself exists in both rows; its item is null unless the notice is closable.
        QCOMPARE(slot->property("item").value<QObject*>() != nullptr, close);
        QQuickItem* primary = m_ui->itemIn(u"n"_s, u"noticePrimary"_s);
        QCOMPARE(primary->property("icon"), primaryIcon);
        QCOMPARE(primary->property("label").toString(), u"Ajouter"_s);
        QCOMPARE(colorOf(primary), argb(0xFFB8641E));
        // The kicker was given as 'Compte bancaire'. The item's text itself must be in capitals,
        // not just drawn that way by the font.
        QCOMPARE(m_ui->itemIn(u"n"_s, u"noticeKicker"_s)->property("text").toString(), u"COMPTE BANCAIRE"_s);
        const ZvTextStyle kicker = m_ui->itemIn(u"n"_s, u"noticeKicker"_s)->property("textStyle").value<ZvTextStyle>();
        QCOMPARE(kicker.size, 11.0);
        QCOMPARE(kicker.weight, 700);
        // The spacing is 0.12 of the 11 font size, so 1.32.
        QCOMPARE(kicker.letterSpacing, 11 * 0.12);
        QVERIFY(same(colorOf(m_ui->itemIn(u"n"_s, u"noticeMessage"_s)), QColor::fromRgbF(1, 1, 1, 0.92)));
        QQuickItem* shadow = m_ui->itemIn(u"n"_s, u"noticeShadow"_s);
        QCOMPARE(colorOf(shadow).rgba(), 0x40000000u);
        QCOMPARE(shadow->property("offsetY").toReal(), 20.0);
        QCOMPARE(shadow->property("blur").toReal(), 40.0);
        const ZvGradient g = m_ui->itemIn(u"n"_s, u"noticeBox"_s)->property("gradient").value<ZvGradient>();
        QCOMPARE(g.colors, (QList<QColor> { argb(0xFFE2731C), argb(0xFFB8641E) }));
        QCOMPARE(g.begin, QPointF(-1, -1));
        // The buttons run their actions; the translucent one sits against the right edge.
        QQuickItem* secondary = m_ui->itemIn(u"n"_s, u"noticeSecondary"_s);
        QCOMPARE(secondary->height(), 32.0);
        // The notice's right edge is at 780, which puts the button's at 762.
        QCOMPARE(sceneRect(secondary).right(), sceneRect(notice).right() - 18);
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(primary));
        QCOMPARE(m_ui->taps(), 1);
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(secondary));
        QCOMPARE(m_ui->taps(), 11);
        if (close) {
            auto* button = slot->property("item").value<QQuickItem*>();
            QCOMPARE(button->width(), 26.0);
            QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(button));
            QCOMPARE(m_ui->taps(), 111);
        }
    }
};

ORVANTIS_TEST_MAIN(TestUiDisplayBanners)
#include "tst_ui_display_banners.moc"
