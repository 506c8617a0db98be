/*
 * Checks the dashboard catalogue and the grid arithmetic against tables of written-out results.
 * Tiles are described in short text such as "a:3:120"; the helpers turn it into the types
 * DashboardGridMath takes and turn its answers back into text that can be compared whole. Qt Test
 * runs a slot with the suffix _data first, then calls the slot of the same name once per row, so
 * the names and types in addColumn must match those in QFETCH. Minimum spans come from
 * DashboardCatalog, so changing one there can change expected results here.
 */
#include "features/dashboard/dashboard_catalog.h"
#include "features/dashboard/dashboard_grid_math.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_dashboard_grid_math {

// "id:span" items; an id of one letter is a tile outside the catalogue (minimum 3).
QList<DashboardLayoutEntry> entriesOf(const QStringList& tiles)
{
    // "a:4" becomes id "a" with span 4. A text without a number would give span 0, as toInt
    // returns 0 on failure.
    QList<DashboardLayoutEntry> list;
    for (const QString& tileInfo : tiles)
        list.append({ tileInfo.section(u':', 0, 0), tileInfo.section(u':', 1).toInt(), false });
    return list;
}

// Keeps the order of the pairs, so the comparison in rebalance() also fixes the order of the
// answer: the neighbours that change come first, the requested tile last.
QStringList describe(const QList<std::pair<QString, int>>& map)
{
    QStringList out;
    for (const auto& [id, span] : map)
        out.append(id + u':' + QString::number(span));
    return out;
}

// Rows as "id:span:height …", rows split by " | ", a row ending in " !" shares one height.
QList<DashboardGridRow> gridRowsOf(const QString& described)
{
    QList<DashboardGridRow> rows;
    // The row text is a copy because the mark is chopped off it below. Skipping empty parts makes
    // an empty description yield no row at all, which the "no tile" cases need.
    for (QString text : described.split(u" | "_s, Qt::SkipEmptyParts)) {
        DashboardGridRow row;
        row.fillHeight = text.endsWith(u" !"_s);
        // Without this, the "!" would be read as one more tile, with span 0 and height 0.
        if (row.fillHeight)
            text.chop(2);
        // "b:3:200" gives id "b", span 3 and height 200.
        for (const QString& tile : text.split(u' ', Qt::SkipEmptyParts))
            row.tiles.append({ tile.section(u':', 0, 0), tile.section(u':', 1, 1).toInt(), tile.section(u':', 2, 2).toDouble() });
        rows.append(row);
    }
    return rows;
}

// "id x,y width height" for each place, "*" for a tile that keeps its own height.
QStringList describePlaces(const DashboardGridPlacement& placement)
{
    QStringList out;
    // A height below 0 means that the grid sets none; 0 is an ordinary height and is printed as a
    // number.
    for (const DashboardGridPlace& place : placement.places)
        out.append(u"%1 %2,%3 %4 %5"_s.arg(place.id).arg(place.x).arg(place.y).arg(place.width).arg(place.height < 0 ? u"*"_s : QString::number(place.height)));
    return out;
}

} // namespace tst_dashboard_grid_math

namespace gm = tst_dashboard_grid_math;

/** The dashboard's catalogue and the arithmetic of its 12-column grid. */
class TestDashboardGridMath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue()
    {
        const QList<DashboardWidgetSpec> widgets = DashboardCatalog::widgets();
        QCOMPARE(widgets.size(), 19);
        QCOMPARE(widgets.first().id, u"today-tasks"_s);
        QCOMPARE(widgets.last().id, u"additional"_s);
        // Has to change together with the count above when a tile is added or removed.
        QCOMPARE(DashboardCatalog::byId().size(), 19);
        QCOMPARE(DashboardCatalog::of(u"charts"_s)->minSpan, 6);
        QCOMPARE(DashboardCatalog::of(u"stat-vat"_s)->kind, DashboardWidgetKind::statCard);
        QCOMPARE(DashboardCatalog::of(u"stats-overview"_s)->kind, DashboardWidgetKind::overview);
        QCOMPARE(DashboardCatalog::of(u"agenda-events"_s)->icon, ZvGlyph::fa(ZvGlyph::FaRegular, 0xF073));
        // Ids match whole: "stats" finds nothing although "stats-overview" exists. An unknown id
        // gives a result that tests false, so it must be checked before it is dereferenced.
        QVERIFY(!DashboardCatalog::of(u"stats"_s));
        // An id outside the catalogue falls back to 3, which lets the other tests use one-letter
        // tiles.
        QCOMPARE(DashboardCatalog::minSpan(u"nope"_s), 3);
        QCOMPARE(DashboardCatalog::minSpan(u"bank-link"_s), 4);
    }

    void rows_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<QStringList>("expected");
        // Rows fill from left to right in the given order: 3 + 3 + 3 + 3 = 12 closes the first
        // row, e takes a row alone, 4 + 4 + 4 closes the third, and i is left over.
        QTest::newRow("mixed") << QStringList { u"a:3"_s, u"b:3"_s, u"c:3"_s, u"d:3"_s, u"e:12"_s, u"f:4"_s, u"g:4"_s, u"h:4"_s, u"i:6"_s }
                               << QStringList { u"a b c d"_s, u"e"_s, u"f g h"_s, u"i"_s };
        QTest::newRow("empty") << QStringList {} << QStringList {};
        // 8 + 6 = 14 is over 12, so b moves down, where 6 + 6 = 12 just fits. The 4 columns beside
        // a stay empty.
        QTest::newRow("overflow starts a row") << QStringList { u"a:8"_s, u"b:6"_s, u"c:6"_s } << QStringList { u"a"_s, u"b c"_s };
        // A tile that can fit in no row is still placed, alone, and its neighbours do not join it.
        QTest::newRow("wider than 12 alone") << QStringList { u"a:3"_s, u"b:13"_s, u"c:3"_s } << QStringList { u"a"_s, u"b"_s, u"c"_s };
    }
    void rows()
    {
        QFETCH(QStringList, spans);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const auto& row : DashboardGridMath::rows(gm::entriesOf(spans))) {
            QStringList ids;
            for (const auto& entry : row)
                ids.append(entry.id);
            got.append(ids.join(u' '));
        }
        QCOMPARE(got, expected);
    }

    // Tile sizes × grid widths → places; the key-figure rows share their tallest height, the narrow grid stacks.
    void place_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("gap");
        QTest::addColumn<bool>("multiColumn");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<qreal>("height");
        // One column is (1240 − 11 × 20) / 12 = 85 wide, so span 3 is 3 × 85 + 2 × 20 = 295, and
        // the next tile starts one gap later, at 315. The "!" gives all four tiles the tallest
        // height, 200.
        QTest::newRow("shared row of four quarters") << u"a:3:120 b:3:200 c:3:150 d:3:90 !"_s << 1240.0 << 20.0 << true
                                                     << QStringList { u"a 0,0 295 200"_s, u"b 315,0 295 200"_s, u"c 630,0 295 200"_s, u"d 945,0 295 200"_s }
                                                     << 200.0;
        // The second row starts at 180 + 20 = 200, below the tallest tile, and the total is 200 +
        // 60 = 260, with no gap after the last row.
        QTest::newRow("own heights, next row below the tallest")
            << u"x:4:100 y:4:180 z:4:50 | w:12:60"_s << 1240.0 << 20.0 << true
            << QStringList { u"x 0,0 400 *"_s, u"y 420,0 400 *"_s, u"z 840,0 400 *"_s, u"w 0,200 1240 *"_s } << 260.0;
        // The gap enters the column width too: (1000 − 110) / 12 × 6 + 5 × 10 = 495.
        QTest::newRow("halves with a small gap") << u"a:6:40 b:6:30"_s << 1000.0 << 10.0 << true << QStringList { u"a 0,0 495 *"_s, u"b 505,0 495 *"_s }
                                                 << 40.0;
        // Tiles are not stretched to fill a row: span 8 stays at 8 × 85 + 7 × 20 = 820.
        QTest::newRow("short row left open") << u"a:8:50 | b:4:70"_s << 1240.0 << 20.0 << true << QStringList { u"a 0,0 820 *"_s, u"b 0,70 400 *"_s } << 140.0;
        // Without multiple columns, spans and the "!" are ignored. Each tile starts a gap below
        // the previous one: 120 + 20 = 140, then 140 + 200 + 20 = 360, and 360 + 80 gives the
        // total of 440.
        QTest::newRow("narrow stacks at full width, no shared height")
            << u"a:3:120 b:3:200 ! | c:12:80"_s << 700.0 << 20.0 << false << QStringList { u"a 0,0 700 *"_s, u"b 0,140 700 *"_s, u"c 0,360 700 *"_s } << 440.0;
        // With height 0 the first tile still pushes the next one down by the gap of 16, so the
        // total is 16 + 50 = 66.
        QTest::newRow("a card not built yet still has its gap")
            << u"a:12:0 | b:12:50"_s << 390.0 << 16.0 << false << QStringList { u"a 0,0 390 *"_s, u"b 0,16 390 *"_s } << 66.0;
        // No tile means height 0; a formula that subtracts a last gap has to avoid going negative
        // here.
        QTest::newRow("no tile") << QString() << 1240.0 << 20.0 << true << QStringList {} << 0.0;
        QTest::newRow("no tile, narrow") << QString() << 390.0 << 20.0 << false << QStringList {} << 0.0;
    }
    void place()
    {
        QFETCH(QString, rows);
        QFETCH(qreal, width);
        QFETCH(qreal, gap);
        QFETCH(bool, multiColumn);
        QFETCH(QStringList, places);
        QFETCH(qreal, height);
        const DashboardGridPlacement placement = DashboardGridMath::place(gm::gridRowsOf(rows), width, gap, multiColumn);
        QCOMPARE(gm::describePlaces(placement), places);
        QCOMPARE(placement.height, height);
    }

    void rebalance_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("requested");
        QTest::addColumn<QStringList>("expected");
        // b asks for 4 more in a full row. Its neighbours stand at 4 with a minimum of 3, so they
        // give one each and b gets 6 instead of 8.
        QTest::newRow("neighbours give one each") << QStringList { u"a:4"_s, u"b:4"_s, u"c:4"_s } << u"b"_s << 8
                                                  << QStringList { u"c:3"_s, u"a:3"_s, u"b:6"_s };
        // The row uses 8 of 12 columns, so the 4 free ones cover the request and a is not touched.
        QTest::newRow("free columns") << QStringList { u"a:4"_s, u"b:4"_s } << u"b"_s << 8 << QStringList { u"b:8"_s };
        // In a full row the freed columns go to a neighbour, so the row stays at 12: b gives up 2
        // and a grows from 6 to 8.
        QTest::newRow("last shrinks, left gains") << QStringList { u"a:6"_s, u"b:6"_s } << u"b"_s << 4 << QStringList { u"a:8"_s, u"b:4"_s };
        QTest::newRow("first shrinks, right gains") << QStringList { u"a:6"_s, u"b:6"_s } << u"a"_s << 4 << QStringList { u"b:8"_s, u"a:4"_s };
        // With 4 columns already free, shrinking b hands nothing to a.
        QTest::newRow("row not full") << QStringList { u"a:4"_s, u"b:4"_s } << u"b"_s << 3 << QStringList { u"b:3"_s };
        // Four tiles at their minimum fill the row, so the answer repeats the present span instead
        // of the requested 12.
        QTest::newRow("nobody can give") << QStringList { u"a:3"_s, u"b:3"_s, u"c:3"_s, u"d:3"_s } << u"a"_s << 12 << QStringList { u"a:3"_s };
        // b is in no row, so there is nothing to balance and the requested span comes back alone.
        QTest::newRow("not visible") << QStringList { u"a:6"_s, u"c:6"_s } << u"b"_s << 8 << QStringList { u"b:8"_s };
        QTest::newRow("same span") << QStringList { u"a:6"_s, u"b:6"_s } << u"a"_s << 6 << QStringList { u"a:6"_s };
        QTest::newRow("below minimum raised") << QStringList { u"charts:12"_s } << u"charts"_s << 4 << QStringList { u"charts:6"_s };
        QTest::newRow("above 12 cut") << QStringList { u"a:4"_s } << u"a"_s << 20 << QStringList { u"a:12"_s };
        // charts may not go below 6, so a gains nothing even though its neighbour is as wide as
        // itself.
        QTest::newRow("donor at its minimum") << QStringList { u"charts:6"_s, u"a:6"_s } << u"a"_s << 8 << QStringList { u"a:6"_s };
        // Only tiles in the same row give: b drops by 2, while a, with 12 columns in the row
        // above, keeps them.
        QTest::newRow("second row") << QStringList { u"a:12"_s, u"b:6"_s, u"c:6"_s } << u"c"_s << 8 << QStringList { u"b:4"_s, u"c:8"_s };
    }
    void rebalance()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, id);
        QFETCH(int, requested);
        QFETCH(QStringList, expected);
        const auto entries = gm::entriesOf(row);
        const auto map = DashboardGridMath::rebalance(entries, id, requested);
        QCOMPARE(gm::describe(map), expected);
        // Applied, no span leaves its bounds and the tile's row still fits.
        QList<DashboardLayoutEntry> applied = entries;
        for (const auto& [tile, span] : map) {
            QVERIFY(span >= DashboardCatalog::minSpan(tile) && span <= 12);
            // A tile missing from the entries, as in "not visible", matches nothing here and
            // leaves the layout unchanged.
            for (auto& entry : applied) {
                if (entry.id == tile)
                    entry.span = span;
            }
        }
        for (const auto& cut : DashboardGridMath::rows(applied)) {
            int sum = 0;
            for (const auto& entry : cut)
                sum += entry.span;
            QVERIFY(sum <= 12 || cut.size() == 1);
        }
    }

    void spanLabel_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("label");
        QTest::newRow("3") << 3 << u"1/4"_s;
        QTest::newRow("4") << 4 << u"1/3"_s;
        // 5/12 and 7/12 cannot be reduced; the other spans print as the reduced fraction of 12.
        QTest::newRow("5") << 5 << u"5/12"_s;
        QTest::newRow("6") << 6 << u"1/2"_s;
        QTest::newRow("7") << 7 << u"7/12"_s;
        QTest::newRow("8") << 8 << u"2/3"_s;
        QTest::newRow("12") << 12 << u"1/1"_s;
        // Spans over 12 are labelled as the full width.
        QTest::newRow("13") << 13 << u"1/1"_s;
    }
    void spanLabel()
    {
        QFETCH(int, span);
        QFETCH(QString, label);
        QCOMPARE(DashboardGridMath::spanLabel(span), label);
    }

    void menuWidths()
    {
        // The braced list is in parentheses because its commas would otherwise split the macro's
        // arguments. The menu starts at 4 even for tiles that step() can take down to 3.
        QCOMPARE(DashboardGridMath::menuWidths(u"stat-ca"_s), (QList<int> { 4, 6, 8, 12 }));
        // The minimum of 6 removes the 4 from the common list.
        QCOMPARE(DashboardGridMath::menuWidths(u"charts"_s), (QList<int> { 6, 8, 12 }));
        QCOMPARE(DashboardGridMath::menuWidths(u"bank-link"_s), (QList<int> { 4, 6, 8, 12 }));
        QCOMPARE(DashboardGridMath::menuWidths(u"nope"_s), (QList<int> { 4, 6, 8, 12 }));
    }

    void step_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("3 up") << u"stat-ca"_s << 3 << 1 << 4;
        QTest::newRow("4 up") << u"stat-ca"_s << 4 << 1 << 6;
        QTest::newRow("6 up") << u"stat-ca"_s << 6 << 1 << 8;
        QTest::newRow("8 up") << u"stat-ca"_s << 8 << 1 << 12;
        // The widths form a ladder of 3, 4, 6, 8 and 12, and a step beyond either end stays where
        // it is.
        QTest::newRow("12 up") << u"stat-ca"_s << 12 << 1 << 12;
        QTest::newRow("12 down") << u"stat-ca"_s << 12 << -1 << 8;
        QTest::newRow("8 down") << u"stat-ca"_s << 8 << -1 << 6;
        QTest::newRow("6 down") << u"stat-ca"_s << 6 << -1 << 4;
        QTest::newRow("4 down") << u"stat-ca"_s << 4 << -1 << 3;
        QTest::newRow("3 down") << u"stat-ca"_s << 3 << -1 << 3;
        // The tile's minimum ends the ladder early: 3 is a step for stat-ca but not here.
        QTest::newRow("4 down, minimum 4") << u"bank-link"_s << 4 << -1 << 4;
        QTest::newRow("6 down, minimum 6") << u"charts"_s << 6 << -1 << 6;
        // A span between two steps counts as the next one above before it moves: 5 counts as 6, so
        // up gives 8 and down gives 4. In the same way 7 counts as 8, and 14 as 12.
        QTest::newRow("5 up") << u"stat-ca"_s << 5 << 1 << 8;
        QTest::newRow("5 down") << u"stat-ca"_s << 5 << -1 << 4;
        QTest::newRow("7 up") << u"stat-ca"_s << 7 << 1 << 12;
        QTest::newRow("7 down") << u"stat-ca"_s << 7 << -1 << 6;
        QTest::newRow("above 12 down") << u"stat-ca"_s << 14 << -1 << 8;
        QTest::newRow("outside catalogue") << u"nope"_s << 4 << -1 << 3;
    }
    void step()
    {
        QFETCH(QString, id);
        QFETCH(int, span);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QCOMPARE(DashboardGridMath::step(id, span, delta), expected);
    }

    void resizedSpan_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("start");
        QTest::addColumn<qreal>("pitches");
        QTest::addColumn<int>("expected");
        // The drag is rounded to whole columns before it is added: 1.4 becomes 1 and 1.5 becomes
        // 2.
        QTest::newRow("1.4 pitches") << u"best-seller"_s << 4 << 1.4 << 5;
        QTest::newRow("1.5 pitches") << u"best-seller"_s << 4 << 1.5 << 6;
        // Halves round away from zero, so −1.5 becomes −2 and 8 goes to 6, mirroring the drag to
        // the right.
        QTest::newRow("-1.5 pitches") << u"best-seller"_s << 8 << -1.5 << 6;
        QTest::newRow("-0.4 pitches") << u"best-seller"_s << 8 << -0.4 << 8;
        // 12 − 40 is far below zero and is raised to the minimum of charts, 6; the drag to the
        // right is cut at 12.
        QTest::newRow("far left") << u"charts"_s << 12 << -40.0 << 6;
        QTest::newRow("far right") << u"best-seller"_s << 4 << 40.0 << 12;
    }
    void resizedSpan()
    {
        QFETCH(QString, id);
        QFETCH(int, start);
        QFETCH(qreal, pitches);
        QFETCH(int, expected);
        const qreal gridWidth = 1160;
        // One pitch is a column plus its gap: (1160 + 20) / 12, about 98.3 pixels. The table
        // counts in pitches and this turns them into the pixel distance the function takes, so the
        // 20 must match the gap it uses.
        QCOMPARE(DashboardGridMath::resizedSpan(id, start, pitches * (gridWidth + 20) / 12, gridWidth), expected);
    }

    void tileWidth()
    {
        // Twelve columns of a 1240 grid are 1240; four of them (1240 − 220) / 12 × 4 + 60.
        QCOMPARE(DashboardCatalogQml::tileWidth(1240, 12), 1240.0);
        // This is 400, the same width place() gives a span of 4 at a gap of 20, so both
        // calculations have to stay in step.
        QCOMPARE(DashboardCatalogQml::tileWidth(1240, 4), (1240.0 - 220) / 12 * 4 + 60);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestDashboardGridMath)
#include "tst_dashboard_grid_math.moc"
