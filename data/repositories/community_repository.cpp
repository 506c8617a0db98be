/*
 * Carries the community area's reads and writes over the shared client and turns the JSON answers
 * into models. Reads go straight through the client's get, while every write passes through one
 * posting helper that throws on a refusal before a model is built. Nothing is cached here; a call
 * sends one request, except the search for a feed post, which may read several pages. Failures are
 * not caught, so they reach whoever awaits the task.
 */
#include "data/repositories/community_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// Common prefix of the paths below; the ids are added through pathSegment, as in
// "/community/feed/12/comments" for post 12.
const QString kCommunity = u"/community"_s;

ApiQuery pageQuery(qint64 page)
{
    return ApiQuery { { u"page"_s, page } };
}

// A write answered 200 that says "success": false, or carries an "error" key, is a refusal, not a record: it fails
// with the answer's message (else the error's text), so that nothing is read from it.
void communityRepoRequireSuccess(const QJsonObject& answer)
{
    // The mere presence of "error" refuses, even with a null value, whereas "success" has to be a
    // JSON false. An answer with neither key passes.
    const bool refused = answer.value("success"_L1) == QJsonValue(false) || answer.contains("error"_L1);
    if (!refused)
        return;
    // Trimming makes a message of blanks count as none: {"message": " ", "error": "Full"} fails
    // with "Full". An "error" that is an object or a list leaves the message empty.
    QString message = answer.value("message"_L1).toString().trimmed();
    if (message.isEmpty() && answer.value("error"_L1).isString())
        message = answer.value("error"_L1).toString().trimmed();
    // The exception keeps the status 200 and takes the whole answer along, so a handler can still
    // look at its other fields.
    throw ApiException(200, message, std::nullopt, answer);
}

// Path and body are taken by value so that they live in the coroutine's frame while the request is
// on its way. The client is only referenced and has to outlive the task.
QCoro::Task<QJsonObject> communityRepoPost(ApiClient& client, QString path, QJsonObject body)
{
    const QJsonObject answer = co_await client.post(std::move(path), std::move(body));
    communityRepoRequireSuccess(answer);
    co_return answer;
}

}

CommunityRepository::CommunityRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery CommunityRepository::featuresQuery(qint64 page, const QString& sort, const std::optional<QString>& status)
{
    ApiQuery query { { u"page"_s, page }, { u"sort"_s, sort } };
    // "all" is the caller's word for no filter and is not sent: page 2, sort "top" and status
    // "all" give only "page" and "sort".
    if (status && *status != "all"_L1)
        query.insert(u"status"_s, *status);
    return clean(query);
}

QJsonObject CommunityRepository::featureBody(const std::optional<QString>& category, const QString& description, const QString& title)
{
    // An absent and an empty category are treated alike: both become null, which clean removes, so
    // the key is missing from the body. An empty title or description is kept, since clean drops
    // only nulls.
    const bool hasCategory = category && !category->isEmpty();
    return clean(QJsonObject {
        { u"title"_s, title },
        { u"description"_s, description },
        { u"category"_s, hasCategory ? QJsonValue(*category) : QJsonValue(QJsonValue::Null) },
    });
}

// ---- membership and profiles ----

QCoro::Task<CommunityStatus> CommunityRepository::status()
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/status"_s);
    co_return CommunityStatus::fromJson(answer);
}

QCoro::Task<CommunityHub> CommunityRepository::hub()
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/hub"_s);
    co_return CommunityHub::fromJson(answer);
}

QCoro::Task<CommunityMember> CommunityRepository::join()
{
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/join"_s, QJsonObject());
    // Through block both shapes are read: {"member": {...}} gives the inner object, and an answer
    // that is the member itself is used whole. The other writes that return a record rely on the
    // same fallback.
    co_return CommunityMember::fromJson(block(answer, { u"member"_s }));
}

QCoro::Task<CommunityProfile> CommunityRepository::profile(qint64 memberId)
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/profile/"_s + pathSegment(memberId));
    co_return CommunityProfile::fromJson(answer);
}

QCoro::Task<CommunityProfile> CommunityRepository::myProfile()
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/profile"_s);
    co_return CommunityProfile::fromJson(answer);
}

QCoro::Task<CommunityMember> CommunityRepository::updateProfile(std::optional<QString> bio, std::optional<QString> displayName)
{
    // This body is deliberately left with its nulls, unlike those passed through clean: both keys
    // are in it on each call. A caller who gives only a bio therefore also sends "display_name" as
    // null. Both parameters have the same type, with the bio first, so swapped arguments would
    // still compile.
    const QJsonObject body {
        { u"display_name"_s, displayName ? QJsonValue(*displayName) : QJsonValue(QJsonValue::Null) },
        { u"bio"_s, bio ? QJsonValue(*bio) : QJsonValue(QJsonValue::Null) },
    };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/profile"_s, body);
    co_return CommunityMember::fromJson(block(answer, { u"member"_s }));
}

QCoro::Task<CommunityBadgesFeed> CommunityRepository::badgesFeed()
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/badges"_s);
    co_return CommunityBadgesFeed::fromJson(answer);
}

QCoro::Task<Paginated<CommunityMember>> CommunityRepository::leaderboard(qint64 page)
{
    ApiQuery query = pageQuery(page);
    const QJsonObject answer = co_await client().get(kCommunity + u"/leaderboard"_s, std::move(query));
    co_return Paginated<CommunityMember>::fromResponse(answer, &CommunityMember::fromJson, { u"members"_s });
}

// ---- feed ----

QCoro::Task<CommunityFeedPage> CommunityRepository::feed(qint64 page)
{
    ApiQuery query = pageQuery(page);
    const QJsonObject answer = co_await client().get(kCommunity + u"/feed"_s, std::move(query));
    co_return CommunityFeedPage::fromJson(answer);
}

QCoro::Task<CommunityFeedPost> CommunityRepository::createPost(QString content)
{
    const QJsonObject body { { u"content"_s, content } };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/feed"_s, body);
    co_return CommunityFeedPost::fromJson(block(answer, { u"post"_s }));
}

// Looks for a post by reading the feed from page 1 onwards, one request per page, up to
// kFeedSearchPages. An empty result means only that the post is not on the pages read; it may
// stand further back. A failing page ends the search with its exception.
QCoro::Task<std::optional<CommunityFeedPost>> CommunityRepository::findFeedPost(qint64 postId)
{
    for (qint64 page = 1; page <= kFeedSearchPages; ++page) {
        const CommunityFeedPage current = co_await feed(page);
        for (const CommunityFeedPost& post : current.posts) {
            if (post.id == postId)
                co_return post;
        }
        // The answer's own counters decide whether to go on: at page 3 of 3 no fourth request is
        // sent. Comparing with >= also stops an empty feed that reports a last page of 0.
        if (current.currentPage >= current.lastPage)
            break;
    }
    co_return std::nullopt;
}

QCoro::Task<QList<CommunityComment>> CommunityRepository::comments(qint64 postId)
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/feed/"_s + pathSegment(postId) + u"/comments"_s);
    // The list is looked for under "comments" alone; there is no fallback to other keys, as rows
    // would offer.
    co_return mapList<CommunityComment>(answer.value("comments"_L1), &CommunityComment::fromJson);
}

QCoro::Task<CommunityComment> CommunityRepository::comment(qint64 postId, QString content)
{
    // An empty text survives clean and is sent as "".
    const QJsonObject body = clean(QJsonObject { { u"content"_s, content } });
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/feed/"_s + pathSegment(postId) + u"/comments"_s, body);
    co_return CommunityComment::fromJson(block(answer, { u"comment"_s }));
}

QCoro::Task<CommunityLikeResult> CommunityRepository::like(qint64 itemId, QString itemType)
{
    // The id is sent together with its type, because the number alone does not tell what is being
    // liked. The type goes out exactly as the caller gives it.
    const QJsonObject body { { u"likeable_type"_s, itemType }, { u"likeable_id"_s, itemId } };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/like"_s, body);
    co_return CommunityLikeResult::fromJson(answer);
}

// ---- forum ----

QCoro::Task<QList<ForumCategory>> CommunityRepository::forumCategories()
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/forum/categories"_s);
    // The roots of the tree: no parent given.
    co_return mapList<ForumCategory>(answer.value("categories"_L1), [](const QJsonObject& row) { return ForumCategory::fromJson(row); });
}

QCoro::Task<ForumTopicsPage> CommunityRepository::topics(qint64 categoryId, std::optional<qint64> page)
{
    // Kept out of the co_await expression: GCC 12 destroys a conditional's temporary twice there.
    std::optional<ApiQuery> query;
    // Without a page the optional stays empty and no "page" is sent, whereas a single topic is
    // requested with a page on each call.
    if (page)
        query = pageQuery(*page);
    const QString path = kCommunity + u"/forum/categories/"_s + pathSegment(categoryId) + u"/topics"_s;
    const QJsonObject answer = co_await client().get(path, std::move(query));
    co_return ForumTopicsPage::fromJson(answer);
}

QCoro::Task<ForumTopicDetail> CommunityRepository::topic(qint64 topicId, qint64 page)
{
    ApiQuery query = pageQuery(page);
    const QJsonObject answer = co_await client().get(kCommunity + u"/forum/topics/"_s + pathSegment(topicId), std::move(query));
    co_return ForumTopicDetail::fromJson(answer);
}

QCoro::Task<ForumTopic> CommunityRepository::createTopic(qint64 categoryId, QString content, QString title)
{
    // Content comes before title in the parameter list, and both are QString: swapped arguments
    // would compile and land under the wrong keys.
    const QJsonObject body { { u"category_id"_s, categoryId }, { u"title"_s, title }, { u"content"_s, content } };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/forum/topics"_s, body);
    co_return ForumTopic::fromJson(block(answer, { u"topic"_s }));
}

QCoro::Task<ForumPost> CommunityRepository::reply(qint64 topicId, QString content)
{
    const QJsonObject body = clean(QJsonObject { { u"content"_s, content } });
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/forum/topics/"_s + pathSegment(topicId) + u"/posts"_s, body);
    co_return ForumPost::fromJson(block(answer, { u"post"_s }));
}

QCoro::Task<ApiAck> CommunityRepository::markSolution(qint64 postId)
{
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/forum/posts/"_s + pathSegment(postId) + u"/solution"_s, QJsonObject());
    // Reached only when the answer was not a refusal. A caller therefore has to handle a refused
    // request as an ApiException and not by examining the returned ack.
    co_return ApiAck::fromJson(answer);
}

// ---- polls ----

QCoro::Task<QList<CommunityPoll>> CommunityRepository::polls(QString filter)
{
    // The filter is put in as given; "all" has no special meaning here, unlike the status in
    // featuresQuery.
    ApiQuery query { { u"filter"_s, filter } };
    const QJsonObject answer = co_await client().get(kCommunity + u"/polls"_s, std::move(query));
    co_return mapList<CommunityPoll>(answer.value("polls"_L1), &CommunityPoll::fromJson);
}

QCoro::Task<CommunityPoll> CommunityRepository::poll(qint64 pollId)
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/polls/"_s + pathSegment(pollId));
    co_return CommunityPoll::fromJson(block(answer, { u"poll"_s }));
}

QCoro::Task<CommunityPoll> CommunityRepository::vote(qint64 pollId, QList<qint64> optionIds)
{
    // All choices travel in one request, in the caller's order and with duplicates kept: options 7
    // and 9 give {"option_ids": [7, 9]}. An empty list is sent as [].
    QJsonArray ids;
    for (const qint64 id : optionIds)
        ids.append(id);
    const QJsonObject body { { u"option_ids"_s, ids } };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/polls/"_s + pathSegment(pollId) + u"/vote"_s, body);
    // The poll is rebuilt from the vote's own answer, so no second read is needed to obtain it.
    co_return CommunityPoll::fromJson(block(answer, { u"poll"_s }));
}

// ---- events ----

QCoro::Task<QList<CommunityEvent>> CommunityRepository::events(QString filter)
{
    ApiQuery query { { u"filter"_s, filter } };
    const QJsonObject answer = co_await client().get(kCommunity + u"/events"_s, std::move(query));
    co_return mapList<CommunityEvent>(answer.value("events"_L1), &CommunityEvent::fromJson);
}

QCoro::Task<CommunityEventDetail> CommunityRepository::event(qint64 eventId)
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/events/"_s + pathSegment(eventId));
    // The detail is read from the whole answer and not from a nested block, so its reader sees the
    // top-level keys.
    co_return CommunityEventDetail::fromJson(answer);
}

QCoro::Task<ApiAck> CommunityRepository::registerEvent(qint64 eventId)
{
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/events/"_s + pathSegment(eventId) + u"/register"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> CommunityRepository::cancelEventRegistration(qint64 eventId)
{
    // Cancelling is a POST to its own path, not a DELETE, and so gets the same refusal check as
    // registering.
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/events/"_s + pathSegment(eventId) + u"/cancel"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

// ---- feature requests ----

QCoro::Task<FeatureRequestsPage> CommunityRepository::features(qint64 page, QString sort, std::optional<QString> status)
{
    // Sharing featuresQuery keeps the rule for "all" in one place.
    ApiQuery query = featuresQuery(page, sort, status);
    const QJsonObject answer = co_await client().get(kCommunity + u"/features"_s, std::move(query));
    co_return FeatureRequestsPage::fromJson(answer);
}

QCoro::Task<FeatureRequestDetail> CommunityRepository::feature(qint64 featureId)
{
    const QJsonObject answer = co_await client().get(kCommunity + u"/features/"_s + pathSegment(featureId));
    co_return FeatureRequestDetail::fromJson(answer);
}

QCoro::Task<FeatureRequest> CommunityRepository::createFeature(std::optional<QString> category, QString description, QString title)
{
    // Description precedes title in featureBody too. Both are plain texts, so the order has to be
    // kept in step by hand.
    const QJsonObject body = featureBody(category, description, title);
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/features"_s, body);
    co_return FeatureRequest::fromJson(block(answer, { u"feature"_s }));
}

QCoro::Task<FeatureVoteResult> CommunityRepository::voteFeature(qint64 featureId, qint64 vote)
{
    // The number is forwarded unchanged, with no range check on this side.
    const QJsonObject body { { u"vote"_s, vote } };
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/features/"_s + pathSegment(featureId) + u"/vote"_s, body);
    co_return FeatureVoteResult::fromJson(answer);
}

QCoro::Task<CommunityComment> CommunityRepository::commentFeature(qint64 featureId, QString content)
{
    const QJsonObject body = clean(QJsonObject { { u"content"_s, content } });
    const QJsonObject answer = co_await communityRepoPost(client(), kCommunity + u"/features/"_s + pathSegment(featureId) + u"/comments"_s, body);
    // Comments on features and on feed posts share one model and the same "comment" key, so a
    // change to that reader affects both.
    co_return CommunityComment::fromJson(block(answer, { u"comment"_s }));
}
