#include "data/repositories/dashboard_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_dashboard_repository_cases {

namespace {

using R = DashboardRepository;

// Each row holds a label, the call to make, then the expected HTTP method, path and query. The
// function has to be defined before the test class, which names it as a template argument. A new
// repository method needs a row here to have its request checked.
QList<RequestCase<R>> requestCases()
{
    // Dates go out under two key pairs, start_date/end_date and start/end, with the same values.
    // An absent date or grouping leaves its keys out entirely instead of sending them empty. The
    // defaults show as well: summary() asks for the month, stats() for the year.
    return {
        { "summary without arguments sends the month alone", [](R& r) { run(r.summary()); }, u"GET"_s, u"/dashboard"_s, { { u"period"_s, u"month"_s } }, {} },
        { "summary of a range sends each date twice", [](R& r) { run(r.summary(day(2026, 10, 1), day(2026, 12, 31), u"custom"_s)); }, u"GET"_s, u"/dashboard"_s,
            { { u"period"_s, u"custom"_s }, { u"start_date"_s, u"2026-10-01"_s }, { u"end_date"_s, u"2026-12-31"_s }, { u"start"_s, u"2026-10-01"_s },
                { u"end"_s, u"2026-12-31"_s } },
            {} },
        { "summary without an end leaves out both end keys", [](R& r) { run(r.summary(day(2026, 10, 1), std::nullopt, u"custom"_s)); }, u"GET"_s,
            u"/dashboard"_s, { { u"period"_s, u"custom"_s }, { u"start_date"_s, u"2026-10-01"_s }, { u"start"_s, u"2026-10-01"_s } }, {} },
        { "financials of March", [](R& r) { run(r.financials(day(2025, 3, 1), day(2025, 3, 31), u"day"_s)); }, u"GET"_s, u"/dashboard/financials"_s,
            { { u"start_date"_s, u"2025-03-01"_s }, { u"end_date"_s, u"2025-03-31"_s }, { u"start"_s, u"2025-03-01"_s }, { u"end"_s, u"2025-03-31"_s },
                { u"group_by"_s, u"day"_s } },
            {} },
        { "financials without grouping", [](R& r) { run(r.financials(day(2025, 3, 1), std::nullopt, std::nullopt)); }, u"GET"_s, u"/dashboard/financials"_s,
            { { u"start_date"_s, u"2025-03-01"_s }, { u"start"_s, u"2025-03-01"_s } }, {} },
        { "stats of the year", [](R& r) { run(r.stats()); }, u"GET"_s, u"/dashboard/stats"_s, { { u"period"_s, u"year"_s } }, {} },
        { "unpaid invoices", [](R& r) { run(r.unpaidInvoices()); }, u"GET"_s, u"/dashboard/unpaid-invoices"_s, {}, {} },
    };
}

} // namespace

/** The dashboard repository against the stand-in backend: the exact requests and the figures computed from the demo documents. */
class TstDashboardRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    void unpaidRowsComeFromDataThenUnpaidInvoices_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        // Both lists are present with different ids, so only the precedence of data over
        // unpaid_invoices can give 1.
        QTest::newRow("data first") << QByteArray(R"({"data":[{"document_id":1}],"unpaid_invoices":[{"document_id":2}]})") << QList<qint64> { 1 };
        // The bare 7 between the two objects is skipped, and the rows around it keep their order.
        QTest::newRow("unpaid_invoices") << QByteArray(R"({"unpaid_invoices":[{"document_id":2},7,{"document_id":3}]})") << QList<qint64> { 2, 3 };
        QTest::newRow("a bare list") << QByteArray(R"([{"document_id":4}])") << QList<qint64> { 4 };
        QTest::newRow("nothing") << QByteArray(R"({"total":0})") << QList<qint64> {};
    }
    void unpaidRowsComeFromDataThenUnpaidInvoices()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        m_harness.answerRaw(u"GET"_s, u"/dashboard/unpaid-invoices"_s, answer);
        QList<qint64> actual;
        for (const UnpaidDocument& row : await(repository().unpaidInvoices()))
            actual.append(row.documentId);
        QCOMPARE(actual, ids);
    }

    void emptyAnswersGiveZeroFigures()
    {
        m_harness.answerRaw(u"GET"_s, u"/dashboard"_s, "{}");
        const DashboardSummary summary = await(repository().summary());
        QCOMPARE(summary.stats.totalSalesHt, 0.0);
        QVERIFY(summary.unpaidInvoices.isEmpty());
        // Here the answer is a list where the other call got an object, and it still has to read
        // as zero figures. QCOMPARE allows doubles a relative tolerance only, so a comparison with
        // 0.0 accepts nothing but zero.
        m_harness.answerRaw(u"GET"_s, u"/dashboard/stats"_s, "[]");
        QCOMPARE(await(repository().stats()).recentTransactionsCount, 0);
    }

    // ---- against the stand-in's data ----

    void quarterOfTheStudio()
    {
        // The range is fixed, so the figures below do not depend on the day the test runs.
        const DashboardSummary summary = await(repository().summary(day(2026, 10, 1), day(2026, 12, 31), u"custom"_s));
        QCOMPARE(summary.periodLabel, u"01/10/2026 – 31/12/2026"_s);
        QCOMPARE(summary.stats.start->date(), QDate(2026, 10, 1));
        // Six invoices and a receipt (the cancelled FAC-2026-007 left out), two credit notes, four purchases (not the suspected duplicate).
        QCOMPARE(summary.stats.totalSalesHt, 4626.0);
        QCOMPARE(summary.stats.totalCreditsHt, 782.0);
        QCOMPARE(summary.stats.totalPurchasesHt, 998.0);
        // Profit before tax is sales less credit notes less purchases: 4626 - 782 - 998 = 2846.
        QCOMPARE(summary.stats.profitHt, 2846.0);

        // Open invoices whatever their date, the oldest due first.
        QList<QString> numbers;
        for (const UnpaidDocument& row : summary.unpaidInvoices)
            numbers.append(row.documentNumber);
        // The order itself is under test: 005 comes before 003, so sorting by document number
        // would fail. The checks on the first row and on row 1 below rely on this order.
        QCOMPARE(numbers, QList<QString>({ u"FAC-2026-005"_s, u"FAC-2026-003"_s, u"FAC-2026-006"_s, u"FAC-2026-008"_s, u"FAC-2026-010"_s }));
        QCOMPARE(summary.unpaidInvoices.first().partyName, u"Julie Lambert"_s);
        QCOMPARE(summary.unpaidInvoices.at(1).remaining, 1299.0);
        QCOMPARE(summary.unpaidInvoicesCount, 5);
        QCOMPARE(summary.unpaidInvoicesTotal, 5549.85);
        QCOMPARE(summary.unpaidExpensesCount, 2);
        QVERIFY(summary.unpaidExpenses.first().isSupplier);
        QCOMPARE(summary.unpaidExpensesTotal, 1063.59);

        QCOMPARE(summary.treasury.bank, 18432.57);
        QCOMPARE(summary.treasury.cash, 471.6);
        QCOMPARE(summary.treasury.accountsCount, 2);
        QCOMPARE(summary.vat.remainingDue, 1230.0);
        QCOMPARE(summary.recentTransactions.size(), 5);
        QCOMPARE(summary.recentTransactions.first().id, 5105);
        QCOMPARE(summary.charts.groupBy, std::optional<QString>(u"month"_s));
        // Grouped by month, the quarter gives one label per month, which makes the last value of
        // the series below December's.
        QCOMPARE(summary.charts.xAxis, QStringList({ u"10/2026"_s, u"11/2026"_s, u"12/2026"_s }));
        QCOMPARE(summary.charts.ca.last(), 1996.5); // the sales of December, VAT included
    }

    void monthByDefault()
    {
        const DashboardSummary summary = await(repository().summary());
        const QDate today = QDate::currentDate();
        QCOMPARE(summary.stats.start->date(), QDate(today.year(), today.month(), 1));
        // The axis covers the whole current month, days still to come included, so its length is
        // 28 to 31 whatever the day of the run.
        QCOMPARE(summary.charts.xAxis.size(), today.daysInMonth());
        // stats() gives back the same record type as summary(), but with the year as its default
        // period, hence the start on 1 January.
        const DashboardSummary year = await(repository().stats());
        QCOMPARE(year.stats.start->date(), QDate(today.year(), 1, 1));
    }

    void financialsOfDecember()
    {
        const FinancialsReport report = await(repository().financials(day(2026, 12, 1), day(2026, 12, 31), u"day"_s));
        // Both ends of the range count: 1 to 31 December is 31 days, with one point per day on the
        // axis.
        QCOMPARE(report.days, 31);
        QCOMPARE(report.charts.xAxis.size(), 31);
        // Index 0 is 1 December, so index 8 is the 9th.
        QCOMPARE(report.charts.ca.at(8), 1778.7); // FAC-2026-010 of 9 December, VAT included
        // The purchases series adds up to the period's purchases, VAT included.
        QCOMPARE(std::accumulate(report.charts.entries.cbegin(), report.charts.entries.cend(), 0.0), report.stats.totalPurchasesTtc);
        QCOMPARE(report.stats.totalSalesHt, 1650.0);
        QCOMPARE(report.stats.totalPurchasesHt, 144.0);
        // The ratio is a percentage of sales before tax, rounded to two decimals: (1650 - 144) /
        // 1650 = 0.91272..., so 91.27.
        QCOMPARE(report.stats.profitRatio, 91.27);
        const FinancialsReport months = await(repository().financials(day(2026, 1, 1), day(2026, 12, 31), u"month"_s));
        QCOMPARE(months.charts.xAxis.size(), 12);

        // With neither date given the request is refused, and the 422 has to reach the caller as
        // an ApiException instead of an empty report.
        const ApiException refused = m_harness.failure(repository().financials(std::nullopt, std::nullopt, u"day"_s));
        QCOMPARE(refused.statusCode(), 422);
    }

    void theOtherShop()
    {
        // The switch has to come before the calls, because the same requests then give the second
        // shop's figures: no bank account, a zero balance and another set of unpaid rows.
        m_harness.switchShop(2);
        const DashboardSummary summary = await(repository().summary(day(2026, 10, 1), day(2026, 12, 31), u"custom"_s));
        QVERIFY(summary.bankSetupNeeded);
        QVERIFY(summary.simplifiedMode);
        QVERIFY(summary.vat.franchise);
        QVERIFY(summary.alert.has_value());
        QCOMPARE(summary.treasury.bank, 0.0);
        QCOMPARE(summary.treasury.accountsCount, 0);
        QList<qint64> ids;
        for (const UnpaidDocument& row : await(repository().unpaidInvoices()))
            ids.append(row.documentId);
        // The ids are not in ascending order, and QList equality depends on position, so this also
        // checks that the rows keep the order of the answer.
        QCOMPARE(ids, QList<qint64>({ 33, 35, 34 }));
    }

    void failuresPassUnchanged()
    {
        // The fault is registered under the full path with the kApi prefix, unlike answerRaw
        // above, which takes the path without it. Status and message must both arrive as the
        // backend sent them.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/dashboard"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s }, { u"code"_s, u"x"_s } }));
        const ApiException error = m_harness.failure(repository().summary());
        QCOMPARE(error.statusCode(), 500);
        QCOMPARE(error.message(), u"Panne"_s);
        m_harness.backend().revokeTokens();
        // This call uses a path with no fault set on it, so the 401 comes from the revoked tokens
        // and not from the 500 above.
        QCOMPARE(m_harness.failure(repository().unpaidInvoices()).statusCode(), 401);
    }
};

} // namespace tst_dashboard_repository_cases
using tst_dashboard_repository_cases::TstDashboardRepository;

ORVANTIS_TEST_MAIN(TstDashboardRepository)

#include "tst_dashboard_repository.moc"
