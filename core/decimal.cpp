/*
 * Does decimal arithmetic on a 128-bit integer mantissa and a scale, the value being mantissa ÷
 * 10^scale, so 12.5 is 125 at scale 1. Text, doubles and JSON reals all come in through parse(),
 * which limits the integer digits and rounds to maxScale decimals. Sums and products work on the
 * mantissas and give up decimals only when these no longer fit or the scale passes maxScale.
 * Division and rounding follow the rounding mode the caller picks, and normalized() strips
 * trailing zeros so that a value has one plain form.
 */
#include "core/decimal.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

using Mantissa = __int128;

// Read values keep at most 15 integer digits, so that a mantissa scaled to 12 places stays far inside the
// 1.7e38 range of the 128-bit mantissa; a product beyond it is rounded to fewer places first.
constexpr int maxIntegerDigits = 15;

// 10^38 is the largest power of ten the type can hold, so n must not exceed 38.
Mantissa pow10(int n)
{
    Mantissa p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// m ÷ 10^drop, rounded as told.
Mantissa dropDigits(Mantissa m, int drop, Decimal::Rounding rounding)
{
    if (drop <= 0)
        return m;
    const Mantissa divisor = pow10(drop);
    Mantissa q = m / divisor;
    const Mantissa r = m % divisor; // same sign as m
    if (r == 0 || rounding == Decimal::Rounding::TowardZero)
        return q;
    // Doubling the remainder tests for a half without fractions. 25 less one digit has q = 2 and r
    // = 5, a tie: it becomes 3 when halves go away from zero, while the remaining mode moves only
    // an odd q, so 25 gives 2 and 35 gives 4.
    const Mantissa twice = (r < 0 ? -r : r) * 2;
    const bool away = twice > divisor || (twice == divisor && (rounding == Decimal::Rounding::HalfAwayFromZero || (q % 2) != 0));
    // The direction comes from m because q may be 0 and carry no sign: -7 less one digit has q = 0
    // and becomes -1.
    if (away)
        q += m < 0 ? -1 : 1;
    return q;
}

// Gives the magnitude only; callers put the minus sign in front.
QString mantissaDigits(Mantissa m)
{
    if (m == 0)
        return u"0"_s;
    QString digits;
    Mantissa v = m < 0 ? -m : m;
    while (v > 0) {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    }
    return digits;
}

} // namespace

Decimal::Decimal(Mantissa mantissa, int scale)
    : m_mantissa(mantissa)
    , m_scale(scale)
{
}

Decimal Decimal::fromInt(qint64 value)
{
    return Decimal(Mantissa(value), 0);
}

// A negative scale multiplies, so 5 at scale -2 is 500. Digits beyond maxScale are rounded, halves
// away from zero.
Decimal Decimal::fromScaled(qint64 mantissa, int scale)
{
    if (scale < 0)
        return Decimal(Mantissa(mantissa) * pow10(-scale), 0);
    if (scale > maxScale)
        return Decimal(dropDigits(Mantissa(mantissa), scale - maxScale, Rounding::HalfAwayFromZero), maxScale);
    return Decimal(Mantissa(mantissa), scale);
}

// Reads "1 234,50" as 1234.5: blanks, no-break ones included, are skipped in front of and between
// digits, and one comma or point serves as the decimal mark. "1.234,50" has two marks and is
// refused, as are stray letters, a text without digits and a value with too many integer digits.
// The digits are gathered without their mark, and the fraction count and exponent then give the
// scale.
std::optional<Decimal> Decimal::parse(QStringView text)
{
    bool negative = false;
    QString digits; // integer and fraction digits together
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isBlank = [](QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == u'\t'; };
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int exponent = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isBlank(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
            seenDigit = true;
            if (seenPoint)
                ++fractionDigits;
            continue;
        }
        if (c == u',' || c == u'.') {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            continue;
        }
        if ((c == u'e' || c == u'E') && seenDigit) {
            // An exponent: an optional sign, then at least one digit, nothing else after it but blanks.
            ++i;
            bool expNegative = false;
            if (i < n && (text[i] == u'-' || text[i] == u'+')) {
                expNegative = text[i] == u'-';
                ++i;
            }
            bool expDigit = false;
            for (; i < n; ++i) {
                if (isBlank(text[i]))
                    continue;
                if (text[i] < u'0' || text[i] > u'9')
                    return std::nullopt;
                exponent = exponent * 10 + (text[i].unicode() - u'0');
                expDigit = true;
                // The cap keeps the int from overflowing and bounds the zeros appended below, yet
                // leaves room for the exponents that finite doubles print with.
                if (exponent > 400)
                    return std::nullopt;
            }
            if (!expDigit)
                return std::nullopt;
            if (expNegative)
                exponent = -exponent;
            break;
        }
        return std::nullopt;
    }
    if (!seenDigit)
        return std::nullopt;
    // Leading zeros carry nothing; drop them so that the digit count limits the magnitude only.
    qsizetype lead = 0;
    while (lead < digits.size() - 1 && digits[lead] == u'0')
        ++lead;
    digits = digits.mid(lead);
    // "1,25e1" has two fraction digits and exponent 1, so the scale is 1 and the value 12.5. "1e3"
    // gives scale -3, so three zeros are appended and the scale becomes 0.
    int scale = fractionDigits - exponent;
    if (scale < 0) {
        digits.append(QString(-scale, u'0'));
        scale = 0;
    }
    // Digits beyond maxScale places: kept until rounding, at most one extra guard digit run.
    if (digits.size() - scale > maxIntegerDigits && !(digits.size() == 1 && digits[0] == u'0'))
        return std::nullopt;
    int drop = scale > maxScale ? scale - maxScale : 0;
    // Keep the mantissa within range: read the digits that survive plus the one deciding the rounding.
    Mantissa m = 0;
    // Leading zeros are gone, so this can be 0 or less for tiny values. At 0 the first digit may
    // still round up to one unit in the last place; below 0 the value is too small for that and
    // becomes zero.
    const qsizetype keep = digits.size() - drop;
    for (qsizetype k = 0; k < keep; ++k)
        m = m * 10 + (digits[k].unicode() - u'0');
    if (drop > 0 && keep >= 0) {
        // Halves away from zero: the first dropped digit decides.
        const qsizetype first = keep;
        if (first < digits.size() && digits[first] >= u'5')
            m += 1;
        scale = maxScale;
    } else if (drop > 0) {
        m = 0;
        scale = maxScale;
    }
    if (negative)
        m = -m;
    return Decimal(m, scale).normalized();
}

Decimal Decimal::parseOr(QStringView text, Decimal fallback)
{
    return parse(text).value_or(fallback);
}

Decimal Decimal::parseOr(QStringView text)
{
    return parse(text).value_or(Decimal());
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as the same double turns 0.1 into exactly 0.1 instead of
    // its long binary expansion. Magnitudes from 1e15 up have too many integer digits for parse()
    // and give nothing.
    return parse(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

std::optional<Decimal> Decimal::fromJson(const QJsonValue& value)
{
    if (value.isDouble()) {
        // Whole numbers held as integers keep all their digits.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return fromInt(v.toLongLong());
        return fromDouble(value.toDouble());
    }
    if (value.isString())
        return parse(value.toString());
    return std::nullopt;
}

Decimal Decimal::fromJsonOr(const QJsonValue& value, Decimal fallback)
{
    return fromJson(value).value_or(fallback);
}

QJsonValue Decimal::toJson() const
{
    const Decimal n = normalized();
    // Up to 2^53 each integer has an exact double, so whole values in that range go out as JSON
    // integers. Others go out as doubles and may lose digits.
    if (n.m_scale == 0 && n.m_mantissa >= Mantissa(-(qint64(1) << 53)) && n.m_mantissa <= Mantissa(qint64(1) << 53))
        return QJsonValue(qint64(n.m_mantissa));
    return QJsonValue(toDouble());
}

double Decimal::toDouble() const
{
    // Reading the exact text rounds once, to the nearest double; converting the mantissa and then
    // dividing by a power of ten could round twice.
    return toString().toDouble();
}

QString Decimal::toString() const
{
    const Decimal n = normalized();
    QString digits = mantissaDigits(n.m_mantissa);
    if (n.m_scale > 0) {
        // 0.05 is mantissa 5 at scale 2: two zeros in front make "005", and the point then gives
        // "0.05".
        if (digits.size() <= n.m_scale)
            digits.prepend(QString(n.m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - n.m_scale, u'.');
    }
    return n.m_mantissa < 0 ? u'-' + digits : digits;
}

QString Decimal::toFixed(int places, Rounding rounding) const
{
    places = qBound(0, places, maxScale);
    const Decimal r = rounded(places, rounding);
    // rounded() may return fewer decimals than asked for, so the mantissa is scaled back up: 1.5
    // to two places becomes 150 and reads "1.50". A negative value that rounds to zero shows no
    // minus sign, as m is then 0.
    const Mantissa m = r.m_mantissa * pow10(places - r.m_scale);
    QString digits = mantissaDigits(m);
    if (places > 0) {
        if (digits.size() <= places)
            digits.prepend(QString(places - digits.size() + 1, u'0'));
        digits.insert(digits.size() - places, u'.');
    }
    return m < 0 ? u'-' + digits : digits;
}

QString Decimal::toFieldText() const
{
    QString text = toString();
    text.replace(u'.', u',');
    return text;
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    places = qBound(0, places, maxScale);
    // There is nothing to drop, so the value comes back as it is, not padded with zeros.
    if (m_scale <= places)
        return *this;
    return Decimal(dropDigits(m_mantissa, m_scale - places, rounding), places).normalized();
}

std::optional<Decimal> Decimal::divided(const Decimal& divisor, int places, Rounding rounding) const
{
    if (divisor.isZero())
        return std::nullopt;
    places = qBound(0, places, maxScale);
    const Decimal a = normalized();
    const Decimal b = divisor.normalized();
    // a ÷ b = (ma ÷ mb) × 10^(sb − sa): scale the numerator (or the denominator) so that the quotient has `places` decimals.
    const int shift = places + b.m_scale - a.m_scale;
    // For 1 ÷ 0.4 to one place, shift is 1 + 1 - 0 = 2, so 100 is divided by 4 and q = 25 at scale
    // 1 is 2.5.
    Mantissa num = a.m_mantissa;
    Mantissa den = b.m_mantissa;
    if (shift >= 0) {
        // A numerator too large to scale gives nothing, just as a zero divisor does, so callers
        // must handle both.
        if (__builtin_mul_overflow(num, pow10(shift), &num))
            return std::nullopt;
    } else if (__builtin_mul_overflow(den, pow10(-shift), &den)) {
        return Decimal();
    }
    Mantissa q = num / den;
    const Mantissa r = num % den;
    if (r != 0 && rounding != Rounding::TowardZero) {
        const Mantissa twice = (r < 0 ? -r : r) * 2;
        const Mantissa absDen = den < 0 ? -den : den;
        const bool away = twice > absDen || (twice == absDen && (rounding == Rounding::HalfAwayFromZero || (q % 2) != 0));
        // The operands' signs decide the direction, because q can be 0: -2 ÷ 3 to no places has q
        // = 0 and remainder -2, and rounds to -1 when halves go away from zero.
        if (away)
            q += ((num < 0) != (den < 0)) ? -1 : 1;
    }
    return Decimal(q, places).normalized();
}

Decimal Decimal::clamped(const Decimal& lo, const Decimal& hi) const
{
    if (*this < lo)
        return lo;
    if (*this > hi)
        return hi;
    return *this;
}

Decimal Decimal::abs() const
{
    return m_mantissa < 0 ? -*this : *this;
}

bool Decimal::isWhole() const
{
    return normalized().m_scale == 0;
}

int Decimal::scale() const
{
    // Counts the decimals that matter, not the stored ones: 150 at scale 2 answers 1.
    return normalized().m_scale;
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_mantissa, m_scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    Decimal x = a.normalized();
    Decimal y = b.normalized();
    for (;;) {
        // The operands meet on the finer scale: 1.5 + 0.25 is 150 + 25 = 175 at scale 2, or 1.75.
        const int scale = std::max(x.m_scale, y.m_scale);
        Mantissa mx = 0;
        Mantissa my = 0;
        Mantissa sum = 0;
        if (!__builtin_mul_overflow(x.m_mantissa, pow10(scale - x.m_scale), &mx) && !__builtin_mul_overflow(y.m_mantissa, pow10(scale - y.m_scale), &my)
            && !__builtin_add_overflow(mx, my, &sum))
            return Decimal(sum, scale).normalized();
        if (scale == 0)
            return Decimal(mx, 0); // beyond any amount: keep the larger operand's order of magnitude
        // Far beyond any amount of a document: give up a decimal of the finer operand.
        Decimal& finer = x.m_scale >= y.m_scale ? x : y;
        // The finer scale is at least 1 here, since scale 0 has returned above. Each pass lowers
        // it, so the loop ends.
        finer = finer.rounded(finer.m_scale - 1);
    }
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const Decimal x = a.normalized();
    const Decimal y = b.normalized();
    Decimal p = x;
    Decimal q = y;
    Mantissa m = 0;
    // Far beyond any amount of a document: give up decimals of the finer operand until the product fits.
    while (__builtin_mul_overflow(p.m_mantissa, q.m_mantissa, &m) && (p.m_scale > 0 || q.m_scale > 0)) {
        Decimal& finer = p.m_scale >= q.m_scale ? p : q;
        finer = finer.rounded(finer.m_scale - 1);
    }
    // Scales add up in a product: 1.5 × 0.25 is 15 × 25 = 375 at scale 3, or 0.375.
    const int scale = p.m_scale + q.m_scale;
    if (scale > Decimal::maxScale)
        return Decimal(dropDigits(m, scale - Decimal::maxScale, Decimal::Rounding::HalfAwayFromZero), Decimal::maxScale).normalized();
    return Decimal(m, scale).normalized();
}

int Decimal::compare(const Decimal& a, const Decimal& b)
{
    // Whole parts first, then the fractions on a common scale: no scaling of a large mantissa can overflow.
    const Mantissa wa = a.m_mantissa / pow10(a.m_scale);
    const Mantissa wb = b.m_mantissa / pow10(b.m_scale);
    if (wa != wb)
        return wa < wb ? -1 : 1;
    // Remainders keep the sign of their mantissa, so negative values order correctly: -1.5 against
    // -1.25 compares -50 with -25 and gives -1.
    const int scale = std::max(a.m_scale, b.m_scale);
    const Mantissa fa = (a.m_mantissa % pow10(a.m_scale)) * pow10(scale - a.m_scale);
    const Mantissa fb = (b.m_mantissa % pow10(b.m_scale)) * pow10(scale - b.m_scale);
    return fa < fb ? -1 : (fa > fb ? 1 : 0);
}

Decimal Decimal::normalized() const
{
    Mantissa m = m_mantissa;
    int scale = m_scale;
    // 1500 at scale 3 becomes 15 at scale 1. Zeros of the integer part stay, because the loop
    // stops at scale 0.
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    if (m == 0)
        scale = 0;
    return Decimal(m, scale);
}

char* toString(const Decimal& value)
{
    const QByteArray text = value.toString().toUtf8();
    // The receiver owns this buffer and must free it with delete[]. The extra byte holds the
    // terminating zero that QByteArray keeps after its data.
    char* out = new char[size_t(text.size()) + 1];
    std::memcpy(out, text.constData(), size_t(text.size()) + 1);
    return out;
}
