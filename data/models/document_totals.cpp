/*
 * Reads a document's five amounts, some of them under alternative key names, and writes them back
 * under one fixed set of keys.
 */
#include "data/models/document_totals.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

DocumentTotals DocumentTotals::fromJson(const QJsonObject& json)
{
    DocumentTotals out;
    out.totalHt = asDouble(firstOf(json, { "total_ht"_L1, "amount"_L1 }));
    out.totalTax = asDouble(firstOf(json, { "total_tax"_L1, "amount_tax"_L1 }));
    // Three names are accepted: { "total_due": 121 } gives a total of 121.
    out.total = asDouble(firstOf(json, { "total"_L1, "amount_ttc"_L1, "total_due"_L1 }));
    out.totalPaid = asDouble(json.value("total_paid"_L1));
    // Taken as sent, not computed as total minus paid.
    out.remaining = asDouble(json.value("remaining"_L1));
    return out;
}

QJsonObject DocumentTotals::toJson() const
{
    return QJsonObject {
        { u"total_ht"_s, totalHt },
        { u"total_tax"_s, totalTax },
        { u"total"_s, total },
        { u"total_paid"_s, totalPaid },
        { u"remaining"_s, remaining },
    };
}

#include "moc_document_totals.cpp"
