/*
 * Turns a document row into what a list shows beside it: badges, a Peppol verdict and a note under
 * the amount. The DocumentRowView functions work on a DocumentSummary and read much of the badge
 * data from its raw JSON. DocRows takes the row as a QVariant, converts it through toSummary on
 * each call and hands the badges back as plain maps.
 */
#include "document_row_view.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "features/documents/shared/document_status.h"
#include "features/documents/shared/document_type_meta.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QJsonObject>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace DocumentRowView {

namespace {

// Both a missing key and an explicit null count as absent, but an empty text, 0 or false counts as
// present.
bool present(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

QString text(const QJsonValue& value)
{
    return asTextOrNull(value).value_or(QString());
}

// " · " and the text, when the value is set.
QString suffix(const QJsonValue& value)
{
    const std::optional<QString> t = asTextOrNull(value);
    return t ? u" · "_s + *t : QString();
}

} // namespace

// Only an explicit 0 asks for a review; a row without is_check does not.
bool needsReview(const DocumentSummary& row)
{
    const std::optional<qint64> check = asIntOrNull(row.raw.value("is_check"_L1));
    return check && *check == 0;
}

// One of three signs is enough: Peppol enabled, an invoice id, or a recorded sending. The flags
// must be JSON booleans, so 1 or "true" does not count.
bool peppolApplies(const DocumentSummary& row)
{
    const QJsonObject peppol = asMap(row.raw.value("peppol"_L1));
    const QJsonObject activity = asMap(row.raw.value("activity"_L1));
    return (peppol.value("enabled"_L1).isBool() && peppol.value("enabled"_L1).toBool()) || present(row.raw.value("peppol_invoice_id"_L1))
        || (activity.value("peppol_sent"_L1).isBool() && activity.value("peppol_sent"_L1).toBool());
}

// Badges come out in the order they are appended, so moving a block here changes the order of the
// returned list.
QList<Badge> badges(const DocumentSummary& row)
{
    const QJsonObject& raw = row.raw;
    QList<Badge> out;
    if (needsReview(row))
        out.append({ u"review"_s, true, 0xF071, false, u"#D97706"_s,
            zvTr(u"Document importé automatiquement : cliquez pour réviser le fournisseur, les montants et la TVA."_s), std::nullopt });
    const std::optional<QString> booked = asTextOrNull(raw.value("brisquel_booked_at"_L1));
    if (booked && !booked->isEmpty())
        out.append({ u"booked"_s, false, 0xF058, false, u"#7C3AED"_s,
            zvTr(u"Comptabilisé par votre comptable (Brisquel)"_s) + suffix(raw.value("brisquel_booked_ref"_L1)), std::nullopt });
    // A row with both a synchronisation date and a reference gets only the "synced" badge, which
    // carries the reference in its tooltip; "recognised" is for a reference alone.
    if (present(raw.value("winauditor_synced_at"_L1)))
        out.append({ u"synced"_s, false, 0xF021, false, u"#059669"_s,
            zvTr(u"Imputation synchronisée avec WinAuditor (compte du comptable)"_s) + suffix(raw.value("winauditor_ref"_L1)), std::nullopt });
    else if (present(raw.value("winauditor_ref"_L1)))
        out.append({ u"recognised"_s, false, 0xF02D, false, u"#6366F1"_s,
            zvTr(u"Reconnu dans le dossier WinAuditor du comptable"_s) + u" · "_s + zvTr(u"Pièce comptable"_s) + u' ' + text(raw.value("winauditor_ref"_L1)),
            std::nullopt });

    // The badges above come from the row's own fields and are kept when the row has no badges
    // object. All those below read that object.
    if (!raw.value("badges"_L1).isObject())
        return out;
    const QJsonObject b = raw.value("badges"_L1).toObject();
    const auto isTrue = [&b](QLatin1StringView key) { return b.value(key).isBool() && b.value(key).toBool(); };
    // A note made only of spaces gives no badge, and the tooltip shows the trimmed text.
    const QJsonValue note = b.value("internal_note"_L1);
    if (note.isString() && !note.toString().trimmed().isEmpty())
        out.append({ u"note"_s, false, 0xF249, true, u"#F59E0B"_s, zvTr(u"Note interne"_s) + u'\n' + note.toString().trimmed(), std::nullopt });
    if (isTrue("accountant_locked"_L1))
        out.append({ u"accountantLock"_s, false, 0xF023, false, u"#92400E"_s,
            zvTr(u"Verrouillé par votre comptable (Brisquel)"_s) + suffix(b.value("accountant_locked_by"_L1)), std::nullopt });
    if (isTrue("vat_locked"_L1))
        out.append({ u"vatLock"_s, false, 0xF023, false, u"#EF4444"_s, zvTr(u"Soumis à la déclaration TVA : modification verrouillée"_s), std::nullopt });
    if (isTrue("is_signed"_L1))
        out.append({ u"signed"_s, false, 0xF5B7, false, u"#16A34A"_s, zvTr(u"Signé électroniquement"_s), std::nullopt });

    // Worked out before the parent and children badges because it suppresses the children count: a
    // document with children_count 1 and a linked credit note shows the credit note badge only. A
    // parent also takes precedence over the count.
    const bool hasCreditNote = b.value("credit_note"_L1).isObject();
    if (b.value("parent"_L1).isObject()) {
        const QJsonObject parent = b.value("parent"_L1).toObject();
        std::optional<Link> link;
        // Without an id the badge still appears but leads nowhere. A parent that gives no type id
        // is opened as type 2.
        if (const std::optional<qint64> id = asIntOrNull(parent.value("id"_L1)))
            link = Link { *id, asIntOrNull(parent.value("document_type_id"_L1)).value_or(2) };
        out.append({ u"parent"_s, false, 0xF0C1, false, QString(), zvTr(u"Issu de {n}"_s, { { u"n"_s, text(parent.value("number"_L1)) } }), link });
    } else if (asDoubleOrNull(b.value("children_count"_L1)).value_or(0) > 0 && !hasCreditNote) {
        out.append({ u"children"_s, false, 0xF126, false, u"#3B82F6"_s,
            zvTr(u"{n} document(s) généré(s)"_s, { { u"n"_s, text(b.value("children_count"_L1)) } }), std::nullopt });
    }
    if (hasCreditNote) {
        const QJsonObject credit = b.value("credit_note"_L1).toObject();
        std::optional<Link> link;
        // A linked credit note always opens as a credit note, whatever type id its object carries.
        if (const std::optional<qint64> id = asIntOrNull(credit.value("id"_L1)))
            link = Link { *id, 5 };
        out.append({ u"creditNote"_s, false, 0xE4ED, false, u"#F43F5E"_s, zvTr(u"Note de crédit liée : {n}"_s, { { u"n"_s, text(credit.value("number"_L1)) } }),
            link });
    }
    const double offset = asDoubleOrNull(b.value("credit_offset"_L1)).value_or(0);
    // Leaves out rounding residue: an offset of 0.003 gives no badge, one of 0.01 does. Negative
    // offsets give none either.
    if (offset > 0.004)
        out.append({ u"offset"_s, false, 0xF362, false, u"#5902A9"_s,
            zvTr(u"Soldé par compensation facture ↔ note de crédit : {a}"_s, { { u"a"_s, DocumentsCommon::fmtMoney(offset) } }), std::nullopt });
    // An active recurrence hides the expired one when both flags are set.
    if (isTrue("is_recurring"_L1))
        out.append({ u"recurring"_s, false, 0xF363, false, u"#F97316"_s, zvTr(u"Facture récurrente active"_s), std::nullopt });
    else if (isTrue("recurring_expired"_L1))
        out.append({ u"recurringExpired"_s, false, 0xF363, false, QString(), zvTr(u"Récurrence expirée"_s), std::nullopt });
    return out;
}

// An unknown type id gives an empty location instead of a path.
QString linkLocation(const Link& link)
{
    const std::optional<DocumentTypeMeta> type = DocumentTypeMeta::byId(link.typeId);
    return type ? type->showPath(link.id) : QString();
}

bool hasParty(const DocumentSummary& row)
{
    return row.customerId.has_value() || row.supplierId.has_value() || !row.partyName().isEmpty();
}

QVariantMap peppolUi(const DocumentSummary& row, const QString& flow, qint64 typeId)
{
    const auto verdict = [](const QString& kind, const QString& label, const QString& colour) {
        return QVariantMap { { u"kind"_s, kind }, { u"label"_s, label }, { u"color"_s, colour } };
    };
    // Trimming and lower-casing let a state such as " Refused " match the lists below.
    const QString state = row.peppol.state.value_or(QString()).trimmed().toLower();
    static const QStringList failed = { u"error"_s, u"invalid"_s, u"refused"_s, u"failed"_s };
    // Tested before the signs of sending, since a refused document can still carry its Peppol
    // invoice id and must show the error.
    if (failed.contains(state))
        return verdict(u"error"_s, zvTr(u"Erreur Peppol"_s), u"#EF4444"_s);
    // The invoice id or the activity flag proves a sending even when the state is empty.
    if (state == "sent"_L1 || row.peppolInvoiceId.has_value() || row.activity.peppolSent)
        return verdict(u"sent"_s, zvTr(u"Envoyé via Peppol"_s), u"#6366F1"_s);
    const auto unavailable = [&verdict](const QString& reason) { return verdict(u"unavailable"_s, reason, u"#D1D5DB"_s); };
    // From here on the first obstacle met supplies the label. Type 7 is tested ahead of the flow
    // so that it gets its own reason, not the general one about document types.
    if (typeId == 7)
        return unavailable(zvTr(u"Les achats ne s'envoient pas via Peppol"_s));
    if (flow != "exit"_L1 && typeId != 5)
        return unavailable(zvTr(u"Ce type de document ne transite pas par Peppol"_s));
    // The row holds a status label, which is turned into a slug before the comparison.
    if (DocumentStatus::slugFromLabel(row.status) == "cancelled"_L1)
        return unavailable(zvTr(u"Document annulé"_s));
    if (!hasParty(row))
        return unavailable(zvTr(u"Aucun client associé"_s));
    if (!row.peppol.enabled)
        return unavailable(zvTr(u"Client sans identifiant Peppol"_s));
    return verdict(u"sendable"_s, zvTr(u"Envoyer via Peppol"_s), u"#9CA3AF"_s);
}

QString amountNote(const DocumentSummary& row, std::optional<double> amountExclVat)
{
    // An amount without VAT takes the place of the remaining amount, even on a partly paid
    // document.
    if (amountExclVat)
        return zvTr(u"{id} HT"_s, { { u"id"_s, DocumentsCommon::fmtWebMoney(*amountExclVat) } });
    // Only a partial payment earns the note: on a total of 100, 40 remaining shows it, while 0 or
    // 100 does not. The 0.009 margins keep rounding at either end, such as 99.995, from looking
    // like a partial payment.
    if (row.remaining > 0.009 && row.remaining < row.total - 0.009)
        return zvTr(u"Restant {remaining}"_s, { { u"remaining"_s, DocumentsCommon::fmtWebMoney(row.remaining) } });
    return {};
}

} // namespace DocumentRowView

// Accepts a ready summary, a JSON object or a variant map. A value that converts to no map ends up
// as an empty JSON object, so fromJson decides what such a row contains.
DocumentSummary DocRows::toSummary(const QVariant& row)
{
    if (row.metaType() == QMetaType::fromType<DocumentSummary>())
        return row.value<DocumentSummary>();
    if (row.metaType() == QMetaType::fromType<QJsonObject>())
        return DocumentSummary::fromJson(row.toJsonObject());
    return DocumentSummary::fromJson(QJsonObject::fromVariantMap(row.toMap()));
}

QVariantList DocRows::badges(const QVariant& row)
{
    QVariantList out;
    for (const DocumentRowView::Badge& badge : DocumentRowView::badges(toSummary(row))) {
        // A badge without a link has 0 for both ids and an empty location. A linked one can have
        // an empty location too, when its type is unknown.
        out.append(QVariantMap {
            { u"kind"_s, badge.kind },
            { u"pill"_s, badge.pill },
            { u"icon"_s, QVariant::fromValue(ZvGlyph::fa(badge.regular ? ZvGlyph::FaRegular : ZvGlyph::FaSolid, badge.codepoint)) },
            { u"color"_s, badge.color },
            { u"tooltip"_s, badge.tooltip },
            { u"linkId"_s, badge.link ? badge.link->id : 0 },
            { u"linkTypeId"_s, badge.link ? badge.link->typeId : 0 },
            { u"location"_s, badge.link ? DocumentRowView::linkLocation(*badge.link) : QString() },
        });
    }
    return out;
}

QString DocRows::amountNote(const QVariant& row, const QVariant& amountExclVat)
{
    std::optional<double> amount;
    // An absent, null or non-numeric amount stays unset, so "abc" leads to the remaining amount's
    // note and not to one showing 0. A real 0 is kept and shown.
    if (amountExclVat.isValid() && !amountExclVat.isNull()) {
        bool ok = false;
        const double value = amountExclVat.toDouble(&ok);
        if (ok)
            amount = value;
    }
    return DocumentRowView::amountNote(toSummary(row), amount);
}

#include "moc_document_row_view.cpp"
