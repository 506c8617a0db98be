/*
 * Checks the calendar's shared helpers one by one: day arithmetic, rounding, the days an event
 * covers, colours, text forms and localised names. The helpers are called directly with fixed
 * inputs, mostly from tables. The environment is pinned first, since several rows rely on the
 * change to summer time on 31 March 2024.
 */
#include "calendar_fixture.h"
#include "features/calendar/calendar_shared.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;
using namespace CalendarShared;

/** The calendar's date, name, text and colour helpers. */
class TestCalendarShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pinTestEnvironment(); }

    void dayArithmetic_data()
    {
        QTest::addColumn<QDateTime>("given");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("added");
        QTest::addColumn<QDateTime>("monday");
        // The Monday is that of the given date, not of the date after adding, and comes back at
        // midnight: 31 January 2024 is a Wednesday, so 29 January.
        QTest::newRow("31 January + 1") << local(2024, 1, 31, 10, 30) << 1 << local(2024, 2, 1, 10, 30) << local(2024, 1, 29);
        QTest::newRow("1 March - 1") << local(2024, 3, 1, 8) << -1 << local(2024, 2, 29, 8) << local(2024, 2, 26);
        // Weeks begin on Monday, so a Sunday belongs to the week that started six days before.
        QTest::newRow("a Sunday") << local(2024, 2, 11, 18) << 0 << local(2024, 2, 11, 18) << local(2024, 2, 5);
        QTest::newRow("a Monday") << local(2024, 2, 5, 9) << 7 << local(2024, 2, 12, 9) << local(2024, 2, 5);
        // The same wall clock across the change to summer time, and into its missing hour.
        QTest::newRow("over the spring change") << local(2024, 3, 30, 14) << 1 << local(2024, 3, 31, 14) << local(2024, 3, 25);
        // 02:30 does not exist on 31 March; the result is the first minute after the gap, 03:00,
        // and not 03:30.
        QTest::newRow("into the missing hour") << local(2024, 3, 30, 2, 30) << 1 << local(2024, 3, 31, 3, 0) << local(2024, 3, 25);
    }
    void dayArithmetic()
    {
        QFETCH(QDateTime, given);
        QFETCH(int, days);
        QFETCH(QDateTime, added);
        QCOMPARE(addDays(given, days), added);
        QFETCH(QDateTime, monday);
        QCOMPARE(weekStart(given), monday);
    }

    void roundTo15_data()
    {
        QTest::addColumn<QDateTime>("given");
        QTest::addColumn<QDateTime>("rounded");
        QTest::newRow("10:00:00 stays") << local(2024, 3, 5, 10) << local(2024, 3, 5, 10);
        // Rounding goes up, never to the nearest: 10:07 is closer to 10:00 but gives 10:15.
        QTest::newRow("10:07") << local(2024, 3, 5, 10, 7) << local(2024, 3, 5, 10, 15);
        QTest::newRow("10:07:30") << local(2024, 3, 5, 10, 7).addSecs(30) << local(2024, 3, 5, 10, 15);
        QTest::newRow("10:15:00 stays") << local(2024, 3, 5, 10, 15) << local(2024, 3, 5, 10, 15);
        // One second past the quarter is enough to reach the next one, while the 400 milliseconds
        // in the row below are dropped.
        QTest::newRow("10:15:01") << local(2024, 3, 5, 10, 15).addSecs(1) << local(2024, 3, 5, 10, 30);
        QTest::newRow("fraction ignored") << local(2024, 3, 5, 10, 15).addMSecs(400) << local(2024, 3, 5, 10, 15);
        QTest::newRow("10:46") << local(2024, 3, 5, 10, 46) << local(2024, 3, 5, 11);
        // Rounding up may carry into the next day.
        QTest::newRow("23:50") << local(2024, 3, 5, 23, 50) << local(2024, 3, 6);
    }
    void roundTo15()
    {
        QFETCH(QDateTime, given);
        QFETCH(QDateTime, rounded);
        QCOMPARE(CalendarShared::roundTo15(given), rounded);
    }

    void eventDays_data()
    {
        QTest::addColumn<AgendaEvent>("event");
        QTest::addColumn<QList<QDate>>("days");
        const QDate mar5(2024, 3, 5);
        // The end date of an all-day event is exclusive: 5 to 6 March covers the 5th alone. An end
        // equal to the start still gives one day.
        QTest::newRow("all-day 5 to 6 March") << allDay(1, mar5, QDate(2024, 3, 6)) << QList<QDate> { mar5 };
        QTest::newRow("all-day end equal to start") << allDay(1, mar5, mar5) << QList<QDate> { mar5 };
        QTest::newRow("all-day three days") << allDay(1, mar5, QDate(2024, 3, 8)) << QList<QDate> { mar5, mar5.addDays(1), mar5.addDays(2) };
        // An end at exactly midnight does not touch the day that begins there.
        QTest::newRow("22:00 to midnight") << timed(1, local(2024, 3, 5, 22), local(2024, 3, 6)) << QList<QDate> { mar5 };
        QTest::newRow("22:00 to 01:00") << timed(1, local(2024, 3, 5, 22), local(2024, 3, 6, 1)) << QList<QDate> { mar5, mar5.addDays(1) };
        // An end before the start is ignored and the event keeps its start day.
        QTest::newRow("end before start") << timed(1, local(2024, 3, 5, 22), local(2024, 3, 3, 1)) << QList<QDate> { mar5 };
        QTest::newRow("no end") << timed(1, local(2024, 3, 5, 9)) << QList<QDate> { mar5 };
        AgendaEvent noStart;
        noStart.id = 9;
        QTest::newRow("no start") << noStart << QList<QDate> {};
    }
    void eventDays()
    {
        QFETCH(AgendaEvent, event);
        QFETCH(QList<QDate>, days);
        QCOMPARE(CalendarShared::eventDays(event), days);
    }

    void eventDaysStopAt400()
    {
        // The range spans 731 days, but the list is cut at 400. Counting from 1 January as day 0,
        // the last one is day 399.
        const QList<QDate> days = CalendarShared::eventDays(allDay(1, QDate(2024, 1, 1), QDate(2026, 1, 1)));
        QCOMPARE(days.size(), 400);
        QCOMPARE(days.last(), QDate(2024, 1, 1).addDays(399));
    }

    void agendaColor_data()
    {
        // Optional, so that an absent colour and an empty text are separate rows; both give the
        // default blue.
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QRgb>("argb");
        const QRgb blue = 0xFF3B82F6;
        QTest::newRow("#3b82f6") << std::optional<QString>(u"#3b82f6"_s) << blue;
        QTest::newRow("3B82F6") << std::optional<QString>(u"3B82F6"_s) << blue;
        // Spaces around the text are trimmed and three digits are doubled: 38f becomes 3388FF.
        QTest::newRow("#38f with spaces") << std::optional<QString>(u"  #38f "_s) << QRgb(0xFF3388FF);
        // With eight digits the first two are the alpha.
        QTest::newRow("translucent") << std::optional<QString>(u"803B82F6"_s) << QRgb(0x803B82F6);
        QTest::newRow("red") << std::optional<QString>(u"#ef4444"_s) << QRgb(0xFFEF4444);
        QTest::newRow("null") << std::optional<QString>() << blue;
        QTest::newRow("empty") << std::optional<QString>(u""_s) << blue;
        // Colour names are not read: QColor would take this as pure blue, 0000FF, and not as the
        // default expected here.
        QTest::newRow("a word") << std::optional<QString>(u"blue"_s) << blue;
        QTest::newRow("five digits") << std::optional<QString>(u"#12345"_s) << blue;
        // Through a number parser "0x3b82f6" would read as a colour with no alpha.
        QTest::newRow("0x prefix") << std::optional<QString>(u"0x3b82f6"_s) << blue;
        QTest::newRow("signed") << std::optional<QString>(u"+3b82f6"_s) << blue;
    }
    void agendaColor()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(QRgb, argb);
        // rgba() keeps the alpha, so a colour that lost its transparency would fail. The full name
        // is needed because the slot hides the function.
        QCOMPARE(CalendarShared::agendaColor(text).rgba(), argb);
    }

    void onColor()
    {
        // Pale backgrounds take dark text and strong ones white.
        QCOMPARE(agendaOnColor(QColor(u"#FEF3C7"_s)), QColor(0x11, 0x18, 0x27));
        QCOMPARE(agendaOnColor(QColor(u"#6366F1"_s)), QColor(Qt::white));
    }

    void texts()
    {
        QCOMPARE(capitalizeWords(u"29 janv. – 4 févr. 2024"_s), u"29 Janv. – 4 Févr. 2024"_s);
        // Both spaces must survive, so words cannot be split and joined again with a single space.
        QCOMPARE(capitalizeWords(u"a  b"_s), u"A  B"_s);
        QCOMPARE(capitalizeWords(QString()), QString());
        QCOMPARE(hm(local(2024, 3, 5, 9, 5)), u"09:05"_s);
        QCOMPARE(shortDate(local(2024, 3, 5)), u"05/03/2024"_s);
        // Stays in lower case: capitalising is left to capitalizeWords().
        QCOMPARE(longDate(QDate(2024, 3, 5), u"fr_BE"_s), u"mardi 5 mars 2024"_s);
    }

    void namesFollowTheLanguage()
    {
        QCOMPARE(months(u"fr_BE"_s).first(), u"janvier"_s);
        QCOMPARE(months(u"nl_BE"_s).first(), u"januari"_s);
        QCOMPARE(months(u"fr_BE"_s).size(), 12);
        // Day lists begin on Monday, so Sunday is last; month lists count from 0, so index 1 is
        // February.
        QCOMPARE(weekdays(u"de_DE"_s).first(), u"Montag"_s);
        QCOMPARE(weekdaysShort(u"en_GB"_s).last(), u"Sun"_s);
        QCOMPARE(monthsShort(u"fr_BE"_s).at(1), u"févr."_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestCalendarShared)
#include "tst_calendar_shared.moc"
