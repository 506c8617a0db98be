/*
 * Reads loosely typed JSON values as integers, reals, texts or lists of objects, and writes values
 * as text. The readers in JsonValues return an empty optional when a value has no reading, and the
 * as... functions turn that into the caller's fallback. Numbers sent as strings go through two
 * hand-written parsers, one for each number kind. Integers and reals are kept apart by
 * isJsonInteger, so that large integers keep their digits and whole reals keep their ".0".
 */
#include "core/json_values.h"

#include <QJsonArray>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Gives -1 for a character that is no digit in `base`, which makes the caller refuse the whole
// text; letters count in base 16 only.
int digitValue(char16_t c, int base)
{
    if (isAsciiDigit(c))
        return c - u'0';
    if (base == 16) {
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
    }
    return -1;
}

void appendInteger(QString& out, qint64 n)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, n);
    out += QLatin1StringView(buf, result.ptr - buf);
}

void appendReal(QString& out, double d)
{
    if (std::isnan(d)) {
        out += "NaN"_L1;
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "Infinity"_L1 : "-Infinity"_L1;
        return;
    }
    const double magnitude = std::fabs(d);
    // Zero is kept out of the exponent form, which its magnitude below 1e-6 would otherwise
    // select; it is written "0.0".
    const bool exponentForm = magnitude != 0.0 && (magnitude < 1e-6 || magnitude >= 1e21);
    // Shortest round-trip digits; the fixed form of a value below 1e21 needs at most ~30 characters.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, exponentForm ? std::chars_format::scientific : std::chars_format::fixed);
    if (ec != std::errc()) {
        out += QString::number(d, 'g', 17);
        return;
    }
    if (exponentForm) {
        // "1.5e-07" is written "1.5e-7": the exponent loses its leading zeros, keeps its sign.
        const char* e = std::find(buf, end, 'e');
        // Skips the "e" and the sign, which to_chars always writes. The loop below stops before
        // the last digit, so at least one remains.
        const char* digits = e + 2;
        while (digits + 1 < end && *digits == '0')
            ++digits;
        out += QLatin1StringView(buf, e + 2 - buf);
        out += QLatin1StringView(digits, end - digits);
        return;
    }
    out += QLatin1StringView(buf, end - buf);
    // A whole number in fixed form comes without a point; the ending marks it as a real, so 3.0
    // gives "3.0" where the integer 3 gives "3".
    if (!std::memchr(buf, '.', end - buf))
        out += ".0"_L1;
}

// Calls itself for nested values. Strings and keys are written bare, without quotes or escapes, so
// the result is for reading and cannot be parsed back: a list of 1 and "a" gives "[1, a]".
void appendTextForm(QString& out, const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null"_L1;
        return;
    case QJsonValue::Bool:
        out += v.toBool() ? "true"_L1 : "false"_L1;
        return;
    case QJsonValue::Double:
        // Integers go through qint64, since a double would round those beyond 2^53.
        if (isJsonInteger(v))
            appendInteger(out, v.toInteger());
        else
            appendReal(out, v.toDouble());
        return;
    case QJsonValue::String:
        out += v.toString();
        return;
    case QJsonValue::Array: {
        out += u'[';
        bool first = true;
        const QJsonArray list = v.toArray();
        for (const auto& item : list) {
            if (!first)
                out += ", "_L1;
            first = false;
            appendTextForm(out, item);
        }
        out += u']';
        return;
    }
    case QJsonValue::Object: {
        out += u'{';
        bool first = true;
        const QJsonObject map = v.toObject();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!first)
                out += ", "_L1;
            first = false;
            out += it.key();
            out += ": "_L1;
            appendTextForm(out, it.value());
        }
        out += u'}';
        return;
    }
    }
}

/** A real's integer part, absent when it is not finite or lies outside the 64-bit range. */
std::optional<qint64> truncateReal(double d)
{
    if (!std::isfinite(d))
        return std::nullopt;
    // Cuts toward zero, 2.9 to 2 and -2.9 to -2. The range is checked before the cast, because
    // converting a double that does not fit is undefined behaviour.
    const double whole = std::trunc(d);
    // -2^63 is representable, 2^63 is not.
    if (whole < -0x1p63 || whole >= 0x1p63)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

/** Integer syntax: optional sign, then decimal digits or "0x"/"0X" and hex digits, within 64 bits. */
std::optional<qint64> parseIntegerText(QStringView text)
{
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    // The prefix is looked for after the sign, so "-0x10" gives -16. A bare "0x" leaves no digits
    // and is refused just below.
    if (s.size() - i >= 2 && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == s.size())
        return std::nullopt;
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    // The negative side reaches one further: 9223372036854775808 is accepted only after a minus.
    const quint64 limit = negative ? maxPositive + 1 : maxPositive;
    quint64 magnitude = 0;
    for (; i < s.size(); ++i) {
        const int digit = digitValue(s[i].unicode(), base);
        if (digit < 0)
            return std::nullopt;
        // Tests before multiplying, so the magnitude never passes the limit. With
        // 922337203685477580 read and no minus, a next digit 7 still fits, but 8 lowers the
        // quotient to 922337203685477579 and the text is refused.
        if (magnitude > (limit - quint64(digit)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    if (!negative)
        return qint64(magnitude);
    // This magnitude has no positive qint64 to negate, so the minimum is returned directly.
    if (magnitude == maxPositive + 1)
        return std::numeric_limits<qint64>::min();
    return -qint64(magnitude);
}

/** Real-number syntax after "," is read as ".": optional sign, digits with an optional point and
 *  fraction (not both empty), optional exponent; or "NaN" / "Infinity" with an optional sign. */
std::optional<double> parseRealText(QStringView text)
{
    const QStringView s = text.trimmed();
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    const QStringView rest = s.sliced(i);
    if (rest == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (rest == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    // An ASCII copy for from_chars, which accepts neither a leading plus nor a decimal comma: the
    // plus is left out and the comma becomes a point.
    QVarLengthArray<char, 64> buf;
    if (negative)
        buf.append('-');
    // The decimal order of the first significant digit, to tell overflow from underflow.
    qsizetype significantIntDigits = 0;
    qsizetype fractionLeadingZeros = 0;
    bool seenSignificant = false;
    qsizetype mantissaDigits = 0;
    for (; i < n && isAsciiDigit(s[i].unicode()); ++i) {
        const char c = char(s[i].unicode());
        seenSignificant = seenSignificant || c != '0';
        if (seenSignificant)
            ++significantIntDigits;
        buf.append(c);
        ++mantissaDigits;
    }
    if (i < n && (s[i] == u'.' || s[i] == u',')) {
        buf.append('.');
        for (++i; i < n && isAsciiDigit(s[i].unicode()); ++i) {
            const char c = char(s[i].unicode());
            if (!seenSignificant && c == '0')
                ++fractionLeadingZeros;
            seenSignificant = seenSignificant || c != '0';
            buf.append(c);
            ++mantissaDigits;
        }
    }
    // Refuses "", "." and "e5", but "5." and ".5" pass. It also stops words such as "inf", which
    // from_chars itself would accept.
    if (mantissaDigits == 0)
        return std::nullopt;
    qint64 exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        buf.append('e');
        ++i;
        bool exponentNegative = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            exponentNegative = s[i] == u'-';
            buf.append(char(s[i].unicode()));
            ++i;
        }
        const qsizetype exponentStart = i;
        for (; i < n && isAsciiDigit(s[i].unicode()); ++i) {
            buf.append(char(s[i].unicode()));
            // Capped so that a very long exponent cannot overflow the counter. The buffer keeps
            // the digits as written; this number only serves the out-of-range case below.
            exponent = std::min<qint64>(exponent * 10 + (s[i].unicode() - u'0'), 1'000'000'000);
        }
        if (i == exponentStart)
            return std::nullopt;
        if (exponentNegative)
            exponent = -exponent;
    }
    // Anything left over refuses the text. A comma is always the decimal mark: "1,234" reads as
    // 1.234, and "1,234.5" is refused at its point.
    if (i != n)
        return std::nullopt;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(buf.constData(), buf.constData() + buf.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it does not fit: an overflow reads as an
        // infinity and an underflow as zero, as a correctly rounded reading would give.
        const qint64 order = (significantIntDigits > 0 ? significantIntDigits : -fractionLeadingZeros) + exponent;
        // "1e400" has order 1 + 400 = 401 and gives infinity; "0.001e-400" has order -2 - 400 =
        // -402 and gives zero. The sign is put back afterwards, as the buffer's minus had no
        // effect on this value.
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (ec != std::errc() || end != buf.constData() + buf.size())
        return std::nullopt;
    return value;
}

} // namespace

bool isJsonInteger(const QJsonValue& v)
{
    // QJsonValue has one type, Double, for both kinds of number; the variant tells them apart,
    // being a LongLong when the value is held as an integer.
    return v.type() == QJsonValue::Double && v.toVariant().typeId() == QMetaType::LongLong;
}

QString realTextForm(double d)
{
    QString out;
    appendReal(out, d);
    return out;
}

QString jsonTextForm(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    QString out;
    appendTextForm(out, v);
    return out;
}

namespace JsonValues {

// A number with a fraction is cut, but a text with one is refused: 12.5 gives 12, "12.5" gives
// nothing. Booleans, nulls, lists and objects have no reading.
std::optional<qint64> readInt(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        if (isJsonInteger(v))
            return v.toInteger();
        return truncateReal(v.toDouble());
    case QJsonValue::String:
        return parseIntegerText(v.toString());
    default:
        return std::nullopt;
    }
}

std::optional<double> readDouble(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return v.toDouble();
    case QJsonValue::String:
        return parseRealText(v.toString());
    default:
        return std::nullopt;
    }
}

} // namespace JsonValues

qint64 asInt(const QJsonValue& v, qint64 fallback)
{
    return JsonValues::readInt(v).value_or(fallback);
}

double asDouble(const QJsonValue& v, double fallback)
{
    // The fallback covers a missing reading only: the text "NaN" is a reading, so callers can
    // receive NaN or an infinity.
    return JsonValues::readDouble(v).value_or(fallback);
}

QString asText(const QJsonValue& v, const QString& fallback)
{
    // Only null and undefined give the fallback; an empty string is returned as it is, and false
    // becomes "false".
    if (v.isNull() || v.isUndefined())
        return fallback;
    return jsonTextForm(v);
}

// Takes a bare list or an object holding one under "data"; any other value gives an empty list.
// Items that are not objects are dropped, so positions in the result can differ from those in the
// JSON list.
QList<QJsonObject> asMapList(const QJsonValue& v)
{
    QJsonArray list;
    if (v.isArray()) {
        list = v.toArray();
    } else if (v.isObject()) {
        const QJsonValue data = v.toObject().value("data"_L1);
        if (!data.isArray())
            return {};
        list = data.toArray();
    } else {
        return {};
    }
    QList<QJsonObject> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}
