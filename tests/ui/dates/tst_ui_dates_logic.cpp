/*
 * Calls the date functions and the range picker's state directly, with no QML scene, and compares
 * the results with fixed days, texts and colours. A function ending in _data fills a table, and
 * the test of the same name runs once per row. The expected days hold on any date because today is
 * passed in or set on the state. Picker tests set today, and where needed the presets or the last
 * selectable day, before begin(), then send taps, hovers or keys and read the state back. The
 * language sits in a shared ZvI18n instance, so it is reset around the tests.
 */
#include "core/zv_i18n.h"
#include "test_env.h"
#include "ui/components/dates/zv_date_range_picker_state.h"
#include "ui/components/dates/zv_dates.h"
#include "ui/components/dates/zv_range_calendar.h"

#include <QTest>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace dates_logic_test {
// QDate does not throw on a day that does not exist, it becomes invalid: a typo such as 30
// February in a table would silently act as "no date".
QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}
// The ends are taken as given, neither sorted nor checked, so rows must pass the earlier day
// first.
ZvDateRange r(QDate first, QDate last)
{
    return { first, last };
}
} // namespace dates_logic_test

using namespace dates_logic_test;

/** The presets' periods, the date texts, the month grid and the picker's rules, on fixed days. */
class TestUiDatesLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ZvI18n::instance()->resetForTests(); }
    // Qt Test runs this after each test function and each data row, also after a failed one, so a
    // language set by one test cannot reach the next.
    void cleanup() { ZvI18n::instance()->resetForTests(); }

    // Both ends of a range count as part of it. The presets that run up to now end on today, not
    // at the end of their period; only LastMonth ends earlier.
    void presetRanges_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<ZvDateRange>("expected");
        const QDate mid = d(2025, 5, 14);
        QTest::newRow("today") << int(ZvDatePreset::Today) << mid << r(mid, mid);
        // Seven days with today included means going back six: 14 May - 6 = 8 May.
        QTest::newRow("last 7, 7 days") << int(ZvDatePreset::Last7) << mid << r(d(2025, 5, 8), mid);
        // Thirty days with today included means going back 29: 1 March - 1 is 28 February, and 28
        // days more is 31 January.
        QTest::newRow("last 30 across a month end") << int(ZvDatePreset::Last30) << d(2025, 3, 1) << r(d(2025, 1, 31), d(2025, 3, 1));
        QTest::newRow("last 7 across the year end") << int(ZvDatePreset::Last7) << d(2025, 1, 3) << r(d(2024, 12, 28), d(2025, 1, 3));
        QTest::newRow("this month on its last day") << int(ZvDatePreset::ThisMonth) << d(2024, 2, 29) << r(d(2024, 2, 1), d(2024, 2, 29));
        QTest::newRow("last month in January") << int(ZvDatePreset::LastMonth) << d(2025, 1, 15) << r(d(2024, 12, 1), d(2024, 12, 31));
        // There is no 31 February, so this row catches a start or end made by only lowering the
        // month number. The end must be the month's real last day, the 29th in a leap year.
        QTest::newRow("last month ends on 29 February") << int(ZvDatePreset::LastMonth) << d(2024, 3, 31) << r(d(2024, 2, 1), d(2024, 2, 29));
        // Quarters start in months 1, 4, 7 and 10. For May, (5 - 1) / 3 = 1 in whole numbers, and
        // 1 * 3 + 1 = 4, so April.
        QTest::newRow("quarter in May starts 1 April") << int(ZvDatePreset::ThisQuarter) << mid << r(d(2025, 4, 1), mid);
        QTest::newRow("quarter on 31 December") << int(ZvDatePreset::ThisQuarter) << d(2025, 12, 31) << r(d(2025, 10, 1), d(2025, 12, 31));
        QTest::newRow("quarter on 1 January") << int(ZvDatePreset::ThisQuarter) << d(2026, 1, 1) << r(d(2026, 1, 1), d(2026, 1, 1));
        QTest::newRow("this year on 31 December") << int(ZvDatePreset::ThisYear) << d(2025, 12, 31) << r(d(2025, 1, 1), d(2025, 12, 31));
        // Spring forward in Brussels on 30 March 2025 and fall back on 26 October 2025: whole days still.
        QTest::newRow("last 7 over spring forward") << int(ZvDatePreset::Last7) << d(2025, 4, 2) << r(d(2025, 3, 27), d(2025, 4, 2));
        // 10 November - 29 days is 12 October. The 25-hour day lies inside the range and must not
        // shift its start.
        QTest::newRow("last 30 over fall back") << int(ZvDatePreset::Last30) << d(2025, 11, 10) << r(d(2025, 10, 12), d(2025, 11, 10));
        // All and Custom have no period of their own: both give the empty range, whatever today
        // is.
        QTest::newRow("all") << int(ZvDatePreset::All) << mid << ZvDateRange();
        QTest::newRow("custom") << int(ZvDatePreset::Custom) << mid << ZvDateRange();
    }
    void presetRanges()
    {
        QFETCH(int, preset);
        QFETCH(QDate, today);
        QFETCH(ZvDateRange, expected);
        // The table holds the preset as an int, so it is cast back to the enum here.
        QCOMPARE(zvPresetRangeOn(ZvDatePreset::Value(preset), today), expected);
    }

    // Today is the local calendar date: just after midnight on the days the clocks change it is
    // still that day, and the range is counted in calendar days, not in 24-hour steps.
    void presetRangeFollowsTheLocalDateAcrossClockChanges()
    {
        // The QDateTime values below without a time spec are in local time, so the test only means
        // something in this zone. Checking it first makes a wrong setup fail here and not in a
        // puzzling date.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Brussels"));
        // Clocks jump from 02:00 to 03:00 that night, so 03:30 is only two and a half hours after
        // midnight. The offset of 7200 seconds proves that summer time is already in force.
        const QDateTime afterSpring(d(2025, 3, 30), QTime(3, 30));
        QCOMPARE(afterSpring.offsetFromUtc(), 7200);
        QCOMPARE(zvPresetRangeOn(ZvDatePreset::Last7, zvToDate(afterSpring)), r(d(2025, 3, 24), d(2025, 3, 30)));
        // This day has 25 hours, so 23:30 comes 24.5 hours after midnight. Counting in 24-hour
        // steps would already give 27 October.
        const QDateTime lateOnFallBack(d(2025, 10, 26), QTime(23, 30));
        QCOMPARE(zvPresetRangeOn(ZvDatePreset::Today, zvToDate(lateOnFallBack)), r(d(2025, 10, 26), d(2025, 10, 26)));
        // The same moment in UTC is already the next day's first hour in Brussels.
        QCOMPARE(zvToDate(QDateTime(d(2025, 3, 29), QTime(23, 30), Qt::UTC)), d(2025, 3, 30));
    }

    // The first three labels are read in the language left by the reset, the last two after a
    // switch to English.
    void shortLabels()
    {
        QCOMPARE(zvPresetShortLabel(ZvDatePreset::Last7), u"7J"_s);
        QCOMPARE(zvPresetShortLabel(ZvDatePreset::LastMonth), u"M-1"_s);
        QCOMPARE(zvPresetShortLabel(ZvDatePreset::ThisQuarter), u"Trim."_s);
        // setLanguage() is a coroutine; waitFor() blocks until it is done, so the labels below are
        // not read too early.
        QCoro::waitFor(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(zvPresetShortLabel(ZvDatePreset::Today), u"Today"_s);
        // Last30 keeps its "J" in English too.
        QCOMPARE(zvPresetShortLabel(ZvDatePreset::Last30), u"30J"_s);
    }

    // The code column goes through zvDateLanguage() first, so the rows also test how a language
    // code is reduced: case is ignored and a region may follow a hyphen or an underscore.
    void texts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("dayMonthYear");
        QTest::addColumn<QString>("weekdays");
        QTest::newRow("fr") << u"fr"_s << u"Mars 2025"_s << u"05 Mar 2025"_s << u"LUN MAR MER JEU VEN SAM DIM"_s;
        // "Mrt" is not the first three letters of "Maart", so short month names cannot be made by
        // cutting the long ones.
        QTest::newRow("nl") << u"nl"_s << u"Maart 2025"_s << u"05 Mrt 2025"_s << u"MA DI WO DO VR ZA ZO"_s;
        QTest::newRow("de, region and case") << u"DE-de"_s << u"März 2025"_s << u"05 Mär 2025"_s << u"MO DI MI DO FR SA SO"_s;
        QTest::newRow("en_GB") << u"en_GB"_s << u"March 2025"_s << u"05 Mar 2025"_s << u"MON TUE WED THU FRI SAT SUN"_s;
        QTest::newRow("unknown falls back to English") << u"es"_s << u"March 2025"_s << u"05 Mar 2025"_s << u"MON TUE WED THU FRI SAT SUN"_s;
    }
    void texts()
    {
        QFETCH(QString, code);
        QFETCH(QString, month);
        QFETCH(QString, dayMonthYear);
        QFETCH(QString, weekdays);
        const QString language = zvDateLanguage(code);
        QCOMPARE(zvMonthLabel(d(2025, 3, 5), language), month);
        QCOMPARE(zvFormatDayMonthYear(d(2025, 3, 5), language), dayMonthYear);
        QCOMPARE(zvWeekdayHeader(language).join(u' '), weekdays);
        // zvFormatDate() takes no language: the numeric form must be the same in each row.
        QCOMPARE(zvFormatDate(d(2025, 3, 5)), u"05/03/2025"_s);
    }

    void ranges()
    {
        // The year is written once, after the last day.
        QCOMPARE(zvFormatRange(r(d(2025, 1, 1), d(2025, 1, 31)), u"fr"_s), u"01 Jan → 31 Jan 2025"_s);
        // The start's year is left out even when it differs: 28 December here is in 2024, but only
        // 2025 is shown.
        QCOMPARE(zvFormatRange(r(d(2024, 12, 28), d(2025, 1, 3)), u"fr"_s), u"28 Déc → 03 Jan 2025"_s);
        QCOMPARE(zvFormatRange({}, u"fr"_s), u"Toutes les dates"_s);
        QCoro::waitFor(ZvI18n::instance()->setLanguage(u"nl"_s));
        // An empty range is a text of its own, not a blank. Here the language comes from the
        // running setting instead of a fixed code, so the call to setLanguage() above must have
        // taken effect.
        QCOMPARE(zvFormatRange({}, zvCurrentDateLanguage()), u"Alle datums"_s);
    }

    // The month column may hold any day of the month, such as 17 September; the grid must still
    // begin on the Monday on or before the 1st.
    void gridStart_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("outsideBefore");
        QTest::addColumn<int>("outsideAfter");
        // September 2025 starts on a Monday, June 2025 on a Sunday, February 2027 on a Monday (28 days).
        QTest::newRow("1st on a Monday") << d(2025, 9, 17) << d(2025, 9, 1) << 0 << 12;
        // The longest lead-in: six days of May come first, then 30 of June, which leaves 42 - 6 -
        // 30 = 6 after.
        QTest::newRow("1st on a Sunday") << d(2025, 6, 30) << d(2025, 5, 26) << 6 << 6;
        // February fills exactly four rows here, yet the grid keeps its six, so 14 days of March
        // follow.
        QTest::newRow("February of four rows") << d(2027, 2, 1) << d(2027, 2, 1) << 0 << 14;
        // 1 February 2024 is a Thursday: 29 to 31 January come before it, and 42 - 3 - 29 = 10
        // days follow.
        QTest::newRow("leap February") << d(2024, 2, 10) << d(2024, 1, 29) << 3 << 10;
    }
    void gridStart()
    {
        QFETCH(QDate, month);
        QFETCH(QDate, firstCell);
        QFETCH(int, outsideBefore);
        QFETCH(int, outsideAfter);
        const QList<ZvCalendarDay> days = zvMonthGrid({ month, {}, {}, {}, {}, {} });
        QCOMPARE(days.size(), 42);
        QCOMPARE(days.first().date, firstCell);
        QCOMPARE(days.first().date.dayOfWeek(), 1);
        for (int i = 1; i < 42; ++i)
            QCOMPARE(days[i].date, days[i - 1].date.addDays(1));
        // Outside days are counted inwards from both ends. Each scan stops at the first day that
        // belongs to the month, so the count also shows that the outside days form one unbroken
        // block.
        int before = 0;
        while (days[before].outside)
            ++before;
        int after = 0;
        while (days[41 - after].outside)
            ++after;
        QCOMPARE(before, outsideBefore);
        QCOMPARE(after, outsideAfter);
    }

    // Flags of the days 5 to 15 of March 2025 (index 5 is the 1st: March 2025 starts on a Saturday).
    void gridFlags_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("hover");
        QTest::addColumn<QString>("flags");
        // A default QDate is invalid and stands for "not set" in the three date columns.
        const QDate none;
        // s: start, e: end, b: both, r: in range, .: none
        QTest::newRow("range 10 to 14") << d(2025, 3, 10) << d(2025, 3, 14) << none << u".....srrre."_s;
        // The string starts at day 5, so position 1 is the 6th. When the hovered day is earlier
        // than the picked one the preview turns round: the 6th gets the start flag and the picked
        // 10th the end flag.
        QTest::newRow("open end, hover before: 6 to 10") << d(2025, 3, 10) << none << d(2025, 3, 6) << u".srrre....."_s;
        QTest::newRow("open end, hover after: 10 to 14") << d(2025, 3, 10) << none << d(2025, 3, 14) << u".....srrre."_s;
        QTest::newRow("open end, no hover") << d(2025, 3, 10) << none << none << u".....s....."_s;
        QTest::newRow("one day") << d(2025, 3, 10) << d(2025, 3, 10) << none << u".....b....."_s;
        QTest::newRow("hover ignored once the end is set") << d(2025, 3, 10) << d(2025, 3, 11) << d(2025, 3, 14) << u".....se...."_s;
    }
    void gridFlags()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, hover);
        QFETCH(QString, flags);
        // The end and the hover are passed together, so it is zvMonthGrid() that must choose: a
        // set end wins, and the hover only stands in for a missing one.
        const QList<ZvCalendarDay> days = zvMonthGrid({ d(2025, 3, 1), start, end, hover, {}, {} });
        QString got;
        for (int day = 5; day <= 15; ++day) {
            // Five February days come before the 1st, so day n sits at index 4 + n: the 5th at 9,
            // the 15th at 19.
            const ZvCalendarDay& cell = days[4 + day];
            QCOMPARE(cell.date, d(2025, 3, day));
            // The order of the tests matters: "both" must come before start, or a one-day range
            // would read as "s". In range comes last, so an end day keeps its own letter.
            got += cell.start && cell.end ? u'b' : cell.start ? u's' : cell.end ? u'e' : cell.inRange ? u'r' : u'.';
        }
        QCOMPARE(got, flags);
    }

    void gridTodayAndLastDay()
    {
        // The last two fields hold the same day: the 12th is both today and the last selectable
        // day. That last day is itself still enabled, and disabling begins on the 13th.
        const QList<ZvCalendarDay> days = zvMonthGrid({ d(2025, 3, 1), {}, {}, {}, d(2025, 3, 12), d(2025, 3, 12) });
        QVERIFY(days[4 + 12].today);
        QVERIFY(!days[4 + 12].disabled);
        QVERIFY(days[4 + 13].disabled);
        QVERIFY(!days[4 + 11].today);
    }

    // The kind column is a number that cellLooks() turns into flags; a new row needs a matching
    // case there.
    void cellLooks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("roundLeft");
        QTest::addColumn<bool>("roundRight");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("weight");
        // fromRgba() keeps the alpha byte, which the plain QColor(QRgb) constructor drops. The
        // range fills need it: 0x1F is 31 of 255, about 12 percent opaque.
        const auto c = [](QRgb v) { return QColor::fromRgba(v); };
        const QColor none = c(0);
        QTest::newRow("start") << 0 << false << true << false << none << c(0xFFFFFFFF) << 600;
        QTest::newRow("end") << 1 << false << false << true << none << c(0xFFFFFFFF) << 600;
        QTest::newRow("one day") << 2 << false << true << true << none << c(0xFFFFFFFF) << 600;
        QTest::newRow("in range") << 3 << false << false << false << c(0x1F6366F1) << c(0xFF334155) << 500;
        QTest::newRow("in range, dark") << 3 << true << false << false << c(0x29818CF8) << c(0xFFE6EBF5) << 500;
        QTest::newRow("hovered") << 4 << false << true << true << c(0xFFF1F5F9) << c(0xFF334155) << 500;
        QTest::newRow("today") << 5 << false << true << true << none << c(0xFF334155) << 700;
        // A disabled day inside the range keeps the range fill, so the band has no gap; only its
        // text colour changes.
        QTest::newRow("disabled in range") << 6 << false << false << false << c(0x1F6366F1) << c(0xFF64748B) << 500;
        QTest::newRow("outside") << 7 << false << false << false << none << c(0xFF94A3B8) << 500;
    }
    void cellLooks()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(bool, roundLeft);
        QFETCH(bool, roundRight);
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QFETCH(int, weight);
        ZvCalendarDay day;
        day.date = d(2025, 3, 10);
        // Kind 2 sets both start and end, the one-day range. Kind 6 sets in range and disabled
        // together, and kind 4 sets no flag, since hover is passed as an argument.
        day.start = kind == 0 || kind == 2;
        day.end = kind == 1 || kind == 2;
        day.inRange = kind == 3 || kind == 6;
        day.today = kind == 5;
        day.disabled = kind == 6;
        day.outside = kind == 7;
        const ZvCalendarCellLook look = zvCalendarCellLook(day, kind == 4, dark);
        QCOMPARE(look.gradient, kind <= 2);
        QCOMPARE(look.roundLeft, roundLeft);
        QCOMPARE(look.roundRight, roundRight);
        // Start and end cells are painted with a gradient, so the fill given in their rows is only
        // a filler and is not compared.
        if (!look.gradient)
            QCOMPARE(look.fill, fill);
        QCOMPARE(look.text, text);
        QCOMPARE(look.weight, weight);
        if (kind == 5) {
            QCOMPARE(look.borderWidth, 1.5);
            QCOMPARE(look.border, QColor::fromRgba(0xFF6366F1));
        }
    }

    void presetColumns()
    {
        // Below a width of 420 there are four columns; from 420 on, as many as there are presets,
        // so they stand in one row. 419.5 and 420 pin the limit from both sides.
        QCOMPARE(zvPresetColumns(380, 7), 4);
        QCOMPARE(zvPresetColumns(419.5, 7), 4);
        QCOMPARE(zvPresetColumns(420, 7), 7);
        QCOMPARE(zvPresetColumns(600, 6), 6);
    }

    // The picker opened on a page's range: which card is selected and which month is shown.
    void pickerStart_data()
    {
        QTest::addColumn<QList<int>>("presets");
        QTest::addColumn<ZvDateRange>("initial");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("month");
        const QList<int> defaults = zvDefaultPresets();
        // This list has no All, while it does have ThisQuarter, which the default list lacks. The
        // rows below use both differences.
        const QList<int> income { ZvDatePreset::Today, ZvDatePreset::Last7, ZvDatePreset::ThisMonth, ZvDatePreset::LastMonth, ZvDatePreset::ThisQuarter,
            ZvDatePreset::ThisYear };
        QTest::newRow("no range, all listed") << defaults << ZvDateRange() << int(ZvDatePreset::All) << d(2025, 5, 1);
        // -1 means that no card is selected. An empty range only selects All when that preset is
        // listed.
        QTest::newRow("no range, all not listed") << income << ZvDateRange() << -1 << d(2025, 5, 1);
        QTest::newRow("previous month") << defaults << r(d(2025, 4, 1), d(2025, 4, 30)) << int(ZvDatePreset::LastMonth) << d(2025, 4, 1);
        QTest::newRow("no preset matches") << defaults << r(d(2025, 2, 3), d(2025, 2, 9)) << -1 << d(2025, 2, 1);
        // The range runs from April into May: the calendar opens on the month of its first day,
        // not on that of its last day or of today.
        QTest::newRow("quarter, only listed for the income statement")
            << income << r(d(2025, 4, 1), d(2025, 5, 14)) << int(ZvDatePreset::ThisQuarter) << d(2025, 4, 1);
        QTest::newRow("quarter not listed") << defaults << r(d(2025, 4, 1), d(2025, 5, 14)) << -1 << d(2025, 4, 1);
    }
    void pickerStart()
    {
        QFETCH(QList<int>, presets);
        QFETCH(ZvDateRange, initial);
        QFETCH(int, preset);
        QFETCH(QDate, month);
        ZvDateRangePickerState state;
        state.setToday(d(2025, 5, 14));
        state.setPresets(presets);
        // What begin() selects rests on the two values set above: presets are matched as of today,
        // and only those listed count.
        state.begin(initial);
        QCOMPARE(state.preset(), preset);
        QCOMPARE(state.month(), month);
        QCOMPARE(state.startText(), initial.isValid() ? zvFormatDate(initial.first) : u"—"_s);
    }

    // On 1 January several presets give the same day: the first one listed wins.
    void firstMatchingPresetWins()
    {
        ZvDateRangePickerState state;
        state.setToday(d(2026, 1, 1));
        // ThisYear stands before Today, so a fixed preference for Today would fail here.
        state.setPresets({ ZvDatePreset::ThisYear, ZvDatePreset::Today, ZvDatePreset::ThisMonth });
        state.begin(r(d(2026, 1, 1), d(2026, 1, 1)));
        QCOMPARE(state.preset(), int(ZvDatePreset::ThisYear));
    }

    // Taps on days, then apply: "t" taps the day, "p" picks a preset, "a" is apply.
    void taps_data()
    {
        QTest::addColumn<QList<QDate>>("taps");
        QTest::addColumn<ZvDateRange>("range");
        QTest::addColumn<int>("preset");
        const QDate today = d(2025, 5, 14);
        // After one tap the end is still open. The result closes it on the same day, but reports
        // Custom even though the range equals Today.
        QTest::newRow("one day is a custom range, today too") << QList<QDate> { today } << r(today, today) << int(ZvDatePreset::Custom);
        // The second tap on the same day closes the range, and only a closed range is matched with
        // the presets.
        QTest::newRow("today twice is today") << QList<QDate> { today, today } << r(today, today) << int(ZvDatePreset::Today);
        QTest::newRow("forward range") << QList<QDate> { d(2025, 5, 2), d(2025, 5, 9) } << r(d(2025, 5, 2), d(2025, 5, 9)) << int(ZvDatePreset::Custom);
        QTest::newRow("picked backwards: the earlier day moves the start, the end stays open")
            << QList<QDate> { d(2025, 5, 9), d(2025, 5, 2) } << r(d(2025, 5, 2), d(2025, 5, 2)) << int(ZvDatePreset::Custom);
        // The tap on the 2nd moved the start and left the end open, so the tap on the 6th closes
        // the range instead of starting a new one.
        QTest::newRow("backwards then the end") << QList<QDate> { d(2025, 5, 9), d(2025, 5, 2), d(2025, 5, 6) } << r(d(2025, 5, 2), d(2025, 5, 6))
                                                << int(ZvDatePreset::Custom);
        QTest::newRow("a third tap starts over") << QList<QDate> { d(2025, 5, 2), d(2025, 5, 9), d(2025, 5, 12) } << r(d(2025, 5, 12), d(2025, 5, 12))
                                                 << int(ZvDatePreset::Custom);
        QTest::newRow("a range that is a preset") << QList<QDate> { d(2025, 5, 8), today } << r(d(2025, 5, 8), today) << int(ZvDatePreset::Last7);
        // The 16th lies past the last selectable day, the 15th. The tap changes nothing, so the
        // range is still open from the 10th.
        QTest::newRow("days after the last selectable one are ignored")
            << QList<QDate> { d(2025, 5, 10), d(2025, 5, 16) } << r(d(2025, 5, 10), d(2025, 5, 10)) << int(ZvDatePreset::Custom);
        QTest::newRow("nothing chosen") << QList<QDate> {} << ZvDateRange() << int(ZvDatePreset::All);
    }
    void taps()
    {
        QFETCH(QList<QDate>, taps);
        QFETCH(ZvDateRange, range);
        QFETCH(int, preset);
        ZvDateRangePickerState state;
        state.setToday(d(2025, 5, 14));
        state.setLastSelectableDay(d(2025, 5, 15));
        // Beginning with an empty range makes the first tap set the start.
        state.begin({});
        for (const QDate& day : taps)
            state.tapDay(day);
        QCOMPARE(state.result().range, range);
        QCOMPARE(state.result().preset, preset);
    }

    void openEndHasNoPresetAndTakesTheHover()
    {
        ZvDateRangePickerState state;
        state.setToday(d(2025, 5, 14));
        state.begin(zvPresetRangeOn(ZvDatePreset::Last7, d(2025, 5, 14)));
        QCOMPARE(state.preset(), int(ZvDatePreset::Last7));
        // The range is closed at this point, so the hovered day is remembered but not offered as a
        // preview.
        state.hoverDay(d(2025, 5, 3));
        QVERIFY(!state.hoverValue().isValid());
        // A tap on a closed range starts over with an open end. The day hovered before now shows
        // up without a new hover call.
        state.tapDay(d(2025, 5, 9));
        // While the end is open preset() is -1, whereas result() would report Custom.
        QCOMPARE(state.preset(), -1);
        QCOMPARE(state.hoverDate(), d(2025, 5, 3));
        QCOMPARE(state.hoverValue().toDate(), d(2025, 5, 3));
        // An empty value does not clear the hover; leaveCalendar() does.
        state.hoverDay(QVariant());
        QCOMPARE(state.hoverDate(), d(2025, 5, 3));
        state.leaveCalendar();
        QVERIFY(!state.hoverDate().isValid());
    }

    void presetsAndMonths()
    {
        ZvDateRangePickerState state;
        state.setToday(d(2025, 1, 20));
        state.begin({});
        // Picking a preset with days also moves the calendar to the month of its first day.
        state.pickPreset(ZvDatePreset::LastMonth);
        QCOMPARE(state.result(), (ZvDateRangeResult { r(d(2024, 12, 1), d(2024, 12, 31)), ZvDatePreset::LastMonth }));
        QCOMPARE(state.month(), d(2024, 12, 1));
        // Left and Right move by one month, across the year end too. Down goes a year forward and
        // Up a year back. The steps below build on each other, so their order matters.
        QVERIFY(state.moveByKey(Qt::Key_Right));
        QCOMPARE(state.month(), d(2025, 1, 1));
        QVERIFY(state.moveByKey(Qt::Key_Left));
        QVERIFY(state.moveByKey(Qt::Key_Left));
        QCOMPARE(state.month(), d(2024, 11, 1));
        QVERIFY(state.moveByKey(Qt::Key_Down));
        QCOMPARE(state.month(), d(2025, 11, 1));
        QVERIFY(state.moveByKey(Qt::Key_Up));
        QVERIFY(state.moveByKey(Qt::Key_Up));
        QCOMPARE(state.month(), d(2023, 11, 1));
        // A key the picker does not use returns false.
        QVERIFY(!state.moveByKey(Qt::Key_Return));
        // "Tout" clears the days and leaves the calendar where it is.
        state.pickPreset(ZvDatePreset::All);
        QCOMPARE(state.month(), d(2023, 11, 1));
        QCOMPARE(state.result(), (ZvDateRangeResult { {}, ZvDatePreset::All }));
        QCOMPARE(state.endText(), u"—"_s);
        // Custom picked with no days gives an empty range, which differs from All only by its
        // preset.
        state.pickPreset(ZvDatePreset::Custom);
        QCOMPARE(state.result(), (ZvDateRangeResult { {}, ZvDatePreset::Custom }));
    }

    void monthGridBenchmark()
    {
        // The end is left open and a hover is set, so the timed call also works out the preview
        // range from the 10th to the 20th.
        const ZvMonthGridInput input { d(2025, 3, 1), d(2025, 3, 10), {}, d(2025, 3, 20), d(2025, 3, 25), d(2025, 3, 12) };
        // Declared outside the timed block so that the last grid can still be checked after it.
        QList<ZvCalendarDay> days;
        QBENCHMARK
        {
            days = zvMonthGrid(input);
        }
        QCOMPARE(days.size(), 42);
    }
};

// The class with Q_OBJECT is defined in a .cpp and not in a header, so its generated moc code has
// to be included below the class; without it the test would not link.
ORVANTIS_TEST_MAIN(TestUiDatesLogic)
#include "tst_ui_dates_logic.moc"
