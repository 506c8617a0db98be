/*
 * Declares the value record that carries the paging position and the balances of a transactions
 * listing, with conversions from and to JSON.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** The paging block of the transactions listing with the shop's cash, bank and treasury totals. */
struct TransactionsMeta {
    Q_GADGET
    Q_PROPERTY(qint64 currentPage MEMBER currentPage)
    Q_PROPERTY(qint64 lastPage MEMBER lastPage)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(double cashBalance MEMBER cashBalance)
    ZV_NULLABLE_PROPERTY(bankBalanceTotal)
    Q_PROPERTY(double treasuryTotal MEMBER treasuryTotal)

public:
    /* Pages count from 1; the defaults describe a listing with a single page. */
    qint64 currentPage = 1;
    qint64 lastPage = 1;
    qint64 total = 0;
    double cashBalance = 0.0;
    /* Empty means that no bank total is known, which differs from a total of 0. */
    std::optional<double> bankBalanceTotal;
    double treasuryTotal = 0.0;

    [[nodiscard]] static TransactionsMeta fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
