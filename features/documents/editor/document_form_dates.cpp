/*
 * Stateless date rules in which an invalid date gives no term, an invalid due date, false or an
 * empty string, so callers need not check first.
 */
#include "features/documents/editor/document_form_dates.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace DocumentFormDates {

std::optional<int> termFor(QDate issue, QDate due)
{
    if (!issue.isValid() || !due.isValid())
        return std::nullopt;
    const qint64 days = issue.daysTo(due);
    // A due day before the issue day gives a negative count, which matches no term; 14 days gives
    // 14, while 16 gives nothing.
    if (std::find(std::begin(kTerms), std::end(kTerms), days) == std::end(kTerms))
        return std::nullopt;
    return int(days);
}

QDate dueFor(QDate issue, int days)
{
    return issue.addDays(days);
}

bool dueBeforeIssue(QDate issue, std::optional<QDate> due)
{
    return due && due->isValid() && issue.isValid() && *due < issue;
}

QString apiDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

} // namespace DocumentFormDates
