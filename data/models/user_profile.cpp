/*
 * Converts the profile answer between JSON and its record, passing one parsed shop list to both
 * the record and its user.
 */
#include "data/models/user_profile.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

UserProfile UserProfile::fromJson(const QJsonObject& json)
{
    UserProfile out;
    // The shops must come first: passing them on, even as an empty list, keeps User::fromJson from
    // reading a "shops" key of its own.
    out.shops = mapList<Shop>(json.value("shops"_L1), &Shop::fromJson);
    out.user = User::fromJson(asMap(json.value("user"_L1)), out.shops);
    out.profileIncomplete = asBool(json.value("profile_incomplete"_L1));
    out.missing = asStringList(json.value("missing"_L1));
    out.nextRoute = asTextOrNull(json.value("next_route"_L1));
    return out;
}

QJsonObject UserProfile::toJson() const
{
    return QJsonObject {
        { u"user"_s, user.toJson() },
        { u"shops"_s, RecordJson::array(shops) },
        { u"profile_incomplete"_s, profileIncomplete },
        { u"missing"_s, QJsonArray::fromStringList(missing) },
        { u"next_route"_s, RecordJson::orNull(nextRoute) },
    };
}
