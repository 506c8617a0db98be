#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/** A badge of the community, earned or not. */
struct CommunityBadge {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(iconColor)
    ZV_NULLABLE_PROPERTY(bgColor)
    Q_PROPERTY(qint64 xpReward MEMBER xpReward)
    Q_PROPERTY(bool earned MEMBER earned)
    ZV_NULLABLE_PROPERTY(awardedAt)

public:
    qint64 id = 0;
    QString name;
    QString slug; // the badge page is "/community/badges/<slug>"
    std::optional<QString> description;
    std::optional<QString> icon;
    std::optional<QString> iconColor;
    std::optional<QString> bgColor;
    qint64 xpReward = 0;
    bool earned = false;
    std::optional<QDateTime> awardedAt;

    friend bool operator==(const CommunityBadge&, const CommunityBadge&) = default;

    [[nodiscard]] static CommunityBadge fromJson(const QJsonObject& json);
};

/** A member of the community with XP, level, reputation, rank and badges (all computed by the backend). */
struct CommunityMember {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(rank)
    Q_PROPERTY(QString displayName MEMBER displayName)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    ZV_NULLABLE_PROPERTY(bio)
    Q_PROPERTY(qint64 level MEMBER level)
    ZV_NULLABLE_PROPERTY(levelName)
    Q_PROPERTY(qint64 xpPoints MEMBER xpPoints)
    Q_PROPERTY(qint64 reputation MEMBER reputation)
    Q_PROPERTY(qint64 badgesCount MEMBER badgesCount)
    ZV_NULLABLE_PROPERTY(joinedAt)
    Q_PROPERTY(QList<CommunityBadge> badges MEMBER badges)
    Q_PROPERTY(QString initial READ initial)

public:
    qint64 id = 0;
    std::optional<qint64> rank;
    QString displayName;
    std::optional<QString> avatarUrl;
    std::optional<QString> bio;
    qint64 level = 1; // 1 when absent or unreadable; a level sent as 0 stays 0
    std::optional<QString> levelName;
    qint64 xpPoints = 0;
    qint64 reputation = 0;
    qint64 badgesCount = 0; // the backend's count, else the number of badges listed
    std::optional<QDateTime> joinedAt;
    QList<CommunityBadge> badges;

    friend bool operator==(const CommunityMember&, const CommunityMember&) = default;

    /** The avatar letter: the trimmed display name's first character in upper case, "?" when blank. */
    [[nodiscard]] QString initial() const;

    [[nodiscard]] static CommunityMember fromJson(const QJsonObject& json);
    /** The member read from an object; absent for any other value. */
    [[nodiscard]] static std::optional<CommunityMember> maybe(const QJsonValue& value);
    [[nodiscard]] QJsonObject toJson() const;
};

/** Whether the community is open and whether the user has joined it. */
struct CommunityStatus {
    Q_GADGET
    Q_PROPERTY(bool communityEnabled MEMBER communityEnabled)
    Q_PROPERTY(bool isMember MEMBER isMember)
    ZV_NULLABLE_PROPERTY(member)

public:
    bool communityEnabled = false;
    bool isMember = false; // also true whenever a member object is sent
    std::optional<CommunityMember> member;

    [[nodiscard]] static CommunityStatus fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A level as named inside a progress answer. */
struct CommunityLevelRef {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(minXp)

public:
    QString name;
    std::optional<qint64> minXp;

    friend bool operator==(const CommunityLevelRef&, const CommunityLevelRef&) = default;

    /** The level read from an object; absent for any other value. */
    [[nodiscard]] static std::optional<CommunityLevelRef> maybe(const QJsonValue& value);
};

/** One level of the ladder; reached by a member whose level is at least this one. */
struct CommunityLevel {
    Q_GADGET
    Q_PROPERTY(qint64 level MEMBER level)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 minXp MEMBER minXp)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(color)

public:
    qint64 level = 0;
    QString name;
    qint64 minXp = 0; // the XP from which the level starts
    std::optional<QString> icon;
    std::optional<QString> color;

    [[nodiscard]] static CommunityLevel fromJson(const QJsonObject& json);
};

/** A member's progress towards the next level. */
struct CommunityProgress {
    Q_GADGET
    Q_PROPERTY(qint64 currentXp MEMBER currentXp)
    Q_PROPERTY(qint64 requiredXp MEMBER requiredXp)
    Q_PROPERTY(double progress MEMBER progress)
    ZV_NULLABLE_PROPERTY(currentLevel)
    ZV_NULLABLE_PROPERTY(nextLevel)

public:
    qint64 currentXp = 0;
    qint64 requiredXp = 0;
    double progress = 0.0; // percentage towards the next level, as sent (the XP bar clamps it)
    std::optional<CommunityLevelRef> currentLevel;
    std::optional<CommunityLevelRef> nextLevel;

    friend bool operator==(const CommunityProgress&, const CommunityProgress&) = default;

    [[nodiscard]] static CommunityProgress fromJson(const QJsonObject& json);
};
