#include "auth_state_fixture.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_two_factor_state.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TwoFactorTests {
const QString kLogin = u"/api/mobile/login"_s;
const QString kEmail = u"lucas.peeters@orvantis.test"_s;
const QString kPassword = u"lucas-orvantis"_s;
const QString kCode = u"246810"_s;
}

/** The two-factor challenge's state against the stand-in backend: codes, recovery codes, refusals and failures. */
class TestAuthTwoFactorState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;

    struct Fixture : AuthStateFixture<AuthTwoFactorState> {
        QSignalSpy clears { state.get(), &AuthTwoFactorState::clearDigits };
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
            state->setEmail(TwoFactorTests::kEmail);
            state->setPassword(TwoFactorTests::kPassword);
        }
    };
    std::unique_ptr<Fixture> make() { return std::make_unique<Fixture>(&m_network, m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)); }
    QJsonObject sentBody() const { return m_backend.requestsTo(u"POST"_s, TwoFactorTests::kLogin).last().json(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void codeSignsIn()
    {
        auto f = make();
        QVERIFY(!f->state->canSubmit());
        f->state->setCode(u"24681"_s);
        // Five digits: nothing to send.
        QVERIFY(!f->state->canSubmit());
        f->state->submit();
        QVERIFY(!f->state->busy());
        f->state->setCode(TwoFactorTests::kCode);
        QVERIFY(f->state->canSubmit());
        f->state->submit();
        QVERIFY(f->state->busy());
        // A second press while the request runs sends nothing.
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, TwoFactorTests::kLogin).size(), 1);
        QCOMPARE(sentBody(),
            (QJsonObject { { u"email"_s, TwoFactorTests::kEmail }, { u"password"_s, TwoFactorTests::kPassword }, { u"code"_s, TwoFactorTests::kCode } }));
        QCOMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().first().toString(), u"success"_s);
        QVERIFY(f->session.state() == SessionState::signedIn);
        QCOMPARE(f->session.user().value(u"email"_s).toString(), TwoFactorTests::kEmail);
        // Signed in: the password is no longer held.
        QVERIFY(f->state->password().isEmpty());
        QVERIFY(f->state->error().isEmpty());
    }

    void recoveryCodeIsSentTrimmed()
    {
        auto f = make();
        f->state->switchMode();
        QVERIFY(f->state->recoveryMode());
        // Blanks only: the button is enabled, but nothing goes out.
        f->state->setRecoveryCode(u"   "_s);
        QVERIFY(f->state->canSubmit());
        f->state->submit();
        QVERIFY(!f->state->busy());
        QVERIFY(m_backend.requestsTo(u"POST"_s, TwoFactorTests::kLogin).isEmpty());
        f->state->setRecoveryCode(u"  B3NV-8LRC-2HJF "_s);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(sentBody().value(u"recovery_code"_s).toString(), u"B3NV-8LRC-2HJF"_s);
        QVERIFY(!sentBody().contains(u"code"_s));
        QCOMPARE(f->actions.size(), 1);
    }

    // Refusals: the message shown, and whether the digit boxes are emptied.
    void refusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("fault"); // empty: the stand-in's own answer
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("wrong code") << u"111111"_s << QByteArray() << 0 << u"Le code d'authentification fourni n'est pas valide."_s << true;
        QTest::newRow("no token, empty message") << TwoFactorTests::kCode << QByteArray(R"({"success":true,"message":""})") << 200 << u"Code invalide."_s
                                                 << true;
        QTest::newRow("no token, its message") << TwoFactorTests::kCode << QByteArray(R"({"success":false,"message":"Code expiré."})") << 200
                                               << u"Code expiré."_s << true;
        QTest::newRow("unreadable answer") << TwoFactorTests::kCode << QByteArray("<html>") << 200 << u"La réponse du serveur est illisible."_s << true;
        QTest::newRow("network failure keeps the digits") << TwoFactorTests::kCode << QByteArray("\x01") << 0 << u"Erreur réseau."_s << false;
    }
    void refusals()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        if (fault == "\x01")
            m_backend.setFault(u"POST"_s, TwoFactorTests::kLogin, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        else if (!fault.isEmpty())
            m_backend.setFault(u"POST"_s, TwoFactorTests::kLogin, Fault::raw(status, fault));
        auto f = make();
        if (fault == "\x01") // no answer in time
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f->state->setCode(code);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(f->state->error(), message);
        QCOMPARE(f->clears.size(), cleared ? 1 : 0);
        QVERIFY(f->actions.isEmpty());
        QVERIFY(f->session.state() != SessionState::signedIn);
        // The credentials stay for the next try.
        QCOMPARE(f->state->password(), TwoFactorTests::kPassword);
    }

    // Switching the kind of code clears the message and the digits typed, so no code is sent unseen.
    void switchingClearsTheCode()
    {
        auto f = make();
        f->state->setCode(u"111111"_s);
        f->state->submit();
        QVERIFY(f->settled());
        QVERIFY(!f->state->error().isEmpty());
        f->state->setCode(u"999999"_s);
        f->state->setRecoveryCode(u"K7QM"_s);
        f->state->switchMode();
        QVERIFY(f->state->error().isEmpty());
        QVERIFY(f->state->code().isEmpty());
        f->state->switchMode();
        QVERIFY(!f->state->canSubmit());
        m_backend.clearRequests();
        f->state->submit();
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, TwoFactorTests::kLogin).isEmpty());
        // The recovery text is still there when recovery mode comes back.
        f->state->switchMode();
        QCOMPARE(f->state->recoveryCode(), u"K7QM"_s);
    }

    // Opened without credentials: the empty e-mail and password go out, and the refusal shows like any other.
    void withoutCredentials()
    {
        auto f = make();
        f->state->setEmail(QString());
        f->state->setPassword(QString());
        f->state->setCode(TwoFactorTests::kCode);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(sentBody().value(u"email"_s).toString(), QString());
        QCOMPARE(f->state->error(), u"Le champ adresse e-mail est obligatoire. (et 1 erreur en plus)"_s);
    }

    // An answer with a token but no user still signs in; the session fetches the user itself.
    void tokenWithoutUser()
    {
        const QString token = m_backend.issueToken(2);
        m_backend.setFault(u"POST"_s, TwoFactorTests::kLogin, Fault::json(200, QJsonObject { { u"token"_s, token } }));
        auto f = make();
        f->state->setCode(TwoFactorTests::kCode);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(f->actions.size(), 1);
        QTRY_COMPARE(f->session.user().value(u"email"_s).toString(), TwoFactorTests::kEmail);
    }

    void leavingDropsTheAnswer()
    {
        m_backend.setFault(u"POST"_s, TwoFactorTests::kLogin, Fault::delay(200));
        auto f = make();
        f->state->setCode(TwoFactorTests::kCode);
        f->state->submit();
        f->state.reset();
        QTest::qWait(400);
        QVERIFY(f->session.state() != SessionState::signedIn);
    }
};

ORVANTIS_TEST_MAIN(TestAuthTwoFactorState)
#include "tst_auth_two_factor_state.moc"
