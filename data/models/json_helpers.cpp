/*
 * Converts loosely typed JSON values into C++ values, and dates and texts into the form used in
 * queries. The readers share one rule, that null and undefined mean absent, and answer a value
 * they cannot use with absent, an empty container or a fallback. Date reading is the longest path:
 * an integer is taken as an epoch count, other values are turned into text and tried as ISO, then
 * as day-first. Both text forms fill the same field structure, which plain integer arithmetic
 * normalises before Qt builds the date-time. There is no mutable shared state; the static regular
 * expressions are built once and then just read.
 */
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringView>
#include <QTime>

#include <charconv>

using namespace Qt::StringLiterals;

namespace {

// A key that is missing from an object reads as Undefined and an explicit null as Null; the
// readers must treat both alike.
bool isAbsent(const QJsonValue& v)
{
    return v.isNull() || v.isUndefined();
}

/** Compares with a lower-case ASCII word, folding only ASCII capitals (no other character lower-cases into these words). */
bool equalsIgnoringAsciiCase(QStringView s, QLatin1StringView word)
{
    // Equal lengths let the loop index both texts with the same i.
    if (s.size() != word.size())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != char16_t(word[i].unicode()))
            return false;
    }
    return true;
}

// ---- date-times ----

/** Instants further than this from the epoch are not date-times. */
constexpr qint64 maxEpochMs = 8'640'000'000'000'000;
/** Epoch integers up to this count seconds, above it milliseconds. */
constexpr qint64 epochSecondsLimit = 100'000'000'000;
constexpr qint64 msPerDay = 86'400'000;
// The Julian day QDate gives to 1970-01-01; adding it turns days since the epoch into a QDate.
constexpr qint64 julianDayOfEpoch = 2'440'588;

// Rounds toward minus infinity, where C++ division rounds toward zero: -1 / 12 is 0 with remainder
// -1, the signs differ, so 1 is subtracted and the result is -1. Dates before 1970 and month 0
// depend on this.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// For a positive b the result lies in 0 to b - 1: floorMod(-1, 12) is -1 - (-1 * 12) = 11.
constexpr qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

/** Days from 1970-01-01 to a proleptic Gregorian date (astronomical years: year 0 is 1 BC), month 1 to 12. */
constexpr qint64 daysFromCivil(qint64 year, qint64 month, qint64 day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    // The Gregorian calendar repeats every 400 years, which is 146097 days. Floor division keeps
    // yearOfEra in 0 to 399 for negative years too.
    const qint64 era = floorDiv(year, 400);
    const qint64 yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April gives
    // 155 / 5 = 31.
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the shifted year is 1969, era 4, dayOfEra 135080: 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

// Checked at compile time: the epoch itself, and a date just after the leap day of a year
// divisible by 400.
static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);

/** Calendar and clock fields as written; any of them may lie outside its range. */
struct DateFields {
    qint64 year = 0;
    qint64 month = 1;
    qint64 day = 1;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    qint64 millisecond = 0;
};

/** The fields read as a UTC wall clock, in ms since the epoch; months beyond 12 carry into the year,
 *  days beyond the month into the next month, and so on down to seconds. The regular expressions bound
 *  every field (six-digit years, two-digit rest), so nothing here can overflow. */
qint64 fieldsToEpochMs(const DateFields& f)
{
    // Month 13 of 2024 has index 12 and becomes January 2025; month 0 has index -1 and becomes
    // December of the year before.
    const qint64 monthIndex = f.month - 1;
    const qint64 year = f.year + floorDiv(monthIndex, 12);
    const qint64 month = floorMod(monthIndex, 12) + 1;
    // Counting from the first of the month lets the day run over: 31 February 2024 is 1 February
    // plus 30 days, 2 March.
    const qint64 days = daysFromCivil(year, month, 1) + f.day - 1;
    return days * msPerDay + ((f.hour * 60 + f.minute) * 60 + f.second) * 1000 + f.millisecond;
}

bool inDateTimeRange(qint64 ms)
{
    return ms >= -maxEpochMs && ms <= maxEpochMs;
}

/** Unsigned decimal digits (the regular expressions guarantee ASCII digits, at most six). */
qint64 digitsValue(QStringView digits)
{
    // An empty capture gives 0, so optional time parts that did not match count as zero.
    qint64 n = 0;
    for (const QChar c : digits)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

std::optional<QDateTime> utcFromFields(const DateFields& f, qint64 offsetMinutes)
{
    // The offset is what the written clock is ahead of UTC, so it is subtracted: 12:00 at +02:00
    // is 10:00 UTC. The range is checked after this, on the real instant.
    const qint64 ms = fieldsToEpochMs(f) - offsetMinutes * 60'000;
    if (!inDateTimeRange(ms))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

std::optional<QDateTime> localFromFields(const DateFields& f)
{
    // A wall clock counted as if it were UTC, not yet an instant. This step carries over
    // out-of-range fields, which QDate and QTime would reject.
    const qint64 ms = fieldsToEpochMs(f);
    if (!inDateTimeRange(ms))
        return std::nullopt;
    // Floor division and modulus keep the time of day non-negative before 1970: ms = -1 gives day
    // -1 and 23:59:59.999, the last moment of 31 December 1969.
    const QDate date = QDate::fromJulianDay(floorDiv(ms, msPerDay) + julianDayOfEpoch);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(floorMod(ms, msPerDay)));
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) {
        // Qt 6.4 makes a wall-clock time inside a daylight-saving gap invalid; read it with the
        // offset in force before the change, which lands as far past the gap as it was into it.
        const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
        // In Brussels, 02:30 on 31 March 2024 does not exist. With the earlier offset of one hour
        // it becomes 01:30 UTC, shown as 03:30 local time.
        local = QDateTime::fromMSecsSinceEpoch(ms - qint64(offsetBefore) * 1000, Qt::LocalTime);
    }
    if (!local.isValid())
        return std::nullopt;
    return local;
}

std::optional<QDateTime> fromEpochInteger(qint64 n)
{
    qint64 ms = n;
    // 1700000000 is taken as seconds and 1700000000000 as milliseconds. Negative numbers fall on
    // the seconds side whatever their size.
    if (n <= epochSecondsLimit) {
        // Tested before the multiplication, which could overflow for a large negative n.
        if (n < -maxEpochMs / 1000)
            return std::nullopt;
        ms = n * 1000;
    }
    if (!inDateTimeRange(ms))
        return std::nullopt;
    QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    return local;
}

std::optional<QDateTime> fromIsoText(QStringView text)
{
    // The separators are optional, so "20240310" matches as well as "2024-03-10", and the time may
    // stop after the hour. A zone is accepted just after a time. Without the Unicode option \d
    // matches ASCII digits alone, which digitsValue relies on.
    static const QRegularExpression iso(
        uR"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"_s);
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    DateFields f;
    const QStringView year = m.capturedView(1);
    const bool negativeYear = year.startsWith(u'-');
    // digitsValue takes digits alone, so the sign is cut off here and applied afterwards.
    f.year = digitsValue(year.startsWith(u'-') || year.startsWith(u'+') ? year.sliced(1) : year);
    if (negativeYear)
        f.year = -f.year;
    f.month = digitsValue(m.capturedView(2));
    f.day = digitsValue(m.capturedView(3));
    f.hour = digitsValue(m.capturedView(4));
    f.minute = digitsValue(m.capturedView(5));
    f.second = digitsValue(m.capturedView(6));
    // The fraction keeps at most microseconds; QDateTime holds milliseconds, so the rest is dropped.
    const QStringView fraction = m.capturedView(7);
    // Missing digits count as zeros on the right: ".5" gives 500 and ".123456" gives 123.
    for (qsizetype i = 0; i < 3; ++i)
        f.millisecond = f.millisecond * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);

    // Group 8 is the whole zone. Without one the fields are local time; a zone, even "Z", leads to
    // a UTC result.
    if (m.capturedLength(8) == 0)
        return localFromFields(f);
    // "Z" leaves group 9 empty and the offset at 0; "-05:30" gives 5 * 60 + 30 = 330, then -330.
    qint64 offsetMinutes = 0;
    if (m.capturedLength(9) > 0) {
        offsetMinutes = digitsValue(m.capturedView(10)) * 60 + digitsValue(m.capturedView(11));
        if (m.capturedView(9) == u"-")
            offsetMinutes = -offsetMinutes;
    }
    return utcFromFields(f, offsetMinutes);
}

// Reads "3/4/2024" as 3 April. An hour without minutes does not match the time part, so "3/4/2024
// 9" gives midnight.
std::optional<QDateTime> fromDayFirstText(QStringView text)
{
    // Anchored at the start only: whatever follows the match is ignored.
    static const QRegularExpression dayFirst(uR"(^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?)"_s);
    const QRegularExpressionMatch m = dayFirst.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    DateFields f;
    f.day = digitsValue(m.capturedView(1));
    f.month = digitsValue(m.capturedView(2));
    f.year = digitsValue(m.capturedView(3));
    f.hour = digitsValue(m.capturedView(4));
    f.minute = digitsValue(m.capturedView(5));
    f.second = digitsValue(m.capturedView(6));
    // Text after the match, a zone included, has no effect: the fields are local time.
    return localFromFields(f);
}

// Expects n from 0 to 99, which months and days satisfy; 7 becomes "07".
void appendTwoDigits(QString& out, int n)
{
    out += QChar(u'0' + n / 10);
    out += QChar(u'0' + n % 10);
}

} // namespace

std::optional<QString> asTextOrNull(const QJsonValue& v)
{
    if (isAbsent(v))
        return std::nullopt;
    QString text = jsonTextForm(v);
    // Empty text becomes absent, so callers need not tell "" from null; a text of blanks is kept.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<qint64> asIntOrNull(const QJsonValue& v)
{
    return JsonValues::readInt(v);
}

std::optional<double> asDoubleOrNull(const QJsonValue& v)
{
    return JsonValues::readDouble(v);
}

bool asBool(const QJsonValue& v, bool fallback)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        // Integers are compared as integers and other numbers as doubles, so 0.5 is true instead
        // of being cut to 0.
        if (isJsonInteger(v))
            return v.toInteger() != 0;
        return v.toDouble() != 0.0;
    case QJsonValue::String: {
        const QString text = v.toString();
        const QStringView word = QStringView(text).trimmed();
        // An empty or blank text is false even when the fallback is true.
        if (word.isEmpty() || equalsIgnoringAsciiCase(word, "0"_L1) || equalsIgnoringAsciiCase(word, "false"_L1) || equalsIgnoringAsciiCase(word, "no"_L1)
            || equalsIgnoringAsciiCase(word, "off"_L1))
            return false;
        if (equalsIgnoringAsciiCase(word, "1"_L1) || equalsIgnoringAsciiCase(word, "true"_L1) || equalsIgnoringAsciiCase(word, "yes"_L1)
            || equalsIgnoringAsciiCase(word, "on"_L1))
            return true;
        return fallback;
    }
    // Null, undefined, lists and objects take the fallback, so a missing key does too.
    default:
        return fallback;
    }
}

QJsonObject asMap(const QJsonValue& v)
{
    return v.isObject() ? v.toObject() : QJsonObject();
}

// Lets a caller tell an empty object from no object, which asMap cannot.
std::optional<QJsonObject> asMapOrNull(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

QStringList asStringList(const QJsonValue& v)
{
    if (v.isString()) {
        QString text = v.toString();
        if (text.isEmpty())
            return {};
        return { std::move(text) };
    }
    if (!v.isArray())
        return {};
    const QJsonArray list = v.toArray();
    QStringList out;
    out.reserve(list.size());
    for (const auto& item : list) {
        // Nulls are dropped, so positions can shift against the JSON list; empty texts stay in.
        if (!item.isNull() && !item.isUndefined())
            out.append(jsonTextForm(item));
    }
    return out;
}

QList<qint64> asIntList(const QJsonValue& v)
{
    if (!v.isArray())
        return {};
    const QJsonArray list = v.toArray();
    QList<qint64> out;
    out.reserve(list.size());
    // An unreadable item becomes 0 and is not dropped, so positions match the JSON: [1, "x", 3]
    // gives 1, 0, 3.
    for (const auto& item : list)
        out.append(asInt(item, 0));
    return out;
}

QList<double> asDoubleList(const QJsonValue& v)
{
    if (!v.isArray())
        return {};
    const QJsonArray list = v.toArray();
    QList<double> out;
    out.reserve(list.size());
    // Keeps positions in the same way, with 0.0 for an unreadable item.
    for (const auto& item : list)
        out.append(asDouble(item, 0.0));
    return out;
}

QList<std::pair<QString, double>> asDoubleSeries(const QJsonValue& v)
{
    if (!v.isObject())
        return {};
    const QJsonObject map = v.toObject();
    QList<std::pair<QString, double>> out;
    out.reserve(map.size());
    // QJsonObject holds its keys sorted, so {"b": 1, "a": 2} comes out as a, b, not in the order
    // of the source text.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out.append({ it.key(), asDouble(it.value(), 0.0) });
    return out;
}

QJsonValue firstOf(const QJsonObject& map, std::initializer_list<QLatin1StringView> keys)
{
    for (const QLatin1StringView key : keys) {
        QJsonValue value = map.value(key);
        // False, 0 and "" are present values and end the search; a later key is then not looked
        // at.
        if (!isAbsent(value))
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QJsonValue firstOf(const QJsonObject& map, const QStringList& keys)
{
    for (const QString& key : keys) {
        QJsonValue value = map.value(key);
        if (!isAbsent(value))
            return value;
    }
    // Undefined passes straight into the readers, which take it as absent.
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<QDateTime> asDateTime(const QJsonValue& v)
{
    if (isAbsent(v))
        return std::nullopt;
    // Has to come before the text form: the number 20240310 is a count of seconds, in August 1970,
    // while the text "20240310" is 10 March 2024.
    if (isJsonInteger(v))
        return fromEpochInteger(v.toInteger());
    const QString form = jsonTextForm(v);
    const QStringView text = QStringView(form).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The order is not critical: ISO text starts with a sign or at least four digits, day-first
    // text with one or two digits and a separator.
    if (auto iso = fromIsoText(text))
        return iso;
    return fromDayFirstText(text);
}

QString apiDate(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    return apiDate(dateTime.date());
}

QString apiDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    // QDate has no year 0 (-1 is 1 BC); the year is written astronomically, as asDateTime reads it.
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    QString out;
    out.reserve(12);
    char buf[12];
    // to_chars writes no terminator, so result.ptr marks the end. Twelve characters hold the
    // longest int, which takes eleven with its sign.
    const auto result = std::to_chars(buf, buf + sizeof buf, year);
    out += QLatin1StringView(buf, result.ptr - buf);
    out += u'-';
    appendTwoDigits(out, date.month());
    out += u'-';
    appendTwoDigits(out, date.day());
    return out;
}

QVariant queryDate(const std::optional<QDateTime>& value)
{
    // Validity is tested first because apiDate would turn an invalid date-time into an empty text,
    // which is still a value; an invalid QVariant means none.
    return value && value->isValid() ? QVariant(apiDate(*value)) : QVariant();
}

QVariant queryText(const std::optional<QString>& text)
{
    // An absent text becomes an empty one first, so absent, empty and blank share one path.
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}
