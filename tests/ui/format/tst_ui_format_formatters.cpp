/*
 * Pins down the exact text, colours and numbers returned by the formatting functions behind the
 * Ops components. Most tests are table-driven: a _data slot lists inputs with expected results,
 * and the slot of the same name compares them. The interface language is shared through the ZvI18n
 * instance, so tests that need another one call useLanguage, and cleanup puts French back after
 * each test. Translations come from small tables that initTestCase writes to a temporary folder.
 * Functions that depend on the current day take it as an argument, which keeps the results fixed.
 */
#include "await.h"
#include "build_config.h"
#include "core/decimal.h"
#include "core/zv_i18n.h"
#include "test_env.h"
#include "ui/components/format/ops_format.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Test columns need a registered metatype, which datePickerRange_data uses for its expected value.
// The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(OpsDatePickerRange)

namespace {
// "U+0031 U+202F …": a mismatch shows which space the formatter wrote.
QString codePoints(const QString& text)
{
    QStringList points;
    // toUcs4 yields whole code points, so a character outside the basic plane counts once. Each is
    // padded to four hex digits: 160 becomes "00a0", then U+00A0. An empty text gives an empty
    // result.
    for (const char32_t c : text.toUcs4())
        points.append(u"U+%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper());
    return points.join(u' ');
}

constexpr char16_t nnbsp = u'\u202F'; // narrow no-break space: thousands
constexpr char16_t nbsp = u'\u00A0'; // no-break space: before the symbol

// Without a time zone argument QDateTime uses local time, so these dates follow the zone the tests
// run in.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
}

/** Money, numbers, dates, ages, stored paths as addresses, colour classes and the page helpers. */
class TestUiFormatFormatters : public QObject {
    Q_OBJECT

private:
    // Holds en.json, nl.json and de.json, written by initTestCase and read through useLanguage.
    // The folder is removed together with the test object.
    QTemporaryDir m_assets;

    // The folder is set after the reset and before the language, because setting the language is
    // what needs the table. A failed QCOMPARE here returns from this helper only: the calling test
    // is marked as failed but goes on running.
    void useLanguage(const QString& code)
    {
        ZvI18n& i18n = *ZvI18n::instance();
        i18n.resetForTests();
        i18n.setAssetFolder(m_assets.path());
        await(i18n.setLanguage(code));
        QCOMPARE(i18n.code(), code);
    }

private Q_SLOTS:
    // QtTest calls this once, before the first test. French gets no table, since the keys are
    // themselves the French texts.
    void initTestCase()
    {
        QVERIFY(m_assets.isValid());
        // The keys must match the French source texts to the letter, placeholders included. "an"
        // and "ans" are separate entries, so the singular and the plural are translated apart.
        const QJsonObject english {
            { u"il y a {y} an"_s, u"{y} year ago"_s },
            { u"il y a {y} ans"_s, u"{y} years ago"_s },
            { u"il y a {m} mois"_s, u"{m} mo ago"_s },
            { u"à l'instant"_s, u"just now"_s },
        };
        // Dutch and German get empty but valid JSON; their tests look at digits and date names,
        // not at translated texts.
        const QList<std::pair<QString, QByteArray>> tables {
            { u"en"_s, QJsonDocument(english).toJson() },
            { u"nl"_s, "{}" },
            { u"de"_s, "{}" },
        };
        for (const auto& [code, json] : tables) {
            // The file object ends with each turn of the loop, which closes it and flushes the
            // table to disk.
            QFile file(m_assets.filePath(code + u".json"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        }
    }

    // QtTest calls this after each test and each data row. The French results expected by number,
    // relative and shortAgo would fail if an earlier test left another language set.
    void cleanup() { useLanguage(u"fr"_s); }

    void money_data()
    {
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<QString>("expected");
        // A missing amount reads as zero, unlike a value that is not finite, which gives an empty
        // text in the last two rows.
        QTest::newRow("null is zero") << std::optional<double>() << u"0,00"_s + nbsp + u"€"_s;
        QTest::newRow("zero") << std::optional<double>(0.0) << u"0,00"_s + nbsp + u"€"_s;
        QTest::newRow("thousands") << std::optional<double>(1234.5) << u"1"_s + nnbsp + u"234,50"_s + nbsp + u"€"_s;
        QTest::newRow("millions") << std::optional<double>(1234567.891) << u"1"_s + nnbsp + u"234"_s + nnbsp + u"567,89"_s + nbsp + u"€"_s;
        // Rounding comes before grouping: 999.999 becomes 1000.00 and only then gets its thousands
        // space. Grouping first would miss the new digit.
        QTest::newRow("rounds up into a group") << std::optional<double>(999.999) << u"1"_s + nnbsp + u"000,00"_s + nbsp + u"€"_s;
        QTest::newRow("small") << std::optional<double>(0.5) << u"0,50"_s + nbsp + u"€"_s;
        QTest::newRow("negative takes a minus sign") << std::optional<double>(-1234.5) << u"-1"_s + nnbsp + u"234,50"_s + nbsp + u"€"_s;
        // The sign is decided after rounding, so -0.001 does not show as "-0,00".
        QTest::newRow("negative rounding to zero") << std::optional<double>(-0.001) << u"0,00"_s + nbsp + u"€"_s;
        QTest::newRow("not a number") << std::optional<double>(std::numeric_limits<double>::quiet_NaN()) << QString();
        QTest::newRow("infinite") << std::optional<double>(std::numeric_limits<double>::infinity()) << QString();
    }
    void money()
    {
        QFETCH(std::optional<double>, value);
        QFETCH(QString, expected);
        // Compared as code points, because the narrow and the ordinary no-break space look alike
        // in a failure message.
        QCOMPARE(codePoints(opsMoney(value)), codePoints(expected));
    }

    void moneyIgnoresTheInterfaceLanguage()
    {
        useLanguage(u"en"_s);
        // The same text as the "thousands" row in French: an English interface does not turn it
        // into 1,234.50.
        QCOMPARE(codePoints(opsMoney(1234.5)), codePoints(u"1"_s + nnbsp + u"234,50"_s + nbsp + u"€"_s));
    }

    // The other numbers take the interface language's digits: a VAT rate, a distance, a count.
    void numbersFollowTheInterfaceLanguage_data()
    {
        // The comments on the columns name the call each one belongs to; the values must match
        // those in the test below.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rate"); // opsNumber(50.5)
        QTest::addColumn<QString>("grouped"); // opsNumber(1234.5)
        QTest::addColumn<QString>("fixed"); // opsFixed(-1234.567, 2)
        QTest::addColumn<QString>("tenth"); // opsFixed(12.3, 1)
        QTest::newRow("fr") << u"fr"_s << u"50,5"_s << u"1"_s + nnbsp + u"234,5"_s << u"-1 234,57"_s << u"12,3"_s;
        QTest::newRow("en") << u"en"_s << u"50.5"_s << u"1,234.5"_s << u"-1,234.57"_s << u"12.3"_s;
        QTest::newRow("nl") << u"nl"_s << u"50,5"_s << u"1.234,5"_s << u"-1.234,57"_s << u"12,3"_s;
        QTest::newRow("de") << u"de"_s << u"50,5"_s << u"1.234,5"_s << u"-1.234,57"_s << u"12,3"_s;
    }
    void numbersFollowTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, rate);
        QFETCH(QString, grouped);
        QFETCH(QString, fixed);
        QFETCH(QString, tenth);
        // Must come before the first formatter call, since the separators are taken from the
        // language set at that moment.
        useLanguage(language);
        QCOMPARE(opsNumber(50.5), rate);
        QCOMPARE(codePoints(opsNumber(1234.5)), codePoints(grouped));
        // -1234.567 at two digits rounds to -1234.57, and the language then decides the
        // separators: -1,234.57 in English, -1.234,57 in Dutch and German.
        QCOMPARE(opsFixed(Decimal::parseOr(u"-1234.567"), 2), fixed);
        QCOMPARE(opsFixed(Decimal::parseOr(u"12.3"), 1), tenth);
        // -0.004 rounds to zero at two digits and loses its minus sign, yet keeps both decimals.
        // English is the one language of the four with a decimal point.
        QCOMPARE(opsFixed(Decimal::parseOr(u"-0.004"), 2), language == u"en" ? u"0.00"_s : u"0,00"_s);
    }

    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 2.0 << u"2"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("fraction") << 0.1 << u"0,1"_s;
        QTest::newRow("thousands") << 1234.5 << u"1"_s + nnbsp + u"234,5"_s;
        // At most three decimals are kept, so 1234567.891234 ends in 567,891.
        QTest::newRow("three fraction digits at most") << 1234567.891234 << u"1"_s + nnbsp + u"234"_s + nnbsp + u"567,891"_s;
        // 1.0004 rounds to 1.000, and the zeros go together with the comma.
        QTest::newRow("trailing zeros dropped") << 1.0004 << u"1"_s;
        // 999.9999 rounds to 1000 before grouping, so the thousands space appears here too.
        QTest::newRow("rounds up into a group") << 999.9999 << u"1"_s + nnbsp + u"000"_s;
        QTest::newRow("negative") << -1234.25 << u"-1"_s + nnbsp + u"234,25"_s;
        QTest::newRow("negative rounding to zero") << -0.0001 << u"0"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    }
    void number()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(codePoints(opsNumber(value)), codePoints(expected));
    }

    void integer_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half up") << 2.5 << u"3"_s;
        // Adding a half and rounding down would give -2 here, so negative halves need care.
        QTest::newRow("negative half away from zero") << -2.5 << u"-3"_s;
        QTest::newRow("down") << 2.4 << u"2"_s;
        // Rounds to zero without becoming "-0".
        QTest::newRow("small negative is zero") << -0.4 << u"0"_s;
        QTest::newRow("no grouping") << 1234567.6 << u"1234568"_s;
        // 1e20 is larger than a 64-bit integer can hold, so a conversion through one would
        // overflow.
        QTest::newRow("beyond 64 bits") << 1e20 << u"100000000000000000000"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
        QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << QString();
    }
    void integer()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(opsInt(value), expected);
    }

    // Two digits are a minimum, not a limit: 5 is padded to "05" and 123 stays whole.
    void two_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << u"00"_s;
        QTest::newRow("5") << 5 << u"05"_s;
        QTest::newRow("12") << 12 << u"12"_s;
        QTest::newRow("123") << 123 << u"123"_s;
    }
    void two()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(opsTwo(value), expected);
    }

    void dates_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("slash");
        QTest::addColumn<QString>("dash");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("time");
        QTest::newRow("5 March 2024") << local(2024, 3, 5, 9, 7) << u"05/03/2024"_s << u"05-03-2024"_s << u"2024-03-05"_s << u"09:07"_s;
        // Day and month are padded but the year is not, not even in the API form: year 999 gives
        // "999-12-31", where ISO formatting would give "0999".
        QTest::newRow("year unpadded") << local(999, 12, 31, 23, 59) << u"31/12/999"_s << u"31-12-999"_s << u"999-12-31"_s << u"23:59"_s;
        QTest::newRow("midnight") << local(2024, 10, 1) << u"01/10/2024"_s << u"01-10-2024"_s << u"2024-10-01"_s << u"00:00"_s;
        // A UTC date keeps its own fields: 23:30 UTC is already the next day in Brussels.
        QTest::newRow("utc fields as they are") << QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC) << u"05/03/2024"_s << u"05-03-2024"_s << u"2024-03-05"_s
                                                << u"23:30"_s;
        QTest::newRow("null") << QDateTime() << QString() << QString() << QString() << QString();
    }
    void dates()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, slash);
        QFETCH(QString, dash);
        QFETCH(QString, api);
        QFETCH(QString, time);
        QCOMPARE(opsDateSlash(date), slash);
        QCOMPARE(opsDateDash(date), dash);
        QCOMPARE(opsApiDate(date), api);
        QCOMPARE(opsTime(date), time);
        // The overloads for a plain QDate must agree with those for a date and time. For the null
        // row date() is invalid, and the result is again empty.
        QCOMPARE(opsDateSlash(date.date()), slash);
        QCOMPARE(opsApiDate(date.date()), api);
    }

    void longDate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr") << u"fr"_s << QDate(2024, 3, 5) << u"mardi 5 mars 2024"_s;
        QTest::newRow("fr sunday in august") << u"fr"_s << QDate(2024, 8, 18) << u"dimanche 18 août 2024"_s;
        // The first of the month stays "1" in French and does not become "1er".
        QTest::newRow("fr monday in december") << u"fr"_s << QDate(2025, 12, 1) << u"lundi 1 décembre 2025"_s;
        QTest::newRow("en") << u"en"_s << QDate(2024, 3, 5) << u"Tuesday 5 March 2024"_s;
        QTest::newRow("nl") << u"nl"_s << QDate(2024, 3, 5) << u"dinsdag 5 maart 2024"_s;
        QTest::newRow("de") << u"de"_s << QDate(2024, 3, 5) << u"Dienstag 5 März 2024"_s;
        // Weekday and month are taken from QLocale, so this row is about the year alone: it is
        // appended as 999, not 0999.
        QTest::newRow("de year unpadded") << u"de"_s << QDate(999, 3, 5) << QLocale(u"de_DE"_s).toString(QDate(999, 3, 5), u"dddd d MMMM"_s) + u" 999"_s;
        QTest::newRow("null") << u"fr"_s << QDate() << QString();
    }
    void longDate()
    {
        QFETCH(QString, code);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        // The weekday and month names follow the language set here.
        useLanguage(code);
        QCOMPARE(opsLongDate(date), expected);
    }

    void relative_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        // Must be the same moment as the one passed to opsRelative in the test below; the rows are
        // offsets from it.
        const QDateTime now = local(2024, 3, 5, 12, 0);
        QTest::newRow("44 s") << now.addSecs(-44) << u"à l'instant"_s;
        // A date ahead of now has no wording of its own and reads as just now.
        QTest::newRow("in the future") << now.addSecs(10 * 60) << u"à l'instant"_s;
        // Units are cut off, not rounded: 90 s is 1.5 minutes and reads 1. Likewise one second
        // short of 24 hours is still 23 h, and one second short of 7 days is 6 j.
        QTest::newRow("90 s") << now.addSecs(-90) << u"il y a 1 min"_s;
        QTest::newRow("59 min") << now.addSecs(-59 * 60 - 59) << u"il y a 59 min"_s;
        QTest::newRow("1 h") << now.addSecs(-3600) << u"il y a 1 h"_s;
        QTest::newRow("23 h") << now.addSecs(-24 * 3600 + 1) << u"il y a 23 h"_s;
        QTest::newRow("1 day") << now.addDays(-1) << u"il y a 1 j"_s;
        QTest::newRow("6 days") << now.addDays(-7).addSecs(1) << u"il y a 6 j"_s;
        QTest::newRow("7 days") << now.addDays(-7) << u"il y a 1 sem."_s;
        // Weeks are counted in full, 29 / 7 = 4, and from 30 days on months take over.
        QTest::newRow("29 days") << now.addDays(-29) << u"il y a 4 sem."_s;
        QTest::newRow("30 days") << now.addDays(-30) << u"il y a 1 mois"_s;
        // Months count as 30 days, so 364 / 30 would give 12; it is held at 11 because a year has
        // not been reached.
        QTest::newRow("364 days held at 11 months") << now.addDays(-364) << u"il y a 11 mois"_s;
        QTest::newRow("400 days") << now.addDays(-400) << u"il y a 1 an"_s;
        QTest::newRow("800 days") << now.addDays(-800) << u"il y a 2 ans"_s;
        // The age is taken between moments, so the same moment written in UTC gives the same text.
        QTest::newRow("utc date measured in local time") << now.toUTC().addSecs(-2 * 3600) << u"il y a 2 h"_s;
        QTest::newRow("null") << QDateTime() << QString();
    }
    void relative()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(opsRelative(date, local(2024, 3, 5, 12, 0)), expected);
    }

    void relativeIsTranslated()
    {
        useLanguage(u"en"_s);
        const QDateTime now = local(2024, 3, 5, 12, 0);
        // 800 / 365 is 2 full years and takes the plural entry; 400 / 365 is 1 and takes the
        // singular. 90 / 30 gives the 3 months.
        QCOMPARE(opsRelative(now.addDays(-800), now), u"2 years ago"_s);
        QCOMPARE(opsRelative(now.addDays(-400), now), u"1 year ago"_s);
        QCOMPARE(opsRelative(now.addDays(-90), now), u"3 mo ago"_s);
        QCOMPARE(opsRelative(now, now), u"just now"_s);
    }

    // The ages are measured from 5 March 2024 at 08:00, the moment passed in the test below. A
    // date on the same calendar day shows its clock time, even if it is later than now; other
    // dates show an age.
    void shortAgo_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("earlier today") << local(2024, 3, 5, 7, 15) << u"07:15"_s;
        QTest::newRow("later today") << local(2024, 3, 5, 9, 0) << u"09:00"_s;
        // Just 8.5 hours earlier but on another calendar day, so it counts as one day and not as a
        // time.
        QTest::newRow("yesterday evening") << local(2024, 3, 4, 23, 30) << u"1 j"_s;
        QTest::newRow("tomorrow") << local(2024, 3, 6, 9, 0) << u"1 j"_s;
        QTest::newRow("3 days") << local(2024, 3, 2, 8, 0) << u"3 j"_s;
        // Days after the first are full 24-hour spans: one minute short of seven days is still 6.
        // February 2024 has 29 days, which makes 27 February at 08:00 exactly seven.
        QTest::newRow("6 days 23 h") << local(2024, 2, 27, 8, 1) << u"6 j"_s;
        QTest::newRow("7 days") << local(2024, 2, 27, 8, 0) << u"1 sem."_s;
        QTest::newRow("29 days") << local(2024, 2, 5, 8, 0) << u"4 sem."_s;
        QTest::newRow("30 days") << local(2024, 2, 4, 8, 0) << u"1 mois"_s;
        // 2024 is a leap year, so 7 March 2023 is 364 days back and 6 March 2023 is 365, where
        // years begin.
        QTest::newRow("364 days held at 11 months") << local(2023, 3, 7, 8, 0) << u"11 mois"_s;
        QTest::newRow("365 days") << local(2023, 3, 6, 8, 0) << u"1 an"_s;
        // The short form keeps "an" for two years, whereas opsRelative writes "ans".
        QTest::newRow("800 days") << local(2021, 12, 26, 8, 0) << u"2 an"_s;
        // 06:30 UTC is 07:30 in Brussels (winter time).
        QTest::newRow("utc shown in local time") << QDateTime(QDate(2024, 3, 5), QTime(6, 30), Qt::UTC) << u"07:30"_s;
        QTest::newRow("null") << QDateTime() << QString();
    }
    void shortAgo()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(opsShortAgo(date, local(2024, 3, 5, 8, 0)), expected);
    }

    // Blanks around a path are trimmed first. An http, https or data address then comes back as it
    // is, and another path is joined to the base with one slash.
    void absUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("expected");
        const QString base = u"https://web.example.test"_s;
        QTest::newRow("blanks and a leading slash") << u"  /media/a.png \n"_s << std::optional<QString>(base + u"/media/a.png"_s);
        QTest::newRow("relative") << u"media/a.png"_s << std::optional<QString>(base + u"/media/a.png"_s);
        // One leading slash is taken off and one is put back by the join, so a second slash
        // survives as "//media".
        QTest::newRow("only one slash dropped") << u"//media/a.png"_s << std::optional<QString>(base + u"//media/a.png"_s);
        QTest::newRow("https trimmed") << u" https://cdn.test/x.png "_s << std::optional<QString>(u"https://cdn.test/x.png"_s);
        QTest::newRow("http") << u"http://cdn.test/x.png"_s << std::optional<QString>(u"http://cdn.test/x.png"_s);
        QTest::newRow("data unchanged") << u"data:image/png;base64,AAAA"_s << std::optional<QString>(u"data:image/png;base64,AAAA"_s);
        // Blank, empty and null paths give no address at all, rather than the bare base.
        QTest::newRow("blanks only") << u"   "_s << std::optional<QString>();
        QTest::newRow("empty") << u""_s << std::optional<QString>();
        QTest::newRow("null") << QString() << std::optional<QString>();
    }
    void absUrl()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(opsAbsUrl(path, u"https://web.example.test"_s), expected);
    }

    void absUrlUsesTheBuildSetting()
    {
        // The expected address is built from the same macro as the build setting, so this test
        // holds no fixed address.
        QCOMPARE(opsAbsUrl(u"/media/a.png"_s), std::optional<QString>(QStringLiteral(ORVANTIS_WEB_BASE_URL) + u"/media/a.png"_s));
    }

    void goUsesTheNavigatorAndSwallowsItsFailure()
    {
        // Depends on no navigator having been set earlier in this program.
        opsGo(u"/dashboard"_s); // no navigator: nothing
        QStringList went;
        // The navigator is kept outside this test and refers to a local list, so it has to be
        // cleared before the test ends. The location is recorded before the throw, which is how
        // "/broken" still appears in the list.
        setOpsNavigator([&went](const QString& location) {
            went.append(location);
            if (location == "/broken"_L1)
                throw std::runtime_error("no such route");
        });
        opsGo(u"/documents/invoices"_s);
        opsGo(u"/broken"_s);
        // An empty function removes the navigator, so the "/settings" call after it leaves no
        // trace.
        setOpsNavigator({});
        opsGo(u"/settings"_s);
        QCOMPARE(went, QStringList({ u"/documents/invoices"_s, u"/broken"_s }));
    }

    void twColors_data()
    {
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("foreground");
        // Must equal the fallback that the test below passes to background.
        const QRgb fallback = 0xFF010203;
        const QRgb indigo = OpsTwColors::defaultForeground;
        QTest::newRow("both") << u"text-red-700 bg-red-100"_s << QRgb(0xFFFEE2E2) << QRgb(0xFFB91C1C);
        QTest::newRow("no such key") << u"bg-red-900"_s << fallback << indigo;
        // Matching is case-sensitive; the prefix has to be written in lower case.
        QTest::newRow("upper-case prefix") << u"BG-red-100"_s << fallback << indigo;
        // bg-red-900 is not in the palette and is skipped, so blue wins over green as the first
        // class that has a colour.
        QTest::newRow("first matching key wins") << u"bg-red-900 bg-blue-100 bg-green-100"_s << QRgb(0xFFDBEAFE) << indigo;
        QTest::newRow("runs of white space") << u"  bg-amber-100\t\ttext-amber-700 \n"_s << QRgb(0xFFFEF3C7) << QRgb(0xFFB45309);
        QTest::newRow("variant prefix is not the prefix") << u"hover:bg-red-100 dark:text-red-700"_s << fallback << indigo;
        // Purple and yellow use their 700 colour for 800 too, but indigo 800 has one of its own,
        // as the next row shows.
        QTest::newRow("800 shade same as 700") << u"bg-purple-800 text-yellow-800"_s << QRgb(0xFF7E22CE) << QRgb(0xFFCA8A04);
        QTest::newRow("indigo-50") << u"bg-indigo-50 text-indigo-800"_s << QRgb(0xFFEEF2FF) << QRgb(0xFF3730A3);
        QTest::newRow("null") << QString() << fallback << indigo;
    }
    void twColors()
    {
        QFETCH(QString, classes);
        QFETCH(QRgb, background);
        QFETCH(QRgb, foreground);
        QCOMPARE(OpsTwColors::background(classes, QColor::fromRgba(0xFF010203)).rgba(), background);
        QCOMPARE(OpsTwColors::foreground(classes).rgba(), foreground);
    }

    void twPalette()
    {
        // Adding or removing a palette entry changes this count, so the number here has to be
        // updated with it.
        QCOMPARE(OpsTwColors::paletteSize(), 45);
        // The black passed here is a fallback and must not replace a colour that is found.
        QCOMPARE(OpsTwColors::foreground(u"text-gray-500"_s, QColor(Qt::black)).rgba(), QRgb(0xFF6B7280));
        // pick looks at classes with the given prefix, so a bg- class yields nothing for text-.
        QVERIFY(!OpsTwColors::pick(u"bg-red-100"_s, u"text-").has_value());
    }

    void pageHelpers()
    {
        QCOMPARE(opsPagePadding(700), 12.0);
        // The width is not rounded to 768 before the comparison.
        QCOMPARE(opsPagePadding(767.9), 12.0);
        QCOMPARE(opsPagePadding(768), 24.0);
        QCOMPARE(opsPagePadding(1280), 24.0);
        // Comparisons with NaN are false, so the wide padding must be the branch taken when "width
        // < 768" fails; testing for ">= 768" instead would give 12.
        QCOMPARE(opsPagePadding(std::numeric_limits<qreal>::quiet_NaN()), 24.0);
        QCOMPARE(opsRowRevealDelay(0), 0);
        QCOMPARE(opsRowRevealDelay(1), 15);
        // 10 * 15 = 150 is the ceiling, so row 15 waits no longer than row 10. A negative index is
        // held at 0.
        QCOMPARE(opsRowRevealDelay(10), 150);
        QCOMPARE(opsRowRevealDelay(15), 150);
        QCOMPARE(opsRowRevealDelay(-1), 0);
        QCOMPARE(opsRowRevealKey(0, 3), u"0-3"_s);
        QCOMPARE(opsRowRevealKey(2, 15), u"2-15"_s);
    }

    void datePickerRange_data()
    {
        QTest::addColumn<QDate>("value");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<OpsDatePickerRange>("expected");
        const QDate today(2024, 3, 5);
        const QDate y2000(2000, 1, 1);
        const QDate y2100(2100, 1, 1);
        // The expected values are the selected day, the first day and the last day, in that order.
        // With nothing given, today is selected between 2000 and 2100.
        QTest::newRow("defaults") << QDate() << QDate() << QDate() << OpsDatePickerRange { today, y2000, y2100 };
        QTest::newRow("the value") << QDate(2023, 6, 1) << QDate() << QDate() << OpsDatePickerRange { QDate(2023, 6, 1), y2000, y2100 };
        QTest::newRow("given bounds") << QDate(2024, 4, 2) << QDate(2024, 4, 1) << QDate(2024, 4, 30)
                                      << OpsDatePickerRange { QDate(2024, 4, 2), QDate(2024, 4, 1), QDate(2024, 4, 30) };
        // A value outside the bounds moves to the nearest one, here from the last day of 1999 to 1
        // January 2000.
        QTest::newRow("value before the first") << QDate(1999, 12, 31) << QDate() << QDate() << OpsDatePickerRange { y2000, y2000, y2100 };
        QTest::newRow("today after the last") << QDate() << QDate(2020, 1, 1) << QDate(2020, 12, 31)
                                              << OpsDatePickerRange { QDate(2020, 12, 31), QDate(2020, 1, 1), QDate(2020, 12, 31) };
        // The first day wins: the last is raised from 2024 to 1 January 2025, and today, which is
        // earlier, is moved up to the same day. Clamping to the unraised last day would select a
        // day before the first.
        QTest::newRow("last before first") << QDate() << QDate(2025, 1, 1) << QDate(2024, 1, 1)
                                           << OpsDatePickerRange { QDate(2025, 1, 1), QDate(2025, 1, 1), QDate(2025, 1, 1) };
    }
    void datePickerRange()
    {
        QFETCH(QDate, value);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(OpsDatePickerRange, expected);
        // The fourth argument is today and must match the date in the data slot, as the rows
        // without a value depend on it.
        QCOMPARE(opsDatePickerRange(value, first, last, QDate(2024, 3, 5)), expected);
    }
};

ORVANTIS_TEST_MAIN(TestUiFormatFormatters)
#include "tst_ui_format_formatters.moc"
