#pragma once

#include "core/api_query.h"
#include "data/models/transaction.h"

#include <QDate>
#include <QString>

#include <optional>

/** The advanced filters of the transactions listing: a period, a payment type, a direction, a source, a contact, a document and an amount range. */
struct TxFilters {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<qint64> paymentTypeId;
    QString direction = QStringLiteral("all"); // "all", "in", "out"
    QString source = QStringLiteral("all"); // "all", "internal", "bank_sync", "stripe", "mollie"
    QString contact; // as typed
    QString document = QStringLiteral("all"); // "all", "with", "without"
    std::optional<double> minAmount;
    std::optional<double> maxAmount;

    /** What copyWith changes: a given value replaces its field, a clear flag empties it and wins over a value. */
    struct Changes {
        std::optional<QDate> from;
        std::optional<QDate> to;
        std::optional<qint64> paymentTypeId;
        std::optional<QString> direction;
        std::optional<QString> source;
        std::optional<QString> contact;
        std::optional<QString> document;
        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        bool clearFrom = false;
        bool clearTo = false;
        bool clearPaymentType = false;
        bool clearMin = false;
        bool clearMax = false;
    };

    [[nodiscard]] TxFilters copyWith(const Changes& changes) const;
    /** The query entries of the listing (never the period nor the payment type, which the listing sends itself). */
    [[nodiscard]] ApiQuery toQuery() const;
    /** Whether a row passes every filter held here but the period (the backend limits the rows to it). */
    [[nodiscard]] bool matches(const Transaction& transaction) const;
    /** The number of active groups: period, payment type, direction, source, contact, document, amount range. */
    [[nodiscard]] int activeCount() const;

    friend bool operator==(const TxFilters&, const TxFilters&) = default;
};
