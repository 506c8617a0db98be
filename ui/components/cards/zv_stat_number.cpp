/*
 * Reads a formatted figure into its value and its shape, writes other values in that shape, and
 * computes the cell grid of the figure cards. Parsing splits the text into prefix, figure and
 * suffix, then decides whether the figure's last comma or point marks decimals or thousands. A
 * counting figure goes through frame(), which parses the text anew at each call and keeps no state
 * between frames.
 */
#include "ui/components/cards/zv_stat_number.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ZvStatNumberParse {
// The figure starts and ends with a digit, and the text around it may hold none, so "12 / 34" does
// not match. The Unicode option lets \s match other Unicode spaces as well.
const QRegularExpression& shape()
{
    static const QRegularExpression re(
        uR"(^([^0-9]*)([0-9](?:[0-9\s\x{00A0}\x{202F}.,']*[0-9])?)([^0-9]*)$)"_s, QRegularExpression::UseUnicodePropertiesOption);
    return re;
}
const QRegularExpression& separator()
{
    static const QRegularExpression re(u"[.,]"_s);
    return re;
}
bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
}

std::optional<ZvStatNumber> ZvStatNumber::tryParse(const QString& text)
{
    using namespace ZvStatNumberParse;
    const QRegularExpressionMatch match = shape().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString figure = match.captured(2);
    qsizetype digits = 0;
    for (QChar c : figure)
        digits += (c >= u'0' && c <= u'9') ? 1 : 0;
    // A double holds any decimal number of up to 15 digits without loss; beyond that the digits
    // could change.
    if (digits >= 16)
        return std::nullopt;

    ZvStatNumber out;
    QString integerPart = figure;
    QString fraction;
    const qsizetype at = figure.lastIndexOf(separator());
    if (at >= 0) {
        const QChar sep = figure.at(at);
        const qsizetype after = figure.size() - at - 1;
        const bool once = figure.indexOf(sep) == at;
        const QChar other = sep == u',' ? u'.' : u',';
        // With both signs present, the last one marks decimals if it occurs once: "1.234,56" is
        // 1234.56. With one kind, a repeat or exactly three digits behind it means thousands:
        // "1,234" is 1234, but "12,5" is 12.5.
        const bool thousands = figure.contains(other) ? !once : (!once || after == 3);
        if (!thousands) {
            fraction = figure.mid(at + 1);
            // More than four decimals, or a space among them as in "1,2 3", make the text no
            // figure.
            if (after < 1 || after > 4 || !allDigits(fraction))
                return std::nullopt;
            integerPart = figure.left(at);
            out.decimalSeparator = QString(sep);
            out.decimals = int(after);
        }
    }
    // The first sign that is not a digit stands for all groups; format() writes that one
    // everywhere.
    for (QChar c : integerPart) {
        if (c < u'0' || c > u'9') {
            out.thousandsSeparator = QString(c);
            break;
        }
    }
    QString number;
    for (QChar c : integerPart)
        if (c >= u'0' && c <= u'9')
            number += c;
    if (number.isEmpty())
        return std::nullopt;
    if (out.decimals > 0)
        number += u'.' + fraction;
    bool ok = false;
    out.value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    out.prefix = match.captured(1);
    out.suffix = match.captured(3);
    out.valid = true;
    return out;
}

QString ZvStatNumber::format(double x) const
{
    // Rounding comes before grouping, so 999.6 without decimals becomes "1000" and is grouped as
    // "1 000".
    const QString fixed = QString::number(std::abs(x), 'f', decimals);
    const qsizetype point = fixed.indexOf(u'.');
    const QString integer = point < 0 ? fixed : fixed.left(point);
    const QString fractionDigits = point < 0 ? QString() : fixed.mid(point + 1);
    QString grouped;
    if (!thousandsSeparator.isEmpty() && integer.size() > 3) {
        for (qsizetype i = 0; i < integer.size(); ++i) {
            // A separator goes where a multiple of three digits remains: in "1234" before index 1,
            // as 4 - 1 = 3.
            if (i > 0 && (integer.size() - i) % 3 == 0)
                grouped += thousandsSeparator;
            grouped += integer.at(i);
        }
    } else {
        grouped = integer;
    }
    QString out = prefix + grouped;
    if (decimals > 0)
        out += decimalSeparator + fractionDigits;
    return out + suffix;
}

int ZvStatLayout::perLine(qreal width, qreal minimumColumnWidth, int count)
{
    // The negated comparison also catches a minimum that is NaN.
    if (count < 1 || !std::isfinite(width) || !(minimumColumnWidth > 0))
        return 1;
    const double n = std::floor(width / minimumColumnWidth);
    // Clamped as a double first, since a tiny minimum could give a quotient too large for int. A
    // width of 700 with a minimum of 200 gives 3, or 2 for two cells.
    return int(std::clamp(n, 1.0, double(count)));
}

ZvGradient ZvStatLayout::statGradient()
{
    ZvGradient gradient;
    gradient.colors = { QColor::fromRgba(0xFF312E81), QColor::fromRgba(0xFF4F46E5), QColor::fromRgba(0xFF7C3AED) };
    gradient.stops = { 0.0, 0.55, 1.0 };
    return gradient;
}

int ZvStatLayout::lineCount(qreal width, qreal minimumColumnWidth, int count)
{
    if (count < 1)
        return 0;
    const int n = perLine(width, minimumColumnWidth, count);
    return (count + n - 1) / n;
}

int ZvStatLayout::cellsOnLine(qreal width, qreal minimumColumnWidth, int count, int line)
{
    const int n = perLine(width, minimumColumnWidth, count);
    return std::clamp(count - line * n, 0, n);
}

ZvStatNumber ZvStatNumbers::tryParse(const QString& text)
{
    return ZvStatNumber::tryParse(text).value_or(ZvStatNumber {});
}

QString ZvStatNumbers::frame(const QString& text, double value)
{
    const std::optional<ZvStatNumber> number = ZvStatNumber::tryParse(text);
    // Returning the text itself ends the count on exactly what was given. The figure compared with
    // is unsigned: "-5" is reached at 5.
    if (!number || std::abs(value - number->value) < 1e-9)
        return text;
    return number->format(value);
}

#include "moc_zv_stat_number.cpp"
