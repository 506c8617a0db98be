#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

/** The own account the generated lines add to the first demo shop (beside its two synchronised accounts). */
[[nodiscard]] QJsonObject generatedThirdBankAccount();

/**
 * A year of bank lines (to `today`) on the first demo shop's three own accounts, built from the date alone so that every
 * run gives the same ones: payments in and out with structured and free communications, a few covered by credits, payment
 * plans or offsets, and transfers between the own accounts with both legs (a few with one leg only): enough lines for the
 * bank page's page cap of 5,000. Ids from `firstId` on.
 */
[[nodiscard]] QJsonArray generatedBankLines(const QDate& today, qint64 firstId = 100001);
