#include "community_test_support.h"
#include "core/app_session.h"
#include "features/community/community_features_state.h"
#include "features/community/community_polls_state.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

const QString kFeaturesPath = u"/api/mobile/community/features"_s;

// Builds the path of one request; the vote and comment paths are this one with "/vote" or
// "/comments" appended, so requestsTo() and setFault() name the same address.
QString featureOne(qint64 id)
{
    return u"/api/mobile/community/features/%1"_s.arg(id);
}

// Narrows a fault to the requests whose query holds this key with this value. Without it a fault
// on the list path would hit the list and the counters alike, and a test could not fail one while
// the other goes on. The fault is taken by value, so a temporary can be passed and the narrowed
// copy comes back.
Fault onQuery(Fault fault, const QString& key, const QString& value)
{
    fault.queryKey = key;
    fault.queryValue = value;
    return fault;
}

} // namespace

/** The feature requests: the list with its tabs, pager and counters, one request with its votes and comments, the proposal form. */
class TestCommunityFeatures : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }

    /** The list requests (sort "newest" without status belongs to the counters unless the list asked for it). */
    QList<RecordedRequest> listRequests(const QString& sort)
    {
        // requestsTo() selects by method and path only, so the sort is compared here. The order of
        // the log is kept, which lets the tests take first() as the earliest matching request.
        QList<RecordedRequest> out;
        for (const RecordedRequest& request : backend().requestsTo(u"GET"_s, kFeaturesPath)) {
            if (request.queryValue(u"sort") == sort)
                out.append(request);
        }
        return out;
    }

    /** Adds requests of the member 1 until the stand-in holds `total`, all pending. */
    void fillFeatures(int total)
    {
        // Counted once before the loop, since the inserts make the array grow. With six requests
        // present and a total of 45, i runs from 6 to 44 and adds 39; a total at or below the
        // present count adds nothing.
        const int present = backend().data().value(u"community_features"_s).toArray().size();
        for (int i = present; i < total; ++i)
            backend().data().insert(u"community_features"_s,
                QJsonObject { { u"member_id"_s, 1 }, { u"title"_s, u"Idée %1"_s.arg(i) }, { u"description"_s, u"Texte"_s }, { u"category"_s, QJsonValue() },
                    { u"status"_s, u"pending"_s }, { u"admin_response"_s, QJsonValue() }, { u"created_at"_s, u"2026-06-01T08:00:00Z"_s } });
    }

private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    // Qt Test calls this before each test function and again before each data row. If the restart
    // fails, QVERIFY fails here and the test body is not run against a dead backend.
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup() { m_bench.stop(); }

    // ---- card rules ----

    void voteBox_data()
    {
        // The type given to addColumn, the type streamed into the row and the type named in QFETCH
        // must be the same, as Qt Test does no conversion between them. That is why the numbers
        // below are wrapped in qint64: a plain 12 would be an int.
        QTest::addColumn<qint64>("votes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tone");
        QTest::newRow("positive") << qint64(12) << u"+12"_s << u"up"_s;
        QTest::newRow("negative") << qint64(-3) << u"-3"_s << u"down"_s;
        QTest::newRow("zero") << qint64(0) << u"0"_s << u"zero"_s;
    }
    void voteBox()
    {
        QFETCH(qint64, votes);
        QFETCH(QString, text);
        QFETCH(QString, tone);
        // The plus sign is written only above zero: 12 gives "+12", -3 keeps its own minus sign
        // and 0 stays bare with a tone of its own.
        const QVariantMap box = communityFeatureVotes(votes);
        QCOMPARE(box.value(u"text"_s).toString(), text);
        QCOMPARE(box.value(u"tone"_s).toString(), tone);
    }

    void cardWithoutCategoryOrAuthor()
    {
        // A null category and an absent author both come out as empty strings, not as an error or
        // a placeholder. The title keeps its tags as plain characters, and the path is built from
        // the id, here 7.
        const QVariantMap card = communityFeatureCard(communityFromJson<FeatureRequest>(R"({"id":7,"title":"<b>T</b>","status":"weird","category":null})"));
        QCOMPARE(card.value(u"categoryLabel"_s).toString(), QString());
        QCOMPARE(card.value(u"author"_s).toString(), QString());
        QCOMPARE(card.value(u"title"_s).toString(), u"<b>T</b>"_s);
        QCOMPARE(card.value(u"path"_s).toString(), u"/community/features/7"_s);
        // The view draws the status's tone from its key, in the theme.
        QCOMPARE(card.value(u"status"_s).toString(), u"weird"_s);
        // A status the client does not know is its own label, so a new status on the server still
        // shows some text instead of a blank.
        QCOMPARE(card.value(u"statusLabel"_s).toString(), u"weird"_s);
    }

    void tabIndex_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        // The index counts from 0 in the order of communityFeatureStatuses(), so moving or
        // inserting a status there changes the expected 3.
        QTest::newRow("known") << u"in_progress"_s << 3;
        QTest::newRow("unknown goes to the first tab") << u"declined"_s << 0;
    }
    void tabIndex()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QCOMPARE(communityTabIndex(communityFeatureStatuses(), key), index);
    }

    // ---- the list ----

    void defaultKeysAndCounters()
    {
        // The list and the counters load side by side: the list asks for one "popular" page, the
        // counters walk the "newest" pages. Each has its own readiness, hence the separate waits
        // on the list and on statsReady().
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        // Compared without waiting: no event loop has run since start(), so no answer can have
        // come in yet and the page has to say "loading" by itself.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        const QList<RecordedRequest> list = listRequests(u"popular"_s);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().queryValue(u"page"), u"1"_s);
        // The first tab means no filter, and then the key is left out of the query altogether, not
        // sent with an empty value. Searching the raw query catches both forms.
        QVERIFY(!list.first().rawQuery.contains(u"status"_s));
        QCOMPARE(f.state->sortIndex(), 0);
        QCOMPARE(f.state->statusIndex(), 0);
        QCOMPARE(f.state->cards().size(), 5);
        QCOMPARE(f.state->pageCount(), 2);
        QTRY_VERIFY(f.state->statsReady());
        const QVariantMap stats = f.state->stats();
        QCOMPARE(stats.value(u"total"_s).toInt(), 6);
        QCOMPARE(stats.value(u"planned"_s).toInt(), 1);
        QCOMPARE(stats.value(u"in_progress"_s).toInt(), 1);
        QCOMPARE(stats.value(u"completed"_s).toInt(), 1);
        // Six requests at five a page fill two pages, 5 and 1, so the counters need exactly two
        // reads to reach the total of 6 checked above.
        QCOMPARE(listRequests(u"newest"_s).size(), 2);
        // Membership is not known with the list's answer, so it is waited for separately.
        QTRY_VERIFY(f.state->member());
    }

    void unknownStatusIsSent()
    {
        // The filter and the tab part ways for a status without a tab: "declined" goes to the
        // server unchanged and brings back an empty list, while statusIndex() falls back to 0 so
        // that some tab is selected.
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath(), 3);
        f.state->setStatus(u"declined"_s);
        f.start();
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"empty"_s);
        QCOMPARE(listRequests(u"popular"_s).first().queryValue(u"status"), u"declined"_s);
        QCOMPARE(f.state->statusIndex(), 0);
        QVERIFY(!f.state->member());
    }

    void sortChangeGoesBackToPageOne()
    {
        // One request a page makes the pager long enough to leave page 1: the three pending
        // requests give three pages.
        m_bench.setSetting(u"features_per_page"_s, 1);
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.state->setStatus(u"pending"_s);
        f.start();
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        QCOMPARE(f.state->pageCount(), 3);
        f.state->setPage(3);
        QTRY_COMPARE(f.state->page(), 3);
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s); // the page asked for is the state's at once: wait for its answer
        // A new sort reorders the whole list, so page 3 would no longer mean the same entries. The
        // next request must carry page 1, and the status filter must survive the change.
        f.state->chooseSort(2);
        QTRY_COMPARE(listRequests(u"oldest"_s).size(), 1);
        const RecordedRequest request = listRequests(u"oldest"_s).first();
        QCOMPARE(request.queryValue(u"page"), u"1"_s);
        QCOMPARE(request.queryValue(u"status"), u"pending"_s);
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->sortIndex(), 2);
    }

    void countersReadTwentyPagesAtMost()
    {
        // At two a page, 45 requests need 23 pages. The counters stop after the twentieth, so the
        // total shown is 20 × 2 = 40 and not 45. The cap bounds the number of reads however long
        // the list gets, at the price of a total that is too low beyond it.
        m_bench.setSetting(u"features_per_page"_s, 2);
        fillFeatures(45);
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.state->statsReady());
        QCOMPARE(listRequests(u"newest"_s).size(), 20);
        QCOMPARE(f.state->stats().value(u"total"_s).toInt(), 40);
    }

    void countersAfterAFailingPage()
    {
        // The fault hits page 2 alone. The list asks for page 1 only, so it loads normally, and
        // just the counters' second read fails.
        backend().setFault(u"GET"_s, kFeaturesPath, onQuery(Fault::json(500, QJsonObject { { u"message"_s, u"Panne."_s } }), u"page"_s, u"2"_s));
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.state->statsReady());
        // The counters keep what they had added up before the failure: the five of page 1, without
        // the sixth on page 2. They still become ready, and the failure raises no toast because
        // the list itself is intact.
        QCOMPARE(f.state->stats().value(u"total"_s).toInt(), 5);
        QCOMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        QVERIFY(CommunityTestBench::toasts().isEmpty());
    }

    void countersUnauthorizedEndsTheSession()
    {
        // Only the counters are refused here; the list's "popular" request is answered. A 401
        // differs from the other failures of the counters: it ends the session, and the partial
        // figures are never declared ready.
        backend().setFault(u"GET"_s, kFeaturesPath, onQuery(Fault::unauthorized(), u"sort"_s, u"newest"_s));
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->statsReady());
    }

    void noPagingKeysIsOnePage()
    {
        // The answer holds neither a current page nor a page count. Both then default to 1, which
        // keeps the pager from showing page 0 or zero pages. The fault has no query key, so the
        // counters get the same body.
        backend().setFault(u"GET"_s, kFeaturesPath, Fault::raw(200, R"({"features":[{"id":1,"title":"A","votes_count":0}]})"));
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->pageCount(), 1);
    }

    void newestLoadWins_data()
    {
        // The key and value of each row have to match the first of the two choices made in its
        // step, because that first load is the one to be held back. Sort index 2, for instance, is
        // "oldest".
        QTest::addColumn<QString>("slowKey");
        QTest::addColumn<QString>("slowValue");
        QTest::addColumn<int>("step"); // 0: status tab, 1: sort tab, 2: pager
        QTest::newRow("status") << u"status"_s << u"pending"_s << 0;
        QTest::newRow("sort") << u"sort"_s << u"oldest"_s << 1;
        QTest::newRow("pager") << u"page"_s << u"2"_s << 2;
    }
    void newestLoadWins()
    {
        QFETCH(QString, slowKey);
        QFETCH(QString, slowValue);
        QFETCH(int, step);
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        // The counters read the same path as the list. They must be finished before the replies
        // are counted below, or their answers would be taken for those of the two loads.
        QTRY_VERIFY(f.state->statsReady());
        const QStringList first = communityTitles(f.state->cards());
        int answered = 0;
        // Connected after the first load so that only the two loads of this test count. A reply
        // that is aborted also emits finished, so the count reaches two whether the overtaken load
        // is cancelled or left to run out.
        QObject::connect(&f.network, &QNetworkAccessManager::finished, &f.network, [&answered](QNetworkReply* reply) {
            if (reply->url().path().endsWith(u"/community/features"_s))
                ++answered;
        });
        backend().setFault(u"GET"_s, kFeaturesPath, onQuery(Fault::late(600), slowKey, slowValue));
        // Both calls are made without returning to the event loop, so the second load is asked for
        // while the first is still open. The second goes back to the starting choice, whose titles
        // were kept in "first".
        if (step == 0) {
            f.state->chooseStatus(1);
            f.state->chooseStatus(0);
        } else if (step == 1) {
            f.state->chooseSort(2);
            f.state->chooseSort(0);
        } else {
            f.state->setPage(2);
            f.state->setPage(1);
        }
        // Waiting for both replies is the point: checked after the quick one only, the list would
        // look right even if the late answer overwrote it afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 2, 5000);
        QCOMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
        QCOMPARE(communityTitles(f.state->cards()), first);
    }

    void listFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << 500 << u"retry"_s;
        QTest::newRow("not a member") << 403 << u"join"_s;
    }
    void listFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, kind);
        // Restricted to the list's own sort, so the counters are answered as usual and the error
        // shown can only come from the list.
        backend().setFault(u"GET"_s, kFeaturesPath, onQuery(Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }), u"sort"_s, u"popular"_s));
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        // load() is what the retry uses. It must drop the error at once, which is why "loading" is
        // compared without waiting, and then show the list now that the fault is gone.
        f.state->load();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityListShows(*f.state, f.state->cards().isEmpty()), u"list"_s);
    }

    void listUnauthorized()
    {
        backend().setFault(u"GET"_s, kFeaturesPath, onQuery(Fault::unauthorized(), u"sort"_s, u"popular"_s));
        CommunityPageFixture<CommunityFeaturesState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The page stays on "loading" after a 401 and shows no error block, since the end of the
        // session takes over from the page.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
    }

    // ---- one request ----

    void requestPage()
    {
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        // The id comes as text from the route and is set before start(), so the first load already
        // knows which request to ask for.
        f.state->setRouteId(u"1"_s);
        f.start();
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap feature = f.state->featureCard();
        QCOMPARE(feature.value(u"title"_s).toString(), u"Export du journal des ventes en Excel"_s);
        QCOMPARE(feature.value(u"adminResponse"_s).toString(), u"Prévu pour le premier trimestre 2027."_s);
        QCOMPARE(feature.value(u"statusLabel"_s).toString(), u"Planifié"_s);
        QCOMPARE(f.state->commentsTitle(), u"Commentaires (2)"_s);
        const QVariantList comments = f.state->commentRows();
        QCOMPARE(comments.size(), 2);
        // An official comment is flagged and carries no author, whereas the ordinary one before it
        // is not flagged. The row order is checked too, through the indexes 0 and 1.
        QVERIFY(!comments.at(0).toMap().value(u"official"_s).toBool());
        QVERIFY(comments.at(1).toMap().value(u"official"_s).toBool());
        QVERIFY(!comments.at(1).toMap().value(u"hasAuthor"_s).toBool());
        QTRY_VERIFY(f.state->member());
    }

    void requestTexts_data()
    {
        QTest::addColumn<QByteArray>("feature");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("comments");
        // The title counts from comments_count and the rows from the comments array. With a count
        // of 4 and an empty array the title reads "(4)" over no rows; without the key it reads
        // "(0)". The empty admin_response must come out as empty text.
        QTest::newRow("the preview without description")
            << QByteArray(R"({"id":9,"title":"T","description_preview":"Court","comments_count":4,"admin_response":""})") << u"Court"_s << u"Commentaires (4)"_s
            << 0;
        // When both forms are present the HTML wins over the raw description. Its tags are removed
        // and its entities decoded, so "&amp;" becomes "&".
        QTest::newRow("the HTML before the description")
            << QByteArray(R"({"id":9,"title":"T","description":"brut","description_html":"<p>Mis &amp; en forme</p>"})") << u"Mis & en forme"_s
            << u"Commentaires (0)"_s << 0;
    }
    void requestTexts()
    {
        QFETCH(QByteArray, feature);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, comments);
        backend().setFault(u"GET"_s, featureOne(9), Fault::raw(200, R"({"feature":)" + feature + R"(,"comments":[]})"));
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"9"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Trimmed before comparing, so blank space or line ends left around the converted HTML do
        // not matter.
        QCOMPARE(f.state->featureCard().value(u"text"_s).toString().trimmed(), text);
        QCOMPARE(f.state->featureCard().value(u"adminResponse"_s).toString(), QString());
        QCOMPARE(f.state->commentsTitle(), title);
        QCOMPARE(f.state->commentRows().size(), comments);
    }

    void voteTakesTheAnswer()
    {
        // User 3 has not joined the community, unlike the fixture's default user.
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath(), 3);
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const qint64 before = f.state->votesCount();
        QCOMPARE(f.state->myVote(), 0);
        // A member who has not joined can press: the stand-in refuses, the score stays.
        f.state->vote(1);
        QVERIFY(f.state->voting());
        // The refusal must also release voting(), or the buttons would stay blocked after a failed
        // vote.
        QTRY_VERIFY(!f.state->voting());
        QCOMPARE(f.state->votesCount(), before);
    }

    void memberVote()
    {
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const qint64 before = f.state->votesCount();
        f.state->vote(-1);
        QVERIFY(f.state->voting());
        // Pressed while the first vote is still under way, so it is dropped and not queued: a
        // single POST is recorded, and it carries -1. The score then moves by one from its earlier
        // value.
        f.state->vote(1);
        QTRY_VERIFY(!f.state->voting());
        const QList<RecordedRequest> votes = backend().requestsTo(u"POST"_s, featureOne(2) + u"/vote"_s);
        QCOMPARE(votes.size(), 1);
        QCOMPARE(votes.first().json().value(u"vote"_s).toInt(), -1);
        QCOMPARE(f.state->myVote(), -1);
        QCOMPARE(f.state->votesCount(), before - 1);
    }

    void voteAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        // A real vote count may be negative, so "unchanged" needs a marker that no row uses as a
        // count.
        QTest::addColumn<qint64>("votes"); // -100: unchanged
        QTest::addColumn<int>("myVote");
        QTest::newRow("my vote back to none") << QByteArray(R"({"success":true,"votes_count":7,"my_vote":0})") << 200 << qint64(7) << 0;
        // An answer without votes_count leaves the score as it was instead of resetting it to 0,
        // while my_vote is still taken over.
        QTest::newRow("no votes_count") << QByteArray(R"({"success":true,"my_vote":1})") << 200 << qint64(-100) << 1;
        // A 200 with success false is handled like the 422 below it: score and own vote stay, and
        // the server's message goes to a toast.
        QTest::newRow("success false") << QByteArray(R"({"success":false,"message":"Vote fermé."})") << 200 << qint64(-100) << 1;
        QTest::newRow("refused") << QByteArray(R"({"message":"Vote fermé."})") << 422 << qint64(-100) << 1;
    }
    void voteAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(qint64, votes);
        QFETCH(int, myVote);
        // Request 1 carries the user's vote "for" in the stand-in.
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->myVote(), 1);
        const qint64 before = f.state->votesCount();
        backend().setFault(u"POST"_s, featureOne(1) + u"/vote"_s, Fault::raw(status, answer));
        // The own vote is already 1 before this press, so the row where it returns to 0 proves
        // that the state follows the answer and does not simply keep or set the value pressed.
        f.state->vote(1);
        QTRY_VERIFY(!f.state->voting());
        QCOMPARE(f.state->votesCount(), votes == -100 ? before : votes);
        QCOMPARE(f.state->myVote(), myVote);
        if (answer.contains("Vote fermé."))
            QTRY_VERIFY(CommunityTestBench::toasts().contains(u"Vote fermé."_s));
    }

    void commentReloadsSilently()
    {
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QSignalSpy finished(f.state.get(), &CommunityFeatureShowState::commentFinished);
        bool wentLoading = false;
        // Records whether loading was ever true, even briefly between two polls, which a check of
        // the final state would miss. The page must refresh its comments without blanking itself.
        QObject::connect(f.state.get(), &PageState::loadingChanged, f.state.get(), [&] { wentLoading = wentLoading || f.state->loading(); });
        f.state->comment(u"  Moi aussi.  "_s);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().first().toBool());
        // The blanks around the text are removed before sending.
        QCOMPARE(backend().requestsTo(u"POST"_s, featureOne(2) + u"/comments"_s).first().json().value(u"content"_s).toString(), u"Moi aussi."_s);
        QTRY_COMPARE(f.state->commentRows().size(), 2);
        QVERIFY(!wentLoading);
        QVERIFY(CommunityTestBench::toasts().contains(u"Commentaire publié."_s));
        // Planted only now, after the first comment went through. A refused comment still emits
        // commentFinished, with false, so the view learns the outcome either way.
        backend().setFault(u"POST"_s, featureOne(2) + u"/comments"_s, Fault::json(422, QJsonObject { { u"message"_s, u"Trop court."_s } }));
        f.state->comment(u"x"_s);
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(!finished.last().first().toBool());
    }

    void requestFailures_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a digit and a letter") << u"1a"_s << 0 << u"notFound"_s;
        QTest::newRow("unknown request") << u"99"_s << 0 << u"notFound"_s;
        QTest::newRow("not a member") << u"1"_s << 403 << u"join"_s;
        QTest::newRow("server error") << u"1"_s << 500 << u"retry"_s;
    }
    void requestFailures()
    {
        QFETCH(QString, routeId);
        QFETCH(int, status);
        QFETCH(QString, kind);
        if (status > 0)
            backend().setFault(u"GET"_s, featureOne(1), Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityFeatureShowState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // The malformed id is stopped in the client, so nothing is asked of the server.
        if (routeId == u"1a"_s)
            QVERIFY(backend().requestsTo(u"GET"_s, u"/api/mobile/community/features/1a"_s).isEmpty());
        if (status > 0) {
            backend().clearFaults();
            f.state->load();
            QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        }
        backend().setFault(u"GET"_s, featureOne(1), Fault::unauthorized());
        // The rows started from different ids, some of them unusable, so the route is put on
        // request 1, where the 401 waits. This also shows that a page in error can take a new id
        // and load again.
        f.state->setRouteId(u"1"_s);
        f.state->load();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // ---- the proposal form ----

    void formChecks_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("titleError");
        QTest::addColumn<bool>("descriptionError");
        QTest::newRow("both empty") << QString() << QString() << true << true;
        // Spaces and line breaks alone count as empty. Both fields are checked in the same
        // submission, so two empty fields give two messages at once and the user need not submit
        // twice to see them.
        QTest::newRow("title of spaces") << u"   "_s << u"Idée"_s << true << false;
        QTest::newRow("blank description") << u"Titre"_s << u" \n "_s << false << true;
    }
    void formChecks()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, titleError);
        QFETCH(bool, descriptionError);
        CommunityPageFixture<CommunityFeatureCreateState> f(backend(), prefsPath());
        f.start();
        f.state->setTitle(title);
        f.state->setDescription(description);
        f.state->submit();
        QCOMPARE(f.state->titleError().isEmpty(), !titleError);
        QCOMPARE(f.state->descriptionError().isEmpty(), !descriptionError);
        if (titleError)
            QCOMPARE(f.state->titleError(), u"Ce champ est obligatoire."_s);
        // A submission that fails the checks never starts: the form is not left busy and no POST
        // is recorded.
        QVERIFY(!f.state->acting());
        QVERIFY(backend().requestsTo(u"POST"_s, kFeaturesPath).isEmpty());
        // Corrected, the next submission clears the messages and sends.
        f.state->setTitle(u"Titre"_s);
        f.state->setDescription(u"Idée"_s);
        f.state->submit();
        // Read straight after submit(), before an answer can arrive, so the messages are cleared
        // by the new check and not by the server's reply.
        QVERIFY(f.state->titleError().isEmpty() && f.state->descriptionError().isEmpty());
        QTRY_COMPARE(backend().requestsTo(u"POST"_s, kFeaturesPath).size(), 1);
    }

    void formSendsTrimmedAndOpensTheRequest_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("sent");
        QTest::newRow("a category") << u"  Caisse "_s << true;
        // A blank category is left out of the body entirely; it is not sent as an empty string.
        QTest::newRow("a category of spaces") << u"   "_s << false;
    }
    void formSendsTrimmedAndOpensTheRequest()
    {
        QFETCH(QString, category);
        QFETCH(bool, sent);
        CommunityPageFixture<CommunityFeatureCreateState> f(backend(), prefsPath());
        f.start();
        f.state->setTitle(u"  Mode hors ligne  "_s);
        f.state->setCategory(category);
        f.state->setDescription(u"\nTravailler sans réseau.\n"_s);
        f.state->submit();
        // The form is busy from the moment submit() returns, before the request has been answered.
        // Waiting for it to end then guarantees that the body, the toast and the new location can
        // be read.
        QVERIFY(f.state->acting());
        QTRY_VERIFY(!f.state->acting());
        const QJsonObject body = backend().requestsTo(u"POST"_s, kFeaturesPath).first().json();
        QCOMPARE(body.value(u"title"_s).toString(), u"Mode hors ligne"_s);
        QCOMPARE(body.value(u"description"_s).toString(), u"Travailler sans réseau."_s);
        QCOMPARE(body.contains(u"category"_s), sent);
        if (sent)
            QCOMPARE(body.value(u"category"_s).toString(), u"Caisse"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Votre demande a été soumise pour approbation."_s));
        QCOMPARE(f.locations, QStringList({ u"/community/features/7"_s }));
    }

    void formAnswersThatOpenNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << 422 << QByteArray(R"({"message":"Titre trop long."})") << u"Titre trop long."_s;
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Pas maintenant."})") << u"Pas maintenant."_s;
        // The request was accepted, so the usual confirmation is shown, but an id of 0 names no
        // page and nothing is opened.
        QTest::newRow("request 0") << 201 << QByteArray(R"({"success":true,"feature":{"id":0,"title":"T"}})")
                                   << u"Votre demande a été soumise pour approbation."_s;
    }
    void formAnswersThatOpenNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        backend().setFault(u"POST"_s, kFeaturesPath, Fault::raw(status, answer));
        CommunityPageFixture<CommunityFeatureCreateState> f(backend(), prefsPath());
        f.start();
        f.state->setTitle(u"T"_s);
        f.state->setDescription(u"D"_s);
        f.state->submit();
        QTRY_VERIFY(CommunityTestBench::toasts().contains(toast));
        QTRY_VERIFY(!f.state->acting());
        QVERIFY(f.locations.isEmpty());
        // The typed title survives all three answers, so the user can correct it and submit again.
        QCOMPARE(f.state->title(), u"T"_s);
    }

    // ---- the poll proposal form ----

    void pollFormOptions()
    {
        // This form is used without a fixture or a session: the option rules are plain local state
        // and need no backend.
        CommunityPollCreateState state;
        // Both helpers read optionRows() afresh at each call, so they show the rows as they are
        // after the latest change.
        auto placeholders = [&state] {
            QStringList out;
            for (const QVariant& row : state.optionRows())
                out.append(row.toMap().value(u"placeholder"_s).toString());
            return out;
        };
        auto removable = [&state] {
            int count = 0;
            for (const QVariant& row : state.optionRows())
                count += row.toMap().value(u"removable"_s).toBool() ? 1 : 0;
            return count;
        };
        QCOMPARE(placeholders(), QStringList({ u"Options 1"_s, u"Options 2"_s }));
        QCOMPARE(removable(), 0);
        QCOMPARE(state.pollType(), u"single_choice"_s);
        QVERIFY(!state.anonymous());
        // A poll keeps at least two options. With only two left no row is removable, and a direct
        // call changes nothing either.
        state.removeOption(0);
        QCOMPARE(state.optionTexts().size(), 2);
        state.setOptionText(0, u"Oui"_s);
        state.setOptionText(1, u"Non"_s);
        state.addOption();
        // With a third option every row can be removed, the first two included, not just the one
        // that was added.
        QCOMPARE(removable(), 3);
        // The texts are now "Oui", "Non" and empty. Removing index 0 leaves "Non" and empty: the
        // texts move up together, the placeholders are numbered again from 1, and back at two
        // options nothing is removable.
        state.removeOption(0);
        QCOMPARE(state.optionTexts(), QStringList({ u"Non"_s, QString() }));
        QCOMPARE(placeholders(), QStringList({ u"Options 1"_s, u"Options 2"_s }));
        QCOMPARE(removable(), 0);
        state.setPollType(u"multiple_choice"_s);
        QCOMPARE(state.pollType(), u"multiple_choice"_s);
        // An empty type falls back to the single choice, so the form is never without a type.
        state.setPollType(QString());
        QCOMPARE(state.pollType(), u"single_choice"_s);
        QVERIFY(CommunityPollCreateState::webNotice().startsWith(u"La création de sondages se fait sur "_s));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// below, after the class; without it the build fails at link time.
ORVANTIS_TEST_MAIN(TestCommunityFeatures)
#include "tst_community_features.moc"
