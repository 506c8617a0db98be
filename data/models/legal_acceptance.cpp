#include "data/models/legal_acceptance.h"

#include "data/models/json_helpers.h"
#include "data/models/record_json.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

LegalAcceptance LegalAcceptance::fromJson(const QJsonObject& json)
{
    LegalAcceptance out;
    out.userId = asInt(json.value("user_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.version = asText(json.value("version"_L1));
    out.versionDate = asDateTime(json.value("version_date"_L1));
    out.acceptedAt = asDateTime(json.value("accepted_at"_L1)).value_or(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    out.fullName = asText(json.value("full_name"_L1));
    out.signaturePngBase64 = asTextOrNull(json.value("signature_png_base64"_L1));
    out.locale = asText(json.value("locale"_L1), u"fr"_s);
    out.userAgent = asTextOrNull(json.value("user_agent"_L1));
    out.pendingSync = json.value("pending_sync"_L1) != QJsonValue(false);
    out.signedCopyUrl = asTextOrNull(json.value("signed_copy_url"_L1));
    return out;
}

QJsonObject LegalAcceptance::toJson() const
{
    return QJsonObject {
        { u"user_id"_s, userId },
        { u"shop_id"_s, orNull(shopId) },
        { u"version"_s, version },
        { u"version_date"_s, RecordJson::dateTime(versionDate) },
        { u"accepted_at"_s, RecordJson::dateTime(acceptedAt) },
        { u"full_name"_s, fullName },
        { u"signature_png_base64"_s, orNull(signaturePngBase64) },
        { u"locale"_s, locale },
        { u"user_agent"_s, orNull(userAgent) },
        { u"pending_sync"_s, pendingSync },
        { u"signed_copy_url"_s, orNull(signedCopyUrl) },
    };
}

LegalAcceptance LegalAcceptance::copyWith(std::optional<QString> signedCopyUrl) const
{
    LegalAcceptance copy = *this;
    copy.pendingSync = false;
    if (signedCopyUrl)
        copy.signedCopyUrl = std::move(signedCopyUrl);
    return copy;
}
