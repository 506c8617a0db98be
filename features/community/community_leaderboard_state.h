#pragma once

#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "data/models/community_pages.h"
#include "data/models/paginated.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The rank cell of the leaderboard: the medals for 1 to 3, else the number (a missing rank counts as 0). */
[[nodiscard]] QString communityRankText(const std::optional<qint64>& rank);

/** The community's ranking: one page of members, the signed-in member's own row, the level ladder beside it. */
class CommunityLeaderboardState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** The rows, each { id, rank, name, avatarUrl, level, xp, reputation, badges, own, path }. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    /** The levels, each { name, level, minimum, glyph, color }. */
    Q_PROPERTY(QVariantList levels READ levelRows NOTIFY levelsChanged)
    /** The levels could not be read: their card says so, with "Réessayer", rather than that there is none. */
    Q_PROPERTY(bool levelsFailed READ levelsFailed NOTIFY levelsChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityLeaderboardState(QObject* parent = nullptr);

    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    [[nodiscard]] const QVariantList& rows() const { return m_rows->values(); }
    [[nodiscard]] QVariantList levelRows() const;
    [[nodiscard]] const std::optional<qint64>& ownMemberId() const { return m_ownId; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }
    [[nodiscard]] bool levelsFailed() const { return m_levelsFailed; }

    /** Loads the requested page (the retry loads it again). */
    Q_INVOKABLE void load();
    /** Reads the levels again after their read failed. */
    Q_INVOKABLE void retryLevels();

Q_SIGNALS:
    void levelsChanged();

protected:
    void contextReady() override;
    /** Shows another page of the ranking. */
    void pageMoved() override { load(); }
    /** The rows' figures are grouped in the language's way as they are built. */
    void retranslate() override { refreshRows(); }

private:
    /** The page's members, the user's own row marked (the model keeps the rows that did not change). */
    void refreshRows();
    QCoro::Task<> doLoad();
    QCoro::Task<> readLevels();
    QCoro::Task<> readOwnId();

    std::optional<Paginated<CommunityMember>> m_answer;
    QList<CommunityLevel> m_levels;
    bool m_levelsFailed = false;
    bool m_readingLevels = false;
    std::optional<qint64> m_ownId;
    ZvRowsModel* const m_rows;
    CommunityFailure m_failure;
};

/** One row of the level ladder: { name, level, minimum, glyph, color, reached }. */
[[nodiscard]] QVariantMap communityLevelRow(const CommunityLevel& level, bool reached);
/** One badge card: { name, description, xp, earned, glyph, iconColor, tileColor, path } (the tile's light colour: the view fits it to the theme). */
[[nodiscard]] QVariantMap communityBadgeCard(const CommunityBadge& badge);
/** The badge that a route's slug names: the first whose slug is the text or whose id is the text read as a number. */
[[nodiscard]] std::optional<CommunityBadge> communityFindBadge(const QList<CommunityBadge>& badges, const QString& slug);
/** The web front end's page of a badge, its slug percent-encoded. */
[[nodiscard]] QString communityBadgeWebPath(const QString& slug);

/** One member's public profile: identity, level, progress, latest topics and posts, badges; the edit button on one's own. */
class CommunityProfileState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The member's identifier as the route gives it; a new one reads that profile. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** The profile and the membership status come together, so does whether the profile is the user's own. */
    Q_PROPERTY(bool own READ own NOTIFY profileChanged)
    /** { name, initial, avatarUrl, levelPill, xp, reputation, joined, bio, xpLeft, xpRight, xpFraction, badgesTitle }. */
    Q_PROPERTY(QVariantMap identity READ identity NOTIFY profileChanged)
    /** Each { title, subtitle, path }. */
    Q_PROPERTY(QVariantList topics READ topicRows NOTIFY profileChanged)
    /** Each { text, age, path }. */
    Q_PROPERTY(QVariantList posts READ postRows NOTIFY profileChanged)
    /** Each { name, date, glyph, iconColor, tileColor, tint }: the tile's light colour, and the tint the dark theme draws it in. */
    Q_PROPERTY(QVariantList badges READ badgeTiles NOTIFY profileChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityProfileState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] bool own() const;
    [[nodiscard]] QVariantMap identity() const;
    [[nodiscard]] QVariantList topicRows() const;
    [[nodiscard]] QVariantList postRows() const;
    [[nodiscard]] QVariantList badgeTiles() const;

    Q_INVOKABLE void load();

Q_SIGNALS:
    void routeIdChanged();
    void profileChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();

    CommunityRoute m_route;
    std::optional<CommunityProfile> m_profile;
    std::optional<qint64> m_ownId;
    CommunityFailure m_failure;
};

/** The signed-in member's name and biography, saved together; the saved profile opens after. */
class CommunityProfileEditState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saving READ acting NOTIFY actingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY bioChanged)
    /** The name's error of the last save ("Ce champ est obligatoire."), empty for none. */
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    /** The member as read: the avatar and the way back. */
    Q_PROPERTY(QString avatarName READ avatarName NOTIFY memberChanged)
    Q_PROPERTY(QString avatarInitial READ avatarInitial NOTIFY memberChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY memberChanged)
    /** "/community" until the member is loaded, then the member's profile. */
    Q_PROPERTY(QString cancelPath READ cancelPath NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityProfileEditState(QObject* parent = nullptr);

    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString bio() const { return m_bio; }
    void setBio(const QString& bio);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    [[nodiscard]] QString avatarName() const { return m_member ? m_member->displayName : QString(); }
    [[nodiscard]] QString avatarInitial() const { return m_member ? m_member->initial() : QString(); }
    [[nodiscard]] QString avatarUrl() const { return m_member ? m_member->avatarUrl.value_or(QString()) : QString(); }
    [[nodiscard]] QString cancelPath() const;

    Q_INVOKABLE void load();
    Q_INVOKABLE void save();
    /** The avatar changes on the web: the web-only notice of that action. */
    Q_INVOKABLE void showWebOnly(const QString& label) const;

Q_SIGNALS:
    void nameChanged();
    void bioChanged();
    void nameErrorChanged();
    void memberChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();
    QCoro::Task<> doSave();

    std::optional<CommunityMember> m_member;
    QString m_name;
    QString m_bio;
    QString m_nameError;
    CommunityFailure m_failure;
};

/** Every badge of the community, earned or not, and the level ladder with the levels the member has reached. */
class CommunityBadgesState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The badges and the levels come in one answer, with the member's level. */
    Q_PROPERTY(QVariantList badges READ badgeCards NOTIFY badgesChanged)
    Q_PROPERTY(QVariantList levels READ levelRows NOTIFY badgesChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityBadgesState(QObject* parent = nullptr);

    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QVariantList badgeCards() const;
    [[nodiscard]] QVariantList levelRows() const;

    Q_INVOKABLE void load();

Q_SIGNALS:
    void badgesChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();

    std::optional<CommunityBadgesFeed> m_feed;
    std::optional<CommunityMember> m_member;
    CommunityFailure m_failure;
};

/** One badge, found by slug or id in the badges feed; its members are on the web front end. */
class CommunityBadgeShowState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The badge's slug (or id) as the route gives it; a new one reads that badge. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** The badge's card values (empty before the answer). */
    Q_PROPERTY(QVariantMap badge READ badgeCard NOTIFY badgeChanged)
    /** The web front end's path of the badge's page. */
    Q_PROPERTY(QString webPath READ webPath NOTIFY badgeChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityBadgeShowState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QVariantMap badgeCard() const;
    [[nodiscard]] QString webPath() const;

    Q_INVOKABLE void load();
    /** Opens the web front end's page of that application path (the badge's members). */
    Q_INVOKABLE void openOnWeb(const QString& path) const;

Q_SIGNALS:
    void routeIdChanged();
    void badgeChanged();

protected:
    void contextReady() override { load(); }

private:
    QCoro::Task<> doLoad();

    CommunityRoute m_route;
    std::optional<CommunityBadge> m_badge;
    CommunityFailure m_failure;
};
