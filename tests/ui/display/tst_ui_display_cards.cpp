/*
 * Loads one or two cards from a QML snippet into a fresh scene and checks which parts appear,
 * where they sit, how they are coloured and whether taps reach them. The card under test is named
 * 'c' and lies at the scene's origin, so scene coordinates can be read as card coordinates.
 * Expected positions are added up from the 1 px border, the header, the divider and the paddings.
 * Two footer colours are read from a grabbed image, because rounding and clipping show only in the
 * drawn result. As the scene is released after each row, cleanup reads its warnings first and then
 * fails the row if there were any.
 */
#include "display_scene.h"

using namespace Qt::StringLiterals;

/** ZvCard and ZvCardHeader: header rules, paddings, radius, footer, themes and taps. */
class TestUiDisplayCards : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

    // Relies on the snippet naming its main card 'c'.
    QQuickItem* card() const { return m_ui->item(u"c"_s); }
    // May return null for a part the card has not made. Tests that use the result directly state
    // by that that the part must exist.
    QQuickItem* part(const char* name) const { return m_ui->itemIn(u"c"_s, QString::fromLatin1(name)); }
    // A part the card does not show it need not make.
    bool shows(const char* name) const
    {
        // In Qt Quick isVisible is the effective visibility, so a part inside a hidden parent
        // counts as not shown too.
        QQuickItem* item = part(name);
        return item && item->isVisible();
    }
    // Valid as a card coordinate only while the card stays at the scene's origin, which is why a
    // second card in a snippet is the one given a y.
    static qreal sceneY(QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); }
    static qreal sceneX(QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).x(); }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // Taken before the reset, since the scene that holds the warnings goes with it. The check
        // comes last because a failing QVERIFY2 returns at once and would skip the release.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // A title, a leading part or a trailing part brings up the header; an icon or a subtitle alone
    // does not. The divider follows the header unless headerDivider turns it off.
    void headerRules_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("divider");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing") << QByteArray() << false << false << QString();
        QTest::newRow("an icon alone") << QByteArray("icon: 'fa-solid fa-user'") << false << false << QString();
        QTest::newRow("a subtitle alone") << QByteArray("subtitle: 'Sous-titre'") << false << false << QString();
        QTest::newRow("title") << QByteArray("title: 'Client'") << true << true << u"Client"_s;
        QTest::newRow("title without divider") << QByteArray("title: 'Client'; headerDivider: false") << true << false << u"Client"_s;
        QTest::newRow("trailing alone") << QByteArray("trailing: Component { Rectangle { width: 30; height: 20 } }") << true << true << QString();
        QTest::newRow("leading alone") << QByteArray("leading: Component { Rectangle { width: 30; height: 20 } }") << true << true << QString();
    }
    void headerRules()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, header);
        QFETCH(bool, divider);
        QFETCH(QString, title);
        // The child gives a height but no width, since the card sets the width of its body.
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 400; " + fields + "\n Rectangle { objectName: 'child'; height: 50 } }"));
        QCOMPARE(shows("cardHeader"), header);
        QCOMPARE(shows("cardHeaderDivider"), divider);
        if (header) {
            // A header brought up by a leading or trailing part still has its title item, with an
            // empty text.
            QQuickItem* label = part("cardTitle");
            QVERIFY(label);
            QCOMPARE(label->property("text").toString(), title);
        }
        // The body starts under the header and its divider, inside the 1 px border and the padding.
        QQuickItem* child = m_ui->item(u"child"_s);
        // Without a header the child starts at 1 + 0 + 16 = 17 and the card is 1 + 0 + 16 + 50 +
        // 16 + 1 = 84 high. A header adds its own height, and the divider 1 more.
        const qreal above = header ? part("cardHeader")->height() + (divider ? 1 : 0) : 0;
        QCOMPARE(sceneY(child), 1 + above + 16);
        QCOMPARE(card()->height(), 1 + above + 16 + 50 + 16 + 1);
    }

    // The header's sides follow the body's but never go below 20: a padding of 12 leaves them at
    // 20, while 24 widens them to 24. Left and right are worked out separately, so 30 and 8 give
    // 30 and 20.
    void paddings_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<qreal>("bodyLeft");
        QTest::addColumn<qreal>("bodyTop");
        QTest::addColumn<qreal>("bodyRight");
        QTest::addColumn<qreal>("headerLeft");
        QTest::addColumn<qreal>("headerRight");
        QTest::newRow("default 16") << QByteArray() << 16.0 << 16.0 << 16.0 << 20.0 << 20.0;
        QTest::newRow("0") << QByteArray("padding: 0") << 0.0 << 0.0 << 0.0 << 20.0 << 20.0;
        QTest::newRow("12") << QByteArray("padding: 12") << 12.0 << 12.0 << 12.0 << 20.0 << 20.0;
        QTest::newRow("20") << QByteArray("padding: 20") << 20.0 << 20.0 << 20.0 << 20.0 << 20.0;
        QTest::newRow("24") << QByteArray("padding: 24") << 24.0 << 24.0 << 24.0 << 24.0 << 24.0;
        QTest::newRow("sides differ") << QByteArray("leftPadding: 30; rightPadding: 8; topPadding: 4") << 30.0 << 4.0 << 8.0 << 30.0 << 20.0;
    }
    void paddings()
    {
        QFETCH(QByteArray, fields);
        QFETCH(qreal, bodyLeft);
        QFETCH(qreal, bodyTop);
        QFETCH(qreal, bodyRight);
        QFETCH(qreal, headerLeft);
        QFETCH(qreal, headerRight);
        // The divider is off so that the body starts directly under the header, with no extra
        // pixel to count.
        QVERIFY(m_ui->load(
            "ZvCard { objectName: 'c'; width: 400; title: 'Titre'; headerDivider: false; " + fields + "\n Rectangle { objectName: 'child'; height: 30 } }"));
        QQuickItem* child = m_ui->item(u"child"_s);
        QQuickItem* header = part("cardHeader");
        QCOMPARE(sceneX(child), 1 + bodyLeft);
        // With the default padding that is 400 - 2 - 16 - 16 = 366, the 2 being the left and right
        // borders.
        QCOMPARE(child->width(), 400 - 2 - bodyLeft - bodyRight);
        QCOMPARE(sceneY(child), 1 + header->height() + bodyTop);
        // The inset row is found by position, so it has to remain the first child of the header.
        QQuickItem* headerRow = qobject_cast<QQuickItem*>(header->childItems().first());
        QCOMPARE(sceneX(headerRow), 1 + headerLeft);
        QCOMPARE(headerRow->width(), 400 - 2 - headerLeft - headerRight);
        QCOMPARE(sceneY(headerRow), 1 + 14.0);
        // 14 above the row and 14 below it, whatever the body's top padding is.
        QCOMPARE(header->height(), headerRow->height() + 28);
    }

    void radiusAndMargins_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("margin");
        QTest::newRow("default") << QByteArray() << 20.0 << 0.0;
        QTest::newRow("16") << QByteArray("radius: 16") << 16.0 << 0.0;
        QTest::newRow("24 with a margin") << QByteArray("radius: 24; margins: 10") << 24.0 << 10.0;
    }
    void radiusAndMargins()
    {
        QFETCH(QByteArray, fields);
        QFETCH(qreal, radius);
        QFETCH(qreal, margin);
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 300; " + fields + "\n Item { height: 40 } }"));
        QQuickItem* box = part("cardBox");
        QCOMPARE(box->property("radius").toReal(), radius);
        // The shadow needs the same radius as the box, or it would show past the corners or fall
        // short of them.
        QCOMPARE(part("cardShadowNear")->property("radius").toReal(), radius);
        QCOMPARE(box->position(), QPointF(margin, margin));
        // The margin lies inside the width given to the card: with 10, a 300 wide card draws a box
        // of 280.
        QCOMPARE(box->width(), 300 - 2 * margin);
        // With a margin of 10 this is 20 + 2 + 16 + 40 + 16 = 94: margins, borders, then the child
        // between its paddings.
        QCOMPARE(card()->height(), 2 * margin + 2 + 16 + 40 + 16);
    }

    void themes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void themes()
    {
        QFETCH(bool, dark);
        m_ui->setDark(dark);
        // The second card has its own background colour, which must win in both themes.
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 300; title: 'Titre'; subtitle: 'Sous-titre'; footer: Component { Item { height: 20 } }\n"
                           " Item { height: 40 } }\n"
                           "ZvCard { objectName: 'tinted'; y: 200; width: 300; backgroundColor: '#FFFDF2F8'; Item { height: 10 } }"));
        QQuickItem* box = part("cardBox");
        QCOMPARE(colorOf(box), argb(dark ? 0xFF111A2E : 0xFFFFFFFF));
        QObject* border = box->property("border").value<QObject*>();
        QCOMPARE(border->property("width").toReal(), 1.0);
        QCOMPARE(colorOf(border).rgba(), dark ? 0xFF22304Au : 0xB3E5E7EBu);
        QQuickItem* near = part("cardShadowNear");
        QQuickItem* far = part("cardShadowFar");
        // In the dark theme the shadows are hidden but still exist. Their colours and offsets are
        // therefore checked in both rows, against the same values.
        QCOMPARE(near->isVisible(), !dark);
        QCOMPARE(far->isVisible(), !dark);
        QCOMPARE(colorOf(near).rgba(), 0x0A0F172Au);
        QCOMPARE(near->property("offsetY").toReal(), 1.0);
        QCOMPARE(near->property("blur").toReal(), 3.0);
        QCOMPARE(colorOf(far).rgba(), 0x060F172Au);
        QCOMPARE(far->property("offsetY").toReal(), 4.0);
        QCOMPARE(far->property("blur").toReal(), 12.0);
        QCOMPARE(colorOf(part("cardHeaderDivider")), argb(dark ? 0xFF1C2944 : 0xFFF3F4F6));
        QCOMPARE(colorOf(part("cardFooterDivider")), argb(dark ? 0xFF1C2944 : 0xFFF3F4F6));
        QCOMPARE(colorOf(part("cardTitle")), argb(dark ? 0xFFE6EBF5 : 0xFF111827));
        QCOMPARE(colorOf(part("cardSubtitle")), argb(dark ? 0xFF7F8DB0 : 0xFF6B7280));
        // Compares the whole text style, so a change of size or weight shows up as well as a
        // change of colour.
        QCOMPARE(part("cardTitle")->property("textStyle").value<ZvTextStyle>(), ZvText::cardTitle(argb(dark ? 0xFFE6EBF5 : 0xFF111827)));
        QCOMPARE(part("cardSubtitle")->property("textStyle").value<ZvTextStyle>(), ZvText::subtitle(argb(dark ? 0xFF7F8DB0 : 0xFF6B7280)));
        QCOMPARE(colorOf(m_ui->itemIn(u"tinted"_s, u"cardBox"_s)), argb(0xFFFDF2F8));
    }

    // A footer forces clipping even when clipContent is not set, because its filled bar reaches
    // the card's rounded corners. Its sides follow the padding with a minimum of 20: the default
    // 16 gives 20, and 28 stays 28.
    void footerClipsAndPads_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<bool>("clips");
        QTest::addColumn<qreal>("footerSide");
        QTest::newRow("plain") << QByteArray() << false << 0.0;
        QTest::newRow("clip asked") << QByteArray("clipContent: true") << true << 0.0;
        QTest::newRow("footer clips even without clip") << QByteArray("footer: Component { Rectangle { objectName: 'foot'; height: 20 } }") << true << 20.0;
        QTest::newRow("footer with wide padding") << QByteArray("padding: 28; footer: Component { Rectangle { objectName: 'foot'; height: 20 } }") << true
                                                  << 28.0;
    }
    void footerClipsAndPads()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, clips);
        QFETCH(qreal, footerSide);
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 300; " + fields + "\n Item { objectName: 'child'; height: 40 } }"));
        QCOMPARE(card()->property("clips").toBool(), clips);
        // The first check reads what the card reports, this one what its box really does.
        QCOMPARE(part("cardBox")->clip(), clips);
        // Null in the rows without a footer, so the pointer also serves as the expected answer for
        // the two checks below.
        QQuickItem* foot = m_ui->item(u"foot"_s);
        QCOMPARE(shows("cardFooter"), foot != nullptr);
        QCOMPARE(shows("cardFooterDivider"), foot != nullptr);
        if (!foot)
            return;
        QQuickItem* bar = part("cardFooter");
        QCOMPARE(sceneX(foot), 1 + footerSide);
        QCOMPARE(foot->width(), 300 - 2 - 2 * footerSide);
        QCOMPARE(sceneY(foot) - sceneY(bar), 12.0);
        // The footer's 20 plus 12 above and 12 below, so 44.
        QCOMPARE(bar->height(), 20.0 + 24);
        QCOMPARE(sceneY(bar) - sceneY(part("cardFooterDivider")), 1.0);
        // The bar ends at the card's bottom border.
        QCOMPARE(sceneY(bar) + bar->height(), card()->height() - 1);
        // Its fill is the alternate surface, with the bottom corners rounded inside the border.
        const QImage shot = m_ui->scene().grab();
        // Four pixels above the bar's end lies in the 12 under the footer's content, so the sample
        // hits the bar's own fill. Setting the alpha bits leaves only the colour to compare.
        const QRgb inside = shot.pixel(150, int(sceneY(bar) + bar->height() - 4));
        QCOMPARE(inside | 0xFF000000, argb(0xFFF9FAFB).rgba());
        // This pixel is about 17.5 from the centre of the 20 radius corner on both axes, so some
        // 24.7 away and outside the curve. The bar's colour here would mean that its corner was
        // left square.
        const QRgb corner = shot.pixel(2, int(card()->height() - 3));
        QVERIFY2(qAlpha(corner) == 255 && corner != argb(0xFFF9FAFB).rgba(), qPrintable(QString::number(corner, 16)));
    }

    void tapsAndCursor()
    {
        // The second card is the counterpart without tappable, placed at 200 to keep it clear of
        // the first.
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 300; tappable: true; onTap: taps++; title: 'Cliquable'\n Item { height: 40 } }\n"
                           "ZvCard { objectName: 'still'; y: 200; width: 300\n Item { height: 40 } }"));
        QQuickItem* tap = part("cardTap");
        QCOMPARE(tap->cursor().shape(), Qt::PointingHandCursor);
        const QColor before = colorOf(part("cardBox"));
        QTest::mouseMove(&m_ui->scene().window(), { 150, 60 });
        // Gives a hover colour time to appear, animated or not, before the check that the card
        // keeps its own.
        QTest::qWait(200);
        QCOMPARE(colorOf(part("cardBox")), before);
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, { 150, 60 });
        QCOMPARE(m_ui->taps(), 1);
        // On the header as well: a tap anywhere on the card.
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, { 20, 10 });
        QCOMPARE(m_ui->taps(), 2);
        // The tap area exists on a card that is not tappable as well; it just must not show the
        // hand cursor.
        QQuickItem* stillTap = m_ui->itemIn(u"still"_s, u"cardTap"_s);
        QVERIFY(stillTap->cursor().shape() != Qt::PointingHandCursor);
        // The second card has no header and is 1 + 16 + 40 + 16 + 1 = 74 high, from 200 to 274, so
        // y 230 lands on it. The count has to stay at 2.
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, { 150, 230 });
        QCOMPARE(m_ui->taps(), 2);
    }

    void titleAndSubtitleLines()
    {
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 260; title: 'Un titre bien trop long pour tenir sur une seule ligne de la carte';"
                           " subtitle: 'Un sous-titre qui occupe largement plus de deux lignes dans une carte aussi étroite que celle-ci, bien plus.'\n"
                           " Item { height: 10 } }"));
        QQuickItem* title = part("cardTitle");
        QQuickItem* subtitle = part("cardSubtitle");
        // The line count and the truncated flag are needed together: one line alone could also
        // mean that the text simply fitted.
        QCOMPARE(title->property("lineCount").toInt(), 1);
        QVERIFY(title->property("truncated").toBool());
        QCOMPARE(subtitle->property("lineCount").toInt(), 2);
        QVERIFY(subtitle->property("truncated").toBool());
    }

    /** A figure the title ends with stays whole beside it; on a short line the title's words are cut, and with room it
     * follows the title's last word. */
    void titleFigureWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("titleCut");
        // At 200 the header row is 200 - 2 - 40 = 158 wide. The trailing part and its gap take 72,
        // leaving 86 for title and figure; at 500 they get 386.
        QTest::newRow("short line") << 200 << true;
        QTest::newRow("room") << 500 << false;
    }
    void titleFigureWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, titleCut);
        QVERIFY(m_ui->load(QByteArray("ZvCard { objectName: 'c'; width: ") + QByteArray::number(width)
            + "; title: 'Membres du groupe'; titleFigure: ' (12)'; trailing: Component { Rectangle { width: 60; height: 20 } }\n Item { height: 10 } }"));
        QQuickItem* title = part("cardTitle");
        QQuickItem* figure = part("cardTitleFigure");
        QCOMPARE(title->property("truncated").toBool(), titleCut);
        QCOMPARE(figure->property("truncated").toBool(), false);
        // At least its natural width, so the figure is not squeezed when the title has to give
        // way.
        QVERIFY(figure->width() >= figure->implicitWidth());
        // The figure starts where the title ends; less than a pixel is allowed for rounding of
        // text widths.
        QVERIFY(qAbs(sceneX(figure) - (sceneX(title) + title->width())) < 1);
    }

    void headerIcon_data()
    {
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<bool>("dark");
        QTest::newRow("soft light") << false << false;
        QTest::newRow("soft dark") << false << true;
        QTest::newRow("gradient") << true << false;
    }
    void headerIcon()
    {
        QFETCH(bool, gradient);
        QFETCH(bool, dark);
        m_ui->setDark(dark);
        QVERIFY(m_ui->load(QByteArray("ZvCard { objectName: 'c'; width: 300; title: 'Titre'; icon: 'fa-solid fa-user'; gradientIcon: ")
            + (gradient ? "true" : "false") + "; trailing: Component { Rectangle { objectName: 'trail'; width: 40; height: 20 } }\n Item { height: 10 } }"));
        QQuickItem* icon = part("cardHeaderIcon");
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->width(), gradient ? 36.0 : 32.0);
        QCOMPARE(icon->property("glyphSize").toReal(), gradient ? 15.0 : 14.0);
        // Half of 36 is 18, so the gradient form is a full circle, while the soft form is a
        // rounded square.
        QCOMPARE(icon->property("cornerRadius").toReal(), gradient ? 18.0 : 10.0);
        QCOMPARE(icon->property("hasGradient").toBool(), gradient);
        const ZvPalette& p = dark ? ZvPalette::dark() : ZvPalette::light();
        QCOMPARE(colorOf(icon, "iconColor"), gradient ? QColor(Qt::white) : argb(p.accent));
        // Checked for the soft form only, as the other one is filled by its gradient.
        if (!gradient)
            QCOMPARE(colorOf(icon, "backgroundColor"), argb(p.accentSoft));
        // Icon, 12, the title taking the rest, 12, the trailing part at the right end.
        QQuickItem* title = part("cardTitle");
        QQuickItem* trail = m_ui->item(u"trail"_s);
        QCOMPARE(sceneX(title) - (sceneX(icon) + icon->width()), 12.0);
        QCOMPARE(sceneX(trail) - (sceneX(title) + title->width()), 12.0);
        // The border's 1 and the header's 20 put the right end at 279. With the soft icon the
        // title then runs from 65 to 227, between its two gaps of 12.
        QCOMPARE(sceneX(trail) + trail->width(), 300 - 1 - 20.0);
    }

    void leadingReplacesTheIcon()
    {
        QVERIFY(m_ui->load("ZvCard { objectName: 'c'; width: 300; title: 'Titre'; icon: 'fa-solid fa-user';"
                           " leading: Component { Rectangle { objectName: 'lead'; width: 24; height: 24 } }\n Item { height: 10 } }"));
        // The icon item is still made, only hidden, although the snippet sets an icon.
        QVERIFY(!part("cardHeaderIcon")->isVisible());
        QQuickItem* lead = m_ui->item(u"lead"_s);
        QVERIFY(lead);
        // The gap is counted from the leading part's own 24, so the hidden icon must leave no
        // space behind.
        QCOMPARE(sceneX(part("cardTitle")) - (sceneX(lead) + 24), 12.0);
    }
};

ORVANTIS_TEST_MAIN(TestUiDisplayCards)
#include "tst_ui_display_cards.moc"
