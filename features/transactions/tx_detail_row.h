#pragma once

#include "data/models/transaction.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <qcorotask.h>

class PageContext;

/** One line of the transaction detail: a label and its value text. */
struct TxDetailRow {
    QString label;
    QString value;

    bool operator==(const TxDetailRow&) const = default;
};

/**
 * The lines of the transaction detail, in order: "Date", "Montant", "Type de paiement" and "Source" always, then the
 * reason, contact, bank, IBAN tail, card, author, VAT declaration and payment plan when they are not empty.
 */
[[nodiscard]] QList<TxDetailRow> txDetailRows(const Transaction& transaction);

/**
 * The read-only detail of one transaction; its "Voir le document" link closes it and goes to the document's page
 * (a purchase's or a sale's) through the context, which opens it (nothing without one). Completes when it closes.
 */
QCoro::Task<> showTransactionDetailModal(QPointer<PageContext> context, Transaction transaction);
