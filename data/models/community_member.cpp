/*
 * Reads members, badges, levels and progress from JSON, and writes members and the user's status
 * back to it. The maybe functions guard nested objects that can be missing: a value that is not an
 * object gives nullopt, so callers need no check of their own first. CommunityStatus relies on
 * CommunityMember for its nested member in both directions. Written keys match the ones read, but
 * a member is written only in part.
 */
#include "data/models/community_member.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

CommunityBadge CommunityBadge::fromJson(const QJsonObject& json)
{
    CommunityBadge out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.iconColor = asTextOrNull(json.value("icon_color"_L1));
    out.bgColor = asTextOrNull(json.value("bg_color"_L1));
    out.xpReward = asInt(json.value("xp_reward"_L1));
    out.earned = asBool(json.value("earned"_L1));
    out.awardedAt = asDateTime(json.value("awarded_at"_L1));
    return out;
}

QString CommunityMember::initial() const
{
    // Trimming first makes a name of spaces count as blank, and the check that follows keeps at(0)
    // from being called on an empty string.
    const QString name = displayName.trimmed();
    if (name.isEmpty())
        return u"?"_s;
    // One character as the reader sees it: a letter outside the basic plane is two UTF-16 units.
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    // Upper-casing can lengthen the text: "anna" gives "A", but a name starting with "ß" gives
    // "SS", so a view should not assume one character.
    return name.left(length).toUpper();
}

CommunityMember CommunityMember::fromJson(const QJsonObject& json)
{
    CommunityMember out;
    out.id = asInt(json.value("id"_L1));
    out.rank = asIntOrNull(json.value("rank"_L1));
    out.displayName = asText(json.value("display_name"_L1));
    out.avatarUrl = asTextOrNull(json.value("avatar_url"_L1));
    out.bio = asTextOrNull(json.value("bio"_L1));
    out.level = asIntOrNull(json.value("level"_L1)).value_or(1);
    out.levelName = asTextOrNull(json.value("level_name"_L1));
    out.xpPoints = asInt(json.value("xp_points"_L1));
    out.reputation = asInt(json.value("reputation"_L1));
    out.joinedAt = asDateTime(json.value("joined_at"_L1));
    out.badges = mapList<CommunityBadge>(json.value("badges"_L1), &CommunityBadge::fromJson);
    // Has to come after the badges are read, because the fallback is their number. With three
    // badges listed, a sent count of 12 stays 12, and a missing one becomes 3.
    out.badgesCount = asIntOrNull(json.value("badges_count"_L1)).value_or(out.badges.size());
    return out;
}

std::optional<CommunityMember> CommunityMember::maybe(const QJsonValue& value)
{
    if (const std::optional<QJsonObject> json = asMapOrNull(value))
        return fromJson(*json);
    return std::nullopt;
}

QJsonObject CommunityMember::toJson() const
{
    // Rank, join date, badges and their count are left out, so a member that is written and read
    // back is not equal to the original if it had any of these.
    return QJsonObject {
        { u"id"_s, id },
        { u"display_name"_s, displayName },
        { u"avatar_url"_s, orNull(avatarUrl) },
        { u"level"_s, level },
        { u"xp_points"_s, xpPoints },
        { u"reputation"_s, reputation },
        { u"level_name"_s, orNull(levelName) },
        { u"bio"_s, orNull(bio) },
    };
}

CommunityStatus CommunityStatus::fromJson(const QJsonObject& json)
{
    CommunityStatus out;
    out.communityEnabled = asBool(json.value("community_enabled"_L1));
    out.member = CommunityMember::maybe(json.value("member"_L1));
    // Has to come after the member is read: with "is_member" false but a member object present,
    // the result is true.
    out.isMember = asBool(json.value("is_member"_L1)) || out.member.has_value();
    return out;
}

QJsonObject CommunityStatus::toJson() const
{
    // An absent member is written as an explicit null, which maybe turns back into an absent one.
    return QJsonObject {
        { u"community_enabled"_s, communityEnabled },
        { u"is_member"_s, isMember },
        { u"member"_s, member ? QJsonValue(member->toJson()) : QJsonValue(QJsonValue::Null) },
    };
}

std::optional<CommunityLevelRef> CommunityLevelRef::maybe(const QJsonValue& value)
{
    const std::optional<QJsonObject> json = asMapOrNull(value);
    if (!json)
        return std::nullopt;
    CommunityLevelRef out;
    out.name = asText(json->value("name"_L1));
    // Optional, so that a level without a threshold stays distinct from one that starts at 0 XP.
    out.minXp = asIntOrNull(json->value("min_xp"_L1));
    return out;
}

CommunityLevel CommunityLevel::fromJson(const QJsonObject& json)
{
    CommunityLevel out;
    out.level = asInt(json.value("level"_L1));
    out.name = asText(json.value("name"_L1));
    out.minXp = asInt(json.value("min_xp"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.color = asTextOrNull(json.value("color"_L1));
    return out;
}

CommunityProgress CommunityProgress::fromJson(const QJsonObject& json)
{
    CommunityProgress out;
    out.currentXp = asInt(json.value("current_xp"_L1));
    out.requiredXp = asInt(json.value("required_xp"_L1));
    // Not calculated from currentXp and requiredXp, so changing those leaves it as it was.
    out.progress = asDouble(json.value("progress"_L1));
    out.currentLevel = CommunityLevelRef::maybe(json.value("current_level"_L1));
    out.nextLevel = CommunityLevelRef::maybe(json.value("next_level"_L1));
    return out;
}

#include "moc_community_member.cpp"
