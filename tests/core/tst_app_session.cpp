/*
 * Drives login, token adoption, restore, expiry and logout through HTTP requests to a local
 * backend, then checks that the session state, the user record, the client's token and the stored
 * credential agree. Each test builds its own fixture, while the backend and the network manager
 * are shared by the whole class and the backend is reset before every test. A test that needs a
 * special answer sets a fault on the backend before the call that is to meet it. The session calls
 * are run through await(), so the checks after them see the finished result.
 */
#include "await.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/secure_store.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The session and its token store against the stand-in backend. */
class TestAppSession : public QObject {
    Q_OBJECT

private:
    // Started once and shared, so a fault or a recorded request left by one test would show up in
    // the next without the reset in init().
    StandInBackend m_backend;
    QNetworkAccessManager m_network;

    // The order of the members matters: the store points at the credentials and the session is
    // built from the client and the store. C++ builds members in this order and destroys them in
    // reverse, so the session goes before what it works with.
    struct Fixture {
        FakeCredentialStore credentials;
        SecureStore store { &credentials };
        ApiClient client;
        AppSession session { client, store };
        explicit Fixture(QNetworkAccessManager* network, const QString& base)
            : client(network, base)
        {
            // Wide limits keep a slow machine from causing a time-out by accident. A test that
            // wants a time-out replaces them after make() and before its first request.
            client.setTimeLimits(TestLimits::all(TestLimits::generous));
        }
    };
    // Held through a pointer so that the fixture keeps one address, which the store's pointer to
    // the credentials depends on. It is also freed when a failed check returns early from the
    // test.
    std::unique_ptr<Fixture> make() { return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl()); }

    static QString demoEmail() { return DemoData::userEmail(); }
    static QString demoPassword() { return DemoData::userPassword(); }

private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them all if it fails, so make() can count
    // on a started backend.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Runs before each test, and again before each row of a data-driven one, so request counts
    // start at zero.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loginSignsInAndStoresTheToken()
    {
        auto f = make();
        QSignalSpy changed(&f->session, &AppSession::changed);
        QVERIFY(await(f->session.login(demoEmail(), demoPassword())));
        QCOMPARE(f->session.state(), SessionState::signedIn);
        // The token is an optional, so its presence is checked before the next line dereferences
        // it.
        QVERIFY(f->client.token() && !f->client.token()->isEmpty());
        QCOMPARE(f->credentials.entries.value(u"orvantis_token"_s), *f->client.token());
        QCOMPARE(f->store.memoryToken(), f->client.token());
        QCOMPARE(f->session.user().value(u"email"_s).toString(), demoEmail());
        QVERIFY(!f->session.message());
        // Token, state and record are announced together by a single signal, not one signal for
        // each.
        QCOMPARE(changed.size(), 1);
        const auto sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).first().json();
        QCOMPARE(sent.value(u"email"_s).toString(), demoEmail());
        QCOMPARE(sent.value(u"password"_s).toString(), demoPassword());
    }

    // A failed login is not only an error status: an answer with status 200 and no usable token is
    // refused as well. The server's own message wins over the built-in French texts.
    void loginFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("message");
        QTest::newRow("no token, no message") << 200 << QByteArray(R"({"user":{}})") << 0 << u"Connexion refusée."_s;
        QTest::newRow("no token, message") << 200 << QByteArray(R"({"message":"Compte bloqué"})") << 0 << u"Compte bloqué"_s;
        // A message that is present but empty is taken as it is. Only a missing one brings in
        // "Connexion refusée.", as in the first row.
        QTest::newRow("no token, empty message") << 200 << QByteArray(R"({"message":""})") << 0 << QString();
        QTest::newRow("empty token") << 200 << QByteArray(R"({"token":""})") << 0 << u"Connexion refusée."_s;
        QTest::newRow("422 with message") << 422 << QByteArray(R"({"message":"Identifiants invalides"})") << 0 << u"Identifiants invalides"_s;
        QTest::newRow("500 without message") << 500 << QByteArray() << 0 << u"Erreur serveur (500)"_s;
        // The body holds a valid token, so this row can fail only because the answer comes too
        // late.
        QTest::newRow("time-out") << 200 << QByteArray(R"({"token":"late"})") << TestLimits::beyond() << u"Connexion impossible. Vérifiez votre réseau."_s;
    }
    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delay);
        QFETCH(QString, message);
        m_backend.setFault(u"POST"_s, u"/api/mobile/login"_s, Fault { .status = status, .body = body, .delayMs = delay });
        auto f = make();
        if (delay > 0) // the answer comes after the limit
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        QSignalSpy changed(&f->session, &AppSession::changed);
        QVERIFY(!await(f->session.login(u"a@b.c"_s, u"x"_s)));
        // Comparing with a filled optional also covers the empty-message row: the message must be
        // set, though empty, whereas a successful login leaves it unset.
        QCOMPARE(f->session.message(), std::optional<QString>(message));
        // A failed login leaves the state a new session starts in; it does not turn into
        // signedOut.
        QCOMPARE(f->session.state(), SessionState::booting);
        QVERIFY(!f->client.token());
        QVERIFY(f->credentials.entries.isEmpty());
        // Failure is signalled too, so a listener learns that there is a message to show.
        QCOMPARE(changed.size(), 1);
    }

    // A token alone is enough to sign in. The missing record becomes an empty one, and the display
    // name falls back to a fixed text.
    void loginWithoutUserRecord()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/login"_s, Fault::json(200, QJsonObject { { u"token"_s, u"tok"_s } }));
        auto f = make();
        QVERIFY(await(f->session.login(u"a@b.c"_s, u"x"_s)));
        QVERIFY(f->session.user().isEmpty());
        QCOMPARE(f->session.displayName(), u"Utilisateur"_s);
    }

    // The name is taken from the first and last names, then the e-mail address, then
    // "Utilisateur".
    void displayName_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both names") << QJsonObject { { u"first_name"_s, u"Marie"_s }, { u"last_name"_s, u"Dubois"_s } } << u"Marie Dubois"_s;
        QTest::newRow("last name only") << QJsonObject { { u"last_name"_s, u"Dubois"_s } } << u"Dubois"_s;
        QTest::newRow("e-mail") << QJsonObject { { u"email"_s, u"m@d.be"_s } } << u"m@d.be"_s;
        // The fixed text stands in for a missing address, not for an empty one, so the result here
        // is empty.
        QTest::newRow("empty e-mail") << QJsonObject { { u"email"_s, u""_s } } << QString();
        QTest::newRow("nothing") << QJsonObject {} << u"Utilisateur"_s;
        // A first name of two spaces counts as no name, so the address is used.
        QTest::newRow("blank names") << QJsonObject { { u"first_name"_s, u"  "_s }, { u"email"_s, u"m@d.be"_s } } << u"m@d.be"_s;
    }
    void displayName()
    {
        QFETCH(QJsonObject, user);
        QFETCH(QString, expected);
        auto f = make();
        await(f->session.adoptToken(u"tok"_s, user));
        QCOMPARE(f->session.displayName(), expected);
    }

    void adoptTokenWithRecordAsksNothing()
    {
        auto f = make();
        QSignalSpy changed(&f->session, &AppSession::changed);
        await(f->session.adoptToken(u"tok"_s, QJsonObject { { u"id"_s, 5 } }));
        QCOMPARE(f->session.state(), SessionState::signedIn);
        QCOMPARE(f->client.token(), std::optional<QString>(u"tok"_s));
        QCOMPARE(f->credentials.entries.value(u"orvantis_token"_s), u"tok"_s);
        // A record handed in with the token is used as it is, without asking the backend for it.
        QVERIFY(m_backend.requests().isEmpty());
        QCOMPARE(changed.size(), 1);
    }

    void adoptTokenWithoutRecordFetchesMe()
    {
        // The record is wrapped in "data", so finding id 7 below shows that the wrapper is taken
        // off before the record is kept.
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, Fault::json(200, QJsonObject { { u"data"_s, QJsonObject { { u"id"_s, 7 } } } }));
        auto f = make();
        QSignalSpy changed(&f->session, &AppSession::changed);
        await(f->session.adoptToken(u"tok"_s));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/me"_s).size(), 1);
        QCOMPARE(f->session.user().value(u"id"_s).toInt(), 7);
        // One signal more than when the record is handed in with the token.
        QCOMPARE(changed.size(), 2);
    }

    // The record is a nicety at this point: a 500 for it leaves the user signed in with an empty
    // record.
    void adoptTokenIgnoresAFailedMe()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, Fault::raw(500, QByteArray()));
        auto f = make();
        await(f->session.adoptToken(u"tok"_s));
        QCOMPARE(f->session.state(), SessionState::signedIn);
        QVERIFY(f->session.user().isEmpty());
    }

    void expireForgetsEverything()
    {
        auto f = make();
        QVERIFY(await(f->session.login(demoEmail(), demoPassword())));
        await(f->session.expire());
        QCOMPARE(f->session.state(), SessionState::signedOut);
        QVERIFY(f->session.user().isEmpty());
        QVERIFY(!f->client.token());
        QVERIFY(!f->store.memoryToken());
        QVERIFY(f->credentials.entries.isEmpty());
        // Drops the recorded login request, so that first() below is the probe.
        m_backend.clearRequests();
        m_backend.setFault(u"GET"_s, u"/api/mobile/probe"_s, Fault::json(200, QJsonObject {}));
        await(f->client.get(u"/probe"_s));
        // Looks at what is really sent: the client must stop adding the header, not just report an
        // empty token.
        QVERIFY(!m_backend.requests().first().hasHeader(u"authorization"));
    }

    void logoutTellsTheBackend()
    {
        auto f = make();
        QVERIFY(await(f->session.login(demoEmail(), demoPassword())));
        // Copied before logout() ends the session, so the header check does not depend on what the
        // client still holds.
        const QString token = *f->client.token();
        await(f->session.logout());
        const auto sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/logout"_s);
        QCOMPARE(sent.size(), 1);
        // The request has to leave while the client still has the token; clearing it first would
        // send a logout that names no session.
        QCOMPARE(sent.first().header(u"authorization"), u"Bearer "_s + token);
        QCOMPARE(sent.first().body, QByteArray("{}"));
        QCOMPARE(f->session.state(), SessionState::signedOut);
    }

    void logoutWithoutNetworkStillEndsTheSession()
    {
        // Starting and stopping a second backend gives a port where nothing listens any more,
        // while the shared backend stays up for the other tests.
        StandInBackend closed;
        const quint16 port = closed.start();
        closed.stop();
        Fixture f(&m_network, u"http://127.0.0.1:%1/api/mobile"_s.arg(port));
        // Passing a record keeps adoptToken() from making a request, so logout() is the first call
        // to meet the closed port.
        await(f.session.adoptToken(u"tok"_s, QJsonObject { { u"id"_s, 1 } }));
        await(f.session.logout());
        QCOMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(f.credentials.entries.isEmpty());
    }

    // A stored but empty token is treated like no token: signed out at once, with no request.
    void restoreWithoutToken_data()
    {
        QTest::addColumn<bool>("emptyToken");
        QTest::newRow("none") << false;
        QTest::newRow("empty") << true;
    }
    void restoreWithoutToken()
    {
        QFETCH(bool, emptyToken);
        auto f = make();
        if (emptyToken)
            f->credentials.entries.insert(u"orvantis_token"_s, QString());
        QSignalSpy changed(&f->session, &AppSession::changed);
        await(f->session.restore());
        QCOMPARE(f->session.state(), SessionState::signedOut);
        QVERIFY(m_backend.requests().isEmpty());
        QCOMPARE(changed.size(), 1);
    }

    // Only a 401 gives up the stored token. A 503 or a time-out says nothing about the token, so
    // the user stays signed in without a fresh record.
    void restoreAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("userId"); // the id in the user record afterwards (-1: empty record)
        QTest::addColumn<bool>("tokenKept");
        const int in = int(SessionState::signedIn);
        const int out = int(SessionState::signedOut);
        QTest::newRow("user object") << 200 << QByteArray(R"({"user":{"id":3}})") << 0 << in << 3 << true;
        QTest::newRow("data object") << 200 << QByteArray(R"({"data":{"id":4}})") << 0 << in << 4 << true;
        QTest::newRow("bare record") << 200 << QByteArray(R"({"id":5,"email":"x@y.be"})") << 0 << in << 5 << true;
        QTest::newRow("list answer keeps record") << 200 << QByteArray(R"([{"id":6}])") << 0 << in << -1 << true;
        // A "user" member of the wrong type ends the search: id 8 under "data" is not picked up,
        // and the record stays empty.
        QTest::newRow("user not an object") << 200 << QByteArray(R"({"user":"x","data":{"id":8}})") << 0 << in << -1 << true;
        QTest::newRow("401 signs out") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << 0 << out << -1 << false;
        QTest::newRow("503 stays signed in") << 503 << QByteArray() << 0 << in << -1 << true;
        // The late body carries id 9; the expected -1 shows that it is not applied.
        QTest::newRow("time-out stays signed in") << 200 << QByteArray(R"({"user":{"id":9}})") << TestLimits::beyond() << in << -1 << true;
    }
    void restoreAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delay);
        QFETCH(int, state);
        QFETCH(int, userId);
        QFETCH(bool, tokenKept);
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, Fault { .status = status, .body = body, .delayMs = delay });
        auto f = make();
        if (delay > 0) // the answer comes after the limit
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        // Written straight into the credentials, as if left by an earlier run, so the client has
        // no token until restore() reads it.
        f->credentials.entries.insert(u"orvantis_token"_s, u"stored"_s);
        QSignalSpy changed(&f->session, &AppSession::changed);
        await(f->session.restore());
        QCOMPARE(int(f->session.state()), state);
        // An empty record maps to -1, which keeps it apart from a record without an id, where
        // toInt() gives 0.
        QCOMPARE(f->session.user().isEmpty() ? -1 : f->session.user().value(u"id"_s).toInt(), userId);
        QCOMPARE(f->credentials.entries.contains(u"orvantis_token"_s), tokenKept);
        QCOMPARE(f->client.token().has_value(), tokenKept);
        QCOMPARE(changed.size(), 1);
        // Shows that the stored token reaches the client before the record is requested.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/me"_s).first().header(u"authorization"), u"Bearer stored"_s);
    }

    // Unlike expire(), a 401 during restore() drops the token but leaves the user record in place.
    void restoreAfterShopSwitchKeepsRecordOn401()
    {
        auto f = make();
        QVERIFY(await(f->session.login(demoEmail(), demoPassword())));
        const QJsonObject user = f->session.user();
        // Set after the login, so only the restore meets the 401.
        m_backend.setFault(u"GET"_s, u"/api/mobile/me"_s, Fault::unauthorized());
        await(f->session.restore());
        QCOMPARE(f->session.state(), SessionState::signedOut);
        QCOMPARE(f->session.user(), user);
        QVERIFY(!f->store.memoryToken());
    }

    // No fault is set here, so the backend checks a token it issued and answers with its own
    // record.
    void restoreWithTheRealBackend()
    {
        auto f = make();
        f->credentials.entries.insert(u"orvantis_token"_s, m_backend.issueToken());
        await(f->session.restore());
        QCOMPARE(f->session.state(), SessionState::signedIn);
        QCOMPARE(f->session.user().value(u"email"_s).toString(), demoEmail());
    }
};

// Q_OBJECT is used inside a .cpp file, so the generated moc code has to be included after the
// class.
ORVANTIS_TEST_MAIN_CORE(TestAppSession)
#include "tst_app_session.moc"
