#pragma once

#include <QDate>

#include <optional>

/** The calendar rules of the editor's header: the payment term between an issue and a due date, and the due date a
 *  term gives. Days are calendar days (QDate), so a term that spans a daylight-saving change still lands on the right day. */
namespace DocumentFormDates {

/** The terms the "Conditions" select offers, in days. */
inline constexpr int kTerms[] = { 0, 7, 14, 15, 30, 45, 60, 90 };

/** The whole days from the issue day to the due day when that is one of the listed terms; nothing for a custom date. */
[[nodiscard]] std::optional<int> termFor(QDate issue, QDate due);
/** The issue day plus `days` calendar days. */
[[nodiscard]] QDate dueFor(QDate issue, int days);
/** Whether the due day falls before the issue day (the same day passes). */
[[nodiscard]] bool dueBeforeIssue(QDate issue, std::optional<QDate> due);
/** The date as the backend takes it: "yyyy-MM-dd". */
[[nodiscard]] QString apiDate(QDate date);

} // namespace DocumentFormDates
