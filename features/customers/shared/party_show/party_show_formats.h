#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/** The Belgian display forms the detail pages use (amounts, dates, month labels). */
namespace PartyShowFormats {
[[nodiscard]] QString money(double amount);
[[nodiscard]] QString date(const std::optional<QDateTime>& moment);
[[nodiscard]] QString monthKey(const QString& key);
} // namespace PartyShowFormats
