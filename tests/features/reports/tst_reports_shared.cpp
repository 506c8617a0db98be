// The reports' own texts and arithmetic: the four CSVs against their expected files (quoting, amounts, totals,
// the partly loaded VAT, the turnover keys), the cell and amount rules, the share text, the stock file names, the
// chart rules (interval, axis text, label thinning, bar width, donut titles), and the income statement's period,
// month count and country gate.

#include "core/zv_i18n.h"
#include "features/reports/income_statement_state.h"
#include "features/reports/reports_page_state.h"
#include "features/reports/reports_shared.h"
#include "test_env.h"
#include "ui/components/charts/chart_axis.h"
#include "ui/components/dates/zv_dates.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>
#include <cmath>
#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace tst_reports_shared {

// Checks the reports' calculations and texts by calling mostly static functions with fixed input,
// without a page or a backend. doc(), tx() and fixture() build one small period by hand, the four
// CSV functions turn it into text, and the UTF-8 bytes must equal the file that golden() reads.
// For rules with many cases a _data method lists the rows and the method of the same name runs
// once for each. incomeTexts() changes the interface language, which is shared state, and sets it
// to French again before it compares.
ReportDocPtr doc(qint64 id, QDate date, double total, bool sale, bool purchase, std::optional<double> ht = {}, std::optional<double> tax = {},
    const QString& number = {}, const QString& nature = {})
{
    auto d = std::make_shared<ReportDoc>();
    d->id = id;
    d->number = number.isEmpty() ? u"F-%1"_s.arg(id) : number;
    d->date = date;
    d->total = total;
    d->isSale = sale;
    d->isPurchase = purchase;
    d->ht = ht;
    d->tax = tax;
    if (!nature.isEmpty())
        d->nature = nature;
    return d;
}

// Goes through JSON and Transaction::fromJson(), so the fixture rows are read by the parser and
// not set field by field.
Transaction tx(const QString& date, double amount, const QJsonValue& type, const QJsonValue& number)
{
    QJsonObject row { { u"id"_s, 1 }, { u"amount_paid"_s, amount }, { u"date"_s, date } };
    // Only an undefined value leaves the key out. The fixture passes QJsonValue(), which is null,
    // so its rows have the key with a null in it.
    if (!type.isUndefined())
        row.insert(u"payment_type"_s, type);
    if (!number.isUndefined())
        row.insert(u"document_number"_s, number);
    return Transaction::fromJson(row);
}

/** A period of March 2026 with a sale, a sale that is also a purchase, a purchase with a nature, one not loaded yet. */
ReportsSnapshot fixture()
{
    ReportsSnapshot s;
    s.from = QDate(2026, 3, 5);
    s.to = QDate(2026, 3, 20);
    // The net amount and the tax add up to the total in each loaded document: 1000 + 210 = 1210,
    // 100 + 21 = 121, 50 + 10.5 = 60.5.
    const ReportDocPtr a = doc(1, QDate(2026, 3, 18), 1210, true, false, 1000, 210, u"F-2026-001"_s);
    // A number starting with "=" is what a spreadsheet would take for a formula. This document
    // goes into both VAT files.
    const ReportDocPtr b = doc(2, QDate(2026, 3, 12), 121, true, true, 100, 21, u"=HYPERLINK(1)"_s);
    const ReportDocPtr c = doc(3, QDate(2026, 3, 10), 60.5, false, true, 50, 10.5, u"A 7"_s, u"restaurant"_s);
    // Has no net amount or tax yet, which makes the purchases partly loaded. Its number contains
    // the column separator, so the cell must be quoted to stay one cell.
    const ReportDocPtr d = doc(4, QDate(2026, 3, 6), 242, false, true, std::nullopt, std::nullopt, u"A;8"_s);
    s.docs = { a, b, c, d };
    // The lists hold shared pointers to the same documents as docs, so a detail filled in through
    // one list shows in the others.
    s.sales = { a, b };
    s.purchases = { b, c, d };
    // The three rows cover spaces around a number, a negative amount, a quote inside a type name,
    // a missing type, a missing number and a number starting with "@".
    s.transactions = { tx(u"2026-03-18"_s, 1500, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Carte de crédit"_s } }, u"  F-12  "_s),
        tx(u"2026-03-19"_s, -5, QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Vir\"ement"_s } }, QJsonValue()),
        tx(u"2026-03-20"_s, 0.5, QJsonValue(), u"@SUM(A1)"_s) };
    return s;
}

/** The expected file's bytes (UTF-8, starting with EF BB BF). */
QByteArray golden(const QString& name)
{
    QFile file(testDataDir() + u"/reports/"_s + name);
    // Returns a text with the path instead of empty bytes, so a missing file fails the comparison
    // and names itself in the output.
    if (!file.open(QIODevice::ReadOnly))
        return "missing " + file.fileName().toUtf8();
    return file.readAll();
}

// Has no members and no init(), so the tests pass nothing to each other through the class.
class TestReportsShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void csvAgainstGoldenFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // The name column serves twice: it is the file name the export must propose and the name
        // of the expected file on disk. The dates are the fixture's 5 and 20 March.
        QTest::newRow("transactions") << u"transactions"_s << u"transactions_20260305-20260320.csv"_s;
        QTest::newRow("sales") << u"sales"_s << u"tva_ventes_20260305-20260320.csv"_s;
        QTest::newRow("purchases") << u"purchases"_s << u"tva_achats_20260305-20260320.csv"_s;
        QTest::newRow("turnover") << u"turnover"_s << u"ca_20260305-20260320.csv"_s;
    }
    void csvAgainstGoldenFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const ReportsSnapshot s = fixture();
        // Any kind other than the first three falls through to the turnover, so a new row needs
        // its own branch here.
        const ReportCsv csv = kind == u"transactions"_s ? ReportsShared::csvTransactions(s)
            : kind == u"sales"_s                        ? ReportsShared::csvSalesVat(s)
            : kind == u"purchases"_s                    ? ReportsShared::csvPurchasesVat(s)
                                                        : ReportsShared::csvTurnover(s);
        QCOMPARE(csv.first, name);
        QVERIFY(csv.second.startsWith(QChar(0xFEFF)));
        // Lines end in a bare \n. The expected files are compared byte by byte, so an editor or
        // checkout that turns their line ends into \r\n breaks this test.
        QVERIFY(!csv.second.contains(u'\r'));
        // U+FEFF at the start of the text becomes the bytes EF BB BF in UTF-8.
        QCOMPARE(csv.second.toUtf8(), golden(name));
    }

    void emptyPeriod()
    {
        ReportsSnapshot s;
        s.from = QDate(2026, 1, 1);
        s.to = QDate(2026, 1, 31);
        // A heading with a space in it is quoted, while a single word is not.
        QCOMPARE(ReportsShared::csvTransactions(s).second, QString(QChar(0xFEFF)) + u"Date;Type;Montant;\"Référence doc\"\n"_s);
        QCOMPARE(ReportsShared::csvTurnover(s).second, QString(QChar(0xFEFF)) + u"Période;Type;\"Montant TTC\"\n"_s);
        // The VAT file keeps its blank line and its total when there are no rows. The empty second
        // cell puts the zeros under HT, TVA and TTC.
        QCOMPARE(ReportsShared::csvSalesVat(s).second, QString(QChar(0xFEFF)) + u"Date;Document;HT;TVA;TTC\n\nTOTAL;;0,00;0,00;0,00\n"_s);
    }

    void amounts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234.5 << u"1 234,50"_s;
        QTest::newRow("millions") << -1234567.891 << u"-1 234 567,89"_s;
        QTest::newRow("negative") << -5.0 << u"-5,00"_s;
        QTest::newRow("half") << 0.5 << u"0,50"_s;
        // A true minus zero loses its sign, but the next row shows that a small negative amount
        // rounded to zero keeps it.
        QTest::newRow("minus zero") << -0.0 << u"0,00"_s;
        QTest::newRow("below zero, rounding to zero") << -0.001 << u"-0,00"_s;
        // 2.675 is stored slightly below its written value, so rounding the stored number would
        // give 2,67. The expected 2,68 comes from rounding the shortest decimal text, and 1.005
        // behaves the same way.
        QTest::newRow("shortest text, as the screens round") << 2.675 << u"2,68"_s;
        QTest::newRow("1.005") << 1.005 << u"1,01"_s;
        // Not a number is written as zero, so no "nan" can reach a file.
        QTest::newRow("not finite") << std::nan("") << u"0,00"_s;
        QTest::newRow("cent") << 0.01 << u"0,01"_s;
        // Rounding comes before grouping: 999.999 becomes 1000.00 first and only then gets its
        // thousands gap.
        QTest::newRow("hundreds") << 999.999 << u"1 000,00"_s;
    }
    void amounts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ReportsShared::amount(value), text);
    }

    void shareTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << 100.0 / 3 << u"33,3"_s;
        // 12.25 is stored exactly, so this is a real tie. Rounding to the even digit would give
        // 12,2.
        QTest::newRow("half up") << 12.25 << u"12,3"_s;
        QTest::newRow("whole") << 5.0 << u"5,0"_s;
        // A negative tie moves away from zero, to -0,3 and not -0,2.
        QTest::newRow("negative half") << -0.25 << u"-0,3"_s;
        QTest::newRow("zero") << 0.0 << u"0,0"_s;
    }
    void shareTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ReportsShared::pct(value), text);
        // The same rows must pass in both functions, so the percentages in the reports and in the
        // charts cannot drift apart.
        QCOMPARE(ChartAxis::Reports::percentText(value), text);
    }

    void stockFileNames()
    {
        // The export time, the range and the applied date all differ, so each name below shows
        // which of them it was built from.
        const QDateTime now(QDate(2025, 3, 14), QTime(9, 30, 5));
        const QDate from(2025, 1, 1);
        const QDate to(2025, 3, 31);
        const QDate applied(2024, 12, 31);
        // The CSV of the stock state uses the applied date, and the one of the movements uses the
        // range.
        QCOMPARE(ReportsPageState::stockFileName(u"stock_snapshot"_s, u"csv"_s, now, from, to, applied), u"etat_stock_20241231.csv"_s);
        QCOMPARE(ReportsPageState::stockFileName(u"stock_moves"_s, u"csv"_s, now, from, to, applied), u"mouvements_stock_20250101-20250331.csv"_s);
        // Both PDF names use the time of the export down to the second and ignore the range and
        // the applied date.
        QCOMPARE(ReportsPageState::stockFileName(u"stock_snapshot"_s, u"pdf"_s, now, from, to, applied), u"etat_stock_20250314_093005.pdf"_s);
        QCOMPARE(ReportsPageState::stockFileName(u"stock_moves"_s, u"pdf"_s, now, from, to, applied), u"mouvements_stock_20250314_093005.pdf"_s);
    }

    void docPaths()
    {
        ReportDoc d;
        d.id = 42;
        // Without a type slug the path falls back to invoices.
        QCOMPARE(ReportsPageState::docPath(d), u"/documents/invoices/42"_s);
        d.typeSlug = u"credit-notes"_s;
        QCOMPARE(ReportsPageState::docPath(d), u"/documents/credit-notes/42"_s);
        // A token takes the place of the id, although the id is still set.
        d.token = u"abc"_s;
        QCOMPARE(ReportsPageState::docPath(d), u"/documents/credit-notes/abc"_s);
    }

    void franchiseAndIcons()
    {
        // A threshold of 0 gives 0 and must not lead to a division by zero.
        QCOMPARE(ReportsPageState::franchisePercent(0, 5000), 0);
        // 9840 / 25000 is 39.36 %, shown as 39. The next two rows keep the result within 0 to 100:
        // 30000 would be 120 % and -10 would be below zero.
        QCOMPARE(ReportsPageState::franchisePercent(25000, 9840), 39);
        QCOMPARE(ReportsPageState::franchisePercent(25000, 30000), 100);
        QCOMPARE(ReportsPageState::franchisePercent(25000, -10), 0);
        QCOMPARE(ReportsPageState::paymentIcon(u"Espèces"_s).value(u"code"_s).toInt(), 0xF0D6);
        QCOMPARE(ReportsPageState::paymentIcon(u"Carte Bancontact"_s).value(u"style"_s).toString(), u"regular"_s);
        QCOMPARE(ReportsPageState::paymentIcon(u"Virement bancaire"_s).value(u"code"_s).toInt(), 0xF19C);
        QCOMPARE(ReportsPageState::paymentIcon(u"PayPal"_s).value(u"style"_s).toString(), u"brands"_s);
        // A payment type that matches no known name still gets an icon.
        QCOMPARE(ReportsPageState::paymentIcon(u"Inconnu"_s).value(u"code"_s).toInt(), 0xF4B9);
        // A day in February of a leap year, so the last day must come from the calendar: 29.
        const auto [first, last] = ReportsPageState::defaultRange(QDate(2028, 2, 10));
        QCOMPARE(first, QDate(2028, 2, 1));
        QCOMPARE(last, QDate(2028, 2, 29));
    }

    void chartAxis_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("top");
        // The top is the first multiple of the interval that reaches the largest value: 2 x 5000
        // is too low for 12340, so it is 15000.
        QTest::newRow("12 340") << 12340.0 << 5000.0 << 15000.0;
        QTest::newRow("nothing") << 1.0 << 0.25 << 1.0;
        // A value already on a multiple is not raised by another step, so 3 stays the top.
        QTest::newRow("small") << 3.0 << 1.0 << 3.0;
        QTest::newRow("millions") << 2600000.0 << 1000000.0 << 3000000.0;
    }
    void chartAxis()
    {
        QFETCH(double, largest);
        QFETCH(double, interval);
        QFETCH(double, top);
        QCOMPARE(ChartAxis::niceInterval(largest), interval);
        // Takes the interval from the row and not from niceInterval(), so each function is checked
        // on its own.
        QCOMPARE(ChartAxis::axisTop(largest, interval), top);
    }

    void compactTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Millions keep their decimal even when it is zero, while the 3 k row drops it. Unlike
        // ReportsShared::amount(), the rounding here follows the stored value.
        QTest::newRow("million") << 1000000.0 << u"1,0 M"_s;
        QTest::newRow("2.56 M") << 2560000.0 << u"2,6 M"_s;
        QTest::newRow("2.55 M as stored") << 2550000.0 << u"2,5 M"_s; // 2.55 is stored a little below
        QTest::newRow("3 k") << 3000.0 << u"3 k"_s;
        QTest::newRow("2,5 k") << 2500.0 << u"2,5 k"_s;
        QTest::newRow("250") << 250.0 << u"250"_s;
        QTest::newRow("12,5") << 12.5 << u"12,5"_s;
        QTest::newRow("0,25") << 0.25 << u"0,3"_s;
    }
    void compactTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChartAxis::compact(value), text);
    }

    void labelsThinned()
    {
        QCOMPARE(ChartAxis::Reports::labelStep(31), 3);
        QCOMPARE(ChartAxis::Reports::labelStep(12), 1);
        QCOMPARE(ChartAxis::Reports::labelStep(5), 1);
        // An empty axis still gets a step of 1, so a caller can divide by the step.
        QCOMPARE(ChartAxis::Reports::labelStep(0), 1);
        QList<int> shown;
        for (int i = 0; i < 31; ++i) {
            if (ChartAxis::Reports::showsLabel(i, 31, 3))
                shown.append(i + 1); // day numbers
        }
        // Steps of 3 from index 0 give 0, 3, 6 and so on up to 30, that is the days 1 to 31 with
        // both ends labelled.
        QCOMPARE(shown, QList<int>({ 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31 }));
        // Positions may be fractions. The nearest whole indexes here are -1 and 31, both outside 0
        // to 30, so neither gets a label.
        QVERIFY(!ChartAxis::Reports::showsLabel(-0.6, 31, 3));
        QVERIFY(!ChartAxis::Reports::showsLabel(30.6, 31, 3));
        // 48 of the width is set aside and 8 of each group is the gap, and two bars share the
        // rest: 352 / 12 = 29.33, less 8 is 21.33, halved is 10.67.
        QCOMPARE(ChartAxis::Reports::barWidth(400, 12), ((352.0 / 12) - 8) / 2);
        // The formula gives 37.67 here and the result is held at 32.
        QCOMPARE(ChartAxis::Reports::barWidth(1048, 12), 32.0);
        // 252 / 31 leaves about 0.06 for a bar, so the lower bound of 2 applies.
        QCOMPARE(ChartAxis::Reports::barWidth(300, 31), 2.0);
        QCOMPARE(ChartAxis::Reports::barWidth(2000, 1), 32.0);
    }

    void donutSlices()
    {
        // Only values above zero count, so the total is 100 and 60 is 60 %. Were the -4 included,
        // the total would be 96 and the share 62,5 %.
        const auto slices = ChartAxis::Reports::donutSlices({ 60, 0, 35, -4, 5 });
        QCOMPARE(slices.size(), 3);
        QCOMPARE(slices.at(0), (ChartAxis::Reports::DonutSlice { 0, 60, u"60,0%"_s }));
        // The first field is the position in the input, not in the result, so a slice still points
        // to its own entry after the 0 before it was left out.
        QCOMPARE(slices.at(1), (ChartAxis::Reports::DonutSlice { 2, 35, u"35,0%"_s }));
        QCOMPARE(slices.at(2), (ChartAxis::Reports::DonutSlice { 4, 5, QString() })); // under 8 %: no title
        // With nothing above zero there are no slices, and no share is divided by a zero total.
        QVERIFY(ChartAxis::Reports::donutSlices({ 0, -3 }).isEmpty());
        QCOMPARE(ChartAxis::Reports::holeRadius(200), 45.0);
        QCOMPARE(ChartAxis::Reports::ringThickness(200, false), 30.0);
        // The flag changes only the thickness. The hole stays at 45, so the outer edge moves from
        // 75 to 79.
        QCOMPARE(ChartAxis::Reports::ringThickness(200, true), 34.0);
        QCOMPARE(ChartAxis::Reports::sliceColor(7), QColor(0x8B, 0x5C, 0xF6));
    }

    void incomePeriods_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // These must equal the two dates passed to fullPeriod() below, as the last two rows expect
        // them back unchanged.
        const QDate a(2026, 5, 2);
        const QDate b(2026, 5, 20);
        // May belongs to April to June. The period runs to the end of the quarter, past the given
        // day of 10 May.
        QTest::newRow("this quarter in May") << int(ZvDatePreset::ThisQuarter) << QDate(2026, 5, 10) << QDate(2026, 4, 1) << QDate(2026, 6, 30);
        QTest::newRow("this quarter in December") << int(ZvDatePreset::ThisQuarter) << QDate(2026, 12, 1) << QDate(2026, 10, 1) << QDate(2026, 12, 31);
        QTest::newRow("this month, leap February") << int(ZvDatePreset::ThisMonth) << QDate(2028, 2, 3) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::newRow("this year") << int(ZvDatePreset::ThisYear) << QDate(2026, 7, 7) << QDate(2026, 1, 1) << QDate(2026, 12, 31);
        QTest::newRow("custom as picked") << int(ZvDatePreset::Custom) << QDate(2026, 7, 7) << a << b;
        // Unlike the quarter, month and year presets, this one is not worked out from today: the
        // picked dates in May come back although today is in July.
        QTest::newRow("last month as picked") << int(ZvDatePreset::LastMonth) << QDate(2026, 7, 7) << a << b;
    }
    void incomePeriods()
    {
        QFETCH(int, preset);
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(IncomeStatementPageState::fullPeriod(QDate(2026, 5, 2), QDate(2026, 5, 20), preset, today), std::pair(first, last));
    }

    void incomeMonths_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("months");
        // A month that starts on the 15th is complete on the 14th. One day more, in the next row,
        // begins a second month and is counted as such.
        QTest::newRow("15 Jan to 14 Feb") << QDate(2026, 1, 15) << QDate(2026, 2, 14) << 1;
        QTest::newRow("15 Jan to 15 Feb") << QDate(2026, 1, 15) << QDate(2026, 2, 15) << 2;
        QTest::newRow("full year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << 12;
        // Reversed dates give 1, so the count does not drop to zero or below.
        QTest::newRow("end before start") << QDate(2026, 5, 1) << QDate(2026, 1, 1) << 1;
        // The year has to be part of the count: December to January is one month apart, plus the
        // one begun, which makes 2.
        QTest::newRow("across years") << QDate(2024, 12, 1) << QDate(2025, 1, 31) << 2;
    }
    void incomeMonths()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(int, months);
        QCOMPARE(IncomeStatementPageState::monthCount(start, end), months);
    }

    void incomeTexts()
    {
        QCOMPARE(IncomeStatementPageState::monthYear(QDate(2025, 2, 1)), u"Fév 2025"_s);
        QCOMPARE(IncomeStatementPageState::monthYear(QDate(2025, 12, 1)), u"Déc 2025"_s);
        // The statement's months stay French in another interface language.
        QCoro::waitFor(ZvI18n::instance()->setLanguage(u"en"_s));
        // The text is kept and French restored before anything is compared. A failing QCOMPARE
        // leaves the method at once and would otherwise leave the later tests in English.
        const QString english = IncomeStatementPageState::monthYear(QDate(2025, 2, 1));
        QCoro::waitFor(ZvI18n::instance()->setLanguage(u"fr"_s));
        QCOMPARE(english, u"Fév 2025"_s);
        // The code is turned into capitals, so "fr" and "FR" pass the same country check.
        QCOMPARE(
            IncomeStatementPageState::countryOf(QJsonObject { { u"country"_s, QJsonObject { { u"code"_s, u"fr"_s } } } }), std::optional<QString>(u"FR"_s));
        QCOMPARE(
            IncomeStatementPageState::countryOf(QJsonObject { { u"country"_s, QJsonObject { { u"code"_s, u"BE"_s } } } }), std::optional<QString>(u"BE"_s));
        // A country that is not an object counts as unknown, just like a missing one.
        QCOMPARE(IncomeStatementPageState::countryOf(QJsonObject { { u"country"_s, 56 } }), std::nullopt);
        QCOMPARE(IncomeStatementPageState::countryOf(QJsonObject {}), std::nullopt);
        // A country object without a code gives an empty string and not nullopt, so callers must
        // tell the two cases apart.
        QCOMPARE(IncomeStatementPageState::countryOf(QJsonObject { { u"country"_s, QJsonObject {} } }), std::optional<QString>(QString()));
    }
};

ORVANTIS_TEST_MAIN(TestReportsShared)
} // namespace tst_reports_shared
#include "tst_reports_shared.moc"
