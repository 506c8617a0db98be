#pragma once

#include "data/models/bank_sync_status.h"
#include "data/models/transaction.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/** A colour written as hexadecimal text ("#abc", " AABBCC "): none for anything but 3 or 6 hexadecimal digits. */
[[nodiscard]] std::optional<QColor> txHexColor(const std::optional<QString>& text);
/** An IBAN without its blanks, in upper case, in groups of four; "" for none. */
[[nodiscard]] QString txFormatIban(const std::optional<QString>& text);

/**
 * How a bank logo chip draws: { url (absolute, "" without a logo), svg, dark (a known colour below 0.7 luminance),
 * fill (the colour, #F3F4F6 without one), iconColor (of the building-columns fallback without a logo) }.
 */
[[nodiscard]] QVariantMap txBankChip(const std::optional<QString>& background, const std::optional<QString>& logo);

/**
 * The "Type de paiement" cell of a row: { kind: "none" | "bank" | "card" | "type", … }. A bank names the account
 * whose IBAN ends with the row's last four characters (grouped), else "•••• " and those four; a card its icon, colour
 * and "Brand •••• 1234"; a payment type its image or icon and name.
 */
[[nodiscard]] QVariantMap txPaymentTypeCell(const Transaction& row, const QList<BankAccount>& accounts);

/** The source badge of a row: { icon, regular, background, foreground, tooltip }. */
[[nodiscard]] QVariantMap txSourceBadge(const Transaction& row);

/**
 * The treasury badges of the listing's header, in order: one per account with a balance, the total, then the cash
 * balance when given. Each { kind: "account" | "total" | "cash", label, value ("—" for a total not read), tooltip, … }; an account's also its
 * chip and index in `accounts`.
 */
[[nodiscard]] QVariantList txTreasuryBadges(const QList<BankAccount>& accounts, std::optional<double> total, std::optional<double> cash);
