/*
 * Checks the calendar's grid arithmetic with tables of inputs and expected results: pieces of
 * events in a day column, taps, drags, month cells, cell capacity and order, drops and the year
 * layout. The functions are called directly, with no view and no backend. The *_data slots fill
 * the rows and the slot of the same name fetches and compares them, so the values in a row must
 * follow the order of its addColumn calls. The environment is pinned first because the expected
 * times depend on the time zone, above all on 31 March and 27 October 2024, when the clocks
 * change.
 */
#include "calendar_fixture.h"
#include "features/calendar/agenda_grid_math.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;
using namespace AgendaGridMath;

namespace CalendarGridTest {

/** A piece as the tables give it: start minute, length, sub-column, columns, starts here, ends here. */
struct Placed {
    // Minutes count from the day's midnight on the wall clock, so 09:00 is 540. The fields stand
    // in the order in which the tables and placed() fill them by braces.
    double start;
    double length;
    int column;
    int columns;
    bool startsHere;
    bool endsHere;
    // QCOMPARE on lists of pieces needs this. The doubles are compared exactly, which suits the
    // whole minutes in the tables.
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Reduces each Seg to the fields under test and does not sort, so the tables also fix the order in
// which dayPieces() returns them.
QList<Placed> placed(const QList<AgendaEvent>& events, const QDate& day)
{
    QList<Placed> out;
    for (const Seg& seg : dayPieces(events, day))
        out.append({ seg.startMinute, seg.durationMinutes, seg.column, seg.columnCount, seg.startsHere, seg.endsHere });
    return out;
}

// Qt Test finds this through the argument's namespace and prints the pieces when a comparison
// fails. It frees the text with delete[], hence qstrdup.
char* toString(const Placed& p)
{
    return qstrdup(qPrintable(u"{%1 +%2 col %3/%4 %5%6}"_s.arg(p.start).arg(p.length).arg(p.column).arg(p.columns).arg(p.startsHere).arg(p.endsHere)));
}

}

// Lets a table column carry the type. The macro has to stand outside CalendarGridTest, which is
// why the name is written in full.
Q_DECLARE_METATYPE(CalendarGridTest::Placed)

/** The time grid's pieces and overlap groups, its taps and drags, and the month and year grids. */
class TestCalendarGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pinTestEnvironment(); }

    void pieces_data()
    {
        using CalendarGridTest::Placed;
        QTest::addColumn<QList<AgendaEvent>>("events");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<Placed>>("expected");
        const QDate mar5(2024, 3, 5);
        QTest::newRow("09:00-10:00") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 10)) } << mar5
                                     << QList<Placed> { { 540, 60, 0, 1, true, true } };
        // Length has a floor of 15 minutes, so that a very short event still gets a usable block.
        QTest::newRow("5 minutes count as 15") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 9, 5)) } << mar5
                                               << QList<Placed> { { 540, 15, 0, 1, true, true } };
        QTest::newRow("no end: 30 minutes") << QList { timed(1, local(2024, 3, 5, 9)) } << mar5 << QList<Placed> { { 540, 30, 0, 1, true, true } };
        QTest::newRow("end before start: 30 minutes") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 8)) } << mar5
                                                      << QList<Placed> { { 540, 30, 0, 1, true, true } };
        // The first ends at 600 and the second starts at 600. Sharing a boundary is no overlap, so
        // each keeps the full width: column 0 of 1.
        QTest::newRow("touching events") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 10)),
            timed(2, local(2024, 3, 5, 10), local(2024, 3, 5, 11)) }
                                         << mar5 << QList<Placed> { { 540, 60, 0, 1, true, true }, { 600, 60, 0, 1, true, true } };
        // 540 to 600 and 570 to 630 share half an hour, so both are told of two columns.
        QTest::newRow("overlapping halves") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 10)),
            timed(2, local(2024, 3, 5, 9, 30), local(2024, 3, 5, 10, 30)) }
                                            << mar5 << QList<Placed> { { 540, 60, 0, 2, true, true }, { 570, 60, 1, 2, true, true } };
        // Event 3 starts at 600, just as event 2 ends, and takes over its sub-column. Three events
        // thus need only two columns, and the long one beside them counts two as well.
        QTest::newRow("a sub-column reused") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 11)),
            timed(2, local(2024, 3, 5, 9, 30), local(2024, 3, 5, 10)), timed(3, local(2024, 3, 5, 10), local(2024, 3, 5, 10, 30)) }
                                             << mar5
                                             << QList<Placed> { { 540, 120, 0, 2, true, true }, { 570, 30, 1, 2, true, true }, { 600, 30, 1, 2, true, true } };
        // Both start at 540. The two-hour event is given second but comes out first, in column 0.
        QTest::newRow("longer first on equal starts") << QList { timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 9, 30)),
            timed(2, local(2024, 3, 5, 9), local(2024, 3, 5, 11)) }
                                                      << mar5 << QList<Placed> { { 540, 120, 0, 2, true, true }, { 540, 30, 1, 2, true, true } };
        // Cut at midnight: 22:00 is minute 1320 and leaves 120 minutes on the first day, then 0 to
        // 120 on the second. The flags tell which piece holds the real start and which the real
        // end.
        const AgendaEvent overnight = timed(1, local(2024, 3, 5, 22), local(2024, 3, 6, 2));
        QTest::newRow("overnight, first day") << QList { overnight } << mar5 << QList<Placed> { { 1320, 120, 0, 1, true, false } };
        QTest::newRow("overnight, second day") << QList { overnight } << QDate(2024, 3, 6) << QList<Placed> { { 0, 120, 0, 1, false, true } };
        QTest::newRow("all-day left out") << QList { allDay(1, mar5, mar5.addDays(1)) } << mar5 << QList<Placed> {};
        // On the days the clocks change, blocks sit on the lines of their wall clock.
        QTest::newRow("spring Sunday 14:00") << QList { timed(1, local(2024, 3, 31, 14), local(2024, 3, 31, 15)) } << QDate(2024, 3, 31)
                                             << QList<Placed> { { 840, 60, 0, 1, true, true } };
        // Only two hours pass between these times, yet the block is 180 minutes long because it
        // follows the hour lines.
        QTest::newRow("spring Sunday 01:00-04:00") << QList { timed(1, local(2024, 3, 31, 1), local(2024, 3, 31, 4)) } << QDate(2024, 3, 31)
                                                   << QList<Placed> { { 60, 180, 0, 1, true, true } };
        // Given in UTC because 02:30 happens twice that night and a local time alone could not say
        // which one is meant.
        const QDateTime firstHalfPast = QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC); // 02:30 summer time
        const QDateTime secondHalfPast = QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC); // 02:30 winter time
        // An hour apart in real time, both fall on minute 150 of the wall clock, so they are
        // placed side by side instead of on top of each other.
        QTest::newRow("autumn Sunday, both 02:30s") << QList { timed(1, firstHalfPast, firstHalfPast.addSecs(900)),
            timed(2, secondHalfPast, secondHalfPast.addSecs(900)) }
                                                    << QDate(2024, 10, 27) << QList<Placed> { { 150, 15, 0, 2, true, true }, { 150, 15, 1, 2, true, true } };
    }
    void pieces()
    {
        QFETCH(QList<AgendaEvent>, events);
        QFETCH(QDate, day);
        QFETCH(QList<CalendarGridTest::Placed>, expected);
        QCOMPARE(CalendarGridTest::placed(events, day), expected);
    }

    void taps_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("y");
        QTest::addColumn<QDateTime>("start");
        // An hour is 72 px high and a tap takes the hour it falls in: 100 / 72 is 1.39, so 01:00.
        QTest::newRow("y 100") << QDate(2024, 3, 5) << 100.0 << local(2024, 3, 5, 1);
        QTest::newRow("top") << QDate(2024, 3, 5) << 0.0 << local(2024, 3, 5);
        // Row 14 must mean 14:00 on the clock, although only 13 hours have passed since midnight
        // on this day.
        QTest::newRow("spring Sunday 14:00 row") << QDate(2024, 3, 31) << 14 * 72.0 + 5 << local(2024, 3, 31, 14);
        // 184 px lies in the row for 02:00, an hour that does not exist on this day; the start
        // moves to 03:00.
        QTest::newRow("spring Sunday missing hour") << QDate(2024, 3, 31) << 2 * 72.0 + 40 << local(2024, 3, 31, 3);
    }
    void taps()
    {
        QFETCH(QDate, day);
        QFETCH(double, y);
        QFETCH(QDateTime, start);
        QCOMPARE(tapStart(day, y), start);
    }

    void drags_data()
    {
        QTest::addColumn<AgendaEvent>("event");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        const AgendaEvent hour = timed(1, local(2024, 3, 5, 10), local(2024, 3, 5, 11));
        const AgendaEvent half = timed(1, local(2024, 3, 5, 10), local(2024, 3, 5, 10, 30));
        // The mode travels as an int to match its column, and drags() turns it back into a
        // DragMode.
        const int move = int(DragMode::Move);
        const int top = int(DragMode::Top);
        const int bottom = int(DragMode::Bottom);
        // An invalid start in a row means that no result is expected. 8 px is 6.7 minutes, which
        // rounds to no quarter at all.
        QTest::newRow("8 px saves nothing") << hour << move << 0.0 << 8.0 << 7 << QDateTime() << QDateTime();
        // 18 px make a quarter of an hour, so 9 px is exactly half of one and rounds up.
        QTest::newRow("9 px: a quarter") << hour << move << 0.0 << 9.0 << 7 << local(2024, 3, 5, 10, 15) << local(2024, 3, 5, 11, 15);
        QTest::newRow("90 px down") << hour << move << 0.0 << 90.0 << 7 << local(2024, 3, 5, 11, 15) << local(2024, 3, 5, 12, 15);
        // Columns are 100 px wide in drags(): 1.6 columns round to two days, and 36 px up is 30
        // minutes earlier.
        QTest::newRow("1.6 days right, 36 px up") << hour << move << 160.0 << -36.0 << 7 << local(2024, 3, 7, 9, 30) << local(2024, 3, 7, 10, 30);
        QTest::newRow("day view ignores dx") << hour << move << 160.0 << -36.0 << 1 << local(2024, 3, 5, 9, 30) << local(2024, 3, 5, 10, 30);
        // 0.2 of a column and 2.5 minutes both round to nothing, so there is nothing to save.
        QTest::newRow("back where it began") << hour << move << 20.0 << 3.0 << 7 << QDateTime() << QDateTime();
        // An hour up would put the end at 09:30, before the start. It is held at 15 minutes after
        // the start instead; the row below does the same for the top edge.
        QTest::newRow("bottom 72 px up") << half << bottom << 0.0 << -72.0 << 7 << local(2024, 3, 5, 10) << local(2024, 3, 5, 10, 15);
        QTest::newRow("top 72 px down") << half << top << 0.0 << 72.0 << 7 << local(2024, 3, 5, 10, 15) << local(2024, 3, 5, 10, 30);
        // A missing end counts as 30 minutes after the start, so a quarter more gives 10:45.
        QTest::newRow("bottom of no end") << timed(1, local(2024, 3, 5, 10)) << bottom << 0.0 << 18.0 << 7 << local(2024, 3, 5, 10)
                                          << local(2024, 3, 5, 10, 45);
        // The distance is rounded to quarters, not the resulting time: 10:20 less 15 minutes is
        // 10:05. That is still after the start, so the 15-minute limit does not step in.
        QTest::newRow("bottom to 10:05") << timed(1, local(2024, 3, 5, 10), local(2024, 3, 5, 10, 20)) << bottom << 0.0 << -18.0 << 7 << local(2024, 3, 5, 10)
                                         << local(2024, 3, 5, 10, 5);
        // The drag works from the stored end: 09:00 plus 30 minutes is 09:30, still before 10:00,
        // so the end becomes 10:15.
        QTest::newRow("stored end before start") << timed(1, local(2024, 3, 5, 10), local(2024, 3, 5, 9)) << bottom << 0.0 << 36.0 << 7 << local(2024, 3, 5, 10)
                                                 << local(2024, 3, 5, 10, 15);
        // A wall clock the change to summer time skips lands on the first minute after it.
        QTest::newRow("into the missing hour") << timed(1, local(2024, 3, 31, 1), local(2024, 3, 31, 1, 30)) << move << 0.0 << 90.0 << 1
                                               << local(2024, 3, 31, 3) << local(2024, 3, 31, 3, 0);
        QTest::newRow("spring Sunday keeps wall clocks")
            << timed(1, local(2024, 3, 31, 1), local(2024, 3, 31, 4)) << move << 0.0 << 72.0 * 10 << 1 << local(2024, 3, 31, 11) << local(2024, 3, 31, 14);
    }
    void drags()
    {
        QFETCH(AgendaEvent, event);
        QFETCH(int, mode);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(int, dayCount);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        const std::optional<DragResult> result = dragOutcome(event, DragMode(mode), dx, dy, 100.0, dayCount);
        // Presence is compared first, so a drag that should save nothing fails here if it returns
        // a result.
        QCOMPARE(result.has_value(), start.isValid());
        if (result) {
            QCOMPARE(result->start, start);
            QCOMPARE(result->end, end);
        }
    }

    void monthGrid()
    {
        // April 2024 begins on a Monday, September 2024 on a Sunday.
        QList<QDate> cells = monthCells(QDate(2024, 4, 1));
        // Six full weeks from a Monday, whatever the month's length. September 2024 therefore runs
        // from 26 August to 6 October.
        QCOMPARE(cells.size(), 42);
        QCOMPARE(cells.first(), QDate(2024, 4, 1));
        cells = monthCells(QDate(2024, 9, 1));
        QCOMPARE(cells.first(), QDate(2024, 8, 26));
        QCOMPARE(cells.last(), QDate(2024, 10, 6));
    }

    void capacity_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("hidden");
        QTest::newRow("100 px, three events") << 100.0 << false << false << 3 << 3 << 0;
        // Three events fit in 100 px, but with a fourth only two are shown and two are counted as
        // hidden. Shown and hidden add up to the number of events in each row here.
        QTest::newRow("100 px, four events") << 100.0 << false << false << 4 << 2 << 2;
        QTest::newRow("today 100 px, three") << 100.0 << true << false << 3 << 1 << 2;
        QTest::newRow("no room, one event") << 40.0 << false << false << 1 << 0 << 1;
        // Height stops helping: at 400 px, five events still show only two.
        QTest::newRow("tall cell keeps 3") << 400.0 << false << false << 5 << 2 << 3;
        QTest::newRow("compact 60 px") << 60.0 << false << true << 3 << 1 << 2;
    }
    void capacity()
    {
        QFETCH(double, height);
        QFETCH(bool, today);
        QFETCH(bool, compact);
        QFETCH(int, events);
        const CellFit fit = cellFit(height, today, compact, events);
        QFETCH(int, shown);
        QCOMPARE(fit.shown, shown);
        QFETCH(int, hidden);
        QCOMPARE(fit.hidden, hidden);
    }

    void cellOrder()
    {
        // Begun the evening before, this one goes ahead of even the all-day event in the cell of 6
        // March.
        const AgendaEvent overnight = timed(1, local(2024, 3, 5, 22), local(2024, 3, 6, 1), u"Nuit"_s);
        const AgendaEvent early = timed(2, local(2024, 3, 6, 8), local(2024, 3, 6, 9), u"Tôt"_s);
        const AgendaEvent nineB = timed(3, local(2024, 3, 6, 9), local(2024, 3, 6, 10), u"b"_s);
        const AgendaEvent nineA = timed(4, local(2024, 3, 6, 9), local(2024, 3, 6, 10), u"B"_s);
        const AgendaEvent closed = allDay(5, QDate(2024, 3, 6), QDate(2024, 3, 7));
        // The list holds pointers to the locals above and is sorted in place, so the comparison is
        // by identity. Both 09:00 events differ only in the case of their title: "B" comes first
        // although it is passed in after "b".
        QList<const AgendaEvent*> list { &nineB, &early, &nineA, &closed, &overnight };
        sortForCell(list);
        QCOMPARE(list, (QList<const AgendaEvent*> { &overnight, &closed, &early, &nineA, &nineB }));
    }

    void dropDays_data()
    {
        QTest::addColumn<AgendaEvent>("event");
        QTest::addColumn<QDate>("cell");
        QTest::addColumn<int>("days");
        QTest::newRow("10 to 12 March") << timed(1, local(2024, 3, 10, 14), local(2024, 3, 10, 15)) << QDate(2024, 3, 12) << 2;
        QTest::newRow("same day") << timed(1, local(2024, 3, 10, 14)) << QDate(2024, 3, 10) << 0;
        QTest::newRow("earlier") << timed(1, local(2024, 3, 10, 14)) << QDate(2024, 3, 8) << -2;
        // 00:30 on the day after the spring change is less than 24 hours after 23:45 of the day before.
        QTest::newRow("over the spring change") << timed(1, local(2024, 3, 30, 23, 45)) << QDate(2024, 4, 1) << 2;
        QTest::newRow("over the autumn change") << timed(1, local(2024, 10, 26, 0, 15)) << QDate(2024, 10, 28) << 2;
    }
    void dropDays()
    {
        QFETCH(AgendaEvent, event);
        QFETCH(QDate, cell);
        QFETCH(int, days);
        // The namespace is spelled out because the slot of the same name hides the function inside
        // this class.
        QCOMPARE(AgendaGridMath::dropDays(event, cell), days);
    }

    void yearRows_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("rows");
        // Rows are the blanks before the first day plus the days, in weeks from Monday: 0 + 28
        // gives 4, 5 + 31 for March 2025 gives 6, 0 + 30 for April 2024 gives 5. Unlike the month
        // grid, the count varies.
        QTest::newRow("February 2027 (Monday, common)") << QDate(2027, 2, 1) << 4;
        QTest::newRow("March 2025 (Saturday)") << QDate(2025, 3, 1) << 6;
        QTest::newRow("September 2024 (Sunday)") << QDate(2024, 9, 1) << 6;
        QTest::newRow("April 2024") << QDate(2024, 4, 1) << 5;
    }
    void yearRows()
    {
        QFETCH(QDate, month);
        QFETCH(int, rows);
        QCOMPARE(yearMonthRows(month), rows);
    }

    void yearColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        // The number of columns stays between 1 and 3: the third appears somewhere above 1000 and
        // by 1100, and 2000 adds no fourth.
        QTest::newRow("1000") << 1000.0 << 2;
        QTest::newRow("1100") << 1100.0 << 3;
        QTest::newRow("300") << 300.0 << 1;
        QTest::newRow("2000") << 2000.0 << 3;
    }
    void yearColumns()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(AgendaGridMath::yearColumns(width), columns);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestCalendarGrid)
#include "tst_calendar_grid.moc"
