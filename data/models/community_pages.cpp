/*
 * Turns the JSON answers about the community into page, detail and result records. Each fromJson
 * starts from a default record, fills it field by field and returns it by value, with no state
 * kept between calls. Lists go through mapList with the item type's own fromJson, page numbers
 * through pageNumber, and the main record of a detail page through blockOf, which takes it nested
 * or flat.
 */
#include "data/models/community_pages.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

/** A page number of the answer: 1 when absent or unreadable. */
qint64 pageNumber(const QJsonObject& json, QLatin1StringView key)
{
    // Only a missing value becomes 1: a "last_page" of 7 gives 7, and no key gives 1. The number
    // read is not compared with a range or with the other page number.
    return asIntOrNull(json.value(key)).value_or(1);
}

/** The object under the key when there is one, else the whole answer. */
QJsonObject blockOf(const QJsonObject& json, QLatin1StringView key)
{
    // The test is for an object, not for the key being there: {"topic": {"id": 5}} gives the inner
    // object, while {"topic": null, "id": 5} gives the whole answer. An empty object still counts
    // as one.
    const QJsonValue value = json.value(key);
    return value.isObject() ? value.toObject() : json;
}

}

CommunityFeedPage CommunityFeedPage::fromJson(const QJsonObject& json)
{
    CommunityFeedPage out;
    out.posts = mapList<CommunityFeedPost>(json.value("posts"_L1), &CommunityFeedPost::fromJson);
    out.currentPage = pageNumber(json, "current_page"_L1);
    out.lastPage = pageNumber(json, "last_page"_L1);
    return out;
}

ForumTopicsPage ForumTopicsPage::fromJson(const QJsonObject& json)
{
    const QJsonObject category = asMap(json.value("category"_L1));
    ForumTopicsPage out;
    out.categoryId = asIntOrNull(category.value("id"_L1));
    out.categoryName = asTextOrNull(category.value("name"_L1));
    out.topics = mapList<ForumTopic>(json.value("topics"_L1), &ForumTopic::fromJson);
    out.currentPage = pageNumber(json, "current_page"_L1);
    out.lastPage = pageNumber(json, "last_page"_L1);
    return out;
}

ForumTopicDetail ForumTopicDetail::fromJson(const QJsonObject& json)
{
    ForumTopicDetail out;
    out.topic = ForumTopic::fromJson(blockOf(json, "topic"_L1));
    // The replies and page numbers sit in the outer answer even when the topic is nested, so they
    // are read from `json` and not from the block.
    out.posts = mapList<ForumPost>(json.value("posts"_L1), &ForumPost::fromJson);
    out.currentPage = pageNumber(json, "current_page"_L1);
    out.lastPage = pageNumber(json, "last_page"_L1);
    return out;
}

FeatureRequestsPage FeatureRequestsPage::fromJson(const QJsonObject& json)
{
    FeatureRequestsPage out;
    out.features = mapList<FeatureRequest>(json.value("features"_L1), &FeatureRequest::fromJson);
    out.currentPage = pageNumber(json, "current_page"_L1);
    out.lastPage = pageNumber(json, "last_page"_L1);
    return out;
}

FeatureRequestDetail FeatureRequestDetail::fromJson(const QJsonObject& json)
{
    FeatureRequestDetail out;
    out.feature = FeatureRequest::fromJson(blockOf(json, "feature"_L1));
    out.comments = mapList<CommunityComment>(json.value("comments"_L1), &CommunityComment::fromJson);
    return out;
}

CommunityEventDetail CommunityEventDetail::fromJson(const QJsonObject& json)
{
    CommunityEventDetail out;
    out.event = CommunityEvent::fromJson(blockOf(json, "event"_L1));
    out.attendees = mapList<CommunityEventAttendee>(json.value("attendees"_L1), &CommunityEventAttendee::fromJson);
    return out;
}

FeatureVoteResult FeatureVoteResult::fromJson(const QJsonObject& json)
{
    FeatureVoteResult out;
    out.votesCount = asInt(json.value("votes_count"_L1));
    // The same key is read a second time because a plain number cannot tell "no votes" from "no
    // count sent": a sent 0 gives 0 with the flag true, a missing key leaves the flag false.
    out.hasVotesCount = asIntOrNull(json.value("votes_count"_L1)).has_value();
    out.myVote = asInt(json.value("my_vote"_L1));
    return out;
}

CommunityBadgesFeed CommunityBadgesFeed::fromJson(const QJsonObject& json)
{
    CommunityBadgesFeed out;
    out.badges = mapList<CommunityBadge>(json.value("badges"_L1), &CommunityBadge::fromJson);
    out.levels = mapList<CommunityLevel>(json.value("levels"_L1), &CommunityLevel::fromJson);
    return out;
}

CommunityLikeResult CommunityLikeResult::fromJson(const QJsonObject& json)
{
    CommunityLikeResult out;
    out.liked = asBool(json.value("liked"_L1));
    out.likesCount = asInt(json.value("likes_count"_L1));
    return out;
}
