/*
 * Checks how a written figure such as 1 234,56 € is read into a value and a shape, rewritten for
 * the frames of a count, and shown by the stat and key-figure items; the period and filter buttons
 * are covered too. Parsing, frames and line layout are tested as plain calls, while the items are
 * loaded from QML text into a DisplayScene. init leaves motion on, so tests of a counting figure
 * poll for the text they expect, and those that need the end text at once reduce motion
 * themselves. One test steps the animation clock by hand to look at successive frames.
 */
#include "../display/display_scene.h"
#include "ui/components/buttons/zv_motion.h"
#include "ui/components/cards/zv_stat_number.h"

#include <QAnimationDriver>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

/** An animation clock that moves only when the test steps it. */
class SteppedAnimationDriver : public QAnimationDriver {
public:
    // Qt's animation timers read the time from here while the driver is installed, so real time
    // has no say in how far an animation is.
    [[nodiscard]] qint64 elapsed() const override { return m_time; }
    void step(qint64 ms)
    {
        // The time moves before advance(), which makes the running animations take up the new
        // elapsed(); the other way round each frame would lag one step behind.
        m_time += ms;
        advance();
    }

private:
    qint64 m_time = 0;
};

} // namespace

/** Display figures read and rewritten in their shape, the figure band's grid, and the key-figure cards. */
class TestUiCardsFigures : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

private Q_SLOTS:
    void init()
    {
        ZvMotion::instance()->setReduced(false);
        m_ui = std::make_unique<DisplayScene>();
    }
    void cleanup()
    {
        ZvMotion::instance()->setReduced(false);
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("euros") << u"1 234,56 €"_s << 1234.56 << 2 << u","_s << u" "_s << QString() << u" €"_s;
        // Without a decimal part the decimal separator is reported as a comma, as it is for every
        // whole figure below.
        QTest::newRow("percent") << u"12 %"_s << 12.0 << 0 << u","_s << QString() << QString() << u" %"_s;
        QTest::newRow("plus") << u"+3"_s << 3.0 << 0 << u","_s << QString() << u"+"_s << QString();
        // The value is a magnitude: the sign goes to the prefix, and so comes back unchanged when
        // a frame is written.
        QTest::newRow("minus") << u"-1 200 €"_s << 1200.0 << 0 << u","_s << u" "_s << u"-"_s << u" €"_s;
        // One separator followed by exactly three digits is read as grouping, so 1.234 is 1234,
        // while 1.5 and 1,5 have a decimal part.
        QTest::newRow("point thousands") << u"1.234"_s << 1234.0 << 0 << u","_s << u"."_s << QString() << QString();
        QTest::newRow("comma thousands") << u"1,234"_s << 1234.0 << 0 << u","_s << u","_s << QString() << QString();
        QTest::newRow("comma decimal") << u"1,5"_s << 1.5 << 1 << u","_s << QString() << QString() << QString();
        QTest::newRow("point decimal") << u"1.5"_s << 1.5 << 1 << u"."_s << QString() << QString() << QString();
        // The same rule turns 0,125 into 125. It is the one row that does not write itself back,
        // since 125 is too short to be grouped.
        QTest::newRow("three after one separator") << u"0,125"_s << 125.0 << 0 << u","_s << u","_s << QString() << QString();
        // With two kinds of separator the last one marks the decimals: the comma here, the point
        // in 12,000.50.
        QTest::newRow("european grouping") << u"1.234.567,89"_s << 1234567.89 << 2 << u","_s << u"."_s << QString() << QString();
        QTest::newRow("english grouping") << u"12,000.50"_s << 12000.5 << 2 << u"."_s << u","_s << QString() << QString();
        QTest::newRow("narrow no-break space") << u"12\u202F345 €"_s << 12345.0 << 0 << u","_s << u"\u202F"_s << QString() << u" €"_s;
        // A double holds whole numbers exactly up to 2^53, about 9.007 x 10^15, so any
        // fifteen-digit figure survives the round trip; sixteen digits are refused in
        // notAFigure_data.
        QTest::newRow("fifteen digits") << u"123456789012345"_s << 123456789012345.0 << 0 << u","_s << QString() << QString() << QString();
    }
    void parse()
    {
        QFETCH(QString, text);
        const std::optional<ZvStatNumber> n = ZvStatNumber::tryParse(text);
        QVERIFY(n);
        QTEST(n->value, "value");
        QTEST(n->decimals, "decimals");
        QTEST(n->decimalSeparator, "decimal");
        QTEST(n->thousandsSeparator, "thousands");
        QTEST(n->prefix, "prefix");
        QTEST(n->suffix, "suffix");
        // The reading writes its own value back as the text it came from.
        QCOMPARE(n->format(n->value), text == u"0,125"_s ? u"125"_s : text);
    }

    void notAFigure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("five decimals") << u"1,23456"_s;
        QTest::newRow("letters") << u"N/A"_s;
        QTest::newRow("two figures") << u"3/12"_s;
        QTest::newRow("sixteen digits") << u"1234567890123456"_s;
        QTest::newRow("empty") << QString();
    }
    void notAFigure()
    {
        QFETCH(QString, text);
        QVERIFY(!ZvStatNumber::tryParse(text));
        // A text that is no figure comes back as it is, whatever value the frame asks for.
        QCOMPARE(ZvStatNumbers::frame(text, 0.5), text);
    }

    void intermediateFrames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // 617.28 is half of 1234.56; below 1000 the group separator goes, but the two decimals and
        // the suffix stay.
        QTest::newRow("half way") << u"1 234,56 €"_s << 617.28 << u"617,28 €"_s;
        QTest::newRow("the end shows the text") << u"1 234,56 €"_s << 1234.56 << u"1 234,56 €"_s;
        QTest::newRow("sign kept") << u"-1 200 €"_s << 600.0 << u"-600 €"_s;
        QTest::newRow("below 1000 ungrouped") << u"1 200 €"_s << 999.0 << u"999 €"_s;
        QTest::newRow("1000 grouped") << u"5 000"_s << 1000.0 << u"1 000"_s;
        QTest::newRow("millions") << u"1.234.567,89"_s << 1000000.0 << u"1.000.000,00"_s;
        QTest::newRow("narrow space kept") << u"12\u202F345 €"_s << 4321.0 << u"4\u202F321 €"_s;
        QTest::newRow("thousands read counts to 125") << u"0,125"_s << 62.0 << u"62"_s;
        // At the end value the given text itself is shown. Formatting 125 would write 125, as
        // parse() expects, and the count would end on a text it was not given.
        QTest::newRow("0,125 ends as given") << u"0,125"_s << 125.0 << u"0,125"_s;
    }
    void intermediateFrames()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QTEST(ZvStatNumbers::frame(text, value), "shown");
    }

    void layout_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("1000 wide") << 1000.0 << 4 << QList<int> { 4 };
        // The test passes 230 as the least width of a cell: 700 / 230 gives 3 cells, and the
        // fourth goes to a second line. 400 has room for one, and 200, though narrower than a
        // cell, still gets one per line rather than none.
        QTest::newRow("700 wide") << 700.0 << 4 << QList<int> { 3, 1 };
        QTest::newRow("400 wide") << 400.0 << 4 << QList<int> { 1, 1, 1, 1 };
        QTest::newRow("200 wide") << 200.0 << 4 << QList<int> { 1, 1, 1, 1 };
        // There would be room for 21 cells, but the line holds no more than the columns there are.
        QTest::newRow("wider than the columns") << 5000.0 << 2 << QList<int> { 2 };
        QTest::newRow("two by two") << 480.0 << 4 << QList<int> { 2, 2 };
    }
    void layout()
    {
        QFETCH(qreal, width);
        QFETCH(int, count);
        QFETCH(QList<int>, lines);
        QList<int> cells;
        for (int line = 0; line < ZvStatLayout::lineCount(width, 230, count); ++line)
            cells << ZvStatLayout::cellsOnLine(width, 230, count, line);
        QCOMPARE(cells, lines);
    }

    void statBlockCells()
    {
        QVERIFY(m_ui->load("ZvStatBlock { objectName: 'b'; width: 480; columns: [\n"
                           " ZvStatColumn { label: 'Ventes'; valueText: '1 200 €'; rows: [ ZvStatRow { label: 'Payées'; valueText: '800 €' } ] },\n"
                           " ZvStatColumn { label: 'Achats'; valueText: '300 €'; note: 'Ce mois' },\n"
                           " ZvStatColumn { label: 'Banque'; valueText: '12 %' },\n"
                           " ZvStatColumn { label: 'TVA'; valueText: 'N/A' } ] }",
            600, 600));
        struct Cell {
            const char* name;
            bool left;
            bool top;
        };
        // Borders are drawn between cells, not around the block: left on the second cell of a
        // line, top on the second line. At 480 wide the four columns stand two by two.
        const Cell cells[] = { { "statCell0", false, false }, { "statCell1", true, false }, { "statCell2", false, true }, { "statCell3", true, true } };
        QQuickItem* first = m_ui->item(u"statCell0"_s);
        QVERIFY(first);
        for (const Cell& c : cells) {
            QQuickItem* cell = m_ui->item(QString::fromLatin1(c.name));
            QVERIFY2(cell, c.name);
            QCOMPARE(cell->width(), 240.0);
            QCOMPARE(DisplayScene::visualChild(cell, u"statCellLeftBorder"_s)->isVisible(), c.left);
            QCOMPARE(DisplayScene::visualChild(cell, u"statCellTopBorder"_s)->isVisible(), c.top);
        }
        // Cells of a line are as tall as the tallest (the first has a detail row, the second a note).
        QCOMPARE(m_ui->item(u"statCell1"_s)->height(), first->height());
        // Cell 2 has neither a detail row nor a note, so this shows that the first line really is
        // taller by its content and that the equal heights there are not a matter of course.
        QVERIFY(first->height() > m_ui->item(u"statCell2"_s)->implicitHeight());
    }

    void statBlockLastCellTakesTheLine()
    {
        QByteArrayList columns;
        for (int i = 0; i < 4; ++i)
            columns << "ZvStatColumn { label: 'C" + QByteArray::number(i) + "'; valueText: '1' }";
        QVERIFY(m_ui->load("ZvStatBlock { objectName: 'b'; width: 700; columns: [" + columns.join(',') + "] }", 800, 600));
        // Three cells share the first line; the fourth stands alone on the second and takes its
        // whole width instead of a third.
        QCOMPARE(m_ui->item(u"statCell0"_s)->width(), 700.0 / 3);
        QCOMPARE(m_ui->item(u"statCell3"_s)->width(), 700.0);
    }

    void skeletonNeverDrawsMoreCells()
    {
        QVERIFY(m_ui->load("ZvStatBlockSkeleton { objectName: 's'; width: 700 }", 800, 800));
        QVERIFY(m_ui->item(u"statSkeletonCell2"_s));
        // Cell 3 is the fourth and last: like the last cell of the real block it fills its line,
        // and no cell 4 is added to complete a line of three.
        QCOMPARE(m_ui->item(u"statSkeletonCell3"_s)->width(), 700.0);
        QVERIFY(!m_ui->item(u"statSkeletonCell4"_s));
    }

    void kpiValue_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("shown");
        QTest::newRow("numeric wins over the text") << QByteArray("valueText: '99 €'; numericValue: 4; formatter: (v) => v.toFixed(0) + ' docs'")
                                                    << u"4 docs"_s;
        // Without a formatter the number is written with a point and two decimals, not in the
        // shape a valueText would have.
        QTest::newRow("two decimals by default") << QByteArray("numericValue: 12.5") << u"12.50"_s;
        QTest::newRow("display text counted") << QByteArray("valueText: '1 234,56 €'") << u"1 234,56 €"_s;
        QTest::newRow("not a figure") << QByteArray("valueText: 'N/A'") << u"N/A"_s;
        // A figure not read is null: a dash, never 0 nor the text of an earlier read.
        QTest::newRow("not read") << QByteArray("numericValue: null") << u"—"_s;
        QTest::newRow("not read, with a text") << QByteArray("valueText: '12'; numericValue: null") << u"—"_s;
        // Zero is a figure that was read, so it must not fall into the dash kept for null.
        QTest::newRow("zero read") << QByteArray("numericValue: 0; formatter: (v) => String(v)") << u"0"_s;
    }
    void kpiValue()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, shown);
        QVERIFY(m_ui->load("ZvKpiCard { objectName: 'k'; width: 300; label: 'Factures'; " + fields + " }"));
        QQuickItem* value = m_ui->itemIn(u"k"_s, u"kpiValue"_s);
        QVERIFY(value);
        QTRY_COMPARE_WITH_TIMEOUT(value->property("shownText").toString(), shown, 3000);
    }

    /** On a narrow card nothing is cut: the label and subtitle wrap or shrink, the figure shrinks its type. */
    void kpiNeverCutsItsTexts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("phone card, long label") << 170 << u"Amortissement annuel"_s << u"12 345,67 €"_s;
        QTest::newRow("one long word") << 150 << u"Chiffre d'affaires"_s << u"490 051,80 €"_s;
        QTest::newRow("wide figure") << 160 << u"CA"_s << u"12 490 051,80 €"_s;
        // Four cards beside the open sidebar of a window 1024 wide.
        QTest::newRow("desktop's narrowest card") << 166 << u"Documents"_s << u"12"_s;
        QTest::newRow("roomy") << 320 << u"Chiffre d'affaires"_s << u"490 051,80 €"_s;
    }
    void kpiNeverCutsItsTexts()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        QFETCH(QString, value);
        // With motion reduced the figure stands at its final text, so the checks below measure
        // that text and not a shorter one on the way.
        ZvMotion::instance()->setReduced(true);
        // The apostrophe in Chiffre d'affaires is escaped, or it would end the single-quoted QML
        // string.
        QVERIFY(m_ui->load("ZvKpiCard { objectName: 'k'; width: " + QByteArray::number(width) + "; label: '" + label.toUtf8().replace('\'', "\\'")
            + "'; subtitle: '30 derniers jours'; valueText: '" + value.toUtf8() + "' }"));
        QQuickItem* figure = m_ui->itemIn(u"k"_s, u"figureText"_s);
        QTRY_COMPARE(figure->property("text").toString(), value);
        for (const QString& name : { u"kpiLabel"_s, u"kpiSubtitle"_s, u"figureText"_s }) {
            QQuickItem* text = m_ui->itemIn(u"k"_s, name);
            QVERIFY(text);
            QTRY_VERIFY2(!text->property("truncated").toBool(), qPrintable(name + u" is cut: "_s + text->property("text").toString()));
            // Within the card.
            QVERIFY2(text->mapToItem(m_ui->item(u"k"_s), QPointF(text->width(), 0)).x() <= width, qPrintable(name));
        }
        if (width >= 300) {
            // With room, the type keeps its size.
            QQuickItem* shown = m_ui->itemIn(u"k"_s, u"figureText"_s);
            // contentWidth is what is painted and implicitWidth what the text would take at its
            // full type size; if they agree, the type was not shrunk. The pixel of slack absorbs
            // rounding.
            QVERIFY(shown->property("contentWidth").toReal() >= shown->property("implicitWidth").toReal() - 1);
        }
    }

    /**
     * On a phone's card the count never cuts its figure: the digits are proportional, so on its way to "337 761,50 €"
     * the count shows texts wider than that one ("333 828,05 €"), and each of its frames is looked at.
     */
    void kpiCountNeverCutsItsFigure_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("counting"); // the text's property that says it counts
        // slice splits off the last six characters: 337761,50 becomes 337 and 761,50, written as
        // 337 761,50 €, the same end text as in the other row.
        QTest::newRow("numeric value") << QByteArray("numericValue: 337761.5; formatter: (v) => { const f = v.toFixed(2).replace('.', ',');"
                                                     " return (v >= 1000 ? f.slice(0, -6) + ' ' + f.slice(-6) : f) + ' €' }")
                                       << u"figureCount"_s << QByteArray("running");
        QTest::newRow("display text") << QByteArray("valueText: '337 761,50 €'") << u"figureText"_s << QByteArray("counting");
    }
    void kpiCountNeverCutsItsFigure()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, text);
        QFETCH(QByteArray, counting);
        // Installed before the load, so the count runs on this clock from its first frame; the
        // destructor takes the driver out again at the end of the test.
        SteppedAnimationDriver clock;
        clock.install();
        QVERIFY(m_ui->load("ZvKpiCard { objectName: 'k'; width: 181; label: 'Total actifs'; " + fields + " }"));
        QQuickItem* figure = m_ui->itemIn(u"k"_s, text);
        QVERIFY(figure);
        QQuickItem* value = m_ui->itemIn(u"k"_s, u"kpiValue"_s);
        // The count starts once the card is made, and runs 900 ms.
        QTRY_VERIFY(figure->property(counting.constData()).toBool());
        QStringList cut;
        // 250 steps of 4 ms cover 1000 ms, a little more than the count needs.
        for (int ms = 0; ms < 1000; ms += 4) {
            // The animation timers take a started animation in from the event queue.
            QCoreApplication::processEvents();
            clock.step(4);
            // The new text has to be laid out before truncated says anything about this frame.
            layOut(m_ui->scene().window());
            if (figure->property("truncated").toBool())
                cut.append(figure->property("text").toString());
        }
        // Shows that the count reached its end in the loop; an empty list of cut texts from a
        // count that stood still would prove nothing.
        QCOMPARE(value->property("shownText").toString(), u"337 761,50 €"_s);
        QVERIFY2(cut.isEmpty(), qPrintable(u"cut on the way: "_s + cut.join(u", "_s)));
    }

    /** The compact period button keeps its range whole when it is given less room than the range needs. */
    void compactPeriodNeverCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("natural") << 0;
        QTest::newRow("narrow") << 170;
    }
    void compactPeriodNeverCut()
    {
        QFETCH(int, width);
        QVERIFY(m_ui->load("ZvDateRangeButton { objectName: 'b'; compact: true; label: 'Période'; "
            + (width > 0 ? "width: " + QByteArray::number(width) : QByteArray()) + " }"));
        QQuickItem* period = m_ui->itemIn(u"b"_s, u"pillPeriod"_s);
        QVERIFY(period);
        // An empty text is never truncated, so the next check has a meaning only if there is a
        // text.
        QVERIFY(!period->property("text").toString().isEmpty());
        QTRY_VERIFY2(!period->property("truncated").toBool(), qPrintable(period->property("text").toString()));
        QQuickItem* button = m_ui->item(u"b"_s);
        QVERIFY(period->mapToItem(button, QPointF(period->width(), 0)).x() <= button->width());
    }

    void kpiCountsThroughIntermediateValues()
    {
        QVERIFY(m_ui->load("ZvKpiCard { objectName: 'k'; width: 300; label: 'CA'; valueText: '1 234,56 €' }"));
        QQuickItem* value = m_ui->itemIn(u"k"_s, u"kpiValue"_s);
        // On the way the figure keeps the text's shape: grouped by a space, two decimals after a comma.
        QTRY_VERIFY_WITH_TIMEOUT(value->property("shownText").toString().startsWith(u"1 "_s), 1500);
        // Caught above 1000, since the text starts with 1 and a space once it is grouped. A text
        // such as 1 107,32 € has 10 characters, with the comma at index 5.
        const QString midway = value->property("shownText").toString();
        QVERIFY2(midway.size() == 10 && midway.at(5) == u',' && midway.endsWith(u" €"_s), qPrintable(midway));
        QTRY_COMPARE_WITH_TIMEOUT(value->property("shownText").toString(), u"1 234,56 €"_s, 3000);
    }

    void reducedMotionShowsTheTextAtOnce()
    {
        ZvMotion::instance()->setReduced(true);
        QVERIFY(m_ui->load("ZvStatValue { objectName: 'v'; valueText: '1 234,56 €' }"));
        QCOMPARE(m_ui->item(u"v"_s)->property("text").toString(), u"1 234,56 €"_s);
    }

    void kpiAlertIsRedWhateverItsText_data()
    {
        QTest::addColumn<QString>("alert");
        QTest::newRow("overdue") << u"3 En retard"_s;
        // The text plays no part: a word for paid gets the same translucent red, alpha 0x8C, as an
        // overdue count.
        QTest::newRow("other") << u"Payé"_s;
    }
    void kpiAlertIsRedWhateverItsText()
    {
        QFETCH(QString, alert);
        QVERIFY(m_ui->load("ZvKpiCard { objectName: 'k'; width: 300; label: 'Factures'; valueText: '3'; alert: '" + alert.toUtf8() + "' }"));
        QQuickItem* badge = m_ui->itemIn(u"k"_s, u"kpiAlert"_s);
        QVERIFY(badge->isVisible());
        QCOMPARE(colorOf(DisplayScene::visualChild(badge, u"badgeBox"_s)), argb(0x8CEF4444));
        QCOMPARE(colorOf(DisplayScene::visualChild(badge, u"badgeText"_s)), QColor(Qt::white));
    }

    void filterButtonBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << false << QString();
        QTest::newRow("two") << 2 << true << u"2"_s;
        QTest::newRow("capped") << 120 << true << u"99+"_s;
    }
    void filterButtonBadge()
    {
        QFETCH(int, count);
        QFETCH(bool, badge);
        QVERIFY(m_ui->load("ZvFilterButton { objectName: 'f'; activeCount: " + QByteArray::number(count) + "; onTapped: taps++ }"));
        QQuickItem* bubble = m_ui->itemIn(u"f"_s, u"filterButtonCount"_s);
        QCOMPARE(bubble->isVisible(), badge);
        if (badge)
            QTEST(bubble->property("text").toString(), "text");
        QCOMPARE(m_ui->item(u"f"_s)->height(), 46.0);
        // The click lands at the centre of the button, and the scene's tap counter proves that
        // onTapped ran once, with or without the bubble.
        QTest::mouseClick(&m_ui->scene().window(), Qt::LeftButton, {}, centreOf(m_ui->item(u"f"_s)));
        QCOMPARE(m_ui->taps(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestUiCardsFigures)
#include "tst_ui_cards_figures.moc"
