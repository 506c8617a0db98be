/*
 * Drives tab bars, link pills and loading indicators through QML snippets and compares colours,
 * fonts and sizes with fixed values. The selection belongs to the page: the bars report a tapped
 * index or value to a list on the scene's root, and the tests check that the selected one stays as
 * loaded. Most colour checks wait with QTRY_COMPARE first and compare related items afterwards.
 * Since hovering changes colours, some tests also park the pointer in a corner before they
 * measure.
 */
#include "../display/display_scene.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

/** ZvTabs, ZvUnderlineTabs, SegmentedLinks, ZvSpinner and ZvPageLoader through real QML. */
class TestUiNavigationTabs : public QObject {
    Q_OBJECT

private:
    // A new scene for each test and each data row, so a theme set with setDark() or a list of
    // reports starts afresh.
    std::unique_ptr<DisplayScene> m_ui;

    // Covers the four cases of a count: a number, 0, none at all and null. counts() relies on this
    // order, and other tests rely on there being four tabs.
    static constexpr const char* kTabs
        = "tabs: [{ label: 'Toutes', count: 12 }, { label: 'Brouillons', count: 0 }, { label: 'Envoyées' }, { label: 'Payées', count: null }]";

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // Repeater delegates have no object parent: look them up among the visual children.
    QQuickItem* in(const QString& owner, const char* name) const { return DisplayScene::visualChild(m_ui->item(owner), QString::fromLatin1(name)); }
    // Each tab has parts with the same names, so a part has to be looked up under its own tab.
    QQuickItem* inTab(int index, const char* name) const { return in(u"tab%1"_s.arg(index), name); }
    QVariantList reported() const { return m_ui->scene().root()->property("reported").toList(); }
    void click(QQuickItem* i) const { QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(i)); }
    // The fields are pasted in as QML text after the tab list, so several of them need semicolons
    // in between; an empty string is fine.
    QQuickItem* loadTabs(const QByteArray& fields)
    {
        return m_ui->load("property var reported: []\n ZvTabs { objectName: 'bar'; " + QByteArray(kTabs) + "; " + fields + " }", 800, 200);
    }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // Read before the scene goes away. This check also catches script errors that a click
        // caused without changing anything visible.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void looks_data()
    {
        QTest::addColumn<QByteArray>("flags");
        // This column is the application theme; "dark: true" in the flags is a look of the bar and
        // independent of it.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QColor>("selectedFill");
        QTest::addColumn<QColor>("selectedText");
        QTest::addColumn<qreal>("gap");
        QTest::newRow("segmented") << QByteArray() << false << true << argb(0xFFFFFFFF) << argb(0xFF111827) << 4.0;
        QTest::newRow("segmented, dark theme") << QByteArray() << true << true << argb(0xFF111A2E) << argb(0xFFE6EBF5) << 4.0;
        QTest::newRow("dark") << QByteArray("dark: true") << false << false << argb(0xFF111827) << argb(0xFFFFFFFF) << 4.0;
        QTest::newRow("pill") << QByteArray("pill: true") << false << false << argb(0xFF4F46E5) << argb(0xFFFFFFFF) << 10.0;
        // With both looks set, dark wins: the fill, the missing tray and the gap of 4 are those of
        // the dark row, not the gap of 10 of the pill.
        QTest::newRow("dark and pill: dark") << QByteArray("dark: true; pill: true") << false << false << argb(0xFF111827) << argb(0xFFFFFFFF) << 4.0;
    }
    void looks()
    {
        QFETCH(QByteArray, flags);
        QFETCH(bool, dark);
        QFETCH(bool, tray);
        QFETCH(QColor, selectedFill);
        QFETCH(QColor, selectedText);
        QFETCH(qreal, gap);
        m_ui->setDark(dark);
        // Tab 1 is selected so that tab 0 can serve as the unselected one when the font weights
        // are compared.
        QVERIFY(loadTabs("selectedIndex: 1; " + flags));
        QCOMPARE(item(u"tabsTray"_s)->isVisible(), tray);
        // Waits for the fill to reach its final colour; the comparisons after it then run without
        // waiting.
        QTRY_COMPARE(colorOf(inTab(1, "tabBackground")), selectedFill);
        QCOMPARE(colorOf(inTab(1, "tabLabel")), selectedText);
        QCOMPARE(inTab(0, "tabLabel")->property("font").value<QFont>().weight(), QFont::Medium);
        QCOMPARE(inTab(1, "tabLabel")->property("font").value<QFont>().weight(), QFont::DemiBold);
        // The gap between two tabs is measured from the right edge of tab 0 to the left edge of
        // tab 1.
        QCOMPARE(item(u"tab1"_s)->x() - (item(u"tab0"_s)->x() + item(u"tab0"_s)->width()), gap);
    }

    void sizes_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("sm") << QByteArray("ZvTabsSize.Sm") << 30.0 << 12;
        QTest::newRow("md") << QByteArray("ZvTabsSize.Md") << 36.0 << 13;
        QTest::newRow("lg") << QByteArray("ZvTabsSize.Lg") << 42.0 << 13;
    }
    void sizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(qreal, height);
        QFETCH(int, fontSize);
        QVERIFY(loadTabs("size: " + size));
        // The tab itself has the given height and the whole bar is 8 taller, for example 30 and 38
        // for the small size.
        QCOMPARE(item(u"tab0"_s)->height(), height);
        // The tray's padding of 4 on each side.
        QCOMPARE(item(u"bar"_s)->implicitHeight(), height + 8);
        // The medium and the large size share a font size of 13; they differ in height.
        QCOMPARE(inTab(0, "tabLabel")->property("font").value<QFont>().pixelSize(), fontSize);
    }

    // The bar keeps no selection: a tap reports the index and only the page moves the selection.
    void tapsReportWithoutSelecting()
    {
        QVERIFY(loadTabs("selectedIndex: 0; onChanged: i => reported = reported.concat([i])"));
        click(item(u"tab2"_s));
        click(item(u"tab0"_s));
        // The tab that is already selected reports as well.
        QCOMPARE(reported(), (QVariantList { 2, 0 }));
        QCOMPARE(item(u"bar"_s)->property("selectedIndex").toInt(), 0);
        // The tapped tab must end up transparent like any unselected one, once the pointer has
        // moved on to tab 0.
        QTRY_COMPARE(colorOf(inTab(2, "tabBackground")).alpha(), 0);
    }

    void tapsWithoutCallbackDoNothing()
    {
        // No onChanged is given. If the tap tried to call it anyway, the resulting QML warning
        // would fail the test in cleanup().
        QVERIFY(loadTabs("selectedIndex: 0"));
        click(item(u"tab2"_s));
        QCOMPARE(item(u"bar"_s)->property("selectedIndex").toInt(), 0);
    }

    // Tabs that are not enabled are inert: no report, no hover.
    void disabledTabsReportNothing()
    {
        QVERIFY(loadTabs("selectedIndex: 0; enabled: false; onChanged: i => reported = reported.concat([i])"));
        click(item(u"tab2"_s));
        QVERIFY(reported().isEmpty());
        // The click has put the pointer on this tab, so its hover handler would be active if the
        // tab were enabled.
        QVERIFY(!inTab(2, "tabHover")->property("active").toBool());
    }

    void indexOutsideSelectsNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        // The four tabs have the indices 0 to 3, so 4 is the first one outside.
        QTest::newRow("past the end") << 4;
    }
    void indexOutsideSelectsNothing()
    {
        QFETCH(int, index);
        // The pill look is used because its unselected tabs have a solid white fill, which makes a
        // wrongly selected, coloured tab stand out.
        QVERIFY(loadTabs("pill: true; selectedIndex: " + QByteArray::number(index)));
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(colorOf(inTab(i, "tabBackground")), argb(0xFFFFFFFF));
    }

    void counts()
    {
        QVERIFY(loadTabs("selectedIndex: 0; pill: true"));
        QVERIFY(inTab(0, "tabCount")->isVisible());
        QCOMPARE(inTab(0, "tabCountText")->property("text").toString(), u"12"_s);
        // Selected in the pill look: white on white at 25 %.
        QCOMPARE(colorOf(inTab(0, "tabCount")), QColor::fromRgbF(1, 1, 1, 0.25));
        // A count of 0 is a real count and is shown; just a missing or null one is left out.
        QVERIFY(inTab(1, "tabCount")->isVisible());
        QCOMPARE(inTab(1, "tabCountText")->property("text").toString(), u"0"_s);
        QCOMPARE(colorOf(inTab(1, "tabCount")), argb(0xFFF3F4F6));
        // The tabs without a count make no pill.
        QVERIFY(!inTab(2, "tabCount"));
        // Tab 3 has "count: null", which is treated like the missing count of tab 2.
        QVERIFY(!inTab(3, "tabCount"));
    }

    void fullWidthSharesAndCutsLongLabels()
    {
        QVERIFY(m_ui->load("ZvTabs { objectName: 'bar'; width: 400; fullWidth: true; selectedIndex: 0;"
                           " tabs: [{ label: 'Informations générales de l\\'entreprise et coordonnées', count: 3 }, { label: 'TVA' }] }",
            800, 200));
        // (400 - 2 × 4 - 4) / 2
        QCOMPARE(item(u"tab0"_s)->width(), 194.0);
        QCOMPARE(item(u"tab1"_s)->width(), 194.0);
        QQuickItem* label = inTab(0, "tabLabel");
        // The label gives way and is cut, while the count beside it keeps its place inside the
        // tab.
        QVERIFY(label->property("truncated").toBool());
        QQuickItem* count = inTab(0, "tabCount");
        // The count is nested inside the tab, so its right edge is mapped to the tab's coordinates
        // before it is compared.
        const qreal countRight = count->mapToItem(item(u"tab0"_s), QPointF(count->width(), 0)).x();
        // At most 194 - 16 = 178, which leaves the tab's right padding free; half a pixel is
        // allowed for rounding.
        QVERIFY2(countRight <= 194 - 16 + 0.5, qPrintable(QString::number(countRight)));
    }

    void fullWidthGivesALongLabelTheRoomOfShortOnes()
    {
        // Equal shares would be 234 / 3 = 78 for each tab. The short first label needs less, so
        // the longer ones can use what it leaves.
        QVERIFY(m_ui->load("ZvTabs { objectName: 'bar'; width: 250; fullWidth: true; size: ZvTabsSize.Sm; selectedIndex: 0;"
                           " tabs: [{ label: 'Tous' }, { label: 'Non lu', count: 4 }, { label: 'Support', icon: ZvIcons.solid(0xF590) }] }",
            400, 200));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(!inTab(i, "tabLabel")->property("truncated").toBool(), qPrintable(QString::number(i)));
        // The three still fill the bar: 250 - 2 × 4 - 2 × 4.
        QCOMPARE(item(u"tab0"_s)->width() + item(u"tab1"_s)->width() + item(u"tab2"_s)->width(), 234.0);
        // The widths differ although the bar is full, which shows that the room is shared by need
        // and not in equal parts.
        QVERIFY(item(u"tab0"_s)->width() < item(u"tab1"_s)->width());
    }

    void underlineTabs()
    {
        QVERIFY(m_ui->load("property var reported: []\n ZvUnderlineTabs { objectName: 'bar'; width: 200; selectedIndex: 1;"
                           " onChanged: i => reported = reported.concat([i]);"
                           " tabs: [{ label: 'Aperçu' }, { label: 'Factures', count: 4 }, { label: 'Paiements' }, { label: 'Historique' }] }",
            400, 200));
        // Keep the pointer off the tabs: the window opens where the last test's pointer was.
        QTest::mouseMove(&m_ui->scene().window(), QPoint(399, 199));
        // The line under the selected tab is waited for; an unselected tab has its line too, but
        // fully transparent.
        QTRY_COMPARE(colorOf(in(u"utab1"_s, "utabLine")), argb(0xFF4F46E5));
        QCOMPARE(colorOf(in(u"utab0"_s, "utabLine")).alpha(), 0);
        QCOMPARE(colorOf(in(u"utab1"_s, "utabCount")), argb(0xFFEEF2FF));
        QCOMPARE(colorOf(in(u"utab1"_s, "utabLabel")), argb(0xFF4338CA));
        QCOMPARE(colorOf(item(u"underlineTabsRule"_s)), argb(0xFFF3F4F6));
        // Wider than its 200: it scrolls sideways.
        QVERIFY(item(u"underlineTabsFlick"_s)->property("interactive").toBool());
        click(item(u"utab0"_s));
        click(item(u"utab1"_s));
        // Both taps are reported, the second one on the tab that was selected from the start.
        QCOMPARE(reported(), (QVariantList { 0, 1 }));
    }

    // ---- SegmentedLinks ----

    QQuickItem* loadLinks(int width)
    {
        // 'active' is selected, which is link 1. The width is the window's, so a caller can force
        // the pills to wrap.
        return m_ui->load("property var reported: []\n SegmentedLinks { objectName: 'links'; selected: 'active';"
                          " onSelect: v => reported = reported.concat([v]);"
                          " links: [{ value: 'all', label: 'Tous', color: '#3A0F65' }, { value: 'active', label: 'Actifs', color: '#059669' },"
                          " { value: 'archived', label: 'Archivés', color: '#64748B' }] }",
            width, 200);
    }
    QQuickItem* link(int index) const { return item(u"segmentedLink%1"_s.arg(index)); }

    // The selected link on its own colour with a white label; the others transparent (the hover colour under the
    // pointer) with the body text colour.
    void segmentedLinksLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hovered");
        // Four rows for each theme, eight in all; the theme is part of the row's name so that a
        // failure tells which one it was.
        for (const bool dark : { false, true }) {
            const char* theme = dark ? "dark theme" : "light theme";
            QTest::addRow("selected, %s", theme) << dark << 1 << false;
            QTest::addRow("selected and hovered, %s", theme) << dark << 1 << true;
            QTest::addRow("idle, %s", theme) << dark << 0 << false;
            QTest::addRow("hovered, %s", theme) << dark << 2 << true;
        }
    }
    void segmentedLinksLooks()
    {
        QFETCH(bool, dark);
        QFETCH(int, index);
        QFETCH(bool, hovered);
        m_ui->setDark(dark);
        QVERIFY(loadLinks(800));
        // When no hover is wanted, the pointer is parked in the far corner, so one left over from
        // an earlier test cannot colour a link.
        QTest::mouseMove(&m_ui->scene().window(), hovered ? centreOf(link(index)) : QPoint(799, 199));
        const bool selected = index == 1;
        // The selected colour comes first, so hovering the selected link changes nothing. The
        // hover colour is read from the theme after setDark(), so it belongs to the theme under
        // test.
        const QColor fill = selected ? argb(0xFF059669) : hovered ? ZvTheme::instance()->hover() : QColor(Qt::transparent);
        QTRY_COMPARE(colorOf(link(index)), fill);
        QCOMPARE(colorOf(DisplayScene::visualChild(link(index), u"segmentedLinkLabel"_s)), selected ? QColor(Qt::white) : ZvTheme::instance()->textSecondary());
        // A radius of half the height makes the ends full half circles.
        QCOMPARE(link(index)->height() / 2, link(index)->property("radius").toReal());
    }

    // One row 6 apart while it fits; in a narrower parent the pills wrap onto further rows, 6 apart too.
    void segmentedLinksWrap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        QTest::newRow("1280 wide") << 1280 << 1;
        QTest::newRow("390 wide") << 390 << 1;
        QTest::newRow("too narrow for two") << 100 << 3;
        QTest::newRow("room for two") << 190 << 2;
    }
    void segmentedLinksWrap()
    {
        QFETCH(int, width);
        QFETCH(int, rows);
        QVERIFY(loadLinks(width));
        QQuickItem* links = item(u"links"_s);
        QVERIFY(links->width() <= width);
        // Each row is 30 high: two rows make 2 × 30 + 6 = 66, three make 3 × 30 + 2 × 6 = 102.
        QCOMPARE(links->height(), rows * 30.0 + (rows - 1) * 6.0);
        // Links on the same row share their y, so the number of different values is the number of
        // rows.
        QSet<qreal> tops;
        for (int i = 0; i < 3; ++i)
            tops.insert(link(i)->y());
        QCOMPARE(tops.size(), rows);
        if (rows == 1)
            QCOMPARE(link(1)->x() - (link(0)->x() + link(0)->width()), 6.0);
        else
            QCOMPARE(link(2)->x(), 0.0);
    }

    // A tap reports the link's value, the selected one's too; the selection stays the page's.
    void segmentedLinksReportTaps()
    {
        QVERIFY(loadLinks(800));
        click(link(2));
        click(link(1));
        // Values are reported here, not indices as with the tabs.
        QCOMPARE(reported(), (QVariantList { u"archived"_s, u"active"_s }));
        QCOMPARE(item(u"links"_s)->property("selected").toString(), u"active"_s);
        item(u"links"_s)->setEnabled(false);
        click(link(0));
        // The third tap hit a disabled group, so the list still holds the first two reports.
        QCOMPARE(reported().size(), 2);
    }

    void spinnerDefaultColour()
    {
        // One spinner with its defaults and one with its own colour and size, so the accent colour
        // is shown to be a default that a caller can replace.
        QVERIFY(m_ui->load("ZvSpinner { objectName: 's' }\n ZvSpinner { objectName: 't'; color: '#FF059669'; size: 30 }"));
        QCOMPARE(colorOf(item(u"s"_s)), argb(0xFF4F46E5));
        QCOMPARE(colorOf(item(u"t"_s)), argb(0xFF059669));
        QCOMPARE(item(u"t"_s)->width(), 30.0);
    }

    void pageLoader_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("with a message") << u"Chargement…"_s;
        QTest::newRow("without") << QString();
    }
    void pageLoader()
    {
        QFETCH(QString, message);
        // The message is pasted between single quotes, so a test message must not contain an
        // apostrophe or a backslash.
        QVERIFY(m_ui->load("ZvPageLoader { anchors.fill: parent; message: '" + message.toUtf8() + "' }"));
        QQuickItem* dots = item(u"pageLoaderDots"_s);
        QCOMPARE(dots->property("dotSize").toReal(), 10.0);
        QCOMPARE(dots->property("spacing").toReal(), 8.0);
        QQuickItem* text = item(u"pageLoaderMessage"_s);
        QCOMPARE(text->isVisible(), !message.isEmpty());
        // Position and colour are compared just when there is a message; without one the text item
        // still exists but is hidden.
        if (!message.isEmpty()) {
            // 14 between the bottom of the dots and the top of the message.
            QCOMPARE(text->y() - (dots->y() + dots->height()), 14.0);
            QCOMPARE(colorOf(text), argb(0xFF6B7280));
        }
    }
};

ORVANTIS_TEST_MAIN(TestUiNavigationTabs)
#include "tst_ui_navigation_tabs.moc"
