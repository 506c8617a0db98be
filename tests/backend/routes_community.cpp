// Community routes: membership, the hub, member profiles and badges, the social feed with its comments
// and likes, the forum, polls, events, feature requests and the leaderboard. The members are
// self-employed people of the community; the signed-in user is a member when a member record carries
// their user id. "Today" is the fixture's fixed date, so that upcoming and past stay as written.

#include "backend_router.h"
#include "form_errors.h"
#include "generated_pdf.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace CommunityRoutes {

// These keys name the parts of the fixture store that the handlers share through context.data: one
// settings object and, for the rest, lists of records tied together by ids such as member_id,
// topic_id or poll_id. A request reads the lists anew, works out counts, ranks and flags from
// them, and writes back single rows. No total is stored beside the rows, so a change to a row
// shows in the next answer without further bookkeeping.
const QString kSettings = u"community_settings"_s;
const QString kLevels = u"community_levels"_s;
const QString kBadges = u"community_badges"_s;
const QString kMembers = u"community_members"_s;
const QString kPosts = u"community_feed_posts"_s;
const QString kComments = u"community_comments"_s;
const QString kLikes = u"community_likes"_s;
const QString kCategories = u"community_forum_categories"_s;
const QString kTopics = u"community_topics"_s;
const QString kForumPosts = u"community_forum_posts"_s;
const QString kPolls = u"community_polls"_s;
const QString kPollVotes = u"community_poll_votes"_s;
const QString kEvents = u"community_events"_s;
const QString kRegistrations = u"community_event_registrations"_s;
const QString kFeatures = u"community_features"_s;
const QString kFeatureVotes = u"community_feature_votes"_s;

// A missing settings entry reads as an empty object, so the readers below fall back to their own
// defaults.
QJsonObject settings(const RouteContext& context)
{
    return context.data.value(kSettings).toObject();
}

// The page size is 10 when the key is missing or holds no whole number, and at least 1 whatever is
// stored: a setting of 0 gives pages of one row, so the slicing never gets an empty page size.
qint64 perPage(const RouteContext& context, const QString& key)
{
    return std::max<qint64>(1, settings(context).value(key).toInteger(10));
}

// Decides what is past or expired. Records created by the routes are stamped with nowUtc instead,
// so a new row's created_at does not follow this date.
QDateTime today(const RouteContext& context)
{
    return QDateTime::fromString(settings(context).value(u"today"_s).toString(), Qt::ISODate);
}

// A missing, null or unreadable date gives an invalid QDateTime; pollExpired relies on this to
// recognise a poll without an end.
QDateTime dateOf(const QJsonObject& record, const QString& key)
{
    return QDateTime::fromString(record.value(key).toString(), Qt::ISODate);
}

// The list is returned by value, so callers can remove or update rows of the store while they loop
// over it, as like, votePoll and markSolution do.
QList<QJsonObject> records(const RouteContext& context, const QString& key)
{
    return objectsOf(context.data.list(key));
}

// An empty record gives 0. The code uses 0 for "no member", so the ids in the fixture must start
// above it.
qint64 idOf(const QJsonObject& record)
{
    return record.value(u"id"_s).toInteger();
}

/** The page of the rows that the query's "page" asks, `perPageKey` of the settings to a page, with "current_page" and "last_page"
 * beside the list key. */
QJsonObject paged(const RouteContext& context, const QList<QJsonObject>& rows, const QString& perPageKey, const QString& listKey,
    const std::function<QJsonObject(const QJsonObject&)>& write)
{
    // One slice supplies both the page numbers and the rows, so the two agree. The caller must
    // pass the whole list, already filtered and sorted, because the last page is worked out from
    // its size. Without a "page" in the query the first page is taken.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), perPage(context, perPageKey));
    QJsonObject out = slice.meta();
    out.insert(listKey, slice.rows(rows, write));
    return out;
}

// Compares the ISO texts directly, which matches the order in time as long as the dates are all
// written in the same form. Rows of the same moment are ordered by the higher id first: ids 4 and
// 7 with one date come out as 7, 4. As ids differ, the order is fully determined even though
// std::sort is not stable.
void newestFirst(QList<QJsonObject>& rows)
{
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"created_at"_s).toString();
        const QString dateB = b.value(u"created_at"_s).toString();
        return dateA != dateB ? dateA > dateB : idOf(a) > idOf(b);
    });
}

// ---- members ----

/** The signed-in user's member record; empty when they have not joined. */
QJsonObject me(const RouteContext& context)
{
    // The link is by user_id, not by the member's own id; the two numbers are unrelated. Should
    // two members carry the same user, the first in the list counts.
    for (const QJsonObject& member : records(context, kMembers)) {
        if (member.value(u"user_id"_s).toInteger() == context.userId)
            return member;
    }
    return {};
}

// 0 means that the user has not joined, since idOf reads 0 from the empty record. Callers that
// write test for it before they store a member_id.
qint64 myId(const RouteContext& context)
{
    return idOf(me(context));
}

// The one refusal for non-members, so that each route answers with the same status and the same
// code.
Reply notMember()
{
    return Reply::error(403, u"Rejoignez la communauté pour participer."_s, u"community_not_member"_s);
}

/** The 404 answer for a record of a list that the routes name by id. */
Reply notFound(const QString& key)
{
    // Built once, at the first call. A list that is missing here would answer with an empty
    // message, so a new list served through onRecord or memberOnRecord needs its entry.
    static const QHash<QString, QString> messages {
        { kMembers, u"Membre introuvable."_s },
        { kPosts, u"Publication introuvable."_s },
        { kCategories, u"Catégorie introuvable."_s },
        { kTopics, u"Sujet introuvable."_s },
        { kForumPosts, u"Réponse introuvable."_s },
        { kPolls, u"Sondage introuvable."_s },
        { kEvents, u"Événement introuvable."_s },
        { kFeatures, u"Demande introuvable."_s },
    };
    return Reply::error(404, messages.value(key));
}

/** A route on the record of `key` that the path's first argument names: a 404 when there is none. */
BackendRouter::Handler onRecord(const QString& key, std::function<Reply(RouteContext&, const QJsonObject& record)> route)
{
    // The key and the route are captured by value because the handler is kept by the router and
    // runs long after this function has returned.
    return [key, route = std::move(route)](RouteContext& context) {
        // The record is a snapshot taken before the route runs. A route that changes the stored
        // row must read it again to show the new values.
        const QJsonObject record = context.data.record(key, context.argId(0));
        return record.isEmpty() ? notFound(key) : route(context, record);
    };
}

/** onRecord for members only: a 403 comes first when the signed-in user has not joined; the route gets their member id. */
BackendRouter::Handler memberOnRecord(const QString& key, std::function<Reply(RouteContext&, qint64 memberId, const QJsonObject& record)> route)
{
    // The membership test comes before the lookup, so a non-member gets the 403 even for an id
    // that does not exist. Routes under onRecord that test membership themselves, such as the
    // comment routes, answer the other way round: the 404 for an unknown id comes first.
    return [key, route = std::move(route)](RouteContext& context) {
        const qint64 memberId = myId(context);
        if (memberId == 0)
            return notMember();
        const QJsonObject record = context.data.record(key, context.argId(0));
        return record.isEmpty() ? notFound(key) : route(context, memberId, record);
    };
}

/** The highest level whose minimum the XP reaches (the first level for none). */
QJsonObject levelFor(const RouteContext& context, qint64 xp)
{
    // The last match wins, so the levels must be stored by rising min_xp. With minima 0, 100 and
    // 300, an XP of 150 takes 0, then 100, and leaves 300 aside. The isEmpty test takes the first
    // level unconditionally, so only an empty list of levels gives an empty result.
    QJsonObject found;
    for (const QJsonObject& level : records(context, kLevels)) {
        if (found.isEmpty() || level.value(u"min_xp"_s).toInteger() <= xp)
            found = level;
    }
    return found;
}

// The first level whose minimum lies above the XP, which again needs the levels in rising order.
// An XP equal to a minimum has already reached that level: with minima 0, 100 and 300, an XP of
// 100 gives 300. The result is empty at the top level.
QJsonObject nextLevel(const RouteContext& context, qint64 xp)
{
    for (const QJsonObject& level : records(context, kLevels)) {
        if (level.value(u"min_xp"_s).toInteger() > xp)
            return level;
    }
    return {};
}

// A member stores only badge_id and awarded_at for a badge; the name and the other fields are
// joined in from the badge list here.
QJsonArray badgesOf(const RouteContext& context, const QJsonObject& member)
{
    QJsonArray out;
    for (const QJsonValue& value : member.value(u"badges"_s).toArray()) {
        const QJsonObject earned = value.toObject();
        QJsonObject badge = context.data.record(kBadges, earned.value(u"badge_id"_s).toInteger());
        // An entry whose badge is no longer in the list is left out, and so is missing from
        // badges_count too, which memberJson takes from this array.
        if (badge.isEmpty())
            continue;
        // The two fields are added to a local copy, so the badge list itself stays free of any one
        // member's data. The badges route adds the same two fields, so both answers have one
        // shape.
        badge.insert(u"earned"_s, true);
        badge.insert(u"awarded_at"_s, earned.value(u"awarded_at"_s));
        out.append(badge);
    }
    return out;
}

/** The leaderboard's rank of a member: 1 for the most XP. */
qint64 rankOf(const RouteContext& context, qint64 memberId)
{
    // Sorts as byXp does, with ties in stored order, so the rank equals the member's place on the
    // leaderboard. With XP 300, 500 and 300 in stored order, the ranks are 2, 1 and 3: equal XP
    // does not share a rank. A change to one of the two sorts has to be made to the other.
    QList<QJsonObject> members = records(context, kMembers);
    std::stable_sort(members.begin(), members.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"xp_points"_s).toInteger() > b.value(u"xp_points"_s).toInteger(); });
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (idOf(members.at(i)) == memberId)
            return i + 1;
    }
    // 0 stands for a member id that is not in the list; real ranks start at 1.
    return 0;
}

// The one shape of a member in the answers, used for profiles, authors, organizers and the
// leaderboard. Level and rank are derived from xp_points at each call, so only the XP has to be
// kept up to date. Each call sorts the member list through rankOf, a cost that grows with the
// number of authors in an answer.
QJsonObject memberJson(const RouteContext& context, const QJsonObject& member)
{
    const qint64 xp = member.value(u"xp_points"_s).toInteger();
    const QJsonObject level = levelFor(context, xp);
    const QJsonArray badges = badgesOf(context, member);
    return QJsonObject {
        { u"id"_s, idOf(member) },
        { u"rank"_s, rankOf(context, idOf(member)) },
        { u"display_name"_s, member.value(u"display_name"_s) },
        { u"avatar_url"_s, member.value(u"avatar_url"_s) },
        { u"bio"_s, member.value(u"bio"_s) },
        { u"level"_s, level.value(u"level"_s) },
        { u"level_name"_s, level.value(u"name"_s) },
        { u"xp_points"_s, xp },
        { u"reputation"_s, member.value(u"reputation"_s) },
        { u"badges_count"_s, badges.size() },
        { u"joined_at"_s, member.value(u"joined_at"_s) },
        { u"badges"_s, badges },
    };
}

// Turns a stored member_id into the member's full record for display, or null when no such member
// exists, so that content outlives its author.
QJsonValue authorOf(const RouteContext& context, const QJsonValue& memberId)
{
    const QJsonObject member = context.data.record(kMembers, memberId.toInteger());
    return member.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(memberJson(context, member));
}

// Measures the XP within its level, not from zero. The factor 1000 before rounding and the
// division by 10 after it keep one decimal: from 100 to 400 with an XP of 101 is 1000 * 1 / 300 =
// 3.33, rounded to 3, thus 0.3 percent.
QJsonObject progressOf(const RouteContext& context, const QJsonObject& member)
{
    const qint64 xp = member.value(u"xp_points"_s).toInteger();
    const QJsonObject level = levelFor(context, xp);
    const QJsonObject next = nextLevel(context, xp);
    const qint64 from = level.value(u"min_xp"_s).toInteger();
    // Without a next level the target equals the start. That makes required_xp the minimum of the
    // current level, and the test "to > from" below then gives 100 percent instead of dividing by
    // zero.
    const qint64 to = next.isEmpty() ? from : next.value(u"min_xp"_s).toInteger();
    const double percent = to > from ? std::round(1000.0 * double(xp - from) / double(to - from)) / 10.0 : 100.0;
    // Writes a missing level as JSON null instead of an object with empty fields, which is what
    // next_level holds at the top.
    const auto ref = [](const QJsonObject& l) {
        return l.isEmpty() ? QJsonValue(QJsonValue::Null)
                           : QJsonValue(QJsonObject { { u"name"_s, l.value(u"name"_s) }, { u"min_xp"_s, l.value(u"min_xp"_s) } });
    };
    return QJsonObject { { u"current_xp"_s, xp }, { u"required_xp"_s, to }, { u"progress"_s, percent }, { u"current_level"_s, ref(level) },
        { u"next_level"_s, ref(next) } };
}

// ---- likes and comments ----

QList<QJsonObject> likesOf(const RouteContext& context, const QString& type, qint64 id)
{
    // Likes of all kinds share one list, and ids are unique only within their own list. Both the
    // type and the id must match, or feed post 5 would also count the likes of forum post 5.
    QList<QJsonObject> out;
    for (const QJsonObject& like : records(context, kLikes)) {
        if (like.value(u"likeable_type"_s).toString() == type && like.value(u"likeable_id"_s).toInteger() == id)
            out.append(like);
    }
    return out;
}

bool likedBy(const RouteContext& context, const QString& type, qint64 id, qint64 memberId)
{
    // The test for a positive id matters for users who have not joined: their id is 0, and a like
    // without a member_id would also read as 0 and seem to be theirs.
    const QList<QJsonObject> likes = likesOf(context, type, id);
    return memberId > 0
        && std::any_of(likes.cbegin(), likes.cend(), [memberId](const QJsonObject& l) { return l.value(u"member_id"_s).toInteger() == memberId; });
}

// Gives replies along with top-level comments. The comments_count of a post or a feature is the
// size of this list, so it can be higher than the number of entries at the top of the thread.
QList<QJsonObject> commentsOn(const RouteContext& context, const QString& type, qint64 id)
{
    QList<QJsonObject> out;
    for (const QJsonObject& comment : records(context, kComments)) {
        if (comment.value(u"commentable_type"_s).toString() == type && comment.value(u"commentable_id"_s).toInteger() == id)
            out.append(comment);
    }
    return out;
}

// Builds the tree by recursion: each call searches `all` for the children of one comment. `all`
// has to hold the comments of the same target, and the parent links must not form a loop, or the
// recursion would not end. A null parent_id reads as 0 and matches no comment with a real id.
QJsonObject commentJson(const RouteContext& context, const QJsonObject& comment, const QList<QJsonObject>& all)
{
    QJsonArray replies;
    for (const QJsonObject& other : all) {
        if (other.value(u"parent_id"_s).toInteger() == idOf(comment))
            replies.append(commentJson(context, other, all));
    }
    return QJsonObject { { u"id"_s, idOf(comment) }, { u"content"_s, comment.value(u"content"_s) }, { u"is_official"_s, comment.value(u"is_official"_s) },
        { u"created_at"_s, comment.value(u"created_at"_s) }, { u"author"_s, authorOf(context, comment.value(u"member_id"_s)) }, { u"replies"_s, replies } };
}

/** The comment thread: the top-level comments, oldest first, each with its replies. */
QJsonArray thread(const RouteContext& context, const QString& type, qint64 id)
{
    const QList<QJsonObject> all = commentsOn(context, type, id);
    QJsonArray out;
    // No sorting takes place; the thread and the replies within it keep the order in which the
    // rows are stored.
    for (const QJsonObject& comment : all) {
        // Accepts both a null parent_id, which addComment writes, and a record that leaves the key
        // out. For the latter value() gives Undefined, for which isNull() is false, so both tests
        // are needed.
        if (comment.value(u"parent_id"_s).isNull() || comment.value(u"parent_id"_s).isUndefined())
            out.append(commentJson(context, comment, all));
    }
    return out;
}

/** The content of a writing body, or a 422 reply when it is blank. */
std::optional<Reply> requireText(const QJsonObject& body, const QString& key, const QString& message)
{
    // An empty optional means that the text is there and the route can go on; callers return the
    // reply at once when there is one.
    if (!FormChecks::missingText(body, key))
        return std::nullopt;
    FormErrors errors;
    errors.add(key, message);
    return errors.reply();
}

// Serves feed posts and feature requests alike, told apart by `type`. It does not check that the
// target exists: the callers come through onRecord, which has already found it. Membership is
// tested before the text, so a non-member with a blank comment gets the 403 and not the 422.
Reply addComment(RouteContext& context, const QString& type, qint64 id)
{
    const qint64 memberId = myId(context);
    if (memberId == 0)
        return notMember();
    const QJsonObject body = context.body();
    if (const std::optional<Reply> invalid = requireText(body, u"content"_s, u"Le commentaire ne peut pas être vide."_s))
        return *invalid;
    // parent_id is set to null and is_official to false whatever the body holds, so a comment made
    // here is a top-level, unofficial one.
    const qint64 commentId = context.data.insert(kComments,
        QJsonObject { { u"commentable_type"_s, type }, { u"commentable_id"_s, id }, { u"member_id"_s, memberId },
            { u"content"_s, body.value(u"content"_s).toString().trimmed() }, { u"is_official"_s, false }, { u"parent_id"_s, QJsonValue::Null },
            { u"created_at"_s, nowUtc(Qt::ISODate) } });
    // Read back from the store so that the answer carries the id given by insert. The comment
    // alone is passed as the whole set, which gives an empty replies list without a search:
    // nothing can have answered it yet.
    const QJsonObject comment = context.data.record(kComments, commentId);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"comment"_s, commentJson(context, comment, { comment }) } });
}

// ---- feed ----

/** The pictures the stand-in draws itself; any other stored path of a post names no file (a broken picture). */
const QStringList kServedMedia { u"/storage/community/feed/lemaire-logo.png"_s };

/** A post's pictures as full addresses on this server, so that they load as the backend's do. */
QJsonArray mediaJson(const RouteContext& context, const QJsonValue& media)
{
    // The Host header carries the name and port under which the client reached this server, so a
    // picture's address leads back to the same place. The loopback address is used only when the
    // header is empty.
    const QString host = context.request.header(u"host");
    QJsonArray out;
    for (const QJsonValue& path : media.toArray()) {
        const QString text = path.toString();
        // Only a path with a leading slash is completed; any other text goes out as stored.
        out.append(text.startsWith(u'/') ? QString(u"http://"_s + (host.isEmpty() ? u"127.0.0.1"_s : host) + text) : text);
    }
    return out;
}

/** The one picture the stand-in serves: a small drawn banner. */
Reply mediaFile(RouteContext&)
{
    // The pixels of a new QImage are uninitialised; the gradient fill below covers the whole
    // rectangle, so none of them shows.
    QImage image(480, 280, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 480, 280);
    gradient.setColorAt(0, QColor(0xF5, 0x9E, 0x0B));
    gradient.setColorAt(1, QColor(0xEA, 0x58, 0x0C));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    // Font and text drawing in Qt need a running QGuiApplication, so the program that serves this
    // route has to create one, even without a window.
    QFont font = painter.font();
    font.setPixelSize(42);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, u"Lemaire"_s);
    // Ends the painting before the image is encoded; the painter is still in scope here and would
    // otherwise stay active on the image.
    painter.end();
    return Reply::bytes(200, pngBytes(image), "image/png");
}

// Counts and is_liked are worked out from the like and comment lists for the signed-in user, so
// neither like nor addComment has to update the post. For a user who has not joined, is_liked is
// false.
QJsonObject postJson(const RouteContext& context, const QJsonObject& post)
{
    const qint64 id = idOf(post);
    return QJsonObject {
        { u"id"_s, id },
        { u"content"_s, post.value(u"content"_s) },
        { u"content_html"_s, QJsonValue::Null },
        { u"type"_s, post.value(u"type"_s) },
        { u"media"_s, mediaJson(context, post.value(u"media"_s)) },
        { u"likes_count"_s, likesOf(context, u"feed_post"_s, id).size() },
        { u"comments_count"_s, commentsOn(context, u"feed_post"_s, id).size() },
        { u"is_liked"_s, likedBy(context, u"feed_post"_s, id, myId(context)) },
        { u"is_pinned"_s, post.value(u"is_pinned"_s) },
        { u"created_at"_s, post.value(u"created_at"_s) },
        { u"author"_s, authorOf(context, post.value(u"member_id"_s)) },
    };
}

// Ordered by date and id alone: is_pinned is passed on in the JSON but does not move a post to the
// front.
QList<QJsonObject> feedPosts(const RouteContext& context)
{
    QList<QJsonObject> posts = records(context, kPosts);
    newestFirst(posts);
    return posts;
}

// The posts are sorted before they are cut into pages, and postJson is handed over as the writer
// for the rows of the page.
Reply feed(RouteContext& context)
{
    return Reply::json(paged(context, feedPosts(context), u"feed_per_page"_s, u"posts"_s, [&](const QJsonObject& p) { return postJson(context, p); }));
}

Reply createPost(RouteContext& context)
{
    const qint64 memberId = myId(context);
    if (memberId == 0)
        return notMember();
    const QJsonObject body = context.body();
    if (const std::optional<Reply> invalid = requireText(body, u"content"_s, u"Le message ne peut pas être vide."_s))
        return *invalid;
    // Only the content is taken from the body. The type, the empty media list and the pinned flag
    // are fixed here, so a client cannot pin its own post or attach pictures through this route.
    const qint64 id = context.data.insert(kPosts,
        QJsonObject { { u"member_id"_s, memberId }, { u"type"_s, u"post"_s }, { u"content"_s, body.value(u"content"_s).toString().trimmed() },
            { u"media"_s, QJsonArray() }, { u"is_pinned"_s, false }, { u"created_at"_s, nowUtc(Qt::ISODate) } });
    // The post is read back by its new id, so the answer is built exactly as the feed would show
    // it, with counts of 0 and the member as author.
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"post"_s, postJson(context, context.data.record(kPosts, id)) } });
}

Reply postComments(RouteContext& context, const QJsonObject& post)
{
    return Reply::json(QJsonObject { { u"comments"_s, thread(context, u"feed_post"_s, idOf(post)) } });
}

Reply commentPost(RouteContext& context, const QJsonObject& post)
{
    return addComment(context, u"feed_post"_s, idOf(post));
}

// A toggle: the first call adds the like, the next one takes it away. Sending the same request
// twice therefore restores the former state.
Reply like(RouteContext& context)
{
    const qint64 memberId = myId(context);
    if (memberId == 0)
        return notMember();
    const QJsonObject body = context.body();
    const QString type = body.value(u"likeable_type"_s).toString();
    const qint64 id = body.value(u"likeable_id"_s).toInteger();
    // The type picks the list in which the target is looked up. Only "feed_post" and "forum_post"
    // lead to a list; anything else, including a missing type, leaves the key empty and gives a
    // form error.
    const QString key = type == "feed_post"_L1 ? kPosts : type == "forum_post"_L1 ? kForumPosts : QString();
    if (key.isEmpty()) {
        FormErrors errors;
        errors.add(u"likeable_type"_s, u"Le type d'élément est invalide."_s);
        return errors.reply();
    }
    // Looked up before anything is written, so that no like is stored for a target that does not
    // exist.
    if (context.data.record(key, id).isEmpty())
        return Reply::error(404, u"Élément introuvable."_s);
    // Stays true only if the member has no like on the target yet. The loop does not stop at the
    // first hit, so a duplicate in the fixture is removed in the same call.
    bool liked = true;
    for (const QJsonObject& existing : likesOf(context, type, id)) {
        if (existing.value(u"member_id"_s).toInteger() == memberId) {
            context.data.remove(kLikes, idOf(existing));
            liked = false;
        }
    }
    if (liked)
        context.data.insert(kLikes, QJsonObject { { u"likeable_type"_s, type }, { u"likeable_id"_s, id }, { u"member_id"_s, memberId } });
    // The count is taken from the store again after the change: with 3 likes, of which one is the
    // member's, the answer is liked false and a count of 2.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"liked"_s, liked }, { u"likes_count"_s, likesOf(context, type, id).size() } });
}

// ---- forum ----

QJsonObject topicJson(const RouteContext& context, const QJsonObject& topic)
{
    const qint64 id = idOf(topic);
    // A topic whose category is gone is still shown, with a null category.
    const QJsonObject category = context.data.record(kCategories, topic.value(u"category_id"_s).toInteger());
    // Counts each post of the topic, nested replies included, while the pages of topicDetail count
    // only the top-level posts. Three posts with two answers below them give 5 here.
    qint64 replies = 0;
    for (const QJsonObject& post : records(context, kForumPosts))
        replies += post.value(u"topic_id"_s).toInteger() == id ? 1 : 0;
    return QJsonObject {
        { u"id"_s, id },
        { u"title"_s, topic.value(u"title"_s) },
        { u"content"_s, topic.value(u"content"_s) },
        { u"content_html"_s, topic.value(u"content_html"_s).isString() ? topic.value(u"content_html"_s) : QJsonValue(QJsonValue::Null) },
        { u"status"_s, topic.value(u"status"_s) },
        { u"is_pinned"_s, topic.value(u"is_pinned"_s) },
        { u"is_locked"_s, topic.value(u"is_locked"_s) },
        { u"views_count"_s, topic.value(u"views_count"_s) },
        { u"replies_count"_s, replies },
        { u"likes_count"_s, likesOf(context, u"forum_topic"_s, id).size() },
        { u"is_liked"_s, likedBy(context, u"forum_topic"_s, id, myId(context)) },
        { u"created_at"_s, topic.value(u"created_at"_s) },
        { u"author"_s, authorOf(context, topic.value(u"member_id"_s)) },
        { u"category"_s,
            category.isEmpty() ? QJsonValue(QJsonValue::Null)
                               : QJsonValue(QJsonObject { { u"id"_s, idOf(category) }, { u"name"_s, category.value(u"name"_s) } }) },
    };
}

// Recursive in the same way as commentJson: `all` has to hold the posts of the topic, so that an
// answer at any depth is found, and the parent links must not form a loop.
QJsonObject forumPostJson(const RouteContext& context, const QJsonObject& post, const QList<QJsonObject>& all)
{
    const qint64 id = idOf(post);
    QJsonArray replies;
    for (const QJsonObject& other : all) {
        if (other.value(u"parent_id"_s).toInteger() == id)
            replies.append(forumPostJson(context, other, all));
    }
    return QJsonObject { { u"id"_s, id }, { u"content"_s, post.value(u"content"_s) }, { u"content_html"_s, QJsonValue::Null },
        { u"likes_count"_s, likesOf(context, u"forum_post"_s, id).size() }, { u"is_liked"_s, likedBy(context, u"forum_post"_s, id, myId(context)) },
        { u"is_solution"_s, post.value(u"is_solution"_s) }, { u"created_at"_s, post.value(u"created_at"_s) },
        { u"author"_s, authorOf(context, post.value(u"member_id"_s)) }, { u"replies"_s, replies } };
}

// Nests the subcategories by recursion over the full list. topics_count covers only the topics
// filed directly under this category, not those of its children.
QJsonObject categoryJson(const RouteContext& context, const QJsonObject& category, const QList<QJsonObject>& all)
{
    const qint64 id = idOf(category);
    QJsonArray children;
    for (const QJsonObject& other : all) {
        if (other.value(u"parent_id"_s).toInteger() == id)
            children.append(categoryJson(context, other, all));
    }
    qint64 topics = 0;
    for (const QJsonObject& topic : records(context, kTopics))
        topics += topic.value(u"category_id"_s).toInteger() == id ? 1 : 0;
    // Starts from a copy of the stored record, so its other fields reach the client as they are.
    // parent_id and position are dropped: the nesting already says the first, and the place in the
    // list the second.
    QJsonObject out = category;
    out.remove(u"parent_id"_s);
    out.remove(u"position"_s);
    out.insert(u"topics_count"_s, topics);
    out.insert(u"children"_s, children);
    return out;
}

Reply forumCategories(RouteContext& context)
{
    const QList<QJsonObject> all = records(context, kCategories);
    QJsonArray roots;
    for (const QJsonObject& category : all) {
        // A root must carry an explicit null as its parent_id. For a missing key value() gives
        // Undefined, isNull() is false, and the category would not appear in the tree.
        if (category.value(u"parent_id"_s).isNull())
            roots.append(categoryJson(context, category, all));
    }
    return Reply::json(QJsonObject { { u"categories"_s, roots } });
}

Reply categoryTopics(RouteContext& context, const QJsonObject& category)
{
    QList<QJsonObject> topics;
    for (const QJsonObject& topic : records(context, kTopics)) {
        if (topic.value(u"category_id"_s).toInteger() == idOf(category))
            topics.append(topic);
    }
    // Two sorts in this order: first by date, then pinned topics to the front. The second must be
    // stable to keep the dates in order within each group: A, B (pinned), C, D (pinned) becomes B,
    // D, A, C.
    newestFirst(topics);
    std::stable_sort(topics.begin(), topics.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"is_pinned"_s).toBool() && !b.value(u"is_pinned"_s).toBool(); });
    QJsonObject answer = paged(context, topics, u"topics_per_page"_s, u"topics"_s, [&](const QJsonObject& t) { return topicJson(context, t); });
    answer.insert(u"category"_s, QJsonObject { { u"id"_s, idOf(category) }, { u"name"_s, category.value(u"name"_s) } });
    return Reply::json(answer);
}

// Two lists are gathered in one pass: the roots are what the pages count, while `all` goes along
// so that each root takes its whole tree of answers with it. An answer thus stays on the page of
// its root and does not shift the page limits.
Reply topicDetail(RouteContext& context, const QJsonObject& topic)
{
    QList<QJsonObject> all;
    QList<QJsonObject> roots;
    for (const QJsonObject& post : records(context, kForumPosts)) {
        if (post.value(u"topic_id"_s).toInteger() != idOf(topic))
            continue;
        all.append(post);
        // Only an explicit null marks a top-level post, and replyToTopic stores exactly that.
        if (post.value(u"parent_id"_s).isNull())
            roots.append(post);
    }
    // The page is built from the roots in stored order. The topic itself is added on every page,
    // with views_count as stored, since reading does not raise it.
    QJsonObject answer = paged(context, roots, u"replies_per_page"_s, u"posts"_s, [&](const QJsonObject& p) { return forumPostJson(context, p, all); });
    answer.insert(u"topic"_s, topicJson(context, topic));
    return Reply::json(answer);
}

// Checks every field before it answers, so that the form can show the errors together; nothing is
// stored while there is one.
Reply createTopic(RouteContext& context)
{
    const qint64 memberId = myId(context);
    if (memberId == 0)
        return notMember();
    const QJsonObject body = context.body();
    FormErrors errors;
    // A missing category_id reads as 0, finds no record and gets the same error as an unknown one.
    if (context.data.record(kCategories, body.value(u"category_id"_s).toInteger()).isEmpty())
        errors.add(u"category_id"_s, u"La catégorie choisie est invalide."_s);
    if (FormChecks::missingText(body, u"title"_s))
        errors.add(u"title"_s, u"Le titre est obligatoire."_s);
    if (FormChecks::missingText(body, u"content"_s))
        errors.add(u"content"_s, u"Le contenu est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const qint64 id = context.data.insert(kTopics,
        QJsonObject { { u"category_id"_s, body.value(u"category_id"_s).toInteger() }, { u"member_id"_s, memberId },
            { u"title"_s, body.value(u"title"_s).toString().trimmed() }, { u"content"_s, body.value(u"content"_s).toString().trimmed() },
            { u"status"_s, u"open"_s }, { u"is_pinned"_s, false }, { u"is_locked"_s, false }, { u"views_count"_s, 0 },
            { u"created_at"_s, nowUtc(Qt::ISODate) } });
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"topic"_s, topicJson(context, context.data.record(kTopics, id)) } });
}

Reply replyToTopic(RouteContext& context, qint64 memberId, const QJsonObject& topic)
{
    // The lock is tested before the text, so a blank reply to a locked topic is answered with
    // topic_locked and not with a form error.
    if (topic.value(u"is_locked"_s).toBool())
        return Reply::error(403, u"Ce sujet est verrouillé."_s, u"topic_locked"_s);
    const QJsonObject body = context.body();
    if (const std::optional<Reply> invalid = requireText(body, u"content"_s, u"La réponse ne peut pas être vide."_s))
        return *invalid;
    // The reply hangs on the topic itself; parent_id is null, so topicDetail lists it among the
    // top-level posts. A new post starts without the solution mark, which only markSolution sets.
    const qint64 id = context.data.insert(kForumPosts,
        QJsonObject { { u"topic_id"_s, idOf(topic) }, { u"member_id"_s, memberId }, { u"content"_s, body.value(u"content"_s).toString().trimmed() },
            { u"is_solution"_s, false }, { u"parent_id"_s, QJsonValue::Null }, { u"created_at"_s, nowUtc(Qt::ISODate) } });
    const QJsonObject post = context.data.record(kForumPosts, id);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"post"_s, forumPostJson(context, post, { post }) } });
}

// Only the author of the topic can choose, not the author of the reply. The route is registered
// with onRecord and tests the membership here, so a user who has not joined gets the author's
// refusal.
Reply markSolution(RouteContext& context, const QJsonObject& post)
{
    const QJsonObject topic = context.data.record(kTopics, post.value(u"topic_id"_s).toInteger());
    // The test for 0 is needed beside the comparison: with a topic that is missing or has no
    // member_id the stored side reads 0, which would equal the id of a user who has not joined.
    if (myId(context) == 0 || topic.value(u"member_id"_s).toInteger() != myId(context))
        return Reply::error(403, u"Seul l'auteur du sujet peut choisir la solution."_s, u"not_topic_author"_s);
    // Goes over all posts of the topic and not just the chosen one, clearing the mark elsewhere,
    // so a topic has at most one solution. A second choice moves the mark.
    for (const QJsonObject& other : records(context, kForumPosts)) {
        if (other.value(u"topic_id"_s).toInteger() == idOf(topic))
            context.data.update(kForumPosts, idOf(other), QJsonObject { { u"is_solution"_s, idOf(other) == idOf(post) } });
    }
    context.data.update(kTopics, idOf(topic), QJsonObject { { u"status"_s, u"resolved"_s } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Réponse marquée comme solution."_s } });
}

// ---- polls ----

bool pollExpired(const RouteContext& context, const QJsonObject& poll)
{
    // A poll without a valid end date stays open. An end equal to today's moment already counts as
    // expired, whereas an event that starts at that moment is not yet past.
    const QDateTime endsAt = dateOf(poll, u"ends_at"_s);
    return endsAt.isValid() && endsAt <= today(context);
}

QJsonObject pollJson(const RouteContext& context, const QJsonObject& poll)
{
    const qint64 id = idOf(poll);
    const qint64 memberId = myId(context);
    // One vote is one row per chosen option, not per member. A member who ticks two options of a
    // multiple-choice poll adds 2 to votes_count.
    QList<QJsonObject> votes;
    for (const QJsonObject& vote : records(context, kPollVotes)) {
        if (vote.value(u"poll_id"_s).toInteger() == id)
            votes.append(vote);
    }
    QJsonArray options;
    bool hasVoted = false;
    // For each option this counts its rows and notes whether one is the user's own. has_voted is
    // the sum of these marks, so it is true as soon as one option is selected.
    for (const QJsonValue& value : poll.value(u"options"_s).toArray()) {
        const QJsonObject option = value.toObject();
        qint64 count = 0;
        bool selected = false;
        for (const QJsonObject& vote : votes) {
            if (vote.value(u"option_id"_s).toInteger() != idOf(option))
                continue;
            ++count;
            // The test for a positive member id keeps the option unselected for users who have not
            // joined.
            selected = selected || (memberId > 0 && vote.value(u"member_id"_s).toInteger() == memberId);
        }
        hasVoted = hasVoted || selected;
        // The share of all rows of the poll, to one decimal: 1 of 3 gives 333.33, rounded to 333,
        // thus 33.3. Rounding is done per option, so three such options add up to 99.9 and not
        // 100. Without votes the share is 0, which avoids dividing by zero.
        const double percentage = votes.isEmpty() ? 0.0 : std::round(1000.0 * double(count) / double(votes.size())) / 10.0;
        options.append(QJsonObject { { u"id"_s, idOf(option) }, { u"label"_s, option.value(u"label"_s) }, { u"votes_count"_s, count },
            { u"percentage"_s, percentage }, { u"is_selected"_s, selected } });
    }
    // An anonymous poll hides its author by sending null; the options carry only counts and the
    // user's own marks, never the names of voters, for either kind of poll.
    return QJsonObject {
        { u"id"_s, id },
        { u"title"_s, poll.value(u"title"_s) },
        { u"description"_s, poll.value(u"description"_s) },
        { u"type"_s, poll.value(u"type"_s) },
        { u"is_anonymous"_s, poll.value(u"is_anonymous"_s) },
        { u"ends_at"_s, poll.value(u"ends_at"_s) },
        { u"is_expired"_s, pollExpired(context, poll) },
        { u"votes_count"_s, votes.size() },
        { u"has_voted"_s, hasVoted },
        { u"created_at"_s, poll.value(u"created_at"_s) },
        { u"author"_s, poll.value(u"is_anonymous"_s).toBool() ? QJsonValue(QJsonValue::Null) : authorOf(context, poll.value(u"member_id"_s)) },
        { u"options"_s, options },
    };
}

Reply polls(RouteContext& context)
{
    const QString filter = context.request.queryValue(u"filter");
    QList<QJsonObject> chosen;
    for (const QJsonObject& poll : records(context, kPolls)) {
        const bool expired = pollExpired(context, poll);
        // Any filter other than "active" or "closed", an empty one included, selects all polls.
        if ((filter == "active"_L1 && !expired) || (filter == "closed"_L1 && expired) || (filter != "active"_L1 && filter != "closed"_L1))
            chosen.append(poll);
    }
    newestFirst(chosen);
    QJsonArray out;
    for (const QJsonObject& poll : chosen)
        out.append(pollJson(context, poll));
    return Reply::json(QJsonObject { { u"polls"_s, out } });
}

Reply pollDetail(RouteContext& context, const QJsonObject& poll)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"poll"_s, pollJson(context, poll) } });
}

// Voting again replaces the member's earlier choice. Everything is checked before the old votes
// are removed, so a rejected request leaves them as they were.
Reply votePoll(RouteContext& context, qint64 memberId, const QJsonObject& poll)
{
    if (pollExpired(context, poll))
        return Reply::error(422, u"Ce sondage est clôturé."_s, u"poll_closed"_s);
    QList<qint64> known;
    for (const QJsonValue& option : poll.value(u"options"_s).toArray())
        known.append(idOf(option.toObject()));
    QList<qint64> chosen;
    // One unknown option rejects the whole choice: with options 1, 2 and 3, the request 1, 9
    // clears the list and ends in the error below. Repeats are merged, so 2, 2 counts as the
    // single choice 2 and is accepted in a single-choice poll.
    for (const QJsonValue& value : context.body().value(u"option_ids"_s).toArray()) {
        const qint64 id = value.toInteger();
        if (!known.contains(id)) {
            chosen.clear();
            break;
        }
        if (!chosen.contains(id))
            chosen.append(id);
    }
    FormErrors errors;
    // Covers an empty request, a missing option_ids and the unknown option from above. The second
    // case allows several answers only for the type "multiple_choice"; any other type takes one.
    if (chosen.isEmpty())
        errors.add(u"option_ids"_s, u"Choisissez au moins une réponse du sondage."_s);
    else if (chosen.size() > 1 && poll.value(u"type"_s).toString() != "multiple_choice"_L1)
        errors.add(u"option_ids"_s, u"Ce sondage n'accepte qu'une seule réponse."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The old rows must go before the new ones are stored, or the loop would also remove the fresh
    // votes and a repeated choice would count twice.
    for (const QJsonObject& vote : records(context, kPollVotes)) {
        if (vote.value(u"poll_id"_s).toInteger() == idOf(poll) && vote.value(u"member_id"_s).toInteger() == memberId)
            context.data.remove(kPollVotes, idOf(vote));
    }
    for (const qint64 optionId : chosen)
        context.data.insert(kPollVotes, QJsonObject { { u"poll_id"_s, idOf(poll) }, { u"member_id"_s, memberId }, { u"option_id"_s, optionId } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Vote enregistré."_s }, { u"poll"_s, pollJson(context, poll) } });
}

// ---- events ----

QList<QJsonObject> registrationsOf(const RouteContext& context, qint64 eventId)
{
    // The size of this list is the number of attendees; no separate counter exists.
    QList<QJsonObject> out;
    for (const QJsonObject& registration : records(context, kRegistrations)) {
        if (registration.value(u"event_id"_s).toInteger() == eventId)
            out.append(registration);
    }
    return out;
}

bool eventIsPast(const RouteContext& context, const QJsonObject& event)
{
    // Goes by the start, so an event that has begun is past even if it has not ended.
    return dateOf(event, u"starts_at"_s) < today(context);
}

QJsonObject eventJson(const RouteContext& context, const QJsonObject& event, bool withDescription)
{
    const qint64 id = idOf(event);
    const QList<QJsonObject> registrations = registrationsOf(context, id);
    const qint64 memberId = myId(context);
    const QJsonValue max = event.value(u"max_attendees"_s);
    // A null max_attendees means no limit. The key has to be there: a missing one is Undefined,
    // not null, reads as 0 and makes the event full. With a limit of 20, the event is open at 19
    // registrations and full at 20.
    const bool full = !max.isNull() && qint64(registrations.size()) >= max.toInteger();
    // Also decides whether online_url is sent: others get null, so the link to the meeting is seen
    // only by members who have registered.
    const bool registered = memberId > 0 && std::any_of(registrations.cbegin(), registrations.cend(), [memberId](const QJsonObject& r) {
        return r.value(u"member_id"_s).toInteger() == memberId;
    });
    const QString description = event.value(u"description"_s).toString();
    // is_registration_open joins three conditions: a free place, a start that is not past, and the
    // stored registration_open, which counts as true when the key is left out. description_preview
    // is cut at 120 characters; a shorter text is kept whole.
    QJsonObject out {
        { u"id"_s, id },
        { u"title"_s, event.value(u"title"_s) },
        { u"description_preview"_s, description.left(120) },
        { u"type"_s, event.value(u"type"_s) },
        { u"location"_s, event.value(u"location"_s) },
        { u"is_online"_s, event.value(u"is_online"_s) },
        { u"online_url"_s, registered ? event.value(u"online_url"_s) : QJsonValue(QJsonValue::Null) },
        { u"cover_image_url"_s, event.value(u"cover_image_url"_s) },
        { u"starts_at"_s, event.value(u"starts_at"_s) },
        { u"ends_at"_s, event.value(u"ends_at"_s) },
        { u"max_attendees"_s, max },
        { u"attendees_count"_s, registrations.size() },
        { u"is_full"_s, full },
        { u"is_registration_open"_s, !full && !eventIsPast(context, event) && event.value(u"registration_open"_s).toBool(true) },
        { u"is_registered"_s, registered },
        { u"is_featured"_s, event.value(u"is_featured"_s) },
        { u"status"_s, event.value(u"status"_s) },
        { u"organizer"_s, authorOf(context, event.value(u"member_id"_s)) },
    };
    // The lists send only the preview; the full text goes out with the single event.
    if (withDescription)
        out.insert(u"description"_s, description);
    return out;
}

Reply events(RouteContext& context)
{
    // Only "past" asks for past events; any other filter, or none, gives the upcoming ones.
    const bool past = context.request.queryValue(u"filter") == "past"_L1;
    QList<QJsonObject> chosen;
    for (const QJsonObject& event : records(context, kEvents)) {
        if (eventIsPast(context, event) == past)
            chosen.append(event);
    }
    // The direction depends on the filter, so that the event nearest to today comes first in both
    // lists: the soonest of the upcoming, the latest of the past.
    std::sort(chosen.begin(), chosen.end(), [past](const QJsonObject& a, const QJsonObject& b) {
        const QString startA = a.value(u"starts_at"_s).toString();
        const QString startB = b.value(u"starts_at"_s).toString();
        return past ? startA > startB : startA < startB;
    });
    QJsonArray out;
    for (const QJsonObject& event : chosen)
        out.append(eventJson(context, event, false));
    return Reply::json(QJsonObject { { u"events"_s, out } });
}

Reply eventDetail(RouteContext& context, const QJsonObject& event)
{
    QJsonArray attendees;
    for (const QJsonObject& registration : registrationsOf(context, idOf(event))) {
        const QJsonObject member = context.data.record(kMembers, registration.value(u"member_id"_s).toInteger());
        // A registration whose member no longer exists is left out here but still counts in
        // attendees_count. Attendees are shown by name and picture only, not as full member
        // records.
        if (!member.isEmpty())
            attendees.append(QJsonObject { { u"display_name"_s, member.value(u"display_name"_s) }, { u"avatar_url"_s, member.value(u"avatar_url"_s) } });
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"event"_s, eventJson(context, event, true) }, { u"attendees"_s, attendees } });
}

Reply registerEvent(RouteContext& context, qint64 memberId, const QJsonObject& event)
{
    // Comes before the check for an existing registration, so for a closed event even a registered
    // member gets event_closed.
    if (eventIsPast(context, event) || !event.value(u"registration_open"_s).toBool(true))
        return Reply::error(422, u"Les inscriptions à cet événement sont closes."_s, u"event_closed"_s);
    // Takes the flags from the same JSON that the client sees, so that the decision and the
    // display follow one rule.
    const QJsonObject shown = eventJson(context, event, false);
    // Has to precede the check for a full event: a member who holds one of the last places would
    // otherwise be told that there is no room. It also keeps a repeated request from storing a
    // second row.
    if (shown.value(u"is_registered"_s).toBool())
        return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Vous êtes déjà inscrit à cet événement."_s } });
    if (shown.value(u"is_full"_s).toBool())
        return Reply::error(422, u"Cet événement est complet."_s, u"event_full"_s);
    context.data.insert(kRegistrations, QJsonObject { { u"event_id"_s, idOf(event) }, { u"member_id"_s, memberId } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Inscription confirmée."_s } });
}

// There is no check of the date, so a registration can be withdrawn from a past event too. One row
// is removed and the loop ends, which is enough because registerEvent stores at most one row per
// member and event.
Reply cancelRegistration(RouteContext& context, qint64 memberId, const QJsonObject& event)
{
    for (const QJsonObject& registration : registrationsOf(context, idOf(event))) {
        if (registration.value(u"member_id"_s).toInteger() == memberId) {
            context.data.remove(kRegistrations, idOf(registration));
            return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Inscription annulée."_s } });
        }
    }
    // Not being registered is reported as success false in a normal answer, not as an error reply.
    return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Vous n'êtes pas inscrit à cet événement."_s } });
}

// ---- feature requests ----

QList<QJsonObject> votesOn(const RouteContext& context, qint64 featureId)
{
    QList<QJsonObject> out;
    for (const QJsonObject& vote : records(context, kFeatureVotes)) {
        if (vote.value(u"feature_id"_s).toInteger() == featureId)
            out.append(vote);
    }
    return out;
}

// A score and not a number of voters: three votes of 1 and one of -1 give 2, and it can fall below
// zero. The answers send it as votes_count.
qint64 voteTotal(const RouteContext& context, qint64 featureId)
{
    qint64 total = 0;
    for (const QJsonObject& vote : votesOn(context, featureId))
        total += vote.value(u"vote"_s).toInteger();
    return total;
}

// 0 stands for no vote. voteFeature stores no row for a withdrawn vote, so there is no third state
// to tell apart.
qint64 myVote(const RouteContext& context, qint64 featureId)
{
    const qint64 memberId = myId(context);
    for (const QJsonObject& vote : votesOn(context, featureId)) {
        if (memberId > 0 && vote.value(u"member_id"_s).toInteger() == memberId)
            return vote.value(u"vote"_s).toInteger();
    }
    return 0;
}

QJsonObject featureJson(const RouteContext& context, const QJsonObject& feature)
{
    const qint64 id = idOf(feature);
    const QString description = feature.value(u"description"_s).toString();
    return QJsonObject {
        { u"id"_s, id },
        { u"title"_s, feature.value(u"title"_s) },
        { u"description_preview"_s, description.left(100) },
        { u"description"_s, description },
        { u"description_html"_s, QJsonValue::Null },
        { u"status"_s, feature.value(u"status"_s) },
        { u"category"_s, feature.value(u"category"_s) },
        { u"votes_count"_s, voteTotal(context, id) },
        { u"comments_count"_s, commentsOn(context, u"feature"_s, id).size() },
        { u"my_vote"_s, myVote(context, id) },
        { u"admin_response"_s, feature.value(u"admin_response"_s) },
        { u"created_at"_s, feature.value(u"created_at"_s) },
        { u"author"_s, authorOf(context, feature.value(u"member_id"_s)) },
    };
}

Reply features(RouteContext& context)
{
    const QString sort = context.request.queryValue(u"sort");
    const QString status = context.request.queryValue(u"status");
    // An unknown sort is refused, but an unknown status is not: it matches no feature and gives an
    // empty list.
    if (!sort.isEmpty() && sort != "newest"_L1 && sort != "oldest"_L1 && sort != "popular"_L1) {
        FormErrors errors;
        errors.add(u"sort"_s, u"Le tri demandé est invalide."_s);
        return errors.reply();
    }
    QList<QJsonObject> chosen;
    for (const QJsonObject& feature : records(context, kFeatures)) {
        if (status.isEmpty() || status == "all"_L1 || feature.value(u"status"_s).toString() == status)
            chosen.append(feature);
    }
    // Newest first is the default and also the base for the other orders: "oldest" reverses it,
    // and "popular" sorts it stably by score, so that features with the same score stay newest
    // first.
    newestFirst(chosen);
    if (sort == "oldest"_L1)
        std::reverse(chosen.begin(), chosen.end());
    else if (sort == "popular"_L1)
        std::stable_sort(chosen.begin(), chosen.end(),
            [&](const QJsonObject& a, const QJsonObject& b) { return voteTotal(context, idOf(a)) > voteTotal(context, idOf(b)); });
    // Sorting and filtering come before the paging, so the page numbers refer to the filtered
    // list.
    return Reply::json(paged(context, chosen, u"features_per_page"_s, u"features"_s, [&](const QJsonObject& f) { return featureJson(context, f); }));
}

Reply featureDetail(RouteContext& context, const QJsonObject& feature)
{
    return Reply::json(QJsonObject { { u"feature"_s, featureJson(context, feature) }, { u"comments"_s, thread(context, u"feature"_s, idOf(feature)) } });
}

Reply createFeature(RouteContext& context)
{
    const qint64 memberId = myId(context);
    if (memberId == 0)
        return notMember();
    const QJsonObject body = context.body();
    FormErrors errors;
    if (FormChecks::missingText(body, u"title"_s))
        errors.add(u"title"_s, u"Le titre est obligatoire."_s);
    if (FormChecks::missingText(body, u"description"_s))
        errors.add(u"description"_s, u"La description est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The category is optional. Any text is stored as it comes, without a check against a list;
    // anything else becomes null.
    const QJsonValue category = body.value(u"category"_s).isString() ? body.value(u"category"_s) : QJsonValue(QJsonValue::Null);
    // A new request starts as "pending" and without an admin response, whatever the body says.
    const qint64 id = context.data.insert(kFeatures,
        QJsonObject { { u"member_id"_s, memberId }, { u"title"_s, body.value(u"title"_s).toString().trimmed() },
            { u"description"_s, body.value(u"description"_s).toString().trimmed() }, { u"category"_s, category }, { u"status"_s, u"pending"_s },
            { u"admin_response"_s, QJsonValue::Null }, { u"created_at"_s, nowUtc(Qt::ISODate) } });
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"feature"_s, featureJson(context, context.data.record(kFeatures, id)) } });
}

// Sets the vote instead of adding to it: sending 1 twice counts once. Changing from 1 to -1 moves
// the score by two, for example from 5 to 3, and 0 withdraws the vote.
Reply voteFeature(RouteContext& context, qint64 memberId, const QJsonObject& feature)
{
    const QJsonValue value = context.body().value(u"vote"_s);
    // The default 2 lies outside the allowed values, so what is not a whole number fails the test
    // below: 0.5 becomes 2 and is refused. A default of 0 would turn such input into a withdrawal.
    const qint64 vote = value.toInteger(2);
    if (!value.isDouble() || (vote != 1 && vote != -1 && vote != 0)) {
        FormErrors errors;
        errors.add(u"vote"_s, u"Le vote doit valoir 1 ou -1."_s);
        return errors.reply();
    }
    // The member's former vote is removed first, whatever the new value, so at most one row per
    // member and feature remains.
    for (const QJsonObject& existing : votesOn(context, idOf(feature))) {
        if (existing.value(u"member_id"_s).toInteger() == memberId)
            context.data.remove(kFeatureVotes, idOf(existing));
    }
    if (vote != 0)
        context.data.insert(kFeatureVotes, QJsonObject { { u"feature_id"_s, idOf(feature) }, { u"member_id"_s, memberId }, { u"vote"_s, vote } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"votes_count"_s, voteTotal(context, idOf(feature)) }, { u"my_vote"_s, vote } });
}

Reply commentFeature(RouteContext& context, const QJsonObject& feature)
{
    return addComment(context, u"feature"_s, idOf(feature));
}

// ---- membership, profiles, badges, hub, leaderboard ----

Reply status(RouteContext& context)
{
    // Users who have not joined get a normal answer here, with is_member false and a null member,
    // while the hub and the own profile refuse them. A client can therefore ask this route first.
    const QJsonObject member = me(context);
    return Reply::json(QJsonObject { { u"community_enabled"_s, settings(context).value(u"community_enabled"_s).toBool() },
        { u"is_member"_s, !member.isEmpty() }, { u"member"_s, member.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(memberJson(context, member)) } });
}

// Can be called again without harm: an existing member is returned as they are, with the same
// welcome, and no second record is made.
Reply join(RouteContext& context)
{
    QJsonObject member = me(context);
    if (member.isEmpty()) {
        const QJsonObject user = context.data.user(context.userId);
        // Trimming removes the space that is left over when the first or the last name is missing.
        // With neither, the e-mail address becomes the display name.
        const QString name = QString(user.value(u"first_name"_s).toString() + u' ' + user.value(u"last_name"_s).toString()).trimmed();
        const qint64 id = context.data.insert(kMembers,
            QJsonObject { { u"user_id"_s, context.userId }, { u"display_name"_s, name.isEmpty() ? user.value(u"email"_s).toString() : name },
                { u"avatar_url"_s, QJsonValue::Null }, { u"bio"_s, QJsonValue::Null }, { u"xp_points"_s, 0 }, { u"reputation"_s, 0 },
                { u"joined_at"_s, nowUtc(Qt::ISODate) }, { u"badges"_s, QJsonArray() } });
        // Read back for the new id, without which memberJson could not find the member's rank.
        member = context.data.record(kMembers, id);
    }
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Bienvenue dans la communauté !"_s }, { u"member"_s, memberJson(context, member) } });
}

QJsonObject profileJson(const RouteContext& context, const QJsonObject& member)
{
    QList<QJsonObject> topics;
    for (const QJsonObject& topic : records(context, kTopics)) {
        if (topic.value(u"member_id"_s).toInteger() == idOf(member))
            topics.append(topic);
    }
    newestFirst(topics);
    QJsonArray recentTopics;
    // mid gives what is there when the member has fewer than five topics.
    for (const QJsonObject& topic : topics.mid(0, 5))
        recentTopics.append(topicJson(context, topic));
    QJsonArray recentPosts;
    // The feed is already newest first, so the first five posts of the member are the latest five.
    for (const QJsonObject& post : feedPosts(context)) {
        if (post.value(u"member_id"_s).toInteger() == idOf(member) && recentPosts.size() < 5)
            recentPosts.append(postJson(context, post));
    }
    return QJsonObject { { u"member"_s, memberJson(context, member) }, { u"progress"_s, progressOf(context, member) }, { u"recent_topics"_s, recentTopics },
        { u"recent_feed_posts"_s, recentPosts } };
}

Reply profile(RouteContext& context, const QJsonObject& member)
{
    return Reply::json(profileJson(context, member));
}

Reply myProfile(RouteContext& context)
{
    // Serves the same profile as the route by id, but a missing member means that the user has not
    // joined, hence the 403 and not a 404.
    const QJsonObject member = me(context);
    if (member.isEmpty())
        return notMember();
    return Reply::json(profileJson(context, member));
}

// Both fields are written at each call. The display name is therefore required even when only the
// bio changes, and a body without a bio clears the stored one.
Reply updateProfile(RouteContext& context)
{
    const QJsonObject member = me(context);
    if (member.isEmpty())
        return notMember();
    const QJsonObject body = context.body();
    FormErrors errors;
    // The length is measured after trimming, as the name is stored: 60 characters with spaces
    // around them pass, 61 do not.
    if (FormChecks::missingText(body, u"display_name"_s))
        errors.add(u"display_name"_s, u"Le nom affiché est obligatoire."_s);
    else if (body.value(u"display_name"_s).toString().trimmed().size() > 60)
        errors.add(u"display_name"_s, u"Le nom affiché ne peut pas dépasser 60 caractères."_s);
    // Unlike the name, the bio is measured as sent, so 500 characters followed by a space are
    // refused although the trimmed text would fit.
    if (body.value(u"bio"_s).toString().size() > 500)
        errors.add(u"bio"_s, u"La présentation ne peut pas dépasser 500 caractères."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // A blank bio is stored as null, the same value that join gives a new member, so "no bio" has
    // one form.
    const QString bio = body.value(u"bio"_s).toString().trimmed();
    context.data.update(kMembers, idOf(member),
        QJsonObject { { u"display_name"_s, body.value(u"display_name"_s).toString().trimmed() },
            { u"bio"_s, bio.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(bio) } });
    // `member` still holds the values from before the update, so the record is read again for the
    // answer.
    return Reply::json(QJsonObject {
        { u"success"_s, true }, { u"message"_s, u"Profil mis à jour."_s }, { u"member"_s, memberJson(context, context.data.record(kMembers, idOf(member))) } });
}

// Lists the whole badge catalogue, earned or not. It needs no membership: for a user who has not
// joined the record is empty, no badge is found in it, and each one is shown as not earned.
Reply badges(RouteContext& context)
{
    const QJsonObject member = me(context);
    QHash<qint64, QJsonValue> earned;
    for (const QJsonValue& value : member.value(u"badges"_s).toArray())
        earned.insert(value.toObject().value(u"badge_id"_s).toInteger(), value.toObject().value(u"awarded_at"_s));
    QJsonArray badgeList;
    // The loop variable is a copy, since the user's own marks are added to it and must not reach
    // the stored badge.
    for (QJsonObject badge : records(context, kBadges)) {
        const bool has = earned.contains(idOf(badge));
        badge.insert(u"earned"_s, has);
        badge.insert(u"awarded_at"_s, has ? earned.value(idOf(badge)) : QJsonValue(QJsonValue::Null));
        badgeList.append(badge);
    }
    QJsonArray levels;
    for (QJsonObject level : records(context, kLevels)) {
        // Levels are known to the client by their number and minimum; the record id is internal
        // and is taken out of the copy.
        level.remove(u"id"_s);
        levels.append(level);
    }
    return Reply::json(QJsonObject { { u"badges"_s, badgeList }, { u"levels"_s, levels } });
}

// The order of the leaderboard. It must stay the same as the one in rankOf, ties included, or a
// member's rank would differ from their place in the list.
QList<QJsonObject> byXp(const RouteContext& context)
{
    QList<QJsonObject> members = records(context, kMembers);
    std::stable_sort(members.begin(), members.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"xp_points"_s).toInteger() > b.value(u"xp_points"_s).toInteger(); });
    return members;
}

Reply leaderboard(RouteContext& context)
{
    // The rank in each row comes from the full list and not from the page: with 10 members to a
    // page, the second page starts at rank 11.
    return Reply::json(paged(context, byXp(context), u"leaderboard_per_page"_s, u"members"_s, [&](const QJsonObject& m) { return memberJson(context, m); }));
}

Reply hub(RouteContext& context)
{
    const QJsonObject member = me(context);
    if (member.isEmpty())
        return notMember();
    QList<QJsonObject> topics = records(context, kTopics);
    newestFirst(topics);
    QJsonArray latestTopics;
    // Only the three latest topics are written, but the full list is kept for the topics_count in
    // the stats.
    for (const QJsonObject& topic : topics.mid(0, 3))
        latestTopics.append(topicJson(context, topic));
    QJsonArray latestPosts;
    for (const QJsonObject& post : feedPosts(context).mid(0, 3))
        latestPosts.append(postJson(context, post));
    QJsonArray upcoming;
    qint64 upcomingCount = 0;
    // Counts all upcoming events while showing the first three in stored order; the loop must not
    // stop at the third, or events_count would be too low.
    for (const QJsonObject& event : records(context, kEvents)) {
        if (eventIsPast(context, event))
            continue;
        ++upcomingCount;
        if (upcoming.size() < 3)
            upcoming.append(eventJson(context, event, false));
    }
    // Sorted by score, with ties in stored order. The list is sorted but not shortened, so its
    // size still serves as features_count below.
    QList<QJsonObject> features = records(context, kFeatures);
    std::stable_sort(features.begin(), features.end(),
        [&](const QJsonObject& a, const QJsonObject& b) { return voteTotal(context, idOf(a)) > voteTotal(context, idOf(b)); });
    QJsonArray topFeatures;
    for (const QJsonObject& feature : features.mid(0, 3))
        topFeatures.append(featureJson(context, feature));
    QJsonArray topMembers;
    for (const QJsonObject& top : byXp(context).mid(0, 5))
        topMembers.append(memberJson(context, top));
    return Reply::json(QJsonObject {
        { u"member"_s, memberJson(context, member) },
        { u"progress"_s, progressOf(context, member) },
        { u"latest_topics"_s, latestTopics },
        { u"latest_feed_posts"_s, latestPosts },
        { u"upcoming_events"_s, upcoming },
        { u"top_features"_s, topFeatures },
        { u"top_members"_s, topMembers },
        { u"stats"_s,
            QJsonObject { { u"members_count"_s, context.data.list(kMembers).size() }, { u"topics_count"_s, topics.size() },
                { u"features_count"_s, features.size() }, { u"events_count"_s, upcomingCount } } },
    });
}

} // namespace CommunityRoutes
} // namespace

// Binds the paths to the handlers. The paths are patterns: the first group, (\\d+), is the id that
// onRecord and memberOnRecord read with argId(0). Routes that write for a member use
// memberOnRecord or test the membership themselves.
void registerRoutes_community(BackendRouter& router)
{
    using namespace CommunityRoutes;
    router.get(u"/community/status"_s, status);
    router.get(u"/community/hub"_s, hub);
    router.post(u"/community/join"_s, join);
    router.get(u"/community/profile"_s, myProfile);
    router.post(u"/community/profile"_s, updateProfile);
    router.get(u"/community/profile/(\\d+)"_s, onRecord(kMembers, profile));
    router.get(u"/community/badges"_s, badges);
    router.get(u"/community/leaderboard"_s, leaderboard);

    // The path is escaped because add takes a pattern, in which the dot of a file name would match
    // any character. These pictures are registered with public access, so they load without a
    // signed-in user.
    for (const QString& path : kServedMedia)
        router.add(u"GET"_s, QRegularExpression::escape(path), mediaFile, BackendRouter::Access::Public);
    router.get(u"/community/feed"_s, feed);
    router.post(u"/community/feed"_s, createPost);
    router.get(u"/community/feed/(\\d+)/comments"_s, onRecord(kPosts, postComments));
    // Under onRecord, as addComment makes the membership test itself; the same holds for the
    // comments on features.
    router.post(u"/community/feed/(\\d+)/comments"_s, onRecord(kPosts, commentPost));
    router.post(u"/community/like"_s, like);

    router.get(u"/community/forum/categories"_s, forumCategories);
    router.get(u"/community/forum/categories/(\\d+)/topics"_s, onRecord(kCategories, categoryTopics));
    router.post(u"/community/forum/topics"_s, createTopic);
    router.get(u"/community/forum/topics/(\\d+)"_s, onRecord(kTopics, topicDetail));
    router.post(u"/community/forum/topics/(\\d+)/posts"_s, memberOnRecord(kTopics, replyToTopic));
    // Registered with onRecord because markSolution makes its own, stricter test: being a member
    // is not enough, the topic must be the user's.
    router.post(u"/community/forum/posts/(\\d+)/solution"_s, onRecord(kForumPosts, markSolution));

    router.get(u"/community/polls"_s, polls);
    router.get(u"/community/polls/(\\d+)"_s, onRecord(kPolls, pollDetail));
    router.post(u"/community/polls/(\\d+)/vote"_s, memberOnRecord(kPolls, votePoll));

    router.get(u"/community/events"_s, events);
    router.get(u"/community/events/(\\d+)"_s, onRecord(kEvents, eventDetail));
    router.post(u"/community/events/(\\d+)/register"_s, memberOnRecord(kEvents, registerEvent));
    router.post(u"/community/events/(\\d+)/cancel"_s, memberOnRecord(kEvents, cancelRegistration));

    router.get(u"/community/features"_s, features);
    router.post(u"/community/features"_s, createFeature);
    router.get(u"/community/features/(\\d+)"_s, onRecord(kFeatures, featureDetail));
    router.post(u"/community/features/(\\d+)/vote"_s, memberOnRecord(kFeatures, voteFeature));
    router.post(u"/community/features/(\\d+)/comments"_s, onRecord(kFeatures, commentFeature));
}
