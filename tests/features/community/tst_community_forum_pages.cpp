/*
 * Drives the states behind the forum's category page, topic page, topic form and like button
 * against a local backend, and checks both what they show and which requests they send. A test
 * sets its faults, gives the state its route id or input, starts the fixture and waits until the
 * state reports that it is idle. The backend, the settings and the toasts are reached through one
 * shared bench, which is restarted before each test and stopped after it. Flags such as loading()
 * and acting() are read straight after a call, before the event loop runs, to see that work has
 * begun.
 */
#include "await.h"
#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_forum_index_state.h"
#include "features/community/community_membership.h"
#include "features/community/community_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kForumPagesCategories = u"/api/mobile/community/forum/categories"_s;
const QString kForumPagesCreate = u"/api/mobile/community/forum/topics"_s;
const QString kForumPagesLike = u"/api/mobile/community/like"_s;

QString forumPagesTopics(qint64 category)
{
    return u"/api/mobile/community/forum/categories/%1/topics"_s.arg(category);
}
QString forumPagesTopic(qint64 topic)
{
    return u"/api/mobile/community/forum/topics/%1"_s.arg(topic);
}
QString forumPagesSolution(qint64 post)
{
    return u"/api/mobile/community/forum/posts/%1/solution"_s.arg(post);
}

// Collects the ids in row order. A row without an id gives 0, as a missing map value converts to
// 0.
QList<qint64> forumPagesPostIds(const QVariantList& rows)
{
    QList<qint64> out;
    for (const QVariant& row : rows)
        out.append(row.toMap().value(u"id"_s).toLongLong());
    return out;
}

} // namespace

/** The forum's category page, topic page (replies, solution, paging), topic form and the like button. */
class TestCommunityForumPages : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }
private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    // A restart for each test gives it a backend without the faults, changed records and recorded
    // requests of the one before.
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup() { m_bench.stop(); }

    // ---- category page ----

    void categoryByKey_data()
    {
        // The route key may be a slug or an id written as text; "requested" is the id that must
        // appear in the topics request either way.
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("requested");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("slug of a child") << u"facturation"_s << qint64(2) << u"Facturation"_s << u"Devis, factures, notes de crédit."_s;
        QTest::newRow("id of a root") << u"4"_s << qint64(4) << u"TVA et fiscalité"_s << u"Déclarations, taux, exemptions."_s;
    }
    void categoryByKey()
    {
        QFETCH(QString, key);
        QFETCH(qint64, requested);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        // The route id has to be set before start(), which begins the load with it.
        f.state->setRouteId(key);
        f.start();
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        // Exactly one request goes out for the topics, and it names page 1 explicitly.
        QCOMPARE(backend().requestsTo(u"GET"_s, forumPagesTopics(requested)).size(), 1);
        QCOMPARE(backend().requestsTo(u"GET"_s, forumPagesTopics(requested)).first().queryValue(u"page"), u"1"_s);
        QCOMPARE(f.state->title(), title);
        QCOMPARE(f.state->subtitle(), subtitle);
        // The link carries the id even when the page was opened by slug: "facturation" gives
        // category=2.
        QCOMPARE(f.state->createPath(), u"/community/forum/topic/create?category=%1"_s.arg(requested));
        // Membership is awaited separately, because the end of the page's own loading does not say
        // that it has arrived.
        QTRY_VERIFY(f.state->member());
        QVERIFY(!f.state->topicRows().isEmpty());
    }

    void categoryParentDescriptionAndChildren()
    {
        // Category 2 loses its own description, so the subtitle checked below can only come from
        // its parent.
        backend().data().update(u"community_forum_categories"_s, 2, QJsonObject { { u"description"_s, QJsonValue::Null } });
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->subtitle(), u"Présentations et discussions libres."_s);
        QVERIFY(f.state->headerIcon().value(u"found"_s).toBool());

        // The root has a child and no topic of its own: the empty state under the sub-categories.
        CommunityPageFixture<CommunityForumCategoryState> root(backend(), prefsPath());
        root.state->setRouteId(u"general"_s);
        root.start();
        QTRY_VERIFY(!root.state->loading());
        QVERIFY(root.state->topicRows().isEmpty());
        QCOMPARE(root.state->childRows().size(), 1);
        // The link to a child is built from its id and not from its slug.
        QCOMPARE(root.state->childRows().first().toMap().value(u"path"_s).toString(), u"/community/forum/category/2"_s);
    }

    void categoryUnknownNumberUsesTheAnswer()
    {
        // The id 99 is not in the tree, but a number can be requested as it is. The name then
        // comes from the category in the topics answer, while the description and the icon, which
        // the tree would supply, stay empty or not found.
        backend().setFault(u"GET"_s, forumPagesTopics(99),
            Fault::raw(200, R"({"category":{"id":99,"name":"Archives"},"topics":[{"id":50,"title":"Vieux sujet"}],"current_page":1,"last_page":1})"));
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(u"99"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->title(), u"Archives"_s);
        QVERIFY(f.state->subtitle().isEmpty());
        QVERIFY(!f.state->headerIcon().value(u"found"_s).toBool());
        // Without a match in the tree the link names no category, so the form opens with nothing
        // chosen.
        QCOMPARE(f.state->createPath(), u"/community/forum/topic/create?category="_s);
    }

    void categoryNotFound_data()
    {
        QTest::addColumn<QString>("key");
        // A slug can be turned into an id only through the tree, and the search stops at the
        // children of a root. The slug of a grandchild therefore counts as unknown, just like one
        // that does not exist.
        QTest::newRow("unknown slug") << u"nulle-part"_s;
        QTest::newRow("grandchild slug") << u"peppol"_s;
    }
    void categoryNotFound()
    {
        QFETCH(QString, key);
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(key);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), u"notFound"_s);
        // The title falls back to a general one, since there is no category to name.
        QCOMPARE(f.state->title(), u"Forum"_s);
        // With no id to put in the path, the page must stop after reading the tree and ask for no
        // topics at all.
        for (const RecordedRequest& request : backend().requestsTo(u"GET"_s, u"*"_s))
            QVERIFY2(!request.path.endsWith(u"/topics"_s), qPrintable(request.path));
    }

    void categoryPagingReusesTheTree()
    {
        // One topic per page splits the two topics of category 5 over two pages.
        m_bench.setSetting(u"topics_per_page"_s, 1);
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(u"5"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->pageCount(), 2);
        const QString first = f.state->topicRows().first().toMap().value(u"title"_s).toString();
        // Setting the page starts a load by itself; no call to load() is needed.
        f.state->setPage(2);
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->page(), 2);
        // A different first title shows that the rows were replaced, and not only the page number.
        QVERIFY(f.state->topicRows().first().toMap().value(u"title"_s).toString() != first);
        QCOMPARE(backend().requestsTo(u"GET"_s, forumPagesTopics(5)).last().queryValue(u"page"), u"2"_s);
        // The category tree is read once for both pages. A second request here would mean that
        // turning a page reads it again.
        QCOMPARE(backend().requestsTo(u"GET"_s, kForumPagesCategories).size(), 1);
    }

    void categoryFailureThenRetry_data()
    {
        // The status decides which block the page offers: 403 leads to joining the community, 500
        // to trying again.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << 500 << u"retry"_s;
        QTest::newRow("not a member") << 403 << u"join"_s;
    }
    void categoryFailureThenRetry()
    {
        QFETCH(int, status);
        QFETCH(QString, kind);
        backend().setFault(u"GET"_s, forumPagesTopics(4), Fault::json(status, QJsonObject { { u"message"_s, u"Indisponible."_s } }));
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(u"4"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        // The retry runs on the same state object, which must drop its error once the answer is
        // good.
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        // The tree of the failed load was not kept: the retry reads it again.
        QCOMPARE(backend().requestsTo(u"GET"_s, kForumPagesCategories).size(), 2);
    }

    void categoryRows()
    {
        // The first topic fills the fields a row can show; the second has only an id and a title,
        // to check what a row holds when the rest is absent. The markup in the first title must
        // come through unchanged as text.
        backend().setFault(
            u"GET"_s, forumPagesTopics(4), Fault::raw(200, R"({"topics":[{"id":8,"title":"<i>Tous</i>","status":"resolved","is_pinned":true,"is_locked":true,
                "replies_count":1234,"views_count":5,"category":{"id":4,"name":"TVA"},"author":{"id":2,"display_name":"Nora"}},
                {"id":9,"title":"Sans auteur"}]})"));
        // User 3 is not a member and still gets the rows: reading a category does not depend on
        // membership.
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath(), 3);
        f.state->setRouteId(u"4"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(!f.state->member());
        const QVariantMap row = f.state->topicRows().first().toMap();
        QCOMPARE(row.value(u"title"_s).toString(), u"<i>Tous</i>"_s);
        QVERIFY(row.value(u"pinned"_s).toBool() && row.value(u"resolved"_s).toBool() && row.value(u"locked"_s).toBool());
        QCOMPARE(row.value(u"category"_s).toString(), u"TVA"_s);
        // The expected text is made with the same helper as the row, so the test does not fix how
        // thousands are separated.
        QCOMPARE(row.value(u"replies"_s).toString(), communityNumber(1234));
        QCOMPARE(row.value(u"path"_s).toString(), u"/community/forum/topic/8"_s);
        // Missing fields must turn into false and empty text. The row says in "hasAuthor" that
        // there is no author, so a view need not judge by an empty name.
        const QVariantMap bare = f.state->topicRows().last().toMap();
        QVERIFY(!bare.value(u"hasAuthor"_s).toBool());
        QVERIFY(bare.value(u"authorName"_s).toString().isEmpty());
        QVERIFY(!bare.value(u"pinned"_s).toBool());
    }

    void categoryUnauthorized()
    {
        backend().setFault(u"GET"_s, forumPagesTopics(4), Fault::unauthorized());
        CommunityPageFixture<CommunityForumCategoryState> f(backend(), prefsPath());
        f.state->setRouteId(u"4"_s);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The page stays in its loading view and builds no error, because the signed-out session
        // takes the user away from it.
        QVERIFY(f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }

    // ---- topic page ----

    void topicPageWithReplies()
    {
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"5"_s);
        f.start();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap topic = f.state->topicCard();
        // The text is expected with its paragraphs set apart by a blank line.
        QCOMPARE(topic.value(u"text"_s).toString(), u"Je reprends un petit commerce et je dois m'équiper d'une caisse enregistreuse.\n\nVos expériences ?"_s);
        // The author holds five badges: the card names three.
        QCOMPARE(topic.value(u"badges"_s).toList().size(), 3);
        QCOMPARE(topic.value(u"likes"_s).toLongLong(), 2);
        QCOMPARE(topic.value(u"categoryPath"_s).toString(), u"/community/forum/category/5"_s);
        QCOMPARE(f.state->page(), 1);
        // The page count belongs to the replies: the first of the three pages holds five posts and
        // the last, checked further down, holds two.
        QCOMPARE(f.state->pageCount(), 3);
        const QVariantList posts = f.state->postRows();
        QCOMPARE(posts.size(), 5);
        const QVariantMap first = posts.first().toMap();
        QCOMPARE(first.value(u"badges"_s).toList().size(), 2);
        // One level of replies: the reply to the reply is not among them.
        const QVariantList replies = first.value(u"replies"_s).toList();
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first().toMap().value(u"text"_s).toString(), u"Laquelle avez-vous prise ?"_s);
        // The key is left out altogether, not set to an empty list, so a reply's row has no place
        // for a deeper level.
        QVERIFY(!replies.first().toMap().contains(u"replies"_s));

        // These ids are kept to show later that page 3 holds other posts, as its number alone
        // would not prove it.
        const QList<qint64> firstPage = forumPagesPostIds(posts);
        f.state->setPage(3);
        // Turning a page shows the loading view, unlike the reload after a reply, which keeps the
        // page on view.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->page(), 3);
        QCOMPARE(f.state->postRows().size(), 2);
        QVERIFY(!firstPage.contains(forumPagesPostIds(f.state->postRows()).first()));
        // The topic's own card is still there on a later page, above other replies.
        QCOMPARE(f.state->topicCard().value(u"id"_s).toLongLong(), 5);
    }

    void topicRules_data()
    {
        // The rows spell out the rule that replying needs both membership and an open topic. Being
        // the author is a separate fact: user 1 wrote topic 2 but not topics 4 and 5.
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("replyAllowed");
        QTest::addColumn<bool>("author");
        QTest::addColumn<bool>("locked");
        QTest::newRow("member, open topic") << qint64(1) << u"5"_s << true << true << false << false;
        QTest::newRow("author of the topic") << qint64(1) << u"2"_s << true << true << true << false;
        QTest::newRow("member, locked topic") << qint64(1) << u"4"_s << true << false << false << true;
        QTest::newRow("visitor, open topic") << qint64(3) << u"5"_s << false << false << false << false;
        QTest::newRow("visitor, locked topic") << qint64(3) << u"4"_s << false << false << false << true;
    }
    void topicRules()
    {
        QFETCH(qint64, user);
        QFETCH(QString, topic);
        QFETCH(bool, member);
        QFETCH(bool, replyAllowed);
        QFETCH(bool, author);
        QFETCH(bool, locked);
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath(), user);
        f.state->setRouteId(topic);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->member(), member);
        QCOMPARE(f.state->replyAllowed(), replyAllowed);
        QCOMPARE(f.state->author(), author);
        QCOMPARE(f.state->locked(), locked);
    }

    void topicAuthorOfALockedTopicMarksASolution()
    {
        // Camille wrote the locked topic: she may still pick its solution.
        backend().data().update(u"community_topics"_s, 4, QJsonObject { { u"member_id"_s, 1 } });
        // The default user is the one just made author of topic 4, which is a locked topic.
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"4"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QVERIFY(f.state->locked());
        QVERIFY(!f.state->replyAllowed());
        // author() must not depend on the lock. If it did, the author of a locked topic could no
        // longer mark a solution.
        QVERIFY(f.state->author());
    }

    void topicReplyReloadsSilently()
    {
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Topic 3 already has its replies; the new one is checked as a difference, so the test
        // does not depend on their number.
        const qsizetype before = f.state->postRows().size();
        QStringList views;
        // Notes the view at each change of the loading flag. A reload that flashed the loading
        // view for a moment would be caught here, while a check at the end would miss it.
        QObject::connect(f.state.get(), &PageState::loadingChanged, f.state.get(), [&] { views.append(communityShows(*f.state)); });
        QSignalSpy finished(f.state.get(), &CommunityForumTopicState::replyFinished);
        // Spaces alone send nothing.
        f.state->reply(u"   "_s);
        // Blank input is dropped before anything is sent, so no finished signal follows either.
        QCOMPARE(finished.size(), 0);
        // The second call comes while the first reply is still on its way and must be ignored. If
        // it were sent, two requests would be recorded and the topic would gain two posts.
        f.state->reply(u"  Merci pour vos conseils  "_s);
        f.state->reply(u"Deuxième envoi"_s);
        QTRY_COMPARE(finished.size(), 1);
        // The signal's argument tells whether the reply was accepted.
        QVERIFY(finished.first().first().toBool());
        // The new post appears only with the reload that follows the answer, so the row count is
        // awaited separately from the signal.
        QTRY_COMPARE(f.state->postRows().size(), before + 1);
        QVERIFY(!views.contains(u"loading"_s));
        const QList<RecordedRequest> posts = backend().requestsTo(u"POST"_s, forumPagesTopic(3) + u"/posts"_s);
        QCOMPARE(posts.size(), 1);
        // The spaces around the text are cut off before it is sent.
        QCOMPARE(posts.first().json().value(u"content"_s).toString(), u"Merci pour vos conseils"_s);
        // A reply to the topic itself leaves the parent out of the request.
        QVERIFY(!posts.first().json().contains(u"parent_id"_s));
        QVERIFY(CommunityTestBench::toasts().contains(u"Réponse publiée."_s));
    }

    void topicReplyRefused_data()
    {
        // The backend can refuse in two ways: with an error status, or with status 200 and
        // "success" set to false. Both must count as a failure, so looking at the status alone is
        // not enough.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("error answer") << QByteArray(R"({"message":"Trop de réponses."})") << 429;
        QTest::newRow("success false") << QByteArray(R"({"success":false,"message":"Trop de réponses."})") << 200;
    }
    void topicReplyRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        backend().setFault(u"POST"_s, forumPagesTopic(3) + u"/posts"_s, Fault::raw(status, body));
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The loads so far are counted to show below that a refused reply does not reload the
        // topic.
        const int loads = backend().requestsTo(u"GET"_s, forumPagesTopic(3)).size();
        QSignalSpy finished(f.state.get(), &CommunityForumTopicState::replyFinished);
        f.state->reply(u"Texte"_s);
        QTRY_COMPARE(finished.size(), 1);
        // False tells the listener that the reply was not accepted; the backend's message goes to
        // a toast.
        QVERIFY(!finished.first().first().toBool());
        QVERIFY(CommunityTestBench::toasts().contains(u"Trop de réponses."_s));
        QCOMPARE(backend().requestsTo(u"GET"_s, forumPagesTopic(3)).size(), loads);
    }

    void topicSolutionByTheAuthor()
    {
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QVERIFY(f.state->author());
        // The answer is delayed so that the second call surely falls while the first is still
        // running. The request is still carried out, as the marked post shows afterwards.
        backend().setFault(u"POST"_s, forumPagesSolution(21), Fault::delay(300));
        f.state->markSolution(21);
        // The flag is raised before markSolution() returns, and that is what makes the second call
        // a no-op.
        QVERIFY(f.state->marking());
        // A second press while the first runs sends nothing.
        f.state->markSolution(21);
        QTRY_VERIFY(!f.state->marking());
        QCOMPARE(backend().requestsTo(u"POST"_s, forumPagesSolution(21)).size(), 1);
        // The mark on the post comes from the reload after the answer, which may end later than
        // marking() does.
        QTRY_VERIFY(f.state->postRows().last().toMap().value(u"solution"_s).toBool());
        QVERIFY(!f.state->postRows().first().toMap().value(u"solution"_s).toBool());
        QCOMPARE(communityShows(*f.state), u"shown"_s);
        // Marking a solution succeeds without a toast, unlike sending a reply.
        QVERIFY(CommunityTestBench::toasts().isEmpty());
    }

    void topicSolutionNotOfferedToOthers()
    {
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"5"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The user is a member but did not write topic 5. The state itself turns the call down, so
        // the rule holds even if a view were to offer the button.
        f.state->markSolution(7);
        QVERIFY(!f.state->marking());
        QVERIFY(backend().requestsTo(u"POST"_s, forumPagesSolution(7)).isEmpty());
    }

    void topicSupersededLoadIsDropped()
    {
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        int answered = 0;
        // Counts the finished requests for topic 5 on the client side. The query is not part of
        // the path, so pages 1, 2 and 3 are all counted.
        QObject::connect(&f.network, &QNetworkAccessManager::finished, &f.network, [&answered](QNetworkReply* reply) {
            if (reply->url().path().endsWith(u"/forum/topics/5"_s))
                ++answered;
        });
        f.state->setRouteId(u"5"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The late answer is limited to requests with page=2, so page 3 is answered without that
        // wait and overtakes it.
        Fault late = Fault::late(600);
        late.queryKey = u"page"_s;
        late.queryValue = u"2"_s;
        backend().setFault(u"GET"_s, forumPagesTopic(5), late);
        f.state->setPage(2);
        // The request for page 2 must have reached the backend before page 3 is asked for;
        // otherwise there might be no older load to overtake.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, forumPagesTopic(5)).size(), 2);
        f.state->setPage(3);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->page(), 3);
        // Waits until the third request has finished too. Without this the test could end before
        // the overtaken answer had a chance to do harm.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 3, 5000);
        // The answer for page 2 belongs to an older load and must not replace page 3, although it
        // comes last.
        QCOMPARE(f.state->page(), 3);
    }

    void topicFailures_data()
    {
        QTest::addColumn<QString>("routeId");
        // A status of 0 means that no fault is set and the backend answers as it normally does.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("id not a number") << u"abc"_s << 0 << u"notFound"_s;
        QTest::newRow("unknown topic") << u"999"_s << 0 << u"notFound"_s;
        QTest::newRow("server error") << u"5"_s << 500 << u"retry"_s;
        QTest::newRow("not a member") << u"5"_s << 403 << u"join"_s;
    }
    void topicFailures()
    {
        QFETCH(QString, routeId);
        QFETCH(int, status);
        QFETCH(QString, kind);
        // The fault is placed on topic 5 alone, which is the topic both rows with a status open.
        if (status > 0)
            backend().setFault(u"GET"_s, forumPagesTopic(5), Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // An id that is not a number is refused before any request is made; it leads to the same
        // block as an id the backend does not know.
        if (routeId == u"abc"_s)
            QVERIFY(backend().requestsTo(u"GET"_s, u"/api/mobile/community/forum/topics/abc"_s).isEmpty());
        // Only a failure caused by a fault can be mended, so the retry is limited to those rows.
        if (status > 0) {
            backend().clearFaults();
            f.state->load();
            QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        }
    }

    void topicUnauthorized()
    {
        backend().setFault(u"GET"_s, forumPagesTopic(5), Fault::unauthorized());
        CommunityPageFixture<CommunityForumTopicState> f(backend(), prefsPath());
        f.state->setRouteId(u"5"_s);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The refusal signs the user out and never becomes an error on the page, which goes on
        // showing its loading view.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
    }

    // ---- topic creation ----

    void createOptionsAndPreselection_data()
    {
        // An invalid QVariant in "chosen" means that no category is selected, and -1 as the
        // preselected id means that none was asked for.
        QTest::addColumn<qint64>("preselected");
        QTest::addColumn<QVariant>("chosen");
        QTest::newRow("a category of the tree") << qint64(2) << QVariant(qint64(2));
        QTest::newRow("an id the tree lacks") << qint64(99) << QVariant();
        QTest::newRow("none") << qint64(-1) << QVariant();
    }
    void createOptionsAndPreselection()
    {
        QFETCH(qint64, preselected);
        QFETCH(QVariant, chosen);
        CommunityPageFixture<CommunityTopicCreateState> f(backend(), prefsPath());
        // Set before start(): the wish can only be checked against the tree once that has been
        // read. Id 99 is not in it and is dropped, so the form never holds a choice that its list
        // does not offer.
        f.state->setPreselected(preselected);
        f.start();
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        // Validity is compared first, because an invalid value would convert to 0 and look like an
        // id.
        QCOMPARE(f.state->chosen().isValid(), chosen.isValid());
        if (chosen.isValid())
            QCOMPARE(f.state->chosen().toLongLong(), chosen.toLongLong());
        QStringList labels;
        for (const QVariant& option : f.state->options())
            labels.append(option.toMap().value(u"label"_s).toString());
        // The root, then its child; the grandchild is not offered.
        QCOMPARE(labels, QStringList({ u"Général"_s, u"└ Facturation"_s, u"TVA et fiscalité"_s, u"Vie d'indépendant"_s }));
    }

    void createFieldErrors_data()
    {
        QTest::addColumn<QVariant>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        // The expected errors stand in the order category, title, content, and an empty string
        // means that the field is accepted. The row with spaces has a category, so only its two
        // text fields are at fault: spaces and line breaks alone count as empty.
        QTest::addColumn<QStringList>("errors");
        const QString required = u"Ce champ est obligatoire."_s;
        QTest::newRow("empty form") << QVariant() << QString() << QString() << QStringList { required, required, required };
        QTest::newRow("spaces only") << QVariant(4) << u"   "_s << u"\n  "_s << QStringList { QString(), required, required };
        QTest::newRow("no category") << QVariant() << u"Titre"_s << u"Texte"_s << QStringList { required, QString(), QString() };
    }
    void createFieldErrors()
    {
        QFETCH(QVariant, category);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QStringList, errors);
        CommunityPageFixture<CommunityTopicCreateState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        f.state->setChosen(category);
        f.state->setTitle(title);
        f.state->setContent(content);
        f.state->submit();
        // All the fields are checked in one go, so an empty form reports three errors and not just
        // the first.
        QCOMPARE(QStringList({ f.state->categoryError(), f.state->titleError(), f.state->contentError() }), errors);
        // Typing leaves the errors until the next submission.
        f.state->setTitle(u"Autre"_s);
        QCOMPARE(QStringList({ f.state->categoryError(), f.state->titleError(), f.state->contentError() }), errors);
        QVERIFY(!f.state->acting());
        // A form with errors never reaches the backend.
        QVERIFY(backend().requestsTo(u"POST"_s, kForumPagesCreate).isEmpty());
    }

    void createOpensTheNewTopic()
    {
        CommunityPageFixture<CommunityTopicCreateState> f(backend(), prefsPath());
        f.state->setPreselected(4);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        f.state->setTitle(u"  Taux réduit sur les travaux  "_s);
        f.state->setContent(u" 6 % ou 21 % ? "_s);
        f.state->submit();
        QVERIFY(f.state->acting());
        // This repeats the submission while the first is pending; acting() is already true, so it
        // must not create a second topic.
        f.state->submit();
        QTRY_VERIFY(!f.state->acting());
        const QList<RecordedRequest> posts = backend().requestsTo(u"POST"_s, kForumPagesCreate);
        QCOMPARE(posts.size(), 1);
        // The whole object is compared, so an extra field would fail as well. The title and
        // content are trimmed, and the category, never chosen by hand, is the preselected one.
        QCOMPARE(posts.first().json(),
            QJsonObject({ { u"category_id"_s, 4 }, { u"title"_s, u"Taux réduit sur les travaux"_s }, { u"content"_s, u"6 % ou 21 % ?"_s } }));
        // The id in the path comes from the backend's answer to the creation.
        QCOMPARE(f.lastLocation(), u"/community/forum/topic/6"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Sujet créé avec succès."_s));
    }

    void createRefusedKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("error answer") << 422 << QByteArray(R"({"message":"Le titre est trop long."})");
        // The refusal with status 200 also carries a topic with id 0. The state has to look at
        // "success" before the topic, or it would open a page for topic 0.
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Le titre est trop long.","topic":{"id":0}})");
    }
    void createRefusedKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        backend().setFault(u"POST"_s, kForumPagesCreate, Fault::raw(status, body));
        CommunityPageFixture<CommunityTopicCreateState> f(backend(), prefsPath());
        f.state->setPreselected(4);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        f.state->setTitle(u"Titre"_s);
        f.state->setContent(u"Texte"_s);
        f.state->submit();
        QTRY_VERIFY(!f.state->acting());
        // A refusal leads nowhere: the user stays on the form.
        QVERIFY(f.locations.isEmpty());
        // What was typed is kept, so it can be corrected and sent again.
        QCOMPARE(f.state->title(), u"Titre"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Le titre est trop long."_s));
    }

    void createLoadFailures()
    {
        backend().setFault(u"GET"_s, kForumPagesCategories, Fault::json(500, QJsonObject { { u"message"_s, u"Indisponible."_s } }));
        CommunityPageFixture<CommunityTopicCreateState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), u"retry"_s);
        QCOMPARE(f.state->error(), u"Indisponible."_s);
        // The new fault takes the place of the one set before on the same path, so the second load
        // meets the refusal and not the server error.
        backend().setFault(u"GET"_s, kForumPagesCategories, Fault::unauthorized());
        f.state->load();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // ---- like button ----

    void likeTakesTheBackendsCount()
    {
        // The count of 42 is far from the 3 that adding one to the starting count would give, so
        // the test can tell the backend's number from one worked out locally.
        backend().setFault(u"POST"_s, kForumPagesLike, Fault::raw(200, R"({"success":true,"liked":true,"likes_count":42})"));
        CommunityPageFixture<CommunityLikeState> f(backend(), prefsPath());
        f.state->setLikeableType(u"forum_post"_s);
        f.state->setLikeableId(2);
        f.state->setCount(2);
        f.start();
        f.state->toggle();
        QVERIFY(f.state->acting());
        // The like is not shown in advance: the button keeps its old state until the answer is in.
        QVERIFY(!f.state->shownLiked());
        QTRY_VERIFY(!f.state->acting());
        QVERIFY(f.state->shownLiked());
        QCOMPARE(f.state->shownCount(), 42);
        QCOMPARE(
            backend().requestsTo(u"POST"_s, kForumPagesLike).first().json(), QJsonObject({ { u"likeable_type"_s, u"forum_post"_s }, { u"likeable_id"_s, 2 } }));
        // A parent that reloaded its record wins.
        f.state->setCount(7);
        // Setting the count replaces the 42 kept from the last answer, so the button cannot hold
        // on to an older number.
        QCOMPARE(f.state->shownCount(), 7);
    }

    void likeTapWhilePendingIsIgnored()
    {
        // The delay keeps the first tap pending, so that the second one meets a busy button.
        backend().setFault(u"POST"_s, kForumPagesLike, Fault::delay(300));
        CommunityPageFixture<CommunityLikeState> f(backend(), prefsPath());
        f.state->setLikeableType(u"feed_post"_s);
        f.state->setLikeableId(3);
        f.state->setCount(3);
        f.start();
        f.state->toggle();
        f.state->toggle();
        QTRY_VERIFY(!f.state->acting());
        QCOMPARE(backend().requestsTo(u"POST"_s, kForumPagesLike).size(), 1);
        // One like takes the count from 3 to 4.
        QCOMPARE(f.state->shownCount(), 4);
    }

    void likeRefusedOrNotAMember_data()
    {
        QTest::addColumn<qint64>("user");
        // An empty answer means that no fault is set. It belongs to the row in which no request
        // may be sent at all.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        QTest::newRow("not a member") << qint64(3) << QByteArray() << u"Rejoindre la communauté"_s << 0;
        QTest::newRow("success false") << qint64(1) << QByteArray(R"({"success":false,"message":"Action impossible."})") << u"Action impossible."_s << 1;
    }
    void likeRefusedOrNotAMember()
    {
        QFETCH(qint64, user);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        if (!answer.isEmpty())
            backend().setFault(u"POST"_s, kForumPagesLike, Fault::raw(200, answer));
        CommunityPageFixture<CommunityLikeState> f(backend(), prefsPath(), user);
        // Membership is loaded before the tap, so the button decides on a known answer. It also
        // confirms that the row's user is what the row claims.
        QCOMPARE(await(CommunityMembership::of(f.context).load()).isMember, user != 3);
        f.state->setLikeableType(u"forum_topic"_s);
        f.state->setLikeableId(5);
        f.state->setCount(2);
        // The button starts out liked with a count of 2, which makes a wrong change visible in
        // either value.
        f.state->setLiked(true);
        f.start();
        f.state->toggle();
        // A user who is not a member gets the invitation to join, a member whose request is
        // refused gets the backend's message.
        QTRY_VERIFY(CommunityTestBench::toasts().contains(toast));
        QTRY_VERIFY(!f.state->acting());
        QCOMPARE(backend().requestsTo(u"POST"_s, kForumPagesLike).size(), requests);
        // After a refusal both the count and the like are as they were before the tap.
        QCOMPARE(f.state->shownCount(), 2);
        QVERIFY(f.state->shownLiked());
    }
};

// The macro supplies main() for this one class, so each test class builds into a program of its
// own. The .moc include after it is needed because the Q_OBJECT class is declared in this .cpp.
ORVANTIS_TEST_MAIN(TestCommunityForumPages)
#include "tst_community_forum_pages.moc"
