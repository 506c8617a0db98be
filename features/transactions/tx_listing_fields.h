#pragma once

#include "data/models/transaction.h"

#include <QString>

#include <optional>

/** What the transactions pages read of one row beyond its record: its origin, quick reason, amount, contact and deletability. */
struct TxListingFields {
    bool isBankSync = false;
    bool isStripe = false;
    bool isMollie = false;
    std::optional<QString> justification;
    double absAmount = 0.0;
    /** The trimmed customer name; none when empty, or when a row without document repeats its reason as the name. */
    std::optional<QString> contactName;
    /** False for a bank, Stripe or Mollie row, and for one tied to a bank line, a VAT declaration or a payment plan. */
    bool canDelete = true;

    [[nodiscard]] static TxListingFields of(const Transaction& transaction);
};

/** The display label of a source: "Sync bancaire", "Stripe", "Mollie", "Livre de caisse", "Peppol", "Clever", else "Interne". */
[[nodiscard]] QString opsSourceLabel(const std::optional<QString>& source);
/** The signed amount every sum, sort, colour, filter and export reads: a purchase marker turns a positive amount negative. */
[[nodiscard]] double opsTxSigned(const Transaction& transaction);
/** A negative row tied to a document: its document is a purchase. */
[[nodiscard]] bool opsTxIsPurchase(const Transaction& transaction);
/** Whether a row's source belongs to a source key ("internal" takes manual entries and the cash book, "bank_sync" "bank"). */
[[nodiscard]] bool txSourceMatches(const std::optional<QString>& source, const QString& key);
