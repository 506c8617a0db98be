#pragma once

#include "data/models/community_content.h"
#include "data/models/community_member.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The small records that the community repository builds from one answer: the paged lists of the
// feed, the forum and the feature requests, the detail pages that carry a list beside their record,
// and the results of a vote or a like. Page numbers are 1 when absent or unreadable, so an answer
// without paging reads as page 1 of 1; lists skip the items that cannot be read.

/** One page of the social feed. */
struct CommunityFeedPage {
    QList<CommunityFeedPost> posts;
    qint64 currentPage = 1;
    qint64 lastPage = 1;

    [[nodiscard]] static CommunityFeedPage fromJson(const QJsonObject& json);
};

/** One page of a forum category's topics, with the category's id and name when the answer names it. */
struct ForumTopicsPage {
    std::optional<qint64> categoryId;
    std::optional<QString> categoryName;
    QList<ForumTopic> topics;
    qint64 currentPage = 1;
    qint64 lastPage = 1;

    [[nodiscard]] static ForumTopicsPage fromJson(const QJsonObject& json);
};

/** A topic with one page of its replies; the replies and the page numbers are read beside the topic. */
struct ForumTopicDetail {
    ForumTopic topic;
    QList<ForumPost> posts;
    qint64 currentPage = 1;
    qint64 lastPage = 1;

    [[nodiscard]] static ForumTopicDetail fromJson(const QJsonObject& json);
};

/** One page of the feature requests. */
struct FeatureRequestsPage {
    QList<FeatureRequest> features;
    qint64 currentPage = 1;
    qint64 lastPage = 1;

    [[nodiscard]] static FeatureRequestsPage fromJson(const QJsonObject& json);
};

/** A feature request with its comments, read beside it. */
struct FeatureRequestDetail {
    FeatureRequest feature;
    QList<CommunityComment> comments;

    [[nodiscard]] static FeatureRequestDetail fromJson(const QJsonObject& json);
};

/** An event with the members registered for it, read beside it. */
struct CommunityEventDetail {
    CommunityEvent event;
    QList<CommunityEventAttendee> attendees;

    [[nodiscard]] static CommunityEventDetail fromJson(const QJsonObject& json);
};

/** A feature request's votes after the user's vote. */
struct FeatureVoteResult {
    qint64 votesCount = 0;
    qint64 myVote = 0; // 1 for, -1 against, 0 none
    bool hasVotesCount = false; // the answer carried a readable "votes_count"

    [[nodiscard]] static FeatureVoteResult fromJson(const QJsonObject& json);
};

/** Every badge of the community, earned or not, and its levels. */
struct CommunityBadgesFeed {
    QList<CommunityBadge> badges;
    QList<CommunityLevel> levels;

    [[nodiscard]] static CommunityBadgesFeed fromJson(const QJsonObject& json);
};

/** The state of a feed or forum post after the like button: the same call likes and unlikes. */
struct CommunityLikeResult {
    bool liked = false;
    qint64 likesCount = 0;

    [[nodiscard]] static CommunityLikeResult fromJson(const QJsonObject& json);
};
