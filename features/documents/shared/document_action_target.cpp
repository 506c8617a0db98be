/*
 * Flattens a list row, a trashed row or a full record into one DocumentActionTarget, then decides
 * from that value alone which actions the document allows. The three factories fill different sets
 * of fields, and whatever a factory leaves out keeps its default from the header. The can… methods
 * combine the status slug, the amounts and the Peppol fields. DocumentPeppolUi::of reads the same
 * value to choose the Peppol state, its text and its colour.
 */
#include "document_action_target.h"

#include "core/i18n.h"
#include "data/models/document_detail.h"
#include "data/models/document_summary.h"
#include "data/models/json_helpers.h"
#include "data/models/trashed_document.h"
#include "features/documents/shared/document_status.h"
#include "features/documents/shared/documents_common.h"

using namespace Qt::StringLiterals;

namespace {

// Turns an empty text into an absent one, so that the file address lookups below move on to their
// next candidate.
std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// The fallback type applies only when neither the slug nor the id resolves to a type.
DocumentTypeMeta typeOf(std::optional<QString> slug, std::optional<qint64> typeId, const DocumentTypeMeta& fallback)
{
    return DocumentTypeMeta::bySlugOrId(std::move(slug), typeId).value_or(fallback);
}

bool isInvoiceStatusFinal(const QString& slug, std::initializer_list<QLatin1StringView> finals)
{
    for (const QLatin1StringView final : finals)
        if (slug == final)
            return true;
    return false;
}

} // namespace

DocumentActionTarget DocumentActionTarget::fromSummary(const DocumentSummary& row, const DocumentTypeMeta& fallback)
{
    DocumentActionTarget target;
    target.id = row.id;
    target.number = row.documentNumber;
    target.type = typeOf(row.typeSlug, row.documentTypeId, fallback);
    target.token = row.token;
    target.shopId = row.shopId;
    target.total = row.total;
    // The row gives no paid amount here, so it is derived: a total of 121 with 21 remaining gives
    // 100 paid.
    target.paid = row.total - row.remaining;
    target.remaining = row.remaining;
    target.date = row.date;
    target.dueDate = row.dueDate;
    target.canEdit = row.canEdit;
    target.canDelete = row.canDelete;
    target.deleteLockReason = row.deleteLockReason;
    target.partyName = row.partyName();
    // An id is enough, so a row whose party has no name still counts as having one.
    target.hasParty = row.customerId.has_value() || row.supplierId.has_value() || !row.partyName().isEmpty();
    target.fileUrl = nonEmpty(row.files.viewUrl);
    if (!target.fileUrl)
        target.fileUrl = nonEmpty(row.files.originalUrl);
    target.peppolEnabled = row.peppol.enabled;
    target.peppolState = row.peppol.state;
    // Any one trace of a sending is enough: the activity flag, the invoice id or the Peppol
    // document id.
    target.peppolSent = row.activity.peppolSent || row.peppolInvoiceId.has_value() || row.peppol.peppolDocumentId.has_value();
    target.statusSlug = DocumentStatus::statusOfSummary(row).slug;
    target.paymentProvider = row.paymentProvider;
    target.pendingDuplicateReview = row.isPendingDuplicateReview;
    target.duplicateOfId = row.potentialDuplicateOf;
    return target;
}

DocumentActionTarget DocumentActionTarget::fromTrashed(const TrashedDocument& row, const DocumentTypeMeta& fallback)
{
    // Amounts paid and remaining stay 0, canEdit and canDelete stay false and the status slug
    // stays empty, so the trashed flag is what tells this target from a live one.
    DocumentActionTarget target;
    target.id = row.id;
    target.number = row.documentNumber;
    target.type = typeOf(row.typeSlug, row.documentTypeId, fallback);
    target.token = row.token;
    target.total = row.total;
    target.date = row.date;
    target.partyName = row.company && !row.company->isEmpty() ? row.company : row.customerName;
    target.hasParty = true;
    target.trashed = true;
    return target;
}

DocumentActionTarget DocumentActionTarget::fromDetail(const DocumentDetail& record, const DocumentTypeMeta& fallback, std::optional<qint64> shopId, QDate today)
{
    DocumentActionTarget target;
    const QJsonObject& raw = record.raw;
    target.id = record.id;
    target.number = record.documentNumber;
    target.type = typeOf(record.typeSlug, record.typeId, fallback);
    target.token = nonEmpty(asTextOrNull(raw.value("token"_L1)));
    // A shop id passed by the caller wins over the one in the record.
    target.shopId = shopId ? shopId : asIntOrNull(raw.value("shop_id"_L1));
    target.total = record.totals.total;
    target.paid = record.totals.totalPaid;
    target.remaining = record.totals.remaining;
    target.date = record.date;
    target.dueDate = record.dueDate;
    QString slug = DocumentsCommon::statusOfDetail(record, today).slug;
    // Lateness is not kept as a status, since overdue() works it out from the due date and the
    // remaining amount. This must come before the can_edit default below, which expects "created":
    // a late invoice would otherwise lose its editing.
    if (slug == "overdue"_L1)
        slug = u"created"_s;
    target.statusSlug = slug;
    const QJsonValue canEdit = raw.value("can_edit"_L1);
    // A missing, null, array or object can_edit says nothing usable, so the document is then
    // editable only while it is "created" and has no Peppol invoice id.
    if (canEdit.isBool() || canEdit.isDouble() || canEdit.isString())
        target.canEdit = asBool(canEdit, slug == "created"_L1 && !record.peppolInvoiceId);
    else
        target.canEdit = slug == "created"_L1 && !record.peppolInvoiceId;
    target.canDelete = record.canDelete;
    target.deleteLockReason = record.deleteLockReason;
    // The customer wins when the record has both parties.
    const std::optional<DocumentParty>& party = record.customer ? record.customer : record.supplier;
    if (party) {
        target.recipientEmail = party->email;
        target.partyName = party->company && !party->company->isEmpty() ? *party->company : party->name;
    }
    target.hasParty = record.customer.has_value() || record.supplier.has_value();
    // The preferred address comes first, then the view address, then the original file; an empty
    // one is passed over.
    target.fileUrl = nonEmpty(record.preferredFileUrl);
    if (!target.fileUrl)
        target.fileUrl = nonEmpty(record.files.viewUrl);
    if (!target.fileUrl)
        target.fileUrl = nonEmpty(record.files.originalUrl);
    target.peppolEnabled = record.peppol.enabled;
    target.peppolState = record.peppol.state;
    // Any non-empty state counts as sent here, even a failed one. DocumentPeppolUi::of and
    // sentViaPeppol therefore look at the state itself as well.
    target.peppolSent = record.peppolInvoiceId.has_value() || (record.peppol.state && !record.peppol.state->isEmpty());
    target.isSigned = record.isSigned;
    target.paymentProvider = asTextOrNull(raw.value("payment_provider"_L1));
    return target;
}

bool DocumentActionTarget::overdue(QDate today) const
{
    return DocumentsCommon::isOverdue(dueDate, remaining, today);
}

bool DocumentActionTarget::canCancel() const
{
    // A partly paid invoice can no longer be cancelled, though canMarkPaid still accepts it.
    return isInvoice() && !isInvoiceStatusFinal(statusSlug, { "paid"_L1, "partial_paid"_L1, "cancelled"_L1 });
}

bool DocumentActionTarget::canMarkPaid() const
{
    // The 0.009 margin absorbs rounding: 0.005 left on a total of 100 counts as settled. The test
    // on the total keeps an invoice of 0 markable, although nothing remains on it.
    return isInvoice() && !isInvoiceStatusFinal(statusSlug, { "paid"_L1, "cancelled"_L1 }) && !paidViaPeppol() && !(remaining <= 0.009 && total > 0);
}

bool DocumentActionTarget::paidViaPeppol() const
{
    // An absent state compares unequal to "paid", so it needs no test of its own.
    return peppolSent && peppolState == QLatin1String("paid");
}

bool DocumentActionTarget::canMarkSent() const
{
    return isInvoice() && !isInvoiceStatusFinal(statusSlug, { "sent"_L1, "paid"_L1, "partial_paid"_L1, "cancelled"_L1 }) && !sentViaPeppol();
}

bool DocumentActionTarget::sentViaPeppol() const
{
    if (!peppolSent)
        return false;
    const QString state = peppolState.value_or(QString());
    // Sent without a state counts as sent, while a state outside this list, such as "refused",
    // leaves the invoice open to being marked sent by hand.
    return state.isEmpty() || isInvoiceStatusFinal(state, { "sent"_L1, "accepted"_L1, "registered"_L1, "paid"_L1 });
}

// Type 6 converts into types 2 and 4, type 4 into type 2 only, and other types into nothing. A new
// target type also needs its name in conversionLabel, or it shows as "#" and its id.
QList<DocumentActionTarget::Conversion> DocumentActionTarget::conversions() const
{
    if (type.typeId == 6)
        return { { 2, conversionLabel(2), 0xF15C, true }, { 4, conversionLabel(4), 0xF07A, false } };
    if (type.typeId == 4)
        return { { 2, conversionLabel(2), 0xF15C, true } };
    return {};
}

QString DocumentActionTarget::conversionLabel(qint64 typeId)
{
    if (typeId == 2)
        return zvTr(u"Facture"_s);
    if (typeId == 4)
        return zvTr(u"Bon de commande"_s);
    return u"#"_s + QString::number(typeId);
}

DocumentPeppolUi DocumentPeppolUi::of(const DocumentActionTarget& target)
{
    const QString state = target.peppolState.value_or(QString()).toLower();
    // Failures are tested before peppolSent because both can hold: a detail record with the state
    // "refused" is also flagged as sent, and must show the error.
    if (state == "error"_L1 || state == "invalid"_L1 || state == "refused"_L1 || state == "failed"_L1)
        return { DocumentPeppolKind::error, zvTr(u"Erreur Peppol"_s), QColor(0xEF4444) };
    if (target.peppolSent)
        return { DocumentPeppolKind::sent, zvTr(u"Envoyé via Peppol"_s), QColor(0x6366F1) };
    const auto unavailable = [](const QString& reason) { return DocumentPeppolUi { DocumentPeppolKind::unavailable, reason, QColor(0xD1D5DB) }; };
    if (target.trashed)
        return unavailable(zvTr(u"Document dans la corbeille"_s));
    if (target.type.typeId == 7)
        return unavailable(zvTr(u"Les achats ne s'envoient pas via Peppol"_s));
    // The first obstacle found gives the reason shown, so a cancelled document without a party
    // reads as cancelled. Type 5 passes whatever its flow.
    if (target.type.flow() == "exit"_L1 || target.type.typeId == 5) {
        if (target.isCancelled())
            return unavailable(zvTr(u"Document annulé"_s));
        if (!target.hasParty)
            return unavailable(zvTr(u"Aucun client associé"_s));
        if (!target.peppolEnabled)
            return unavailable(zvTr(u"Client sans identifiant Peppol"_s));
        return { DocumentPeppolKind::sendable, zvTr(u"Envoyer via Peppol"_s), QColor(0x9CA3AF) };
    }
    return unavailable(zvTr(u"Ce type de document ne transite pas par Peppol"_s));
}

QString DocumentPeppolUi::kindName() const
{
    switch (kind) {
    case DocumentPeppolKind::sendable:
        return u"sendable"_s;
    case DocumentPeppolKind::sent:
        return u"sent"_s;
    case DocumentPeppolKind::error:
        return u"error"_s;
    case DocumentPeppolKind::unavailable:
        // Leaves the switch for the return below, which also covers a value outside the enum.
        break;
    }
    return u"unavailable"_s;
}
