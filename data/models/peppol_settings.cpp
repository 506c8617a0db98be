/*
 * Maps the backend's Peppol settings object to records and back. The outer reader passes the
 * nested "auto_import" object to the inner record's own reader, and the writers nest in the same
 * way. Both records keep the object they were read from in `raw`, which neither writer emits.
 */
#include "data/models/peppol_settings.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

PeppolAutoImport PeppolAutoImport::fromJson(const QJsonObject& json)
{
    PeppolAutoImport out;
    out.enabled = asBool(json.value("enabled"_L1));
    out.notifyEmail = asBool(json.value("notify_email"_L1));
    out.raw = json;
    return out;
}

QJsonObject PeppolAutoImport::toJson() const
{
    return QJsonObject { { u"enabled"_s, enabled }, { u"notify_email"_s, notifyEmail } };
}

PeppolSettings PeppolSettings::fromJson(const QJsonObject& json)
{
    PeppolSettings out;
    out.identity = asMapOrNull(json.value("identity"_L1));
    out.pendingRequest = asMapOrNull(json.value("pending_request"_L1));
    out.sendableDocuments = asMapList(json.value("sendable_documents"_L1));
    out.receptionEnabled = asBool(json.value("reception_enabled"_L1));
    out.receivableDocuments = asMapList(json.value("receivable_documents"_L1));
    out.autoImport = PeppolAutoImport::fromJson(asMap(json.value("auto_import"_L1)));
    out.raw = json;
    return out;
}

// An absent identity or pending request is written as JSON null, so all six keys are present in
// the result. Keys of the answer that have no member live only in `raw` and do not survive a read
// followed by a write.
QJsonObject PeppolSettings::toJson() const
{
    return QJsonObject {
        { u"identity"_s, RecordJson::orNull(identity) },
        { u"pending_request"_s, RecordJson::orNull(pendingRequest) },
        { u"sendable_documents"_s, RecordJson::objects(sendableDocuments) },
        { u"reception_enabled"_s, receptionEnabled },
        { u"receivable_documents"_s, RecordJson::objects(receivableDocuments) },
        { u"auto_import"_s, autoImport.toJson() },
    };
}

#include "moc_peppol_settings.cpp"
