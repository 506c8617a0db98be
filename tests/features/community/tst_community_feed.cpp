#include "community_test_support.h"
#include "core/app_session.h"
#include "features/community/community_feed_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/theme/zv_tokens.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QString kFeedPath = u"/api/mobile/community/feed"_s;

// The preview, the page of one post and the posting of a comment share this path; only the method
// tells reading from writing.
QString commentsOf(qint64 id)
{
    return u"/api/mobile/community/feed/%1/comments"_s.arg(id);
}

// Takes the ids as text, so a whole order of cards can be compared with one QStringList.
QStringList cardIds(const QVariantList& cards)
{
    QStringList out;
    for (const QVariant& card : cards)
        out.append(card.toMap().value(u"id"_s).toString());
    return out;
}

} // namespace

/** The social feed: its cards and comment preview, the composer and its reloads, and the page of one post. */
class TestCommunityFeed : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }

private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup()
    {
        // The resolver is static and would outlive the test that set it. Clearing it here and not
        // at the end of that test matters because a failing QCOMPARE returns early, while
        // cleanup() still runs.
        ZvMedia::setResolver({});
        m_bench.stop();
    }

    // ---- shared rules ----

    void previewCut_data()
    {
        // The limit is 100 characters as a reader counts them, and the dots come on top of it: 100
        // letters stay whole, 101 become the first 100 plus "...".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString hundred = QString(100, u'a');
        QTest::newRow("100 characters whole") << hundred << hundred;
        QTest::newRow("101 characters cut") << QString(hundred + u'b') << QString(hundred + u"..."_s);
        // An emoji is two UTF-16 units, a letter with a combining accent two code points: each counts as one.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The text is 99 letters, the emoji and a "z", 101 characters in all. The cut falls after
        // the emoji; counting UTF-16 units would split it in half and leave an invalid character.
        QTest::newRow("emoji at the cut") << QString(QString(99, u'a') + emoji + u'z') << QString(QString(99, u'a') + emoji + u"..."_s);
        const QString accented = u"e\u0301"_s;
        QTest::newRow("combining accent at the cut") << QString(QString(99, u'a') + accented + u'z') << QString(QString(99, u'a') + accented + u"..."_s);
        // This text is 200 UTF-16 units long and still must not be cut, which a test on the plain
        // string length would get wrong.
        QTest::newRow("emoji text of 100 characters whole") << emoji.repeated(100) << emoji.repeated(100);
    }
    void previewCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(communityPreviewCut(text, 100), shown);
    }

    void mediaItems_data()
    {
        // A picture standing alone gets twice the height of pictures shown together, 280 against
        // 140, so the height depends on the number of paths and not on the picture.
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("height");
        QTest::newRow("one picture") << QStringList { u"/storage/a.png"_s } << 280;
        QTest::newRow("two pictures") << QStringList { u"/storage/a.png"_s, u"/storage/b.png"_s } << 140;
    }
    void mediaItems()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, height);
        // The resolver turns a stored path into a full address. This one just puts a host in
        // front, so the expected address can be worked out from the path.
        ZvMedia::setResolver([](const QString& path) -> QString { return u"https://media.example.be"_s + path; });
        const QVariantList items = communityMediaItems(paths);
        QCOMPARE(items.size(), paths.size());
        for (int i = 0; i < items.size(); ++i) {
            const QVariantMap item = items.at(i).toMap();
            QCOMPARE(item.value(u"height"_s).toInt(), height);
            // A click opens the address the picture is drawn from, never the stored path.
            QCOMPARE(item.value(u"address"_s).toString(), QString(u"https://media.example.be"_s + paths.at(i)));
        }
    }

    void postTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");
        // An ordinary post has a label, but it is not shown. Any other type is shown, and one
        // without a label of its own, here "poll", borrows that of an ordinary post.
        QTest::newRow("post") << u"post"_s << false << u"Publication"_s;
        QTest::newRow("announcement") << u"announcement"_s << true << u"Annonce"_s;
        QTest::newRow("unknown type") << u"poll"_s << true << u"Publication"_s;
    }
    void postTypes()
    {
        QFETCH(QString, type);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        const QVariantMap card = communityFeedPostCard(
            communityFromJson<CommunityFeedPost>(QString(u"{\"id\":4,\"type\":\"%1\",\"content\":\"<b>x</b>\",\"is_pinned\":true}"_s.arg(type)).toUtf8()), 3);
        QCOMPARE(card.value(u"typeShown"_s).toBool(), shown);
        QCOMPARE(card.value(u"typeLabel"_s).toString(), label);
        // The key joins the post's id, 4, with the number passed as second argument, 3. The same
        // post thus gets another key when that number changes.
        QCOMPARE(card.value(u"key"_s).toString(), u"p4-3"_s);
        QCOMPARE(card.value(u"text"_s).toString(), u"<b>x</b>"_s);
    }

    void officialHighlightFollowsTheFlag()
    {
        const CommunityComment comment = communityFromJson<CommunityComment>(R"({"id":1,"content":"Prévu.","is_official":true,
            "replies":[{"id":2,"content":"Merci","is_official":true,"replies":[{"id":3,"content":"deeper"}]}]})");
        // The flag alone is not enough: the row is official only if the caller also asks for the
        // highlight. The same comment gives true with the argument set and false without it.
        QVERIFY(communityCommentRow(comment, true).value(u"official"_s).toBool());
        QVERIFY(!communityCommentRow(comment, false).value(u"official"_s).toBool());
        const QVariantList replies = communityCommentRow(comment, true).value(u"replies"_s).toList();
        QCOMPARE(replies.size(), 1);
        // Only one level of replies is kept. The reply to the reply is dropped, and the inner row
        // does not even carry the key, so a view must not expect it there.
        QVERIFY(!replies.first().toMap().contains(u"replies"_s));
    }

    // ---- the feed ----

    void pinnedFirstAndComposer()
    {
        // Twenty a page holds the whole feed at once: one pinned post and eleven others, hence a
        // single page. The pinned post appears only in its own list and is not repeated among the
        // others.
        m_bench.setSetting(u"feed_per_page"_s, 20);
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(cardIds(f.state->pinnedCards()), QStringList({ u"1"_s }));
        QCOMPARE(f.state->otherCards().size(), 11);
        QVERIFY(!f.state->empty());
        QCOMPARE(f.state->pageCount(), 1);
        // The composer depends on the membership, which comes with an answer of its own and may
        // arrive after the posts.
        QTRY_VERIFY(f.state->composerShown());
        QCOMPARE(f.state->memberName(), u"Camille Dubois"_s);
    }

    void nonMemberHasNoComposer()
    {
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath(), 3);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QTRY_VERIFY(!backend().requestsTo(u"GET"_s, u"/api/mobile/community/status"_s).isEmpty());
        QVERIFY(!f.state->composerShown());
    }

    void emptyPage()
    {
        // An empty feed is a page that is shown, not an error. The answer has no paging keys
        // either, and the page count then defaults to 1.
        backend().setFault(u"GET"_s, kFeedPath, Fault::raw(200, R"({"posts":[]})"));
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QVERIFY(f.state->empty());
        QCOMPARE(f.state->pageCount(), 1);
    }

    void publishReloadsPageOneSilently()
    {
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Moved off page 1 first, so that the return to page 1 after publishing can be seen.
        f.state->setPage(2);
        QTRY_COMPARE(f.state->page(), 2);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s); // the page asked for is the state's at once: wait for its answer
        QTRY_VERIFY(f.state->composerShown());
        // Read once page 2 has settled, so the single step counted later belongs to the reload
        // after the publication.
        const int counter = f.state->loadCounter();
        QSignalSpy finished(f.state.get(), &CommunityFeedState::publishFinished);
        // Catches even a short passage through loading, which the waits below could step over.
        bool wentLoading = false;
        QObject::connect(f.state.get(), &PageState::loadingChanged, f.state.get(), [&] { wentLoading = wentLoading || f.state->loading(); });
        f.state->publish(u"  Bonjour à tous  "_s);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().first().toBool());
        // The whole body is compared, not just one key: the trimmed text is all that is sent, with
        // no type or page beside it.
        QCOMPARE(backend().requestsTo(u"POST"_s, kFeedPath).first().json(), QJsonObject({ { u"content"_s, u"Bonjour à tous"_s } }));
        QTRY_COMPARE(f.state->loadCounter(), counter + 1);
        QCOMPARE(f.state->page(), 1);
        QVERIFY(!wentLoading);
        QVERIFY(CommunityTestBench::toasts().contains(u"Publication soumise pour approbation."_s));
    }

    void failedPublicationKeepsTheText()
    {
        // The status is 200, so only the success field tells that the publication was refused. The
        // outcome must be false and the server's message must reach the user.
        backend().setFault(u"POST"_s, kFeedPath, Fault::raw(200, R"({"success":false,"message":"Publication refusée."})"));
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const int counter = f.state->loadCounter();
        QSignalSpy finished(f.state.get(), &CommunityFeedState::publishFinished);
        f.state->publish(u"Texte"_s);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!finished.first().first().toBool());
        QVERIFY(CommunityTestBench::toasts().contains(u"Publication refusée."_s));
        // The load counter has not moved: a refused publication does not reload the feed, as there
        // is nothing new to show.
        QCOMPARE(f.state->loadCounter(), counter);
    }

    void typeSelectIsWebOnly()
    {
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        // Choosing the ordinary type is silent. Another type only raises a toast that starts with
        // its label, and the exact list comparison also proves that the first call left none.
        f.state->chooseType(u"post"_s);
        QVERIFY(CommunityTestBench::toasts().isEmpty());
        f.state->chooseType(u"announcement"_s);
        QCOMPARE(CommunityTestBench::toasts(), QStringList({ u"Annonce : Disponible uniquement sur la version web"_s }));
        QCOMPARE(CommunityFeedState::types().size(), 4);
    }

    void newestLoadWins_data()
    {
        QTest::addColumn<bool>("publication");
        QTest::newRow("pager") << false;
        // Publishing reloads page 1 while page 2 is still on its way, so a publication has to
        // overtake an open load just as the pager does.
        QTest::newRow("publication during a page load") << true;
    }
    void newestLoadWins()
    {
        QFETCH(bool, publication);
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QTRY_VERIFY(f.state->composerShown());
        int answered = 0;
        QObject::connect(&f.network, &QNetworkAccessManager::finished, &f.network, [&answered](QNetworkReply* reply) {
            // The page reads (the publication itself carries no page).
            if (reply->url().path().endsWith(u"/community/feed"_s) && reply->url().query().contains(u"page="_s))
                ++answered;
        });
        // Only page 2 is held back. The load of page 1 that follows is answered first, and the
        // late answer of page 2 then arrives last and must be ignored.
        Fault late = Fault::late(600);
        late.queryKey = u"page"_s;
        late.queryValue = u"2"_s;
        backend().setFault(u"GET"_s, kFeedPath, late);
        f.state->setPage(2);
        if (publication)
            f.state->publish(u"Nouveau"_s);
        else
            f.state->setPage(1);
        // Both page reads have to be over before the state is checked, or the late answer could
        // still come in after the comparison. The longer time limit leaves room for the delay.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 2, 5000);
        QCOMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->page(), 1);
    }

    void feedFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << 500 << u"retry"_s;
        QTest::newRow("not a member") << 403 << u"join"_s;
    }
    void feedFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, kind);
        backend().setFault(u"GET"_s, kFeedPath, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityFeedState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        f.state->load();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The 401 comes while another page is being asked for, not on the first load. The session
        // ends and the view stays on "loading" with no error block.
        backend().setFault(u"GET"_s, kFeedPath, Fault::unauthorized());
        f.state->setPage(2);
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QCOMPARE(communityShows(*f.state), u"loading"_s);
    }

    // ---- a card's comment preview ----

    void preview_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("more");
        QTest::newRow("no comments: nothing asked") << 0 << 0 << QString();
        QTest::newRow("two comments") << 2 << 2 << QString();
        // Two lines at most are shown, and the link to the rest appears only above two comments.
        // Its number is the count set on the card: the answer below holds three comments in every
        // row, yet a count of 2 gives no link.
        QTest::newRow("three comments") << 3 << 2 << u"Voir tout (3)"_s;
    }
    void preview()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(QString, more);
        const QString long101 = QString(101, u'x');
        backend().setFault(u"GET"_s, commentsOf(4),
            Fault::json(200,
                QJsonObject { { u"comments"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"content"_s, u"<b>Bravo</b>"_s },
                                     { u"author"_s, QJsonObject { { u"id"_s, 2 }, { u"display_name"_s, u"Léa & co"_s } } } },
                        QJsonObject { { u"id"_s, 2 }, { u"content"_s, long101 } }, QJsonObject { { u"id"_s, 3 }, { u"content"_s, u"Trois"_s } } } } }));
        CommunityPageFixture<CommunityPostPreviewState> f(backend(), prefsPath());
        f.state->setPostId(4);
        f.state->setCommentsCount(count);
        f.start();
        if (count == 0) {
            // A card started after this one, with comments, is asked: had this one asked, its request would be in first.
            CommunityPostPreviewState other;
            other.setPostId(3);
            other.setCommentsCount(2);
            // Given last, because the context sets off the load; the post id and the count have to
            // be known by then.
            other.setContext(&f.context);
            QTRY_COMPARE(backend().requestsTo(u"GET"_s, commentsOf(3)).size(), 1);
            QVERIFY(backend().requestsTo(u"GET"_s, commentsOf(4)).isEmpty());
            QVERIFY(f.state->lines().isEmpty());
            // The checks below are for a card that has asked for its comments.
            return;
        }
        QTRY_COMPARE(f.state->lines().size(), lines);
        QCOMPARE(f.state->moreText(), more);
        const QVariantMap first = f.state->lines().at(0).toMap();
        QCOMPARE(first.value(u"name"_s).toString(), u"Léa & co"_s);
        // Shown as markup for the name's weight: the user's texts are escaped, never read as tags.
        QCOMPARE(first.value(u"rich"_s).toString(), u"<b>Léa &amp; co</b> &lt;b&gt;Bravo&lt;/b&gt;"_s);
        const QVariantMap second = f.state->lines().at(1).toMap();
        QCOMPARE(second.value(u"name"_s).toString(), QString());
        // The 101 letters are cut by the same rule as the other previews, to 100 and three dots,
        // and the missing author gives an empty name.
        QCOMPARE(second.value(u"text"_s).toString(), QString(QString(100, u'x') + u"..."_s));
        QCOMPARE(backend().requestsTo(u"GET"_s, commentsOf(4)).size(), 1);
    }

    void failedPreviewStaysEmpty()
    {
        // A preview is a side matter of its card, so its failure stays quiet: no lines, no link
        // and no toast, with the rest of the feed untouched.
        backend().setFault(u"GET"_s, commentsOf(3), Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }));
        CommunityPageFixture<CommunityPostPreviewState> f(backend(), prefsPath());
        f.state->setPostId(3);
        f.state->setCommentsCount(2);
        f.start();
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, commentsOf(3)).size(), 1);
        QVERIFY(f.state->lines().isEmpty());
        QVERIFY(f.state->moreText().isEmpty());
        QVERIFY(CommunityTestBench::toasts().isEmpty());
    }

    // ---- one post ----

    void postPage()
    {
        CommunityPageFixture<CommunityFeedPostState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->postCard().value(u"id"_s).toLongLong(), 3);
        QCOMPARE(f.state->postCard().value(u"comments"_s).toInt(), 2);
        // The count is the feed's; the cards are the top-level comments with their replies.
        const QVariantList comments = f.state->commentRows();
        // The two comments of the count are one top-level comment and its reply, so there is one
        // row with one reply inside.
        QCOMPARE(comments.size(), 1);
        QCOMPARE(comments.first().toMap().value(u"replies"_s).toList().size(), 1);
        QTRY_VERIFY(f.state->member());
    }

    void officialCommentShownPlainly()
    {
        // The comment is flagged official in the answer, but the page of a post does not ask for
        // the highlight, so the row must not be marked.
        backend().setFault(u"GET"_s, commentsOf(3), Fault::raw(200, R"({"comments":[{"id":9,"content":"Réponse de l’équipe","is_official":true}]})"));
        CommunityPageFixture<CommunityFeedPostState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QVERIFY(!f.state->commentRows().first().toMap().value(u"official"_s).toBool());
    }

    void postNotFound_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("feedRequests");
        QTest::addColumn<QString>("message");
        const QString noPost = u"Aucune publication pour le moment."_s;
        // An id that is not entirely digits is refused before the feed is read, hence zero
        // requests.
        QTest::newRow("not a number") << u"3x"_s << 5 << 0 << noPost;
        // The stand-in's comments of an unknown post answer 404 with their own message, which fails the load first.
        QTest::newRow("past the feed's last page") << u"99"_s << 5 << 3 << u"Publication introuvable."_s;
        // The post is looked for page by page, ten pages at most. At one post a page, post 2 sits
        // on the eleventh, so it counts as not found although it exists. Its comments do load, so
        // the message is the client's own.
        QTest::newRow("only on the eleventh page") << u"2"_s << 1 << 10 << noPost;
    }
    void postNotFound()
    {
        QFETCH(QString, routeId);
        QFETCH(int, perPage);
        QFETCH(int, feedRequests);
        QFETCH(QString, message);
        m_bench.setSetting(u"feed_per_page"_s, perPage);
        CommunityPageFixture<CommunityFeedPostState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), u"notFound"_s);
        QCOMPARE(f.state->error(), message);
        // Waited for, not compared at once: the failed comments can put up the error while the
        // feed is still being read.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kFeedPath).size(), feedRequests);
    }

    void postFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("the comments fail") << commentsOf(3) << 500 << u"retry"_s;
        QTest::newRow("the feed fails") << kFeedPath << 500 << u"retry"_s;
        QTest::newRow("not a member") << kFeedPath << 403 << u"join"_s;
    }
    void postFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, kind);
        // Each row fails one of the two reads and leaves the other working, so neither source can
        // be ignored without a row noticing.
        backend().setFault(u"GET"_s, path, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityFeedPostState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        f.state->load();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The 401 is put on the same path as the failure before it, so an expired session is
        // noticed through the comments as well as through the feed.
        backend().setFault(u"GET"_s, path, Fault::unauthorized());
        f.state->load();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    void commentOnThePost()
    {
        CommunityPageFixture<CommunityFeedPostState> f(backend(), prefsPath());
        f.state->setRouteId(u"4"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The starting point: one comment, so the two rows expected later show that the new
        // comment was read back from the server.
        QCOMPARE(f.state->commentRows().size(), 1);
        QSignalSpy finished(f.state.get(), &CommunityFeedPostState::commentFinished);
        bool wentLoading = false;
        QObject::connect(f.state.get(), &PageState::loadingChanged, f.state.get(), [&] { wentLoading = wentLoading || f.state->loading(); });
        f.state->comment(u" Merci ! "_s);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().first().toBool());
        QCOMPARE(backend().requestsTo(u"POST"_s, commentsOf(4)).first().json().value(u"content"_s).toString(), u"Merci !"_s);
        QTRY_COMPARE(f.state->commentRows().size(), 2);
        // The count comes from the feed and the rows from the comments, so both had to be read
        // again for the card and the list to agree on 2.
        QCOMPARE(f.state->postCard().value(u"comments"_s).toInt(), 2);
        QVERIFY(!wentLoading);
        QVERIFY(CommunityTestBench::toasts().contains(u"Commentaire publié."_s));
        // A refusal after a success: the signal comes a second time, now with false, and the
        // server's own message is shown instead of the confirmation.
        backend().setFault(u"POST"_s, commentsOf(4), Fault::json(422, QJsonObject { { u"message"_s, u"Trop court."_s } }));
        f.state->comment(u"x"_s);
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(!finished.last().first().toBool());
        QTRY_VERIFY(CommunityTestBench::toasts().contains(u"Trop court."_s));
    }
};

// As the test class is declared in this .cpp file, the moc code for its slots has to be included
// after it.
ORVANTIS_TEST_MAIN(TestCommunityFeed)
#include "tst_community_feed.moc"
