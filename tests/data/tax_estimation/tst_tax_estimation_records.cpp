/*
 * Parses JSON, written inline or read from two fixture files, into the estimation, slip and folder
 * models, and compares the parsed fields and the values derived from them. The parsers are called
 * directly, with no repository or backend in between. Results that depend on the date take one
 * fixed clock as an argument, so they don't change with the day of the run. A slot ending in _data
 * fills a table, and Qt Test runs the slot of the same name once for each row. The last test
 * checks no values: it passes the models through feedHostile to see that parsing and the derived
 * methods survive odd input.
 */
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_tax_estimation_records_cases {

namespace {

QJsonObject readFixture(const QString& name)
{
    QFile file(testDataDir() + u"/tax_estimation/"_s + name);
    // A fixture that can't be opened ends the whole run, since an empty object would still parse
    // into defaults and the tests would fail far from the cause.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    // Malformed JSON is not reported here: fromJson then gives a null document and object() an
    // empty object, so a broken fixture shows up as default values in the comparisons.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The clock of every test: 15 March 2026, 10:00 local time.
const QDateTime now(QDate(2026, 3, 15), QTime(10, 0));

}

/** Reading of tax estimations, income slips and income folders, and their derived values. */
class TstTaxEstimationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- estimations ----

    void estimationCountsAndDerivedValues()
    {
        // estimation.json is also read by countsSentByTheBackendWin and hostileValuesNeverThrow,
        // so the expected numbers and the fixture must change together.
        const TaxEstimation e = TaxEstimation::fromJson(readFixture(u"estimation.json"_s), now);
        QCOMPARE(e.status, u"active"_s);
        QCOMPARE(e.remainingTax, 9120.3); // from the second key
        QCOMPARE(e.paidAdvanceCount, 1);
        // Pending and past its due date: overdue; partial and past: not.
        QCOMPARE(e.overdueAdvanceCount, 1);
        QVERIFY(e.isComplementary); // employment income above 0, written with a decimal comma
        QVERIFY(e.hasFullDetail);
        QCOMPARE(e.totalAdvancePaid(), 500.0);
        // Advances of 500.0 within a total of 2500.0 leave 2000.0 of withholding tax. This sum
        // holds for an estimation with full detail; alreadyPaidWithoutFullDetail covers the other
        // calculation.
        QCOMPARE(e.alreadyPaid(), 2500.0); // withholding tax plus advances
        QCOMPARE(e.advancePayments.at(0).advantageRate, 0.09);
        QCOMPARE(e.advancePayments.at(2).status, u"pending"_s);
        QCOMPARE(e.salarySlips.size(), 1);
        QCOMPARE(e.salarySlips.at(0).kind, u"salary"_s);
        QCOMPARE(e.salarySlips.at(0).gross, 2500.0);
        QCOMPARE(e.salarySlips.at(0).net, 1734.2);
        QCOMPARE(e.indemnitySlips.size(), 1);
        QCOMPARE(e.indemnitySlips.at(0).kind, u"indemnity"_s);
        QCOMPARE(e.indemnitySlips.at(0).net, 780.0);
        QCOMPARE(e.name(), u"Estimation fiscale 2026"_s);
    }

    void effectiveStatus_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("expected");
        // The rows named pending have no status key, so they also check that a missing status is
        // read as pending.
        QTest::newRow("pending past") << QJsonObject { { u"due_date"_s, u"2026-03-14"_s } } << u"overdue"_s;
        // A date without a time counts from midnight: 00:00 on 15 March is before the clock's
        // 10:00, so the payment is overdue on its due day.
        QTest::newRow("pending due today") << QJsonObject { { u"due_date"_s, u"2026-03-15"_s } } << u"overdue"_s;
        // Same day, but 12:00 is two hours after the clock. The comparison therefore uses the time
        // and not just the date.
        QTest::newRow("pending later today") << QJsonObject { { u"due_date"_s, u"2026-03-15T12:00:00"_s } } << u"pending"_s;
        QTest::newRow("pending without date") << QJsonObject {} << u"pending"_s;
        // This date is more than two months past, yet the status stays as sent. Of the three
        // statuses tried here, pending alone turns into overdue.
        QTest::newRow("partial past") << QJsonObject { { u"status"_s, u"partial"_s }, { u"due_date"_s, u"2026-01-01"_s } } << u"partial"_s;
        QTest::newRow("paid past") << QJsonObject { { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2026-01-01"_s } } << u"paid"_s;
    }
    void effectiveStatus()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, expected);
        QCOMPARE(TaxAdvancePayment::fromJson(json).effectiveStatus(now), expected);
    }

    void countsSentByTheBackendWin()
    {
        QJsonObject json = readFixture(u"estimation.json"_s);
        // insert replaces a value already under the key. The untouched fixture gives 1 and 1 in
        // estimationCountsAndDerivedValues, so the 0 and 3 expected below can come only from these
        // two keys.
        json.insert(u"paid_advance_count"_s, QJsonValue::Null);
        json.insert(u"overdue_advance_count"_s, u"3"_s);
        const TaxEstimation e = TaxEstimation::fromJson(json, now);
        QCOMPARE(e.paidAdvanceCount, 0); // present with null: 0, not the count of paid payments
        QCOMPARE(e.overdueAdvanceCount, 3);
    }

    void complementary_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("expected");
        // Without a flag the income decides: the text is read as 1200.5, which is above 0.
        QTest::newRow("income as text") << QJsonObject { { u"employment_gross_annual"_s, u"1200,50"_s } } << true;
        QTest::newRow("no income") << QJsonObject { { u"employment_gross_annual"_s, 0 } } << false;
        // A flag that is present overrides the income, and the text "yes" counts as true.
        QTest::newRow("flag wins") << QJsonObject { { u"is_complementary"_s, u"yes"_s }, { u"employment_gross_annual"_s, 0 } } << true;
        // A null flag is still a present key, so it reads as false and the income of 5000, which
        // alone would give true, is not consulted.
        QTest::newRow("null flag") << QJsonObject { { u"is_complementary"_s, QJsonValue::Null }, { u"employment_gross_annual"_s, 5000 } } << false;
    }
    void complementary()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, expected);
        QCOMPARE(TaxEstimation::fromJson(json, now).isComplementary, expected);
    }

    void alreadyPaidWithoutFullDetail_data()
    {
        QTest::addColumn<double>("estimated");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("expected");
        // Without full detail the amount paid is the estimated tax less the remaining tax, never
        // below zero: 1000 - 1200 gives -200, raised to 0, while 1000 - 250 gives 750.
        QTest::newRow("more remaining than estimated") << 1000.0 << 1200.0 << 0.0;
        QTest::newRow("part paid") << 1000.0 << 250.0 << 750.0;
    }
    void alreadyPaidWithoutFullDetail()
    {
        QFETCH(double, estimated);
        QFETCH(double, remaining);
        QFETCH(double, expected);
        // The withholding tax of 2000 is there as a trap: the sum used with full detail would
        // include it and match neither expected value.
        const TaxEstimation e = TaxEstimation::fromJson(
            QJsonObject { { u"estimated_tax"_s, estimated }, { u"remaining_tax"_s, remaining }, { u"employment_withholding_tax"_s, 2000 } }, now);
        QVERIFY(!e.hasFullDetail);
        QCOMPARE(e.alreadyPaid(), expected);
    }

    void unreadableFirstKeyDoesNotFallThrough()
    {
        // The key is chosen by its presence, not by whether its value can be read: "abc" becomes
        // 0.0 and the 80 under the second key is ignored.
        const TaxEstimation e = TaxEstimation::fromJson(QJsonObject { { u"remaining_tax"_s, u"abc"_s }, { u"estimated_remaining_tax"_s, 80 } }, now);
        QCOMPARE(e.remainingTax, 0.0);
    }

    void showMergesSummaryOverEstimation()
    {
        // The second argument is the summary and its keys win, so 2025 replaces 2024. The notes
        // exist only in the first argument and are kept.
        const TaxEstimation e = TaxEstimation::fromShow(QJsonObject { { u"year"_s, 2024 }, { u"notes"_s, u"a"_s } }, QJsonObject { { u"year"_s, 2025 } }, now);
        QCOMPARE(e.year, 2025);
        QCOMPARE(e.notes, u"a"_s);
        // The same merge applies to the objects nested in a full answer: the id comes from the
        // estimation and the estimated tax from the summary.
        const TaxEstimationDetail detail = TaxEstimationDetail::fromJson(
            QJsonObject {
                { u"estimation"_s, QJsonObject { { u"id"_s, 5 }, { u"year"_s, 2026 } } },
                { u"summary"_s, QJsonObject { { u"estimated_tax"_s, 100 } } },
                { u"breakdown"_s,
                    QJsonArray {
                        QJsonObject { { u"min"_s, 0 }, { u"max"_s, 15820 }, { u"rate"_s, 25 } }, QJsonObject { { u"min"_s, 48320 }, { u"rate"_s, 50 } } } },
                { u"taxFreeAmount"_s, u"10910,00"_s },
                { u"shopShares"_s, QJsonArray { QJsonObject { { u"shop_id"_s, 12 } }, QJsonObject { { u"shop_name"_s, u""_s }, { u"included"_s, u"0"_s } } } },
            },
            now);
        QCOMPARE(detail.estimation.id, 5);
        QCOMPARE(detail.estimation.estimatedTax, 100.0);
        QCOMPARE(detail.breakdown.at(0).max, 15820.0);
        // max is optional, so this tests that it is absent, not that it is zero. The top band has
        // no upper limit, and a 0 there would describe a band that ends before it starts.
        QVERIFY(!detail.breakdown.at(1).max);
        QCOMPARE(detail.taxFreeAmount, 10910.0);
        // A share without a name is labelled with its shop id, here 12.
        QCOMPARE(detail.shopShares.at(0).shopName, u"#12"_s);
        // A missing included key means the shop counts; the text "0" in the second share turns it
        // off.
        QVERIFY(detail.shopShares.at(0).included);
        QCOMPARE(detail.shopShares.at(1).shopName, QString());
        QVERIFY(!detail.shopShares.at(1).included);

        const TaxEstimation placeholder = TaxEstimation::withId(9);
        QCOMPARE(placeholder.id, 9);
        QCOMPARE(placeholder.status, u"active"_s);
        QVERIFY(!placeholder.hasFullDetail && !placeholder.isComplementary);
    }

    void estimationBody()
    {
        TaxEstimation e = TaxEstimation::withId(1);
        e.year = 2024;
        e.notes = u""_s;
        // The whole object is compared, so an extra key such as the id or the status would fail
        // the test.
        QCOMPARE(e.toJson(), (QJsonObject { { u"year"_s, 2024 } }));
        e.notes = u"Avec épouse"_s;
        QCOMPARE(e.toJson().value(u"notes"_s).toString(), u"Avec épouse"_s);
    }

    void slipBodies()
    {
        IncomeSlip indemnity
            = IncomeSlip::fromJson(QJsonObject { { u"month"_s, 3 }, { u"year"_s, 2024 }, { u"gross"_s, 900 }, { u"net"_s, 780 } }, u"indemnity"_s);
        // Passing an estimation id adds tax_estimation_id to the body. The input had no type,
        // withholding or contributions, so "other" and two zeros are written in their place.
        QJsonObject body = indemnity.toJson(7);
        QCOMPARE(body,
            (QJsonObject { { u"tax_estimation_id"_s, 7 }, { u"month"_s, 3 }, { u"year"_s, 2024 }, { u"indemnity_type"_s, u"other"_s },
                { u"gross_amount"_s, 900 }, { u"net_amount"_s, 780 }, { u"withholding_tax"_s, 0 }, { u"social_contributions"_s, 0 } }));

        const IncomeSlip salary = IncomeSlip::fromJson(QJsonObject { { u"gross_amount"_s, 2500 }, { u"notes"_s, u"prime"_s } }, u"salary"_s);
        body = salary.toJson();
        QCOMPARE(body.value(u"gross_salary"_s).toDouble(), 2500.0);
        // The kind picks the names on output: the amount was read from gross_amount but leaves as
        // gross_salary. No estimation id was passed and the slip has no period, so those keys are
        // left out instead of being sent as zeros.
        QVERIFY(!body.contains(u"gross_amount"_s) && !body.contains(u"month"_s) && !body.contains(u"year"_s) && !body.contains(u"tax_estimation_id"_s));
        QCOMPARE(body.value(u"notes"_s).toString(), u"prime"_s);
    }

    // ---- income folders ----

    void folderContent()
    {
        const IncomeFolderContent folder = IncomeFolderContent::fromJson(readFixture(u"folder.json"_s));
        QCOMPARE(folder.category.name, u"Fiches de paie"_s);
        QCOMPARE(folder.kind, u"salary"_s);
        QCOMPARE(folder.years.size(), 1);
        QCOMPARE(folder.years.at(0).items.at(0).month, 7);
        QCOMPARE(folder.years.at(0).items.at(0).taxEstimationId, 5);
        QCOMPARE(folder.years.at(0).items.at(1).month, 1);
        QCOMPARE(folder.files.size(), 3);
        QCOMPARE(folder.files.at(0).ext(), u"pdf"_s);
        // ext() is not simply the suffix of the name: it gives jpg while fileName keeps
        // photo.jpeg.
        QCOMPARE(folder.files.at(1).ext(), u"jpg"_s);
        QCOMPARE(folder.files.at(1).fileName, u"photo.jpeg"_s);
        QCOMPARE(folder.files.at(2).ext(), u"scan"_s);

        // Kind and years both come from entries. With null or an array in its place they stay
        // empty, while the files are still read. The fixture is loaded again in each round so that
        // one replacement can't affect the next.
        for (const QJsonValue& entries : { QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray { 1 }) }) {
            QJsonObject json = readFixture(u"folder.json"_s);
            json.insert(u"entries"_s, entries);
            const IncomeFolderContent other = IncomeFolderContent::fromJson(json);
            QVERIFY(!other.kind);
            QVERIFY(other.years.isEmpty());
            QCOMPARE(other.files.size(), 3);
        }
    }

    void sizeLabel_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << u"0 B"_s;
        QTest::newRow("negative") << qint64(-5) << u"0 B"_s;
        // 1023 is the last size shown in bytes, without decimals; from 1024 on, the label moves up
        // a unit and has two decimals.
        QTest::newRow("bytes") << qint64(1023) << u"1023 B"_s;
        QTest::newRow("one KB") << qint64(1024) << u"1.00 KB"_s;
        QTest::newRow("one and a half KB") << qint64(1536) << u"1.50 KB"_s;
        QTest::newRow("five MB") << qint64(5242880) << u"5.00 MB"_s;
        QTest::newRow("one GB") << qint64(1073741824) << u"1.00 GB"_s;
        // GB is the largest unit: 2^40 bytes divided by 2^30 gives 1024.00 GB.
        QTest::newRow("beyond GB") << (qint64(1) << 40) << u"1024.00 GB"_s;
    }
    void sizeLabel()
    {
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        IncomeFolderFile file;
        file.size = size;
        QCOMPARE(file.sizeLabel(), expected);
    }

    void ingestAmounts_data()
    {
        // The column holds QJsonValue so that texts and a real number can share one table.
        QTest::addColumn<QJsonValue>("net");
        QTest::addColumn<double>("expected");
        QTest::newRow("decimal comma") << QJsonValue(u"1234,56"_s) << 1234.56;
        QTest::newRow("grouped with decimals") << QJsonValue(u"1.234,56"_s) << 1234.56;
        // More than one dot can't be a decimal point, so the dots are taken as separators between
        // groups of three digits.
        QTest::newRow("grouped millions") << QJsonValue(u"1.234.567"_s) << 1234567.0;
        QTest::newRow("negative grouped") << QJsonValue(u"-2.500,10"_s) << -2500.1;
        // A single dot with no comma is a decimal point, even with three digits after it: 1.234,
        // not 1234.
        QTest::newRow("decimal point") << QJsonValue(u"1.234"_s) << 1.234;
        QTest::newRow("number") << QJsonValue(812.5) << 812.5;
        // The group after the dot has two digits instead of three, so the whole text is refused
        // and read as 0.0.
        QTest::newRow("bad grouping") << QJsonValue(u"12.34,5"_s) << 0.0;
        QTest::newRow("word") << QJsonValue(u"net"_s) << 0.0;
    }
    void ingestAmounts()
    {
        QFETCH(QJsonValue, net);
        QFETCH(double, expected);
        const IncomeDocIngestResult result = IncomeDocIngestResult::fromJson(
            QJsonObject { { u"slips"_s, QJsonArray { QJsonObject { { u"year"_s, u"2024"_s }, { u"month"_s, 3 }, { u"net"_s, net } } } } });
        QCOMPARE(result.slips.size(), 1);
        QCOMPARE(result.slips.at(0).year, 2024);
        QCOMPARE(result.slips.at(0).month, 3);
        QCOMPARE(result.slips.at(0).net, expected);
        // The same value goes through the period parser too, so both readers must treat amounts
        // alike. A period without a month gets month 1.
        const IncomeOcrPeriod period = IncomeOcrPeriod::fromJson(QJsonObject { { u"net"_s, net } });
        QCOMPARE(period.net, expected);
        QCOMPARE(period.month, 1);
    }

    void ingestEstimationsRunInParallel()
    {
        const IncomeDocIngestResult result = IncomeDocIngestResult::fromJson(QJsonObject { { u"detected"_s, true }, { u"document_type"_s, u"salary_slip"_s },
            { u"estimations"_s, QJsonArray { QJsonObject { { u"id"_s, 5 }, { u"year"_s, 2024 } }, QJsonObject { { u"id"_s, 9 }, { u"year"_s, 2025 } } } } });
        QVERIFY(result.detected);
        // The estimations are split into two lists matched by index: 2024 belongs to id 5 and 2025
        // to id 9. Skipping an entry in just one list would shift the pairs.
        QCOMPARE(result.years, (QList<qint64> { 2024, 2025 }));
        QCOMPARE(result.estimationIds, (QList<qint64> { 5, 9 }));
        QCOMPARE(IncomeOcrResult::fromJson({}).documentType, u"unknown"_s);
        // The text "x" is not an object and is dropped from the periods, leaving one.
        const IncomeOcrResult ocr = IncomeOcrResult::fromJson(QJsonObject { { u"document_type"_s, u"indemnity_statement"_s },
            { u"periods"_s, QJsonArray { QJsonObject { { u"month"_s, 2 }, { u"year"_s, 2026 }, { u"days"_s, u"21,5"_s } }, u"x"_s } } });
        QCOMPARE(ocr.periods.size(), 1);
        QCOMPARE(ocr.periods.at(0).days, 21.5);
    }

    void hostileValuesNeverThrow()
    {
        // The lambda can use the clock without a capture because it lives at namespace scope.
        // Results are discarded: the test asks only that nothing throws, in the parsers or in the
        // methods that work on what was parsed.
        feedHostile(readFixture(u"estimation.json"_s), [](const QJsonObject& json) {
            const TaxEstimation e = TaxEstimation::fromJson(json, now);
            (void)e.alreadyPaid();
            (void)e.name();
            (void)e.toJson();
            for (const IncomeSlip& slip : e.salarySlips + e.indemnitySlips)
                (void)slip.toJson(e.id);
            for (const TaxAdvancePayment& payment : e.advancePayments)
                (void)payment.effectiveStatus(now);
            (void)TaxEstimationDetail::fromJson(QJsonObject { { u"estimation"_s, json }, { u"summary"_s, json } }, now);
        });
        feedHostile(readFixture(u"folder.json"_s), [](const QJsonObject& json) {
            const IncomeFolderContent folder = IncomeFolderContent::fromJson(json);
            for (const IncomeFolderFile& file : folder.files) {
                (void)file.ext();
                (void)file.sizeLabel();
            }
            (void)IncomeOcrResult::fromJson(json);
        });
        const QJsonObject ingest { { u"detected"_s, true }, { u"document_type"_s, u"salary_slip"_s },
            { u"slips"_s, QJsonArray { QJsonObject { { u"year"_s, 2026 }, { u"month"_s, 2 }, { u"net"_s, u"1.734,20"_s } } } },
            { u"estimations"_s, QJsonArray { QJsonObject { { u"id"_s, 5 }, { u"year"_s, 2026 } } } } };
        feedHostile(ingest, [](const QJsonObject& json) { (void)IncomeDocIngestResult::fromJson(json).slipsValue(); });
    }
};

} // namespace tst_tax_estimation_records_cases
using tst_tax_estimation_records_cases::TstTaxEstimationRecords;

// The using declaration above lets the macro name the class without its namespace. The moc include
// that follows is needed because a Q_OBJECT class is declared in a source file.
ORVANTIS_TEST_MAIN_CORE(TstTaxEstimationRecords)
#include "tst_tax_estimation_records.moc"
