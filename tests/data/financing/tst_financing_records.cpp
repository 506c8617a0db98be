/*
 * Reads credits, payment plans, fixed charges and depreciations from JSON and checks the fields,
 * the derived values and the JSON written back. Input comes from fixture files for full records
 * and from small inline objects for single rules. Functions ending in _data fill a table, and Qt
 * Test runs the function of the same name once for each row. Date rules are tested by passing in a
 * fixed day and time instead of the system clock, so due dates and periods give the same result on
 * any day. The last test pushes altered input through the same readers and compares nothing.
 */
#include "data/models/credit.h"
#include "data/models/depreciation.h"
#include "data/models/fixed_charge.h"
#include "data/models/json_helpers.h"
#include "data/models/payment_plan.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_financing_records_cases {

namespace {

// Parses one JSON file from the financing folder of the test data. A file that cannot be opened
// ends the whole run through qFatal, since no test could say anything useful without it. Text that
// does not parse gives a null document instead, which callers see as an empty object or array, so
// a broken fixture shows up as failing comparisons.
QJsonDocument readFixture(const QString& name)
{
    QFile file(testDataDir() + u"/financing/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll());
}

// Picks one named credit out of credits.json. An unknown name gives an empty object, not an error,
// so a typing mistake here surfaces as default values in the record.
QJsonObject credit(const QString& name)
{
    return readFixture(u"credits.json"_s).object().value(name).toObject();
}

// Rows keep the order of charges.json. Tests address them by index, so adding a row in the middle
// of that file shifts the expectations in chargeDefaultsAndSupplier and in the hostile test.
QList<FixedCharge> charges()
{
    QList<FixedCharge> out;
    for (const QJsonValue& row : readFixture(u"charges.json"_s).array())
        out.append(FixedCharge::fromJson(row.toObject()));
    return out;
}

// The clock of every test: 15 March 2026, 10:00 local time.
const QDate today(2026, 3, 15);
// Built from today, so it has to stay below it: objects at namespace scope in one file are
// initialised in the order in which they are declared.
const QDateTime now(today, QTime(10, 0));

// Expected value for a date sent without a time. startOfDay() gives the first moment of the day in
// local time, which also holds in zones where a clock change skips midnight.
QDateTime localMidnight(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

}

/** Reading of credits, payment plans, fixed charges and depreciations, and their computed values. */
class TstFinancingRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- credits ----

    void creditDetailReadsAlternateKeys()
    {
        // Several fields of this credit are sent under a second key name; the record must end up
        // with the same fields as if the usual keys had been used.
        const Credit c = Credit::fromJson(credit(u"detail"_s));
        // An empty lender gives no lender and does not fall through to "bank"; the title is the credit's name.
        QVERIFY(!c.lenderName);
        QCOMPARE(c.name, u"Prêt camionnette"_s);
        QCOMPARE(c.borrowedAmount, 24000.0);
        QCOMPARE(c.remaining, 16000.0);
        QCOMPARE(c.totalPaid, 8000.0);
        QCOMPARE(c.interestRate, 3.45);
        QCOMPARE(c.description, u"Concession Renault Wavre"_s);
        QCOMPARE(c.installmentsCount, 3); // no count sent: the instalments read
        QCOMPARE(c.installmentAmount, 8700.0); // 26100 over 3 instalments
        QVERIFY(c.hasDetail());
        QCOMPARE(c.files.size(), 1);
        // raw keeps the answer as sent, so a count without a field of its own stays readable. The
        // 19 here is independent of the three instalments listed.
        QCOMPARE(c.raw.value(u"paid_installments_count"_s).toInt(), 19);
        // The share is a fraction from 0 to 1, not a percentage: 8000 paid of 24000 borrowed gives
        // about 0.333.
        QCOMPARE(c.progress(), 8000.0 / 24000.0);

        const Installment first = c.installments.at(0);
        QCOMPARE(first.installmentNumber, 1);
        // A bare date is read as local midnight, not UTC, so the calendar day does not move with
        // the time zone of the machine.
        QCOMPARE(first.dueDate, localMidnight(2024, 10, 1));
        // The amount covers both parts below: 660 of capital and 65 of interest make 725.
        QCOMPARE(first.amount, 725.0);
        QCOMPARE(first.principalAmount, 660.0);
        QCOMPARE(first.interestAmount, 65.0);
        QVERIFY(first.paid);
        QCOMPARE(first.bankName, u"Belfius"_s);
        QCOMPARE(c.installments.at(1).installmentNumber, 2);
    }

    void creditListRowNamesTheLender()
    {
        // A list row carries no instalments. The lender then serves as the credit's name, the
        // count is 0, and the instalment amount has no value at all instead of 0.
        const Credit c = Credit::fromJson(credit(u"listRow"_s));
        QCOMPARE(c.lenderName, u"BNP Paribas Fortis"_s);
        QCOMPARE(c.name, u"BNP Paribas Fortis"_s);
        QCOMPARE(c.borrowedAmount, 50000.0);
        QCOMPARE(c.installmentsCount, 0);
        QVERIFY(!c.hasDetail());
        QVERIFY(!c.installmentAmount);
    }

    // Order of sources for the amount: a sent monthly value first, then the total with interest
    // divided by the count, otherwise nothing.
    void installmentAmount_data()
    {
        QTest::addColumn<QJsonObject>("json");
        // A QVariant column can hold a number as well as "no value", which is written as an empty
        // QVariant().
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("from total") << QJsonObject { { u"total_with_interest"_s, 1200 }, { u"installments_count"_s, 12 } } << QVariant(100.0);
        // A count of 0 must lead to no value, not to a division by zero.
        QTest::newRow("no instalments") << QJsonObject { { u"total_with_interest"_s, 1200 }, { u"installments_count"_s, 0 } } << QVariant();
        QTest::newRow("no total") << QJsonObject { { u"installments_count"_s, 12 } } << QVariant();
        // The division would give 1200 / 12 = 100; the sent 99.5 is used unchanged.
        QTest::newRow("monthly wins") << QJsonObject { { u"monthly"_s, 99.5 }, { u"total_with_interest"_s, 1200 }, { u"installments_count"_s, 12 } }
                                      << QVariant(99.5);
    }
    void installmentAmount()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QVariant, expected);
        // The optional is turned into a QVariant first, so an empty one compares equal to the
        // QVariant() of the table.
        QCOMPARE(RecordJson::variant(Credit::fromJson(json).installmentAmount), expected);
    }

    // The result must stay within 0 and 1 whatever is sent. A sent percentage is divided by 100
    // and then limited: 150 becomes 1.5 and is cut to 1.0, -20 is raised to 0.0. Without a
    // percentage the share is paid over borrowed, 250 / 1000 = 0.25.
    void progress_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<double>("expected");
        QTest::newRow("percent above 100") << QJsonObject { { u"progress_percent"_s, 150 } } << 1.0;
        QTest::newRow("paid share") << QJsonObject { { u"total_paid"_s, 250 }, { u"borrowed_amount"_s, 1000 } } << 0.25;
        // Nothing borrowed means a zero divisor; the answer is 0.0, not infinity.
        QTest::newRow("nothing borrowed") << QJsonObject { { u"total_paid"_s, 250 }, { u"borrowed_amount"_s, 0 } } << 0.0;
        QTest::newRow("negative percent") << QJsonObject { { u"progress_percent"_s, -20 } } << 0.0;
        // The text "NaN" can be parsed as a real not-a-number value, which passes through ordinary
        // less-than and greater-than limits because each comparison with it is false. It must come
        // out as 0.0.
        QTest::newRow("NaN text") << QJsonObject { { u"progress_percent"_s, u"NaN"_s } } << 0.0;
    }
    void progress()
    {
        QFETCH(QJsonObject, json);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference. Against an expected 0.0 that
        // allowance vanishes, so those rows need an exact zero.
        QCOMPARE(Credit::fromJson(json).progress(), expected);
    }

    // Writing drops amounts of zero and unset dates: insurance set to 0 and a reset start date
    // leave no key, while fees of 25 are written.
    void creditWritesItsFormKeys()
    {
        Credit c = Credit::fromJson(credit(u"detail"_s));
        c.insuranceAmount = 0;
        c.feesAmount = 25;
        c.startDate.reset();
        const QJsonObject written = c.toJson();
        QCOMPARE(written.value(u"fees_amount"_s).toDouble(), 25.0);
        QVERIFY(!written.contains(u"insurance_amount"_s));
        QVERIFY(!written.contains(u"start_date"_s));
        QCOMPARE(written.value(u"lender_name"_s).toString(), u"Prêt camionnette"_s); // the name stands in for a missing lender
        // The derived count is written like a sent one: three instalments read, 3 written.
        QCOMPARE(written.value(u"installments_count"_s).toInt(), 3);
        // A second, unchanged copy shows that the date was dropped above because of the reset.
        // When present it is written as a plain day without a time.
        QCOMPARE(Credit::fromJson(credit(u"detail"_s)).toJson().value(u"start_date"_s).toString(), u"2024-09-01"_s);
    }

    // The three results are separate and may disagree. "paid" comes from the status or from a
    // flag, "overdue" from the status or the due date, and "open" from the status alone. All dates
    // are to be read against 15 March 2026, 10:00.
    void installmentState_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("open");
        // Late once its day has ended: due today is not late yet.
        QTest::newRow("pending due today") << QJsonObject { { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2026-03-15"_s } } << false << false << true;
        // The day ended at midnight, ten hours before the test clock, so this one is late.
        QTest::newRow("pending due yesterday") << QJsonObject { { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2026-03-14"_s } } << false << true << true;
        // The text "yes" counts as true for the flag, yet the instalment stays open because its
        // status is still pending.
        QTest::newRow("paid flag as text") << QJsonObject { { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2026-03-15"_s }, { u"is_paid"_s, u"yes"_s } }
                                           << true << false << true;
        // No due date is needed here: the status "overdue" is enough to be late, and the paid flag
        // does not overrule it.
        QTest::newRow("marked overdue though paid") << QJsonObject { { u"status"_s, u"overdue"_s }, { u"paid"_s, true } } << true << true << true;
        // The status alone sets the paid flag, and a due date in the past no longer makes the
        // instalment late.
        QTest::newRow("paid status") << QJsonObject { { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2026-01-01"_s } } << true << false << false;
        // A missing status is treated like an unpaid, open one, so the due date decides.
        QTest::newRow("no status, past") << QJsonObject { { u"due_date"_s, u"2026-03-01"_s } } << false << true << true;
        // A partial payment leaves the instalment open, and it can still become late.
        QTest::newRow("partial, past") << QJsonObject { { u"status"_s, u"partial"_s }, { u"due_date"_s, u"2026-02-01"_s } } << false << true << true;
        // Cancelled is neither paid nor open, and an old due date does not make it late.
        QTest::newRow("cancelled, past") << QJsonObject { { u"status"_s, u"cancelled"_s }, { u"due_date"_s, u"2026-03-01"_s } } << false << false << false;
        QTest::newRow("later today") << QJsonObject { { u"due_date"_s, u"2026-03-15T11:00:00"_s } } << false << false << true;
        // Without a date there is no day that could end, so a pending instalment never turns late
        // by itself.
        QTest::newRow("no due date") << QJsonObject { { u"status"_s, u"pending"_s } } << false << false << true;
    }
    void installmentState()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, paid);
        QFETCH(bool, overdue);
        QFETCH(bool, open);
        const Installment installment = Installment::fromJson(json);
        QCOMPARE(installment.paid, paid);
        QCOMPARE(installment.isOverdue(now), overdue);
        QCOMPARE(installment.isOpen(), open);
    }

    // Writes each instalment, reads it back and writes it again; both written objects must match.
    void installmentRoundTrips()
    {
        for (const Installment& installment : Credit::fromJson(credit(u"detail"_s)).installments) {
            const QJsonObject written = installment.toJson();
            // The number of keys is fixed for each instalment of the fixture, so a key added to or
            // removed from the writer has to be matched here.
            QCOMPARE(written.size(), 12);
            QVERIFY(!written.contains(u"bank_name"_s));
            Installment again = Installment::fromJson(written);
            // The written objects are compared, not the records, because bank_name is read but has
            // no key in the output to come back from.
            QCOMPARE(again.toJson(), written);
            QCOMPARE(again.dueDate, installment.dueDate);
        }
    }

    // An answer without a statistics block is read as an empty object. Counters become 0 and the
    // next due date stays unset, so callers need no special case.
    void statsWithoutBlockAreZero()
    {
        const CreditStats credits = CreditStats::fromJson({});
        QCOMPARE(credits.active, 0);
        QVERIFY(!credits.nextDueDate);
        // value() returns Undefined for a key that is not there, and isNull() is false for
        // Undefined. The key must therefore be written with an explicit null.
        QVERIFY(credits.toJson().value(u"next_due_date"_s).isNull());
        const PaymentPlanStats plans = PaymentPlanStats::fromJson({});
        QCOMPARE(plans.totalRemaining, 0.0);
        QVERIFY(!plans.nextDueDate);
    }

    // ---- payment plans ----

    void paymentPlanReadsAndWrites()
    {
        // The plan is described with second-choice keys on purpose: "amount" for the total, "paid"
        // for the paid sum, "notes" for the description, and the customer's name in place of a
        // plan name. The amount is text with a decimal comma and must be read as 1200.0.
        const QJsonObject json { { u"id"_s, 4 }, { u"type"_s, u"supplier"_s }, { u"customer_name"_s, u"Brasserie Lambic"_s }, { u"amount"_s, u"1200,00"_s },
            { u"paid"_s, 300 }, { u"notes"_s, u"6 mois"_s }, { u"start_date"_s, u"2026-01-10"_s },
            { u"installments"_s, QJsonArray { QJsonObject { { u"amount"_s, 200 } }, QJsonObject { { u"amount"_s, 200 } } } } };
        const PaymentPlan plan = PaymentPlan::fromJson(json);
        QCOMPARE(plan.name, u"Brasserie Lambic"_s);
        QCOMPARE(plan.customerName, u"Brasserie Lambic"_s);
        QCOMPARE(plan.totalAmount, 1200.0);
        QCOMPARE(plan.totalPaid, 300.0);
        // No count is sent, so the two listed instalments are counted.
        QCOMPARE(plan.installmentsCount, 2);
        QVERIFY(plan.isSupplier());
        QVERIFY(plan.hasDetail());
        const QJsonObject written = plan.toJson();
        // Exactly these five keys are written; the paid sum and the customer name are read only.
        // keys() returns them in alphabetical order, which the expected list must follow. The
        // extra parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        QCOMPARE(written.keys(), (QStringList { u"description"_s, u"installments_count"_s, u"start_date"_s, u"total_amount"_s, u"type"_s }));
        QCOMPARE(written.value(u"start_date"_s).toString(), u"2026-01-10"_s);
        // The type is matched with its exact case, so "Supplier" is not a supplier plan.
        QVERIFY(!PaymentPlan::fromJson(QJsonObject { { u"type"_s, u"Supplier"_s } }).isSupplier());
    }

    // ---- fixed charges ----

    void chargeDefaultsAndSupplier()
    {
        // Defaults are "monthly" for the frequency and "active" for the status. The conversions
        // and the in-force check below rely on both when a row leaves them out.
        const QList<FixedCharge> all = charges();
        QCOMPARE(all.at(0).frequency, u"monthly"_s);
        QCOMPARE(all.at(0).status, u"active"_s);
        QCOMPARE(all.at(1).supplierId, 31); // from the supplier block
        QCOMPARE(all.at(2).supplierId, 44);
        QCOMPARE(all.at(2).supplier->displayName(), u"Mme Peeters"_s);
        QCOMPARE(all.at(1).supplier->displayName(), u"AG Insurance"_s);
        // A supplier block without an id is dropped as a whole: neither the supplier nor its id is
        // set, although a company name was sent.
        const FixedCharge noId = FixedCharge::fromJson(QJsonObject { { u"supplier"_s, QJsonObject { { u"company"_s, u"X"_s } } } });
        QVERIFY(!noId.supplier && !noId.supplierId);
        // A supplier sent as plain text instead of an object also gives no supplier.
        QVERIFY(!FixedChargeSupplier::fromJson(QJsonValue(u"Proximus"_s)));
    }

    // Amounts are rounded to cents, but the yearly figure starts from the charge's own amount, not
    // from the rounded month. For 100 per quarter the month is 100 / 3 = 33.33 and the year 100 *
    // 4 = 400; twelve rounded months would give 399.96.
    void chargeConversions_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<double>("monthly");
        QTest::addColumn<double>("yearly");
        QTest::newRow("quarterly") << QJsonObject { { u"amount"_s, 100 }, { u"frequency"_s, u"quarterly"_s } } << 33.33 << 400.0;
        // 100 / 12 is 8.333, rounded to 8.33, while the year remains the 100 that was entered.
        QTest::newRow("yearly") << QJsonObject { { u"amount"_s, 100 }, { u"frequency"_s, u"yearly"_s } } << 8.33 << 100.0;
        // No frequency is sent, so the default applies: 19.99 * 12 = 239.88.
        QTest::newRow("monthly") << QJsonObject { { u"amount"_s, 19.99 } } << 19.99 << 239.88;
        // A frequency the conversion does not know falls back to monthly: the 10 is kept for the
        // month and multiplied by 12 for the year. The next row takes the same path, as "Yearly"
        // differs from "yearly".
        QTest::newRow("weekly counts as monthly") << QJsonObject { { u"amount"_s, 10 }, { u"frequency"_s, u"weekly"_s } } << 10.0 << 120.0;
        QTest::newRow("case matters") << QJsonObject { { u"amount"_s, 10 }, { u"frequency"_s, u"Yearly"_s } } << 10.0 << 120.0;
        // Negative amounts are converted like positive ones, with the sign kept and the same
        // rounding.
        QTest::newRow("refund per quarter") << QJsonObject { { u"amount"_s, -100 }, { u"frequency"_s, u"quarterly"_s } } << -33.33 << -400.0;
        // The sent month of 50 replaces 999 / 12 = 83.25, but it does not reach the yearly figure,
        // which still comes from the amount.
        QTest::newRow("server monthly wins") << QJsonObject { { u"amount"_s, 999 }, { u"frequency"_s, u"yearly"_s }, { u"monthly_amount"_s, 50 } } << 50.0
                                             << 999.0;
    }
    void chargeConversions()
    {
        QFETCH(QJsonObject, json);
        QFETCH(double, monthly);
        QFETCH(double, yearly);
        const FixedCharge charge = FixedCharge::fromJson(json);
        QCOMPARE(charge.monthlyAmount(), monthly);
        QCOMPARE(charge.yearlyAmount(), yearly);
    }

    // A charge is in force when its status is active and the day lies within its period. Both ends
    // belong to the period, and an open end sets no limit.
    void chargeInForce_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no dates") << QJsonObject {} << true;
        QTest::newRow("starts today") << QJsonObject { { u"start_date"_s, u"2026-03-15"_s } } << true;
        QTest::newRow("ends today") << QJsonObject { { u"end_date"_s, u"2026-03-15"_s } } << true;
        QTest::newRow("ended yesterday") << QJsonObject { { u"end_date"_s, u"2026-03-14"_s } } << false;
        QTest::newRow("starts tomorrow") << QJsonObject { { u"start_date"_s, u"2026-03-16"_s } } << false;
        // The day passed in has no time of its own, so it is compared as its start. A charge
        // starting at 09:00 lies after that and is not yet in force.
        QTest::newRow("starts later today") << QJsonObject { { u"start_date"_s, u"2026-03-15T09:00:00"_s } } << false;
        // The status is checked as well as the dates: a period that began in 2020 does not help a
        // paused charge.
        QTest::newRow("paused") << QJsonObject { { u"status"_s, u"paused"_s }, { u"start_date"_s, u"2020-01-01"_s } } << false;
    }
    void chargeInForce()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, expected);
        QCOMPARE(FixedCharge::fromJson(json).isCurrentlyActive(today), expected);
    }

    void chargeStatsCountChargesInForce()
    {
        // Only charges in force on the given day are added up. The yearly total is summed
        // separately: twelve times the rounded 1023.33 would be 12279.96, not 12280.
        const FixedChargeStats stats = FixedChargeStats::compute(charges(), today);
        QCOMPARE(stats.activeCount, 3);
        QCOMPARE(stats.monthlyTotal, 1023.33);
        QCOMPARE(stats.yearlyTotal, 12280.0);
        QCOMPARE(stats.suppliersCount, 2);
        // Sent statistics may arrive as text, also with a decimal comma: "4" is read as 4 and
        // "12,5" as 12.5.
        const FixedChargeStats sent = FixedChargeStats::fromJson(QJsonObject { { u"active_count"_s, u"4"_s }, { u"monthly_total"_s, u"12,5"_s } });
        QCOMPARE(sent.activeCount, 4);
        QCOMPARE(sent.monthlyTotal, 12.5);
    }

    // Confidence is limited to 0 through 100, with 0 when none is sent. The source text may name
    // the bank, the documents or both, and is matched with its exact case.
    void suggestionRules_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<qint64>("confidence");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<bool>("documents");
        QTest::newRow("above 100") << QJsonObject { { u"confidence"_s, 140 }, { u"source"_s, u"bank_lines"_s } } << qint64(100) << true << false;
        QTest::newRow("negative") << QJsonObject { { u"confidence"_s, -5 }, { u"source"_s, u"documents"_s } } << qint64(0) << false << true;
        QTest::newRow("both sources") << QJsonObject { { u"confidence"_s, 80 }, { u"source"_s, u"bank+documents"_s } } << qint64(80) << true << true;
        QTest::newRow("case-sensitive") << QJsonObject { { u"source"_s, u"Bank"_s } } << qint64(0) << false << false;
        // 9.2e18 lies just below the largest qint64. The limit of 100 must hold for values of that
        // size too.
        QTest::newRow("huge") << QJsonObject { { u"confidence"_s, 9.2e18 } } << qint64(100) << false << false;
    }
    void suggestionRules()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, confidence);
        QFETCH(bool, bank);
        QFETCH(bool, documents);
        const FixedChargeSuggestion suggestion = FixedChargeSuggestion::fromJson(json);
        QCOMPARE(suggestion.confidence, confidence);
        QCOMPARE(suggestion.fromBank(), bank);
        QCOMPARE(suggestion.fromDocuments(), documents);
        // None of the rows sends "stable", so a suggestion counts as stable by default.
        QVERIFY(suggestion.stable);
    }

    void suggestionAlternateKeys()
    {
        // Four fields are filled from their second-choice keys. The first date stays text here,
        // unlike the due dates of instalments, which become date-times.
        const FixedChargeSuggestion s = FixedChargeSuggestion::fromJson(QJsonObject {
            { u"supplier_name"_s, u"Engie"_s }, { u"frequency"_s, u"quarterly"_s }, { u"avg_amount"_s, 210.4 }, { u"first_date"_s, u"2025-01-05"_s } });
        QCOMPARE(s.name, u"Engie"_s);
        QCOMPARE(s.detectedFrequency, u"quarterly"_s);
        QCOMPARE(s.amount, 210.4);
        QCOMPARE(s.firstDate, u"2025-01-05"_s);
    }

    // ---- depreciations ----

    void depreciationReadsAndDerives()
    {
        const DepreciationsFeed feed = DepreciationsFeed::fromJson(readFixture(u"depreciations.json"_s).object());
        QCOMPARE(feed.depreciations.size(), 3);
        // A reference into the feed's list, valid as long as feed lives; feed is const, so the
        // list cannot move its elements meanwhile.
        const Depreciation& van = feed.depreciations.at(0);
        QCOMPARE(van.name, u"Camionnette"_s);
        QCOMPARE(van.category, u"vehicle"_s);
        QCOMPARE(van.categoryLabel, u"Véhicule"_s);
        QCOMPARE(van.acquisitionDate, localMidnight(2024, 9, 1));
        QCOMPARE(van.usefulLifeYears, 5);
        QCOMPARE(van.depreciationMethod, u"linear"_s);
        QCOMPARE(van.progressPercent, 50);
        QCOMPARE(van.remainingValue, 550.0);
        QCOMPARE(van.documentId, 12);
        QCOMPARE(van.documentNumber, u"A-2024-0088"_s);

        const Depreciation& laptop = feed.depreciations.at(1);
        QCOMPARE(laptop.category, u"it_equipment"_s);
        QCOMPARE(laptop.categoryLabel, u"Matériel informatique"_s);
        QCOMPARE(laptop.progressPercent, 33); // a sent percentage is cut, not rounded
        QCOMPARE(laptop.remainingValue, -40.0); // a sent value is taken as it comes

        const Depreciation& shelves = feed.depreciations.at(2);
        QCOMPARE(shelves.category, u"furniture"_s);
        QCOMPARE(shelves.progressPercent, 0);

        // Derived values are limited, unlike sent ones: 1200 of 1000 would be 120 percent and is
        // cut to 100, and 1000 - 1200 = -200 is raised to 0.
        const Depreciation over = Depreciation::fromJson(QJsonObject { { u"acquisition_cost"_s, 1000 }, { u"total_depreciated"_s, 1200 } });
        QCOMPARE(over.progressPercent, 100);
        QCOMPARE(over.remainingValue, 0.0);
        // A vanishing base must not reach the integer conversion as an infinite or NaN share.
        const Depreciation tiny
            = Depreciation::fromJson(QJsonObject { { u"acquisition_cost"_s, 1e-300 }, { u"total_depreciated"_s, 1e300 }, { u"residual_value"_s, 0 } });
        // 1e300 / 1e-300 is beyond the range of a double and becomes infinity, which has to end at
        // the upper limit.
        QCOMPARE(tiny.progressPercent, 100);
        const Depreciation nan = Depreciation::fromJson(QJsonObject { { u"acquisition_cost"_s, 10 }, { u"total_depreciated"_s, u"NaN"_s } });
        // A depreciated sum that is not a number leaves no usable share, so the progress is 0.
        QCOMPARE(nan.progressPercent, 0);

        QCOMPARE(feed.stats.activeCount, 2);
        QCOMPARE(feed.categories.at(0).key, u"vehicle"_s);
        QCOMPARE(feed.categories.at(0).label, u"Véhicule"_s);
        QCOMPARE(feed.categories.at(1).key, u"7"_s);
        QCOMPARE(feed.currency, u"€"_s);
    }

    void depreciationRoundTrips()
    {
        const DepreciationsFeed feed = DepreciationsFeed::fromJson(readFixture(u"depreciations.json"_s).object());
        // Here whole records are compared, so each field of the three fixture assets has to
        // survive writing and reading.
        for (const Depreciation& asset : feed.depreciations)
            QCOMPARE(Depreciation::fromJson(asset.toJson()), asset);
        // The third asset has neither a document nor a status; such unset fields leave no key
        // behind.
        const QJsonObject written = feed.depreciations.at(2).toJson();
        QVERIFY(!written.contains(u"document_id"_s) && !written.contains(u"status"_s));
        QCOMPARE(written.value(u"category"_s).toString(), u"furniture"_s);
        QCOMPARE(DepreciationsFeed::fromJson(feed.toJson()).toJson(), feed.toJson());
    }

    // The asset may sit under "depreciation" or "data", or be the whole answer, and the schedule
    // may lie beside the asset or inside it. Without a currency symbol the euro sign is used.
    void detailFindsAssetAndSchedule_data()
    {
        const QJsonArray rows { QJsonObject { { u"year"_s, 2025 }, { u"amount"_s, 180 }, { u"cumulative"_s, 180 }, { u"remaining"_s, 820 } } };
        const QJsonObject asset { { u"id"_s, 1 }, { u"name"_s, u"Camionnette"_s } };
        // Inserting into the copy leaves asset itself without a schedule, which the first and the
        // last row need.
        QJsonObject assetWithSchedule = asset;
        assetWithSchedule.insert(u"schedule"_s, rows);
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("currency");
        QTest::newRow("data beside schedules") << QJsonObject { { u"data"_s, asset }, { u"schedules"_s, rows }, { u"currencySymbol"_s, u"EUR"_s } } << 1
                                               << u"EUR"_s;
        QTest::newRow("own schedule") << QJsonObject { { u"depreciation"_s, assetWithSchedule } } << 1 << u"€"_s;
        QTest::newRow("whole answer") << assetWithSchedule << 1 << u"€"_s;
        QTest::newRow("no schedule") << QJsonObject { { u"depreciation"_s, asset } } << 0 << u"€"_s;
    }
    void detailFindsAssetAndSchedule()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, rows);
        QFETCH(QString, currency);
        const DepreciationDetail detail = DepreciationDetail::fromJson(json);
        QCOMPARE(detail.depreciation.name, u"Camionnette"_s);
        QCOMPARE(detail.schedules.size(), rows);
        // The "no schedule" row expects an empty list, and at(0) on an empty list would stop the
        // run with an assertion.
        if (rows > 0) {
            QCOMPARE(detail.schedules.at(0).cumulativeAmount, 180.0);
            QCOMPARE(detail.schedules.at(0).remainingValue, 820.0);
        }
        QCOMPARE(detail.currency, currency);
    }

    void draftBody()
    {
        // The draft takes both of its dates from the clock passed in. The other starting values
        // are fixed: five years, linear, no residual value.
        DepreciationDraft draft(now);
        QJsonObject body = draft.toJson();
        QCOMPARE(body.value(u"name"_s).toString(), QString());
        QCOMPARE(body.value(u"category"_s).toString(), u"it_equipment"_s);
        QCOMPARE(body.value(u"depreciation_method"_s).toString(), u"linear"_s);
        QCOMPARE(body.value(u"residual_value"_s).toDouble(), 0.0);
        QCOMPARE(body.value(u"acquisition_date"_s).toString(), u"2026-03-15"_s);
        QCOMPARE(body.value(u"start_date"_s).toString(), u"2026-03-15"_s);
        QCOMPARE(body.value(u"useful_life_years"_s).toInt(), 5);
        // Optional fields that were not set must leave no key at all. QVERIFY2 prints the key, so
        // a failure inside the loop names the one concerned.
        for (const QString& key : { u"acquisition_cost"_s, u"notes"_s, u"document_id"_s, u"document_line_id"_s })
            QVERIFY2(!body.contains(key), qPrintable(key));
        // Built without a clock, the draft starts from the real current day.
        QCOMPARE(DepreciationDraft().toJson().value(u"start_date"_s).toString(), apiDate(QDate::currentDate()));

        // Text is trimmed when the body is written: spaces around the name go, and notes of spaces
        // alone count as not set.
        draft.name = u"  Four à pain  "_s;
        draft.notes = u"   "_s;
        draft.documentLineId = 9; // without a document: not written
        // toJson() returns a separate object, so body has to be fetched again after each change to
        // the draft.
        body = draft.toJson();
        QCOMPARE(body.value(u"name"_s).toString(), u"Four à pain"_s);
        QVERIFY(!body.contains(u"notes"_s) && !body.contains(u"document_line_id"_s));
        // Once a document is set, the line id given earlier is written too; it was kept in the
        // draft all along.
        draft.documentId = 12;
        draft.acquisitionCost = 4500;
        body = draft.toJson();
        QCOMPARE(body.value(u"document_line_id"_s).toInt(), 9);
        QCOMPARE(body.value(u"acquisition_cost"_s).toDouble(), 4500.0);
    }

    void suggestionDefaults()
    {
        // Shows the values used when little is sent: category "other" and a useful life of one
        // year. The confidence of 250 is cut to 100, and the supplier comes from "supplier_name".
        const DepreciationSuggestion s = DepreciationSuggestion::fromJson(QJsonObject { { u"confidence"_s, 250 }, { u"supplier_name"_s, u"Coolblue"_s } });
        QCOMPARE(s.category, u"other"_s);
        QCOMPARE(s.usefulLifeYears, 1);
        QCOMPARE(s.confidence, 100);
        QCOMPARE(s.supplier, u"Coolblue"_s);
        // The 3 in the list is not an object. It is skipped, so one suggestion remains and no
        // empty one is added.
        const DepreciationSuggestions all = DepreciationSuggestions::fromJson(QJsonObject { { u"suggestions"_s, QJsonArray { s.toJson(), 3 } } });
        QCOMPARE(all.suggestions.size(), 1);
        QCOMPARE(all.suggestions.at(0).toJson(), s.toJson());
        QCOMPARE(all.currency, u"€"_s);
    }

    void hostileValuesNeverThrow()
    {
        // No result is compared: the test passes if every call returns. Derived values are called
        // as well as the readers, because a strange value may be read without trouble and only
        // fail in a calculation or on writing. The callbacks need no captures, as now and today
        // live at namespace scope.
        feedHostile(credit(u"detail"_s), [](const QJsonObject& json) {
            const Credit c = Credit::fromJson(json);
            (void)c.progress();
            (void)c.toJson();
            for (const Installment& i : c.installments)
                (void)Installment::fromJson(i.toJson()).isOverdue(now);
            (void)PaymentPlan::fromJson(json).toJson();
        });
        // The third charge is used because it has a supplier, so the nested block is covered as
        // well.
        feedHostile(readFixture(u"charges.json"_s).array().at(2).toObject(), [](const QJsonObject& json) {
            const FixedCharge charge = FixedCharge::fromJson(json);
            (void)charge.monthlyAmount();
            (void)charge.yearlyAmount();
            (void)FixedChargeStats::compute({ charge }, today);
            (void)FixedChargeSuggestion::fromJson(json).fromBank();
        });
        // The same object also goes to the detail and suggestion readers, which must cope with
        // keys meant for another record.
        feedHostile(readFixture(u"depreciations.json"_s).object(), [](const QJsonObject& json) {
            const DepreciationsFeed feed = DepreciationsFeed::fromJson(json);
            (void)DepreciationsFeed::fromJson(feed.toJson());
            (void)DepreciationDetail::fromJson(json);
            (void)DepreciationSuggestions::fromJson(json).toJson();
        });
    }
};

} // namespace tst_financing_records_cases
using tst_financing_records_cases::TstFinancingRecords;

// The using line above lets the macro name the class without its namespace. Because the Q_OBJECT
// class is defined in a .cpp file, the moc output is included at the very end, after the complete
// class.
ORVANTIS_TEST_MAIN_CORE(TstFinancingRecords)
#include "tst_financing_records.moc"
