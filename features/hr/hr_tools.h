#pragma once

#include <QString>

#include <exception>

/** The wording of a failed call of the HR tools (payslip, prestations): the access cases, else the server's message. */
[[nodiscard]] QString hrToolsErrorText(const std::exception_ptr& failure);

/** A number in the HR page's French form: blanks between groups of three digits, "," before the decimals. */
[[nodiscard]] QString hrFrNumber(double value, int decimals);

/** A number of a field: empty for none, the whole digits for a whole value, else its shortest form with a point. */
[[nodiscard]] QString hrPlainNumber(double value);
