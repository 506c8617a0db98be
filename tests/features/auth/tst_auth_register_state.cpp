#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "auth_state_fixture.h"
#include "await.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_register_state.h"
#include "last_toast.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace RegisterStateTest {
// The whole path, prefix included, is the key both for setFault() and for requestsTo().
const QString kRegisterPath = u"/api/mobile/register"_s;
const QString kSignInPath = u"/api/mobile/login"_s;
const QString kCountriesPath = u"/api/mobile/countries/app"_s;
// Expected both when no server answers and when the answer comes too late.
const QString kNetworkMessage = u"Connexion impossible. Vérifiez votre réseau."_s;
// Serves two cases: a failed check before sending, and a refusal in which the backend gives no
// usable message.
const QString kFormError = u"Merci de vérifier les champs du formulaire."_s;
}
using namespace RegisterStateTest;

/** The sign-up screen's state against the stand-in backend: checks before sending, the request, the outcomes and the countries. */
class TestAuthRegisterState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // Fixtures borrow this pointer. They are locals of the test functions, so they are gone before
    // the manager is.
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    QObject m_toastHost;
    // Numbers both the prefs files and the e-mail addresses. It is raised before use and not
    // reset, so no number comes twice in a run: make() followed by freshEmail() on a new object
    // gives prefs1.ini and then an address numbered 2.
    int m_serial = 0;

    // A session and the repositories on the stand-in (or on any base URL), and the state wired to them.
    struct Fixture : AuthStateFixture<AuthRegisterState> {
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
        }
        // A form that passes every check.
        void fill(const QString& email, const QString& phone = u"0475 12 34 56"_s)
        {
            // The blanks around the name are deliberate: theBodyCarriesTheForm() expects it to be
            // sent without them.
            state->setFirstName(u" Élise "_s);
            state->setLastName(u"Lambert"_s);
            state->setPhone(phone);
            state->setEmail(email);
            // Thirteen characters, above the minimum of eight. Both password fields have to be set
            // alike, or the form fails on the confirmation.
            state->setPassword(u"Printemps2025"_s);
            state->setConfirmation(u"Printemps2025"_s);
            state->setAccepted(true);
        }
        // Fixes the limit at eight seconds, far above the 300 ms delays used below. It returns
        // false on a timeout, so callers wrap it in QVERIFY.
        bool settled() { return AuthStateFixture::settled(8000ms); }
        bool countriesLoaded(qsizetype count)
        {
            // The event loop runs during the wait, which lets the answer come in. The list starts
            // with Belgium alone, so a size of three shows that the loaded list has replaced it.
            return QTest::qWaitFor([this, count] { return state->countries().size() == count; }, 5000);
        }
    };
    std::unique_ptr<Fixture> make(const QString& base = {})
    {
        return std::make_unique<Fixture>(&m_network, base.isEmpty() ? m_backend.apiBaseUrl() : base, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_serial)));
    }
    // A taken address is refused, as the "e-mail taken" row shows, so cases meant to succeed ask
    // for a number not used before.
    QString freshEmail() { return u"elise.lambert%1@atelier-lambert.be"_s.arg(++m_serial); }
    // last() needs a non-empty list, so call this only once a registration has been recorded, that
    // is after settled().
    QJsonObject lastBody() const { return m_backend.requestsTo(u"POST"_s, kRegisterPath).last().json(); }

private Q_SLOTS:
    void initTestCase()
    {
        // When a check fails in initTestCase(), Qt Test runs none of the test functions, so no
        // case reports errors that merely come from a missing backend.
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Runs before each data row too. A leftover fault would answer the next case's request,
        // and leftover requests would spoil counts such as "exactly one POST".
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void successOpensTheSessionAndLeaves()
    {
        auto f = make();
        // Created before the press, so that count() below covers this registration and not the
        // toasts of earlier tests.
        const ToastsSince toasts;
        const QString email = freshEmail();
        // Blanks and capitals go in, but the session's user must hold the plain lower-case
        // address: the test expects it to be normalized on the way.
        f->fill(u"  "_s + email.toUpper() + u" "_s);
        f->state->submit();
        // True as soon as submit() returns, before the event loop has had a chance to deliver any
        // answer.
        QVERIFY(f->state->acting());
        QVERIFY(f->settled());
        QCOMPARE(f->actions.size(), 1);
        // at(0) is the first argument of the recorded signal, the name of the action.
        QCOMPARE(f->actions.first().at(0).toString(), u"success"_s);
        QVERIFY(f->state->formMessage().isEmpty());
        QVERIFY(f->session.state() == SessionState::signedIn);
        QCOMPARE(f->session.user().value(u"email"_s).toString(), email);
        // The token of the answer is the session's: no sign-in of its own.
        QVERIFY(m_backend.requestsTo(u"POST"_s, kSignInPath).isEmpty());
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(lastToastMessage(), u"Compte créé."_s);
        QCOMPARE(lastToastEntry().type, int(ZvToasts::Success));
    }

    // On the "/register" route: the new session takes the router to the dashboard, where the
    // screen's success action leads too.
    void successLeadsToTheDashboard()
    {
        auto f = make();
        await(f->session.restore()); // nothing stored: signed out
        // Readiness is polled even with a duration of zero, because the gate may need a turn of
        // the event loop to get there.
        SplashGate gate(nullptr, 0ms);
        gate.start();
        QTRY_VERIFY(gate.ready());
        AppRouter router(f->session, gate, nullptr);
        router.go(u"/register"_s);
        // A signed-out visitor is left on this route. Without this check, the later move to the
        // dashboard would prove nothing.
        QCOMPARE(router.location(), u"/register"_s);
        // The route maps action names to locations. The keys have to match the names the state
        // emits, "success" and "back".
        const QVariantMap actions = router.page().value(u"actions"_s).toMap();
        QCOMPARE(actions.value(u"success"_s).toString(), u"/dashboard"_s);
        QCOMPARE(actions.value(u"back"_s).toString(), u"/login"_s);
        f->fill(freshEmail());
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(f->actions.size(), 1);
        // No one has followed the action yet: the change of session alone has moved the router.
        QCOMPARE(router.location(), u"/dashboard"_s);
        // Following the action afterwards must leave the location where it is, as both ways end on
        // the dashboard.
        router.go(actions.value(u"success"_s).toString());
        QCOMPARE(router.location(), u"/dashboard"_s);
    }

    void theBodyCarriesTheForm()
    {
        auto f = make();
        const QString email = freshEmail();
        f->fill(u" "_s + email + u" "_s);
        // Blanks also tell trimming apart: the name and the e-mail lose theirs, while both
        // passwords must arrive exactly as typed.
        f->state->setPassword(u"        "_s); // eight blanks pass the length rule
        f->state->setConfirmation(u"        "_s);
        f->state->submit();
        QVERIFY(f->settled());
        const QJsonObject body = lastBody();
        // The names travel under two spellings of the key, and both must carry the same trimmed
        // value.
        QCOMPARE(body.value(u"firstname"_s).toString(), u"Élise"_s);
        QCOMPARE(body.value(u"first_name"_s).toString(), u"Élise"_s);
        QCOMPARE(body.value(u"lastname"_s).toString(), u"Lambert"_s);
        QCOMPARE(body.value(u"last_name"_s).toString(), u"Lambert"_s);
        // No country was chosen here. 22 is Belgium, the choice the state starts with.
        QCOMPARE(body.value(u"country_id"_s).toInteger(), 22);
        // "0475 12 34 56" loses its blanks and its leading zero and gains the country's prefix:
        // +32 and 475123456.
        QCOMPARE(body.value(u"phone"_s).toString(), u"+32475123456"_s);
        QCOMPARE(body.value(u"email"_s).toString(), email);
        QCOMPARE(body.value(u"password"_s).toString(), u"        "_s);
        QCOMPARE(body.value(u"password_confirmation"_s).toString(), u"        "_s);
        // Comparing QJsonValue objects checks the type as well: the number 1 is expected, and true
        // would fail.
        QCOMPARE(body.value(u"accept_cgv"_s), QJsonValue(1));
        QCOMPARE(body.value(u"language_id"_s), QJsonValue(2));
        QCOMPARE(body.value(u"timezone_id"_s), QJsonValue(319));
        // Taken from the macro so that the expectation follows the configured value.
        // QStringLiteral needs it to be a string literal.
        QCOMPARE(body.value(u"human_check"_s).toString(), QStringLiteral(ORVANTIS_REGISTER_HUMAN_CHECK));
        const QString startedAt = body.value(u"form_started_at"_s).toString();
        // Exactly three digits of milliseconds and nothing after them: a trailing Z or +01:00
        // would not match.
        QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"_s).match(startedAt).hasMatch(), qPrintable(startedAt));
        // Text without an offset is parsed as local time, and QDateTime compares instants. UTC
        // digits sent without a suffix would therefore differ here wherever the local zone is not
        // UTC.
        QCOMPARE(QDateTime::fromString(startedAt, Qt::ISODateWithMs), f->state->formStartedAt());
        // The fourteen keys are those checked above, so a field added to the body fails here until
        // it gets its own check.
        QCOMPARE(body.size(), 14);
    }

    // The language of the signed-out screens and the country chosen reach the body.
    void languageAndCountry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("languageId");
        QTest::addColumn<qint64>("countryId");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("sent");
        QTest::newRow("French, Belgium") << u"fr"_s << 2 << qint64(22) << u"0475 12 34 56"_s << u"+32475123456"_s;
        // A leading 00 stands for the plus sign, so the prefix is recognised and not added twice:
        // 0032 475... becomes +32475...
        QTest::newRow("Dutch, Belgium, 0032") << u"nl"_s << 4 << qint64(22) << u"0032 475 12 34 56"_s << u"+32475123456"_s;
        QTest::newRow("English, France") << u"en"_s << 1 << qint64(75) << u"06 12 34 56 78"_s << u"+33612345678"_s;
        // There is no leading zero to drop in this number, so +352 simply goes in front of the
        // digits.
        QTest::newRow("German, Luxembourg") << u"de"_s << 3 << qint64(127) << u"621 123 456"_s << u"+352621123456"_s;
        // The "(0)" after a typed prefix is dropped along with the hyphens. An empty language
        // gives the same id as French, 2.
        QTest::newRow("no language, own prefix") << QString() << 2 << qint64(22) << u"+32 (0)475-12-34-56"_s << u"+32475123456"_s;
    }
    void languageAndCountry()
    {
        QFETCH(QString, language);
        QFETCH(int, languageId);
        QFETCH(qint64, countryId);
        QFETCH(QString, phone);
        QFETCH(QString, sent);
        auto f = make();
        // Countries 75 and 127 can be chosen only once the list is there; before that
        // chooseCountry() would ignore them.
        QVERIFY(f->countriesLoaded(3));
        // Attached after the list has loaded, so that only the choice made below is counted.
        QSignalSpy countryChanges(f->state.get(), &AuthRegisterState::countryChanged);
        f->state->chooseCountry(countryId);
        QCOMPARE(f->state->countryId(), countryId);
        // Belgium is already chosen, so choosing 22 again emits nothing; 75 and 127 each give one
        // change.
        QCOMPARE(countryChanges.size(), countryId == 22 ? 0 : 1);
        f->state->setLanguage(language);
        f->fill(freshEmail(), phone);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(lastBody().value(u"language_id"_s), QJsonValue(languageId));
        QCOMPARE(lastBody().value(u"country_id"_s).toInteger(), countryId);
        QCOMPARE(lastBody().value(u"phone"_s).toString(), sent);
    }

    void anEmptyFormSendsNothing()
    {
        auto f = make();
        QVERIFY(!f->state->validate());
        f->state->submit();
        QVERIFY(!f->state->acting());
        // An empty e-mail and an empty password do not say "Requis": they fail the format and
        // length rules and show those messages.
        const QVariantMap errors = f->state->fieldErrors();
        QCOMPARE(errors.value(u"firstname"_s).toString(), u"Requis"_s);
        QCOMPARE(errors.value(u"lastname"_s).toString(), u"Requis"_s);
        QCOMPARE(errors.value(u"phone"_s).toString(), u"Requis"_s);
        QCOMPARE(errors.value(u"email"_s).toString(), u"Email invalide"_s);
        QCOMPARE(errors.value(u"password"_s).toString(), u"Min. 8 caractères"_s);
        // Both empty: the confirmation repeats the password.
        QVERIFY(!errors.contains(u"password_confirmation"_s));
        // The terms have a flag of their own and no entry among the field errors.
        QVERIFY(f->state->termsError());
        QCOMPARE(f->state->formMessage(), kFormError);
        // Gives a request sent by mistake the time to arrive; checked at once, the empty list
        // would prove little.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kRegisterPath).isEmpty());
    }

    // One failing rule at a time on an otherwise valid form.
    void fieldChecks_data()
    {
        // "field" is the name of a Qt property and "key" the entry in fieldErrors(). They differ:
        // firstName and firstname, confirmation and password_confirmation.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key"); // empty: passes
        QTest::addColumn<QString>("message");
        QTest::newRow("blank first name") << u"firstName"_s << u"   "_s << u"firstname"_s << u"Requis"_s;
        QTest::newRow("blank last name") << u"lastName"_s << u"\t"_s << u"lastname"_s << u"Requis"_s;
        QTest::newRow("blank phone") << u"phone"_s << u"  "_s << u"phone"_s << u"Requis"_s;
        QTest::newRow("e-mail without @") << u"email"_s << u"elise.lambert.be"_s << u"email"_s << u"Email invalide"_s;
        // Passes because the check looks past outer blanks and capitals, as the sent address does.
        QTest::newRow("e-mail with blanks and capitals") << u"email"_s << u" Elise@Lambert.BE "_s << QString() << QString();
        QTest::newRow("seven characters") << u"password"_s << u"Abcdef1"_s << u"password"_s << u"Min. 8 caractères"_s;
        // The trailing blank is the only difference from the password, so the two are compared
        // exactly, without trimming.
        QTest::newRow("confirmation differs") << u"confirmation"_s << u"Printemps2025 "_s << u"password_confirmation"_s
                                              << u"Les mots de passe ne correspondent pas"_s;
    }
    void fieldChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QString, message);
        auto f = make();
        f->fill(u"elise@lambert.be"_s);
        // For an unknown name setProperty() merely creates a dynamic property. The form would stay
        // valid, and a row that expects an error would fail.
        f->state->setProperty(field.toUtf8(), value);
        // The confirmation follows the password; otherwise "seven characters" would break two
        // rules and the count of one error below would not hold.
        if (field == "password"_L1)
            f->state->setConfirmation(value);
        const bool valid = f->state->validate();
        QCOMPARE(valid, key.isEmpty());
        QCOMPARE(f->state->fieldErrors().size(), key.isEmpty() ? 0 : 1);
        if (!key.isEmpty())
            QCOMPARE(f->state->fieldErrors().value(key).toString(), message);
        QCOMPARE(f->state->formMessage(), key.isEmpty() ? QString() : kFormError);
    }

    // The terms box: its red look goes as soon as it is ticked; the form message stays until the next press.
    void termsBox()
    {
        auto f = make();
        f->fill(u"elise@lambert.be"_s);
        f->state->setAccepted(false);
        QVERIFY(!f->state->validate());
        QVERIFY(f->state->termsError());
        QVERIFY(f->state->fieldErrors().isEmpty());
        QCOMPARE(f->state->formMessage(), kFormError);
        f->state->setAccepted(true);
        QVERIFY(!f->state->termsError());
        QCOMPARE(f->state->formMessage(), kFormError);
        // Unticking again does not bring the red look back before the next press.
        f->state->setAccepted(false);
        QVERIFY(!f->state->termsError());
        // Has the effect of ticking the box: accepted() turns true, and the next check passes and
        // clears the form message.
        f->state->acceptTerms();
        QVERIFY(f->state->accepted());
        QVERIFY(f->state->validate());
        QVERIFY(f->state->formMessage().isEmpty());
    }

    // An error stays under its field while the user edits it, until the next check.
    void errorsChangeOnlyAtTheNextCheck()
    {
        auto f = make();
        f->fill(u"pas-une-adresse"_s);
        QVERIFY(!f->state->validate());
        // Attached after the failed check, so that the change it caused is not counted.
        QSignalSpy changes(f->state.get(), &AuthRegisterState::fieldErrorsChanged);
        // The address is valid from here on, yet the old message must stay until validate() runs
        // again.
        f->state->setEmail(u"elise@lambert.be"_s);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(f->state->fieldErrors().value(u"email"_s).toString(), u"Email invalide"_s);
        QVERIFY(f->state->validate());
        QVERIFY(f->state->fieldErrors().isEmpty());
    }

    // What a refused or failed registration shows under the button; the fields keep no error of the backend's.
    void refusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("fault"); // empty: the stand-in's own answer
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("e-mail taken") << DemoData::userEmail() << QByteArray() << 0 << u"Cette adresse e-mail est déjà utilisée."_s;
        // The form's own check lets an address without a dot in its domain through, so this
        // refusal comes from the backend.
        QTest::newRow("e-mail invalid for the backend") << u"elise@lambert"_s << QByteArray() << 0 << u"L'adresse e-mail n'est pas valide."_s;
        QTest::newRow("too many attempts") << u"x@y.be"_s << QByteArray(R"({"message":"Trop de tentatives. Réessayez dans une minute."})") << 429
                                           << u"Trop de tentatives. Réessayez dans une minute."_s;
        // With no message in the answer, the text is built from the status. A 422 with an empty
        // message gives the general form message instead, as in the next row.
        QTest::newRow("429 without message") << u"x@y.be"_s << QByteArray("{}") << 429 << u"Erreur serveur (429)"_s;
        QTest::newRow("empty message") << u"x@y.be"_s << QByteArray(R"({"message":""})") << 422 << kFormError;
        // Status 200 does not make a success: "success": false in the body counts as a refusal and
        // its message is shown.
        QTest::newRow("refused without error status") << u"x@y.be"_s << QByteArray(R"({"success":false,"message":"Inscriptions fermées."})") << 200
                                                      << u"Inscriptions fermées."_s;
        QTest::newRow("refused without message") << u"x@y.be"_s << QByteArray(R"({"success":false})") << 200 << kFormError;
        // The state hands the text on unchanged, with its tags neither removed nor escaped.
        QTest::newRow("markup stays text") << u"x@y.be"_s << QByteArray(R"({"message":"<b>Refusé</b>"})") << 422 << u"<b>Refusé</b>"_s;
        QTest::newRow("server error") << u"x@y.be"_s << QByteArray("<html>") << 500 << u"Erreur serveur (500)"_s;
    }
    void refusals()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (!fault.isEmpty())
            m_backend.setFault(u"POST"_s, kRegisterPath, Fault::raw(status, fault));
        auto f = make();
        f->fill(email);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(f->state->formMessage(), message);
        QVERIFY(f->state->fieldErrors().isEmpty());
        QVERIFY(!f->state->termsError());
        QVERIFY(f->actions.isEmpty());
        QVERIFY(!(f->session.state() == SessionState::signedIn));
    }

    void networkFailures_data()
    {
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("no server") << true;
        QTest::newRow("no answer in time") << false;
    }
    void networkFailures()
    {
        QFETCH(bool, unreachable);
        // The answer is held back beyond the client's limit, which is shortened below so that the
        // case ends quickly.
        if (!unreachable)
            m_backend.setFault(u"POST"_s, kRegisterPath, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        // Nothing is expected to listen on port 1 of the local machine, so the connection fails.
        auto f = unreachable ? make(u"http://127.0.0.1:1/api/mobile"_s) : make();
        if (!unreachable)
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f->fill(freshEmail());
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(f->state->formMessage(), kNetworkMessage);
        QVERIFY(f->actions.isEmpty());
        // The form stays usable: the next press tries again.
        m_backend.clearFaults();
        // The second press gets normal limits. In the "no server" row the address is still the
        // dead one and the attempt fails again, which is why only the start and the end of sending
        // are checked.
        f->client.setTimeLimits(TestLimits::all(TestLimits::generous));
        f->state->submit();
        QVERIFY(f->state->acting());
        QVERIFY(f->settled());
    }

    // Success without a token: a plain sign-in with what was sent, and the way on whatever it gives.
    void successWithoutToken_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("signedIn");
        // The account exists in both rows: its own password signs in, the other one does not.
        QTest::newRow("sign-in succeeds") << DemoData::userEmail() << DemoData::userPassword() << true;
        QTest::newRow("sign-in fails") << DemoData::userEmail() << u"Printemps2025"_s << false;
    }
    void successWithoutToken()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, signedIn);
        // The answer reports success but holds no token, which is what makes the state sign in by
        // itself.
        m_backend.setFault(u"POST"_s, kRegisterPath, Fault::raw(201, R"({"success":true,"message":"Compte créé, connectez-vous."})"));
        auto f = make();
        f->fill(u" "_s + email.toUpper());
        f->state->setPassword(password);
        f->state->setConfirmation(password);
        f->state->submit();
        QVERIFY(f->settled());
        const QList<RecordedRequest> logins = m_backend.requestsTo(u"POST"_s, kSignInPath);
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().json().value(u"email"_s).toString(), email);
        QCOMPARE(logins.first().json().value(u"password"_s).toString(), password);
        QCOMPARE(f->session.state() == SessionState::signedIn, signedIn);
        QCOMPARE(f->actions.size(), 1);
        // Emitted in both rows: a failed sign-in must not keep the user on a form whose account
        // has been created.
        QCOMPARE(f->actions.first().at(0).toString(), u"success"_s);
    }

    void busyIgnoresASecondPress()
    {
        // Keeps the first request pending while the second press comes.
        m_backend.setFault(u"POST"_s, kRegisterPath, Fault::delay(300));
        auto f = make();
        QSignalSpy busy(f->state.get(), &AuthRegisterState::actingChanged);
        f->fill(freshEmail());
        f->state->submit();
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kRegisterPath).size(), 1);
        QCOMPARE(f->actions.size(), 1);
        // One change when sending starts and one when it ends; an accepted second press would add
        // more.
        QCOMPARE(busy.size(), 2);
    }

    void leavingWhileSendingTouchesNothing()
    {
        m_backend.setFault(u"POST"_s, kRegisterPath, Fault::delay(300));
        auto f = make();
        f->fill(freshEmail());
        f->state->submit();
        // Destroys the state while its request is pending. The wait of 600 ms is twice the delay
        // of the answer, so the answer falls due with no state left to take it.
        f->state.reset();
        QTest::qWait(600);
        QCOMPARE(f->actions.size(), 0);
    }

    // The countries offered for what "/countries/app" gives.
    void countries_data()
    {
        QTest::addColumn<QByteArray>("fault"); // empty: the stand-in's list (Belgium, France, Luxembourg)
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("loaded") << QByteArray() << 0 << QStringList { u"BE"_s, u"FR"_s, u"LU"_s } << u"BE"_s;
        // Belgium is found by its code, whatever the case, id or position: "be" with id 9 in
        // second place is offered as "BE" and chosen.
        QTest::newRow("Belgium found by code") << QByteArray(R"({"countries":[{"id":75,"name":"France","code":"FR"},{"id":9,"name":"Belgique","code":"be"}]})")
                                               << 200 << QStringList { u"FR"_s, u"BE"_s } << u"BE"_s;
        // Without Belgium the first country of the list is chosen, here France.
        QTest::newRow("without Belgium") << QByteArray(R"({"countries":[{"id":75,"name":"France","code":"FR"},{"id":127,"name":"Luxembourg","code":"LU"}]})")
                                         << 200 << QStringList { u"FR"_s, u"LU"_s } << u"FR"_s;
        // An empty list does not empty the choice: Belgium stays on offer, as it does after a
        // failure.
        QTest::newRow("empty list") << QByteArray(R"({"countries":[]})") << 200 << QStringList { u"BE"_s } << u"BE"_s;
        QTest::newRow("failure") << QByteArray(R"({"message":"Erreur"})") << 500 << QStringList { u"BE"_s } << u"BE"_s;
    }
    void countries()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        if (!fault.isEmpty())
            m_backend.setFault(u"GET"_s, kCountriesPath, Fault::raw(status, fault));
        // Built after the fault is set, because the fixture asks for the countries without any
        // further call.
        auto f = make();
        // While the list loads, Belgium alone is offered and chosen.
        QCOMPARE(f->state->countries().size(), 1);
        QCOMPARE(f->state->countryCode(), u"BE"_s);
        QCOMPARE(f->state->countryId(), 22);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kCountriesPath).size(), 1);
        // Reads the list afresh on each call, as the retrying comparison below needs.
        const auto codes = [&f] {
            QStringList out;
            for (const QVariant& row : f->state->countries())
                out.append(row.toMap().value(u"code"_s).toString());
            return out;
        };
        // The answer is read when it comes, not at a fixed time after the request left.
        QTRY_COMPARE_WITH_TIMEOUT(codes(), offered, 10000);
        QTRY_COMPARE(f->state->countryCode(), chosen);
    }

    void choosingACountryNotOfferedChangesNothing()
    {
        auto f = make();
        f->state->chooseCountry(75); // only Belgium is offered before the list comes
        QCOMPARE(f->state->countryId(), 22);
        QVERIFY(f->countriesLoaded(3));
        f->state->chooseCountry(999);
        QCOMPARE(f->state->countryId(), 22);
        // Luxembourg is on the list, so this choice is accepted; it shows that 999 was ignored for
        // being absent and not because choices are blocked.
        f->state->chooseCountry(127);
        QCOMPARE(f->state->countryCode(), u"LU"_s);
    }

    void backLinkLeaves()
    {
        auto f = make();
        // Leaving needs no valid form: nothing was filled in, and the action is emitted all the
        // same.
        f->state->goLogin();
        QCOMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().at(0).toString(), u"back"_s);
    }
};

// The .moc file is included after this because the class with Q_OBJECT is declared in a .cpp file.
ORVANTIS_TEST_MAIN(TestAuthRegisterState)
#include "tst_auth_register_state.moc"
