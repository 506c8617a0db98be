#include "auth_state_fixture.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "features/auth/auth_login_state.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Used both to place faults and to pick out recorded requests, so the two refer to the same call.
const QString kLoginPath = u"/api/mobile/login"_s;
// Has to be the key the state itself reads and writes, because the tests prepare and inspect the
// preferences through it.
const QString kRemembered = u"rememberedEmail"_s;
}

/** The sign-in screen's state against the stand-in backend: outcomes, remember-me, the busy guard. */
class TestAuthLoginState : public QObject {
    Q_OBJECT

private:
    // Declared before the network manager and therefore destroyed after it, so the backend
    // outlives the manager's connections.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    // Number of the last preference file handed out. It only grows, so what one test remembers
    // cannot turn up in another.
    int m_prefsFile = 0;

    // A session on the stand-in, a preference file of its own, and the state on a context over both.
    struct Fixture : AuthStateFixture<AuthLoginState> {
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
        }
        // Returns without waiting for the answer, which lets a test look at busy() while the
        // request is still out.
        void signIn(const QString& email, const QString& password)
        {
            state->setEmail(email);
            state->setPassword(password);
            state->submit();
        }
        // Waits for the attempt to end (busy set, then cleared).
        bool settled() { return AuthStateFixture::settled(5000ms); }
    };
    std::unique_ptr<Fixture> make()
    {
        // The counter rises before the name is built, so the first file is prefs1.ini. The files
        // disappear with m_dir and need no cleanup of their own.
        return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl(), m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefsFile)));
    }

    static QString demoEmail() { return DemoData::userEmail(); }
    static QString demoPassword() { return DemoData::userPassword(); }

private Q_SLOTS:
    // When a check fails here Qt Test skips the test functions, so nothing runs against a backend
    // that did not start.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test calls this before each data row as well, so request counts start from zero and a
    // fault from one row does not reach the next.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void correctCredentialsRaiseSuccess()
    {
        auto f = make();
        f->signIn(u"  "_s + demoEmail() + u" "_s, demoPassword());
        // Nothing since submit() has waited for the answer, so the attempt must still be open
        // here.
        QVERIFY(f->state->busy());
        QVERIFY(f->settled());
        // Success leaves through one action and the session state; no text is shown for it.
        QCOMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().at(0).toString(), u"success"_s);
        QVERIFY(f->state->message().isEmpty());
        QVERIFY((f->session.state() == SessionState::signedIn));
        // The e-mail goes out trimmed.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kLoginPath).first().json().value(u"email"_s).toString(), demoEmail());
    }

    // What a refusal shows (or where it leads) for the backend's answers.
    void refusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("fault"); // empty: the stand-in's own answer
        // Read only when a raw answer is installed; the rows with an empty fault or the 0x01
        // marker put 0 here.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // shown under the header
        // True expects one action carrying both credentials, false expects no action at all.
        QTest::addColumn<bool>("twoFactor");

        QTest::newRow("wrong password") << demoEmail() << u"nope"_s << QByteArray() << 0 << u"Ces identifiants ne correspondent pas à nos enregistrements."_s
                                        << false;
        QTest::newRow("second factor asked") << u"lucas.peeters@orvantis.test"_s << u"lucas-orvantis"_s << QByteArray() << 0 << QString() << true;
        // An empty message counts as none and gives way to the fixed text, the same one that
        // missing credentials produce.
        QTest::newRow("empty message falls back") << demoEmail() << u"x"_s << QByteArray(R"({"message":""})") << 422 << u"Identifiants incorrects."_s << false;
        // This row and the two after it carry neither flag nor code, so the wording alone must
        // lead to the second factor, whether the status is 422, 401 or 403. The capitals show that
        // the match does not depend on case.
        QTest::newRow("CODE in capitals") << demoEmail() << u"x"_s << QByteArray(R"({"message":"CODE REQUIS"})") << 422 << QString() << true;
        QTest::newRow("2FA") << demoEmail() << u"x"_s << QByteArray(R"({"message":"Enter your 2FA"})") << 401 << QString() << true;
        QTest::newRow("double authentication") << demoEmail() << u"x"_s << QByteArray(R"({"message":"Double authentification"})") << 403 << QString() << true;
        // The answer's flag or code decides before its words.
        QTest::newRow("flag, 200, neutral words") << demoEmail() << u"x"_s << QByteArray(R"({"two_factor_required":true,"message":"Encore une étape."})") << 200
                                                  << QString() << true;
        // A second name for the flag. It is enough by itself, even with no message to read.
        QTest::newRow("flag, 422, no message") << demoEmail() << u"x"_s << QByteArray(R"({"requires_two_factor":true})") << 422 << QString() << true;
        QTest::newRow("code names the factor") << demoEmail() << u"x"_s << QByteArray(R"({"code":"two_factor_required","message":"Refusé."})") << 403
                                               << QString() << true;
        // "Code" in the message would match by its wording, yet the explicit false wins and the
        // text is shown as an ordinary refusal.
        QTest::newRow("flag false beats the words") << demoEmail() << u"x"_s << QByteArray(R"({"two_factor_required":false,"message":"Code promo expiré"})")
                                                    << 422 << u"Code promo expiré"_s << false;
        // The same rule for the code field: once it names something else, "Double" in the message
        // no longer counts.
        QTest::newRow("other code beats the words") << demoEmail() << u"x"_s << QByteArray(R"({"code":"account_locked","message":"Double compte bloqué"})")
                                                    << 423 << u"Double compte bloqué"_s << false;
        // The single byte 0x01 is a marker for refusals(), not a body to send. It selects a
        // delayed answer combined with short time limits.
        QTest::newRow("network failure") << demoEmail() << u"x"_s << QByteArray("\x01") << 0 << u"Connexion impossible. Vérifiez votre réseau."_s << false;
    }
    void refusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, twoFactor);
        // The delay is meant to outlast the brief limits set on the client below, so the attempt
        // ends as a network failure and the 200 never counts.
        if (fault == "\x01")
            m_backend.setFault(u"POST"_s, kLoginPath, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        else if (!fault.isEmpty())
            m_backend.setFault(u"POST"_s, kLoginPath, Fault::raw(status, fault));
        auto f = make();
        // Has to come after make(), which creates the client, and before signIn(), so that the
        // limits apply to the request.
        if (fault == "\x01") // no answer in time
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f->signIn(email, password);
        // Allows 8 seconds where settled() allows 5, and ends as soon as busy is down.
        QVERIFY(QTest::qWaitFor([&] { return !f->state->busy(); }, 8000));
        QCOMPARE(f->state->message(), message);
        if (twoFactor) {
            QCOMPARE(f->actions.size(), 1);
            QCOMPARE(f->actions.first().at(0).toString(), u"twoFactor"_s);
            // The next step needs the credentials again, so the action must hand on the ones that
            // were typed.
            const QVariantMap data = f->actions.first().at(1).toMap();
            QCOMPARE(data.value(u"email"_s).toString(), email);
            QCOMPARE(data.value(u"password"_s).toString(), password);
        } else {
            QVERIFY(f->actions.isEmpty());
        }
        // Checked for both outcomes: being asked for a second factor does not open the session
        // either.
        QVERIFY(!(f->session.state() == SessionState::signedIn));
    }

    void missingCredentialsSendNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no e-mail") << QString() << u"secret"_s;
        // Blanks alone count as missing, in line with the e-mail being trimmed before it is sent.
        QTest::newRow("blank e-mail") << u"   "_s << u"secret"_s;
        QTest::newRow("no password") << demoEmail() << QString();
    }
    void missingCredentialsSendNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        auto f = make();
        f->signIn(email, password);
        // The refusal is decided within submit() itself, so busy is down and the message is set
        // without any waiting.
        QVERIFY(!f->state->busy());
        QCOMPARE(f->state->message(), u"Identifiants incorrects."_s);
        // A request sent by mistake would reach the backend a moment later, so the event loop runs
        // for 50 ms before the list is checked.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kLoginPath).isEmpty());
    }

    void passwordIsSentAsTyped()
    {
        // A refusal is enough here, since the test reads the request and not the outcome. Unlike
        // the e-mail, the password must keep its outer blanks.
        m_backend.setFault(u"POST"_s, kLoginPath, Fault::raw(422, R"({"message":"non"})"));
        auto f = make();
        f->signIn(demoEmail(), u" pass word "_s);
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kLoginPath).first().json().value(u"password"_s).toString(), u" pass word "_s);
    }

    void messageClearedAtTheNextAttempt()
    {
        // Holding the answer back for 300 ms leaves time to observe an attempt while it is open.
        m_backend.setFault(u"POST"_s, kLoginPath, Fault { .status = 422, .body = R"({"message":"non"})", .delayMs = 300 });
        auto f = make();
        f->signIn(demoEmail(), u"x"_s);
        QVERIFY(f->settled());
        QCOMPARE(f->state->message(), u"non"_s);
        f->state->submit();
        QVERIFY(f->state->busy());
        // The old refusal goes when the new attempt starts, not when its answer arrives.
        QVERIFY(f->state->message().isEmpty());
        // Lets the second attempt end before the fixture is destroyed.
        QVERIFY(f->settled());
    }

    void busyIgnoresASecondSubmit()
    {
        // Keeps the first request open while the two further submits arrive; with an instant
        // answer they could count as new attempts.
        m_backend.setFault(u"POST"_s, kLoginPath, Fault::delay(300));
        auto f = make();
        // Attached before signIn() so that it catches the rise too: the expected 2 signals are one
        // change to true and one back to false.
        QSignalSpy busy(f->state.get(), &AuthLoginState::busyChanged);
        f->signIn(demoEmail(), demoPassword());
        f->state->submit();
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kLoginPath).size(), 1);
        QCOMPARE(f->actions.size(), 1);
        QCOMPARE(busy.size(), 2);
    }

    // Remember-me after an attempt, whatever its outcome: on stores the trimmed e-mail, off removes an earlier one.
    void rememberMe_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored"); // null: the key is gone
        QTest::newRow("on, success") << true << demoPassword() << demoEmail();
        QTest::newRow("on, failure") << true << u"wrong"_s << demoEmail();
        QTest::newRow("off, success") << false << demoPassword() << QString();
        QTest::newRow("off, failure") << false << u"wrong"_s << QString();
    }
    void rememberMe()
    {
        QFETCH(bool, remember);
        QFETCH(QString, password);
        QFETCH(QString, stored);
        auto f = make();
        // An earlier address is there in every row, so a missing key afterwards means a removal
        // and the demo address means an overwrite.
        f->prefs.setString(kRemembered, u"earlier@orvantis.test"_s);
        f->state->setRememberMe(remember);
        f->signIn(u" "_s + demoEmail() + u"  "_s, password);
        QVERIFY(f->settled());
        QCOMPARE(f->prefs.getString(kRemembered).value_or(QString()), stored);
        // Tells a removed key from one stored empty, which the value comparison above cannot do
        // because both read as empty text.
        QCOMPARE(f->prefs.contains(kRemembered), !stored.isNull());
    }

    // Opening the screen: what the e-mail field and remember-me show for what is remembered.
    void restoreRemembered_data()
    {
        QTest::addColumn<QString>("remembered"); // null: no key
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << u"marie@orvantis.test"_s << QString() << u"marie@orvantis.test"_s << true;
        // Text already in the field wins: "j" stays and remember-me stays off although an address
        // is stored.
        QTest::newRow("typed before the read") << u"marie@orvantis.test"_s << u"j"_s << u"j"_s << false;
        QTest::newRow("empty value ignored") << u""_s << QString() << QString() << false;
        QTest::newRow("nothing remembered") << QString() << QString() << QString() << false;
    }
    void restoreRemembered()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, typed);
        QFETCH(QString, email);
        QFETCH(bool, remember);
        auto f = make();
        // A null value leaves the key out and an empty one is written, which keeps those two rows
        // apart.
        if (!remembered.isNull())
            f->prefs.setString(kRemembered, remembered);
        // Cleared first so that "ticked" can only come from the restore.
        f->state->setRememberMe(false);
        // Has to precede the restore, since the "typed before the read" row depends on that order.
        f->state->setEmail(typed);
        f->state->restoreRemembered();
        QCOMPARE(f->state->email(), email);
        QCOMPARE(f->state->rememberMe(), remember);
    }

    void brokenPrefsLeaveTheFormEmpty()
    {
        const QString path = m_dir.filePath(u"broken.ini"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section header and the quoted value are both left open, and the last two bytes are
        // not valid UTF-8.
        file.write("[General\nrememberedEmail=\"a@b.c\n\xff\xfe");
        // Closing flushes the content, so the fixture finds the whole broken file when it opens
        // the same path.
        file.close();
        // Built directly because make() picks a fresh path, while this test has to hand over the
        // file it has just written.
        AuthStateFixture<AuthLoginState> f(&m_network, m_backend.apiBaseUrl(), path);
        // Confirms the premise: without it the test could pass on a file that was read normally
        // and held no address.
        QVERIFY(!f.prefs.isReadable());
        f.state->restoreRemembered();
        QVERIFY(f.state->email().isEmpty());
        QVERIFY(f.state->message().isEmpty());
    }

    void leavingDuringTheRequestChangesNothing()
    {
        m_backend.setFault(u"POST"_s, kLoginPath, Fault::delay(300));
        auto f = make();
        // With remember-me on, a finished attempt would store the address, which gives the missing
        // key at the end its meaning.
        f->state->setRememberMe(true);
        f->signIn(demoEmail(), demoPassword());
        QVERIFY(f->state->busy());
        // Destroys the state while its request is out, as leaving the screen does. The session
        // completes the sign-in without it, but the state's own follow-up work must not happen.
        f->state.reset();
        QVERIFY(QTest::qWaitFor([&] { return (f->session.state() == SessionState::signedIn); }, 5000));
        // Gives a late write time to happen before the key is looked for.
        QTest::qWait(50);
        QVERIFY(!f->prefs.contains(kRemembered));
    }
};

ORVANTIS_TEST_MAIN(TestAuthLoginState)
#include "tst_auth_login_state.moc"
