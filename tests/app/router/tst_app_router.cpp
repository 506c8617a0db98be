/*
 * Drives a real AppRouter over a real AppSession and SplashGate, and watches its location,
 * remembered location, extra data and page key as either of them changes. The tests on the router
 * each build a fixture of their own, while the backend and the network manager are shared by the
 * whole class. A new router stays on "/splash" until the session is decided and the gate is open,
 * so most tests get past that point first, through signIn or signOut, and only then navigate.
 */
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/secure_store.h"
#include "features/auth/auth_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The router object: its navigation, its extra data, and its refresh when the session or the splash gate changes. */
class TestAppRouter : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;

    // The order of the members matters: the store takes the credentials, the session takes the
    // client and the store, and the router takes the session and the gate. Destruction runs the
    // other way, so the router goes before what it refers to.
    struct Fixture {
        FakeCredentialStore credentials;
        SecureStore store { &credentials };
        ApiClient client;
        AppSession session { client, store };
        // The delay is zero, but the gate stays shut until openGate() starts it. Tests can
        // therefore look at the router while it is still held.
        SplashGate gate { nullptr, 0ms };
        AppRouter router { session, gate, nullptr };
        explicit Fixture(QNetworkAccessManager* network, const QString& base)
            : client(network, base)
        {
        }
        // Signed in as the given e-mail address and past the splash.
        void signIn(const QString& email = u"lucas.peeters@orvantis.test"_s)
        {
            // The session is settled before the gate opens, so the router leaves the splash in one
            // move, to the dashboard when nothing is remembered. The e-mail address decides
            // whether the demo account's limits apply.
            await(session.adoptToken(u"tok"_s, QJsonObject { { u"email"_s, email } }));
            openGate();
        }
        void signOut()
        {
            await(session.restore()); // nothing stored: signed out
            openGate();
        }
        void openGate()
        {
            gate.start();
            // Runs the event loop until the gate is ready or the wait times out. A failure returns
            // from this helper only; the calling test is marked failed but carries on.
            QTRY_VERIFY(gate.ready());
        }
    };
    // Reads the backend's address when called, so it may be used only after initTestCase has
    // started the backend.
    std::unique_ptr<Fixture> make() { return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    void gateOpensOnceAfterItsDelay()
    {
        SplashGate gate(nullptr, 30ms);
        QSignalSpy opened(&gate, &SplashGate::readyChanged);
        QVERIFY(!gate.ready());
        // Twice the delay of 30 ms: a gate that counted from its construction would be open by
        // now.
        QTest::qWait(60);
        QVERIFY(!gate.ready()); // the delay runs from start()
        gate.start();
        // The second start must not lead to a second signal. The other 60 ms wait below gives such
        // a signal time to arrive before the count is taken.
        gate.start();
        QVERIFY(!gate.ready());
        QTRY_VERIFY(gate.ready());
        QTest::qWait(60);
        QCOMPARE(opened.size(), 1);
        // Checks the default delay by its value, without waiting for it.
        QCOMPARE(SplashGate().delay(), 1500ms);
    }

    void startsOnTheSplash()
    {
        auto f = make();
        QCOMPARE(f->router.location(), u"/splash"_s);
        QVERIFY(!f->router.pendingLocation());
        QVERIFY(!f->router.shellRoute());
        QCOMPARE(f->router.page().value(u"component"_s).toUrl(), AuthPages::splash().component);
    }

    // Either order of the two notifications: the splash gives way only when both are there.
    void refreshesWhenSessionAndGateChange_data()
    {
        QTest::addColumn<bool>("gateFirst");
        QTest::newRow("gate, then session") << true;
        QTest::newRow("session, then gate") << false;
    }
    // The store is empty, so restore() ends signed out and the way leads to "/login". After the
    // first of the two events the location must still be "/splash", whichever came first.
    void refreshesWhenSessionAndGateChange()
    {
        QFETCH(bool, gateFirst);
        auto f = make();
        if (gateFirst) {
            f->openGate();
            QCOMPARE(f->router.location(), u"/splash"_s);
            await(f->session.restore());
        } else {
            await(f->session.restore());
            QCOMPARE(f->router.location(), u"/splash"_s);
            f->openGate();
        }
        QCOMPARE(f->router.location(), u"/login"_s);
        QVERIFY(!f->router.pendingLocation());
    }

    void remembersWhereTheUserWasGoingThroughRestore()
    {
        auto f = make();
        // Put in before restore(), which looks for the stored token and, with one the backend
        // issued, ends signed in.
        f->credentials.entries.insert(u"orvantis_token"_s, m_backend.issueToken());
        f->router.go(u"/documents/invoices?status=paid"_s);
        QCOMPARE(f->router.location(), u"/splash"_s);
        // The whole location is remembered, query included; otherwise the filter "status=paid"
        // would be lost on the way through the splash.
        QCOMPARE(f->router.pendingLocation(), std::optional<QString>(u"/documents/invoices?status=paid"_s));
        f->openGate();
        QCOMPARE(f->router.location(), u"/splash"_s); // still booting
        await(f->session.restore());
        QCOMPARE(f->session.state(), SessionState::signedIn);
        QCOMPARE(f->router.location(), u"/documents/invoices?status=paid"_s);
        QCOMPARE(f->router.path(), u"/documents/invoices"_s);
        QCOMPARE(f->router.query(), (QVariantMap { { u"status"_s, u"paid"_s } }));
        QVERIFY(!f->router.pendingLocation());
    }

    // The questionnaire registers the user, which signs in, then creates the shop: the sign-in
    // must not take its screen away. Asking for it once signed in still leads to the dashboard.
    void aSignInDuringTheQuestionnaireLeavesItShown()
    {
        auto f = make();
        f->signOut();
        f->router.go(u"/registration/quiz?ref=AMI42"_s);
        QCOMPARE(f->router.location(), u"/registration/quiz?ref=AMI42"_s);
        // The key changes when a page is to be built afresh. An equal key after the sign-in shows
        // that the questionnaire kept its page and not only its address.
        const int key = f->router.property("pageKey").toInt();
        // This sign-in makes the router look at its current location again, which is not the same
        // as a navigation. The refresh leaves the questionnaire in place, whereas the later go()
        // to the same path ends on the dashboard.
        await(f->session.adoptToken(u"tok-quiz"_s, QJsonObject { { u"id"_s, 9 } }));
        QCOMPARE(f->session.state(), SessionState::signedIn);
        QCOMPARE(f->router.location(), u"/registration/quiz?ref=AMI42"_s);
        QCOMPARE(f->router.property("pageKey").toInt(), key);
        f->router.go(u"/dashboard"_s);
        QCOMPARE(f->router.location(), u"/dashboard"_s);
        f->router.go(u"/registration/quiz"_s);
        QCOMPARE(f->router.location(), u"/dashboard"_s);
    }

    void expiryGoesToLoginAndBack()
    {
        auto f = make();
        f->signIn();
        f->router.go(u"/customers/12"_s);
        QCOMPARE(f->router.location(), u"/customers/12"_s);
        // No navigation is asked for here. The change of session alone makes the router judge
        // "/customers/12" again, now signed out, so it is remembered and "/login" shown. The next
        // sign-in goes back the same way and uses up the remembered page.
        await(f->session.expire());
        QCOMPARE(f->router.location(), u"/login"_s);
        QCOMPARE(f->router.pendingLocation(), std::optional<QString>(u"/customers/12"_s));
        await(f->session.adoptToken(u"tok2"_s, QJsonObject { { u"id"_s, 1 } }));
        QCOMPARE(f->router.location(), u"/customers/12"_s);
        QVERIFY(!f->router.pendingLocation());
    }

    // Each navigation replaces the location once, however many redirects it went through; a
    // refresh that leaves the location as it is keeps the page.
    void navigationReplacesOnce()
    {
        auto f = make();
        f->signIn();
        QSignalSpy changed(&f->router, &AppRouter::locationChanged);
        const int key = f->router.pageKey();
        // The router is already on "/dashboard", and "/login" leads back there. It still counts as
        // a navigation: one signal, and a new key for a fresh page.
        f->router.go(u"/login"_s);
        QCOMPARE(f->router.location(), u"/dashboard"_s);
        QCOMPARE(changed.size(), 1);
        QVERIFY(f->router.pageKey() != key);
        // The fragment is cut off: "/contracts#top" is kept as "/contracts".
        f->router.go(u"/contracts#top"_s);
        QCOMPARE(f->router.location(), u"/contracts"_s);
        QCOMPARE(changed.size(), 2);
        const int shown = f->router.pageKey();
        // Adopting another token sets off a refresh. The location comes out the same, so neither
        // the count of 2 nor the key may move, or the user would lose the state of the open page.
        await(f->session.adoptToken(u"tok3"_s, QJsonObject { { u"id"_s, 2 } }));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(f->router.pageKey(), shown);
    }

    void currentRouteDescribesItsPage()
    {
        auto f = make();
        f->signIn();
        f->router.go(u"/contracts?x=1"_s);
        QVERIFY(f->router.shellRoute());
        // A route without a page of its own is titled after its path and has an empty component.
        // The query "x=1" shows up neither in the title nor in the web address.
        QCOMPARE(f->router.title(), u"/contracts"_s);
        QCOMPARE(f->router.webAddress(), QStringLiteral(ORVANTIS_WEB_BASE_URL "/contracts"));
        QVERIFY(f->router.page().value(u"component"_s).toUrl().isEmpty());
        f->router.go(u"/tags?create=1"_s);
        QCOMPARE(f->router.title(), u"Tags"_s);
        // The route turns the query into properties for its page: "create=1" arrives as openCreate
        // set to true.
        QCOMPARE(f->router.page().value(u"properties"_s).toMap(), (QVariantMap { { u"openCreate"_s, true } }));
    }

    void extraDataStaysInMemoryForOneRoute()
    {
        auto f = make();
        f->signOut();
        // The password stands for data that may reach the next page but must never become part of
        // a location, which is remembered and can be shown as text.
        const QVariantMap secret { { u"email"_s, u"lucas.peeters@orvantis.test"_s }, { u"password"_s, u"lucas-orvantis"_s } };
        f->router.go(u"/two-factor-challenge"_s, secret);
        QCOMPARE(f->router.location(), u"/two-factor-challenge"_s);
        QCOMPARE(f->router.extra(), QVariant(secret));
        // The page's properties are made from the extra data, so the challenge page gets the same
        // ones as when it is built from the map directly.
        QCOMPARE(f->router.match().page.properties, AuthPages::twoFactor(secret).properties);
        QVERIFY(!f->router.location().contains(u"lucas-orvantis"_s));

        f->router.go(u"/login"_s);
        QVERIFY(!f->router.extra().isValid());

        // Not a map: dropped.
        f->router.go(u"/register"_s, u"text"_s);
        QVERIFY(!f->router.extra().isValid());

        // A redirected navigation leaves its extra data behind, and remembers only the location.
        f->router.go(u"/customers/12"_s, secret);
        QCOMPARE(f->router.location(), u"/login"_s);
        QVERIFY(!f->router.extra().isValid());
        QCOMPARE(f->router.pendingLocation(), std::optional<QString>(u"/customers/12"_s));
    }

    void demoAccountIsKeptFromItsAccountPages()
    {
        auto f = make();
        // Written in mixed case on purpose: the address has to be recognised as the demo account's
        // all the same.
        f->signIn(u"Demo@Orvantis.test"_s);
        f->router.go(u"/profile/edit?tab=security"_s);
        QCOMPARE(f->router.location(), u"/demo"_s);
        f->router.go(u"/settingsx"_s);
        QCOMPARE(f->router.location(), u"/settingsx"_s);

        // A second fixture has a session and a router of its own, so the demo sign-in above can't
        // affect this account.
        auto other = make();
        other->signIn();
        other->router.go(u"/profile/edit"_s);
        QCOMPARE(other->router.location(), u"/profile/edit"_s);
    }

    void galleryWhileBooting()
    {
        auto f = make();
        // Neither the session nor the gate is settled yet. The gallery opens all the same, and
        // nothing is remembered that could later take its place.
        f->router.go(u"/zv-gallery"_s);
        QCOMPARE(f->router.location(), u"/zv-gallery"_s);
        QVERIFY(!f->router.pendingLocation());
        f->openGate(); // the refresh lets the gallery stay
        QCOMPARE(f->router.location(), u"/zv-gallery"_s);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestAppRouter)
#include "tst_app_router.moc"
