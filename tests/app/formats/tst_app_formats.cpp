/*
 * Pins down the exact texts that ZvFormats produces for amounts, dates and elapsed times, and
 * which VAT numbers the format table accepts. Most checks are tables of input and expected text,
 * in French unless a test switches the language. That language is shared through the ZvI18n
 * instance, so it is reset after every test to keep the order of the tests from mattering. The VAT
 * checks look up a format by country prefix, then match or strip a number with it.
 */
#include "app/formats/vat_format.h"
#include "app/formats/zv_formats.h"
#include "await.h"
#include "core/zv_i18n.h"
#include "test_env.h"

using namespace Qt::StringLiterals;

/** The Belgian French display formats and the shapes of European VAT numbers. */
class TestAppFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, even a failed one. Without it
    // the English set by dates() or relativeIsTranslated() would leak into the French expectations
    // that follow.
    void cleanup() { ZvI18n::instance()->resetForTests(); }

    // The formatters run while this table is built, so numbers() only compares two strings and a
    // breakpoint in a formatter is hit from here.
    void numbers_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money") << ZvFormats::money(1234.5) << u"1 234,50 €"_s;
        QTest::newRow("money of 0") << ZvFormats::money(0) << u"0,00 €"_s;
        QTest::newRow("money rounds") << ZvFormats::money(1234.567) << u"1 234,57 €"_s;
        QTest::newRow("money in millions") << ZvFormats::money(1234567.8) << u"1 234 567,80 €"_s;
        QTest::newRow("negative money") << ZvFormats::money(-1234.5) << u"-1 234,50 €"_s;
        QTest::newRow("money with a symbol") << ZvFormats::money(0, u"$"_s) << u"0,00 $"_s;
        QTest::newRow("whole money") << ZvFormats::moneyInt(1234.5) << u"1 235 €"_s;
        QTest::newRow("whole money, symbol") << ZvFormats::moneyInt(12, u"CHF"_s) << u"12 CHF"_s;
        QTest::newRow("number") << ZvFormats::number(1234.5) << u"1 234,50"_s;
        // A count of decimals outside 0 to 2, here 3 and then -1, falls back to 2, while 0 and 1
        // are honoured.
        QTest::newRow("number, 3 decimals uses 2") << ZvFormats::number(1234.5, 3) << u"1 234,50"_s;
        QTest::newRow("number, negative decimals uses 2") << ZvFormats::number(7, -1) << u"7,00"_s;
        QTest::newRow("number, 1 decimal") << ZvFormats::number(1234.56, 1) << u"1 234,6"_s;
        QTest::newRow("number, 0 decimals") << ZvFormats::number(9876.4, 0) << u"9 876"_s;
        QTest::newRow("percent") << ZvFormats::percent(12.5) << u"12,5%"_s;
        QTest::newRow("percent of 100") << ZvFormats::percent(100) << u"100,0%"_s;
        // Both the narrow no-break space (U+202F) and the no-break space (U+00A0) become ordinary
        // spaces.
        QTest::newRow("spaces") << ZvFormats::spaces(u"1\u202F234\u00A0€"_s) << u"1 234 €"_s;
    }
    void numbers()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The French month is checked before the language changes, as the switch lasts until
    // cleanup(). An invalid date gives an empty string in the formats tried.
    void dates()
    {
        const QDate date(2024, 3, 5);
        QCOMPARE(ZvFormats::dateSlash(date), u"05/03/2024"_s);
        QCOMPARE(ZvFormats::dateDash(date), u"05-03-2024"_s);
        QCOMPARE(ZvFormats::dateShort(date), u"05 mars 2024"_s);
        QCOMPARE(ZvFormats::dateSlash(QDate()), QString());
        // Unlike the feature pages' dates, the display formats pad the year to four digits.
        QCOMPARE(ZvFormats::dateSlash(QDate(999, 12, 31)), u"31/12/0999"_s);
        QCOMPARE(ZvFormats::dateDash(QDate(999, 12, 31)), u"31-12-0999"_s);
        QCOMPARE(ZvFormats::dateShort(QDate()), QString());
        // The short month follows the interface language.
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QCOMPARE(ZvFormats::dateShort(date), u"05 Mar 2024"_s);
    }

    // Units are cut down, not rounded: 59 * 60 + 59 = 3599 seconds is still 59 min. A moment in
    // the future reads as now. From 30 days on the date itself is shown: 13 June less 30 days is
    // 14 May.
    void relative_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("now") << 0 << u"à l'instant"_s;
        QTest::newRow("59 s") << 59 << u"à l'instant"_s;
        QTest::newRow("in the future") << -3600 << u"à l'instant"_s;
        QTest::newRow("1 min") << 60 << u"il y a 1 min"_s;
        QTest::newRow("59 min") << 59 * 60 + 59 << u"il y a 59 min"_s;
        QTest::newRow("1 h") << 3600 << u"il y a 1 h"_s;
        QTest::newRow("23 h 59 min") << 23 * 3600 + 59 * 60 << u"il y a 23 h"_s;
        QTest::newRow("1 day") << 24 * 3600 << u"il y a 1 j"_s;
        QTest::newRow("29 days") << 29 * 24 * 3600 << u"il y a 29 j"_s;
        QTest::newRow("30 days: the date") << 30 * 24 * 3600 << u"14/05/2024"_s;
    }
    void relative()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, expected);
        // A fixed present is passed in, so the results do not depend on the clock.
        const QDateTime now(QDate(2024, 6, 13), QTime(10, 0));
        QCOMPARE(ZvFormats::relative(now.addSecs(-secondsAgo), now), expected);
    }

    // No value and a null QDateTime both give an empty text rather than an elapsed time.
    void relativeWithoutDate()
    {
        QCOMPARE(ZvFormats::relative(std::nullopt), QString());
        QCOMPARE(ZvFormats::relative(QDateTime()), QString());
    }

    void relativeIsTranslated()
    {
        // The switch is awaited, so that the English texts are in place before the formatter is
        // called.
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        const QDateTime now(QDate(2024, 6, 13), QTime(10, 0));
        QCOMPARE(ZvFormats::relative(now.addSecs(-5 * 60), now), u"5 min ago"_s);
    }

    // The number is given without its country prefix or separators, must match as a whole, and is
    // case-sensitive. CZ takes 8 to 10 digits, so 11 fail.
    void vatShapes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("matches");
        QTest::newRow("BE") << u"BE"_s << u"0123456789"_s << true;
        QTest::newRow("BE with dots") << u"BE"_s << u"0123.456.789"_s << false;
        QTest::newRow("BE too short") << u"BE"_s << u"123456789"_s << false;
        QTest::newRow("BE too long") << u"BE"_s << u"01234567890"_s << false;
        // In a regular expression a closing $ also matches before a final line break, so a pattern
        // ending that way would let this one through.
        QTest::newRow("BE trailing line break") << u"BE"_s << u"0123456789\n"_s << false;
        QTest::newRow("BE with prefix") << u"BE"_s << u"BE0123456789"_s << false;
        QTest::newRow("NL") << u"NL"_s << u"123456789B01"_s << true;
        QTest::newRow("NL lower-case letter") << u"NL"_s << u"123456789b01"_s << false;
        QTest::newRow("FR letters") << u"FR"_s << u"AB123456789"_s << true;
        QTest::newRow("AT") << u"AT"_s << u"U12345678"_s << true;
        QTest::newRow("IE one letter") << u"IE"_s << u"1A23456B"_s << true;
        QTest::newRow("IE two letters") << u"IE"_s << u"1A23456BC"_s << true;
        QTest::newRow("CZ range low") << u"CZ"_s << u"12345678"_s << true;
        QTest::newRow("CZ range high") << u"CZ"_s << u"1234567890"_s << true;
        QTest::newRow("CZ beyond") << u"CZ"_s << u"12345678901"_s << false;
        QTest::newRow("RO two digits") << u"RO"_s << u"12"_s << true;
        QTest::newRow("CY") << u"CY"_s << u"12345678X"_s << true;
        QTest::newRow("empty") << u"DE"_s << QString() << false;
    }
    void vatShapes()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, number);
        QFETCH(bool, matches);
        const VatFormat* format = vatFormatFor(prefix);
        // Stops the row on an unknown prefix, before the null pointer is used.
        QVERIFY(format);
        QCOMPARE(format->matches(number), matches);
    }

    // The table's order counts as well as its content: the first, the nineteenth and the last
    // entries are fixed by position. Lookup is exact, so lower-case "be" finds nothing, just like
    // the absent "GB".
    void vatTable()
    {
        QCOMPARE(kVatFormats.size(), 27);
        QCOMPARE(kVatFormats.first().first, u"BE"_s);
        QCOMPARE(kVatFormats.first().second.example, u"0XXX.XXX.XXX"_s);
        QCOMPARE(kVatFormats.at(18).first, u"DK"_s);
        QCOMPARE(kVatFormats.at(18).second.example, u"99 99 99 99"_s);
        QCOMPARE(kVatFormats.last().first, u"EE"_s);
        QVERIFY(!vatFormatFor(u"GB"));
        QVERIFY(!vatFormatFor(u"be"));
        // What the input keeps of a typed number.
        QCOMPARE(vatFormatFor(u"BE")->strip(u"0123.456 789"_s), u"0123456789"_s);
        // The letter B must survive stripping: without it the result would no longer match the NL
        // shape, as vatShapes_data shows.
        QCOMPARE(vatFormatFor(u"NL")->strip(u"123456789B01"_s), u"123456789B01"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAppFormats)
#include "tst_app_formats.moc"
