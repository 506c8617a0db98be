/*
 * Pins down how loosely typed JSON values are turned into text, numbers, booleans, lists and
 * dates, and what is given back when a value cannot be read. Most readers have a table of rows and
 * a slot that runs them, with an invalid QVariant or QDateTime standing for an absent result. The
 * helpers at the top build the inputs and compare what QCOMPARE would blur, such as signed zeros,
 * NaN and the time spec of a date. The fixtures for local dates and the daylight saving case lean
 * on the environment set up in initTestCase.
 */
#include "data/models/json_helpers.h"

#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_json_helpers_cases {

namespace {

/** One JSON value from its text, as the backend would send it. */
QJsonValue json(const char* text)
{
    // A value of its own, such as 42 or "x", is not a document that QJsonDocument reads, so it is
    // wrapped in a list and taken out again as element 0. Going through the parser keeps 64-bit
    // integers exact.
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + ']', &error);
    // A mistake in a fixture stops the program at once; otherwise the row would go on with an
    // undefined value and test something else.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", text, qPrintable(error.errorString()));
    return doc.array().at(0);
}

// What QJsonObject gives for a key it does not have. It is a different type from null, so the
// tables list the two separately.
const QJsonValue absent { QJsonValue::Undefined };
// JSON text has no spelling for NaN or infinity, so rows with these build the QJsonValue directly
// instead of going through json().
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

bool sameReal(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Turns a result into text that includes the time spec, so that two dates with the same clock
// reading but a different spec do not compare equal, and a failed row shows what differs.
QString describe(const std::optional<QDateTime>& dt)
{
    if (!dt)
        return u"absent"_s;
    // Kept apart from "absent": an optional that holds an invalid date-time is not the same as an
    // empty one and must not pass for it.
    if (!dt->isValid())
        return u"invalid"_s;
    return dt->toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + (dt->timeSpec() == Qt::UTC ? u" UTC"_s : u" local"_s);
}

// Expected value for a text that names no zone; it is read as local time.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

// Expected value for a text with Z or an offset. Both come out in UTC, the offset already taken
// into account.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

/** A record whose reader fails on rows marked "bad". */
struct Row {
    qint64 id = 0;
    static Row fromJson(const QJsonObject& json)
    {
        // The key alone triggers the failure, whatever its value: {"bad": 1} and {"bad": true}
        // both throw.
        if (json.contains("bad"_L1))
            throw std::runtime_error("unreadable row");
        return Row { asInt(json.value("id"_L1)) };
    }
};

// Keeps the order of the rows, so a comparison shows that the ones left after a failure have not
// moved.
QList<qint64> ids(const QList<Row>& rows)
{
    QList<qint64> out;
    for (const Row& row : rows)
        out.append(row.id);
    return out;
}

} // namespace

/** The lenient JSON readers: text forms, numbers, booleans, collections, date-times. */
class TstJsonHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the first case. The daylight saving case needs local time to be
    // that of Brussels.
    void initTestCase() { pinTestEnvironment(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row. Slots without such a partner, such as maps and deepNesting, run a single time.
    void textForm_data();
    void textForm();
    void textOrNull_data();
    void textOrNull();
    void text_data();
    void text();
    void intOrNull_data();
    void intOrNull();
    void intWithFallback_data();
    void intWithFallback();
    void doubleOrNull_data();
    void doubleOrNull();
    void doubleWithFallback_data();
    void doubleWithFallback();
    void boolean_data();
    void boolean();
    void maps();
    void mapListItems_data();
    void mapListItems();
    void mapListReaderFailures_data();
    void mapListReaderFailures();
    void stringList_data();
    void stringList();
    void numberLists();
    void doubleSeries();
    void firstOfKeys_data();
    void firstOfKeys();
    void dateTime_data();
    void dateTime();
    void dateTimeInDaylightSavingGap();
    void apiDates_data();
    void apiDates();
    void deepNesting();
};

void TstJsonHelpers::textForm_data()
{
    // The text form is meant for display and is not JSON: texts lose their quotes, even inside
    // lists, and items are separated by a comma and a space.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absent") << absent << u"null"_s;
    QTest::newRow("null") << json("null") << u"null"_s;
    QTest::newRow("true") << json("true") << u"true"_s;
    QTest::newRow("integer") << json("42") << u"42"_s;
    QTest::newRow("negative integer") << json("-7") << u"-7"_s;
    // The two ends of the 64-bit range must keep their last digit. Passing through a double would
    // turn ...807 into ...808.
    QTest::newRow("largest integer") << json("9223372036854775807") << u"9223372036854775807"_s;
    QTest::newRow("smallest integer") << json("-9223372036854775808") << u"-9223372036854775808"_s;
    QTest::newRow("real") << QJsonValue(1.5) << u"1.5"_s;
    QTest::newRow("shortest round trip") << QJsonValue(0.1) << u"0.1"_s;
    // The shortest digits that read back to the same double: 0.1 needs one, while this sum needs
    // seventeen.
    QTest::newRow("0.1 + 0.2") << QJsonValue(0.1 + 0.2) << u"0.30000000000000004"_s;
    QTest::newRow("negative real") << QJsonValue(-2.25) << u"-2.25"_s;
    QTest::newRow("1e-6 stays fixed") << QJsonValue(1e-6) << u"0.000001"_s;
    // From 1e-6 upwards small numbers are written out in full; below that the exponent form takes
    // over.
    QTest::newRow("below 1e-6") << QJsonValue(1.5e-7) << u"1.5e-7"_s;
    QTest::newRow("tiny") << QJsonValue(5e-324) << u"5e-324"_s;
    QTest::newRow("whole real beyond 64 bits") << QJsonValue(1e20) << u"100000000000000000000.0"_s;
    // One more than the largest 64-bit integer, so it cannot be shown as one; it stays a real and
    // gets ".0".
    QTest::newRow("2^63 as a real") << QJsonValue(0x1p63) << u"9223372036854775808.0"_s;
    // The upper switch to the exponent form: 1e20 is still written with all its digits, 1e21 is
    // not.
    QTest::newRow("1e21") << QJsonValue(1e21) << u"1e+21"_s;
    QTest::newRow("-1.25e30") << QJsonValue(-1.25e30) << u"-1.25e+30"_s;
    QTest::newRow("largest real") << QJsonValue(std::numeric_limits<double>::max()) << u"1.7976931348623157e+308"_s;
    QTest::newRow("NaN") << QJsonValue(notANumber) << u"NaN"_s;
    QTest::newRow("Infinity") << QJsonValue(infinity) << u"Infinity"_s;
    QTest::newRow("-Infinity") << QJsonValue(-infinity) << u"-Infinity"_s;
    QTest::newRow("text unchanged") << json(R"(" a \"b\" ")") << u" a \"b\" "_s;
    QTest::newRow("list") << json(R"([1, "a", null, [true]])") << u"[1, a, null, [true]]"_s;
    QTest::newRow("empty list") << json("[]") << u"[]"_s;
    // The keys come out sorted, a before b, because QJsonObject stores them that way and not in
    // the order of the text.
    QTest::newRow("object in key order") << json(R"({"b": 1.5, "a": {"c": []}})") << u"{a: {c: []}, b: 1.5}"_s;
    QTest::newRow("empty object") << json("{}") << u"{}"_s;
}

void TstJsonHelpers::textForm()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    QCOMPARE(jsonTextForm(value), expected);
}

void TstJsonHelpers::textOrNull_data()
{
    QTest::addColumn<QJsonValue>("value");
    // The column is a QVariant so that it can say "no value": an invalid one stands for an absent
    // result, while an empty text would be a value.
    QTest::addColumn<QVariant>("expected"); // invalid: absent

    // Zero and false are values like others and must not be taken for missing ones.
    QTest::newRow("integer 0") << json("0") << QVariant(u"0"_s);
    QTest::newRow("false") << json("false") << QVariant(u"false"_s);
    QTest::newRow("real") << QJsonValue(2.5) << QVariant(u"2.5"_s);
    // An empty text counts as absent, but there is no trimming: the single space in the next row
    // is kept.
    QTest::newRow("empty text") << json(R"("")") << QVariant();
    QTest::newRow("one space kept") << json(R"(" ")") << QVariant(u" "_s);
    QTest::newRow("null") << json("null") << QVariant();
    QTest::newRow("absent") << absent << QVariant();
    QTest::newRow("empty list") << json("[]") << QVariant(u"[]"_s);
}

void TstJsonHelpers::textOrNull()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, expected);
    const std::optional<QString> text = asTextOrNull(value);
    // Presence is compared first, so a missing value is reported as such and not as an empty text.
    QCOMPARE(text.has_value(), expected.isValid());
    if (text)
        QCOMPARE(*text, expected.toString());
}

void TstJsonHelpers::text_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absent") << absent << QString() << QString();
    QTest::newRow("absent, fallback") << absent << u"n/a"_s << u"n/a"_s;
    QTest::newRow("null, fallback") << json("null") << u"n/a"_s << u"n/a"_s;
    // This is where asText differs from asTextOrNull: an empty text is accepted as it is, and the
    // fallback serves for null and absent.
    QTest::newRow("empty text beats fallback") << json(R"("")") << u"n/a"_s << QString();
    QTest::newRow("number") << json("12") << u"n/a"_s << u"12"_s;
    QTest::newRow("object") << json(R"({"a": null})") << QString() << u"{a: null}"_s;
}

void TstJsonHelpers::text()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    QCOMPARE(asText(value, fallback), expected);
}

void TstJsonHelpers::intOrNull_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("expected"); // invalid: absent

    // The limits are needed as expected values on both sides of the border, in decimal and in
    // hexadecimal rows.
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();

    QTest::newRow("integer") << json("42") << QVariant(qint64(42));
    // Spaces around the number are dropped; spaces inside it, as in "12 345", make the whole text
    // unreadable.
    QTest::newRow("text with spaces") << json(R"("  12 ")") << QVariant(qint64(12));
    QTest::newRow("text +7") << json(R"("+7")") << QVariant(qint64(7));
    QTest::newRow("text -7") << json(R"("-7")") << QVariant(qint64(-7));
    QTest::newRow("text 0x1F") << json(R"("0x1F")") << QVariant(qint64(31));
    // The sign stands before the 0x prefix, and both the prefix and the digits may be in either
    // case: -0X1f is -31.
    QTest::newRow("text -0X1f") << json(R"("-0X1f")") << QVariant(qint64(-31));
    QTest::newRow("leading zeros") << json(R"("007")") << QVariant(qint64(7));
    // A text with a decimal part is refused, whereas the JSON number 1.5 further down is cut to 1.
    QTest::newRow("text 1.5") << json(R"("1.5")") << QVariant();
    QTest::newRow("text 12 345") << json(R"("12 345")") << QVariant();
    QTest::newRow("empty text") << json(R"("")") << QVariant();
    QTest::newRow("sign only") << json(R"("-")") << QVariant();
    QTest::newRow("0x only") << json(R"("0x")") << QVariant();
    // Hexadecimal digits need the prefix; the text is not tried in base 16 on its own.
    QTest::newRow("hex digits without 0x") << json(R"("1F")") << QVariant();
    QTest::newRow("two signs") << json(R"("+-1")") << QVariant();
    // The escapes stand for digits of another script, which Unicode counts as digits too. Just 0
    // to 9 are accepted.
    QTest::newRow("non-ASCII digits") << json(R"("\u0661\u0662")") << QVariant();
    QTest::newRow("largest text") << json(R"("9223372036854775807")") << QVariant(max);
    QTest::newRow("beyond largest text") << json(R"("9223372036854775808")") << QVariant();
    QTest::newRow("smallest text") << json(R"("-9223372036854775808")") << QVariant(min);
    // One past the border on the negative side. Texts out of range give absent and are neither
    // wrapped nor clamped to the limit.
    QTest::newRow("beyond smallest text") << json(R"("-9223372036854775809")") << QVariant();
    QTest::newRow("largest hex") << json(R"("0x7FFFFFFFFFFFFFFF")") << QVariant(max);
    // 0x8000000000000000 is 2^63, one more than the largest value. With a minus sign, in the next
    // row, the same digits give exactly the smallest one.
    QTest::newRow("beyond largest hex") << json(R"("0x8000000000000000")") << QVariant();
    QTest::newRow("smallest hex") << json(R"("-0x8000000000000000")") << QVariant(min);
    QTest::newRow("many digits") << json(R"("123456789012345678901234567890")") << QVariant();
    QTest::newRow("real 1.5") << QJsonValue(1.5) << QVariant(qint64(1));
    QTest::newRow("real 2.9") << QJsonValue(2.9) << QVariant(qint64(2));
    // Reals are cut towards zero and not rounded down: -2.9 gives -2, and -0.5 gives 0.
    QTest::newRow("real -2.9") << QJsonValue(-2.9) << QVariant(qint64(-2));
    QTest::newRow("real -0.5") << QJsonValue(-0.5) << QVariant(qint64(0));
    QTest::newRow("real -2^63") << QJsonValue(-0x1p63) << QVariant(min);
    // The range is lopsided: -2^63 fits and 2^63 does not. The border matters because converting a
    // double that is out of range to an integer is undefined in C++.
    QTest::newRow("real 2^63") << QJsonValue(0x1p63) << QVariant();
    QTest::newRow("real 1e30") << QJsonValue(1e30) << QVariant();
    QTest::newRow("real -1e30") << QJsonValue(-1e30) << QVariant();
    QTest::newRow("NaN") << QJsonValue(notANumber) << QVariant();
    QTest::newRow("Infinity") << QJsonValue(infinity) << QVariant();
    QTest::newRow("-Infinity") << QJsonValue(-infinity) << QVariant();
    // A boolean is not read as 1 or 0.
    QTest::newRow("true") << json("true") << QVariant();
    QTest::newRow("list") << json("[1]") << QVariant();
    QTest::newRow("object") << json(R"({"id": 1})") << QVariant();
    QTest::newRow("null") << json("null") << QVariant();
    QTest::newRow("absent") << absent << QVariant();
}

void TstJsonHelpers::intOrNull()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, expected);
    const std::optional<qint64> n = asIntOrNull(value);
    QCOMPARE(n.has_value(), expected.isValid());
    if (n)
        QCOMPARE(*n, expected.toLongLong());
    // asInt reads the same way and falls back wherever asIntOrNull gives absent.
    QCOMPARE(asInt(value, -99), n.value_or(-99));
}

void TstJsonHelpers::intWithFallback_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<qint64>("expected");

    // With no second argument the fallback is 0, which makes an unreadable value look the same as
    // a real zero; callers who need the difference use asIntOrNull.
    QTest::newRow("text 1.5, default fallback") << json(R"("1.5")") << qint64(0);
    QTest::newRow("absent, default fallback") << absent << qint64(0);
    QTest::newRow("false, default fallback") << json("false") << qint64(0);
    QTest::newRow("real 1e30, default fallback") << QJsonValue(1e30) << qint64(0);
}

void TstJsonHelpers::intWithFallback()
{
    QFETCH(QJsonValue, value);
    QFETCH(qint64, expected);
    QCOMPARE(asInt(value), expected);
}

void TstJsonHelpers::doubleOrNull_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("expected"); // invalid: absent

    QTest::newRow("integer") << json("3") << QVariant(3.0);
    QTest::newRow("real") << QJsonValue(-1.25) << QVariant(-1.25);
    // A comma is taken as the decimal sign, so "12,5" is 12.5.
    QTest::newRow("text 12,5") << json(R"("12,5")") << QVariant(12.5);
    QTest::newRow("text 3 with spaces") << json(R"(" 3 ")") << QVariant(3.0);
    // No grouping of thousands is understood. A text with both signs, or with two commas, is
    // refused rather than guessed at.
    QTest::newRow("text 1.234,56") << json(R"("1.234,56")") << QVariant();
    QTest::newRow("text 1,234,56") << json(R"("1,234,56")") << QVariant();
    QTest::newRow("text .5") << json(R"(".5")") << QVariant(0.5);
    QTest::newRow("text 5.") << json(R"("5.")") << QVariant(5.0);
    // Digits on one side of the decimal sign are enough: ",5" and "5." are read, a point by itself
    // is not.
    QTest::newRow("text +,5") << json(R"("+,5")") << QVariant(0.5);
    QTest::newRow("text point only") << json(R"(".")") << QVariant();
    QTest::newRow("text exponent") << json(R"("-1.5E-2")") << QVariant(-0.015);
    QTest::newRow("text exponent with +") << json(R"("2e+3")") << QVariant(2000.0);
    QTest::newRow("text exponent without digits") << json(R"("1e")") << QVariant();
    // An exponent needs digits in front of it, as it needs digits after it in the row above.
    QTest::newRow("text exponent only") << json(R"("e5")") << QVariant();
    // NaN and Infinity are read in exactly this spelling, the one jsonTextForm writes; "nan" and
    // "inf" are refused.
    QTest::newRow("text NaN") << json(R"("NaN")") << QVariant(notANumber);
    QTest::newRow("text -Infinity") << json(R"(" -Infinity ")") << QVariant(-infinity);
    QTest::newRow("text inf") << json(R"("inf")") << QVariant();
    QTest::newRow("text nan") << json(R"("nan")") << QVariant();
    QTest::newRow("text hex") << json(R"("0x10")") << QVariant();
    QTest::newRow("text overflow") << json(R"("1e400")") << QVariant(infinity);
    // The mantissa counts in deciding the overflow: -1000e306 is -1e309, past the largest double
    // of about 1.8e308, although the exponent 306 by itself would fit.
    QTest::newRow("text negative overflow") << json(R"("-1000e306")") << QVariant(-infinity);
    QTest::newRow("text underflow") << json(R"("1e-400")") << QVariant(0.0);
    // The value is -1e-325, less than half of the smallest double of about 5e-324, so it becomes
    // zero but keeps its minus sign.
    QTest::newRow("text negative underflow") << json(R"("-0.0001e-321")") << QVariant(-0.0);
    // The exponent is itself too long for a 64-bit integer and must still end in infinity, not in
    // a refusal.
    QTest::newRow("text huge exponent") << json(R"("1e999999999999999999999")") << QVariant(infinity);
    // These are all the decimal digits of the double nearest to 0.1, so reading them must give
    // that same double.
    QTest::newRow("text long mantissa") << json(R"("0.1000000000000000055511151231257827021181583404541015625")") << QVariant(0.1);
    QTest::newRow("empty text") << json(R"("")") << QVariant();
    QTest::newRow("text with inner space") << json(R"("1 000")") << QVariant();
    QTest::newRow("true") << json("true") << QVariant();
    QTest::newRow("list") << json("[1.5]") << QVariant();
    QTest::newRow("null") << json("null") << QVariant();
    QTest::newRow("absent") << absent << QVariant();
}

void TstJsonHelpers::doubleOrNull()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, expected);
    const std::optional<double> d = asDoubleOrNull(value);
    QCOMPARE(d.has_value(), expected.isValid());
    if (d)
        QVERIFY2(sameReal(*d, expected.toDouble()), qPrintable(QString::number(*d, 'g', 17)));
}

void TstJsonHelpers::doubleWithFallback_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("expected");

    QTest::newRow("true") << json("true") << 0.0 << 0.0;
    QTest::newRow("unreadable text") << json(R"("x")") << 7.5 << 7.5;
    QTest::newRow("absent") << absent << 7.5 << 7.5;
    // The fallback must not win over a value that can be read, here with a comma as decimal sign.
    QTest::newRow("readable text") << json(R"("0,25")") << 7.5 << 0.25;
}

void TstJsonHelpers::doubleWithFallback()
{
    QFETCH(QJsonValue, value);
    QFETCH(double, fallback);
    QFETCH(double, expected);
    QCOMPARE(asDouble(value, fallback), expected);
}

void TstJsonHelpers::boolean_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("expected"); // invalid: the fallback

    QTest::newRow("true") << json("true") << QVariant(true);
    QTest::newRow("false") << json("false") << QVariant(false);
    // A number is true when it is not zero, whatever its sign or size.
    QTest::newRow("number 2") << json("2") << QVariant(true);
    QTest::newRow("number -1") << json("-1") << QVariant(true);
    QTest::newRow("number 0") << json("0") << QVariant(false);
    QTest::newRow("real 0.5") << QJsonValue(0.5) << QVariant(true);
    QTest::newRow("real 0.0") << QJsonValue(0.0) << QVariant(false);
    // NaN is not equal to zero, so it follows the same rule and gives true.
    QTest::newRow("NaN") << QJsonValue(notANumber) << QVariant(true);
    QTest::newRow("text Yes") << json(R"("Yes")") << QVariant(true);
    QTest::newRow("text 1") << json(R"("1")") << QVariant(true);
    QTest::newRow("text TRUE") << json(R"("TRUE")") << QVariant(true);
    QTest::newRow("text On") << json(R"("On")") << QVariant(true);
    // Words are trimmed and compared without regard to case. The \t is a JSON escape that the
    // parser turns into a tab.
    QTest::newRow("text OFF with spaces") << json(R"("  OFF\t")") << QVariant(false);
    QTest::newRow("text No") << json(R"("No")") << QVariant(false);
    QTest::newRow("text 0") << json(R"("0")") << QVariant(false);
    QTest::newRow("text False") << json(R"("False")") << QVariant(false);
    // Empty and blank texts are a definite false and do not leave the choice to the fallback,
    // unlike null.
    QTest::newRow("empty text") << json(R"("")") << QVariant(false);
    QTest::newRow("blank text") << json(R"("   ")") << QVariant(false);
    QTest::newRow("text maybe") << json(R"("maybe")") << QVariant();
    // The text "2" is not among the known words, while the number 2 is true; texts are not turned
    // into numbers first.
    QTest::newRow("text 2") << json(R"("2")") << QVariant();
    QTest::newRow("text y") << json(R"("y")") << QVariant();
    // The last letter is U+017F, which Unicode case folding makes equal to s. The row keeps the
    // comparison to plain ASCII letters.
    QTest::newRow("text yes with a long s") << json(R"("ye\u017f")") << QVariant();
    QTest::newRow("absent") << absent << QVariant();
    QTest::newRow("null") << json("null") << QVariant();
    QTest::newRow("list") << json("[true]") << QVariant();
    QTest::newRow("object") << json("{}") << QVariant();
}

void TstJsonHelpers::boolean()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, expected);
    // A value that can be read is asked for with both fallbacks, which shows that neither has a
    // say. Otherwise the fallback must come through in both directions, and the default one is
    // false.
    if (expected.isValid()) {
        QCOMPARE(asBool(value, false), expected.toBool());
        QCOMPARE(asBool(value, true), expected.toBool());
    } else {
        QCOMPARE(asBool(value), false);
        QCOMPARE(asBool(value, true), true);
    }
}

void TstJsonHelpers::maps()
{
    const QJsonValue object = json(R"({"a": 1})");
    QCOMPARE(asMap(object), object.toObject());
    // asMap gives an empty object for what is not one; a list that holds an object is not opened.
    QVERIFY(asMap(json("[{}]")).isEmpty());
    QVERIFY(asMap(absent).isEmpty());
    QCOMPARE(asMapOrNull(object), std::optional<QJsonObject>(object.toObject()));
    // asMapOrNull can tell the cases apart: an empty object is present, while a text that looks
    // like one and a null are absent.
    QCOMPARE(asMapOrNull(json("{}")), std::optional<QJsonObject>(QJsonObject()));
    QCOMPARE(asMapOrNull(json(R"("{}")")), std::nullopt);
    QCOMPARE(asMapOrNull(json("null")), std::nullopt);
}

void TstJsonHelpers::mapListItems_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QList<qint64>>("expected");

    // Non-objects are dropped and the rest keep their order. The nested list is not flattened, so
    // id 9 does not appear.
    QTest::newRow("list, others dropped") << json(R"([{"id": 1}, 2, "x", null, [{"id": 9}], {"id": 3}])") << QList<qint64> { 1, 3 };
    QTest::newRow("object with a data list") << json(R"({"data": [{"id": 4}, 5, {"id": 6}]})") << QList<qint64> { 4, 6 };
    // One "data" wrapper is opened and no more: the inner value is an object again, so the result
    // is empty.
    QTest::newRow("data one level only") << json(R"({"data": {"data": [{"id": 1}]}})") << QList<qint64> {};
    QTest::newRow("object without a data list") << json(R"({"id": 1})") << QList<qint64> {};
    QTest::newRow("text") << json(R"("[]")") << QList<qint64> {};
    QTest::newRow("absent") << absent << QList<qint64> {};
}

void TstJsonHelpers::mapListItems()
{
    QFETCH(QJsonValue, value);
    QFETCH(QList<qint64>, expected);
    QList<qint64> got;
    // The items stay plain objects here, with no reader involved; the rows that go through one are
    // in mapListReaderFailures.
    for (const QJsonObject& item : asMapList(value))
        got.append(asInt(item.value("id"_L1)));
    QCOMPARE(got, expected);
}

void TstJsonHelpers::mapListReaderFailures_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QList<qint64>>("expected");

    // The row in the middle fails so that both neighbours are checked: the reading must go on
    // after the failure.
    QTest::newRow("bare list") << json(R"([{"id": 1}, {"id": 2, "bad": true}, {"id": 3}])") << QList<qint64> { 1, 3 };
    QTest::newRow("under data") << json(R"({"data": [{"id": 1}, {"id": 2, "bad": true}, {"id": 3}]})") << QList<qint64> { 1, 3 };
    QTest::newRow("every row fails") << json(R"([{"bad": 1}, {"bad": 2}])") << QList<qint64> {};
}

void TstJsonHelpers::mapListReaderFailures()
{
    QFETCH(QJsonValue, value);
    QFETCH(QList<qint64>, expected);
    QCOMPARE(ids(mapList<Row>(value, &Row::fromJson)), expected);

    // Whatever the reader throws, not only standard exceptions, costs only its row.
    const auto throwsAnything = [](const QJsonObject& row) {
        // An int is not derived from std::exception, so a handler for that type alone would let it
        // through and lose the whole list.
        if (row.contains("bad"_L1))
            throw 42;
        return Row { asInt(row.value("id"_L1)) };
    };
    QCOMPARE(ids(mapList<Row>(value, throwsAnything)), expected);
}

void TstJsonHelpers::stringList_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QStringList>("expected");

    // A null item is left out and does not become the text "null"; the number is turned into text.
    QTest::newRow("list with null") << json(R"([1, null, "a"])") << QStringList { u"1"_s, u"a"_s };
    // Nested values take the form that jsonTextForm gives. An empty text inside a list is kept as
    // an item, while an empty text by itself gives an empty list.
    QTest::newRow("nested items in text form") << json(R"([[1, 2], {"k": false}, ""])") << QStringList { u"[1, 2]"_s, u"{k: false}"_s, QString() };
    // A single text becomes a list of one and is not split at commas.
    QTest::newRow("text a,b is one item") << json(R"("a,b")") << QStringList { u"a,b"_s };
    QTest::newRow("text unchanged") << json(R"(" a ")") << QStringList { u" a "_s };
    QTest::newRow("empty text") << json(R"("")") << QStringList {};
    QTest::newRow("number") << json("5") << QStringList {};
    QTest::newRow("object") << json(R"({"a": "b"})") << QStringList {};
    QTest::newRow("absent") << absent << QStringList {};
}

void TstJsonHelpers::stringList()
{
    QFETCH(QJsonValue, value);
    QFETCH(QStringList, expected);
    QCOMPARE(asStringList(value), expected);
}

void TstJsonHelpers::numberLists()
{
    // Items that cannot be read become 0 and keep their place, nulls too, unlike in asStringList
    // where nulls vanish. The other items follow asInt: 2.9 gives 2 and "0x10" gives 16.
    QCOMPARE(asIntList(json(R"([1, "2", "x", null, 2.9, "0x10"])")), (QList<qint64> { 1, 2, 0, 0, 2, 16 }));
    QCOMPARE(asIntList(json(R"("1")")), QList<qint64> {});
    // A "data" wrapper is not opened here, in contrast to asMapList.
    QCOMPARE(asIntList(json(R"({"data": [1]})")), QList<qint64> {});
    // The parentheses around the expected list keep the macro from taking its commas for argument
    // separators.
    QCOMPARE(asDoubleList(json(R"([1, "2,5", "x", null, true])")), (QList<double> { 1.0, 2.5, 0.0, 0.0, 0.0 }));
    QCOMPARE(asDoubleList(absent), QList<double> {});
}

void TstJsonHelpers::doubleSeries()
{
    using Series = QList<std::pair<QString, double>>;
    // The points come out sorted by key, although the text starts with February. A point that
    // cannot be read stays in the series as 0.0, so no month goes missing.
    QCOMPARE(asDoubleSeries(json(R"({"2024-02": "2,5", "2024-01": 1, "2024-03": "x", "2024-04": null})")),
        (Series { { u"2024-01"_s, 1.0 }, { u"2024-02"_s, 2.5 }, { u"2024-03"_s, 0.0 }, { u"2024-04"_s, 0.0 } }));
    QCOMPARE(asDoubleSeries(json("[1, 2]")), Series {});
    QCOMPARE(asDoubleSeries(absent), Series {});
}

void TstJsonHelpers::firstOfKeys_data()
{
    QTest::addColumn<QJsonObject>("map");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QJsonValue>("expected");

    // Holds a null and three values that are easily taken for missing, namely 0, an empty text and
    // false, with one ordinary text to compare with.
    const QJsonObject map = json(R"({"a": null, "b": 0, "c": "", "d": false, "e": "x"})").toObject();
    // "e" is asked for first and wins, even though "b" comes earlier in the object.
    QTest::newRow("order of the keys, not of the object") << map << QStringList { u"e"_s, u"b"_s } << json(R"("x")");
    QTest::newRow("null passed over") << map << QStringList { u"a"_s, u"b"_s } << json("0");
    QTest::newRow("missing passed over") << map << QStringList { u"z"_s, u"c"_s } << json(R"("")");
    QTest::newRow("false counts as present") << map << QStringList { u"d"_s, u"e"_s } << json("false");
    // One key holds null and the other does not exist; the result is the undefined value and not
    // the null that was passed over.
    QTest::newRow("none") << map << QStringList { u"a"_s, u"z"_s } << absent;
    QTest::newRow("no keys") << map << QStringList {} << absent;
}

void TstJsonHelpers::firstOfKeys()
{
    QFETCH(QJsonObject, map);
    QFETCH(QStringList, keys);
    QFETCH(QJsonValue, expected);
    const QJsonValue got = firstOf(map, keys);
    QCOMPARE(got, expected);
    // Spelled out because a caller can tell undefined from null by the type.
    QCOMPARE(got.type(), expected.type());
    // The form with Latin-1 views takes a braced list, whose length is fixed in the source, so it
    // is tried on the rows with exactly two keys.
    if (keys.size() == 2) {
        // The views do not own their characters. The two byte arrays are named so that they
        // outlive the call.
        const QByteArray first = keys.at(0).toLatin1();
        const QByteArray second = keys.at(1).toLatin1();
        QCOMPARE(firstOf(map, { QLatin1StringView(first), QLatin1StringView(second) }).type(), expected.type());
    }
}

void TstJsonHelpers::dateTime_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QDateTime>("expected"); // invalid: absent

    const QDateTime none;
    // Epoch integers.
    QTest::newRow("epoch seconds at the threshold") << json("100000000000") << QDateTime::fromMSecsSinceEpoch(100'000'000'000'000, Qt::LocalTime);
    // The border lies at 100000000000: that number is still taken as seconds and multiplied by
    // 1000, and one more is taken as milliseconds as it stands.
    QTest::newRow("epoch milliseconds above it") << json("100000000001") << QDateTime::fromMSecsSinceEpoch(100'000'000'001, Qt::LocalTime);
    QTest::newRow("epoch 0") << json("0") << QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    QTest::newRow("negative epoch seconds") << json("-86400") << QDateTime::fromMSecsSinceEpoch(-86'400'000, Qt::LocalTime);
    // The range ends 8640000000000000 ms on either side of 1970; one step further gives absent.
    QTest::newRow("last representable ms") << json("8640000000000000") << QDateTime::fromMSecsSinceEpoch(8'640'000'000'000'000, Qt::LocalTime);
    QTest::newRow("beyond the last ms") << json("8640000000000001") << none;
    // Negative numbers stay seconds even far below -100000000000: this one times 1000 is
    // -8640000000000000 ms, exactly the first instant in range.
    QTest::newRow("first representable second") << json("-8640000000000") << QDateTime::fromMSecsSinceEpoch(-8'640'000'000'000'000, Qt::LocalTime);
    QTest::newRow("before the first second") << json("-8640000000001") << none;
    // Times 1000 this would not fit in 64 bits; the result has to be absent and not some wrapped
    // date.
    QTest::newRow("smallest integer") << json("-9223372036854775808") << none;
    QTest::newRow("largest integer") << json("9223372036854775807") << none;
    // A real is refused even when its whole part would make a good epoch; integers alone are read
    // as one.
    QTest::newRow("real is no epoch") << QJsonValue(1.7e9 + 0.5) << none;
    QTest::newRow("huge real") << QJsonValue(1e30) << none;

    // ISO 8601.
    QTest::newRow("date") << json(R"("2024-03-05")") << local(2024, 3, 5);
    QTest::newRow("date run together") << json(R"("20240305")") << local(2024, 3, 5);
    QTest::newRow("UTC") << json(R"("2024-03-05T10:00:00Z")") << utc(2024, 3, 5, 10);
    QTest::newRow("lower-case z after a space") << json(R"("2024-03-05 10:00 z")") << utc(2024, 3, 5, 10);
    QTest::newRow("hour only") << json(R"("2024-03-05T10")") << local(2024, 3, 5, 10);
    QTest::newRow("compact time") << json(R"("20240305T101530")") << local(2024, 3, 5, 10, 15, 30);
    // The offset is subtracted to reach UTC: 10:00 at +01:30 is 08:30.
    QTest::newRow("offset +01:30") << json(R"("2024-03-05 10:00+01:30")") << utc(2024, 3, 5, 8, 30);
    QTest::newRow("offset -05") << json(R"("2024-03-05T10:00:00-05")") << utc(2024, 3, 5, 15);
    // A negative offset moves the time forward: 23:30 plus one hour is 00:30 on the next day.
    QTest::newRow("offset across midnight") << json(R"("2024-03-05T23:30:00 -0100")") << utc(2024, 3, 6, 0, 30);
    // Digits past the third are cut off, not rounded, so .123999 is 123 ms and a long run of nines
    // cannot spill into the next second.
    QTest::newRow("fraction to ms, rounded down") << json(R"("2024-03-05T10:00:00.123999Z")") << utc(2024, 3, 5, 10, 0, 0, 123);
    QTest::newRow("fraction with comma, short") << json(R"("2024-03-05T10:00:00,5")") << local(2024, 3, 5, 10, 0, 0, 500);
    QTest::newRow("long fraction") << json(R"("2024-03-05T10:00:00.9999999999Z")") << utc(2024, 3, 5, 10, 0, 0, 999);
    QTest::newRow("signed six-digit year") << json(R"("+002024-03-05")") << local(2024, 3, 5);
    QTest::newRow("surrounding spaces") << json(R"("  2024-03-05  ")") << local(2024, 3, 5);
    // Parts out of range carry over instead of being refused: month 13 of 2024 is January 2025,
    // and month 00 is the December before.
    QTest::newRow("month 13") << json(R"("2024-13-01")") << local(2025, 1, 1);
    QTest::newRow("month 00") << json(R"("2024-00-10")") << local(2023, 12, 10);
    // February 2023 has 28 days, so the 30th runs two days into March. Day 00 in the next row is
    // the last day of the month before.
    QTest::newRow("30 February") << json(R"("2023-02-30")") << local(2023, 3, 2);
    QTest::newRow("day 00") << json(R"("2024-03-00")") << local(2024, 2, 29);
    // Carried from the right: 61 seconds are 1 min 1 s, 62 minutes are 1 h 2 min, and 26 hours are
    // 02:00 on the next day, which is also the next year.
    QTest::newRow("hours, minutes, seconds carry") << json(R"("2024-12-31T25:61:61Z")") << utc(2025, 1, 1, 2, 2, 1);
    // The same last instant as 8640000000000000 ms; one millisecond more is refused in the row
    // below.
    QTest::newRow("last representable instant") << json(R"("275760-09-13T00:00:00Z")") << QDateTime::fromMSecsSinceEpoch(8'640'000'000'000'000, Qt::UTC);
    QTest::newRow("beyond it") << json(R"("275760-09-13T00:00:00.001Z")") << none;
    QTest::newRow("six-digit year beyond it") << json(R"("999999-12-31")") << none;
    // With the year first, month and day need two digits; with the day first, "5.3.2024" is
    // accepted.
    QTest::newRow("single-digit month") << json(R"("2024-3-5")") << none;
    // The year-first form must match the whole text. The day-first form is looser and ignores what
    // follows the match.
    QTest::newRow("trailing text") << json(R"("2024-03-05 garbage")") << none;

    // Day first.
    QTest::newRow("day first with time") << json(R"("05/03/2024 14:30")") << local(2024, 3, 5, 14, 30);
    QTest::newRow("day first with dots") << json(R"("5.3.2024")") << local(2024, 3, 5);
    QTest::newRow("day first with seconds after T") << json(R"("05-03-2024T08:15:30")") << local(2024, 3, 5, 8, 15, 30);
    // February 2024 has 29 days, so the 31st becomes 2 March.
    QTest::newRow("31/02") << json(R"("31/02/2024")") << local(2024, 3, 2);
    // The order of day and month is not swapped to save the date: it is day 1 of month 13, hence 1
    // January 2025.
    QTest::newRow("day first, month 13") << json(R"("01/13/2024")") << local(2025, 1, 1);
    QTest::newRow("day first, 24:00") << json(R"("05/03/2024 24:00")") << local(2024, 3, 6);
    // ", 14h" is not a time in the expected form, so the date is kept and the time stays at
    // midnight.
    QTest::newRow("text after the match ignored") << json(R"("05/03/2024, 14h")") << local(2024, 3, 5);
    QTest::newRow("two-digit year") << json(R"("05/03/24")") << none;

    // Neither.
    QTest::newRow("tomorrow") << json(R"("tomorrow")") << none;
    QTest::newRow("empty text") << json(R"("")") << none;
    QTest::newRow("blank text") << json(R"("   ")") << none;
    QTest::newRow("true") << json("true") << none;
    QTest::newRow("list") << json(R"(["2024-03-05"])") << none;
    QTest::newRow("null") << json("null") << none;
    QTest::newRow("absent") << absent << none;
}

void TstJsonHelpers::dateTime()
{
    QFETCH(QJsonValue, value);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> got = asDateTime(value);
    // An invalid expected date stands for an absent result, so it is turned into an empty optional
    // before comparing.
    const std::optional<QDateTime> want = expected.isValid() ? std::optional(expected) : std::nullopt;
    // QDateTime's == compares instants only; the Qt::TimeSpec matters as much here.
    QCOMPARE(describe(got), describe(want));
    // The descriptions were equal, so when one side holds a value the other does too and can be
    // dereferenced. The instant is compared on top of the clock reading.
    if (got)
        QCOMPARE(got->toMSecsSinceEpoch(), want->toMSecsSinceEpoch());
}

void TstJsonHelpers::dateTimeInDaylightSavingGap()
{
    // 31 March 2024, 02:30 does not exist in Brussels: clocks jump from 02:00 to 03:00.
    for (const char* text : { R"("2024-03-31T02:30:00")", R"("31/03/2024 02:30")" }) {
        // Both notations are tried, year first and day first, since both must handle the gap
        // alike.
        const std::optional<QDateTime> got = asDateTime(json(text));
        QVERIFY2(got && got->isValid(), text);
        // Checked by itself because the comparison below looks at the instant and would accept a
        // UTC result.
        QCOMPARE(got->timeSpec(), Qt::LocalTime);
        // The missing time is read with the winter offset of one hour: 02:30 less 1 h is 01:30
        // UTC, which the clocks there show as 03:30.
        QCOMPARE(*got, utc(2024, 3, 31, 1, 30));
    }
}

void TstJsonHelpers::apiDates_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("expected");

    QTest::newRow("local") << local(2024, 1, 7, 23, 59) << u"2024-01-07"_s;
    // At this moment it is already 00:30 on 8 January in Brussels; the date is taken as it stands
    // in the value, without a conversion to local time.
    QTest::newRow("UTC date, not converted") << utc(2024, 1, 7, 23, 30) << u"2024-01-07"_s;
    // 14 hours east of UTC, given in seconds. In UTC it is still 6 January, 10:30, yet the value's
    // own date counts.
    QTest::newRow("offset date, not converted") << QDateTime(QDate(2024, 1, 7), QTime(0, 30), QTimeZone(14 * 3600)) << u"2024-01-07"_s;
    // The year is written with as many digits as it has, while month and day are filled up to two.
    QTest::newRow("short year unpadded") << local(999, 12, 31) << u"999-12-31"_s;
    QTest::newRow("long year") << utc(12345, 6, 1) << u"12345-06-01"_s;
    QTest::newRow("invalid") << QDateTime() << QString();
}

void TstJsonHelpers::apiDates()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, expected);
    QCOMPARE(apiDate(dateTime), expected);
    // The overload for a plain date must agree with the one for a date-time; the invalid row is
    // left to the latter.
    if (dateTime.isValid())
        QCOMPARE(apiDate(dateTime.date()), expected);
}

void TstJsonHelpers::deepNesting()
{
    // As deep as the JSON parser goes.
    QByteArray text;
    // Puts 1000 lists inside one another, to see that the readers cope with the depth when they
    // walk down such a value.
    const int depth = 1000;
    text.fill('[', depth);
    text += QByteArray(depth, ']');
    // A text that the parser refused would also give a list here, but an empty one; the length
    // check below tells the two apart.
    const QJsonValue nested = QJsonDocument::fromJson(text).array();
    QVERIFY(nested.isArray());
    const QString form = jsonTextForm(nested);
    // One opening and one closing bracket per level and nothing between them, as no level has more
    // than one item: 2000 characters.
    QCOMPARE(form.size(), qsizetype(2 * depth));
    // The outer list has a single item, whose text form is the whole form without its first and
    // last bracket.
    QCOMPARE(asStringList(nested), QStringList { form.mid(1, form.size() - 2) });
    QCOMPARE(asDateTime(nested), std::nullopt);
}

} // namespace tst_json_helpers_cases
using tst_json_helpers_cases::TstJsonHelpers;

// Comes after the namespace is closed and the class name brought out of it, since the macro is
// given the unqualified name.
ORVANTIS_TEST_MAIN_CORE(TstJsonHelpers)
#include "tst_json_helpers.moc"
