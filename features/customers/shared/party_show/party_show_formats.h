#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/** The Belgian display forms the detail pages use (amounts, dates, month labels). */
namespace PartyShowFormats {
[[nodiscard]] QString money(double amount);
[[nodiscard]] QString date(const std::optional<QDateTime>& moment);
[[nodiscard]] QString monthKey(const QString& key);
/** The lower-case country of a phone number by its dial prefix, else the fallback's, else "be". */
[[nodiscard]] QString phoneCountry(const QString& phone, const QString& fallback);
} // namespace PartyShowFormats
