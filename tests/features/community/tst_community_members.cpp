#include "await.h"
#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_leaderboard_state.h"
#include "features/community/community_looks.h"
#include "features/community/community_membership.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kMembersProfile = u"/api/mobile/community/profile"_s;
const QString kMembersBadges = u"/api/mobile/community/badges"_s;
// Tells the pages who the user is and how far they have come: without it a profile is not
// recognised as the user's own and no level counts as reached.
const QString kMembersStatus = u"/api/mobile/community/status"_s;

// Fills only what the search and the link need; the other fields keep their defaults, which
// badgeCardLooks() uses to see the fallback colours.
CommunityBadge membersBadge(qint64 id, const QString& slug)
{
    CommunityBadge badge;
    badge.id = id;
    badge.slug = slug;
    return badge;
}

} // namespace

/** The member pages: a profile, the profile form, the badges and levels, one badge. */
class TestCommunityMembers : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }

private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    // A QVERIFY that fails in init() makes Qt Test skip the test function, so no test runs against
    // a backend that did not start.
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup() { m_bench.stop(); }

    // ---- profile ----

    void profileOwnAndOther_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<bool>("statusFails");
        QTest::addColumn<bool>("own");
        QTest::newRow("own profile") << u"1"_s << false << true;
        QTest::newRow("another member") << u"3"_s << false << false;
        // The same id as in the first row, but own() stays false: the user's own id is not known,
        // and the profile must still show instead of failing.
        QTest::newRow("own, status unreadable") << u"1"_s << true << false;
    }
    void profileOwnAndOther()
    {
        QFETCH(QString, routeId);
        QFETCH(bool, statusFails);
        QFETCH(bool, own);
        if (statusFails)
            backend().setFault(u"GET"_s, kMembersStatus, Fault::json(500, QJsonObject {}));
        CommunityPageFixture<CommunityProfileState> f(backend(), prefsPath());
        // The id has to be there before start(), because the first load asks for that member.
        f.state->setRouteId(routeId);
        f.start();
        // Read before the event loop turns, so it proves that the page opens in its loading view
        // and not in an empty or failed one.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->own(), own);
        QVERIFY(f.state->identity().value(u"joined"_s).toString().startsWith(u"Membre depuis "_s));
    }

    void profileContents()
    {
        CommunityPageFixture<CommunityProfileState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap identity = f.state->identity();
        QCOMPARE(identity.value(u"name"_s).toString(), u"Sofie Janssens"_s);
        QCOMPARE(identity.value(u"badgesTitle"_s).toString(), u"Badges (5)"_s);
        QCOMPARE(f.state->badgeTiles().size(), 5);
        // The expected text goes through communityDate() as well, so this checks which date the
        // tile carries and not how dates are written.
        QCOMPARE(
            f.state->badgeTiles().first().toMap().value(u"date"_s).toString(), communityDate(QDateTime::fromString(u"2024-05-21T09:00:00Z"_s, Qt::ISODate)));
        QVERIFY(!f.state->topicRows().isEmpty());
        // Only the start of the link is compared: the row must lead to the forum for a topic and
        // to the feed for a post, whatever the id.
        QVERIFY(f.state->topicRows().first().toMap().value(u"path"_s).toString().startsWith(u"/community/forum/topic/"_s));
        QVERIFY(f.state->postRows().first().toMap().value(u"path"_s).toString().startsWith(u"/community/feed/"_s));
    }

    void profileAnswerShapes()
    {
        // A sparse answer: no level name, no badges, no forum topics and a progress with decimals.
        // The page has to show what is there and leave the rest empty, without turning to an
        // error.
        backend().setFault(
            u"GET"_s, kMembersProfile + u"/9"_s, Fault::raw(200, R"({"member":{"id":9,"display_name":"Nora","level":3,"xp_points":12400,"badges":[]},
                "progress":{"progress":42.5},
                "recent_feed_posts":[{"id":4,"content":"brut","content_html":"<p>Un</p><p>Deux &amp;lt; trois</p>"}]})"));
        CommunityPageFixture<CommunityProfileState> f(backend(), prefsPath());
        f.state->setRouteId(u"9"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap identity = f.state->identity();
        // The level has no name here, so the text ends right after its separator.
        QCOMPARE(identity.value(u"levelPill"_s).toString(), u"Lv.3 · "_s);
        QCOMPARE(identity.value(u"badgesTitle"_s).toString(), u"Badges (0)"_s);
        // The text is rounded, 42.5 to "43%", while the bar below keeps the exact share, 42.5 /
        // 100 = 0.425.
        QCOMPARE(identity.value(u"xpRight"_s).toString(), u"43%"_s);
        QCOMPARE(identity.value(u"xpFraction"_s).toDouble(), 0.425);
        QVERIFY(f.state->badgeTiles().isEmpty());
        QVERIFY(f.state->topicRows().isEmpty());
        // Paragraphs become one line; the twice-escaped "<" stays escaped once.
        QCOMPARE(f.state->postRows().first().toMap().value(u"text"_s).toString(), u"Un  Deux &lt; trois"_s);
    }

    void profileFailures_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("id not a number") << u"abc"_s << 0 << u"notFound"_s;
        QTest::newRow("empty id") << QString() << 0 << u"notFound"_s;
        QTest::newRow("unknown member") << u"77"_s << 0 << u"notFound"_s;
        QTest::newRow("server error") << u"3"_s << 500 << u"retry"_s;
        QTest::newRow("not a member") << u"3"_s << 403 << u"join"_s;
    }
    void profileFailures()
    {
        QFETCH(QString, routeId);
        QFETCH(int, status);
        QFETCH(QString, kind);
        // The fault sits on member 3 alone, the id used by the rows that have a status.
        if (status > 0)
            backend().setFault(u"GET"_s, kMembersProfile + u"/3"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityProfileState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // "abc" and the empty id are refused before any request is sent. "77" is a valid number,
        // so the backend has to be asked and its answer gives the same notFound.
        if (status == 0 && routeId != u"77"_s)
            QVERIFY(backend().requestsTo(u"GET"_s, kMembersProfile + u"/"_s + routeId).isEmpty());
        // Once the backend answers again, load() must bring the same page from its error to the
        // profile.
        if (status > 0) {
            backend().clearFaults();
            f.state->load();
            QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        }
    }

    void profileUnauthorized()
    {
        backend().setFault(u"GET"_s, kMembersProfile + u"/3"_s, Fault::unauthorized());
        CommunityPageFixture<CommunityProfileState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // The page stays in its loading view while the session ends; an error block here would
        // offer a retry to someone who is signed out.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
    }

    // ---- profile edit ----

    void editLoadsAndSaves()
    {
        CommunityPageFixture<CommunityProfileEditState> f(backend(), prefsPath());
        // Until the profile is loaded the own id is unknown, so cancelling leads to the community
        // home; after the load it leads to /community/profile/1.
        QCOMPARE(f.state->cancelPath(), u"/community"_s);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->name(), u"Camille Dubois"_s);
        QCOMPARE(f.state->bio(), u"Graphiste indépendante à Namur : identités visuelles et mises en page."_s);
        QCOMPARE(f.state->cancelPath(), u"/community/profile/1"_s);
        // Spaces around the name are cut when it is sent, and a bio of spaces alone becomes an
        // empty text. The bio key is still sent, which lets a member clear it.
        f.state->setName(u"  Camille D.  "_s);
        f.state->setBio(u"   "_s);
        f.state->save();
        // acting() is set inside save() itself. That is what makes the second call below do
        // nothing, so a double press sends one POST.
        QVERIFY(f.state->acting());
        f.state->save();
        QTRY_VERIFY(!f.state->acting());
        const QList<RecordedRequest> posts = backend().requestsTo(u"POST"_s, kMembersProfile);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json(), QJsonObject({ { u"display_name"_s, u"Camille D."_s }, { u"bio"_s, u""_s } }));
        // Only a successful save leaves the form, for the user's own profile; editRefused() checks
        // that a refusal stays.
        QCOMPARE(f.lastLocation(), u"/community/profile/1"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Profil mis à jour avec succès."_s));
    }

    void editNameRequired()
    {
        CommunityPageFixture<CommunityProfileEditState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        // The name counts as missing after trimming, so spaces alone are refused, and save() stops
        // before it sends anything.
        f.state->setName(u"   "_s);
        f.state->save();
        QCOMPARE(f.state->nameError(), u"Ce champ est obligatoire."_s);
        f.state->setName(u"Camille"_s);
        // Typing a valid name does not remove the error by itself: setName() leaves it in place,
        // and no second save has been made here.
        QCOMPARE(f.state->nameError(), u"Ce champ est obligatoire."_s);
        QVERIFY(backend().requestsTo(u"POST"_s, kMembersProfile).isEmpty());
        QVERIFY(!f.state->acting());
    }

    void editRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("error answer") << 422 << QByteArray(R"({"message":"Nom déjà pris."})");
        // A refusal can also come with status 200. The member with id 0 in it must not be taken
        // for the saved profile, or the form would leave for a wrong page.
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"message":"Nom déjà pris.","member":{"id":0}})");
    }
    void editRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        backend().setFault(u"POST"_s, kMembersProfile, Fault::raw(status, body));
        CommunityPageFixture<CommunityProfileEditState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        f.state->setName(u"Cam"_s);
        f.state->save();
        QTRY_VERIFY(!f.state->acting());
        // After a refusal the form stays open and keeps what was typed, so the user can correct it
        // and save again. The server's own message is what the toast shows.
        QVERIFY(f.locations.isEmpty());
        QCOMPARE(f.state->name(), u"Cam"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Nom déjà pris."_s));
    }

    void editLoadFailures()
    {
        // Someone who has not joined has no profile of their own: the join invitation.
        CommunityPageFixture<CommunityProfileEditState> f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), u"join"_s);
        QCOMPARE(f.state->cancelPath(), u"/community"_s);
        // The same page, loaded again, now gets an unauthorized answer: it must sign out instead
        // of repeating the join invitation.
        backend().setFault(u"GET"_s, kMembersProfile, Fault::unauthorized());
        f.state->load();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // ---- badges and levels ----

    void badgesAndLevelsReached()
    {
        // Camille has 1450 XP: level 3 of the ladder.
        CommunityPageFixture<CommunityBadgesState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->badgeCards().size(), 5);
        QList<bool> reached;
        for (const QVariant& level : f.state->levelRows())
            reached.append(level.toMap().value(u"reached"_s).toBool());
        // The ladder has five steps and is reached from the bottom without gaps: levels 1 to 3 are
        // true, 4 and 5 false.
        QCOMPARE(reached, QList<bool>({ true, true, true, false, false }));
        const QVariantMap first = f.state->badgeCards().first().toMap();
        QVERIFY(first.value(u"earned"_s).toBool());
        QCOMPARE(first.value(u"xp"_s).toString(), u"+50 XP"_s);
        QCOMPARE(first.value(u"path"_s).toString(), u"/community/badges/premiere-publication"_s);
    }

    void badgesWithoutStatus()
    {
        // Only the status fails. The badges are still worth showing, so there is no error block,
        // and every level falls back to not reached.
        backend().setFault(u"GET"_s, kMembersStatus, Fault::json(500, QJsonObject {}));
        CommunityPageFixture<CommunityBadgesState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        for (const QVariant& level : f.state->levelRows())
            QVERIFY(!level.toMap().value(u"reached"_s).toBool());
    }

    void badgeCardLooks()
    {
        // The slug holds a space and a slash on purpose. Both must be percent-encoded in the path;
        // a bare slash would split the slug into two segments and the route would not match.
        CommunityBadge bare = membersBadge(4, u"a b/c"_s);
        bare.xpReward = 0;
        const QVariantMap light = communityBadgeCard(bare);
        // A reward of 0 gives an empty text, so the card does not say "+0 XP".
        QVERIFY(light.value(u"xp"_s).toString().isEmpty());
        QCOMPARE(light.value(u"iconColor"_s).value<QColor>().rgba(), 0xFF374151);
        QCOMPARE(light.value(u"tileColor"_s).value<QColor>().rgba(), 0xFFF3F4F6);
        QCOMPARE(light.value(u"path"_s).toString(), u"/community/badges/a%20b%2Fc"_s);
        bare.iconColor = u"#DB2777"_s;
        const QVariantMap coloured = communityBadgeCard(bare);
        // On a dark theme the tile takes the icon colour at 18% opacity instead of the light tile
        // colour.
        const QColor dark = CommunityLooks::tile(coloured.value(u"iconColor"_s).value<QColor>(), coloured.value(u"tileColor"_s).value<QColor>(), 0.18, true);
        // rgb() leaves the opacity out, so the colour is compared here and the opacity on the next
        // line. That one is rounded, because QColor stores alpha as an integer and 0.18 does not
        // come back exactly.
        QCOMPARE(dark.rgb(), QColor::fromRgb(0xDB2777).rgb());
        QCOMPARE(qRound(dark.alphaF() * 100), 18);
    }

    void findBadge_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<qint64>("found");
        QTest::newRow("by slug") << u"entraide"_s << qint64(2);
        QTest::newRow("by id") << u"3"_s << qint64(3);
        // "5" is the slug of badge 1 and also the id of the last badge. The slug match comes first
        // in the list and wins.
        QTest::newRow("slug before a later id") << u"5"_s << qint64(1);
        QTest::newRow("nothing") << u"absent"_s << qint64(0);
    }
    void findBadge()
    {
        QFETCH(QString, slug);
        QFETCH(qint64, found);
        const QList<CommunityBadge> badges { membersBadge(1, u"5"_s), membersBadge(2, u"entraide"_s), membersBadge(3, u"x"_s), membersBadge(5, u"y"_s) };
        const std::optional<CommunityBadge> badge = communityFindBadge(badges, slug);
        // No real badge in the list has id 0, so 0 can stand for "nothing found" in the data rows.
        QCOMPARE(badge ? badge->id : 0, found);
    }

    void badgePage_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("name");
        QTest::newRow("by slug") << u"entraide"_s << u"Entraide"_s;
        QTest::newRow("by id") << u"2"_s << u"Entraide"_s;
    }
    void badgePage()
    {
        QFETCH(QString, slug);
        QFETCH(QString, name);
        CommunityPageFixture<CommunityBadgeShowState> f(backend(), prefsPath());
        f.state->setRouteId(slug);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->badgeCard().value(u"name"_s).toString(), name);
        // The web path is built from the badge that was found, not from the route: the route "2"
        // also gives the slug "entraide".
        QCOMPARE(f.state->webPath(), u"/community/badges/entraide"_s);
    }

    void badgeFailures_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("unknown slug") << u"inconnu"_s << 0 << u"notFound"_s;
        QTest::newRow("server error") << u"entraide"_s << 500 << u"retry"_s;
        QTest::newRow("not a member") << u"entraide"_s << 403 << u"join"_s;
    }
    void badgeFailures()
    {
        QFETCH(QString, slug);
        QFETCH(int, status);
        QFETCH(QString, kind);
        // The fault is set on the whole badge list, since the page for one badge reads that list
        // and searches it.
        if (status > 0)
            backend().setFault(u"GET"_s, kMembersBadges, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityBadgeShowState> f(backend(), prefsPath());
        f.state->setRouteId(slug);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // The list page runs against the same backend. An unknown slug is a failure of the single
        // page only, while a failing read of the badges shows an error on both.
        CommunityPageFixture<CommunityBadgesState> list(backend(), prefsPath());
        list.start();
        QTRY_VERIFY(!list.state->loading());
        QCOMPARE(communityErrorBlock(*list.state).isEmpty(), status == 0);
    }

    /** The page can leave before the badges answer: the late answer finds no page and touches none. */
    void badgePageLeftBeforeTheAnswer()
    {
        backend().setFault(u"GET"_s, kMembersBadges, Fault::delay(100));
        auto left = std::make_unique<CommunityPageFixture<CommunityBadgeShowState>>(backend(), prefsPath());
        left->state->setRouteId(u"entraide"_s);
        left->start();
        // Leaving before the request is out would test nothing, so wait until the backend has
        // recorded it.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kMembersBadges).size(), 1);
        // Destroys only the page state. The rest of the fixture lives on until the end of the
        // test, so the answer still has somewhere to arrive.
        left->state.reset();
        // The delay applies to this second page too. Its request was sent later, so the answer to
        // the page that left is due before this one has finished loading.
        CommunityPageFixture<CommunityBadgeShowState> shown(backend(), prefsPath());
        shown.state->setRouteId(u"entraide"_s);
        shown.start();
        QTRY_VERIFY(!shown.state->loading());
        QCOMPARE(shown.state->badgeCard().value(u"name"_s).toString(), u"Entraide"_s);
    }

    void badgesUnauthorized()
    {
        backend().setFault(u"GET"_s, kMembersBadges, Fault::unauthorized());
        CommunityPageFixture<CommunityBadgeShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"entraide"_s);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // As on the profile page, the sign-out replaces any error: the badge page just keeps
        // loading.
        QVERIFY(f.state->loading());
    }
};

// Builds the test program around the class; the moc output for its Q_OBJECT is included right
// after.
ORVANTIS_TEST_MAIN(TestCommunityMembers)
#include "tst_community_members.moc"
