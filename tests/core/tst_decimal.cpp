/*
 * Fixes the contract of the decimal type: which texts and JSON values it reads, that sums and
 * products are exact, how it rounds and divides, and how it is written out. Most expectations are
 * compared as text, because the text form drops trailing zeros and so shows the value without its
 * original scale. Unreadable input and division by zero yield an empty optional, not an exception.
 * The tables feed values as strings, so no binary double gets between the case and the type.
 */
#include "core/decimal.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_decimal {
// The text must be one that parse accepts, because the optional is dereferenced without a check.
Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromUtf8(text));
}
}
using tst_decimal::dec;

/** The exact decimal type: reading typed and JSON numbers, exact arithmetic, stated rounding, text forms. */
class TestDecimal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows marked unreadable carry an empty value that is not compared; for them the test expects
    // "0" from parseOr.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("value");
        QTest::newRow("french comma") << u"12,5"_s << true << u"12.5"_s;
        QTest::newRow("english point") << u"12.50"_s << true << u"12.5"_s;
        QTest::newRow("french groups with spaces") << u"1 234,56"_s << true << u"1234.56"_s;
        // U+00A0 and U+202F are the spaces that French number formatting puts between groups, so
        // pasted amounts are read too.
        QTest::newRow("no-break and narrow no-break spaces") << u"1\u00A0234\u202F567,8"_s << true << u"1234567.8"_s;
        QTest::newRow("negative") << u"-0,25"_s << true << u"-0.25"_s;
        QTest::newRow("plus sign") << u"+3"_s << true << u"3"_s;
        QTest::newRow("leading point") << u",5"_s << true << u"0.5"_s;
        QTest::newRow("trailing point") << u"5."_s << true << u"5"_s;
        QTest::newRow("exponent") << u"1.5e3"_s << true << u"1500"_s;
        QTest::newRow("negative exponent") << u"25e-3"_s << true << u"0.025"_s;
        QTest::newRow("minus zero") << u"-0"_s << true << u"0"_s;
        // Twelve decimal places are kept. The thirteenth digit is a 5, an exact tie, and ...012
        // becomes ...013; rounding half to even would have stayed at 012.
        QTest::newRow("beyond twelve places rounds") << u"0.1234567890125"_s << true << u"0.123456789013"_s;
        QTest::newRow("far below the last place") << u"0.00000000000000009"_s << true << u"0"_s;
        QTest::newRow("empty") << u""_s << false << u""_s;
        QTest::newRow("blanks only") << u"   "_s << false << u""_s;
        QTest::newRow("letters") << u"abc"_s << false << u""_s;
        // Comma and point both count as the decimal separator and neither as a group mark, so a
        // text holding both is refused instead of guessed at.
        QTest::newRow("two separators") << u"1,234.56"_s << false << u""_s;
        QTest::newRow("sign alone") << u"-"_s << false << u""_s;
        QTest::newRow("trailing letters") << u"12kg"_s << false << u""_s;
        QTest::newRow("infinity") << u"inf"_s << false << u""_s;
        QTest::newRow("exponent without digits") << u"1e"_s << false << u""_s;
        // Typed text may have at most fifteen integer digits; the next row shows the longest
        // accepted length.
        QTest::newRow("sixteen integer digits") << u"1234567890123456"_s << false << u""_s;
        QTest::newRow("fifteen integer digits") << u"123456789012345"_s << true << u"123456789012345"_s;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(QString, value);
        const std::optional<Decimal> parsed = Decimal::parse(text);
        QCOMPARE(parsed.has_value(), readable);
        if (readable)
            QCOMPARE(parsed->toString(), value);
        // parseOr without a fallback argument gives zero for unreadable text, so a caller who must
        // tell "0" from nonsense needs parse.
        QCOMPARE(Decimal::parseOr(text).toString(), readable ? value : u"0"_s);
    }

    // Null and booleans are refused, not read as 0 or 1, while a JSON string goes by the rules for
    // typed text, decimal comma included.
    void fromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("value");
        QTest::newRow("integer") << QByteArray("42") << true << u"42"_s;
        QTest::newRow("real keeps its shortest form") << QByteArray("3.33") << true << u"3.33"_s;
        QTest::newRow("one tenth is not binary") << QByteArray("0.1") << true << u"0.1"_s;
        QTest::newRow("text with comma") << QByteArray("\"19,99\"") << true << u"19.99"_s;
        QTest::newRow("unreadable text") << QByteArray("\"n/a\"") << false << u""_s;
        QTest::newRow("null") << QByteArray("null") << false << u""_s;
        QTest::newRow("boolean") << QByteArray("true") << false << u""_s;
        // This is 2^53 + 1, which a double cannot hold, so a detour through double would change
        // the last digit. Its sixteen digits also show that the fifteen-digit limit on typed text
        // does not apply to a JSON integer.
        QTest::newRow("big integer") << QByteArray("9007199254740993") << true << u"9007199254740993"_s;
    }
    void fromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(QString, value);
        // A QJsonDocument holds an object or an array at its top, so the bare value is wrapped: 42
        // is parsed as {"v":42} and then taken out again.
        const QJsonValue v = QJsonDocument::fromJson("{\"v\":" + json + "}").object().value(u"v"_s);
        const std::optional<Decimal> parsed = Decimal::fromJson(v);
        QCOMPARE(parsed.has_value(), readable);
        if (readable)
            QCOMPARE(parsed->toString(), value);
    }

    void toJsonRoundTrips()
    {
        QCOMPARE(dec("8.33").toJson().toDouble(), 8.33);
        // A whole value is written as a JSON integer, not as a real, even when it was typed with
        // decimals.
        QVERIFY(isIntegerJson(dec("12.000").toJson()));
        QCOMPARE(dec("-0.5").toJson().toDouble(), -0.5);
        // The double sum is 0.30000000000000004; its stray digit sits in the seventeenth place and
        // vanishes at twelve, leaving 0.3 on both sides.
        QCOMPARE(*Decimal::fromDouble(0.1 + 0.2), dec("0.30000000000000004").rounded(12));
        // NaN has no decimal value and gives an empty optional.
        QVERIFY(!Decimal::fromDouble(qQNaN()));
    }

    void arithmeticIsExact()
    {
        // Binary doubles give 0.30000000000000004 and 832.4999999999999 here.
        QCOMPARE(dec("0.1") + dec("0.2"), dec("0.3"));
        QCOMPARE(dec("2.5") * dec("3.33"), dec("8.325"));
        QCOMPARE(dec("1") - dec("0.9"), dec("0.1"));
        QCOMPARE(dec("-1.5") * dec("-2"), Decimal(3));
        // A default-constructed Decimal is zero, so it can start a sum.
        Decimal sum;
        for (int i = 0; i < 10; ++i)
            sum += dec("0.1");
        QCOMPARE(sum, Decimal(1));
        // Equality and order go by value: 2.50 and 2.5 are equal although they were typed with
        // different scales.
        QVERIFY(dec("2.50") == dec("2.5"));
        QVERIFY(dec("5.5") < dec("6"));
        QVERIFY(dec("-0.01") < Decimal());
    }

    void rounding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // The modes travel through the int column and are cast back in the test, which spares
        // registering the enum as a meta type.
        const int away = int(Decimal::Rounding::HalfAwayFromZero);
        const int even = int(Decimal::Rounding::HalfEven);
        const int down = int(Decimal::Rounding::TowardZero);
        QTest::newRow("half up") << u"8.325"_s << 2 << away << u"8.33"_s;
        QTest::newRow("half away below zero") << u"-8.325"_s << 2 << away << u"-8.33"_s;
        QTest::newRow("below half") << u"8.3249"_s << 2 << away << u"8.32"_s;
        // Both half-even rows are exact ties: 0.125 stays at 0.12 because 2 is even, 0.135 goes up
        // to 0.14 because 3 is odd.
        QTest::newRow("half even down") << u"0.125"_s << 2 << even << u"0.12"_s;
        QTest::newRow("half even up") << u"0.135"_s << 2 << even << u"0.14"_s;
        QTest::newRow("toward zero") << u"-1.999"_s << 2 << down << u"-1.99"_s;
        QTest::newRow("already fewer places") << u"1.5"_s << 2 << away << u"1.5"_s;
        QTest::newRow("to whole") << u"2.5"_s << 0 << away << u"3"_s;
        // The carry runs through all digits to 10.00, and the text form drops the zeros. Rounding
        // does not pad; toFixed does.
        QTest::newRow("carry") << u"9.995"_s << 2 << away << u"10"_s;
    }
    void rounding()
    {
        QFETCH(QString, value);
        QFETCH(int, places);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QCOMPARE(Decimal::parseOr(value).rounded(places, Decimal::Rounding(mode)).toString(), expected);
    }

    void division_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inverse rate") << u"1"_s << u"1.0842"_s << 4 << u"0.9223"_s;
        // The quotient is about 16.675004, just above the tie, so it goes up to 16.68.
        QTest::newRow("share of a gross") << u"1000"_s << u"59.97"_s << 2 << u"16.68"_s;
        QTest::newRow("exact half away") << u"1"_s << u"8"_s << 2 << u"0.13"_s;
        QTest::newRow("negative half away") << u"-1"_s << u"8"_s << 2 << u"-0.13"_s;
        // The quotient is -2.5 and the tie moves away from zero to -3; flooring or plain
        // truncation after adding a half would give -2 or need the sign handled apart.
        QTest::newRow("negative divisor") << u"10"_s << u"-4"_s << 0 << u"-3"_s;
        QTest::newRow("thirds") << u"100"_s << u"3"_s << 4 << u"33.3333"_s;
        QTest::newRow("small divided by large") << u"0.01"_s << u"1000000"_s << 2 << u"0"_s;
    }
    void division()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, places);
        QFETCH(QString, expected);
        const std::optional<Decimal> q = Decimal::parseOr(a).divided(Decimal::parseOr(b), places);
        QVERIFY(q);
        QCOMPARE(q->toString(), expected);
    }
    // The divisor is typed as 0.00 to show that a zero with decimals is still recognised as zero.
    void divisionByZeroGivesNothing() { QVERIFY(!Decimal(5).divided(dec("0.00"), 2)); }

    void textForms()
    {
        QCOMPARE(dec("1234.5").toFixed(2), u"1234.50"_s);
        QCOMPARE(dec("0.92233").toFixed(4), u"0.9223"_s);
        // The sign is dropped once the rounded value is zero, so no "-0.00" appears; -0.005 on the
        // next line is a tie that rounds away and keeps its minus.
        QCOMPARE(dec("-0.004").toFixed(2), u"0.00"_s);
        QCOMPARE(dec("-0.005").toFixed(2), u"-0.01"_s);
        // The field form uses a decimal comma and, like toString, no trailing zeros.
        QCOMPARE(dec("12.0").toFieldText(), u"12"_s);
        QCOMPARE(dec("16.68").toFieldText(), u"16,68"_s);
        QCOMPARE(dec("0.05").toString(), u"0.05"_s);
        QVERIFY(dec("3.000").isWhole());
        // Trailing zeros do not count towards the scale: 3.100 has one decimal place.
        QCOMPARE(dec("3.100").scale(), 1);
    }

    // The true product is near 1e30, far above the largest value parse accepts. No particular
    // result is demanded, but a wrap-around to a negative or small number would fail here.
    void productsBeyondTheRangeStayFinite()
    {
        const Decimal big = dec("999999999999999.999999999999");
        const Decimal product = big * big;
        QVERIFY(product > big);
        QVERIFY(!product.isNegative());
    }

    void clampAndAbs()
    {
        QCOMPARE(dec("150").clamped(0, 100), Decimal(100));
        QCOMPARE(dec("-5").clamped(0, 100), Decimal());
        QCOMPARE(dec("-2.5").abs(), dec("2.5"));
    }

private:
    // isDouble() is true for integers and reals alike; the type of the variant is what tells
    // whether the number is stored as an integer.
    static bool isIntegerJson(const QJsonValue& v) { return v.isDouble() && v.toVariant().typeId() == QMetaType::LongLong; }
};

ORVANTIS_TEST_MAIN_CORE(TestDecimal)
#include "tst_decimal.moc"
