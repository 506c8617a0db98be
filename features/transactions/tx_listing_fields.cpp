/*
 * Derives from a transaction the facts its record doesn't state directly: origin, sign, display
 * contact, and whether it may be deleted or belongs to a purchase. The signed amount is the base
 * of the purchase test, so a change to its markers also changes which document page a row leads
 * to. Source comparisons ignore case, and an unknown or missing source is labelled as internal.
 */
#include "tx_listing_fields.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString txNormalisedSource(const std::optional<QString>& source)
{
    // "Bank-Sync" and "bank_sync" both become "bank_sync"; a missing source becomes an empty text.
    return source.value_or(QString()).toLower().replace(u'-', u'_');
}

bool txFilled(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

TxListingFields TxListingFields::of(const Transaction& transaction)
{
    TxListingFields out;
    const QString lower = transaction.source.value_or(QString()).toLower();
    out.isBankSync = txNormalisedSource(transaction.source) == "bank_sync"_L1;
    out.isStripe = lower == "stripe"_L1;
    out.isMollie = lower == "mollie"_L1;
    const QJsonValue justification = transaction.raw.value(u"justification"_s);
    // A missing key and an explicit JSON null both leave the justification empty.
    if (!justification.isUndefined() && !justification.isNull())
        out.justification = asTextOrNull(justification);
    out.absAmount = std::abs(transaction.amountPaid) + 0.0; // + 0.0 turns -0 into 0
    const QString name = transaction.customerName.value_or(QString()).trimmed();
    // Without a document, the name "Loyer" beside the reason "Loyer" is dropped; with a document
    // it is kept. Both sides are trimmed before they are compared.
    if (!name.isEmpty() && !(!transaction.documentId && name == transaction.reason.value_or(QString()).trimmed()))
        out.contactName = name;
    out.canDelete = !out.isBankSync && !out.isStripe && !out.isMollie && !transaction.bankTransactionId && !txFilled(transaction.vatDeclarationLabel)
        && !txFilled(transaction.paymentPlanReference);
    return out;
}

QString opsSourceLabel(const std::optional<QString>& source)
{
    const QString s = source.value_or(QString()).toLower();
    if (s == "bank_sync"_L1 || s == "bank-sync"_L1 || s == "bank"_L1)
        return zvTr(u"Sync bancaire"_s);
    if (s == "stripe"_L1)
        return zvTr(u"Stripe"_s);
    if (s == "mollie"_L1)
        return zvTr(u"Mollie"_s);
    if (s == "cash_book"_L1)
        return zvTr(u"Livre de caisse"_s);
    if (s == "peppol"_L1)
        return zvTr(u"Peppol"_s);
    if (s == "clever"_L1 || s == "clever_finance"_L1)
        return zvTr(u"Clever"_s);
    return zvTr(u"Interne"_s);
}

double opsTxSigned(const Transaction& transaction)
{
    // An amount that is already negative is returned untouched; the purchase markers below matter
    // only for zero or positive ones.
    const double s = transaction.signedAmount();
    if (s < 0)
        return s;
    const QJsonValue supplierId = transaction.raw.value(u"supplier_id"_s);
    // One marker is enough: a document number starting with "A" in either case, a supplier party,
    // or a supplier id that isn't null. A paid amount of 120 on document "a17" gives -120.
    if (transaction.documentNumber.value_or(QString()).toUpper().startsWith(u'A') || transaction.raw.value(u"party_kind"_s).toString() == "supplier"_L1
        || (!supplierId.isUndefined() && !supplierId.isNull()))
        return -std::abs(transaction.amountPaid);
    return s;
}

bool opsTxIsPurchase(const Transaction& transaction)
{
    // The sign alone isn't enough, since an expense without a document has no purchase to open.
    return opsTxSigned(transaction) < 0 && (transaction.documentId || txFilled(transaction.documentNumber));
}

bool txSourceMatches(const std::optional<QString>& source, const QString& key)
{
    // A missing source counts as internal, and so does an empty one through the isEmpty test. For
    // other keys the normalised source must equal the key.
    const QString s = source ? txNormalisedSource(source) : u"internal"_s;
    if (key == "internal"_L1)
        return s == "internal"_L1 || s == "manual"_L1 || s == "cash_book"_L1 || s.isEmpty();
    if (key == "bank_sync"_L1)
        return s == "bank_sync"_L1 || s == "bank"_L1;
    return s == key;
}
