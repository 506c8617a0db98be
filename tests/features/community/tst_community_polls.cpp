#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_polls_state.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Both sections of the list use this path; only the filter parameter in the query tells them
// apart.
const QString kPollsPath = u"/api/mobile/community/polls"_s;

// The path of one poll; the vote goes to the same path with /vote added.
QString pollsOne(qint64 id)
{
    return u"/api/mobile/community/polls/%1"_s.arg(id);
}

} // namespace

/** The polls list (sections, cards and bars) and the poll page (selection, vote, results). */
class TestCommunityPolls : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }

private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup() { m_bench.stop(); }

    // ---- shared rules ----

    void pct_data()
    {
        // The text keeps at most one decimal, written with a comma, and drops it for whole
        // numbers. It is not limited to a range, but the bar is: 120 still reads "120" with a full
        // bar of 1.0, and -5 reads "-5" with an empty bar.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        QTest::newRow("whole") << 50.0 << u"50"_s << 0.5;
        QTest::newRow("thirds") << 33.333 << u"33,3"_s << 0.33333;
        QTest::newRow("rounds up") << 66.67 << u"66,7"_s << 0.6667;
        QTest::newRow("zero") << 0.0 << u"0"_s << 0.0;
        QTest::newRow("over the top") << 120.0 << u"120"_s << 1.0;
        QTest::newRow("negative") << -5.0 << u"-5"_s << 0.0;
    }
    void pct()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(double, fraction);
        QCOMPARE(communityPct(value), text);
        // communityBarFraction() takes a share and not a percentage, hence the division. The small
        // tolerance absorbs floating-point error, as 33.333 / 100 need not equal 0.33333 exactly.
        QVERIFY(qAbs(communityBarFraction(value / 100.0) - fraction) < 1e-9);
    }

    void selectionOrder_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<QList<qint64>>("taps");
        QTest::addColumn<QList<qint64>>("selection");
        QTest::newRow("single: the last one alone") << true << QList<qint64> { 1, 2 } << QList<qint64> { 2 };
        QTest::newRow("multiple: a second tap unticks") << false << QList<qint64> { 1, 2, 1 } << QList<qint64> { 2 };
        // Step by step: 1 gives [1], 2 gives [1, 2], 1 unticks to [2], and 1 again goes to the
        // end, [2, 1]. The order is that of the ticks, not of the options.
        QTest::newRow("multiple: the order of the last ticks") << false << QList<qint64> { 1, 2, 1, 1 } << QList<qint64> { 2, 1 };
    }
    void selectionOrder()
    {
        QFETCH(bool, single);
        QFETCH(QList<qint64>, taps);
        QFETCH(QList<qint64>, selection);
        QList<qint64> out;
        // communityPollSelect() keeps no state of its own: it returns the new selection, which has
        // to be passed back in with the next tap.
        for (const qint64 tap : taps)
            out = communityPollSelect(out, tap, single);
        QCOMPARE(out, selection);
    }

    void cardValues()
    {
        // A poll without votes draws no bars although it has an option. Its missing values leave
        // their separators in place, so the meta text starts with " · ".
        const QVariantMap noVotes
            = communityPollCard(communityFromJson<CommunityPoll>(R"({"id":4,"title":"Q","options":[{"id":1,"label":"A","percentage":0}]})"));
        QVERIFY(noVotes.value(u"bars"_s).toList().isEmpty());
        QCOMPARE(noVotes.value(u"meta"_s).toString(), u" · 1 Options · 0 Votes totaux"_s);
        QVERIFY(noVotes.value(u"ends"_s).toString().isEmpty());
        QVERIFY(!noVotes.value(u"expired"_s).toBool());
        // Five options, of which the card shows the first three. The first percentage is a string
        // with a decimal comma, "33,333", and has to be read as a number and shown as "33,3%".
        const QVariantMap five = communityPollCard(communityFromJson<CommunityPoll>(R"({"id":5,"votes_count":9,"is_expired":true,"type":"rating","options":[
            {"id":1,"label":"1","percentage":"33,333"},{"id":2,"label":"2","percentage":50},{"id":3,"label":"3"},{"id":4,"label":"4"},{"id":5,"label":"5"}]})"));
        const QVariantList bars = five.value(u"bars"_s).toList();
        QCOMPARE(bars.size(), 3);
        QCOMPARE(bars.first().toMap().value(u"pct"_s).toString(), u"33,3%"_s);
        QVERIFY(five.value(u"expired"_s).toBool());
        QCOMPARE(five.value(u"typeLabel"_s).toString(), u"Notation"_s);
        const QVariantMap ending = communityPollCard(communityFromJson<CommunityPoll>(R"({"id":6,"ends_at":"2027-03-05T10:00:00Z"})"));
        // Day before month, and no year.
        QCOMPARE(ending.value(u"ends"_s).toString(), u"05/03"_s);
    }

    // ---- the list ----

    void sections()
    {
        CommunityPageFixture<CommunityPollsState> f(backend(), prefsPath());
        f.start();
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        // One request for the active polls and one for the closed ones; loading() ends when both
        // have been dealt with.
        QCOMPARE(backend().requestsTo(u"GET"_s, kPollsPath).size(), 2);
        QCOMPARE(communityTitles(f.state->closedCards()), QStringList({ u"Facturez-vous vos déplacements ?"_s }));
        QCOMPARE(f.state->activeCards().size(), 3);
        // Membership comes from another read than the polls, so it may still be unknown when the
        // cards show.
        QTRY_VERIFY(f.state->member());
    }

    void noPolls()
    {
        // This fault names no query parameter, so both filters get the empty answer. Two empty
        // sections are a valid page without an error block.
        backend().setFault(u"GET"_s, kPollsPath, Fault::raw(200, R"({"polls":[]})"));
        CommunityPageFixture<CommunityPollsState> f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(f.state->activeCards().isEmpty());
        QVERIFY(f.state->closedCards().isEmpty());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        // The third fixture argument picks a user who has not joined; the list still loads for
        // them.
        QVERIFY(!f.state->member());
    }

    void listFailures_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("active fails") << u"active"_s << 500 << u"retry"_s;
        QTest::newRow("closed fails") << u"closed"_s << 500 << u"retry"_s;
        QTest::newRow("not a member") << u"active"_s << 403 << u"join"_s;
    }
    void listFailures()
    {
        QFETCH(QString, failing);
        QFETCH(int, status);
        QFETCH(QString, kind);
        Fault fault = Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } });
        // Lets only one of the two reads fail. The other one succeeds, yet its cards must not show
        // beside the error: the page is complete or it is an error.
        fault.queryKey = u"filter"_s;
        fault.queryValue = failing;
        backend().setFault(u"GET"_s, kPollsPath, fault);
        CommunityPageFixture<CommunityPollsState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), kind);
        QVERIFY(f.state->activeCards().isEmpty() && f.state->closedCards().isEmpty());
        backend().clearFaults();
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        // The retry has to read both sections again, so the closed poll is back even in the rows
        // where only the active read had failed.
        QCOMPARE(f.state->closedCards().size(), 1);
    }

    void listUnauthorized()
    {
        backend().setFault(u"GET"_s, kPollsPath, Fault::unauthorized());
        CommunityPageFixture<CommunityPollsState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(f.state->loading());
    }

    // ---- one poll ----

    void resultsOrChoices_data()
    {
        QTest::addColumn<QString>("poll");
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("single");
        QTest::newRow("open, not voted") << u"1"_s << false << true;
        QTest::newRow("multiple choice") << u"2"_s << false << false;
        QTest::newRow("expired") << u"3"_s << true << true;
        // A poll shows its results when it has expired or when the user has voted; this one is
        // still covered by the vote. A rating does not count as a single choice.
        QTest::newRow("voted rating") << u"4"_s << true << false;
    }
    void resultsOrChoices()
    {
        QFETCH(QString, poll);
        QFETCH(bool, results);
        QFETCH(bool, single);
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath());
        f.state->setRouteId(poll);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->resultsShown(), results);
        QCOMPARE(f.state->singleChoice(), single);
        // Nothing is ticked yet, so voting is impossible for open polls as well as for those that
        // show results.
        QVERIFY(!f.state->canVote());
    }

    void voteShowsTheResults()
    {
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"2"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Wait until the user is known to be a member, because the checks below expect that voting
        // is allowed.
        QTRY_VERIFY(f.state->member());
        // Option 6 is ticked before 4 on purpose: the selection and the option_ids that are sent
        // must keep that order, not sort it.
        f.state->toggle(6);
        f.state->toggle(4);
        QCOMPARE(f.state->selection(), QList<qint64>({ 6, 4 }));
        QVERIFY(f.state->canVote());
        f.state->vote();
        // vote() sets acting() before it returns, which turns canVote() off and makes the second
        // call send nothing.
        QVERIFY(f.state->acting());
        QVERIFY(!f.state->canVote());
        f.state->vote();
        QTRY_VERIFY(!f.state->acting());
        const QList<RecordedRequest> votes = backend().requestsTo(u"POST"_s, pollsOne(2) + u"/vote"_s);
        QCOMPARE(votes.size(), 1);
        QCOMPARE(votes.first().json().value(u"option_ids"_s).toArray(), QJsonArray({ 6, 4 }));
        QVERIFY(f.state->resultsShown());
        QVERIFY(CommunityTestBench::toasts().contains(u"Vote enregistré."_s));
        int chosen = 0;
        for (const QVariant& option : f.state->optionRows())
            chosen += option.toMap().value(u"chosen"_s).toBool() ? 1 : 0;
        // The option rows come from the poll in the answer: both options that were voted for must
        // be marked as chosen.
        QCOMPARE(chosen, 2);
    }

    void voteAnswersThatChangeNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << 422 << QByteArray(R"({"message":"Ce sondage n'accepte qu'une seule réponse."})")
                                 << u"Ce sondage n'accepte qu'une seule réponse."_s;
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Vote impossible."})") << u"Vote impossible."_s;
        // A success that brings no poll: its message is shown, but there are no new results to
        // display, so the page stays as it was.
        QTest::newRow("no poll in the answer") << 200 << QByteArray(R"({"success":true,"message":"Vote enregistré."})") << u"Vote enregistré."_s;
    }
    void voteAnswersThatChangeNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        backend().setFault(u"POST"_s, pollsOne(1) + u"/vote"_s, Fault::raw(status, answer));
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Kept to compare the whole card after the answer, which catches a change in any of its
        // values.
        const QVariantMap before = f.state->pollCard();
        f.state->toggle(2);
        f.state->vote();
        QTRY_VERIFY(!f.state->acting());
        QTRY_VERIFY(CommunityTestBench::toasts().contains(toast));
        QCOMPARE(f.state->pollCard(), before);
        QVERIFY(!f.state->resultsShown());
        // The tick survives the answer and voting is possible again, so the user can try once more
        // without choosing anew.
        QCOMPARE(f.state->selection(), QList<qint64>({ 2 }));
        QVERIFY(f.state->canVote());
    }

    void pollTexts()
    {
        // An answer with a title that looks like markup, and an expired poll without an end date.
        backend().setFault(u"GET"_s, pollsOne(8), Fault::raw(200, R"({"poll":{"id":8,"title":"<i>Q</i>","is_anonymous":true,"is_expired":true,"votes_count":3,
                "options":[{"id":1,"label":"A","percentage":100,"votes_count":3,"is_selected":true}]}})"));
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"8"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap poll = f.state->pollCard();
        // The state hands the title over unchanged, with its tags as plain characters; nothing is
        // stripped or rendered at this level.
        QCOMPARE(poll.value(u"title"_s).toString(), u"<i>Q</i>"_s);
        // Expired without an end date: no end meta at all.
        QVERIFY(!poll.value(u"endsShown"_s).toBool());
        QCOMPARE(poll.value(u"meta"_s).toString(), u" ·  · Votes totaux: 3"_s);
        const QVariantMap row = f.state->optionRows().first().toMap();
        // On the poll page the percentage ends with a space, as the number of votes in brackets is
        // a text of its own beside it.
        QCOMPARE(row.value(u"pct"_s).toString(), u"100% "_s);
        QCOMPARE(row.value(u"votes"_s).toString(), u"(3)"_s);
        QCOMPARE(row.value(u"fraction"_s).toDouble(), 1.0);
        QVERIFY(row.value(u"chosen"_s).toBool());
    }

    void nonMemberTicksButCannotVote()
    {
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath(), 3);
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        f.state->toggle(1);
        // Ticking needs no membership: the choice is kept for a user who has not joined, while
        // member() stays false.
        QCOMPARE(f.state->selection(), QList<qint64>({ 1 }));
        QVERIFY(!f.state->member());
    }

    void pollFailures_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        // Status 0 sets no fault. "abc" is refused by the page itself, "99" by the backend, and
        // both end as notFound.
        QTest::newRow("id not a number") << u"abc"_s << 0 << u"notFound"_s;
        QTest::newRow("unknown poll") << u"99"_s << 0 << u"notFound"_s;
        QTest::newRow("server error") << u"1"_s << 500 << u"retry"_s;
    }
    void pollFailures()
    {
        QFETCH(QString, routeId);
        QFETCH(int, status);
        QFETCH(QString, kind);
        if (status > 0)
            backend().setFault(u"GET"_s, pollsOne(1), Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityPollShowState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // A route id that is not a number must not reach the server at all.
        if (routeId == u"abc"_s)
            QVERIFY(backend().requestsTo(u"GET"_s, u"/api/mobile/community/polls/abc"_s).isEmpty());
        if (status > 0) {
            backend().clearFaults();
            f.state->load();
            QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        }
        // From here every row ends the same way: whatever the page showed before, an unauthorized
        // answer for poll 1 signs the user out. The new route id takes effect with the load() that
        // follows it.
        backend().setFault(u"GET"_s, pollsOne(1), Fault::unauthorized());
        f.state->setRouteId(u"1"_s);
        f.state->load();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }
};

// Starts the tests of the class above; its moc output must come after the class definition, as it
// refers to the members.
ORVANTIS_TEST_MAIN(TestCommunityPolls)
#include "tst_community_polls.moc"
