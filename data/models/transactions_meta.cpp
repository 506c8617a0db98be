/*
 * Maps the paging and balance figures of a transactions listing from JSON to a record and back
 * under the same keys.
 */
#include "data/models/transactions_meta.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

TransactionsMeta TransactionsMeta::fromJson(const QJsonObject& json)
{
    TransactionsMeta out;
    // Page numbers fall back to 1, not 0, so an answer without paging reads as a single page.
    out.currentPage = asInt(json.value("current_page"_L1), 1);
    out.lastPage = asInt(json.value("last_page"_L1), 1);
    out.total = asInt(json.value("total"_L1));
    out.cashBalance = asDouble(json.value("cash_balance"_L1));
    // Unlike the other two balances, this one keeps "no value" apart from 0, and toJson writes it
    // as null.
    out.bankBalanceTotal = asDoubleOrNull(json.value("bank_balance_total"_L1));
    out.treasuryTotal = asDouble(json.value("treasury_total"_L1));
    return out;
}

QJsonObject TransactionsMeta::toJson() const
{
    return QJsonObject {
        { u"current_page"_s, currentPage },
        { u"last_page"_s, lastPage },
        { u"total"_s, total },
        { u"cash_balance"_s, cashBalance },
        { u"bank_balance_total"_s, orNull(bankBalanceTotal) },
        { u"treasury_total"_s, treasuryTotal },
    };
}

#include "moc_transactions_meta.cpp"
