/*
 * Unpacks the answer used to edit a document into the document map, its lines and the lists to
 * choose from. The document itself stays an untyped QJsonObject, and the small getters at the end
 * parse their key from it on each call, so a change to `document` shows at once and there is no
 * second copy to keep in step.
 */
#include "data/models/document_edit_data.h"

#include "data/models/json_helpers.h"
#include "data/models/record_json.h"

using namespace Qt::StringLiterals;

DocumentEditData DocumentEditData::fromJson(const QJsonObject& answer)
{
    const QJsonObject json = asMapOrNull(answer.value("data"_L1)).value_or(answer);
    DocumentEditData out;
    // For {"id": 7, "lines": []} there is neither a "data" nor a "document" object, so the whole
    // answer becomes the document and id() reads 7 from it.
    out.document = asMapOrNull(json.value("document"_L1)).value_or(json);
    out.lines = mapList<DocumentLine>(firstOf(json, { "lines"_L1, "document_lines"_L1 }), &DocumentLine::fromJson);
    out.products = asMapList(json.value("products"_L1));
    out.clients = asMapList(firstOf(json, { "clients"_L1, "customers"_L1 }));
    out.suppliers = asMapList(json.value("suppliers"_L1));
    out.attributes = asMapList(json.value("attributes"_L1));
    out.documentTypes = asMapList(json.value("document_types"_L1));
    out.taxes = mapList<Tax>(json.value("taxes"_L1), &Tax::fromJson);
    out.notes = asTextOrNull(json.value("notes"_L1));
    return out;
}

QJsonObject DocumentEditData::toJson() const
{
    // Written without a "data" wrapper; fromJson accepts that, since it then falls back to the
    // object itself.
    return QJsonObject {
        { u"document"_s, document },
        { u"lines"_s, RecordJson::array(lines) },
        { u"products"_s, RecordJson::objects(products) },
        { u"clients"_s, RecordJson::objects(clients) },
        { u"suppliers"_s, RecordJson::objects(suppliers) },
        { u"attributes"_s, RecordJson::objects(attributes) },
        { u"document_types"_s, RecordJson::objects(documentTypes) },
        { u"taxes"_s, RecordJson::array(taxes) },
        { u"notes"_s, RecordJson::orNull(notes) },
    };
}

qint64 DocumentEditData::id() const
{
    return asInt(document.value("id"_L1));
}

std::optional<QDateTime> DocumentEditData::date() const
{
    return asDateTime(document.value("date"_L1));
}

std::optional<QDateTime> DocumentEditData::dueDate() const
{
    return asDateTime(document.value("due_date"_L1));
}

std::optional<qint64> DocumentEditData::customerId() const
{
    return asIntOrNull(document.value("customer_id"_L1));
}

std::optional<qint64> DocumentEditData::supplierId() const
{
    return asIntOrNull(document.value("supplier_id"_L1));
}
