#pragma once

// Small readers and writers that the routes files share: the backend's time stamps, amounts in cents,
// lenient numbers and ids of a request body, and the {"success", "message"} answer of an action.

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/** The current UTC time as the backend stamps its records: ISO 8601 with microseconds ("2026-03-01T09:30:00.123000Z"). */
[[nodiscard]] QString nowUtc();
/** The current UTC time in one of Qt's ISO forms (Qt::ISODate to the second, Qt::ISODateWithMs to the millisecond). */
[[nodiscard]] QString nowUtc(Qt::DateFormat format);
/** Today's local date as "yyyy-MM-dd". */
[[nodiscard]] QString todayIso();

/** An amount rounded to the cent. */
[[nodiscard]] double roundCents(double amount);
/**
 * The bank balance of a shop's synchronisation state: the sum of its accounts' balances, overdrawn ones included,
 * rounded to the cent; none when no account has a balance.
 */
[[nodiscard]] std::optional<double> accountsBalance(const QJsonObject& bankState);

/** A whole number from a JSON number or a decimal text (spaces around it allowed); none when it is neither. */
[[nodiscard]] std::optional<qint64> integerOf(const QJsonValue& value);
/** integerOf, 0 when there is none: ids that a body sends as numbers or texts. */
[[nodiscard]] qint64 intOf(const QJsonValue& value);
/** A finite number from a JSON number or a decimal text ("12,5" as well as "12.5"); none when it is neither. */
[[nodiscard]] std::optional<double> numberOf(const QJsonValue& value);
/** The day of a "yyyy-MM-dd" text, or of the date part of a "yyyy-MM-ddTHH:mm:ss…" one; invalid otherwise. */
[[nodiscard]] QDate dayOf(const QJsonValue& value);

/** What a document's lines and payments come to, each rounded to the cent. */
struct DocumentAmounts {
    double totalHt = 0.0;
    double totalTax = 0.0;
    double total = 0.0; // totalHt + totalTax
    double totalPaid = 0.0; // the "amount_paid" of its "transactions"
    double remaining = 0.0; // total - totalPaid
};
/** A line's amount excluding VAT: quantity (1 when absent) × price ("sale_price", else "unit_price") less its discount in percent. */
[[nodiscard]] double lineSubtotal(const QJsonObject& line);
/** The amounts of a document from its "items" and "transactions"; the VAT is rounded line by line. */
[[nodiscard]] DocumentAmounts documentAmounts(const QJsonObject& document);

/** The objects of a JSON array (a value that is not an object gives an empty one). */
[[nodiscard]] QList<QJsonObject> objectsOf(const QJsonArray& array);
/** A list of objects as a JSON array. */
[[nodiscard]] QJsonArray arrayOf(const QList<QJsonObject>& objects);

/** The answer of an action done: {"success": true, "message": message} with the keys of `extra`. */
[[nodiscard]] QJsonObject ack(const QString& message, QJsonObject extra = {});
/** The answer of an action refused without an error status: {"success": false, "message": message}. */
[[nodiscard]] QJsonObject nack(const QString& message);
