/*
 * Converts three small parts of a document between JSON and typed values. Each reader picks out
 * the keys it knows by name and also keeps the incoming object whole in `raw`, so keys without a
 * field of their own stay reachable. Each writer builds a new object from the typed fields alone;
 * a key found only in `raw` is therefore lost in a round trip.
 */
#include "data/models/document_blocks.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentFiles DocumentFiles::fromJson(const QJsonObject& json)
{
    DocumentFiles out;
    out.hasOriginal = asBool(json.value("has_original"_L1));
    out.originalUrl = asTextOrNull(json.value("original_url"_L1));
    out.viewUrl = asTextOrNull(json.value("view_url"_L1));
    // The defaulted equality compares `raw` too, so two values with identical links still differ
    // when their source objects differ in some other key.
    out.raw = json;
    return out;
}

QJsonObject DocumentFiles::toJson() const
{
    return QJsonObject {
        { u"has_original"_s, hasOriginal },
        { u"original_url"_s, orNull(originalUrl) },
        { u"view_url"_s, orNull(viewUrl) },
    };
}

DocumentActivity DocumentActivity::fromJson(const QJsonObject& json)
{
    DocumentActivity out;
    out.emailSent = asBool(json.value("email_sent"_L1));
    out.emailOpened = asBool(json.value("email_opened"_L1));
    // The counts are read on their own and not derived from the flags; nothing here keeps
    // `emailSent` and `emailCount` in step.
    out.emailCount = asInt(json.value("email_count"_L1));
    out.peppolSent = asBool(json.value("peppol_sent"_L1));
    out.reminderCount = asInt(json.value("reminder_count"_L1));
    out.raw = json;
    return out;
}

QJsonObject DocumentActivity::toJson() const
{
    return QJsonObject {
        { u"email_sent"_s, emailSent },
        { u"email_opened"_s, emailOpened },
        { u"email_count"_s, emailCount },
        { u"peppol_sent"_s, peppolSent },
        { u"reminder_count"_s, reminderCount },
    };
}

DocumentPeppolState DocumentPeppolState::fromJson(const QJsonObject& json)
{
    DocumentPeppolState out;
    out.enabled = asBool(json.value("enabled"_L1));
    out.state = asTextOrNull(json.value("state"_L1));
    out.networkStatus = asTextOrNull(json.value("network_status"_L1));
    out.certifiedCompany = asTextOrNull(json.value("certified_company"_L1));
    out.peppolDocumentId = asIntOrNull(json.value("peppol_document_id"_L1));
    out.availableStates = asStringList(json.value("available_states"_L1));
    out.canChangeState = asBool(json.value("can_change_state"_L1));
    out.raw = json;
    return out;
}

QJsonObject DocumentPeppolState::toJson() const
{
    // An empty optional goes through orNull while `availableStates` is written as an array, so an
    // empty list gives an empty array and its key stays.
    return QJsonObject {
        { u"enabled"_s, enabled },
        { u"state"_s, orNull(state) },
        { u"network_status"_s, orNull(networkStatus) },
        { u"certified_company"_s, orNull(certifiedCompany) },
        { u"peppol_document_id"_s, orNull(peppolDocumentId) },
        { u"available_states"_s, QJsonArray::fromStringList(availableStates) },
        { u"can_change_state"_s, canChangeState },
    };
}

#include "moc_document_blocks.cpp"
