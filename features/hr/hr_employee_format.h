#pragma once

#include <QDate>
#include <QString>

#include <optional>

/** The text formats of the employee form: national number, age, IBAN, money, numbers and dates. */
namespace HrEmployeeFormat {

/** The digits of a national number (at most 11) in the shape "00.00.00-000.00", as far as they go. */
[[nodiscard]] QString nationalNumber(const QString& text);
/** The age told by the first six digits of a national number on `today`; none for a bad date or an age outside 0..120. */
[[nodiscard]] std::optional<int> ageFromNationalNumber(const QString& text, const QDate& today = QDate::currentDate());
/** Upper case, letters and digits only, in groups of four joined by single blanks. */
[[nodiscard]] QString iban(const QString& text);
/** "2.345,68": "." between groups of three digits, "," before the decimals. */
[[nodiscard]] QString money(double amount, int decimals = 2);
/** A number put into a field: empty for none (and for zero with blankZero), whole values without decimals. */
[[nodiscard]] QString number(std::optional<double> value, bool blankZero = false);
/** "05/03/2025"; empty for none. */
[[nodiscard]] QString date(const std::optional<QDate>& date);
/** A field's decimal: trimmed, "," read as "."; none when it is not a number. */
[[nodiscard]] std::optional<double> decimal(const QString& text);
/** The amount rounded to the cent on its decimal writing (2048.075 gives "2048.08"), with two decimals and a point. */
[[nodiscard]] QString cents(double amount);

} // namespace HrEmployeeFormat
