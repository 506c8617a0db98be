/*
 * Checks how dashboard chart data becomes drawable: ChartSeries reads text labels into dates and
 * gathers amounts into day or month buckets, and ChartAxis turns the largest amount and the bucket
 * count into steps, labels and bar widths. Qt Test runs each private slot as a test and repeats it
 * per row when a slot of the same name plus _data exists, so the two must be renamed together. No
 * slot leaves state behind for another.
 */
#include "features/dashboard/chart_series.h"
#include "test_env.h"
#include "ui/components/charts/chart_axis.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace chart_series_test {

// Takes lists of unequal length as they come, since several blocks depend on more or fewer amounts
// than labels.
DashboardCharts charts(const QStringList& labels, const QList<double>& ca, const QList<double>& entries = {})
{
    DashboardCharts out;
    out.xAxis = labels;
    out.ca = ca;
    out.entries = entries;
    return out;
}

} // namespace chart_series_test

/** The evolution chart's series and axes: label reading, year choice, bucketing at month and year edges, axis steps and labels. */
class TestChartSeries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // first and last bound the charted period, which supplies the year when a label has none.
    // byMonth decides how an ambiguous label such as 01/03/2024 is read.
    void parsesLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QDate>("expected"); // invalid: unreadable

        const QDate march1(2024, 3, 1), march31(2024, 3, 31), nov1(2023, 11, 1), jan31(2024, 1, 31);
        QTest::newRow("iso month") << u"2024-03"_s << nov1 << jan31 << false << QDate(2024, 3, 1);
        QTest::newRow("iso day") << u"2024-03-15"_s << nov1 << jan31 << false << QDate(2024, 3, 15);
        QTest::newRow("day in period") << u"15/03"_s << march1 << march31 << false << QDate(2024, 3, 15);
        // Without a year, a date outside the period takes the year that brings it closest: 15
        // March 2024 lies 44 days after the end, 15 March 2023 lies 231 days before the start.
        QTest::newRow("nearest year after") << u"15/03"_s << nov1 << jan31 << false << QDate(2024, 3, 15);
        QTest::newRow("inside across new year") << u"15/12"_s << nov1 << jan31 << false << QDate(2023, 12, 15);
        QTest::newRow("month of 03/2024 is no shape") << u"03/2024"_s << march1 << march31 << true << QDate();
        // The first number is the month and the second is dropped, so the year comes from the
        // period: 2022, not 2024.
        QTest::newRow("03/24 by month ignores 24") << u"03/24"_s << QDate(2022, 1, 1) << QDate(2022, 12, 31) << true << QDate(2022, 3, 1);
        QTest::newRow("two-digit year") << u"15/03/24"_s << QDate(2020, 1, 1) << QDate(2020, 2, 1) << true << QDate(2024, 3, 15);
        QTest::newRow("day first above 12 by month") << u"15/03/2024"_s << march1 << march31 << true << QDate(2024, 3, 15);
        // By month, the first number is the month if it can be one, and the day becomes 1. In the
        // row above, 15 can't be a month, so that label is read day first and keeps its 15.
        QTest::newRow("01/03/2024 by month is January") << u"01/03/2024"_s << march1 << march31 << true << QDate(2024, 1, 1);
        QTest::newRow("29/02 only in leap year") << u"29/02"_s << QDate(2023, 2, 1) << QDate(2023, 6, 30) << false << QDate(2024, 2, 29);
        // 2021, 2022 and 2023 all lack a 29 February, so the day runs over into 1 March of the
        // period's year.
        QTest::newRow("29/02 no leap year near") << u"29/02"_s << QDate(2022, 2, 1) << QDate(2022, 6, 30) << false << QDate(2022, 3, 1);
        QTest::newRow("31/04 rolls over") << u"31/04/2024"_s << march1 << march31 << false << QDate(2024, 5, 1);
        QTest::newRow("Févr. 2024") << u"Févr. 2024"_s << march1 << march31 << true << QDate(2024, 2, 1);
        QTest::newRow("févr 2024") << u"févr 2024"_s << march1 << march31 << true << QDate(2024, 2, 1);
        QTest::newRow("FEVRIER 2024") << u"FEVRIER 2024"_s << march1 << march31 << true << QDate(2024, 2, 1);
        QTest::newRow("2 février 2024") << u"2 février 2024"_s << march1 << march31 << false << QDate(2024, 2, 2);
        QTest::newRow("mars 24 needs four digits") << u"mars 24"_s << march1 << march31 << true << QDate();
        // A prefix is enough for a French month name, and the earlier month wins: ma fits mars and
        // mai, ju fits juin and juillet.
        QTest::newRow("ma reads as March") << u"ma"_s << march1 << march31 << true << QDate(2024, 3, 1);
        QTest::newRow("ju reads as June") << u"ju 2024"_s << march1 << march31 << true << QDate(2024, 6, 1);
        QTest::newRow("janviers reads as January") << u"janviers"_s << march1 << march31 << true << QDate(2024, 1, 1);
        QTest::newRow("déc. without year") << u"déc."_s << nov1 << jan31 << true << QDate(2023, 12, 1);
        QTest::newRow("blanks folded") << u"  1   avril   2024 "_s << march1 << march31 << false << QDate(2024, 4, 1);
        QTest::newRow("Total") << u"Total"_s << march1 << march31 << true << QDate();
        QTest::newRow("empty") << u"   "_s << march1 << march31 << true << QDate();
    }
    void parsesLabels()
    {
        QFETCH(QString, label);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, byMonth);
        QFETCH(QDate, expected);
        const std::optional<QDate> parsed = ChartSeries::parseLabel(label, first, last, byMonth);
        QCOMPARE(parsed.value_or(QDate()), expected);
    }

    void buildsBuckets()
    {
        using chart_series_test::charts;
        // No data, day grouping over 30 days: 30 zero buckets labelled "dd MMM".
        const ChartSeries empty = ChartSeries::build({}, u"day"_s, QDate(2024, 3, 1), QDate(2024, 3, 30), u"fr_BE"_s);
        // Both ends of the period count: 1 to 30 March is 30 buckets, not 29.
        QCOMPARE(empty.count(), 30);
        QCOMPARE(empty.labels.first(), u"01 mars"_s);
        QVERIFY(std::all_of(empty.ca.cbegin(), empty.ca.cend(), [](double v) { return v == 0.0; }));

        // Across a year edge by month: December and January, amounts summed into their months, the month before the period first.
        const ChartSeries months = ChartSeries::build(charts({ u"2023-10"_s, u"2023-12-05"_s, u"2023-12-20"_s, u"01/24"_s }, { 5, 10, 20, 30 }, { 1, 2 }),
            u"month"_s, QDate(2023, 11, 15), QDate(2024, 1, 10), u"fr_BE"_s);
        // The range covers the data as well as the period: October comes from its label alone,
        // November from the period alone.
        QCOMPARE(months.labels, QStringList({ u"octobre 2023"_s, u"novembre 2023"_s, u"décembre 2023"_s, u"janvier 2024"_s }));
        // December holds 10 + 20. Only two entries came for four labels, so October gets 1,
        // December gets 2 and the rest count as 0.
        QCOMPARE(months.ca, QList<double>({ 5, 0, 30, 30 }));
        QCOMPARE(months.entries, QList<double>({ 1, 0, 2, 0 }));

        // Month edge by day: 31 January then 1 February, both in the period.
        const ChartSeries days
            = ChartSeries::build(charts({ u"31/01"_s, u"01/02"_s }, { 7, 8, 9 }), u"day"_s, QDate(2024, 1, 31), QDate(2024, 2, 1), u"en_GB"_s);
        QCOMPARE(days.labels, QStringList({ u"31 Jan"_s, u"01 Feb"_s }));
        QCOMPARE(days.ca, QList<double>({ 7, 8 })); // the third amount has no label
        QCOMPARE(days.entries, QList<double>({ 0, 0 }));

        // An unreadable label: the block as delivered.
        const ChartSeries raw
            = ChartSeries::build(charts({ u"janvier 2024"_s, u"Total"_s }, { 1 }, { 2, 3, 4 }), u"month"_s, QDate(2024, 1, 1), QDate(2024, 3, 31), u"fr_BE"_s);
        // One unreadable label switches bucketing off for the whole block, so February and March
        // aren't filled in. The lists are still fitted to the two labels: the missing amount
        // becomes 0 and the third entry is cut.
        QCOMPARE(raw.labels, QStringList({ u"janvier 2024"_s, u"Total"_s }));
        QCOMPARE(raw.ca, QList<double>({ 1, 0 }));
        QCOMPARE(raw.entries, QList<double>({ 2, 3 }));

        // End before start: only the data buckets; none gives the empty series.
        const ChartSeries reversed
            = ChartSeries::build(charts({ u"2024-03-02"_s, u"2024-03-01"_s }, { 1, 2 }), u"day"_s, QDate(2024, 3, 10), QDate(2024, 3, 1), u"fr_BE"_s);
        QCOMPARE(reversed.ca, QList<double>({ 2, 1 }));
        QVERIFY(ChartSeries::build({}, u"day"_s, QDate(2024, 3, 10), QDate(2024, 3, 1), u"fr_BE"_s).isEmpty());

        // 401 days by day: too many buckets, only the data ones.
        const ChartSeries longRange = ChartSeries::build(charts({ u"2024-03-02"_s }, { 4 }), u"day"_s, QDate(2023, 3, 1), QDate(2024, 4, 4), u"fr_BE"_s);
        // 1 March 2023 to 1 March 2024 is 366 days because of 29 February; 34 more reach 4 April,
        // and counting both ends gives 401.
        QCOMPARE(ChartSeries::count(QDate(2023, 3, 1), QDate(2024, 4, 4), false), 401);
        QCOMPARE(longRange.count(), 1);
        // 400 still fills the period.
        QCOMPARE(ChartSeries::build({}, u"day"_s, QDate(2023, 3, 1), QDate(2024, 4, 3), u"fr_BE"_s).count(), 400);
    }

    // The expected intervals fit one rule: take a quarter of the largest value and go up to the
    // next 1, 2.5 or 5 times a power of ten. The top is the first multiple of the interval that
    // reaches the value.
    void axisSteps_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("top");
        QTest::newRow("1") << 1.0 << 0.25 << 1.0;
        QTest::newRow("3") << 3.0 << 1.0 << 3.0;
        QTest::newRow("10") << 10.0 << 2.5 << 10.0;
        QTest::newRow("37.2") << 37.2 << 10.0 << 40.0;
        QTest::newRow("999") << 999.0 << 250.0 << 1000.0;
        QTest::newRow("4000") << 4000.0 << 1000.0 << 4000.0;
        // 12345 / 4 is 3086.25, which goes up to 5000; three such steps reach 15000, so an axis
        // can have fewer than four.
        QTest::newRow("12345") << 12345.0 << 5000.0 << 15000.0;
        QTest::newRow("250000") << 250000.0 << 100000.0 << 300000.0;
    }
    void axisSteps()
    {
        QFETCH(double, largest);
        QFETCH(double, interval);
        QFETCH(double, top);
        QCOMPARE(ChartAxis::niceInterval(largest), interval);
        QCOMPARE(ChartAxis::axisTop(largest, interval), top);
    }

    void compactLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << u"0"_s;
        QTest::newRow("2.5") << 2.5 << u"2,5"_s;
        QTest::newRow("250") << 250.0 << u"250"_s;
        QTest::newRow("999.5") << 999.5 << u"999,5"_s;
        QTest::newRow("1000") << 1000.0 << u"1 k"_s;
        QTest::newRow("1500") << 1500.0 << u"1,5 k"_s;
        // The unit follows the size without the sign, so -1500 is shortened like 1500.
        QTest::newRow("-1500") << -1500.0 << u"-1,5 k"_s;
        QTest::newRow("5000") << 5000.0 << u"5 k"_s;
        QTest::newRow("1000000") << 1000000.0 << u"1,0 M"_s;
        QTest::newRow("2500000") << 2500000.0 << u"2,5 M"_s;
    }
    void compactLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChartAxis::compact(value), text);
    }

    // The expected steps equal count / 10 rounded up, which keeps the labels to about ten: 41
    // buckets give a step of 5.
    void periodLabels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("barWidth");
        QTest::newRow("1") << 1 << 1 << QList<int>({ 0 }) << 14;
        QTest::newRow("12") << 12 << 2 << QList<int>({ 0, 2, 4, 6, 8, 10, 11 }) << 14;
        QTest::newRow("25") << 25 << 3 << QList<int>({ 0, 3, 6, 9, 12, 15, 18, 21, 24 }) << 8;
        // The last bucket, 25, is labelled although it is no multiple of 3, and 24 gives way
        // because it sits one place before it. In the row for 30, 27 is two places from 29 and
        // stays.
        QTest::newRow("26") << 26 << 3 << QList<int>({ 0, 3, 6, 9, 12, 15, 18, 21, 25 }) << 8;
        QTest::newRow("29") << 29 << 3 << QList<int>({ 0, 3, 6, 9, 12, 15, 18, 21, 24, 28 }) << 8;
        QTest::newRow("30") << 30 << 3 << QList<int>({ 0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 29 }) << 8;
        QTest::newRow("41") << 41 << 5 << QList<int>({ 0, 5, 10, 15, 20, 25, 30, 35, 40 }) << 4;
    }
    void periodLabels()
    {
        QFETCH(int, count);
        QFETCH(int, step);
        QFETCH(QList<int>, shown);
        QFETCH(int, barWidth);
        QCOMPARE(ChartAxis::labelStep(count), step);
        QList<int> actual;
        for (int i = 0; i < count; ++i) {
            if (ChartAxis::showsLabel(i, count, step))
                actual.append(i);
        }
        QCOMPARE(actual, shown);
        // Positions are doubles: one halfway between buckets has no label, while a tiny offset
        // from bucket 0 still counts as bucket 0.
        QVERIFY(!ChartAxis::showsLabel(2.5, count, step));
        QVERIFY(ChartAxis::showsLabel(0.005, count, step));
        QCOMPARE(ChartAxis::barWidth(count), barWidth);
    }
};

ORVANTIS_TEST_MAIN(TestChartSeries)
#include "tst_chart_series.moc"
