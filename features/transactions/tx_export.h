#pragma once

#include "data/models/transaction.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <qcorotask.h>

#include <optional>

class PageContext;

/**
 * The listing's CSV: a header line then one line per row, every cell quoted (inner quotes doubled), ";" between
 * cells, each line ended by "\n"; texts that come from outside are guarded against being run as formulas.
 */
[[nodiscard]] QString txCsv(const QList<Transaction>& rows);
/** "transactions_" + the day as year-month-day + ".csv". */
[[nodiscard]] QString txCsvFileName(const QDate& day);

/**
 * "Relevé des transactions (PDF)": the signed-in user's address, shown and not editable, with a note naming the web
 * front end's host for another address, opened through the context. The trimmed address on "Envoyer", none when cancelled or
 * closed (or without a context).
 */
QCoro::Task<std::optional<QString>> showExportEmailModal(QPointer<PageContext> context, std::optional<QString> email, QString webHost);
