// The schedule kit's computations: the preview against hand-checked schedules, month shifting, amount
// reading, rate texts, the null-tolerant comparison, the label tables and the load error.

#include "core/api_exception.h"
#include "test_env.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace tst_ui_schedule_kit {

// Calls the schedule kit's functions with fixed inputs and compares the results, without QML or a
// window. Money is compared either as two-decimal text, which shows the cents in a failure, or as
// Decimal where the exact value matters. Non-integer decimals are built from text through
// schedKitTestDec() so that no binary rounding enters the expected figures. The preview tests read
// one field of the rows or add up their totals with the two helpers that follow, and the other
// tests pass their data row straight to one function.
Decimal schedKitTestDec(const char* text)
{
    return Decimal::parseOr(QString::fromLatin1(text));
}

// The member pointer picks the amount to read, so one helper serves capital and interest alike.
// toFixed(2) pads, so a zero reads "0.00".
QStringList schedKitTestColumn(const QList<SchedulePreviewRow>& rows, Decimal SchedulePreviewRow::*field)
{
    QStringList texts;
    for (const SchedulePreviewRow& row : rows)
        texts.append((row.*field).toFixed(2));
    return texts;
}

// Adds whole row totals, so fees and insurance count as well as capital and interest. An empty
// list gives zero.
Decimal schedKitTestSum(const QList<SchedulePreviewRow>& rows)
{
    Decimal sum;
    for (const SchedulePreviewRow& row : rows)
        sum += row.total();
    return sum;
}

// The tests keep no state between them, so each can run alone. A slot ending in _data supplies the
// rows for the slot it is named after.
class TestSchedKit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 10 000 at 3.5 % over 12 months, fees 150, insurance 120: interest 350; shares 833.33 + 29.17 + 10,
    // the last row taking 833.37 + 29.13 + 10; 1 022.50 then 872.50 eleven times, 10 620.00 in all.
    void previewHandChecked()
    {
        const QList<SchedulePreviewRow> rows
            = schedPreview(12, u"monthly"_s, Decimal(10000), schedKitTestDec("3.5"), QDate(2024, 1, 15), Decimal(150), Decimal(120));
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.first().total().toFixed(2), u"1022.50"_s);
        // The last row has the same total as the others because its two corrections cancel out:
        // capital is 0.04 higher and interest 0.04 lower.
        for (int i = 1; i < 12; ++i)
            QCOMPARE(rows.at(i).total().toFixed(2), u"872.50"_s);
        QCOMPARE(schedKitTestSum(rows).toFixed(2), u"10620.00"_s);
        // The last row takes what the rounded shares leave: 10 000 - 11 × 833.33 = 833.37, and
        // below, 350 - 11 × 29.17 = 29.13.
        QCOMPARE(rows.last().capital.toFixed(2), u"833.37"_s);
        QCOMPARE(rows.last().interest.toFixed(2), u"29.13"_s);
        QCOMPARE(schedTotalInterest(12, Decimal(10000), schedKitTestDec("3.5")).toFixed(2), u"350.00"_s);
        // Fees only on the first row.
        QCOMPARE(rows.first().fees.toFixed(2), u"150.00"_s);
        QVERIFY(rows.at(1).fees.isZero());
        // Index 0 falls on the start date itself, so index 3 is three months after 15 January.
        QCOMPARE(rows.at(3).dueDate, QDate(2024, 4, 15));
    }

    // Shares in whole cents, the last row the remainder: the rows add up to the principal to the cent.
    void previewSharesAddUp()
    {
        // Fees and insurance are left to their defaults, which must be zero for the sum to come to
        // exactly 1000.
        const QList<SchedulePreviewRow> rows = schedPreview(3, u"monthly"_s, Decimal(1000), Decimal(0), QDate(2024, 3, 1));
        QCOMPARE(schedKitTestColumn(rows, &SchedulePreviewRow::capital), QStringList({ u"333.33"_s, u"333.33"_s, u"333.34"_s }));
        QCOMPARE(schedKitTestColumn(rows, &SchedulePreviewRow::interest), QStringList({ u"0.00"_s, u"0.00"_s, u"0.00"_s }));
        QCOMPARE(schedKitTestSum(rows), Decimal(1000));
    }

    // Simple interest over count/12 years whatever the frequency (deliberate: the wizard's totals use the same
    // figure); 12 000 at 5 % in 12 instalments is 600 of interest, 50 a row, only the dates differ.
    void previewInterestIgnoresFrequency_data()
    {
        // The last of 12 rows is 11 steps from the start: 33 months for quarterly, which reaches
        // October 2026, and 11 years for yearly.
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QDate>("second");
        QTest::addColumn<QDate>("last");
        QTest::newRow("monthly") << u"monthly"_s << QDate(2024, 2, 1) << QDate(2024, 12, 1);
        QTest::newRow("quarterly") << u"quarterly"_s << QDate(2024, 4, 1) << QDate(2026, 10, 1);
        QTest::newRow("yearly") << u"yearly"_s << QDate(2025, 1, 1) << QDate(2035, 1, 1);
        QTest::newRow("unknown key steps a month") << u"weekly"_s << QDate(2024, 2, 1) << QDate(2024, 12, 1);
    }
    void previewInterestIgnoresFrequency()
    {
        QFETCH(QString, frequency);
        QFETCH(QDate, second);
        QFETCH(QDate, last);
        const QList<SchedulePreviewRow> rows = schedPreview(12, frequency, Decimal(12000), Decimal(5), QDate(2024, 1, 1));
        QCOMPARE(rows.size(), 12);
        Decimal interest;
        for (const SchedulePreviewRow& row : rows) {
            QCOMPARE(row.interest.toFixed(2), u"50.00"_s);
            interest += row.interest;
        }
        // 600 divides evenly by 12, so the remainder row also holds 50.00 and the loop needs no
        // special case for it.
        QCOMPARE(interest, Decimal(600));
        QCOMPARE(rows.first().dueDate, QDate(2024, 1, 1));
        QCOMPARE(rows.at(1).dueDate, second);
        QCOMPARE(rows.last().dueDate, last);
    }

    // A count of zero or less gives no rows, and more than 24 gives only the first 24. With 24 the
    // last row is the remainder, 1000 - 23 × 41.67 = 41.59. With 36 the remainder belongs to row
    // 36, which is not produced, so row 24 keeps the plain share of 27.78.
    void previewCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastCapital");
        QTest::newRow("zero") << 0 << 0 << QString();
        QTest::newRow("negative") << -4 << 0 << QString();
        QTest::newRow("one carries everything") << 1 << 1 << u"1000.00"_s;
        QTest::newRow("24 ends on the remainder") << 24 << 24 << u"41.59"_s;
        QTest::newRow("36 shows 24 plain shares") << 36 << 24 << u"27.78"_s;
    }
    void previewCounts()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, lastCapital);
        const QList<SchedulePreviewRow> preview = schedPreview(count, u"monthly"_s, Decimal(1000), Decimal(2), QDate(2024, 1, 10), Decimal(0), Decimal(30));
        QCOMPARE(preview.size(), rows);
        // last() and first() need a list that is not empty, so the cases without rows stop here.
        if (rows == 0)
            return;
        // Row numbers count from 1, so the last number equals the number of rows.
        QCOMPARE(preview.last().number, rows);
        QCOMPARE(preview.last().capital.toFixed(2), lastCapital);
        // A single row is both first and last, so nothing is split: it holds the full insurance of
        // 30 and the whole interest, about 1000 × 2 % / 12 = 1.67.
        if (count == 1) {
            QCOMPARE(preview.first().insurance, Decimal(30));
            QCOMPARE(preview.first().interest, schedTotalInterest(1, Decimal(1000), Decimal(2)));
        }
    }

    // Due dates are calendar dates measured from the start, the last day of a short month absorbing the rest,
    // and never moved by a change of clock (31 March and 27 October 2024 in Brussels).
    void shift_data()
    {
        // Each case shifts the start by index periods of the frequency: one month, three months or
        // a year, with an unknown key counting as a month.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("index 0 is the start") << QDate(2024, 3, 15) << u"monthly"_s << 0 << QDate(2024, 3, 15);
        QTest::newRow("31 jan + 1") << QDate(2024, 1, 31) << u"monthly"_s << 1 << QDate(2024, 2, 29);
        // Counting from the start gives 31 March. Stepping on from the previous due date, 29
        // February, would give 29 March and lose the 31st for good.
        QTest::newRow("31 jan + 2 no drift") << QDate(2024, 1, 31) << u"monthly"_s << 2 << QDate(2024, 3, 31);
        QTest::newRow("31 jan + 3") << QDate(2024, 1, 31) << u"monthly"_s << 3 << QDate(2024, 4, 30);
        QTest::newRow("31 jan + 4") << QDate(2024, 1, 31) << u"monthly"_s << 4 << QDate(2024, 5, 31);
        QTest::newRow("30 nov + 3 leap") << QDate(2023, 11, 30) << u"monthly"_s << 3 << QDate(2024, 2, 29);
        QTest::newRow("30 nov + 3 common") << QDate(2022, 11, 30) << u"monthly"_s << 3 << QDate(2023, 2, 28);
        QTest::newRow("29 feb yearly") << QDate(2024, 2, 29) << u"yearly"_s << 1 << QDate(2025, 2, 28);
        // The clamp to 28 February in common years is not carried over either: four years on, the
        // leap day comes back.
        QTest::newRow("29 feb yearly leap again") << QDate(2024, 2, 29) << u"yearly"_s << 4 << QDate(2028, 2, 29);
        QTest::newRow("29 feb monthly") << QDate(2024, 2, 29) << u"monthly"_s << 1 << QDate(2024, 3, 29);
        QTest::newRow("31 mar quarterly") << QDate(2024, 3, 31) << u"quarterly"_s << 1 << QDate(2024, 6, 30);
        QTest::newRow("31 mar clock change monthly") << QDate(2024, 3, 31) << u"monthly"_s << 1 << QDate(2024, 4, 30);
        QTest::newRow("27 oct clock change") << QDate(2024, 10, 27) << u"monthly"_s << 1 << QDate(2024, 11, 27);
        QTest::newRow("27 oct across the year") << QDate(2024, 10, 27) << u"monthly"_s << 3 << QDate(2025, 1, 27);
        QTest::newRow("december to january") << QDate(2024, 12, 5) << u"monthly"_s << 1 << QDate(2025, 1, 5);
        QTest::newRow("unknown key") << QDate(2024, 1, 10) << u"weekly"_s << 2 << QDate(2024, 3, 10);
        // 599 months are 49 years and 11 months, which leads from January 2024 to December 2073.
        QTest::newRow("599 months") << QDate(2024, 1, 31) << u"monthly"_s << 599 << QDate(2073, 12, 31);
        // An invalid start stays invalid instead of turning into some arbitrary date.
        QTest::newRow("invalid start") << QDate() << u"monthly"_s << 1 << QDate();
    }
    void shift()
    {
        QFETCH(QDate, start);
        QFETCH(QString, frequency);
        QFETCH(int, index);
        QFETCH(QDate, expected);
        QCOMPARE(schedShift(start, frequency, index), expected);
    }

    // The preview's rows starting on the clock-change days keep their calendar day.
    void previewStartsOnClockChanges_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::newRow("31 march") << QDate(2024, 3, 31) << QList<QDate> { QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31) };
        QTest::newRow("27 october") << QDate(2024, 10, 27) << QList<QDate> { QDate(2024, 10, 27), QDate(2024, 11, 27), QDate(2024, 12, 27) };
        QTest::newRow("31 january") << QDate(2024, 1, 31) << QList<QDate> { QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31) };
        // A start on the last day of February keeps the day number 29; it does not stick to the
        // end of the month, which would give 31 March.
        QTest::newRow("29 february") << QDate(2024, 2, 29) << QList<QDate> { QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29) };
    }
    void previewStartsOnClockChanges()
    {
        QFETCH(QDate, start);
        QFETCH(QList<QDate>, dates);
        const QList<SchedulePreviewRow> rows = schedPreview(3, u"monthly"_s, Decimal(300), Decimal(1), start);
        QList<QDate> shown;
        for (const SchedulePreviewRow& row : rows)
            shown.append(row.dueDate);
        // Comparing the whole list checks the number of rows along with their dates.
        QCOMPARE(shown, dates);
    }

    // Spaces are ignored wherever they stand, and a comma serves as the decimal separator. Text
    // that cannot be read gives 0, the same as empty text, so a caller cannot tell the two apart
    // by the result. Point and comma together, as in "1.234,56", are unreadable and are not taken
    // as grouping.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spaces and comma") << u"  7 500 , 25  "_s << u"7500.25"_s;
        QTest::newRow("grouped") << u"1 234,56"_s << u"1234.56"_s;
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s;
        QTest::newRow("point") << u"12.5"_s << u"12.5"_s;
        QTest::newRow("negative") << u"-3"_s << u"-3"_s;
        // The exponent is accepted on input, but the value prints in plain digits.
        QTest::newRow("exponent") << u"1e3"_s << u"1000"_s;
        QTest::newRow("empty") << QString() << u"0"_s;
        QTest::newRow("letters") << u"abc"_s << u"0"_s;
        QTest::newRow("point as thousands") << u"1.234,56"_s << u"0"_s;
        QTest::newRow("two commas") << u"1,2,3"_s << u"0"_s;
        QTest::newRow("exact cents") << u"0,1"_s << u"0.1"_s;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(schedParse(text).toString(), expected);
    }

    void decimalFilter()
    {
        // The filter judges characters one by one and does not check that the rest forms a number:
        // the minus sign goes, while the comma and the point both stay.
        QCOMPARE(schedDecimalFilter(u"1 234,5€ abc.-7"_s), u"1234,5.7"_s);
        // Arabic-Indic digits are digits to Unicode but are dropped here; only 0 to 9 pass.
        QCOMPARE(schedDecimalFilter(u"١٢"_s), QString());
    }

    // Rates are rounded to at most four decimals, then trailing zeros of the fraction are dropped.
    // 99.99999 rounds to 100.0000 and reads "100%", and the zeros of 10 and 100 themselves must
    // survive. A value that is not a number reads as zero.
    void rate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3.5") << 3.5 << u"3,5%"_s;
        QTest::newRow("zero") << 0.0 << u"0%"_s;
        QTest::newRow("ten") << 10.0 << u"10%"_s;
        QTest::newRow("three decimals") << 2.125 << u"2,125%"_s;
        QTest::newRow("rounded to four") << 1.23456 << u"1,2346%"_s;
        QTest::newRow("half") << 0.5 << u"0,5%"_s;
        QTest::newRow("rounds to whole") << 99.99999 << u"100%"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0%"_s;
    }
    void rate()
    {
        QFETCH(double, rate);
        QFETCH(QString, expected);
        QCOMPARE(schedRate(rate), expected);
    }

    void num()
    {
        // Thousands are grouped with U+202F, the narrow no-break space, so an ordinary space in
        // the expected text would not match.
        QCOMPARE(schedNum(std::optional<double>(1234.5)), u"1\u202F234,50"_s);
        QCOMPARE(schedNum(std::optional<double>()), u"0,00"_s);
        // A negative amount that rounds to zero must lose its sign too, or it would read "-0,00".
        QCOMPARE(schedNum(schedKitTestDec("-0.004")), u"0,00"_s);
        // The text carries no euro sign (U+20AC).
        QVERIFY(!schedNum(std::optional<double>(12.0)).contains(QChar(0x20AC)));
    }

    // Null sorts after every value and equals another null. A variant that has a type but no value
    // counts as null as well, and an int compares with a double by value.
    void compare_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("both null") << QVariant() << QVariant() << 0;
        QTest::newRow("first null last") << QVariant() << QVariant(u"a"_s) << 1;
        QTest::newRow("second null") << QVariant(3.0) << QVariant() << -1;
        QTest::newRow("texts") << QVariant(u"a"_s) << QVariant(u"b"_s) << -1;
        QTest::newRow("numbers") << QVariant(10.0) << QVariant(9.5) << 1;
        QTest::newRow("int and double") << QVariant(2) << QVariant(2.0) << 0;
        QTest::newRow("dates") << QVariant(QDate(2024, 1, 2)) << QVariant(QDate(2024, 1, 1)) << 1;
        QTest::newRow("null variant of a type") << QVariant(QMetaType::fromType<QString>()) << QVariant(u"x"_s) << 1;
    }
    void compare()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(int, sign);
        const int result = schedCompare(a, b);
        // Only the sign of the result is compared, so schedCompare() may return any positive or
        // negative number.
        QCOMPARE((result > 0) - (result < 0), sign);
    }

    // Sorting b, null and a ascending gives a, b, null; a descending sort reverses the arguments.
    void compareSorts()
    {
        QList<std::optional<QString>> texts { u"b"_s, std::nullopt, u"a"_s };
        // std::sort needs a strict order, so the test is "less than 0"; accepting 0 would make
        // equal items each come before the other.
        std::sort(texts.begin(), texts.end(), [](const auto& x, const auto& y) { return schedCompare(x, y) < 0; });
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(texts, (QList<std::optional<QString>> { u"a"_s, u"b"_s, std::nullopt }));
        QList<std::optional<double>> numbers { 2.0, std::nullopt, 5.0 };
        // Swapping the arguments reverses the place of null too, so a descending sort puts it
        // first.
        std::sort(numbers.begin(), numbers.end(), [](const auto& x, const auto& y) { return schedCompare(y, x) < 0; });
        QCOMPARE(numbers, (QList<std::optional<double>> { std::nullopt, 5.0, 2.0 }));
    }

    // A key without a label is shown as it is, and no key at all gives a dash.
    void labels()
    {
        QCOMPARE(frequencyLabel(u"quarterly"_s), u"Trimestriel"_s);
        QCOMPARE(frequencyLabel(u"weekly"_s), u"weekly"_s);
        QCOMPARE(frequencyLabel(std::nullopt), u"-"_s);
        // The status table is walked in its own order, so this fixes the sequence of the keys and
        // not just their presence.
        QStringList keys;
        for (const auto& entry : kInstallmentStatusLabels())
            keys.append(entry.first);
        QCOMPARE(keys, QStringList({ u"pending"_s, u"paid"_s, u"partial"_s, u"overdue"_s, u"cancelled"_s }));
        QCOMPARE(schedLabelOf(kPlanStatusLabels(), u"paused"_s), u"En pause"_s);
        QCOMPARE(schedLabelOf(kPlanStatusLabels(), u"archived"_s), u"archived"_s);
    }

    // The kind selects the exception built by the switch in loadError(). An ApiException shows its
    // own message, whatever its status code. A time-out or another exception shows the fallback
    // text passed by the caller, so "time-out" and "boom" never reach the user.
    void loadError_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("api 500") << 0 << u"Serveur indisponible"_s;
        QTest::newRow("api 404") << 1 << u"Introuvable"_s;
        QTest::newRow("time-out") << 2 << u"Impossible de charger les crédits."_s;
        QTest::newRow("other") << 3 << u"Impossible de charger les crédits."_s;
    }
    void loadError()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        // make_exception_ptr() wraps each exception without a throw and catch here, and from() has
        // to find the type again from the pointer.
        std::exception_ptr failure;
        switch (kind) {
        case 0:
            failure = std::make_exception_ptr(ApiException(500, u"Serveur indisponible"_s));
            break;
        case 1:
            failure = std::make_exception_ptr(ApiException(404, u"Introuvable"_s));
            break;
        case 2:
            failure = std::make_exception_ptr(ApiTimeoutException(u"time-out"_s));
            break;
        default:
            failure = std::make_exception_ptr(std::runtime_error("boom"));
        }
        QCOMPARE(ScheduleLoadError::from(failure, u"Impossible de charger les crédits."_s).message(), expected);
    }
};

ORVANTIS_TEST_MAIN(TestSchedKit)
} // namespace tst_ui_schedule_kit
#include "tst_ui_schedule_kit.moc"
