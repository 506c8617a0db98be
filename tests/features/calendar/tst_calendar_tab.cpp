/*
 * Checks CalendarTabState directly, with no QML scene and no backend: a case sets a view and an
 * anchor date, then reads back the title, the day range, the moved anchor or the labels of the
 * grid's columns. The two tables pass the view as an int, the form view() is also compared in.
 * Expected texts are French literals, and initTestCase calls pinTestEnvironment before any of them
 * is compared.
 */
#include "calendar_fixture.h"
#include "features/calendar/calendar_tab_state.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

/** The calendar tab's periods: their ranges, the moves by period and the titles. */
class TestCalendarTab : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pinTestEnvironment(); }

    void titles_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // The range's end is exclusive: February 2024 runs from 1 February to 1 March, the first
        // day no longer shown.
        QTest::newRow("month") << int(AgendaView::Month) << QDate(2024, 2, 14) << u"Février 2024"_s << QDate(2024, 2, 1) << QDate(2024, 3, 1);
        // 7 February 2024 is a Wednesday, so the week starts on Monday 5. The title names Sunday
        // 11 as its last day, while the range ends on Monday 12.
        QTest::newRow("week in a month") << int(AgendaView::Week) << QDate(2024, 2, 7) << u"5 – 11 Févr. 2024"_s << QDate(2024, 2, 5) << QDate(2024, 2, 12);
        // 4 February 2024 is a Sunday and so closes the week begun on 29 January. Both months are
        // named, the shared year once.
        QTest::newRow("week over two months") << int(AgendaView::Week) << QDate(2024, 2, 4) << u"29 Janv. – 4 Févr. 2024"_s << QDate(2024, 1, 29)
                                              << QDate(2024, 2, 5);
        QTest::newRow("week over two years") << int(AgendaView::Week) << QDate(2024, 12, 31) << u"30 Déc. 2024 – 5 Janv. 2025"_s << QDate(2024, 12, 30)
                                             << QDate(2025, 1, 6);
        QTest::newRow("day") << int(AgendaView::Day) << QDate(2024, 2, 5) << u"5 Février 2024"_s << QDate(2024, 2, 5) << QDate(2024, 2, 6);
        QTest::newRow("year") << int(AgendaView::Year) << QDate(2024, 2, 5) << u"2024"_s << QDate(2024, 1, 1) << QDate(2025, 1, 1);
    }
    void titles()
    {
        CalendarTabState tab;
        QFETCH(int, view);
        tab.setView(view);
        QFETCH(QDate, anchor);
        tab.setAnchor(anchor);
        QFETCH(QString, title);
        QCOMPARE(tab.title(), title);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QCOMPARE(tab.range(), std::make_pair(start, end));
    }

    void shifts_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<int>("periods");
        QTest::addColumn<QDate>("moved");
        // A month move lands on the first of the new month, so a 31 January anchor never needs a
        // 31 February.
        QTest::newRow("month from 31 January") << int(AgendaView::Month) << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 1);
        QTest::newRow("month from December") << int(AgendaView::Month) << QDate(2024, 12, 15) << 1 << QDate(2025, 1, 1);
        QTest::newRow("month back over a year") << int(AgendaView::Month) << QDate(2024, 1, 15) << -1 << QDate(2023, 12, 1);
        // A year move resets the day too: 15 March 2024 becomes 1 March 2023.
        QTest::newRow("year keeps the month") << int(AgendaView::Year) << QDate(2024, 3, 15) << -1 << QDate(2023, 3, 1);
        // A week move adds seven days and keeps the weekday, here Wednesday to Wednesday across
        // the month's end.
        QTest::newRow("week") << int(AgendaView::Week) << QDate(2024, 3, 27) << 1 << QDate(2024, 4, 3);
        QTest::newRow("day") << int(AgendaView::Day) << QDate(2024, 2, 29) << -1 << QDate(2024, 2, 28);
    }
    void shifts()
    {
        CalendarTabState tab;
        QFETCH(int, view);
        tab.setView(view);
        QFETCH(QDate, anchor);
        tab.setAnchor(anchor);
        QFETCH(int, periods);
        tab.shift(periods);
        QFETCH(QDate, moved);
        QCOMPARE(tab.anchor(), moved);
    }

    void todayButton()
    {
        CalendarTabState tab;
        // No anchor is set here: the fresh tab must already be in month view on the month of the
        // given today.
        tab.setToday(QDate(2024, 5, 20));
        QCOMPARE(tab.view(), int(AgendaView::Month));
        QVERIFY(tab.todayInView());
        tab.shift(1);
        QVERIFY(!tab.todayInView());
        // The week shown after moving to another month holds its first day.
        tab.setView(AgendaView::Week);
        // The shift left the anchor on 1 June 2024, a Saturday, whose week begins on Monday 27
        // May.
        QCOMPARE(tab.days().first(), QDate(2024, 5, 27));
        QVERIFY(tab.days().contains(QDate(2024, 6, 1)));
        tab.goToday();
        QVERIFY(tab.todayInView());
        tab.openDay(QDate(2024, 1, 3));
        QCOMPARE(tab.view(), int(AgendaView::Day));
        QCOMPARE(tab.days(), QList<QDate> { QDate(2024, 1, 3) });
    }

    void gridLabels()
    {
        CalendarTabState tab;
        tab.setView(AgendaView::Day);
        tab.setAnchor(QDate(2024, 3, 5));
        QCOMPARE(tab.gridColumns(false).first().toMap().value(u"label"_s).toString(), u"MARDI"_s);
        tab.setView(AgendaView::Week);
        const QVariantList week = tab.gridColumns(false);
        QCOMPARE(week.size(), 7);
        // Weeks start on Monday, so index 1 is Tuesday 5 March. Passing true gives the shorter
        // label, without the full stop and the month.
        QCOMPARE(week.at(1).toMap().value(u"label"_s).toString(), u"MAR. 5/3"_s);
        QCOMPARE(tab.gridColumns(true).at(1).toMap().value(u"label"_s).toString(), u"MAR 5"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestCalendarTab)
#include "tst_calendar_tab.moc"
