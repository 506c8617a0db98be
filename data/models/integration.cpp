/*
 * Maps the integration catalogue, the accounting channels and the linked accounting offices
 * between JSON and records. Each reader fills a fresh record key by key, handing nested objects
 * and lists to the readers of their own types, and leaves values that are missing or of the wrong
 * type absent or at a default. The writers build their output from the fields, not from the stored
 * raw object. Counters that the JSON nests under "stats" are flat fields in the records, so the
 * readers unpack them and the writers nest them again.
 */
#include "data/models/integration.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

IntegrationCategory IntegrationCategory::fromJson(const QJsonObject& json)
{
    IntegrationCategory out;
    out.slug = asText(json.value("slug"_L1));
    out.name = asText(json.value("name"_L1));
    return out;
}

QJsonObject IntegrationCategory::toJson() const
{
    return QJsonObject { { u"slug"_s, slug }, { u"name"_s, name } };
}

bool CatalogIntegration::isInternal() const
{
    // An exact, case-sensitive match; an absent type compares unequal to the text and gives false.
    return type == u"internal"_s;
}

CatalogIntegration CatalogIntegration::fromJson(const QJsonObject& json)
{
    CatalogIntegration out;
    out.id = asInt(json.value("id"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.name = asText(json.value("name"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.type = asTextOrNull(json.value("type"_L1));
    out.image = asTextOrNull(json.value("image"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.bgClass = asTextOrNull(json.value("bg_class"_L1));
    // An empty object still creates a category, with empty texts; null, a bare text or a list
    // leaves it absent.
    if (const std::optional<QJsonObject> category = asMapOrNull(json.value("category"_L1)))
        out.category = IntegrationCategory::fromJson(*category);
    out.isFeatured = asBool(json.value("is_featured"_L1));
    // Only a list gives tags (a bare text does not); null items and empty texts are dropped.
    if (json.value("tags"_L1).isArray()) {
        // asStringList drops nulls but keeps empty texts, so those are filtered here: ["a", "",
        // null] gives the single tag "a".
        for (const QString& tag : asStringList(json.value("tags"_L1))) {
            if (!tag.isEmpty())
                out.tags.append(tag);
        }
    }
    out.documentationUrl = asTextOrNull(json.value("documentation_url"_L1));
    out.pinned = asBool(json.value("pinned"_L1));
    // Keys that have no field of their own stay reachable through raw.
    out.raw = json;
    return out;
}

// Writes the thirteen known keys from the fields. A change made in raw alone does not reach the
// output, and neither do the extra keys kept there.
QJsonObject CatalogIntegration::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"slug"_s, slug },
        { u"name"_s, name },
        { u"description"_s, orNull(description) },
        { u"type"_s, orNull(type) },
        { u"image"_s, orNull(image) },
        { u"icon"_s, orNull(icon) },
        { u"bg_class"_s, orNull(bgClass) },
        { u"category"_s, category ? QJsonValue(category->toJson()) : QJsonValue(QJsonValue::Null) },
        { u"is_featured"_s, isFeatured },
        { u"tags"_s, QJsonArray::fromStringList(tags) },
        { u"documentation_url"_s, orNull(documentationUrl) },
        { u"pinned"_s, pinned },
    };
}

IntegrationsCatalog IntegrationsCatalog::fromJson(const QJsonObject& json)
{
    IntegrationsCatalog out;
    // Items that are not objects, or whose reader throws, are skipped, so one bad entry does not
    // lose the catalogue but the result can be shorter than the JSON list.
    out.integrations = mapList<CatalogIntegration>(json.value("integrations"_L1), &CatalogIntegration::fromJson);
    return out;
}

AccountingIntegrationConfig AccountingIntegrationConfig::fromJson(const QJsonObject& json)
{
    AccountingIntegrationConfig out;
    out.rules = asMapList(json.value("rules"_L1));
    out.emailCc = asTextOrNull(json.value("email_cc"_L1));
    out.includeXml = asBool(json.value("include_xml"_L1));
    out.autoSendEnabled = asBool(json.value("auto_send_enabled"_L1));
    out.autoSendDays = asInt(json.value("auto_send_days"_L1));
    out.frequency = asTextOrNull(json.value("frequency"_L1));
    // Stays absent when missing instead of falling to 0, because 0 is a real hour.
    out.sendHour = asIntOrNull(json.value("send_hour"_L1));
    // raw takes part in the defaulted equality: two configurations with the same fields but a
    // different unread key compare unequal.
    out.raw = json;
    return out;
}

// Leaves raw out, so a key without a field here has to be added by the caller if a save must carry
// it.
QJsonObject AccountingIntegrationConfig::toJson() const
{
    return QJsonObject {
        { u"rules"_s, RecordJson::objects(rules) },
        { u"email_cc"_s, orNull(emailCc) },
        { u"include_xml"_s, includeXml },
        { u"auto_send_enabled"_s, autoSendEnabled },
        { u"auto_send_days"_s, autoSendDays },
        { u"frequency"_s, orNull(frequency) },
        { u"send_hour"_s, orNull(sendHour) },
    };
}

AccountingIntegration AccountingIntegration::fromJson(const QJsonObject& json, std::optional<qint64> defaultId)
{
    // Without a "stats" object this is an empty map, and the counters below are read as missing
    // values.
    const QJsonObject stats = asMap(json.value("stats"_L1));
    AccountingIntegration out;
    out.id = asInt(json.value("id"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.name = asText(json.value("name"_L1));
    out.imageUrl = asTextOrNull(json.value("image_url"_L1));
    out.kind = asTextOrNull(json.value("kind"_L1));
    out.webUrl = asTextOrNull(json.value("web_url"_L1));
    out.documentTypes = asMapList(json.value("document_types"_L1));
    // A missing "config" is read as an empty object, so the channel still gets a configuration,
    // with no rules and both switches off.
    out.config = AccountingIntegrationConfig::fromJson(asMap(json.value("config"_L1)));
    out.sent = asInt(stats.value("sent"_L1));
    out.failed = asInt(stats.value("failed"_L1));
    out.pending = asInt(stats.value("pending"_L1));
    out.lastSentAt = asDateTime(stats.value("last_sent_at"_L1));
    // Either source makes it the default: id 7 with a defaultId of 7 gives true even when
    // "is_default" is false. It compares out.id, so the id must be read first.
    out.isDefault = asBool(json.value("is_default"_L1)) || (defaultId && *defaultId == out.id);
    return out;
}

QJsonObject AccountingIntegration::toJson() const
{
    // The written "is_default" is the resolved flag, so reading this output back gives the same
    // answer without passing defaultId again.
    return QJsonObject {
        { u"id"_s, id },
        { u"slug"_s, slug },
        { u"name"_s, name },
        { u"image_url"_s, orNull(imageUrl) },
        { u"kind"_s, orNull(kind) },
        { u"web_url"_s, orNull(webUrl) },
        { u"document_types"_s, RecordJson::objects(documentTypes) },
        { u"config"_s, config.toJson() },
        { u"stats"_s,
            QJsonObject {
                { u"sent"_s, sent },
                { u"failed"_s, failed },
                { u"pending"_s, pending },
                { u"last_sent_at"_s, RecordJson::dateTime(lastSentAt) },
            } },
        { u"is_default"_s, isDefault },
    };
}

ShopAccountingLinks ShopAccountingLinks::fromJson(const QJsonObject& json)
{
    const QJsonObject stats = asMap(json.value("stats"_L1));
    ShopAccountingLinks out;
    out.linked = asInt(stats.value("linked"_L1));
    out.accepted = asInt(stats.value("accepted"_L1));
    out.pending = asInt(stats.value("pending"_L1));
    out.hasDefault = asBool(stats.value("has_default"_L1));
    out.fiduciaries = mapList<LinkedFiduciary>(json.value("fiduciaries"_L1), &LinkedFiduciary::fromJson);
    // Sits beside "stats", not inside it. It is read independently of has_default; neither value
    // is derived from the other.
    out.defaultId = asIntOrNull(json.value("default_id"_L1));
    return out;
}

// Restores the nesting that fromJson reads: four values under "stats", the offices and the default
// id at the top level.
QJsonObject ShopAccountingLinks::toJson() const
{
    return QJsonObject {
        { u"stats"_s,
            QJsonObject {
                { u"linked"_s, linked },
                { u"accepted"_s, accepted },
                { u"pending"_s, pending },
                { u"has_default"_s, hasDefault },
            } },
        { u"fiduciaries"_s, RecordJson::array(fiduciaries) },
        { u"default_id"_s, orNull(defaultId) },
    };
}

#include "moc_integration.cpp"
