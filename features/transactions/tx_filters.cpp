/*
 * Holds the logic of the advanced filters: changing them, sending them to the backend, testing a
 * row locally and counting them. The query and the local test read the same fields, so a change to
 * one filter's meaning has to be made in both. "all", a blank contact and an empty optional each
 * mean that the filter is off.
 */
#include "tx_filters.h"

#include "tx_listing_fields.h"

#include <cmath>

using namespace Qt::StringLiterals;

TxFilters TxFilters::copyWith(const Changes& changes) const
{
    // An empty optional in the changes means "leave as it is", so it can't also mean "empty this
    // field"; the clear flags exist for that.
    TxFilters out = *this;
    if (changes.from)
        out.from = changes.from;
    if (changes.to)
        out.to = changes.to;
    if (changes.paymentTypeId)
        out.paymentTypeId = changes.paymentTypeId;
    if (changes.direction)
        out.direction = *changes.direction;
    if (changes.source)
        out.source = *changes.source;
    if (changes.contact)
        out.contact = *changes.contact;
    if (changes.document)
        out.document = *changes.document;
    if (changes.minAmount)
        out.minAmount = changes.minAmount;
    if (changes.maxAmount)
        out.maxAmount = changes.maxAmount;
    // The clears come after the assignments, which is what lets a flag win over a value.
    if (changes.clearFrom)
        out.from.reset();
    if (changes.clearTo)
        out.to.reset();
    if (changes.clearPaymentType)
        out.paymentTypeId.reset();
    if (changes.clearMin)
        out.minAmount.reset();
    if (changes.clearMax)
        out.maxAmount.reset();
    return out;
}

ApiQuery TxFilters::toQuery() const
{
    ApiQuery query;
    if (direction != "all"_L1) {
        query.insert(u"direction"_s, direction);
        // The same value goes out under both keys.
        query.insert(u"cash_direction"_s, direction);
    }
    if (source != "all"_L1)
        query.insert(u"source"_s, source);
    const QString name = contact.trimmed();
    if (!name.isEmpty())
        query.insert(u"contact"_s, name);
    if (document == "with"_L1)
        query.insert(u"has_document"_s, 1);
    else if (document == "without"_L1)
        query.insert(u"has_document"_s, 0);
    if (minAmount)
        query.insert(u"amount_min"_s, *minAmount);
    if (maxAmount)
        query.insert(u"amount_max"_s, *maxAmount);
    return query;
}

bool TxFilters::matches(const Transaction& transaction) const
{
    const double signedAmount = opsTxSigned(transaction);
    // Zero counts as incoming: it passes "in" and fails "out".
    if (direction == "in"_L1 && signedAmount < 0)
        return false;
    if (direction == "out"_L1 && signedAmount >= 0)
        return false;
    if (source != "all"_L1 && !txSourceMatches(transaction.source, source))
        return false;
    const QString name = contact.trimmed();
    if (!name.isEmpty() && !transaction.customerName.value_or(QString()).toLower().contains(name.toLower()))
        return false;
    if (document == "with"_L1 && !transaction.documentId)
        return false;
    if (document == "without"_L1 && transaction.documentId)
        return false;
    // The range applies to the size of the amount and includes its bounds: -50 passes a range of
    // 50 to 100.
    const double amount = std::abs(transaction.amountPaid);
    if ((minAmount && amount < *minAmount) || (maxAmount && amount > *maxAmount))
        return false;
    // A row without a payment type never equals a chosen one, so it is rejected.
    if (paymentTypeId && transaction.paymentTypeId != paymentTypeId)
        return false;
    return true;
}

int TxFilters::activeCount() const
{
    // Both ends of a range count once: a start date, an end date and direction "in" give 2.
    return int(from || to) + int(paymentTypeId.has_value()) + int(direction != "all"_L1) + int(source != "all"_L1) + int(!contact.trimmed().isEmpty())
        + int(document != "all"_L1) + int(minAmount || maxAmount);
}
