#pragma once

#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "community_page_state.h"
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "data/models/community_pages.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The first `count` characters as a reader sees them (a letter with its accents, an emoji), then "..." when the text is longer. */
[[nodiscard]] QString communityPreviewCut(const QString& text, int count = 100);
/** The pictures of a post, each { path, address, height }: the address the image is drawn from, 280 high alone, else 140. */
[[nodiscard]] QVariantList communityMediaItems(const QStringList& paths);
/**
 * A comment card's values: { hasAuthor, authorName, authorAvatar, age, text, official, replies }; official only when
 * highlighting is on and the comment is the team's; the replies one level deep, each { authorName, authorAvatar, age, text }.
 */
[[nodiscard]] QVariantMap communityCommentRow(const CommunityComment& comment, bool highlightOfficial);
[[nodiscard]] QVariantList communityCommentRows(const QList<CommunityComment>& comments, bool highlightOfficial);
/**
 * A feed post card's values: { id, key, pinned, type, typeShown, typeLabel, text, media, likes, liked, comments,
 * path, hasAuthor, authorName, authorAvatar, authorPath, age }; the key names the load the card belongs to.
 */
[[nodiscard]] QVariantMap communityFeedPostCard(const CommunityFeedPost& post, int loadCounter);

/** The social feed: one page of posts, the pinned ones first, and the composer for members (a post waits for approval). */
class CommunityFeedState : public PagedListState {
    Q_OBJECT
    QML_ELEMENT
    /** The page's pinned posts, then the others (communityFeedPostCard). */
    Q_PROPERTY(ZvRowsModel* pinned READ pinnedModel CONSTANT)
    Q_PROPERTY(ZvRowsModel* others READ otherModel CONSTANT)
    /** The page read holds no post. */
    Q_PROPERTY(bool empty READ empty NOTIFY feedChanged)
    Q_PROPERTY(int loadCounter READ loadCounter NOTIFY feedChanged)
    /** The status is read, says member and carries the member's record. */
    Q_PROPERTY(bool composerShown READ composerShown NOTIFY statusChanged)
    Q_PROPERTY(QString memberName READ memberName NOTIFY statusChanged)
    Q_PROPERTY(QString memberAvatar READ memberAvatar NOTIFY statusChanged)
    Q_PROPERTY(bool publishing READ acting NOTIFY actingChanged)
    /** The type select's items, { value, label }; its value stays "post". */
    Q_PROPERTY(QVariantList types READ types NOTIFY typesChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityFeedState(QObject* parent = nullptr);

    [[nodiscard]] ZvRowsModel* pinnedModel() const { return m_pinned; }
    [[nodiscard]] ZvRowsModel* otherModel() const { return m_others; }
    [[nodiscard]] const QVariantList& pinnedCards() const { return m_pinned->values(); }
    [[nodiscard]] const QVariantList& otherCards() const { return m_others->values(); }
    [[nodiscard]] bool empty() const { return m_feed && m_feed->posts.isEmpty(); }
    [[nodiscard]] int loadCounter() const { return m_loadCounter; }
    [[nodiscard]] bool composerShown() const { return m_status && m_status->isMember && m_status->member; }
    [[nodiscard]] QString memberName() const;
    [[nodiscard]] QString memberAvatar() const;
    [[nodiscard]] static QVariantList types();
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    /** Loads the requested page; silent keeps the feed on screen until the answer replaces it. */
    Q_INVOKABLE void load(bool silent = false);
    /** Submits the trimmed text as a post; publishFinished tells whether it was taken. */
    Q_INVOKABLE void publish(const QString& text);
    /** A type other than "post" chosen in the select: the web-only notice (posts are sent as plain posts). */
    Q_INVOKABLE void chooseType(const QString& type);
    /** Opens a post's picture where it came from. */
    Q_INVOKABLE void openPicture(const QString& address) const { openUrl(address); }

Q_SIGNALS:
    void feedChanged();
    void statusChanged();
    void publishFinished(bool published);
    /** Their labels are in another language. */
    void typesChanged();

protected:
    void contextReady() override { load(); }
    void pageMoved() override { doLoad(false); }
    void retranslate() override { refreshCards(); }

private:
    /** The cards of the page's posts (the models keep the rows that did not change). */
    void refreshCards();
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> readStatus();
    QCoro::Task<> doPublish(QString text);

    std::optional<CommunityFeedPage> m_feed;
    std::optional<CommunityStatus> m_status;
    ZvRowsModel* const m_pinned;
    ZvRowsModel* const m_others;
    int m_loadCounter = 0;
    CommunityFailure m_failure;
};

/** A feed card's comment preview: the post's comments read once when it has some, the first two shown cut, "Voir tout" past two. */
class CommunityPostPreviewState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 postId READ postId WRITE setPostId NOTIFY postIdChanged)
    Q_PROPERTY(qint64 commentsCount READ commentsCount WRITE setCommentsCount NOTIFY commentsCountChanged)
    /** The first two loaded comments, each { name, text, rich }: the author's name (empty without one), the cut content, and both as escaped markup. */
    Q_PROPERTY(QVariantList lines READ lines NOTIFY previewChanged)
    /** "Voir tout (<count>)" when the post counts more than two comments, else empty. */
    Q_PROPERTY(QString moreText READ moreText NOTIFY previewChanged)

public:
    explicit CommunityPostPreviewState(QObject* parent = nullptr);

    [[nodiscard]] qint64 postId() const { return m_postId; }
    void setPostId(qint64 id);
    [[nodiscard]] qint64 commentsCount() const { return m_count; }
    void setCommentsCount(qint64 count);
    [[nodiscard]] QVariantList lines() const;
    [[nodiscard]] QString moreText() const;

Q_SIGNALS:
    void postIdChanged();
    void commentsCountChanged();
    /** The comments read or their count changed. */
    void previewChanged();

protected:
    void contextReady() override { start(); }

private:
    void start();
    QCoro::Task<> doLoad();

    qint64 m_postId = 0;
    qint64 m_count = 0;
    bool m_started = false;
    QList<CommunityComment> m_comments;
};

/** One feed post, looked for on the feed's first pages, with all its comments and the composer for members. */
class CommunityFeedPostState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The post's identifier as the route gives it; a new one reads that post. */
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** The post card's values (communityFeedPostCard), empty before the first answer. */
    Q_PROPERTY(QVariantMap post READ postCard NOTIFY postChanged)
    /** Each a communityCommentRow without highlighting. */
    Q_PROPERTY(QVariantList comments READ commentRows NOTIFY postChanged)
    Q_PROPERTY(bool commenting READ acting NOTIFY actingChanged)
    Q_PROPERTY(bool member READ member NOTIFY memberChanged)
    Q_PROPERTY(CommunityFailure failure READ failure NOTIFY errorChanged)

public:
    explicit CommunityFeedPostState(QObject* parent = nullptr);

    [[nodiscard]] QString routeId() const { return m_route.id(); }
    void setRouteId(const QString& routeId);
    [[nodiscard]] bool member() const { return m_member; }
    [[nodiscard]] const CommunityFailure& failure() const { return m_failure; }

    [[nodiscard]] QVariantMap postCard() const;
    [[nodiscard]] QVariantList commentRows() const;
    [[nodiscard]] const std::optional<CommunityFeedPost>& post() const { return m_post; }

    Q_INVOKABLE void load(bool silent = false);
    /** Posts the trimmed text as a comment; commentFinished tells whether it was taken. */
    Q_INVOKABLE void comment(const QString& text);
    /** Opens the post's picture where it came from. */
    Q_INVOKABLE void openPicture(const QString& address) const { openUrl(address); }

Q_SIGNALS:
    void routeIdChanged();
    void postChanged();
    void memberChanged();
    void commentFinished(bool posted);

protected:
    void contextReady() override;

private:
    QCoro::Task<> doLoad(bool silent);
    QCoro::Task<> doComment(QString text);

    CommunityRoute m_route;
    std::optional<CommunityFeedPost> m_post;
    QList<CommunityComment> m_comments;
    bool m_member = false;
    CommunityFailure m_failure;
};
