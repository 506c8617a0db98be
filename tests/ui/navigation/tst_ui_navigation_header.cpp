/*
 * Loads short QML snippets into a fresh DisplayScene for each test or data row, then looks items
 * up by objectName and compares their geometry, colours and fonts with expected numbers. The
 * header tests work in scene coordinates, so items with different parents can be measured against
 * each other. The link test also sends real pointer events and reads the tap count back from the
 * scene. After each run cleanup() fails the test if the scene gathered any warnings, so an error
 * in a snippet shows up even when every comparison held.
 */
#include "../display/display_scene.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** ZvPageHeader at the breakpoints, embedded or on its card; ZvLink's colours under the pointer; ZvKbd. */
class TestUiNavigationHeader : public QObject {
    Q_OBJECT

private:
    // Made in init() and destroyed in cleanup(). Qt Test runs that pair around each data row too,
    // so no theme, item or tap count carries over from one row to the next.
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // Maps the item's own origin to the scene. A plain x() would be relative to the parent, which
    // differs between the title, the texts and the actions.
    static qreal sceneX(QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).x(); }
    static qreal sceneY(QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The order matters: the warnings are read while the scene still exists, and the scene is
        // destroyed before the check, because a failing QVERIFY2 returns from the function at
        // once.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void actionsFollowTheBreakpoint_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("below");
        QTest::newRow("phone 390") << 390 << true;
        // 767 still puts the actions below and 800 puts them beside, so the switch lies between
        // these two rows.
        QTest::newRow("767") << 767 << true;
        QTest::newRow("tablet 800") << 800 << false;
        QTest::newRow("desktop 1280") << 1280 << false;
    }
    void actionsFollowTheBreakpoint()
    {
        QFETCH(int, width);
        QFETCH(bool, below);
        // The two actions have different widths, 90 and 120, and names of their own, so their
        // order and spacing can be measured.
        QVERIFY(m_ui->load("ZvPageHeader { width: parent.width - 20; title: 'Factures'; subtitle: 'Vos factures'; icon: 'fa-solid fa-file';"
                           " actions: [Component { Rectangle { objectName: 'a1'; implicitWidth: 90; implicitHeight: 36 } },"
                           " Component { Rectangle { objectName: 'a2'; implicitWidth: 120; implicitHeight: 36 } }] }",
            width, 300));
        QQuickItem* a1 = item(u"a1"_s);
        QQuickItem* a2 = item(u"a2"_s);
        QVERIFY(a1 && a2);
        QQuickItem* texts = item(u"pageHeaderTexts"_s);
        QQuickItem* title = item(u"pageHeaderTitle"_s);
        // Both containers must exist at each tested width, since they are dereferenced here; the
        // breakpoint shows one and hides the other.
        QCOMPARE(item(u"pageHeaderActionsBelow"_s)->isVisible(), below);
        QCOMPARE(item(u"pageHeaderActions"_s)->isVisible(), !below);
        // 8 apart either way.
        QCOMPARE(sceneX(a2) - (sceneX(a1) + a1->width()), 8.0);
        if (below) {
            // Under the header row, 10 below it, from the left of the block.
            const qreal rowBottom = sceneY(texts) + texts->height();
            // A lower bound with half a pixel of tolerance for rounding; the actions may sit lower
            // if the header row is taller than the texts.
            QVERIFY(sceneY(a1) >= rowBottom + 10 - 0.5);
            QCOMPARE(sceneX(a1), 16.0);
        } else {
            // Beside the texts, 12 after them, against the right padding.
            QCOMPARE(sceneX(a2) + a2->width(), width - 20 - 16.0);
            QVERIFY(sceneX(a1) >= sceneX(texts) + texts->width() + 12 - 0.5);
            // The first action starts above the title's bottom edge, which shows that it shares
            // the header row and has not dropped under it.
            QVERIFY(sceneY(a1) < sceneY(title) + title->height());
        }
    }

    void leadingPart_data()
    {
        QTest::addColumn<QByteArray>("fields");
        // Expected x of the title: 16 of padding, then the leading part's width and 14 of space
        // when there is one. An icon gives 16 + 40 + 14 = 70, the embedded one 16 + 44 + 14 = 74.
        QTest::addColumn<qreal>("titleX");
        // 0 stands for "the icon is hidden".
        QTest::addColumn<qreal>("iconSize");
        QTest::newRow("nothing: the title starts the block") << QByteArray() << 16.0 << 0.0;
        QTest::newRow("icon") << QByteArray("icon: 'fa-solid fa-file'") << 16.0 + 40 + 14 << 40.0;
        QTest::newRow("icon, embedded") << QByteArray("icon: 'fa-solid fa-file'; embedded: true") << 16.0 + 44 + 14 << 44.0;
        // Both an icon and a leading component are given: the component wins, the icon hides and
        // the title starts at 16 + 30 + 14 = 60.
        QTest::newRow("leading component") << QByteArray("icon: 'fa-solid fa-file'; leading: Component { Rectangle { implicitWidth: 30; implicitHeight: 30 } }")
                                           << 16.0 + 30 + 14 << 0.0;
    }
    void leadingPart()
    {
        QFETCH(QByteArray, fields);
        QFETCH(qreal, titleX);
        QFETCH(qreal, iconSize);
        QVERIFY(m_ui->load("ZvPageHeader { width: 600; title: 'Clients'; " + fields + " }", 1280, 300));
        QCOMPARE(sceneX(item(u"pageHeaderTitle"_s)), titleX);
        QQuickItem* icon = item(u"pageHeaderIcon"_s);
        QCOMPARE(icon->isVisible(), iconSize > 0);
        if (iconSize > 0)
            QCOMPARE(icon->width(), iconSize);
    }

    void bottomStrip_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::newRow("on its card") << false;
        QTest::newRow("embedded: no strip") << true;
    }
    void bottomStrip()
    {
        QFETCH(bool, embedded);
        QVERIFY(m_ui->load(QByteArray("ZvPageHeader { objectName: 'h'; width: 600; title: 'Clients'; embedded: ") + (embedded ? "true" : "false")
                + "; bottomComponent: Component { Rectangle { objectName: 'strip'; implicitHeight: 30 } } }",
            1280, 300));
        QQuickItem* header = item(u"h"_s);
        QQuickItem* block = item(u"pageHeaderBlock"_s);
        QQuickItem* strip = item(u"strip"_s);
        QCOMPARE(item(u"pageHeaderCard"_s)->isVisible(), !embedded);
        if (embedded) {
            // When embedded, the strip may be absent or merely hidden; either passes.
            QVERIFY(!strip || !strip->isVisible());
            // 12 above the block and 12 below it, with nothing reserved for the strip or its
            // divider.
            QCOMPARE(header->height(), block->height() + 24);
        } else {
            QVERIFY(strip && strip->isVisible());
            // Block, padding, a 1 px divider, then the strip with 10 above and below.
            QCOMPARE(sceneY(strip), 12 + block->height() + 12 + 1 + 10);
            // The block's height plus 75: the strip starts 35 below the block's height, is 30 tall
            // and has 10 under it.
            QCOMPARE(header->height(), 12 + block->height() + 12 + 1 + 10 + 30 + 10);
        }
    }

    void longTitleAndSubtitleAreCut()
    {
        QVERIFY(m_ui->load("ZvPageHeader { width: 360; title: 'Un titre de page beaucoup trop long pour tenir sur une seule ligne';"
                           " subtitle: 'Un sous-titre très long qui passe à la ligne une fois puis s\\'arrête avec des points de suspension"
                           " à la fin de la deuxième ligne sans jamais montrer une troisième ligne de texte' }",
            390, 300));
        QQuickItem* title = item(u"pageHeaderTitle"_s);
        // Truncated together with a line count of 1 shows that the title is cut on its line
        // instead of wrapping.
        QVERIFY(title->property("truncated").toBool());
        QCOMPARE(title->property("lineCount").toInt(), 1);
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 18);
        QQuickItem* subtitle = item(u"pageHeaderSubtitle"_s);
        QVERIFY(subtitle->property("truncated").toBool());
        // The subtitle may wrap once; what does not fit on the second line is cut.
        QCOMPARE(subtitle->property("lineCount").toInt(), 2);
    }

    void linkColours_data()
    {
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("hovered");
        QTest::newRow("accent, light") << QByteArray() << false << argb(0xFF4F46E5) << argb(0xFF4338CA);
        QTest::newRow("accent, dark") << QByteArray() << true << argb(0xFF818CF8) << argb(0xFFC7D2FE);
        // A colour set by the caller is expected unchanged under the pointer, so base and hovered
        // are equal here.
        QTest::newRow("own colour stays") << QByteArray("color: '#FFDC2626'") << false << argb(0xFFDC2626) << argb(0xFFDC2626);
    }
    void linkColours()
    {
        QFETCH(QByteArray, colour);
        QFETCH(bool, dark);
        QFETCH(QColor, base);
        QFETCH(QColor, hovered);
        // The theme is set before loading, so the first colour comparisons need no wait.
        m_ui->setDark(dark);
        QVERIFY(m_ui->load("ZvLink { objectName: 'l'; x: 50; y: 50; label: 'Voir tout'; external: true; onClicked: taps++; " + colour + " }"));
        QQuickItem* label = item(u"linkLabel"_s);
        QCOMPARE(colorOf(label), base);
        QVERIFY(!label->property("font").value<QFont>().underline());
        QCOMPARE(colorOf(item(u"linkExternal"_s)), base);
        QTest::mouseMove(&m_ui->scene().window(), centreOf(label));
        // Waits until the link has noticed the pointer. The comparisons after it do not wait, so
        // the colour and the underline must change together with hovered.
        QTRY_VERIFY(item(u"l"_s)->property("hovered").toBool());
        QCOMPARE(colorOf(label), hovered);
        QVERIFY(label->property("font").value<QFont>().underline());
        // The glyph keeps the base colour.
        QCOMPARE(colorOf(item(u"linkExternal"_s)), base);
        // Clicks the middle of the whole link, not of its label, so the space around the text has
        // to react as well.
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(item(u"l"_s)));
        QCOMPARE(m_ui->taps(), 1);
    }

    void keyCap()
    {
        QVERIFY(m_ui->load("ZvKbd { text: 'Ctrl+K' }"));
        QQuickItem* text = item(u"kbdText"_s);
        const QFont font = text->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 10);
        QCOMPARE(font.weight(), QFont::DemiBold);
        QCOMPARE(colorOf(item(u"kbdEdge"_s)), argb(0xFFD1D5DB));
        // The edge lies one pixel lower than the cap, which leaves a thin line visible under the
        // key.
        QCOMPARE(item(u"kbdEdge"_s)->y() - item(u"kbdCap"_s)->y(), 1.0);
        // The cap is 14 wider than its text, whatever the text measures.
        QCOMPARE(item(u"kbdCap"_s)->width(), text->width() + 12 + 2);
    }
};

// The test class has Q_OBJECT inside a .cpp, so the generated .moc must be included after it;
// without that include its meta-object code would be missing.
ORVANTIS_TEST_MAIN(TestUiNavigationHeader)
#include "tst_ui_navigation_header.moc"
