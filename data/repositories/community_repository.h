#pragma once

#include "data/models/api_ack.h"
#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "data/models/community_pages.h"
#include "data/models/paginated.h"
#include "data/repositories/base_repository.h"

#include <QList>
#include <QString>
#include <qcorotask.h>

#include <optional>

/**
 * The community space on the backend ("/community"): membership, the hub, member profiles, the social feed and its
 * comments, the forum, polls, events, feature requests, badges, likes and the leaderboard. One request per operation
 * (`findFeedPost` walks the feed's pages); keeps nothing between calls and catches nothing.
 */
class CommunityRepository : public BaseRepository {
public:
    explicit CommunityRepository(ApiClient& client);

    /** How many feed pages `findFeedPost` looks through at most. */
    static constexpr qint64 kFeedSearchPages = 10;

    /** The query of `features`: "page", "sort" and "status", the status left out when absent or "all". */
    [[nodiscard]] static ApiQuery featuresQuery(qint64 page, const QString& sort, const std::optional<QString>& status);
    /** The body of `createFeature`: "title", "description" and "category", the category left out when absent or empty. */
    [[nodiscard]] static QJsonObject featureBody(const std::optional<QString>& category, const QString& description, const QString& title);

    // ---- membership and profiles ----

    /** GET "/community/status". */
    QCoro::Task<CommunityStatus> status();
    /** GET "/community/hub". */
    QCoro::Task<CommunityHub> hub();
    /** POST "/community/join" with "{}": the member under "member", else the whole answer. */
    QCoro::Task<CommunityMember> join();
    /** GET "/community/profile/<id>": a member's profile. */
    QCoro::Task<CommunityProfile> profile(qint64 memberId);
    /** GET "/community/profile": the user's own profile. */
    QCoro::Task<CommunityProfile> myProfile();
    /** POST "/community/profile" with "display_name" and "bio", absent ones sent as null: the member under "member", else the answer. */
    QCoro::Task<CommunityMember> updateProfile(std::optional<QString> bio, std::optional<QString> displayName);
    /** GET "/community/badges": every badge and level (each a list, or an object with a "data" list). */
    QCoro::Task<CommunityBadgesFeed> badgesFeed();
    /** GET "/community/leaderboard" with "page": the members under "members". */
    QCoro::Task<Paginated<CommunityMember>> leaderboard(qint64 page);

    // ---- feed ----

    /** GET "/community/feed" with "page". */
    QCoro::Task<CommunityFeedPage> feed(qint64 page);
    /** POST "/community/feed" with "content": the post under "post", else the answer. */
    QCoro::Task<CommunityFeedPost> createPost(QString content);
    /** The feed post with the id, looked for on the feed's pages 1 to 10 in order; absent when none of them holds it. */
    QCoro::Task<std::optional<CommunityFeedPost>> findFeedPost(qint64 postId);
    /** GET "/community/feed/<id>/comments": the list under "comments". */
    QCoro::Task<QList<CommunityComment>> comments(qint64 postId);
    /** POST "/community/feed/<id>/comments" with "content": the comment under "comment", else the answer. */
    QCoro::Task<CommunityComment> comment(qint64 postId, QString content);
    /** POST "/community/like" with "likeable_type" ("feed_post" or "forum_post") and "likeable_id"; likes or unlikes. */
    QCoro::Task<CommunityLikeResult> like(qint64 itemId, QString itemType);

    // ---- forum ----

    /** GET "/community/forum/categories": the root categories under "categories", each with its children. */
    QCoro::Task<QList<ForumCategory>> forumCategories();
    /** GET "/community/forum/categories/<id>/topics", with "page" only when given. */
    QCoro::Task<ForumTopicsPage> topics(qint64 categoryId, std::optional<qint64> page = std::nullopt);
    /** GET "/community/forum/topics/<id>" with "page": the topic and that page of its replies. */
    QCoro::Task<ForumTopicDetail> topic(qint64 topicId, qint64 page);
    /** POST "/community/forum/topics" with "category_id", "title" and "content": the topic under "topic", else the answer. */
    QCoro::Task<ForumTopic> createTopic(qint64 categoryId, QString content, QString title);
    /** POST "/community/forum/topics/<id>/posts" with "content": the reply under "post", else the answer. */
    QCoro::Task<ForumPost> reply(qint64 topicId, QString content);
    /** POST "/community/forum/posts/<id>/solution" with "{}". */
    QCoro::Task<ApiAck> markSolution(qint64 postId);

    // ---- polls ----

    /** GET "/community/polls" with "filter" ("active" or "closed"): the list under "polls". */
    QCoro::Task<QList<CommunityPoll>> polls(QString filter);
    /** GET "/community/polls/<id>": the poll under "poll", else the answer. */
    QCoro::Task<CommunityPoll> poll(qint64 pollId);
    /** POST "/community/polls/<id>/vote" with "option_ids" in the order given: the poll after the vote. */
    QCoro::Task<CommunityPoll> vote(qint64 pollId, QList<qint64> optionIds);

    // ---- events ----

    /** GET "/community/events" with "filter" ("upcoming" or "past"): the list under "events". */
    QCoro::Task<QList<CommunityEvent>> events(QString filter);
    /** GET "/community/events/<id>": the event and its attendees. */
    QCoro::Task<CommunityEventDetail> event(qint64 eventId);
    /** POST "/community/events/<id>/register" with "{}". */
    QCoro::Task<ApiAck> registerEvent(qint64 eventId);
    /** POST "/community/events/<id>/cancel" with "{}". */
    QCoro::Task<ApiAck> cancelEventRegistration(qint64 eventId);

    // ---- feature requests ----

    /** GET "/community/features" with `featuresQuery`. */
    QCoro::Task<FeatureRequestsPage> features(qint64 page, QString sort, std::optional<QString> status = std::nullopt);
    /** GET "/community/features/<id>": the request and its comments. */
    QCoro::Task<FeatureRequestDetail> feature(qint64 featureId);
    /** POST "/community/features" with `featureBody`: the request under "feature", else the answer. */
    QCoro::Task<FeatureRequest> createFeature(std::optional<QString> category, QString description, QString title);
    /** POST "/community/features/<id>/vote" with "vote" (1 for, -1 against). */
    QCoro::Task<FeatureVoteResult> voteFeature(qint64 featureId, qint64 vote);
    /** POST "/community/features/<id>/comments" with "content": the comment under "comment", else the answer. */
    QCoro::Task<CommunityComment> commentFeature(qint64 featureId, QString content);
};
