/*
 * Builds the editable draft of a document, either from the JSON of an OCR reading or from a
 * document the backend already created, and computes its amounts. An OCR result spreads the same
 * fact over several objects and key names, so each field takes the first key that holds a value,
 * in a fixed order of preference. Both builders fill the same fields, so later steps need not know
 * the origin. The totals are summed from the current lines and follow the user's corrections,
 * while the read totals keep what the source stated. Two JSON forms lead back out, one for
 * updating a document and one for creating it from a reading.
 */
#include "ocr_draft.h"

#include "core/decimal.h"
#include "data/models/document_detail.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

bool ocrDraftPresent(const QJsonValue& value)
{
    // Empty text, 0 and false count as present. An empty string under a preferred key therefore
    // ends the search in ocrDraftFirst(), and later keys are not tried.
    return !value.isUndefined() && !value.isNull();
}

/** The value under the first key present and not null, else an undefined value. */
QJsonValue ocrDraftFirst(std::initializer_list<std::pair<const QJsonObject*, QLatin1StringView>> keys)
{
    // The order of the list is the order of preference. The objects are passed by pointer and must
    // outlive the call, as the callers' locals do.
    for (const auto& [object, key] : keys) {
        const QJsonValue value = object->value(key);
        if (ocrDraftPresent(value))
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QString ocrDraftText(const QJsonValue& value)
{
    if (!ocrDraftPresent(value))
        return QString();
    return asText(value);
}

std::optional<qint64> ocrDraftLineId(const QJsonValue& value)
{
    // Ids arrive as numbers or as text: 12.0 gives 12 and " 42 " gives 42, while "42a" gives none.
    if (value.isDouble())
        return static_cast<qint64>(std::trunc(value.toDouble()));
    if (value.isString()) {
        bool ok = false;
        const qint64 id = value.toString().trimmed().toLongLong(&ok, 10);
        return ok ? std::optional(id) : std::nullopt;
    }
    // A line without a usable id is still kept by the caller, just without an id.
    return std::nullopt;
}

} // namespace

double OcrLineDraft::amount() const
{
    // The discount is a percentage and applies to the whole line: 10 × 3 with 10 % off is 27.
    // Nothing is rounded here, so that the totals do not add up rounding errors.
    return unitPrice.value_or(0) * quantity * (1 - discount / 100);
}

double OcrLineDraft::totalTax() const
{
    // Tax is taken after the discount: 27 at 21 % is 5.67, which makes 32.67 with tax.
    return amount() * taxRate / 100;
}

double OcrLineDraft::totalTtc() const
{
    return amount() + totalTax();
}

QJsonObject OcrLineDraft::toDocumentJson() const
{
    QJsonObject out;
    // A line without an id leaves the key out, whereas toOcrJson() writes null.
    if (id)
        out.insert(u"id"_s, *id);
    out.insert(u"description"_s, description);
    // The draft has one text and one price per line; each is written under two keys of the
    // document's format.
    out.insert(u"product_name"_s, description);
    out.insert(u"quantity"_s, quantity);
    out.insert(u"unit_price"_s, unitPrice.value_or(0));
    out.insert(u"sale_price"_s, unitPrice.value_or(0));
    out.insert(u"tax_rate"_s, taxRate);
    out.insert(u"discount"_s, discount);
    if (discount > 0)
        out.insert(u"discount_percent"_s, discount);
    // Rounded on the decimal value, halves away from zero: 2.675 is 2.68, not the binary 2.67499….
    const std::optional<Decimal> exact = Decimal::fromDouble(amount());
    // An amount that has no decimal form is written as 0. Rounding is per line, so the sum of
    // these values can differ from totalHt(): three lines of 0.335 give 0.34 each, 1.02 together,
    // against 1.005 unrounded.
    out.insert(u"total_ht"_s, exact ? exact->roundedMoney().toJson() : QJsonValue(0));
    return out;
}

QJsonObject OcrLineDraft::toOcrJson() const
{
    return QJsonObject {
        { u"id"_s, id ? QJsonValue(*id) : QJsonValue() },
        { u"amount"_s, unitPrice.value_or(0) },
        { u"tax_rate"_s, taxRate },
        { u"quantity"_s, quantity },
        { u"discount"_s, discount },
        { u"supplier_reference"_s, QJsonValue() },
        { u"description"_s, description.isEmpty() ? QJsonValue() : QJsonValue(description) },
    };
}

OcrDraft OcrDraft::fromJobResult(const QJsonObject& result, std::optional<qint64> chosenTypeId)
{
    const QJsonObject g = asMap(result.value("gptData"_L1));
    const QJsonObject f = asMap(result.value("file"_L1));
    const QJsonObject d = asMap(result.value("document"_L1));
    const QJsonObject s = asMap(result.value("ocr_summary"_L1));
    const QJsonObject dSupplier = asMap(d.value("supplier"_L1));
    const QJsonObject dCustomer = asMap(d.value("customer"_L1));

    OcrDraft draft;
    draft.source = OcrDraftSource::jobResult;

    // The document's own lines are preferred to those under "gptData". The first list present is
    // taken whole; lists are not merged.
    const QJsonValue lineList
        = ocrDraftFirst({ { &d, "document_lines"_L1 }, { &d, "documentLines"_L1 }, { &d, "lines"_L1 }, { &g, "lignes"_L1 }, { &g, "lines"_L1 } });
    for (const QJsonObject& l : asMapList(lineList)) {
        const std::optional<double> price = asDoubleOrNull(ocrDraftFirst(
            { { &l, "amount_without_tax"_L1 }, { &l, "unit_price"_L1 }, { &l, "amount"_L1 }, { &l, "prix_unitaire_ht"_L1 }, { &l, "total_ht"_L1 } }));
        // A line without a readable price is dropped, but a price of 0 is kept. If this drops
        // every line, the fallback on the total further down takes over.
        if (!price)
            continue;
        OcrLineDraft line;
        line.unitPrice = price;
        line.id = ocrDraftLineId(l.value("id"_L1));
        // A missing quantity counts as 1; a quantity read as 0 stays 0.
        line.quantity = asDoubleOrNull(ocrDraftFirst({ { &l, "quantity"_L1 }, { &l, "quantite"_L1 } })).value_or(1);
        std::optional<double> rate = asDoubleOrNull(ocrDraftFirst({ { &l, "tax_rate"_L1 }, { &l, "taux_tva"_L1 } }));
        // The line's own rate comes first, then the rate of the summary, then 21. A read rate of 0
        // is a value and is kept, so exempt lines do not turn into 21 %.
        if (!rate)
            rate = asDoubleOrNull(s.value("tax_rate"_L1));
        line.taxRate = rate.value_or(21);
        line.discount = asDoubleOrNull(l.value("discount"_L1)).value_or(0);
        line.description = ocrDraftText(ocrDraftFirst({ { &l, "description"_L1 }, { &l, "product_name"_L1 }, { &l, "name"_L1 } }));
        draft.lines.append(line);
    }

    draft.readTotalHt = asDoubleOrNull(ocrDraftFirst({ { &g, "total_ht"_L1 }, { &s, "total_without_tax"_L1 }, { &d, "amount"_L1 } }));
    draft.readTotalTtc = asDoubleOrNull(ocrDraftFirst({ { &g, "total_ttc"_L1 }, { &s, "total_with_tax"_L1 }, { &d, "amount_ttc"_L1 } }));
    // With no usable line, one line stands for the whole document. Its quantity of 1 and discount
    // of 0 are the defaults, so its amount equals the total that was read.
    if (draft.lines.isEmpty() && draft.readTotalHt) {
        OcrLineDraft line;
        line.unitPrice = draft.readTotalHt;
        line.description = ocrDraftText(g.value("description"_L1));
        std::optional<double> rate = asDoubleOrNull(ocrDraftFirst({ { &s, "tax_rate"_L1 }, { &g, "taux_tva"_L1 } }));
        // With no rate given, it is derived from the two totals: 200 and 212 give round((1.06 − 1)
        // × 100) = 6. Rounding to a whole percent absorbs cents and binary noise, and the test on
        // > 0 prevents a division by zero.
        if (!rate && draft.readTotalTtc && *draft.readTotalHt > 0)
            rate = std::round((*draft.readTotalTtc / *draft.readTotalHt - 1) * 100);
        line.taxRate = rate.value_or(21);
        draft.lines.append(line);
    }

    draft.date = asDateTime(ocrDraftFirst({ { &g, "date"_L1 }, { &d, "date"_L1 } }));
    draft.dueDate = asDateTime(ocrDraftFirst({ { &g, "due_date"_L1 }, { &d, "due_date"_L1 } }));
    // A document without a due date is due on its own date; with neither date read, both stay
    // empty.
    if (!draft.dueDate)
        draft.dueDate = draft.date;
    draft.cloudFileId = asIntOrNull(f.value("id"_L1));
    draft.documentId = asIntOrNull(d.value("id"_L1));
    draft.documentTypeId = asIntOrNull(d.value("document_type_id"_L1));
    // The type of the document in the result wins over the one chosen in the session.
    if (!draft.documentTypeId)
        draft.documentTypeId = chosenTypeId;
    draft.documentNumber
        = ocrDraftText(ocrDraftFirst({ { &g, "reference"_L1 }, { &g, "facture"_L1 }, { &g, "document_number"_L1 }, { &d, "document_number"_L1 } }));
    draft.supplierName = ocrDraftText(ocrDraftFirst({ { &g, "fournisseur_nom"_L1 }, { &dSupplier, "company"_L1 } }));
    // The id comes from "document" while the name prefers "gptData", so a draft can have a
    // supplier name without a supplier id.
    draft.supplierId = asIntOrNull(ocrDraftFirst({ { &d, "supplier_id"_L1 }, { &dSupplier, "id"_L1 } }));
    draft.supplierVat = ocrDraftText(
        ocrDraftFirst({ { &g, "tva_fournisseur"_L1 }, { &g, "fournisseur_tva"_L1 }, { &g, "supplier_vat"_L1 }, { &g, "fournisseur_identification"_L1 } }));
    draft.customerName = ocrDraftText(ocrDraftFirst({ { &g, "client_nom"_L1 }, { &dCustomer, "company"_L1 } }));
    draft.customerId = asIntOrNull(ocrDraftFirst({ { &d, "customer_id"_L1 }, { &dCustomer, "id"_L1 } }));
    draft.customerVat = ocrDraftText(ocrDraftFirst({ { &g, "tva_client"_L1 }, { &g, "client_tva"_L1 }, { &g, "customer_vat"_L1 } }));
    draft.purchaseCategoryId = asIntOrNull(ocrDraftFirst({ { &result, "purchase_category_id"_L1 }, { &d, "purchase_category_id"_L1 } }));
    draft.description = ocrDraftText(ocrDraftFirst({ { &g, "description"_L1 }, { &d, "notes"_L1 } }));
    draft.previewUrl = asTextOrNull(ocrDraftFirst({ { &result, "embedded_pdf_url"_L1 }, { &f, "public_url"_L1 } }));
    return draft;
}

OcrDraft OcrDraft::fromDocument(const DocumentDetail& document)
{
    OcrDraft draft;
    draft.source = OcrDraftSource::createdDocument;
    draft.documentId = document.id;
    draft.documentTypeId = document.typeId;
    draft.documentNumber = document.documentNumber;
    // Without a supplier the name and VAT number stay empty and the id unset; the same holds for
    // the customer below.
    if (document.supplier) {
        draft.supplierName = document.supplier->company.value_or(QString());
        // Tests for empty text rather than a missing value, so a company stored as "" also falls
        // back to the name.
        if (draft.supplierName.isEmpty())
            draft.supplierName = document.supplier->name;
        draft.supplierId = document.supplier->id;
        draft.supplierVat = document.supplier->companyIdentification.value_or(QString());
    }
    if (document.customer) {
        draft.customerName = document.customer->company.value_or(QString());
        if (draft.customerName.isEmpty())
            draft.customerName = document.customer->name;
        draft.customerId = document.customer->id;
        draft.customerVat = document.customer->companyIdentification.value_or(QString());
    }
    // Read from the raw JSON of the document, unlike the fields around it.
    draft.purchaseCategoryId = asIntOrNull(document.raw.value("purchase_category_id"_L1));
    draft.date = document.date;
    draft.dueDate = document.dueDate ? document.dueDate : document.date;
    draft.description = document.notes.value_or(QString());
    draft.previewUrl = document.preferredFileUrl ? document.preferredFileUrl : document.files.viewUrl;
    // Kept as the backend states them; the draft's own totals are computed from the lines and may
    // differ.
    draft.readTotalHt = document.totals.totalHt;
    draft.readTotalTtc = document.totals.total;
    for (const DocumentLine& read : document.lines) {
        OcrLineDraft line;
        line.id = read.id;
        line.unitPrice = read.salePrice;
        line.taxRate = read.taxRate;
        line.discount = read.discount;
        // A quantity of 0 would make the line's amount 0 whatever its price, so it becomes 1. A
        // price of 50 with quantity 0 counts as 50.
        line.quantity = read.quantity == 0 ? 1 : read.quantity;
        line.description = read.description.value_or(QString());
        if (line.description.isEmpty())
            line.description = read.productName;
        draft.lines.append(line);
    }
    return draft;
}

double OcrDraft::totalHt() const
{
    // Sums unrounded amounts, and a draft without lines gives 0.
    double sum = 0;
    for (const OcrLineDraft& line : lines)
        sum += line.amount();
    return sum;
}

double OcrDraft::totalTax() const
{
    // Summed line by line because rates can differ: 100 at 21 % and 50 at 6 % give 21 + 3 = 24,
    // which no single rate applied to the total would express.
    double sum = 0;
    for (const OcrLineDraft& line : lines)
        sum += line.totalTax();
    return sum;
}

double OcrDraft::totalTtc() const
{
    // Built from the same unrounded parts as the two sums above, so it matches them up to
    // floating-point noise: 150 + 24 = 174 in that example.
    double sum = 0;
    for (const OcrLineDraft& line : lines)
        sum += line.totalTtc();
    return sum;
}
