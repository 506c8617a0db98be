#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

/**
 * The display formats of the dashboard tiles, the notifications panel and the lists: amounts in
 * the Belgian French digits (plain spaces between the thousands, a decimal comma) with the
 * currency sign behind, other numbers in the interface language's digits (opsFixed), day-first
 * dates and short "il y a …" ages.
 */
namespace ZvFormats {

/** An amount's digits as money writes them, without the symbol: 0.4269 with three decimals gives "0,427". */
[[nodiscard]] QString moneyDigits(double value, int decimals);
/** Two decimals and the symbol behind: 1234.5 gives "1 234,50 €". */
[[nodiscard]] QString money(double value, const QString& symbol = QStringLiteral("€"));
/** Rounded to a whole number and the symbol behind: "1 235 €". */
[[nodiscard]] QString moneyInt(double value, const QString& symbol = QStringLiteral("€"));
/** No decimals for 0, one for 1, two for any other count; in the interface language's digits. */
[[nodiscard]] QString number(double value, int decimals = 2);
/** One decimal and "%" right behind: "12,5%" ("12.5%" in English). */
[[nodiscard]] QString percent(double value);
/** "05/03/2024"; an invalid date gives the empty text. */
[[nodiscard]] QString dateSlash(const QDate& date);
/** "05-03-2024"; an invalid date gives the empty text. */
[[nodiscard]] QString dateDash(const QDate& date);
/** Day, abbreviated month and year in the interface language: "05 mars 2024". */
[[nodiscard]] QString dateShort(const QDate& date);
/** How long ago, in local time: "à l'instant", "il y a 5 min", "il y a 3 h", "il y a 2 j", past 29 days the date (translated). */
[[nodiscard]] QString relative(const std::optional<QDateTime>& date);
[[nodiscard]] QString relative(const std::optional<QDateTime>& date, const QDateTime& now);
/** Every narrow no-break space, then every no-break space, as a plain space. */
[[nodiscard]] QString spaces(QString text);

} // namespace ZvFormats
