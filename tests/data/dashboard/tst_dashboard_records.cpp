/*
 * Checks how the dashboard and financial records turn JSON into typed figures and back, with no
 * repository or backend involved. The input is either the summary.json fixture, loaded through one
 * helper, or a small object built inside the case. A case reads it with fromJson and compares
 * fields; where writing matters, the result of toJson goes through fromJson again. The cases share
 * no state, so their order is free. Together they pin down a tolerant reader: missing or mistyped
 * input gives defaults, not an error.
 */
#include "data/models/dashboard_summary.h"
#include "data/models/financials_report.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_dashboard_records_cases {

namespace {

// A fixture that cannot be opened ends the whole run through qFatal, because a QVERIFY here could
// not stop the calling case. Content that is not a JSON object gives an empty object instead,
// which then shows up as default figures in the case.
QJsonObject readFixture(const QString& name)
{
    QFile file(testDataDir() + u"/dashboard/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

}

/** Reading and writing of the dashboard's figures and of the financial report. */
class TstDashboardRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullSummaryReadsEveryBlock()
    {
        const DashboardSummary summary = DashboardSummary::fromJson(readFixture(u"summary.json"_s));
        QVERIFY(summary.bankSetupNeeded);
        QCOMPARE(summary.periodLabel, u"Mars 2026"_s);
        QCOMPARE(summary.stats.totalSalesTtc, 15065.11);
        // The start is expected in local time and the end in UTC. QDateTime compares instants, so
        // mixing up the two would fail on any machine whose zone is not at UTC on that date.
        QCOMPARE(summary.stats.start, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(summary.stats.end, QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59), Qt::UTC));
        QCOMPARE(summary.stats.raw.value(u"extra_key"_s).toString(), u"kept in raw"_s);
        QCOMPARE(summary.vat.daysLeft, 12);
        QVERIFY(summary.vat.dueToState);
        QVERIFY(!summary.vat.recoverable);
        QCOMPARE(summary.vat.period, u"T1 2026"_s);
        QCOMPARE(summary.treasury.accountsCount, 2);
        // The item that is not an object is dropped, the others keep their order.
        QCOMPARE(summary.unpaidInvoices.size(), 2);
        QCOMPARE(summary.unpaidInvoices.at(0).documentNumber, u"F-2026-0012"_s);
        QCOMPARE(summary.unpaidInvoices.at(1).documentNumber, u"F-2026-0014"_s);
        QVERIFY(summary.unpaidExpenses.at(0).isSupplier);
        QCOMPARE(summary.transactionsByType.size(), 2);
        QCOMPARE(summary.recentTransactions.size(), 1);
        QVERIFY(summary.alert.has_value());
    }

    void emptySummaryHasEveryDefault()
    {
        const DashboardSummary summary = DashboardSummary::fromJson({});
        QVERIFY(!summary.bankSetupNeeded);
        QVERIFY(summary.periodLabel.isEmpty());
        QVERIFY(!summary.stats.start && !summary.stats.end);
        QCOMPARE(summary.stats.totalSalesHt, 0.0);
        QVERIFY(!summary.vat.daysLeft && !summary.vat.period);
        QVERIFY(summary.charts.xAxis.isEmpty() && summary.charts.ca.isEmpty());
        QCOMPARE(summary.treasury.total, 0.0);
        QVERIFY(summary.unpaidInvoices.isEmpty() && summary.unpaidExpenses.isEmpty() && summary.recentTransactions.isEmpty());
        QCOMPARE(summary.unpaidInvoicesCount, 0);
        QVERIFY(!summary.alert);
    }

    void blockOfWrongTypeGivesDefaults()
    {
        // One block is a string and the other an array where objects are expected. Each must read
        // exactly as an empty object does, so a wrong type cannot leave a block half filled.
        const DashboardSummary summary = DashboardSummary::fromJson(QJsonObject { { u"stats"_s, u"oops"_s }, { u"vat"_s, QJsonArray { 1 } } });
        QCOMPARE(summary.stats, DashboardStats::fromJson({}));
        QCOMPARE(summary.vat, DashboardVat::fromJson({}));
    }

    void chartsReadAlternateKeysAndKeepLength()
    {
        const DashboardCharts charts = DashboardSummary::fromJson(readFixture(u"summary.json"_s)).charts;
        QCOMPARE(charts.xAxis, (QStringList { u"01/03"_s, u"02/03"_s, u"03/03"_s }));
        // A decimal comma reads; a word becomes 0 so the series keeps its length.
        QCOMPARE(charts.ca, (QList<double> { 100.0, 250.5, 0.0 }));
        // Two values are expected here beside three axis labels, so a series may be shorter than
        // the axis, and an index valid for one can be out of range for the other.
        QCOMPARE(charts.benefit.size(), 2);
        const QJsonObject written = charts.toJson();
        QVERIFY(written.contains(u"xAxis"_s) && written.contains(u"ca"_s));
        // Reading accepts alternate keys but writing uses one name per series, so a written record
        // never carries the same series twice.
        QVERIFY(!written.contains(u"labels"_s) && !written.contains(u"revenue"_s));
        QCOMPARE(DashboardCharts::fromJson(written).ca, charts.ca);
    }

    void daysLeft_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVariant>("expected");
        // Text and numbers follow different rules: "12" gives 12 and "1.5" gives no value, while
        // the real number 7.9 is cut to 7, not rounded to 8. An invalid QVariant stands for no
        // value.
        QTest::newRow("text integer") << QJsonValue(u"12"_s) << QVariant(qint64(12));
        QTest::newRow("fraction text") << QJsonValue(u"1.5"_s) << QVariant();
        QTest::newRow("real number") << QJsonValue(7.9) << QVariant(qint64(7));
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QVariant();
    }
    void daysLeft()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QVariant, expected);
        const DashboardVat vat = DashboardVat::fromJson(QJsonObject { { u"days_left"_s, value } });
        // RecordJson::variant turns the optional into a QVariant, so a single expected column
        // covers both a number and an absent value.
        QCOMPARE(RecordJson::variant(vat.daysLeft), expected);
    }

    void statsWithoutPeriodWritesTwoNulls()
    {
        const QJsonObject period = DashboardStats::fromJson({}).toJson().value(u"period"_s).toObject();
        // Both keys must be written even without dates. A missing key would read as undefined, for
        // which isNull() is false, so the checks below tell null from absent.
        QCOMPARE(period.size(), 2);
        QVERIFY(period.value(u"start"_s).isNull());
        QVERIFY(period.value(u"end"_s).isNull());
    }

    void summaryRoundTrips()
    {
        const DashboardSummary summary = DashboardSummary::fromJson(readFixture(u"summary.json"_s));
        const DashboardSummary again = DashboardSummary::fromJson(summary.toJson());
        // Comparing the two written forms alone would miss a field that toJson leaves out, since
        // it would be absent from both. The lines below therefore compare some fields with the
        // first reading or with a literal.
        QCOMPARE(again.toJson(), summary.toJson());
        QCOMPARE(again.stats.start, summary.stats.start);
        QCOMPARE(again.vat.paymentDeadline, summary.vat.paymentDeadline);
        QCOMPARE(again.unpaidExpenses.at(0).partyName, u"Proximus"_s);
    }

    void financialsReadChartsFromTheTop()
    {
        // The series sit at the top level here, next to period, stats and vat, not inside a charts
        // object. The day count arrives as the text "59", which agrees with both dates counted in:
        // 31 days of January plus 28 of February.
        const QJsonObject answer {
            { u"xAxis"_s, QJsonArray { u"2026-01"_s, u"2026-02"_s } },
            { u"ca"_s, QJsonArray { 1000, 1200 } },
            { u"period"_s, QJsonObject { { u"start"_s, u"2026-01-01"_s }, { u"end"_s, u"2026-02-28"_s }, { u"days"_s, u"59"_s } } },
            { u"stats"_s, QJsonObject { { u"profit_ht"_s, 800 } } },
            { u"vat"_s, QJsonObject { { u"due"_s, -120.5 } } },
        };
        const FinancialsReport report = FinancialsReport::fromJson(answer);
        QCOMPARE(report.charts.ca, (QList<double> { 1000.0, 1200.0 }));
        QCOMPARE(report.days, 59);
        QCOMPARE(report.stats.profitHt, 800.0);
        QCOMPARE(report.vat.due, -120.5);
        const FinancialsReport again = FinancialsReport::fromJson(report.toJson());
        QCOMPARE(again.start, report.start);
        QCOMPARE(again.days, 59);
        QCOMPARE(again.charts.xAxis, report.charts.xAxis);

        // An empty answer leaves both dates unset and the day count at 0, so callers have to test
        // the dates before using them.
        const FinancialsReport bare = FinancialsReport::fromJson({});
        QVERIFY(!bare.start && !bare.end);
        QCOMPARE(bare.days, 0);
    }

    void hostileValuesNeverThrow()
    {
        // No figure is compared: the case passes as long as nothing throws or crashes. The
        // summary's written form is read back as well, so odd values that survive the first
        // reading are tried a second time, and the financial report gets the same input.
        feedHostile(readFixture(u"summary.json"_s), [](const QJsonObject& json) {
            const DashboardSummary summary = DashboardSummary::fromJson(json);
            (void)DashboardSummary::fromJson(summary.toJson());
            (void)FinancialsReport::fromJson(json).toJson();
        });
    }
};

} // namespace tst_dashboard_records_cases
using tst_dashboard_records_cases::TstDashboardRecords;

// The class sits in a named namespace, so the using declaration above brings its short name into
// reach. Since Q_OBJECT is used in a .cpp file, the moc output has to be included after the class.
ORVANTIS_TEST_MAIN_CORE(TstDashboardRecords)
#include "tst_dashboard_records.moc"
