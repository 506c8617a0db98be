#include "zv_formats.h"

#include "core/i18n.h"
#include "core/zv_i18n.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QLocale& belgianFrench()
{
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    return locale;
}

QString grouped(double value, int decimals)
{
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
    return grouped(value, decimals == 0 || decimals == 1 ? decimals : 2);
}

QString percent(double value)
{
    return number(value, 1) + u'%';
}

QString dateSlash(const QDate& date)
{
    return date.isValid() ? date.toString(u"dd/MM/yyyy"_s) : QString();
}

QString dateDash(const QDate& date)
{
    return date.isValid() ? date.toString(u"dd-MM-yyyy"_s) : QString();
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
    if (!date || !date->isValid())
        return {};
    const qint64 minutes = date->msecsTo(now) / 60000;
    if (minutes < 1)
        return zvTr(u"à l'instant"_s);
    if (minutes < 60)
        return zvTr(u"il y a {inMinutes} min"_s, { { u"inMinutes"_s, minutes } });
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return zvTr(u"il y a {inHours} h"_s, { { u"inHours"_s, hours } });
    const qint64 days = hours / 24;
    if (days > 29)
        return dateSlash(date->toLocalTime().date());
    return zvTr(u"il y a {inDays} j"_s, { { u"inDays"_s, days } });
}

} // namespace ZvFormats
