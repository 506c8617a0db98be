/*
 * Reads a document line from JSON that may name the same value in several ways, and writes it back
 * under a fixed set of keys. The output is narrower than the input, because `raw` and alternative
 * names such as "price" or "text" are not written.
 */
#include "data/models/document_line.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {
// Leaves the key out altogether for an empty optional, unlike the null that other records write.
template <class T> void insertPresent(QJsonObject& out, const QString& key, const std::optional<T>& value)
{
    if (value)
        out.insert(key, *value);
}
}

DocumentLine DocumentLine::fromJson(const QJsonObject& json)
{
    DocumentLine out;
    out.id = asIntOrNull(json.value("id"_L1));
    out.productId = asIntOrNull(json.value("product_id"_L1));
    // "description" serves as last resort for the title and first choice for the description, so a
    // line with only that key carries the same text in both.
    out.productName = asText(firstOf(json, { "product_name"_L1, "name"_L1, "description"_L1 }));
    out.description = asTextOrNull(firstOf(json, { "description"_L1, "text"_L1 }));
    // A line without a quantity counts as one unit, matching the member's initial value.
    out.quantity = asDouble(json.value("quantity"_L1), 1.0);
    out.salePrice = asDouble(firstOf(json, { "sale_price"_L1, "unit_price"_L1, "price"_L1, "amount"_L1 }));
    out.discount = asDouble(json.value("discount"_L1));
    out.taxRate = asDouble(json.value("tax_rate"_L1));
    out.attributeId = asIntOrNull(firstOf(json, { "attribute_id"_L1, "document_line_attribute_id"_L1 }));
    out.purchaseCategoryId = asIntOrNull(json.value("purchase_category_id"_L1));
    out.vatReasonId = asIntOrNull(json.value("vat_reason_id"_L1));
    out.vatExemptionArticleId = asIntOrNull(json.value("vat_exemption_article_id"_L1));
    out.vatExemptionMention = asTextOrNull(json.value("vat_exemption_mention"_L1));
    out.raw = json;
    return out;
}

QJsonObject DocumentLine::toJson() const
{
    QJsonObject out;
    insertPresent(out, u"id"_s, id);
    insertPresent(out, u"product_id"_s, productId);
    out.insert(u"product_name"_s, productName);
    // An absent description and an empty one are written alike, so the output cannot tell them
    // apart.
    out.insert(u"description"_s, description.value_or(QString()));
    out.insert(u"quantity"_s, quantity);
    out.insert(u"sale_price"_s, salePrice);
    out.insert(u"unit_price"_s, salePrice);
    out.insert(u"discount"_s, discount);
    out.insert(u"tax_rate"_s, taxRate);
    insertPresent(out, u"attribute_id"_s, attributeId);
    insertPresent(out, u"purchase_category_id"_s, purchaseCategoryId);
    insertPresent(out, u"vat_reason_id"_s, vatReasonId);
    insertPresent(out, u"vat_exemption_article_id"_s, vatExemptionArticleId);
    insertPresent(out, u"vat_exemption_mention"_s, vatExemptionMention);
    return out;
}

#include "moc_document_line.cpp"
