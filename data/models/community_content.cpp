/*
 * Turns JSON objects into the value structs of the community pages: forum, feed, polls, events,
 * feature requests, member profile and hub. Each reader starts from a default-constructed struct,
 * fills it key by key and returns it by value, so calls share no state and can run in any order.
 * Lists go through mapList with the element type's own reader, which lets categories, posts and
 * comments recurse down their trees. Authors and organizers go through CommunityMember::maybe and
 * may stay absent, while the profile and the hub hold their member as a plain value. No reader
 * returns an error, so callers see gaps only as absent or default fields.
 */
#include "data/models/community_content.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {
/** A text that falls back to the given word when absent or empty. */
QString textOr(const QJsonValue& value, const QString& fallback)
{
    // Only an empty optional brings in the fallback. Any other word passes through unchecked, so a
    // status of "archived" stays "archived" even though no code here knows it.
    return asTextOrNull(value).value_or(fallback);
}
}

// The parent's id comes from the caller, down the recursion. {"id": 3, "children": [{"id": 7}]}
// read without a second argument gives category 3 with no parent, holding category 7 with parentId
// 3.
ForumCategory ForumCategory::fromJson(const QJsonObject& json, std::optional<qint64> parentId)
{
    ForumCategory out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.iconColor = asTextOrNull(json.value("icon_color"_L1));
    out.bgColor = asTextOrNull(json.value("bg_color"_L1));
    out.topicsCount = asInt(json.value("topics_count"_L1));
    out.parentId = parentId;
    // Copied to a local so that the lambda captures one integer by value and holds no reference to
    // the record being filled.
    const qint64 ownId = out.id;
    // A lambda is needed because this reader takes two parameters, and a default argument is not
    // part of a function's type, so &ForumCategory::fromJson could not be called with the child
    // alone. The recursion goes as deep as the nesting in the JSON.
    out.children = mapList<ForumCategory>(json.value("children"_L1), [ownId](const QJsonObject& child) { return ForumCategory::fromJson(child, ownId); });
    return out;
}

bool ForumTopic::isResolved() const
{
    // Worked out from the status on every call, so there is no second flag to keep in step. The
    // comparison is case-sensitive: "Resolved" gives false.
    return status == "resolved"_L1;
}

ForumTopic ForumTopic::fromJson(const QJsonObject& json)
{
    ForumTopic out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(json.value("title"_L1));
    out.content = asTextOrNull(json.value("content"_L1));
    out.contentHtml = asTextOrNull(json.value("content_html"_L1));
    // This assignment always replaces the member's initialiser, so the default word stands in two
    // places. Change it here and in the struct together, or records that were read and records
    // that were built by hand will start out differently.
    out.status = textOr(json.value("status"_L1), u"open"_s);
    out.isPinned = asBool(json.value("is_pinned"_L1));
    out.isLocked = asBool(json.value("is_locked"_L1));
    out.viewsCount = asInt(json.value("views_count"_L1));
    out.repliesCount = asInt(json.value("replies_count"_L1));
    out.likesCount = asInt(json.value("likes_count"_L1));
    out.isLiked = asBool(json.value("is_liked"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    // The nested category object is flattened into two fields. When the value is not an object
    // both stay absent; when it is one, each key is read on its own, so a name can be present
    // without an id.
    if (const std::optional<QJsonObject> category = asMapOrNull(json.value("category"_L1))) {
        out.categoryId = asIntOrNull(category->value("id"_L1));
        out.categoryName = asTextOrNull(category->value("name"_L1));
    }
    return out;
}

ForumPost ForumPost::fromJson(const QJsonObject& json)
{
    ForumPost out;
    out.id = asInt(json.value("id"_L1));
    out.content = asText(json.value("content"_L1));
    out.contentHtml = asTextOrNull(json.value("content_html"_L1));
    out.likesCount = asInt(json.value("likes_count"_L1));
    out.isLiked = asBool(json.value("is_liked"_L1));
    out.isSolution = asBool(json.value("is_solution"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    // The reader passes itself on, which keeps the tree shape: a post with two replies, one of
    // them answered once, ends up with two entries here, not three.
    out.replies = mapList<ForumPost>(json.value("replies"_L1), &ForumPost::fromJson);
    return out;
}

CommunityFeedPost CommunityFeedPost::fromJson(const QJsonObject& json)
{
    CommunityFeedPost out;
    out.id = asInt(json.value("id"_L1));
    out.content = asText(json.value("content"_L1));
    out.contentHtml = asTextOrNull(json.value("content_html"_L1));
    out.type = textOr(json.value("type"_L1), u"post"_s);
    // The result is a plain list, so a caller cannot tell a post sent without the key from one
    // sent with an empty list.
    out.media = asStringList(json.value("media"_L1));
    out.likesCount = asInt(json.value("likes_count"_L1));
    out.commentsCount = asInt(json.value("comments_count"_L1));
    out.isLiked = asBool(json.value("is_liked"_L1));
    out.isPinned = asBool(json.value("is_pinned"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    return out;
}

CommunityComment CommunityComment::fromJson(const QJsonObject& json)
{
    CommunityComment out;
    out.content = asText(json.value("content"_L1));
    out.isOfficial = asBool(json.value("is_official"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    out.replies = mapList<CommunityComment>(json.value("replies"_L1), &CommunityComment::fromJson);
    return out;
}

CommunityPollOption CommunityPollOption::fromJson(const QJsonObject& json)
{
    CommunityPollOption out;
    out.id = asInt(json.value("id"_L1));
    out.label = asText(json.value("label"_L1));
    out.votesCount = asInt(json.value("votes_count"_L1));
    out.percentage = asDouble(json.value("percentage"_L1));
    out.isSelected = asBool(json.value("is_selected"_L1));
    return out;
}

CommunityPoll CommunityPoll::fromJson(const QJsonObject& json)
{
    CommunityPoll out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(json.value("title"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.type = textOr(json.value("type"_L1), u"single_choice"_s);
    out.isAnonymous = asBool(json.value("is_anonymous"_L1));
    out.endsAt = asDateTime(json.value("ends_at"_L1));
    // Taken as sent and not worked out from endsAt and the clock. A poll kept in memory past its
    // end therefore keeps the old flag until it is read again.
    out.isExpired = asBool(json.value("is_expired"_L1));
    // Read from its own key, not summed over the options, so the two need not agree.
    out.votesCount = asInt(json.value("votes_count"_L1));
    out.hasVoted = asBool(json.value("has_voted"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    out.options = mapList<CommunityPollOption>(json.value("options"_L1), &CommunityPollOption::fromJson);
    return out;
}

CommunityEvent CommunityEvent::fromJson(const QJsonObject& json)
{
    CommunityEvent out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(json.value("title"_L1));
    out.descriptionPreview = asTextOrNull(json.value("description_preview"_L1));
    out.type = asTextOrNull(json.value("type"_L1));
    out.location = asTextOrNull(json.value("location"_L1));
    out.isOnline = asBool(json.value("is_online"_L1));
    out.onlineUrl = asTextOrNull(json.value("online_url"_L1));
    out.coverImageUrl = asTextOrNull(json.value("cover_image_url"_L1));
    out.startsAt = asDateTime(json.value("starts_at"_L1));
    out.endsAt = asDateTime(json.value("ends_at"_L1));
    // Kept optional so that a missing limit stays distinct from a limit of 0; a plain integer
    // would merge the two.
    out.maxAttendees = asIntOrNull(json.value("max_attendees"_L1));
    out.attendeesCount = asInt(json.value("attendees_count"_L1));
    out.isFull = asBool(json.value("is_full"_L1));
    out.isRegistrationOpen = asBool(json.value("is_registration_open"_L1));
    out.isRegistered = asBool(json.value("is_registered"_L1));
    out.isFeatured = asBool(json.value("is_featured"_L1));
    out.status = textOr(json.value("status"_L1), u"upcoming"_s);
    out.organizer = CommunityMember::maybe(json.value("organizer"_L1));
    return out;
}

CommunityEventAttendee CommunityEventAttendee::fromJson(const QJsonObject& json)
{
    CommunityEventAttendee out;
    // After trimming, a name made only of spaces is an empty string, so an isEmpty() test is
    // enough for callers. CommunityMember keeps its name as sent and trims only in initial().
    out.displayName = asText(json.value("display_name"_L1)).trimmed();
    out.avatarUrl = asTextOrNull(json.value("avatar_url"_L1));
    return out;
}

FeatureRequest FeatureRequest::fromJson(const QJsonObject& json)
{
    FeatureRequest out;
    out.id = asInt(json.value("id"_L1));
    out.title = asText(json.value("title"_L1));
    out.descriptionPreview = asTextOrNull(json.value("description_preview"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.descriptionHtml = asTextOrNull(json.value("description_html"_L1));
    out.status = textOr(json.value("status"_L1), u"pending"_s);
    out.category = asTextOrNull(json.value("category"_L1));
    out.votesCount = asInt(json.value("votes_count"_L1));
    out.commentsCount = asInt(json.value("comments_count"_L1));
    // The number is not clamped here, so a value other than -1, 0 or 1 would reach the callers
    // unchanged.
    out.myVote = asInt(json.value("my_vote"_L1));
    out.adminResponse = asTextOrNull(json.value("admin_response"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.author = CommunityMember::maybe(json.value("author"_L1));
    return out;
}

CommunityProfile CommunityProfile::fromJson(const QJsonObject& json)
{
    CommunityProfile out;
    // The member is not optional in this struct, hence asMap and fromJson instead of maybe.
    // Callers always have a record to show, but cannot tell from its type whether one was sent.
    out.member = CommunityMember::fromJson(asMap(json.value("member"_L1)));
    out.progress = CommunityProgress::fromJson(asMap(json.value("progress"_L1)));
    out.recentTopics = mapList<ForumTopic>(json.value("recent_topics"_L1), &ForumTopic::fromJson);
    out.recentFeedPosts = mapList<CommunityFeedPost>(json.value("recent_feed_posts"_L1), &CommunityFeedPost::fromJson);
    return out;
}

CommunityHub CommunityHub::fromJson(const QJsonObject& json)
{
    // The four counters sit one level deeper than the lists, under "stats". They are totals
    // independent of the list lengths: five latest topics can come with a topics_count of 1200.
    const QJsonObject stats = asMap(json.value("stats"_L1));
    CommunityHub out;
    out.member = CommunityMember::fromJson(asMap(json.value("member"_L1)));
    out.progress = CommunityProgress::fromJson(asMap(json.value("progress"_L1)));
    out.latestTopics = mapList<ForumTopic>(json.value("latest_topics"_L1), &ForumTopic::fromJson);
    out.latestFeedPosts = mapList<CommunityFeedPost>(json.value("latest_feed_posts"_L1), &CommunityFeedPost::fromJson);
    out.upcomingEvents = mapList<CommunityEvent>(json.value("upcoming_events"_L1), &CommunityEvent::fromJson);
    out.topFeatures = mapList<FeatureRequest>(json.value("top_features"_L1), &FeatureRequest::fromJson);
    out.topMembers = mapList<CommunityMember>(json.value("top_members"_L1), &CommunityMember::fromJson);
    out.membersCount = asInt(stats.value("members_count"_L1));
    out.topicsCount = asInt(stats.value("topics_count"_L1));
    out.featuresCount = asInt(stats.value("features_count"_L1));
    out.eventsCount = asInt(stats.value("events_count"_L1));
    return out;
}

#include "moc_community_content.cpp"
