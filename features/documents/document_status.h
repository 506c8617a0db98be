#pragma once

#include "documents_common.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

struct DocumentSummary;

/** One status key of the documents list, with its French label and pill colour. */
struct StatusPill {
    const char16_t* key;
    const char16_t* label;
    QRgb color;
};

/** The display status of the list rows and the status key table the filters and chips use. */
namespace DocumentStatus {

/** The 12 status keys of the list, in order. */
[[nodiscard]] const QList<StatusPill>& statusPills();
/** The French label of a key (untranslated), or the key itself. */
[[nodiscard]] QString statusPillLabel(const QString& key);
/** The status key of a status text: trimmed, lower-cased and mapped ("Payé" → "paid"). */
[[nodiscard]] QString slugFromLabel(const QString& text);
/** An opaque colour from a "#abc", "#aabbcc" or "aarrggbb" text; none when it is no hexadecimal number. */
[[nodiscard]] std::optional<QColor> hexColor(const std::optional<QString>& text);
/** "#,##0.00" in fr_BE with plain spaces. */
[[nodiscard]] QString fmtDecimal(double value);
/** The display status of a list row. */
[[nodiscard]] DocStatus statusOfSummary(const DocumentSummary& row);

} // namespace DocumentStatus
