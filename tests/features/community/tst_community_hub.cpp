#include "await.h"
#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_hub_page.h"
#include "features/community/community_membership.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// These paths serve both to install faults and to count requests. They must match what the page
// really asks for, or a fault would go unused and a count would stay at 0.
const QString kCommunityHubStatus = u"/api/mobile/community/status"_s;
const QString kCommunityHubPath = u"/api/mobile/community/hub"_s;
const QString kCommunityHubJoin = u"/api/mobile/community/join"_s;

/** The hub's state on the stand-in, signed in as the given user (1 is a member, 3 has not joined). */
struct CommunityHubFixture : CommunityPageFixture<CommunityHubPageState> {
    using CommunityPageFixture::CommunityPageFixture;
    // True once loading ends, whether it succeeded or failed, so tests check the view afterwards.
    // It dereferences state and must not be called after state.reset().
    [[nodiscard]] bool settled() const { return !state->loading(); }
};

} // namespace

/** The community hub: the member's hub, the join invitation and the join, the switched-off community, failures. */
class TestCommunityHub : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Shared by all tests of the run, so separation between fixtures comes from the file names,
    // not from the directory.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // Each call names a new file, prefs1.ini, then prefs2.ini and so on, so no fixture starts from
    // preferences an earlier one wrote.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // Call it before the fixture starts, because the page reads the status while loading.
    void switchCommunity(bool enabled)
    {
        // The whole object is read, changed in one key and written back, so the other community
        // settings keep their values.
        QJsonObject settings = backend().data().value(u"community_settings"_s).toObject();
        settings.insert(u"community_enabled"_s, enabled);
        backend().data().setValue(u"community_settings"_s, settings);
    }
    // Returns the messages as a list in model order. Comparing the whole list also catches an
    // unexpected second toast.
    static QStringList toastTexts()
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            out.append(entry.message);
        return out;
    }

private Q_SLOTS:
    // The host is a member of the test object and stays attached for the whole run;
    // cleanupTestCase() detaches it while it still exists.
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        // The ids are collected first so that dismiss() is not called while the entry list is
        // being iterated.
        QList<int> ids;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            ids.append(entry.id);
        for (int id : ids)
            ZvToasts::instance()->dismiss(id);
    }
    // The fixtures are locals of the test functions, so they are destroyed before the backend they
    // talk to.
    void cleanup() { m_backend.reset(); }

    void memberSeesTheHub()
    {
        CommunityHubFixture f(backend(), prefsPath());
        // Another page cached the status already: the hub still asks afresh.
        QVERIFY(await(CommunityMembership::of(f.context).load()).isMember);
        f.start();
        // Checked before the event loop runs again, so no answer can have arrived yet.
        QCOMPARE(communityHubShows(*f.state), u"loading"_s);
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"hub"_s);
        // One request comes from the membership load above, the other from the page itself.
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunityHubStatus).size(), 2);
        QCOMPARE(f.state->welcomeTitle(), u"Bienvenue, Camille Dubois !"_s);
        QVERIFY(f.state->levelLine().startsWith(u"Niveau 3 · "_s));
        QVERIFY(!f.state->topics().isEmpty());
        QVERIFY(f.state->topics().first().toMap().value(u"path"_s).toString().startsWith(u"/community/forum/topic/"_s));
        QCOMPARE(f.state->badges().size(), 3);
        const QVariantList contributors = f.state->contributors();
        // Guards the at(i) calls below, which need four entries.
        QVERIFY(contributors.size() >= 4);
        const QList<QRgb> expected { 0xFFF59E0B, 0xFF9CA3AF, 0xFFF97316, 0xFFD1D5DB };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(contributors.at(i).toMap().value(u"positionColor"_s).value<QColor>().rgba(), expected.at(i));
    }

    void hubRows()
    {
        backend().setFault(u"GET"_s, kCommunityHubPath,
            Fault::raw(200,
                R"({"member":{"id":1,"display_name":"Camille","level":2},"progress":{"progress":50},
                "latest_topics":[{"id":5,"title":"<b>Acompte</b>","created_at":null}],
                "latest_feed_posts":[{"id":8,"content":"x","content_html":"<p>Un</p><p>Deux</p>","author":{"id":2,"display_name":"Nora"}}],
                "upcoming_events":[{"id":3,"title":"Salon","is_online":true,"location":"Namur"},{"id":4,"title":"Atelier"}],
                "stats":{"members_count":1234}})"));
        CommunityHubFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"hub"_s);
        // Backend texts stay as typed; the view shows them as plain text.
        const QVariantMap topic = f.state->topics().first().toMap();
        QCOMPARE(topic.value(u"title"_s).toString(), u"<b>Acompte</b>"_s);
        // Three empty parts joined by " · " leave just the two separators, with two spaces between
        // the dots.
        QCOMPARE(topic.value(u"subtitle"_s).toString(), u" ·  · "_s);
        // The text comes from content_html, not from content "x". The two tags between the words
        // become two spaces, and none remain at the ends.
        QCOMPARE(f.state->posts().first().toMap().value(u"text"_s).toString(), u"Un  Deux"_s);
        // is_online wins over the given location "Namur"; the second event has neither and shows a
        // dash.
        QCOMPARE(f.state->events().at(0).toMap().value(u"place"_s).toString(), u"En ligne"_s);
        QCOMPARE(f.state->events().at(1).toMap().value(u"place"_s).toString(), u"-"_s);
        QCOMPARE(f.state->events().at(1).toMap().value(u"start"_s).toString(), u"-"_s);
        // Lists absent from the answer come out empty and do not turn the load into an error.
        QVERIFY(f.state->features().isEmpty());
        QVERIFY(f.state->contributors().isEmpty());
        QVERIFY(f.state->badges().isEmpty());
        // The value must convert to a number: a grouped text such as "1 234" would give 0 here.
        QCOMPARE(f.state->counters().first().toMap().value(u"value"_s).toLongLong(), 1234);
    }

    void statusDecidesTheView_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("view");
        QTest::newRow("non-member, community on") << qint64(3) << true << u"join"_s;
        QTest::newRow("non-member, community off") << qint64(3) << false << u"disabled"_s;
        // Membership outranks the switch: a member keeps the hub even with the community off.
        QTest::newRow("member, community off") << qint64(1) << false << u"hub"_s;
    }
    void statusDecidesTheView()
    {
        QFETCH(qint64, user);
        QFETCH(bool, enabled);
        QFETCH(QString, view);
        switchCommunity(enabled);
        CommunityHubFixture f(backend(), prefsPath(), user);
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), view);
        // The hub is requested only after the status reports a member, so user 3 causes no hub
        // request at all.
        QCOMPARE(backend().requestsTo(u"GET"_s, kCommunityHubPath).size(), user == 1 ? 1 : 0);
    }

    void statusWithoutTheFlagIsOff()
    {
        // With no enabled flag in the answer, a non-member gets the switched-off view, not the
        // invitation.
        backend().setFault(u"GET"_s, kCommunityHubStatus, Fault::raw(200, R"({"is_member":false})"));
        CommunityHubFixture f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"disabled"_s);
    }

    void joinShowsTheHub()
    {
        CommunityHubFixture f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"join"_s);
        f.state->join();
        // acting() is already true when join() returns, before any answer can be processed.
        QVERIFY(f.state->acting());
        QTRY_COMPARE(communityHubShows(*f.state), u"hub"_s);
        QVERIFY(!f.state->acting());
        QCOMPARE(toastTexts(), QStringList { u"Bienvenue dans la communauté Orvantis !"_s });
        // The join also updates the membership shared through the context, so other users of it
        // see the change.
        QVERIFY(CommunityMembership::of(f.context).cached()->isMember);
        QCOMPARE(backend().requestsTo(u"POST"_s, kCommunityHubJoin).size(), 1);
    }

    // A join that fails shows one error toast (the backend's message, else the community's) and keeps the invitation;
    // a 401 shows nothing and ends the session.
    void joinRefused_data()
    {
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("signedIn");
        const QString fallback = u"Une erreur est survenue. Réessayez."_s;
        QTest::newRow("error answer") << Fault::raw(500, R"({"message":"Inscriptions fermées."})") << QStringList { u"Inscriptions fermées."_s } << true;
        QTest::newRow("422 shows its message") << Fault::raw(422, R"({"message":"Refusé."})") << QStringList { u"Refusé."_s } << true;
        // HTTP 200 alone does not count as joined; success false in the body makes it a refusal.
        QTest::newRow("200 with success false") << Fault::raw(200, R"({"success":false,"message":"Déjà membre."})") << QStringList { u"Déjà membre."_s }
                                                << true;
        QTest::newRow("success false without message") << Fault::raw(200, R"({"success":false})") << QStringList { fallback } << true;
        QTest::newRow("no answer") << Fault::drop() << QStringList { fallback } << true;
        QTest::newRow("401 ends the session quietly") << Fault::unauthorized() << QStringList() << false;
    }
    void joinRefused()
    {
        QFETCH(Fault, answer);
        QFETCH(QStringList, toasts);
        QFETCH(bool, signedIn);
        CommunityHubFixture f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(f.settled());
        backend().setFault(u"POST"_s, kCommunityHubJoin, answer);
        f.state->join();
        QVERIFY(f.state->acting());
        QTRY_VERIFY(!f.state->acting());
        QCOMPARE(toastTexts(), toasts);
        // Retried, since the session may end slightly after acting() has gone back to false.
        QTRY_COMPARE(f.session.state() == SessionState::signedIn, signedIn);
        if (signedIn)
            QCOMPARE(communityHubShows(*f.state), u"join"_s);
        // No member 0 cached as joined.
        QVERIFY(!CommunityMembership::of(f.context).cached() || !CommunityMembership::of(f.context).cached()->isMember);
    }

    // A join whose answer comes after its page has gone is kept, without a toast; a failure then shows nothing.
    void joinKeptAfterThePageLeft_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("joined") << true;
        QTest::newRow("refused") << false;
    }
    void joinKeptAfterThePageLeft()
    {
        QFETCH(bool, succeeds);
        CommunityHubFixture f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(f.settled());
        Fault answer = succeeds ? Fault::delay(300) : Fault::raw(500, R"({"message":"Inscriptions fermées."})");
        // Both outcomes are held back for 300 ms, which leaves time to destroy the page state
        // while the join is still unanswered.
        answer.delayMs = 300;
        backend().setFault(u"POST"_s, kCommunityHubJoin, answer);
        f.state->join();
        // The request must have reached the backend before the state goes, otherwise the late
        // answer would not be what is tested.
        QTRY_COMPARE(backend().requestsTo(u"POST"_s, kCommunityHubJoin).size(), 1);
        f.state.reset();
        // Success can be awaited through the cached membership. A refusal leaves nothing to wait
        // for, so the toast list is watched for 600 ms, twice the answer's delay.
        if (succeeds)
            QTRY_VERIFY(CommunityMembership::of(f.context).cached()->isMember);
        else
            QVERIFY(!QTest::qWaitFor([&] { return !toastTexts().isEmpty(); }, 600));
        QVERIFY(toastTexts().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("hub fails") << kCommunityHubPath << 500 << u"retry"_s << u"Service indisponible."_s;
        QTest::newRow("status fails") << kCommunityHubStatus << 503 << u"retry"_s << u"Service indisponible."_s;
        // The status says member but the hub refuses, so the view is still "error" and only its
        // block offers to join.
        QTest::newRow("403 offers to join") << kCommunityHubPath << 403 << u"join"_s << u"Service indisponible."_s;
        QTest::newRow("404 not found") << kCommunityHubPath << 404 << u"notFound"_s << u"Service indisponible."_s;
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, path, Fault::json(status, QJsonObject { { u"message"_s, u"Service indisponible."_s } }));
        CommunityHubFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        QCOMPARE(f.state->error(), message);
        // A failed load is shown in the page itself, unlike a failed join, which raises a toast.
        QVERIFY(toastTexts().isEmpty());
        // The retry loads again.
        backend().clearFaults();
        f.state->load();
        QTRY_COMPARE(communityHubShows(*f.state), u"hub"_s);
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }

    void unreadableAnswerIsAnError()
    {
        // A 200 whose body is not JSON must lead to the error view, not to an empty hub.
        backend().setFault(u"GET"_s, kCommunityHubPath, Fault::raw(200, "<html>"));
        CommunityHubFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.settled());
        QCOMPARE(communityHubShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), u"retry"_s);
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"GET"_s, kCommunityHubPath, Fault::unauthorized());
        CommunityHubFixture f(backend(), prefsPath());
        f.start();
        // Waits on the session instead of settled(), because the view stays at "loading" after a
        // 401 and shows no error.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QCOMPARE(communityHubShows(*f.state), u"loading"_s);
    }

    void unauthorizedAfterThePageLeft()
    {
        Fault slow401 = Fault::unauthorized();
        // The delay lets the page state be destroyed before the 401 arrives; the session must
        // still end without it.
        slow401.delayMs = 300;
        backend().setFault(u"GET"_s, kCommunityHubStatus, slow401);
        CommunityHubFixture f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kCommunityHubStatus).size(), 1);
        f.state.reset();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }
};

// The .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
ORVANTIS_TEST_MAIN(TestCommunityHub)
#include "tst_community_hub.moc"
