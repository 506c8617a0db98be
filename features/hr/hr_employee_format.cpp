#include "hr_employee_format.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString hrFormatDigits(const QString& text, qsizetype limit)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
            if (digits.size() == limit)
                break;
        }
    }
    return digits;
}

} // namespace

namespace HrEmployeeFormat {

QString nationalNumber(const QString& text)
{
    const QString d = hrFormatDigits(text, 11);
    const qsizetype n = d.size();
    QString out = d.left(2);
    if (n > 2)
        out += u'.' + d.mid(2, 2);
    if (n > 4)
        out += u'.' + d.mid(4, 2);
    if (n > 6)
        out += u'-' + d.mid(6, 3);
    if (n > 9)
        out += u'.' + d.mid(9, 2);
    return out;
}

std::optional<int> ageFromNationalNumber(const QString& text, const QDate& today)
{
    const QString d = hrFormatDigits(text, 11);
    if (d.size() < 6)
        return std::nullopt;
    const int yy = d.left(2).toInt();
    const int month = d.mid(2, 2).toInt();
    const int day = d.mid(4, 2).toInt();
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    int birthYear = 1900 + yy;
    if (today.year() - 1900 - yy > 100)
        birthYear = 2000 + yy;
    int age = today.year() - birthYear;
    if (today.month() < month || (today.month() == month && today.day() < day))
        --age;
    if (age < 0 || age > 120)
        return std::nullopt;
    return age;
}

QString iban(const QString& text)
{
    QString out;
    int group = 0;
    for (const QChar raw : text.toUpper()) {
        if (!((raw >= u'A' && raw <= u'Z') || (raw >= u'0' && raw <= u'9')))
            continue;
        out.append(raw);
        if (++group == 4) {
            out.append(u' ');
            group = 0;
        }
    }
    return out.trimmed();
}

QString money(double amount, int decimals)
{
    const QString fixed = QString::number(amount, 'f', std::max(decimals, 0));
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString sign;
    if (integer.startsWith(u'-')) {
        sign = u"-"_s;
        integer.remove(0, 1);
    }
    QString grouped;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped.append(u'.');
        grouped.append(integer.at(i));
    }
    if (decimals <= 0 || point < 0)
        return sign + grouped;
    return sign + grouped + u',' + fixed.mid(point + 1);
}

QString number(std::optional<double> value, bool blankZero)
{
    if (!value || (blankZero && *value == 0.0))
        return QString();
    if (*value == std::round(*value) && std::abs(*value) < 1e15)
        return QString::number(qint64(std::round(*value)));
    return QString::number(*value, 'g', QLocale::FloatingPointShortest);
}

QString date(const std::optional<QDate>& value)
{
    if (!value || !value->isValid())
        return QString();
    return value->toString(u"dd/MM/yyyy"_s);
}

std::optional<double> decimal(const QString& text)
{
    QString normal = text.trimmed();
    normal.replace(u',', u'.');
    if (normal.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString cents(double amount)
{
    // Rounding amount × 100 in binary turns 2048.075 (stored as 2048.07499…) into 2048.07; the shortest decimal
    // writing of the amount is what the user sees, so the half cent is rounded up from that text.
    QString text = QString::number(std::abs(amount), 'g', QLocale::FloatingPointShortest);
    if (text.contains(u'e') || text.contains(u'E'))
        text = QString::number(std::abs(amount), 'f', 6);
    const qsizetype point = text.indexOf(u'.');
    QString integer = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    fraction = fraction.leftJustified(3, u'0');
    qint64 units = integer.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= u'5')
        ++units;
    const QString sign = amount < 0 && units != 0 ? u"-"_s : QString();
    return sign + QString::number(units / 100) + u'.' + QString::number(units % 100).rightJustified(2, u'0');
}

} // namespace HrEmployeeFormat
