/*
 * Converts beneficiaries and accounting contacts between JSON objects and records. Each fromJson
 * fills a fresh record key by key, and the matching toJson writes the same fields back, with the
 * optional ones passing through orNull.
 */
#include "data/models/beneficiary.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

Beneficiary Beneficiary::fromJson(const QJsonObject& json)
{
    Beneficiary out;
    out.id = asInt(json.value("id"_L1));
    // Kept apart from id: the record has its own identifier, and the user behind it may be absent.
    out.userId = asIntOrNull(json.value("user_id"_L1));
    out.firstName = asText(json.value("first_name"_L1));
    out.lastName = asText(json.value("last_name"_L1));
    out.email = asText(json.value("email"_L1));
    out.avatarUrl = asTextOrNull(json.value("avatar_url"_L1));
    out.percentage = asDouble(json.value("percentage"_L1));
    out.isFounder = asBool(json.value("is_founder"_L1), false);
    return out;
}

QJsonObject Beneficiary::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"user_id"_s, orNull(userId) },
        { u"first_name"_s, firstName },
        { u"last_name"_s, lastName },
        { u"email"_s, email },
        { u"avatar_url"_s, orNull(avatarUrl) },
        { u"percentage"_s, percentage },
        { u"is_founder"_s, isFounder },
    };
}

AccountantContact AccountantContact::fromJson(const QJsonObject& json)
{
    AccountantContact out;
    // "user_id" takes precedence, with "id" as the fallback. toJson writes only "user_id", so an
    // object read by its "id" comes back under the other key.
    out.userId = asInt(firstOf(json, { "user_id"_L1, "id"_L1 }));
    out.firstName = asText(json.value("first_name"_L1));
    out.lastName = asText(json.value("last_name"_L1));
    out.email = asText(json.value("email"_L1));
    out.avatarUrl = asTextOrNull(json.value("avatar_url"_L1));
    out.isAccountantContact = asBool(json.value("is_accountant_contact"_L1), false);
    out.isManagement = asBool(json.value("is_management"_L1), false);
    return out;
}

QJsonObject AccountantContact::toJson() const
{
    return QJsonObject {
        { u"user_id"_s, userId },
        { u"first_name"_s, firstName },
        { u"last_name"_s, lastName },
        { u"email"_s, email },
        { u"avatar_url"_s, orNull(avatarUrl) },
        { u"is_accountant_contact"_s, isAccountantContact },
        { u"is_management"_s, isManagement },
    };
}

// Trimming removes the joining blank when one name is empty: "" and "Doe" give "Doe", and two
// empty names give an empty text. Blanks inside a name stay.
QString AccountantContact::displayName() const
{
    return QString(firstName + u' ' + lastName).trimmed();
}

#include "moc_beneficiary.cpp"
