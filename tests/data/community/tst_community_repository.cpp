/*
 * Runs the community repository against a test backend and checks both directions: the requests
 * its calls send, and the records or exceptions it makes of the answers. The request table is
 * passed as a template argument to the base class, while the slots here drive the same harness,
 * either with answers fixed through answerRaw or with the backend's own data. The latter rely on
 * exact ids and counts, and several write and then read back, so the steps inside a slot must keep
 * their order. The numbers also hold only when a slot starts from fresh data and an empty request
 * log.
 */
#include "data/repositories/community_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_community_repository_cases {

namespace {

using R = CommunityRepository;

// A row gives a name, the call, then the expected method, path, query and body. Paths are written
// without the kApi prefix. In the last place {} is an empty value, used by the GET rows, while the
// text "{}" is an empty JSON object, which the POST calls without fields still send.
QList<RequestCase<R>> requestCases()
{
    // Page numbers travel as text. Rows that look alike differ in how a missing argument is
    // treated: updateProfile sends a missing bio as null, createFeature leaves the category out
    // for nullopt and for an empty text, features drops the status "all" as if none were given,
    // and polls sends even an empty filter.
    const QueryPairs page2 { { u"page"_s, u"2"_s } };
    return {
        { "status", [](R& r) { run(r.status()); }, u"GET"_s, u"/community/status"_s, {}, {} },
        { "hub", [](R& r) { run(r.hub()); }, u"GET"_s, u"/community/hub"_s, {}, {} },
        { "join", [](R& r) { run(r.join()); }, u"POST"_s, u"/community/join"_s, {}, "{}" },
        { "profile", [](R& r) { run(r.profile(4)); }, u"GET"_s, u"/community/profile/4"_s, {}, {} },
        { "myProfile", [](R& r) { run(r.myProfile()); }, u"GET"_s, u"/community/profile"_s, {}, {} },
        { "updateProfile sends nulls", [](R& r) { run(r.updateProfile(std::nullopt, u"Camille D."_s)); }, u"POST"_s, u"/community/profile"_s, {},
            R"({"bio":null,"display_name":"Camille D."})" },
        { "updateProfile both", [](R& r) { run(r.updateProfile(u"Graphiste"_s, u"Camille"_s)); }, u"POST"_s, u"/community/profile"_s, {},
            R"({"bio":"Graphiste","display_name":"Camille"})" },
        { "badgesFeed", [](R& r) { run(r.badgesFeed()); }, u"GET"_s, u"/community/badges"_s, {}, {} },
        { "leaderboard", [](R& r) { run(r.leaderboard(2)); }, u"GET"_s, u"/community/leaderboard"_s, page2, {} },
        { "feed", [](R& r) { run(r.feed(2)); }, u"GET"_s, u"/community/feed"_s, page2, {} },
        { "createPost", [](R& r) { run(r.createPost(u"Bonjour Namur !"_s)); }, u"POST"_s, u"/community/feed"_s, {}, R"({"content":"Bonjour Namur !"})" },
        { "comments", [](R& r) { run(r.comments(3)); }, u"GET"_s, u"/community/feed/3/comments"_s, {}, {} },
        { "comment", [](R& r) { run(r.comment(3, u"Bravo"_s)); }, u"POST"_s, u"/community/feed/3/comments"_s, {}, R"({"content":"Bravo"})" },
        { "like feed post", [](R& r) { run(r.like(3, u"feed_post"_s)); }, u"POST"_s, u"/community/like"_s, {},
            R"({"likeable_id":3,"likeable_type":"feed_post"})" },
        { "like forum post", [](R& r) { run(r.like(2, u"forum_post"_s)); }, u"POST"_s, u"/community/like"_s, {},
            R"({"likeable_id":2,"likeable_type":"forum_post"})" },
        { "forumCategories", [](R& r) { run(r.forumCategories()); }, u"GET"_s, u"/community/forum/categories"_s, {}, {} },
        { "topics without page", [](R& r) { run(r.topics(3)); }, u"GET"_s, u"/community/forum/categories/3/topics"_s, {}, {} },
        { "topics with page", [](R& r) { run(r.topics(3, 2)); }, u"GET"_s, u"/community/forum/categories/3/topics"_s, page2, {} },
        { "topic", [](R& r) { run(r.topic(2, 1)); }, u"GET"_s, u"/community/forum/topics/2"_s, { { u"page"_s, u"1"_s } }, {} },
        { "createTopic", [](R& r) { run(r.createTopic(5, u"Qui a un bon comptable ?"_s, u"Comptable à Namur"_s)); }, u"POST"_s, u"/community/forum/topics"_s,
            {}, R"({"category_id":5,"content":"Qui a un bon comptable ?","title":"Comptable à Namur"})" },
        { "reply", [](R& r) { run(r.reply(3, u"Merci"_s)); }, u"POST"_s, u"/community/forum/topics/3/posts"_s, {}, R"({"content":"Merci"})" },
        { "markSolution", [](R& r) { run(r.markSolution(2)); }, u"POST"_s, u"/community/forum/posts/2/solution"_s, {}, "{}" },
        { "polls", [](R& r) { run(r.polls(u"active"_s)); }, u"GET"_s, u"/community/polls"_s, { { u"filter"_s, u"active"_s } }, {} },
        { "polls empty filter still sent", [](R& r) { run(r.polls(u""_s)); }, u"GET"_s, u"/community/polls"_s, { { u"filter"_s, u""_s } }, {} },
        { "poll", [](R& r) { run(r.poll(1)); }, u"GET"_s, u"/community/polls/1"_s, {}, {} },
        { "vote keeps the order",
            [](R& r) {
                // Order counts in a JSON array, so a repository that sorted the ids would send
                // [4,6] and fail this row.
                run(r.vote(2, { 6, 4 }));
            },
            u"POST"_s, u"/community/polls/2/vote"_s, {}, R"({"option_ids":[6,4]})" },
        { "events", [](R& r) { run(r.events(u"past"_s)); }, u"GET"_s, u"/community/events"_s, { { u"filter"_s, u"past"_s } }, {} },
        { "event", [](R& r) { run(r.event(1)); }, u"GET"_s, u"/community/events/1"_s, {}, {} },
        { "registerEvent", [](R& r) { run(r.registerEvent(2)); }, u"POST"_s, u"/community/events/2/register"_s, {}, "{}" },
        { "cancelEventRegistration", [](R& r) { run(r.cancelEventRegistration(2)); }, u"POST"_s, u"/community/events/2/cancel"_s, {}, "{}" },
        { "features status all", [](R& r) { run(r.features(1, u"popular"_s, u"all"_s)); }, u"GET"_s, u"/community/features"_s,
            { { u"page"_s, u"1"_s }, { u"sort"_s, u"popular"_s } }, {} },
        { "features without status", [](R& r) { run(r.features(2, u"newest"_s)); }, u"GET"_s, u"/community/features"_s,
            { { u"page"_s, u"2"_s }, { u"sort"_s, u"newest"_s } }, {} },
        { "features status planned", [](R& r) { run(r.features(1, u"oldest"_s, u"planned"_s)); }, u"GET"_s, u"/community/features"_s,
            { { u"page"_s, u"1"_s }, { u"sort"_s, u"oldest"_s }, { u"status"_s, u"planned"_s } }, {} },
        { "feature", [](R& r) { run(r.feature(1)); }, u"GET"_s, u"/community/features/1"_s, {}, {} },
        { "createFeature empty category", [](R& r) { run(r.createFeature(u""_s, u"Par SMS."_s, u"Rappels"_s)); }, u"POST"_s, u"/community/features"_s, {},
            R"({"description":"Par SMS.","title":"Rappels"})" },
        { "createFeature no category", [](R& r) { run(r.createFeature(std::nullopt, u"Par SMS."_s, u"Rappels"_s)); }, u"POST"_s, u"/community/features"_s, {},
            R"({"description":"Par SMS.","title":"Rappels"})" },
        { "createFeature with category", [](R& r) { run(r.createFeature(u"Banque"_s, u"CODA"_s, u"Import"_s)); }, u"POST"_s, u"/community/features"_s, {},
            R"({"category":"Banque","description":"CODA","title":"Import"})" },
        { "voteFeature against", [](R& r) { run(r.voteFeature(2, -1)); }, u"POST"_s, u"/community/features/2/vote"_s, {}, R"({"vote":-1})" },
        { "commentFeature", [](R& r) { run(r.commentFeature(2, u"+1"_s)); }, u"POST"_s, u"/community/features/2/comments"_s, {}, R"({"content":"+1"})" },
    };
}

// Keeps the order of the list, so one comparison checks both which posts came back and how they
// are sorted.
QList<qint64> idsOf(const QList<CommunityFeedPost>& posts)
{
    QList<qint64> out;
    for (const CommunityFeedPost& post : posts)
        out.append(post.id);
    return out;
}

} // namespace

/** The community repository against the stand-in backend: the exact requests, the answers read back, the feed walk, the failures. */
class TstCommunityRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    /** The pages that the feed requests asked for, in order. */
    QStringList feedPagesAsked()
    {
        QStringList out;
        // The backend records full paths, so the prefix that answerRaw calls leave out has to be
        // added here.
        for (const RecordedRequest& request : m_harness.backend().requestsTo(u"GET"_s, kApi + u"/community/feed"_s))
            out.append(request.queryValue(u"page"));
        return out;
    }

private Q_SLOTS:
    // ---- answer shapes ----

    void blockOrWholeAnswer_data()
    {
        // One answer serves two record types in both rows: display_name is there for the member
        // and title for the poll.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under the key") << QByteArray(
            R"({"success":true,"member":{"id":9,"display_name":"Élodie Renard"},"poll":{"id":9,"title":"Élodie Renard"}})");
        QTest::newRow("the answer itself") << QByteArray(R"({"id":9,"display_name":"Élodie Renard","title":"Élodie Renard"})");
    }
    // A record may sit under its own key or be the answer itself. In the first row join() takes
    // the "member" block and poll() the "poll" block; in the second neither key exists and both
    // calls read the same flat object.
    void blockOrWholeAnswer()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"POST"_s, u"/community/join"_s, answer);
        const CommunityMember member = await(repository().join());
        QCOMPARE(member.id, 9);
        QCOMPARE(member.displayName, u"Élodie Renard"_s);

        m_harness.answerRaw(u"GET"_s, u"/community/polls/9"_s, answer);
        const CommunityPoll poll = await(repository().poll(9));
        QCOMPARE(poll.id, 9);
        QCOMPARE(poll.title, u"Élodie Renard"_s);
    }

    void pagedAnswers_data()
    {
        // The rows are fragments that the slot pastes at the end of four different objects, right
        // after a comma. A fragment therefore needs at least one key, which is why the "absent"
        // row carries an unrelated one: an empty fragment would leave ",}" and the answer would
        // not parse.
        QTest::addColumn<QByteArray>("paging");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("last");
        QTest::newRow("numbers") << QByteArray(R"("current_page":2,"last_page":4)") << qint64(2) << qint64(4);
        QTest::newRow("numbers as texts") << QByteArray(R"("current_page":"3","last_page":"3")") << qint64(3) << qint64(3);
        QTest::newRow("absent: page 1 of 1") << QByteArray(R"("other":0)") << qint64(1) << qint64(1);
        // A text that is no number and a null both count as absent, so a caller does not see page
        // 0.
        QTest::newRow("unreadable: page 1 of 1") << QByteArray(R"("current_page":"deux","last_page":null)") << qint64(1) << qint64(1);
    }
    void pagedAnswers()
    {
        QFETCH(QByteArray, paging);
        QFETCH(qint64, current);
        QFETCH(qint64, last);
        // The "x" among the posts is not an object and is skipped, which leaves the ids 5 and 6
        // without failing the page.
        m_harness.answerRaw(u"GET"_s, u"/community/feed"_s, R"({"posts":[{"id":5},"x",{"id":6}],)" + paging + "}");
        const CommunityFeedPage feed = await(repository().feed(1));
        QCOMPARE(idsOf(feed.posts), QList<qint64>({ 5, 6 }));
        // The page number comes from the answer, not from the argument: feed(1) with the first row
        // reports page 2 of 4.
        QCOMPARE(feed.currentPage, current);
        QCOMPARE(feed.lastPage, last);

        // The category stands beside the topics, and its id sent as the text "3" is read as the
        // number 3.
        m_harness.answerRaw(
            u"GET"_s, u"/community/forum/categories/3/topics"_s, R"({"category":{"id":"3","name":"Peppol"},"topics":[{"id":1}],)" + paging + "}");
        const ForumTopicsPage topics = await(repository().topics(3));
        QCOMPARE(topics.categoryId, std::optional<qint64>(3));
        QCOMPARE(topics.categoryName, std::optional<QString>(u"Peppol"_s));
        QCOMPARE(topics.topics.size(), 1);
        QCOMPARE(topics.currentPage, current);
        QCOMPARE(topics.lastPage, last);

        m_harness.answerRaw(u"GET"_s, u"/community/features"_s, R"({"features":[{"id":1},{"id":2}],)" + paging + "}");
        const FeatureRequestsPage features = await(repository().features(1, u"newest"_s));
        QCOMPARE(features.features.size(), 2);
        QCOMPARE(features.currentPage, current);
        QCOMPARE(features.lastPage, last);

        // Topic, posts and paging are neighbours in this answer, so the detail must take the posts
        // from the top level and not from inside the topic block.
        m_harness.answerRaw(u"GET"_s, u"/community/forum/topics/2"_s, R"({"topic":{"id":2,"title":"Acompte"},"posts":[{"id":7}],)" + paging + "}");
        const ForumTopicDetail topic = await(repository().topic(2, 1));
        QCOMPARE(topic.topic.title, u"Acompte"_s);
        QCOMPARE(topic.posts.size(), 1);
        QCOMPARE(topic.currentPage, current);
        QCOMPARE(topic.lastPage, last);
    }

    void detailListsBesideTheBlock_data()
    {
        // In both rows the lists stay at the top level and just the record moves. The first row
        // carries the record twice, so that one answer can serve the event call and the feature
        // call.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("record under its key") << QByteArray(
            R"({"event":{"id":6,"title":"Webinaire"},"feature":{"id":6,"title":"Webinaire"},"attendees":[{"display_name":" Nora "}],)"
            R"("comments":[{"content":"Oui"}]})");
        QTest::newRow("record at the top level") << QByteArray(
            R"({"id":6,"title":"Webinaire","attendees":[{"display_name":" Nora "}],"comments":[{"content":"Oui"}]})");
    }
    void detailListsBesideTheBlock()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/community/events/6"_s, answer);
        const CommunityEventDetail event = await(repository().event(6));
        QCOMPARE(event.event.id, 6);
        QCOMPARE(event.event.title, u"Webinaire"_s);
        QCOMPARE(event.attendees.size(), 1);
        // An attendee's name is trimmed, so " Nora " reads as "Nora".
        QCOMPARE(event.attendees.first().displayName, u"Nora"_s);

        // The same bytes are now read as a feature request: this detail takes the comments, where
        // the event took the attendees.
        m_harness.answerRaw(u"GET"_s, u"/community/features/6"_s, answer);
        const FeatureRequestDetail feature = await(repository().feature(6));
        QCOMPARE(feature.feature.id, 6);
        QCOMPARE(feature.comments.size(), 1);
        QCOMPARE(feature.comments.first().content, u"Oui"_s);
    }

    // A write answered 200 with a refusal fails with its message instead of giving an empty record (member 0, count 0).
    void writesRefusedInA200Fail_data()
    {
        // A refusal comes in three forms: success set to false, an error key that holds the text
        // itself, or an error key that is a mere flag. In the last form the text has to come from
        // message.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("success false") << QByteArray(R"({"success":false,"message":"Déjà membre."})") << u"Déjà membre."_s;
        QTest::newRow("error key") << QByteArray(R"({"error":"Action impossible."})") << u"Action impossible."_s;
        QTest::newRow("error key beside a message") << QByteArray(R"({"error":true,"message":"Refusé."})") << u"Refusé."_s;
    }
    void writesRefusedInA200Fail()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        // Each path must be exactly what its call asks for, ids included, or the prepared answer
        // does not reach it. The list holds eight writes and leaves others out, such as
        // createPost, comment and vote, so a new write is not covered until it gets an entry.
        const QList<std::pair<QString, std::function<void(R&)>>> writes {
            { u"/community/join"_s, [](R& r) { run(r.join()); } },
            { u"/community/like"_s, [](R& r) { run(r.like(3, u"forum_post"_s)); } },
            { u"/community/forum/topics"_s, [](R& r) { run(r.createTopic(1, u"Texte"_s, u"Titre"_s)); } },
            { u"/community/forum/topics/3/posts"_s, [](R& r) { run(r.reply(3, u"Merci"_s)); } },
            { u"/community/forum/posts/2/solution"_s, [](R& r) { run(r.markSolution(2)); } },
            { u"/community/profile"_s, [](R& r) { run(r.updateProfile(u"Bio"_s, u"Nom"_s)); } },
            { u"/community/events/2/register"_s, [](R& r) { run(r.registerEvent(2)); } },
            { u"/community/features/2/vote"_s, [](R& r) { run(r.voteFeature(2, 1)); } },
        };
        for (const auto& [path, call] : writes) {
            m_harness.answerRaw(u"POST"_s, path, answer);
            // The try block surrounds the call, so run has to wait for the reply and let the
            // exception through. QFAIL leaves the slot, which means that the writes after the
            // first one that wrongly succeeds are not tried.
            try {
                call(repository());
                QFAIL(qPrintable(path + u" did not fail"_s));
            } catch (const ApiException& error) {
                QCOMPARE(error.message(), message);
            }
        }
        // A read keeps reading such a key as data.
        m_harness.answerRaw(u"GET"_s, u"/community/status"_s, R"({"success":false,"community_enabled":true})");
        // The answer says success false, yet the status is returned with its other fields: the
        // refusal check applied to writes would wrongly turn this read into an error.
        QVERIFY(await(repository().status()).communityEnabled);
    }

    // The GET answers hold a list under an unrelated key, so a method that took whatever list it
    // could find would return one entry instead of none.
    void emptyAnswersGiveDefaults()
    {
        // The list methods read their key directly; the result records fall back to their defaults.
        for (const QString& path : { u"/community/feed/3/comments"_s, u"/community/polls"_s, u"/community/events"_s, u"/community/forum/categories"_s,
                 u"/community/badges"_s, u"/community/features/6"_s })
            m_harness.answerRaw(u"GET"_s, path, R"({"data":{"unrelated":[{"id":1}]}})");
        // An empty object is no refusal: success has to be present and false to count as one. Both
        // writes therefore return a result with its defaults.
        m_harness.answerRaw(u"POST"_s, u"/community/features/6/vote"_s, "{}");
        m_harness.answerRaw(u"POST"_s, u"/community/like"_s, "{}");
        QVERIFY(await(repository().comments(3)).isEmpty());
        QVERIFY(await(repository().polls(u"active"_s)).isEmpty());
        QVERIFY(await(repository().events(u"upcoming"_s)).isEmpty());
        QVERIFY(await(repository().forumCategories()).isEmpty());
        const CommunityBadgesFeed badges = await(repository().badgesFeed());
        QVERIFY(badges.badges.isEmpty());
        QVERIFY(badges.levels.isEmpty());
        const FeatureRequestDetail feature = await(repository().feature(6));
        // There is neither a "feature" block nor a field of the record at the top level, so
        // reading the whole answer as the record gives id 0 and the default status.
        QCOMPARE(feature.feature.id, 0);
        QCOMPARE(feature.feature.status, u"pending"_s);
        const FeatureVoteResult vote = await(repository().voteFeature(6, 1));
        QCOMPARE(vote.votesCount, 0);
        QCOMPARE(vote.myVote, 0);
        const CommunityLikeResult like = await(repository().like(3, u"feed_post"_s));
        QVERIFY(!like.liked);
        QCOMPARE(like.likesCount, 0);
    }

    void smallResults()
    {
        // my_vote is signed, and -1 for a vote against must come through as it is.
        m_harness.answerRaw(u"POST"_s, u"/community/features/6/vote"_s, R"({"success":true,"votes_count":5,"my_vote":-1})");
        const FeatureVoteResult vote = await(repository().voteFeature(6, -1));
        QCOMPARE(vote.votesCount, 5);
        QCOMPARE(vote.myVote, -1);

        m_harness.answerRaw(u"POST"_s, u"/community/like"_s, R"({"liked":true,"likes_count":4})");
        const CommunityLikeResult like = await(repository().like(3, u"feed_post"_s));
        QVERIFY(like.liked);
        QCOMPARE(like.likesCount, 4);

        // Badges and levels: a bare list or an object with a "data" list; levels may be missing.
        m_harness.answerRaw(u"GET"_s, u"/community/badges"_s, R"({"badges":{"data":[{"id":1,"slug":"entraide"},7]}})");
        const CommunityBadgesFeed onlyBadges = await(repository().badgesFeed());
        // The 7 is not an object and is dropped, so one badge of the two entries remains.
        QCOMPARE(onlyBadges.badges.size(), 1);
        QCOMPARE(onlyBadges.badges.first().slug, u"entraide"_s);
        QVERIFY(onlyBadges.levels.isEmpty());
        // A text in place of the badge list counts as no badges and does not keep the levels from
        // being read.
        m_harness.answerRaw(u"GET"_s, u"/community/badges"_s, R"({"badges":"none","levels":[{"level":2,"name":"Membre actif","min_xp":500}]})");
        const CommunityBadgesFeed onlyLevels = await(repository().badgesFeed());
        QVERIFY(onlyLevels.badges.isEmpty());
        QCOMPARE(onlyLevels.levels.size(), 1);
        QCOMPARE(onlyLevels.levels.first().minXp, 500);

        // Categories are the roots: no parent, whatever the answer says.
        m_harness.answerRaw(u"GET"_s, u"/community/forum/categories"_s, R"({"categories":[{"id":1,"parent_id":9,"children":[{"id":2}]}]})");
        const QList<ForumCategory> categories = await(repository().forumCategories());
        QCOMPARE(categories.size(), 1);
        QVERIFY(!categories.first().parentId.has_value());
        // The parent 9 claimed for category 1 is ignored, while its child gets parent 1 because it
        // is nested there.
        QCOMPARE(categories.first().children.first().parentId, std::optional<qint64>(1));
    }

    // ---- finding one feed post ----

    void findFeedPostWalksThePages()
    {
        // 13 older posts make the stand-in's feed five pages of five; post 1 ends up on page 3.
        for (int i = 0; i < 13; ++i)
            backend().data().insert(u"community_feed_posts"_s,
                QJsonObject { { u"member_id"_s, 3 }, { u"type"_s, u"post"_s }, { u"content"_s, u"Archive %1"_s.arg(i) }, { u"media"_s, QJsonArray() },
                    { u"created_at"_s, u"2026-01-%1T08:00:00Z"_s.arg(i + 10) } });
        // The 13 posts join 12 that the backend already has: 25 in all, or five pages of five.
        // Their days start at 10 and run to 22, so the number pasted into the date keeps two
        // digits.
        const std::optional<CommunityFeedPost> found = await(repository().findFeedPost(1));
        QVERIFY(found.has_value());
        QCOMPARE(found->id, 1);
        QCOMPARE(found->type, u"announcement"_s);
        QVERIFY(found->author.has_value());
        QCOMPARE(found->author->displayName, u"Sofie Janssens"_s);
        // The walk ends on the page that holds the post, so pages 4 and 5 are not asked for.
        QCOMPARE(feedPagesAsked(), QStringList({ u"1"_s, u"2"_s, u"3"_s }));
    }

    void findFeedPostStops_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("sought");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("pages");
        // Absent paging reads as page 1 of 1, as pagedAnswers shows, which ends the walk after one
        // request.
        QTest::newRow("no paging: one page only") << QByteArray(R"({"posts":[{"id":4}]})") << qint64(99) << false << QStringList { u"1"_s };
        // Twelve pages are announced, but the match on the first one makes any further request
        // needless.
        QTest::newRow("found on the first page") << QByteArray(R"({"posts":[{"id":4},{"id":5}],"current_page":1,"last_page":12})") << qint64(5) << true
                                                 << QStringList { u"1"_s };
        // The fixed answer is the same whatever page is asked, so it says current_page 1 ten
        // times. The requests still go from 1 to 10, which shows that the walk counts its own
        // pages, and it gives up after ten even though twelve are announced. A post further back
        // is reported as not found.
        QTest::newRow("twelve pages: ten asked, none found") << QByteArray(R"({"posts":[{"id":4}],"current_page":1,"last_page":12})") << qint64(99) << false
                                                             << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s };
        // last_page is 2, yet page 2 is not asked for: the answer is empty and places itself at
        // page 4, beyond the end.
        QTest::newRow("past the last page") << QByteArray(R"({"posts":[],"current_page":4,"last_page":2})") << qint64(4) << false << QStringList { u"1"_s };
    }
    void findFeedPostStops()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, sought);
        QFETCH(bool, found);
        QFETCH(QStringList, pages);
        m_harness.answerRaw(u"GET"_s, u"/community/feed"_s, answer);
        const std::optional<CommunityFeedPost> post = await(repository().findFeedPost(sought));
        QCOMPARE(post.has_value(), found);
        // The log is compared as a whole, so it must hold the requests of this row alone.
        QCOMPARE(feedPagesAsked(), pages);
    }

    // A failed page is thrown to the caller. Returning nullopt instead would make an outage look
    // like a post that does not exist.
    void findFeedPostFailurePropagates()
    {
        m_harness.answerRaw(u"GET"_s, u"/community/feed"_s, R"({"message":"Service indisponible."})", 503);
        const ApiException error = failure(repository().findFeedPost(1));
        QCOMPARE(error.statusCode(), 503);
        QCOMPARE(error.message(), u"Service indisponible."_s);
    }

    // ---- against the stand-in's data ----

    void membership()
    {
        // Two accounts take turns here. The harness starts signed in as Camille, who is a member,
        // and then switches to one who is not. Its refused post, join and accepted post must stay
        // in this order, since joining changes the backend's data.
        const CommunityStatus camille = await(repository().status());
        QVERIFY(camille.communityEnabled);
        QVERIFY(camille.isMember);
        QCOMPARE(camille.member->displayName, u"Camille Dubois"_s);
        QCOMPARE(camille.member->level, 3);
        QCOMPARE(camille.member->badgesCount, 3);

        // The demo account has not joined: writing is refused until it does.
        m_harness.client().setToken(backend().issueToken(3));
        QVERIFY(!await(repository().status()).isMember);
        const ApiException refused = failure(repository().createPost(u"Bonjour"_s));
        QCOMPARE(refused.statusCode(), 403);
        // The status alone does not tell why: a reply to a locked topic is a 403 as well, so the
        // code is what sets the two apart.
        QCOMPARE(refused.code(), std::optional<QString>(u"community_not_member"_s));
        const CommunityMember joined = await(repository().join());
        QVERIFY(joined.id > 0);
        QCOMPARE(joined.level, 1);
        QVERIFY(await(repository().status()).isMember);
        const CommunityFeedPost post = await(repository().createPost(u"Bonjour à tous !"_s));
        QCOMPARE(post.content, u"Bonjour à tous !"_s);
        QCOMPARE(post.author->id, joined.id);
        // The post just written heads page 1, so reading that page again is enough to see it.
        QCOMPARE(await(repository().feed(1)).posts.first().id, post.id);
    }

    void profilesBadgesAndLeaderboard()
    {
        // No id is sent, so the token decides whose profile this is, here member 1.
        const CommunityProfile mine = await(repository().myProfile());
        QCOMPARE(mine.member.id, 1);
        QCOMPARE(mine.progress.currentXp, 1450);
        QCOMPARE(mine.progress.nextLevel->name, u"Expert"_s);
        QCOMPARE(mine.recentTopics.size(), 1);

        // Both fields are sent at each update, and a missing bio goes out as null. The member
        // comes back without a bio, so a caller who changes the name and wants to keep the bio has
        // to pass it again.
        const CommunityMember renamed = await(repository().updateProfile(std::nullopt, u"Camille D."_s));
        QCOMPARE(renamed.displayName, u"Camille D."_s);
        QVERIFY(!renamed.bio.has_value());
        // The name has no such freedom: a null display name is refused with 422, even when the bio
        // is given.
        const ApiException blank = failure(repository().updateProfile(u"Graphiste"_s, std::nullopt));
        QCOMPARE(blank.statusCode(), 422);
        QCOMPARE(blank.message(), u"Le nom affiché est obligatoire."_s);

        const CommunityProfile sofie = await(repository().profile(3));
        QCOMPARE(sofie.member.levelName, std::optional<QString>(u"Mentor"_s));
        QCOMPARE(failure(repository().profile(99)).statusCode(), 404);

        const CommunityBadgesFeed feed = await(repository().badgesFeed());
        QCOMPARE(feed.badges.size(), 5);
        QCOMPARE(feed.levels.size(), 5);
        QList<qint64> earned;
        // The feed lists earned and unearned badges together, five here, and the flag tells them
        // apart. The three kept match the badgesCount of 3 in membership(), and the comparison
        // also relies on the order of the feed.
        for (const CommunityBadge& badge : feed.badges) {
            if (badge.earned)
                earned.append(badge.id);
        }
        QCOMPARE(earned, QList<qint64>({ 1, 2, 5 }));

        // Seven members in pages of five: page 1 of 2 holds five and has more, page 2 holds the
        // last two and has none after it.
        const Paginated<CommunityMember> first = await(repository().leaderboard(1));
        QCOMPARE(first.items.size(), 5);
        QCOMPARE(first.items.first().displayName, u"Sofie Janssens"_s);
        QCOMPARE(first.items.first().rank, std::optional<qint64>(1));
        QCOMPARE(first.lastPage, 2);
        QVERIFY(first.hasMore);
        const Paginated<CommunityMember> second = await(repository().leaderboard(2));
        QCOMPARE(second.items.size(), 2);
        QVERIFY(!second.hasMore);
    }

    void feedCommentsAndLikes()
    {
        const CommunityFeedPage page = await(repository().feed(1));
        // The ids end in 8, 9 after a falling run, so the feed is not sorted by id and this order
        // has to be kept as it is. Twelve posts at five a page give the last page 3.
        QCOMPARE(idsOf(page.posts), QList<qint64>({ 12, 11, 10, 8, 9 }));
        QCOMPARE(page.lastPage, 3);
        QVERIFY(page.posts.first().isLiked);

        const QList<CommunityComment> thread = await(repository().comments(3));
        // The size counts top-level comments. The reply below sits inside the first one, so the
        // comment added next takes the size from 1 to 2.
        QCOMPARE(thread.size(), 1);
        QCOMPARE(thread.first().author->displayName, u"Mathieu Lejeune"_s);
        QCOMPARE(thread.first().replies.first().content, u"Merci Mathieu !"_s);
        const CommunityComment added = await(repository().comment(3, u"Superbe travail."_s));
        QCOMPARE(added.content, u"Superbe travail."_s);
        QCOMPARE(await(repository().comments(3)).size(), 2);
        // Two spaces are refused as a comment, and an unknown post gives a 404 instead of an empty
        // list.
        QCOMPARE(failure(repository().comment(3, u"  "_s)).statusCode(), 422);
        QCOMPARE(failure(repository().comments(99)).statusCode(), 404);

        // The same call likes and unlikes.
        const CommunityLikeResult liked = await(repository().like(3, u"feed_post"_s));
        // The count goes from 3 to 4 and back to 3. Because a second call undoes the first,
        // sending a like again after it went through would remove it.
        QVERIFY(liked.liked);
        QCOMPARE(liked.likesCount, 4);
        const CommunityLikeResult unliked = await(repository().like(3, u"feed_post"_s));
        QVERIFY(!unliked.liked);
        QCOMPARE(unliked.likesCount, 3);
        const CommunityLikeResult forum = await(repository().like(2, u"forum_post"_s));
        QVERIFY(!forum.liked); // Camille had liked it
        QCOMPARE(forum.likesCount, 1);
    }

    void forum()
    {
        const QList<ForumCategory> roots = await(repository().forumCategories());
        // Three counts the roots. Facturation and Peppol are not among them and are reached
        // through the children of the first root.
        QCOMPARE(roots.size(), 3);
        QCOMPARE(roots.first().name, u"Général"_s);
        QCOMPARE(roots.first().children.first().name, u"Facturation"_s);
        QCOMPARE(roots.first().children.first().children.first().slug, u"peppol"_s);

        const ForumTopicsPage peppol = await(repository().topics(3));
        QCOMPARE(peppol.categoryName, std::optional<QString>(u"Peppol"_s));
        QCOMPARE(peppol.topics.size(), 1);
        QVERIFY(peppol.topics.first().isPinned);

        const ForumTopicDetail acompte = await(repository().topic(2, 1));
        QVERIFY(acompte.topic.isResolved());
        QCOMPARE(acompte.posts.size(), 2);
        QVERIFY(acompte.posts.first().isSolution);
        QVERIFY(!acompte.posts.last().isSolution);
        // The reply hangs under its post and is not one of the two counted above.
        QCOMPARE(acompte.posts.first().replies.size(), 1);

        // The content comes before the title. Both are texts, so swapped arguments would compile
        // and show up just in the title check that follows.
        const ForumTopic created = await(repository().createTopic(5, u"Combien de jours facturez-vous par an ?"_s, u"Jours facturables"_s));
        QCOMPARE(created.title, u"Jours facturables"_s);
        QCOMPARE(created.categoryId, std::optional<qint64>(5));
        // These steps build on each other: the new topic gets a reply, the reply is marked, and
        // the topic then reads as resolved.
        const ForumPost reply = await(repository().reply(created.id, u"Environ 200."_s));
        QCOMPARE(reply.content, u"Environ 200."_s);
        // markSolution takes the id of the post, not of the topic. It succeeds here because
        // Camille opened this topic herself.
        QVERIFY(await(repository().markSolution(reply.id)).success);
        QVERIFY(await(repository().topic(created.id, 1)).topic.isResolved());

        // This 4 is the id of a topic, while the 4 given to markSolution below is the id of a post
        // in topic 3.
        const ApiException locked = failure(repository().reply(4, u"Même série."_s));
        QCOMPARE(locked.statusCode(), 403);
        QCOMPARE(locked.code(), std::optional<QString>(u"topic_locked"_s));
        // Topic 3 is Pieter's: Camille cannot choose its solution.
        QCOMPARE(failure(repository().markSolution(4)).code(), std::optional<QString>(u"not_topic_author"_s));
    }

    void pollsAndVotes()
    {
        const QList<CommunityPoll> active = await(repository().polls(u"active"_s));
        QCOMPARE(active.size(), 3);
        // The rating poll Camille has already voted on is still open.
        QVERIFY(std::any_of(active.cbegin(), active.cend(), [](const CommunityPoll& poll) { return poll.type == u"rating"_s && poll.hasVoted; }));
        // Expired and voted are separate facts: this poll has both, while the rating poll above is
        // voted on and still open.
        const QList<CommunityPoll> closed = await(repository().polls(u"closed"_s));
        QCOMPARE(closed.size(), 1);
        QVERIFY(closed.first().isExpired);
        QVERIFY(closed.first().hasVoted);

        const CommunityPoll before = await(repository().poll(1));
        QVERIFY(!before.hasVoted);
        // After the vote below there are five votes, so there were four, and half of them means
        // two for the first option.
        QCOMPARE(before.options.at(0).percentage, 50.0);
        // The call returns the poll with the vote counted, so no second read is needed. Option 3
        // stands at index 2, and its count of 2 includes the new vote.
        const CommunityPoll after = await(repository().vote(1, { 3 }));
        QVERIFY(after.hasVoted);
        QCOMPARE(after.votesCount, 5);
        QVERIFY(after.options.at(2).isSelected);
        QCOMPARE(after.options.at(2).votesCount, 2);

        // Option ids are not positions: in this poll 4 stands at index 0 and 6 at index 2. Both
        // get a vote whatever order they are sent in.
        const CommunityPoll several = await(repository().vote(2, { 6, 4 }));
        QCOMPARE(several.options.at(0).votesCount, 2);
        QCOMPARE(several.options.at(2).votesCount, 2);
        QCOMPARE(failure(repository().vote(1, { 1, 2 })).statusCode(), 422);
        // A closed poll has a code of its own, which tells a vote that came too late from one that
        // was filled in wrongly.
        QCOMPARE(failure(repository().vote(3, { 7 })).code(), std::optional<QString>(u"poll_closed"_s));
        QCOMPARE(failure(repository().poll(99)).statusCode(), 404);
    }

    void eventsAndRegistration()
    {
        const QList<CommunityEvent> upcoming = await(repository().events(u"upcoming"_s));
        QCOMPARE(upcoming.size(), 6);
        QCOMPARE(upcoming.first().title, u"Afterwork des indépendants namurois"_s);
        // The flag belongs to the signed-in account, so the same event can read differently under
        // another token.
        QVERIFY(upcoming.at(1).isRegistered);
        QCOMPARE(await(repository().events(u"past"_s)).size(), 1);

        const CommunityEventDetail afterwork = await(repository().event(1));
        // The count goes from 2 to 3 once Camille registers, which shows that the attendees come
        // from current data and not from the first read.
        QCOMPARE(afterwork.attendees.size(), 2);
        QVERIFY(!afterwork.event.isRegistered);
        const ApiAck registered = await(repository().registerEvent(1));
        QVERIFY(registered.success);
        QCOMPARE(registered.message, u"Inscription confirmée."_s);
        QCOMPARE(await(repository().event(1)).attendees.size(), 3);
        // This cancels the registration made above, which is why the same call fails the second
        // time.
        QVERIFY(await(repository().cancelEventRegistration(1)).success);
        // A refusal answered 200 fails with its message.
        QCOMPARE(failure(repository().cancelEventRegistration(1)).message(), u"Vous n'êtes pas inscrit à cet événement."_s);

        const ApiException full = failure(repository().registerEvent(3));
        QCOMPARE(full.statusCode(), 422);
        // A full event and a closed one carry different codes, so a caller can tell them apart
        // without reading the message.
        QCOMPARE(full.code(), std::optional<QString>(u"event_full"_s));
        QCOMPARE(failure(repository().registerEvent(4)).code(), std::optional<QString>(u"event_closed"_s));
        // Registration closed by the organiser ahead of the date.
        QVERIFY(!await(repository().event(6)).event.isRegistrationOpen);
        QCOMPARE(failure(repository().registerEvent(6)).code(), std::optional<QString>(u"event_closed"_s));
    }

    void featureRequests()
    {
        // "all" is left out of the query, as the request table shows, so requests of any status
        // come back: five on page 1 of 2. With "pending" three remain and fit on one page.
        const FeatureRequestsPage popular = await(repository().features(1, u"popular"_s, u"all"_s));
        QCOMPARE(popular.features.size(), 5);
        QCOMPARE(popular.lastPage, 2);
        QCOMPARE(popular.features.first().title, u"Export du journal des ventes en Excel"_s);
        QCOMPARE(popular.features.first().myVote, 1);
        const FeatureRequestsPage pending = await(repository().features(1, u"newest"_s, u"pending"_s));
        QCOMPARE(pending.features.size(), 3);
        QCOMPARE(pending.lastPage, 1);

        const FeatureRequestDetail excel = await(repository().feature(1));
        QCOMPARE(excel.feature.votesCount, 4);
        QCOMPARE(excel.comments.size(), 2);
        QVERIFY(excel.comments.at(1).isOfficial);

        const FeatureVoteResult against = await(repository().voteFeature(2, -1));
        // The count is a balance and not a number of voters, so a vote against can take it below
        // zero.
        QCOMPARE(against.votesCount, -1);
        QCOMPARE(against.myVote, -1);
        // Votes are 1 for and -1 against, and a 5 is refused with 422 instead of being cut down to
        // 1.
        QCOMPARE(failure(repository().voteFeature(2, 5)).statusCode(), 422);

        // The arguments are category, description and title, in that order. The empty category is
        // left out of the body, so the record comes back without one and not with an empty text.
        const FeatureRequest created = await(repository().createFeature(u""_s, u"Joindre un PDF à la note de frais."_s, u"Notes de frais"_s));
        QCOMPARE(created.status, u"pending"_s);
        QVERIFY(!created.category.has_value());
        const CommunityComment comment = await(repository().commentFeature(created.id, u"Et les photos de tickets ?"_s));
        QCOMPARE(comment.author->displayName, u"Camille Dubois"_s);
        // The comment is looked up again through the detail, which shows that it was stored under
        // the new request and not merely echoed.
        QCOMPARE(await(repository().feature(created.id)).comments.size(), 1);
        const ApiException missing = failure(repository().createFeature(u"Banque"_s, u""_s, u"CODA"_s));
        QCOMPARE(missing.statusCode(), 422);
        // Category and title are filled in, so the message has to name the description, the one
        // empty field.
        QCOMPARE(missing.message(), u"La description est obligatoire."_s);
    }
};

} // namespace tst_community_repository_cases
using tst_community_repository_cases::TstCommunityRepository;

// The using line brings out just the test class for this macro and the moc include; the alias R,
// requestCases and idsOf stay inside the namespace.
ORVANTIS_TEST_MAIN_CORE(TstCommunityRepository)
#include "tst_community_repository.moc"
