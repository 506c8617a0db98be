/*
 * Runs the account activation state against a local HTTP backend and checks what it sends, what it
 * shows and when it lets the user go on. The backend lives for the whole class, so its faults,
 * recorded requests and activation settings are reset before each test. A test that talks to it
 * builds its own fixture, sends the SMS first and then checks a code, because the phone number is
 * set by the sending step. Replies and delays arrive through the event loop, so results are polled
 * rather than read straight after a call.
 */
#include "auth_state_fixture.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_phone.h"
#include "features/auth/auth_verify_email_state.h"
#include "features/auth/auth_web.h"
#include "last_toast.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VerifyTests {
// Used both to plant faults and to look up recorded requests. A path that differs from the one the
// state calls would let emptyPhoneSendsNothing pass without testing anything.
const QString kSms = u"/api/mobile/activation/sms"_s;
const QString kVerify = u"/api/mobile/activation/verify"_s;
// The first demo user's number, as typed in Belgium.
const QString kTyped = u" 0475 12 34 56 "_s;
// What kTyped becomes for a Belgian account: the blanks go, the leading 0 goes and +32 takes its
// place, so 0475123456 gives +32475123456.
const QString kSent = u"+32475123456"_s;
// The code the backend accepts. Its six digits matter too: acceptedCodeSignsInThenGoesOn cuts it
// to five to show that verify() then does nothing.
const QString kCode = u"482913"_s;
}

/** The account activation state against the stand-in backend: the SMS, its wait, the code check and the ways out. */
class TestAuthVerifyEmailState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    // The toast singleton is given this object's address, so cleanupTestCase detaches it while the
    // object still exists.
    QObject m_toastHost;

    struct Fixture : AuthStateFixture<AuthVerifyEmailState> {
        // Can be bound here because the base class, which holds the state, is constructed before
        // this member.
        QSignalSpy clears { state.get(), &AuthVerifyEmailState::clearDigits };
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
            // The first delay is one countdown tick, so 60 counts last about 1.2 s. The other two
            // stay under the 250 ms that leavingCancelsTheWayOn waits; raising them means raising
            // that wait too.
            state->setDelays(20ms, 150ms, 100ms);
        }
        // True only if the request ended within 6 s and a code went out. The wait relies on
        // sendSms() setting sending() before it returns, otherwise the condition would hold at
        // once.
        bool sent()
        {
            state->setPhone(VerifyTests::kTyped);
            state->sendSms();
            return QTest::qWaitFor([this] { return !state->sending(); }, 6000) && state->codeSent();
        }
        // True means that the check has ended, not that the code was accepted: refusedCodes
        // expects true as well. Callers read codeAccepted() or codeError() for the outcome.
        bool verified(const QString& code)
        {
            state->setCode(code);
            state->verify();
            return QTest::qWaitFor([this] { return !state->verifying(); }, 6000);
        }
    };
    std::unique_ptr<Fixture> make() { return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // QtTest runs this before each test function and each data row, so changes such as the wait of
    // 0 or the lifetime of -1 do not reach the next one.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // The tests send to the same number, and a send within the wait is refused. Forgetting the
        // earlier sends lets each test start with an accepted one.
        m_backend.data().setValue(u"activation_sends"_s, QJsonObject());
        m_backend.data().setValue(u"activation_resend_wait_seconds"_s, 60);
        m_backend.data().setValue(u"activation_code_lifetime_seconds"_s, 600);
    }

    // The number sent for what is typed, in the country of the account.
    void phoneToUse_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // null: none
        QTest::newRow("Belgian, leading 0 and blanks") << u"BE"_s << u" 0475 12 34 56 "_s << u"+32475123456"_s;
        QTest::newRow("French account") << u"FR"_s << u"06 12 34 56 78"_s << u"+33612345678"_s;
        // 00 opens an international number, so 0032 is read as +32 and the Dutch account's own
        // prefix is not added.
        QTest::newRow("Dutch account, 00 prefix of another country") << u"NL"_s << u"0032 475 12 34 56"_s << u"+32475123456"_s;
        // The 0 in brackets is dropped although it follows the country prefix: +32 (0)475 becomes
        // +32475.
        QTest::newRow("international with a stray 0") << u"BE"_s << u"+32 (0)475 12 34 56"_s << u"+32475123456"_s;
        QTest::newRow("blank") << u"BE"_s << u"   "_s << QString();
    }
    void phoneToUse()
    {
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        AuthVerifyEmailState state;
        state.setCountryCode(country);
        state.setPhone(typed);
        // A null and an empty QString compare equal, so this line alone would accept an optional
        // holding an empty string. The has_value() check below tells the two apart.
        QCOMPARE(state.phoneToUse().value_or(QString()), sent);
        QCOMPARE(state.phoneToUse().has_value(), !sent.isNull());
    }

    // The account's own country is the one numbers are read in.
    void countryComesFromTheAccount()
    {
        auto f = make();
        QSignalSpy country(f->state.get(), &AuthVerifyEmailState::countryCodeChanged);
        // Country 75 of the demo data is France.
        f->session.adoptToken(m_backend.issueToken(1), QJsonObject { { u"id"_s, 1 }, { u"country_id"_s, 75 } });
        // The adopted user carries only the numeric country_id. The two-letter code appears some
        // time after load(), hence the retry.
        f->state->load();
        QTRY_COMPARE(f->state->countryCode(), u"FR"_s);
    }

    void emptyPhoneSendsNothing()
    {
        auto f = make();
        f->state->setPhone(u"  "_s);
        f->state->sendSms();
        QCOMPARE(f->state->error(), u"Numéro de mobile invalide."_s);
        // Gives a request sent by mistake the time to reach the backend before the count is taken.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, VerifyTests::kSms).isEmpty());
    }

    void sendThenWaitThenResend()
    {
        auto f = make();
        QVERIFY(f->sent());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, VerifyTests::kSms).first().json(), (QJsonObject { { u"phone"_s, VerifyTests::kSent } }));
        QCOMPARE(f->state->infoMessage(), u"Code envoyé !"_s);
        // A range, because ticks of 20 ms may already have passed since the count started at 60.
        QVERIFY(f->state->secondsLeft() > 0 && f->state->secondsLeft() <= 60);
        // The countdown runs down to 0 (20 ms a tick here).
        QTRY_COMPARE_WITH_TIMEOUT(f->state->secondsLeft(), 0, 5000);
        // Asked again before the backend's wait is over: its message, and the wait it gives.
        f->state->sendSms();
        QTRY_VERIFY(!f->state->sending());
        QVERIFY2(f->state->error().startsWith(u"Veuillez patienter"_s), qPrintable(f->state->error()));
        QVERIFY(f->state->infoMessage().isEmpty());
        QVERIFY(f->state->secondsLeft() > 0);
        // A refused resend does not take back the first code, so the user can still enter it.
        QVERIFY(f->state->codeSent());
        // Once the backend's wait is over, a new code goes out and the count restarts at 60.
        m_backend.data().setValue(u"activation_resend_wait_seconds"_s, 0);
        QTRY_COMPARE_WITH_TIMEOUT(f->state->secondsLeft(), 0, 5000);
        // Records each change, since a later read of secondsLeft() could already see 59. If
        // nothing was recorded, value(0) gives 0 and the comparison fails.
        QList<int> seconds;
        connect(f->state.get(), &AuthVerifyEmailState::secondsLeftChanged, this, [&] { seconds.append(f->state->secondsLeft()); });
        f->state->sendSms();
        QTRY_COMPARE(f->state->infoMessage(), u"Code envoyé !"_s);
        QVERIFY(f->state->error().isEmpty());
        QCOMPARE(seconds.value(0), 60);
        // Accepted, refused, accepted: the early second request also reached the backend, so the
        // state does not block it itself.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, VerifyTests::kSms).size(), 3);
    }

    // Failures of the send: what is shown.
    void sendFailures_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused, its message") << QByteArray(R"({"success":false,"message":"Numéro refusé."})") << 200 << u"Numéro refusé."_s;
        QTest::newRow("refused, no message") << QByteArray(R"({"success":false})") << 200 << u"Erreur lors de l'envoi."_s;
        QTest::newRow("field error") << QByteArray(R"({"message":"Le champ téléphone est invalide."})") << 422 << u"Le champ téléphone est invalide."_s;
        // The single byte 1 is a marker, not a body: sendFailures then plants an answer slower
        // than the client's time limit. The status 0 is not read in that case.
        QTest::newRow("network failure") << QByteArray("\x01") << 0 << u"Erreur réseau. Le code n'a pas pu être envoyé."_s;
    }
    void sendFailures()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (fault == "\x01")
            m_backend.setFault(u"POST"_s, VerifyTests::kSms, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        else
            m_backend.setFault(u"POST"_s, VerifyTests::kSms, Fault::raw(status, fault));
        auto f = make();
        if (fault == "\x01") // no answer in time
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        QVERIFY(!f->sent());
        QCOMPARE(f->state->error(), message);
        QVERIFY(f->state->infoMessage().isEmpty());
        QVERIFY(!f->state->codeSent());
    }

    void acceptedCodeSignsInThenGoesOn()
    {
        auto f = make();
        QVERIFY(f->sent());
        f->state->setCode(u"48291"_s);
        f->state->verify();
        // Five digits start no check, so verifying() is false at once. The first recorded request
        // below holds the full code, which confirms that the short one was not sent.
        QVERIFY(!f->state->verifying());
        QVERIFY(f->verified(VerifyTests::kCode));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, VerifyTests::kVerify).first().json(),
            (QJsonObject { { u"phone"_s, VerifyTests::kSent }, { u"code"_s, VerifyTests::kCode } }));
        QVERIFY(f->state->codeAccepted());
        QCOMPARE(f->state->infoMessage(), u"Compte vérifié !"_s);
        QVERIFY(f->session.state() == SessionState::signedIn);
        // The way on comes after a delay, so the action is absent here and arrives while the next
        // line waits.
        QVERIFY(f->actions.isEmpty());
        QTRY_COMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().first().toString(), u"verified"_s);
    }

    // Refused codes: the boxes turn red with the message, then empty themselves; the message stays.
    void refusedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong") << u"000000"_s << false << QByteArray() << u"Le code de vérification est invalide."_s;
        // The right code, so that the lifetime alone can cause the refusal.
        QTest::newRow("expired") << VerifyTests::kCode << true << QByteArray() << u"Le code de vérification a expiré."_s;
        QTest::newRow("refused without message") << VerifyTests::kCode << false << QByteArray(R"({"success":false})") << u"Code invalide."_s;
        QTest::newRow("network failure") << VerifyTests::kCode << false << QByteArray("\x01") << u"Erreur réseau."_s;
    }
    void refusedCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, expired);
        QFETCH(QByteArray, fault);
        QFETCH(QString, message);
        auto f = make();
        QVERIFY(f->sent());
        // Set after the SMS went out and still effective, as the backend applies the lifetime when
        // it checks the code.
        if (expired)
            m_backend.data().setValue(u"activation_code_lifetime_seconds"_s, -1);
        // Planted after sent(), so the SMS goes out under normal time limits and only the check
        // runs out of time.
        if (fault == "\x01") { // no answer in time
            m_backend.setFault(u"POST"_s, VerifyTests::kVerify, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        } else if (!fault.isEmpty())
            m_backend.setFault(u"POST"_s, VerifyTests::kVerify, Fault::raw(200, fault));
        QVERIFY(f->verified(code));
        QVERIFY(f->state->codeError());
        QCOMPARE(f->state->error(), message);
        QVERIFY(f->state->infoMessage().isEmpty());
        // clearDigits belongs to the end of the red phase, not to the refusal: no signal while
        // codeError() holds, exactly one once it has dropped.
        QCOMPARE(f->clears.size(), 0);
        QTRY_VERIFY(!f->state->codeError());
        QCOMPARE(f->clears.size(), 1);
        QCOMPARE(f->state->error(), message);
        QVERIFY(f->session.state() != SessionState::signedIn);
        QVERIFY(f->actions.isEmpty());
    }

    // Success without a token is accepted without touching the session.
    void successWithoutToken()
    {
        m_backend.setFault(u"POST"_s, VerifyTests::kVerify, Fault::raw(200, R"({"success":true})"));
        auto f = make();
        QVERIFY(f->sent());
        QVERIFY(f->verified(VerifyTests::kCode));
        QVERIFY(f->state->codeAccepted());
        // Still the state of a session that has adopted no token; the way on is emitted all the
        // same.
        QVERIFY(f->session.state() == SessionState::booting);
        QTRY_COMPARE(f->actions.size(), 1);
    }

    // Leaving within the second after the acceptance: no way on.
    void leavingCancelsTheWayOn()
    {
        auto f = make();
        QVERIFY(f->sent());
        QVERIFY(f->verified(VerifyTests::kCode));
        QVERIFY(f->state->codeAccepted());
        // The raw pointer serves only to attach the spy and must not be used after the reset. The
        // spy outlives the state and would keep an action emitted during its destruction.
        auto* state = f->state.get();
        QSignalSpy actions(state, &AuthVerifyEmailState::action);
        f->state.reset();
        QTest::qWait(250);
        QVERIFY(actions.isEmpty());
    }

    void webLinksAndSignOut()
    {
        auto f = make();
        // Counts from its creation, so it has to exist before resendEmail() shows its toast.
        const ToastsSince before;
        f->state->resendEmail();
        QCOMPARE(before.count(), 1);
        QCOMPARE(lastToastMessage(), u"Disponible sur le web pour l'instant"_s);
        f->state->editProfile();
        QCOMPARE(f->opener.opened, (QList<QUrl> { AuthWeb::webUrl(u"/email/verify"_s), AuthWeb::webUrl(u"/profile"_s) }));
        // Signing out works with the backend out of reach.
        f->session.adoptToken(m_backend.issueToken(1), QJsonObject { { u"id"_s, 1 } });
        m_backend.setFault(u"POST"_s, u"/api/mobile/logout"_s, Fault::raw(500, "{}"));
        f->state->logout();
        // A single action also shows that resendEmail() and editProfile() emitted none.
        QTRY_COMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().first().toString(), u"back"_s);
        QVERIFY(f->session.state() == SessionState::signedOut);
    }
};

ORVANTIS_TEST_MAIN(TestAuthVerifyEmailState)
#include "tst_auth_verify_email_state.moc"
