/*
 * Turns amounts, moments and month keys into display text through the shared formatters; an absent
 * or invalid moment gives an empty string, so callers choose their own placeholder.
 */
#include "party_show_formats.h"
#include "contacts_format.h"

namespace PartyShowFormats {

QString money(double amount)
{
    return formatMoneyBe(amount);
}

QString date(const std::optional<QDateTime>& moment)
{
    if (!moment || !moment->isValid())
        return {};
    return formatDateBe(moment->date());
}

QString monthKey(const QString& key)
{
    return formatMonthKey(key);
}

QString phoneCountry(const QString& phone, const QString& fallback)
{
    return ::phoneCountry(phone, fallback.isEmpty() ? std::nullopt : std::optional<QString>(fallback));
}

} // namespace PartyShowFormats
