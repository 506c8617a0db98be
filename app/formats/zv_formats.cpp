/*
 * Formats amounts, numbers and dates for display along separate paths. Amounts go through grouped,
 * which uses a fixed Belgian French locale whatever the interface language. Plain numbers and
 * percentages go through Decimal and opsFixed, while most date texts are left to the ops helpers.
 */
#include "zv_formats.h"

#include "core/decimal.h"
#include "core/zv_i18n.h"
#include "ui/components/format/ops_format.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QLocale& belgianFrench()
{
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    return locale;
}

QString grouped(double value, int decimals)
{
    // The locale may group thousands with a no-break space, so the result is normalised to plain
    // spaces.
    return ZvFormats::spaces(belgianFrench().toString(value, 'f', decimals));
}

} // namespace

namespace ZvFormats {

QString spaces(QString text)
{
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

QString moneyDigits(double value, int decimals)
{
    return grouped(value, decimals);
}

QString money(double value, const QString& symbol)
{
    return grouped(value, 2) + u' ' + symbol;
}

QString moneyInt(double value, const QString& symbol)
{
    return grouped(value, 0) + u' ' + symbol;
}

QString number(double value, int decimals)
{
    // NaN and infinities are shown as zero.
    if (!std::isfinite(value))
        value = 0;
    // A count of 3 or -1 also gives two decimals; a failed conversion falls back to a default
    // Decimal.
    return opsFixed(Decimal::fromDouble(value).value_or(Decimal()), decimals == 0 || decimals == 1 ? decimals : 2);
}

QString percent(double value)
{
    // The value is already a percentage and isn't multiplied: pass 12.5, not 0.125.
    return number(value, 1) + u'%';
}

QString dateSlash(const QDate& date)
{
    return opsDateSlash(date, OpsYear::FourDigits);
}

QString dateDash(const QDate& date)
{
    return opsDateDash(date, OpsYear::FourDigits);
}

QString dateShort(const QDate& date)
{
    if (!date.isValid())
        return {};
    return spaces(QLocale(ZvI18n::instance()->intlLocale()).toString(date, u"dd MMM yyyy"_s));
}

QString relative(const std::optional<QDateTime>& date)
{
    return relative(date, QDateTime::currentDateTime());
}

QString relative(const std::optional<QDateTime>& date, const QDateTime& now)
{
    // A minute of "à l'instant", and the date once the age passes 29 days.
    return date ? opsRelative(*date, now, OpsRelativeRules { .justNowSeconds = 60, .dateAfterMonth = true }) : QString();
}

} // namespace ZvFormats
