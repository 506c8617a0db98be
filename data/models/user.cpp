/*
 * Maps a user account, with its shops, from JSON to a record and back, and builds the name to
 * display. The shops come either from the caller or from the JSON itself, in which case
 * Shop::fromJson reads each entry.
 */
#include "data/models/user.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

User User::fromJson(const QJsonObject& json, std::optional<QList<Shop>> shops)
{
    User out;
    out.id = asInt(json.value("id"_L1));
    out.firstName = asText(json.value("first_name"_L1));
    out.lastName = asText(json.value("last_name"_L1));
    out.email = asText(json.value("email"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.username = asTextOrNull(json.value("username"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    out.languageId = asIntOrNull(json.value("language_id"_L1));
    out.timezoneId = asIntOrNull(json.value("timezone_id"_L1));
    out.defaultShopId = asIntOrNull(json.value("default_shop_id"_L1));
    out.roleId = asIntOrNull(json.value("role_id"_L1));
    // The photo may come under either key; toJson writes "profile_photo_url".
    out.profilePhotoUrl = asTextOrNull(firstOf(json, { "profile_photo_url"_L1, "avatar_url"_L1 }));
    out.appleId = asTextOrNull(json.value("apple_id"_L1));
    // The fallback is true, so only an answer that says otherwise marks the password as unknown.
    out.hasKnownPassword = asBool(json.value("has_known_password"_L1), true);
    out.simplifiedMode = asBool(json.value("simplified_mode"_L1));
    out.isAdmin = asBool(json.value("is_admin"_L1));
    out.twoFactorSecurity = asBool(json.value("two_factor_security"_L1));
    out.twoFactorMethod = asTextOrNull(json.value("two_factor_method"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.postcode = asTextOrNull(json.value("postcode"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    out.emailVerifiedAt = asDateTime(json.value("email_verified_at"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    // A list given by the caller replaces the JSON's "shops" entirely, even when it is empty; only
    // an absent argument makes the JSON be read. The list can be moved out because shops is this
    // function's own by-value parameter and is not used again.
    out.shops = shops ? *std::move(shops) : mapList<Shop>(json.value("shops"_L1), &Shop::fromJson);
    // Stays as received even when the caller supplied the shops, so raw and the shops member may
    // differ.
    out.raw = json;
    return out;
}

QJsonObject User::toJson() const
{
    // Writes the typed members, the token among them, but not raw, so received keys without a
    // member do not come back out.
    return QJsonObject {
        { u"id"_s, id },
        { u"first_name"_s, firstName },
        { u"last_name"_s, lastName },
        { u"email"_s, email },
        { u"phone"_s, orNull(phone) },
        { u"username"_s, orNull(username) },
        { u"country_id"_s, orNull(countryId) },
        { u"language_id"_s, orNull(languageId) },
        { u"timezone_id"_s, orNull(timezoneId) },
        { u"default_shop_id"_s, orNull(defaultShopId) },
        { u"role_id"_s, orNull(roleId) },
        { u"profile_photo_url"_s, orNull(profilePhotoUrl) },
        { u"apple_id"_s, orNull(appleId) },
        { u"has_known_password"_s, hasKnownPassword },
        { u"simplified_mode"_s, simplifiedMode },
        { u"is_admin"_s, isAdmin },
        { u"two_factor_security"_s, twoFactorSecurity },
        { u"two_factor_method"_s, orNull(twoFactorMethod) },
        { u"address"_s, orNull(address) },
        { u"city"_s, orNull(city) },
        { u"postcode"_s, orNull(postcode) },
        { u"token"_s, orNull(token) },
        { u"email_verified_at"_s, RecordJson::dateTime(emailVerifiedAt) },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
        { u"shops"_s, RecordJson::array(shops) },
    };
}

QString User::displayName() const
{
    // Trimming removes the joining space when one part is empty: an empty first name and "Doe"
    // give "Doe". The QString wrapper makes trimmed() available even where + yields a string
    // builder expression.
    const QString name = QString(firstName + u' ' + lastName).trimmed();
    // The email stands in when both names are empty or only white space; the result is empty only
    // if the email is empty too.
    return name.isEmpty() ? email : name;
}

#include "moc_user.cpp"
