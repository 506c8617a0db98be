/*
 * Checks the numbers and colours that ZvFormLayout computes from tables of cases, then loads small
 * QML pages to check that the grid, the settings navigation and the section title put their items
 * where those rules say. Each case runs in its own DisplayScene: init() makes it, the test loads a
 * page into it and finds items by objectName, and cleanup() fails the case if the page left a
 * warning. The expected positions are written as sums of field heights, gaps and insets, so a
 * changed spacing shows up in the term it belongs to.
 */
#include "../display/display_scene.h"
#include "ui/components/forms/zv_form_layout.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout_test {
using Row = QList<ZvFormCell>;

// The index is the child's place in the list given to rows(), the slot is the column it starts in
// and slots is how many columns it covers. An index of -1 stands for an empty place that fills up
// a row.
ZvFormCell cell(int index, int slot, int slots = 1)
{
    return { index, slot, slots };
}

// A child 30 high with no width of its own, so any width a test reads comes from the grid. The
// name goes into the QML between single quotes unescaped, so it must not hold a quote.
QByteArray field(const char* name)
{
    return QByteArray("Rectangle { objectName: '") + name + "'; implicitHeight: 30 }\n";
}
}

// The macro specialises a Qt template, so it stands at global scope, outside layout_test.
Q_DECLARE_METATYPE(QList<QList<ZvFormCell>>)

/** The form grid's rows and columns, the section title and the settings navigation through real QML. */
class TestUiFormsLayout : public QObject {
    Q_OBJECT

private:
    // Owns the page: item pointers a test took from it are dead once cleanup() has reset it.
    std::unique_ptr<DisplayScene> m_ui;

    QQuickItem* item(const QString& name) const { return m_ui->item(name); }
    // Empty when the page declares no "reported" property, so a test that reads it has to declare
    // and fill it, as settingsNav() does.
    QVariantList reported() const { return m_ui->scene().root()->property("reported").toList(); }

private Q_SLOTS:
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The warnings are copied out first because the scene is destroyed before they are
        // checked. QVERIFY2 returns from the function when it fails, so a reset placed after it
        // would be skipped.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void columnCount_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("minWidth");
        QTest::addColumn<int>("expected");
        // The minimum width itself is enough for the columns asked: 559 against 560 falls back to
        // one, 560 gives both.
        QTest::newRow("just under") << 2 << 559.0 << 560.0 << 1;
        QTest::newRow("exactly") << 2 << 560.0 << 560.0 << 2;
        // Every ordering comparison with NaN is false, so this row fixes the direction of the
        // test: a width that is not known to be too small keeps the 3 columns asked.
        QTest::newRow("not a number") << 3 << qreal(NAN) << 560.0 << 3;
        // There is at least one column, even when none is asked and 900 is well over the minimum.
        QTest::newRow("no columns asked") << 0 << 900.0 << 300.0 << 1;
    }
    void columnCount()
    {
        QFETCH(int, columns);
        QFETCH(qreal, width);
        QFETCH(qreal, minWidth);
        QFETCH(int, expected);
        QCOMPARE(ZvFormLayout::columnCount(columns, width, minWidth), expected);
    }

    void rows_data()
    {
        using layout_test::cell;
        using layout_test::Row;
        QTest::addColumn<QList<bool>>("spans");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QList<ZvFormCell>>>("expected");
        // A and B fill the two slots, S takes a row of its own with slots 2, and C starts a third
        // row whose second slot is filled by index -1.
        QTest::newRow("A B S C") << QList<bool> { false, false, true, false } << 2
                                 << QList<Row> { { cell(0, 0), cell(1, 1) }, { cell(2, 0, 2) }, { cell(3, 0), cell(-1, 1) } };
        // A span does not share a row already begun: the row of A is closed with an empty cell and
        // S goes below it.
        QTest::newRow("A S") << QList<bool> { false, true } << 2 << QList<Row> { { cell(0, 0), cell(-1, 1) }, { cell(1, 0, 2) } };
        // With one column a span covers one slot, so its cell looks like that of a plain field.
        QTest::newRow("one column") << QList<bool> { false, true, false } << 1 << QList<Row> { { cell(0, 0) }, { cell(1, 0) }, { cell(2, 0) } };
        QTest::newRow("three columns, two left over") << QList<bool> { false, false, false, false } << 3
                                                      << QList<Row> { { cell(0, 0), cell(1, 1), cell(2, 2) }, { cell(3, 0), cell(-1, 1), cell(-1, 2) } };
        // No children give no rows at all, not one row of empty cells.
        QTest::newRow("none") << QList<bool> {} << 2 << QList<Row> {};
    }
    void rows()
    {
        QFETCH(QList<bool>, spans);
        QFETCH(int, columns);
        QFETCH(QList<QList<ZvFormCell>>, expected);
        QCOMPARE(ZvFormLayout::rows(spans, columns), expected);
    }

    // 2 columns from 560 wide: two fields a row side by side, the span across, the last alone.
    void gridPlacesTheChildren_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("twoColumns");
        QTest::newRow("559") << 559 << false;
        QTest::newRow("560") << 560 << true;
    }
    void gridPlacesTheChildren()
    {
        QFETCH(int, width);
        QFETCH(bool, twoColumns);
        // The page sets neither columns nor gap, so the two columns, the 560 limit and the 16
        // between cells are the grid's defaults. The children are a, b, a span 50 high and c.
        QVERIFY(m_ui->load("ZvFormGrid { objectName: 'g'; width: " + QByteArray::number(width) + "\n" + layout_test::field("a") + layout_test::field("b")
            + "ZvFormSpan { objectName: 's'; Rectangle { objectName: 'sc'; implicitHeight: 50 } }\n" + layout_test::field("c") + "}"));
        QQuickItem* a = item(u"a"_s);
        QQuickItem* b = item(u"b"_s);
        QQuickItem* s = item(u"s"_s);
        QQuickItem* c = item(u"c"_s);
        if (twoColumns) {
            // At 560 wide a slot is (560 - 16) / 2 = 272, which puts b at x 288.
            const qreal slot = (width - 16) / 2.0;
            QCOMPARE(a->position(), QPointF(0, 0));
            QCOMPARE(b->position(), QPointF(slot + 16, 0));
            QCOMPARE(a->width(), slot);
            // The first row is 30 high and the gap 16, so the span starts at 46; its 50 and
            // another gap put c at 112, and c's 30 end the grid at 142.
            QCOMPARE(s->position(), QPointF(0, 46));
            QCOMPARE(c->position(), QPointF(0, 46 + 50 + 16));
            QCOMPARE(c->width(), slot);
            QCOMPARE(item(u"g"_s)->implicitHeight(), 46 + 66 + 30.0);
        } else {
            // In one column each field takes 46 with its gap: b at 46, the span at 92 and c at 92
            // + 50 + 16 = 158.
            QCOMPARE(b->position(), QPointF(0, 46));
            QCOMPARE(s->position(), QPointF(0, 92));
            QCOMPARE(c->position(), QPointF(0, 92 + 66));
            QCOMPARE(c->width(), qreal(width));
        }
        QCOMPARE(s->width(), qreal(width));
        QCOMPARE(item(u"sc"_s)->width(), qreal(width));
        // A taller field pushes the rows below it down.
        a->setProperty("implicitHeight", 80);
        // With a at 80, the span moves to 80 + 16 = 96 beside b, or to 96 + 46 = 142 when b has a
        // row of its own. The position is read with no wait, so the grid has to follow the new
        // height at once.
        QCOMPARE(s->y(), twoColumns ? 96.0 : 142.0);
    }

    void navItemLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QColor>("label");
        QTest::addColumn<QColor>("icon");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        // QColor compares red, green and blue as well as alpha, so a look without background or
        // border must give this exact transparent colour.
        const QColor none(Qt::transparent);
        QTest::newRow("selected") << false << true << false << QVariant() << argb(0xFF4338CA) << argb(0xFF4F46E5) << argb(0xFFEEF2FF) << argb(0xFFC7D2FE);
        // Hovering gives the same label, icon and background as being selected; the border is what
        // sets the two apart.
        QTest::newRow("hovered") << false << false << true << QVariant() << argb(0xFF4338CA) << argb(0xFF4F46E5) << argb(0xFFEEF2FF) << none;
        QTest::newRow("neither") << false << false << false << QVariant() << argb(0xFF4B5563) << argb(0xFF6B7280) << none << none;
        QTest::newRow("neither, dark") << true << false << false << QVariant() << argb(0xFFAAB6CC) << argb(0xFF7F8DB0) << none << none;
        // An own colour comes as text in a QVariant and replaces the icon's colour alone; an empty
        // QVariant leaves the colour to the state.
        QTest::newRow("own icon colour") << false << true << false << QVariant(u"#FF059669"_s) << argb(0xFF4338CA) << argb(0xFF059669) << argb(0xFFEEF2FF)
                                         << argb(0xFFC7D2FE);
    }
    void navItemLook()
    {
        QFETCH(bool, dark);
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(QVariant, own);
        QFETCH(QColor, label);
        QFETCH(QColor, icon);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        // navItemLook() is not told the theme, so the theme has to be set before the call.
        m_ui->setDark(dark);
        const ZvNavItemLook look = ZvFormLayout::navItemLook(selected, hovered, own);
        QCOMPARE(look.label, label);
        QCOMPARE(look.icon, icon);
        QCOMPARE(look.background, background);
        QCOMPARE(look.border, border);
    }

    // The entry of the selected key has the bar and the accent label; a header entry is capitals and not tappable.
    void settingsNav_data()
    {
        QTest::addColumn<QString>("selectedKey");
        QTest::addColumn<int>("markedEntry"); // -1: none
        QTest::newRow("no selected key") << QString() << -1;
        QTest::newRow("bank selected") << u"bank"_s << 1;
        QTest::newRow("unknown key") << u"nope"_s << -1;
    }
    void settingsNav()
    {
        QFETCH(QString, selectedKey);
        QFETCH(int, markedEntry);
        // selectedKey is a fixed text in the page: a click is reported but does not move the mark.
        QVERIFY(m_ui->load("property var reported: []\n ZvSettingsNav { objectName: 'nav'; width: 240; selectedKey: '" + selectedKey.toUtf8()
                + "'\n onEntrySelected: k => reported = reported.concat([k])\n"
                  " entries: [ ZvSettingsNavEntry { header: true; label: 'Entreprise' },"
                  " ZvSettingsNavEntry { key: 'company'; label: 'Informations'; icon: 'fa-solid fa-building' },"
                  " ZvSettingsNavEntry { key: 'bank'; label: 'Comptes' } ] }",
            600, 400));
        const QList<QQuickItem*> navItems = findItems(m_ui->scene().root(), u"settingsNavItem"_s);
        // The header entry is not among these items, so 'company' is 0 and 'bank' is 1, the
        // numbering that markedEntry uses.
        QCOMPARE(navItems.size(), 2);
        for (int i = 0; i < navItems.size(); ++i) {
            QQuickItem* marker = findItem(navItems[i], u"settingsNavMarker"_s);
            QCOMPARE(marker->isVisible(), i == markedEntry);
            const QColor label = colorOf(findItem(navItems[i], u"settingsNavLabel"_s));
            // Comparing two truths checks both sides: the marked entry has the accent colour and
            // the others do not.
            QCOMPARE(label == argb(0xFF4338CA), i == markedEntry);
        }
        QQuickItem* section = item(u"settingsNavSection"_s);
        QCOMPARE(section->property("text").toString(), u"ENTREPRISE"_s);
        // The header is clicked first, so a report from it would stand before "bank" in the list.
        // In the row where bank is already selected, the click on it must still report.
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(section));
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(navItems[1]));
        QCOMPARE(reported(), QVariantList { u"bank"_s });
    }

    void settingsNavHeader()
    {
        QVERIFY(m_ui->load("ZvSettingsNav { objectName: 'nav'; width: 240; header: Component { Rectangle { implicitHeight: 20 } } }"));
        QCOMPARE(item(u"settingsNavHeader"_s)->position(), QPointF(16, 16));
        QVERIFY(item(u"settingsNavDivider"_s)->isVisible());
        // The header's 20 with 16 above and below, 1 for the divider, and the 24 that a navigation
        // without header or entries measures further down.
        QCOMPARE(item(u"nav"_s)->implicitHeight(), 20 + 32 + 1 + 24.0);
        QVERIFY(m_ui->load("ZvSettingsNav { objectName: 'nav'; width: 240 }"));
        QVERIFY(!item(u"settingsNavDivider"_s)->isVisible());
        QCOMPARE(item(u"nav"_s)->implicitHeight(), 24.0);
    }

    void sectionTitle()
    {
        QVERIFY(m_ui->load("ZvSectionTitle { objectName: 't'; width: 400; title: 'Coordonnées'; icon: 'fa-solid fa-user'\n"
                           " action: Component { Rectangle { implicitWidth: 90; implicitHeight: 36 } } }"));
        QVERIFY(!item(u"sectionTitleSubtitle"_s)->isVisible());
        QQuickItem* text = item(u"sectionTitleText"_s);
        // The title starts after 32 for the icon and a gap of 12. Its width is what remains of 400
        // after those 44, the action's 90 and another gap of 12, which is 254.
        QCOMPARE(text->mapToItem(item(u"t"_s), QPointF()).x(), 32 + 12.0);
        QCOMPARE(text->width(), 400 - 44 - 90 - 12.0);
        QCOMPARE(item(u"t"_s)->implicitHeight(), 36 + 16.0);
    }

    void linkSpan()
    {
        const QString span = ZvFormLayout::linkSpan(u"conditions <générales> & co"_s);
        // The label is escaped once before it goes into the markup: otherwise "<générales>" would
        // be read as a tag and vanish from the text.
        QVERIFY(span.contains(u"conditions &lt;générales&gt; &amp; co"_s));
        QVERIFY(span.contains(u"color:#4f46e5"_s));
        QVERIFY(span.contains(u"underline"_s));
    }
};

ORVANTIS_TEST_MAIN(TestUiFormsLayout)
#include "tst_ui_forms_layout.moc"
