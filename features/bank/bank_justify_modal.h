#pragma once

#include <QString>
#include <qcorotask.h>

#include <optional>

/** The subtitle of the justification modal: the label and, above 0, the amount, joined by " · "; empty when neither. */
[[nodiscard]] QString bankJustifySubtitle(const QString& label, double amount);

/**
 * Opens "Justifier la ligne" for one bank line on the tab of `mode` ("motif", "declaration" or "solde"; anything else
 * opens the reason tab). True when the user saved, absent otherwise.
 */
QCoro::Task<std::optional<bool>> showJustifyModal(
    double amount, bool incoming, QString label, std::optional<QString> justification, QString mode, qint64 lineId);
