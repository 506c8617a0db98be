// The tax screens' shared rules: month names and their cut, the two rate formats, colours, the folder icons and
// their search, file names, the advance payments' overdue day, the breakdown's rows and the summary's totals.

#include "features/tax_estimation/tax_estimation_detail_state.h"
#include "features/tax_estimation/tax_kit.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Checks the tax screens' formatting and calculation rules through direct calls, with no backend
// or page. Most slots are table-driven: a _data slot fills the rows and the slot of the same name
// runs once for each. The helpers of TaxKit take plain values, while the breakdown and summary
// checks build an estimation in memory and read back the maps that TaxEstimationDetailState makes
// from it. No state passes from one slot to another, so rows can be added or reordered freely.
class TestTaxKit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void months_data()
    {
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shortLabel");
        // A missing month gives a dash. The short label of this row is not compared, since
        // monthShort takes a plain number and is called only when there is one.
        QTest::newRow("none") << QVariant() << u"-"_s << u"-"_s;
        QTest::newRow("january") << QVariant(1) << u"Janvier"_s << u"Jan"_s;
        QTest::newRow("may stays whole") << QVariant(5) << u"Mai"_s << u"Mai"_s;
        QTest::newRow("june") << QVariant(6) << u"Juin"_s << u"Jui"_s;
        // The cut counts characters, not UTF-8 bytes: "Aoû" is three characters but four bytes, so
        // a cut at three bytes would split the û.
        QTest::newRow("august") << QVariant(8) << u"Août"_s << u"Aoû"_s;
        // Numbers outside 1 to 12, here 0, 13 and -1, come back as their own digits in both forms,
        // so a bad month neither fails nor indexes past the names.
        QTest::newRow("0") << QVariant(0) << u"0"_s << u"0"_s;
        QTest::newRow("13") << QVariant(13) << u"13"_s << u"13"_s;
        QTest::newRow("-1") << QVariant(-1) << u"-1"_s << u"-1"_s;
    }
    void months()
    {
        QFETCH(QVariant, month);
        QFETCH(QString, label);
        QFETCH(QString, shortLabel);
        const std::optional<qint64> m = month.isValid() ? std::optional<qint64>(month.toLongLong()) : std::nullopt;
        QCOMPARE(TaxKit::month(m), label);
        if (m)
            QCOMPARE(TaxKit::monthShort(*m), shortLabel);
    }

    // Three formats of one number. The rate has two decimals in each row, the bracket drops
    // trailing zeros and can keep a third decimal, and the share shows whole numbers bare but
    // others with two decimals.
    void rates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("share");
        QTest::newRow("0") << 0.0 << u"0,00%"_s << u"0%"_s << u"0%"_s;
        QTest::newRow("12.5") << 12.5 << u"12,50%"_s << u"12,5%"_s << u"12,50%"_s;
        // This row tells the formats apart: the bracket keeps 33,333 while the rate and the share
        // round to 33,33.
        QTest::newRow("33.333") << 33.333 << u"33,33%"_s << u"33,333%"_s << u"33,33%"_s;
        QTest::newRow("42.5") << 42.5 << u"42,50%"_s << u"42,5%"_s << u"42,50%"_s;
        QTest::newRow("50") << 50.0 << u"50,00%"_s << u"50%"_s << u"50%"_s;
    }
    void rates()
    {
        QFETCH(double, value);
        QFETCH(QString, rate);
        QFETCH(QString, bracket);
        QFETCH(QString, share);
        QCOMPARE(TaxKit::rate(value), rate);
        QCOMPARE(TaxKit::bracketRate(value), bracket);
        QCOMPARE(TaxKit::sharePercent(value), share);
    }

    void colours_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<uint>("colour");
        QTest::newRow("with #") << QVariant(u"#10b981"_s) << 0xFF10B981u;
        QTest::newRow("without #") << QVariant(u"10b981"_s) << 0xFF10B981u;
        QTest::newRow("upper case") << QVariant(u"#10B981"_s) << 0xFF10B981u;
        // Short forms are not expanded here: three digits give the default colour, as missing or
        // unreadable text does.
        QTest::newRow("three digits") << QVariant(u"#abc"_s) << 0xFF6366F1u;
        QTest::newRow("empty") << QVariant(u""_s) << 0xFF6366F1u;
        QTest::newRow("none") << QVariant() << 0xFF6366F1u;
        QTest::newRow("not hexadecimal") << QVariant(u"#12345g"_s) << 0xFF6366F1u;
        // Six digits only: a prefix or sign that a number parser would take is refused.
        QTest::newRow("0x prefix") << QVariant(u"0x10b9"_s) << 0xFF6366F1u;
        QTest::newRow("plus sign") << QVariant(u"+10b98"_s) << 0xFF6366F1u;
    }
    void colours()
    {
        QFETCH(QVariant, text);
        QFETCH(uint, colour);
        // An invalid variant becomes nullopt, so the "none" row tests a missing value and the
        // "empty" row an empty string. Both must end in the default.
        QCOMPARE(TaxKit::hex(text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt), QRgb(colour));
    }

    void folderIcons()
    {
        QCOMPARE(TaxKit::folderIcons().size(), 36);
        QCOMPARE(TaxKit::folderIcon(u"fa-solid fa-car"_s).code, 0xF1B9);
        // Unknown and missing keys draw the regular open folder.
        for (const std::optional<QString>& key : { std::optional<QString>(u"receipt"_s), std::optional<QString>() }) {
            const TaxKit::FolderIcon icon = TaxKit::folderIcon(key);
            QCOMPARE(icon.key, u"fa-solid fa-folder-open"_s);
            QVERIFY(icon.regular);
        }
        // The two keys share a beginning but differ in style, so the look-up has to compare whole
        // keys; a prefix match could give one the other's style.
        QVERIFY(TaxKit::folderIcon(u"fa-solid fa-heart"_s).regular);
        QVERIFY(!TaxKit::folderIcon(u"fa-solid fa-heart-pulse"_s).regular);
    }

    void iconSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("trimmed and lower-cased") << u"  Car "_s << QStringList { u"fa-solid fa-car"_s };
        // The lists are compared in order, and heart-pulse comes before heart, so the matches are
        // not sorted alphabetically.
        QTest::newRow("heart") << u"heart"_s << QStringList { u"fa-solid fa-heart-pulse"_s, u"fa-solid fa-heart"_s };
    }
    void iconSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, keys);
        QCOMPARE(TaxKit::iconKeysMatching(query), keys);
    }
    void iconSearchOfBlanksOrPrefixOffersAll()
    {
        // Blanks trim to an empty query, which filters nothing out. "solid" is part of each key's
        // prefix, so it matches the whole set of 36 as well.
        QCOMPARE(TaxKit::iconKeysMatching(u"   "_s).size(), 36);
        QCOMPARE(TaxKit::iconKeysMatching(u"solid"_s).size(), 36);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("linux path") << u"/home/anne/Fiches/mars.PDF"_s << u"mars.PDF"_s << u"pdf"_s;
        // Backslashes separate folders too, whatever platform the test runs on.
        QTest::newRow("windows path") << u"C:\\Users\\anne\\avril.jpeg"_s << u"avril.jpeg"_s << u"jpeg"_s;
        // Without a dot the whole name is returned as the extension, not an empty string. A caller
        // that checks extensions must therefore expect "scan" here.
        QTest::newRow("no dot") << u"/tmp/scan"_s << u"scan"_s << u"scan"_s;
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(TaxKit::baseName(path), name);
        // The extension is taken from the expected name and not from the path, so a failure in
        // baseName cannot spread to this check.
        QCOMPARE(TaxKit::extensionOf(name), extension);
    }

    void advanceDueToday_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QString>("effective");
        const QTimeZone brussels("Europe/Brussels");
        QTest::newRow("due yesterday") << u"pending"_s << QDateTime(QDate(2026, 12, 16), QTime(0, 0), brussels) << u"overdue"_s;
        // Due today is not late, whatever the hour now.
        QTest::newRow("due today at midnight") << u"pending"_s << QDateTime(QDate(2026, 12, 17), QTime(0, 0), brussels) << u"pending"_s;
        // 23:00 UTC on the 16th is 00:00 on the 17th in Brussels, one hour ahead in winter.
        // Comparing the UTC date with today would wrongly make this payment overdue.
        QTest::newRow("due today, sent in UTC the evening before")
            << u"pending"_s << QDateTime(QDate(2026, 12, 16), QTime(23, 0), QTimeZone::utc()) << u"pending"_s;
        // A past due day changes only a pending payment in these rows; a paid one keeps its
        // status.
        QTest::newRow("paid and past") << u"paid"_s << QDateTime(QDate(2026, 4, 10), QTime(0, 0), brussels) << u"paid"_s;
    }
    void advanceDueToday()
    {
        QFETCH(QString, status);
        QFETCH(QDateTime, due);
        QFETCH(QString, effective);
        // Today is passed in as 17 December 2026, so the rows do not depend on the clock of the
        // machine.
        QCOMPARE(TaxKit::advanceStatus(status, due, QDate(2026, 12, 17)), effective);
    }

    void breakdownShares_data()
    {
        QTest::addColumn<double>("taxFree");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QList<int>>("shares");
        // Without a tax-free amount the shares are taken against the sum plus one.
        QTest::newRow("10 alone") << 0.0 << QList<double> { 10 } << QList<int> { 91 };
        // 1000 / 1001 is 99.9 %, which rounds to 100; with 10 alone, 10 / 11 gives 91.
        QTest::newRow("1 000 alone") << 0.0 << QList<double> { 1000 } << QList<int> { 100 };
        // 0 / 1 would be a share of 0, but a row never drops below 4 here, so that even an untaxed
        // bracket has something to draw.
        QTest::newRow("0 taxed keeps the minimum") << 0.0 << QList<double> { 0 } << QList<int> { 4 };
        // The tax-free part comes first and counts in the total: 10 000, 10 000 and 20 000 out of
        // 40 000 give 25, 25 and 50. Two brackets therefore make three rows.
        QTest::newRow("with a tax-free part") << 10000.0 << QList<double> { 10000, 20000 } << QList<int> { 25, 25, 50 };
    }
    void breakdownShares()
    {
        QFETCH(double, taxFree);
        QFETCH(QList<double>, amounts);
        QFETCH(QList<int>, shares);
        TaxEstimationDetail detail;
        detail.taxFreeAmount = taxFree;
        for (double a : amounts) {
            TaxBracket b;
            b.amount = a;
            b.rate = 25;
            detail.breakdown.append(b);
        }
        const QVariantList rows = TaxEstimationDetailState::breakdownRowsOf(detail);
        QList<int> got;
        for (const QVariant& r : rows)
            got.append(r.toMap().value(u"share"_s).toInt());
        QCOMPARE(got, shares);
    }

    void breakdownRanges()
    {
        TaxEstimationDetail detail;
        detail.taxFreeAmount = 10000;
        TaxBracket first;
        first.min = 0;
        first.max = 15000;
        first.rate = 25;
        // The maximum is left unset, which is what makes this bracket open-ended.
        TaxBracket top;
        top.min = 15000;
        top.rate = 42.5;
        detail.breakdown = { first, top };
        const QVariantList rows = TaxEstimationDetailState::breakdownRowsOf(detail);
        // The tax-free row is put before the two brackets, so bracket n of the input is row n + 1.
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(0).toMap().value(u"free"_s).toBool());
        QCOMPARE(rows.at(0).toMap().value(u"rate"_s).toString(), u"0%"_s);
        const QString firstRange = rows.at(1).toMap().value(u"range"_s).toString();
        const QString topRange = rows.at(2).toMap().value(u"range"_s).toString();
        // Shifted up by the tax-free amount; the lower bound never shows the currency sign; an open top bracket.
        QVERIFY2(firstRange.startsWith(u"10"_s) && !firstRange.section(u"→"_s, 0, 0).contains(u'€'), qPrintable(firstRange));
        // The upper bound is shifted as well: 15 000 + 10 000 gives 25 000. Only the leading
        // digits are compared, which leaves the grouping character out of the test.
        QVERIFY2(firstRange.section(u"→"_s, 1).contains(u"25"_s), qPrintable(firstRange));
        QVERIFY2(topRange.endsWith(u"∞"_s), qPrintable(topRange));
        QCOMPARE(rows.at(2).toMap().value(u"rate"_s).toString(), u"42,5%"_s);
    }

    void summaryInCents_data()
    {
        QTest::addColumn<double>("revenue");
        QTest::addColumn<double>("social");
        QTest::addColumn<double>("professional");
        QTest::addColumn<double>("business");
        QTest::addColumn<double>("result");
        QTest::addColumn<bool>("loss");
        QTest::addColumn<bool>("note");
        // 0.3 - 0.1 - 0.2 is not 0 in binary doubles.
        QTest::newRow("equal income and deductions") << 0.3 << 0.1 << 0.2 << 0.0 << 0.0 << false << false;
        // 1000 - 1700.70 gives -700.70: the result stays negative, the taxable amount is 0 and the
        // loss is shown as a positive 700.70.
        QTest::newRow("expenses above income") << 1000.0 << 0.0 << 1700.7 << 0.0 << -700.7 << true << false;
        // 1199.995 and 1200 differ by half a cent, too little for a note. The result is 3800.00
        // and not 3800.005, so it comes out in whole cents.
        QTest::newRow("within a cent: no note") << 5000.0 << 0.0 << 1199.995 << 1200.0 << 3800.0 << false << false;
        // The deduction uses the professional expenses: 5000 - 1000 is 4000. The business expenses
        // of 1200 only raise the note because they differ.
        QTest::newRow("expenses note") << 5000.0 << 0.0 << 1000.0 << 1200.0 << 4000.0 << false << true;
    }
    void summaryInCents()
    {
        QFETCH(double, revenue);
        QFETCH(double, social);
        QFETCH(double, professional);
        QFETCH(double, business);
        QFETCH(double, result);
        QFETCH(bool, loss);
        QFETCH(bool, note);
        TaxEstimation e;
        e.businessRevenue = revenue;
        e.socialContributionsPaid = social;
        e.professionalExpenses = professional;
        e.businessExpenses = business;
        const QVariantMap s = TaxEstimationDetailState::summaryOf(e);
        // Subtracting the first row's doubles directly leaves about -2.8e-17. QCOMPARE would not
        // accept that as equal to 0, and a plain test for a negative result would report a loss.
        QCOMPARE(s.value(u"result"_s).toDouble(), result);
        QCOMPARE(s.value(u"hasLoss"_s).toBool(), loss);
        QCOMPARE(s.value(u"taxable"_s).toDouble(), loss ? 0.0 : result);
        if (loss)
            QCOMPARE(s.value(u"loss"_s).toDouble(), -result);
        QCOMPARE(s.value(u"expensesNote"_s).toBool(), note);
    }
};

ORVANTIS_TEST_MAIN(TestTaxKit)
#include "tst_tax_kit.moc"
