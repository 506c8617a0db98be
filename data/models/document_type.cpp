/*
 * Converts document types between JSON and DocumentType, tells whether a type deals with
 * suppliers, and finds the client's route for a type by searching the constant documentRoutes
 * table.
 */
#include "data/models/document_type.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentType DocumentType::fromJson(const QJsonObject& json)
{
    DocumentType out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.prefix = asTextOrNull(json.value("prefix"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.direction = asTextOrNull(json.value("direction"_L1));
    out.partyKind = asTextOrNull(json.value("party_kind"_L1));
    out.isEntry = asBool(json.value("is_entry"_L1));
    out.isExit = asBool(json.value("is_exit"_L1));
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.documentsCount = asInt(json.value("documents_count"_L1));
    return out;
}

QJsonObject DocumentType::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"description"_s, orNull(description) },
        { u"prefix"_s, orNull(prefix) },
        { u"slug"_s, slug },
        { u"direction"_s, orNull(direction) },
        { u"party_kind"_s, orNull(partyKind) },
        { u"is_entry"_s, isEntry },
        { u"is_exit"_s, isExit },
        { u"is_active"_s, isActive },
        { u"documents_count"_s, documentsCount },
    };
}

bool DocumentType::expectsSupplier() const
{
    // An empty optional never equals a string, so a type without a party kind falls through to
    // isEntry. The comparison is case-sensitive.
    if (partyKind == u"supplier"_s)
        return true;
    return isEntry;
}

#include "moc_document_type.cpp"

std::optional<DocumentRoute> documentRouteOf(const std::optional<QString>& slug, std::optional<qint64> typeId)
{
    if (slug && !slug->isEmpty()) {
        // The table's slugs are lower case, so "Invoices" has to be lowered to match.
        const QString key = slug->toLower();
        for (const DocumentRoute& route : documentRoutes) {
            if (key == route.slug)
                return route;
        }
    }
    // Reached when the slug is absent, empty or not in the table: slug "bills" with type id 7
    // gives "purchases". A matching slug wins even if the id points to another route.
    if (typeId) {
        for (const DocumentRoute& route : documentRoutes) {
            if (route.typeId == *typeId)
                return route;
        }
    }
    return std::nullopt;
}
