#include "party_show_formats.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace PartyShowFormats {

QString money(double amount)
{
    static const QLocale locale(u"fr_BE"_s);
    return locale.toCurrencyString(amount, u"€"_s, 2);
}

QString date(const std::optional<QDateTime>& moment)
{
    if (!moment || !moment->isValid())
        return {};
    return moment->date().toString(u"dd-MM-yyyy"_s);
}

QString monthKey(const QString& key)
{
    return key;
}

QString phoneCountry(const QString& phone, const QString& fallback)
{
    Q_UNUSED(phone);
    return fallback.isEmpty() ? u"be"_s : fallback.toLower();
}

} // namespace PartyShowFormats
