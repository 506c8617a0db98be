#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <qcorotask.h>

#include <optional>

/** What the mark-paid form confirmed: the paid amount and the payment date. */
struct ScheduleMarkPaidResult {
    double amount = 0.0;
    QDateTime date;
};

/**
 * Opens the small modal "Marquer comme payé" with the subtitle, holding the mark-paid form on the suggested
 * amount and, when given, the extra component (a qrc URL) under its fields. The confirmed pair, or nothing
 * when the modal closes any other way.
 */
QCoro::Task<std::optional<ScheduleMarkPaidResult>> showSchedMarkPaid(double amount, QString subtitle, QUrl extra = QUrl());

/** The pair a closed mark-paid form gives ({ amount, date }), or nothing for anything else. */
[[nodiscard]] std::optional<ScheduleMarkPaidResult> schedMarkPaidResultOf(const QVariant& closed);
