#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "auth_state_fixture.h"
#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_reset_password_state.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_auth_reset_password_cases {

namespace {

const QString kResetPath = u"/api/mobile/reset-password"_s;
// Stored in the backend by mailLink() and given to the state by the fixture, so the two match
// unless a case changes one of them.
const QString kToken = u"reset-1-test"_s;
// Twelve characters, above the minimum of eight, and plain ASCII, so that typeText() can type it.
const QString kNewPassword = u"Nouveau-2025"_s;

// Types ASCII text into the window's focused item, key by key.
void typeText(QWindow* window, const QString& text)
{
    // toLatin1() gives 0 for a character outside Latin-1, hence the limit to ASCII text.
    for (const QChar c : text)
        QTest::keyClick(window, char(c.toLatin1()));
}

// Gives a base URL on which connections are refused: the system picks a free port, which is noted
// and then closed again.
QString refusingBaseUrl()
{
    QTcpServer probe;
    // With no port given, the system chooses one; serverPort() can tell which only while the probe
    // is listening.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1/api/mobile"_s.arg(port);
}

// The toast shown last: message, type and how long it stays (0 when none is shown).
struct ShownToast {
    QString message;
    // The value -1 means that no toast was shown, and the tests below check for it.
    int type = -1;
    int durationMs = 0;
};
ShownToast lastToast(const ToastsSince& since)
{
    const ZvToastModel::Entry entry = since.last();
    // An entry with id 0 stands for "none", so the defaults are returned, with type -1.
    if (entry.id == 0)
        return {};
    // The duration is read from the interval of the toast's timer; a toast without a timer counts
    // as 0.
    return { entry.message, entry.type, entry.timer ? entry.timer->interval() : 0 };
}

} // namespace

/** The password reset screen: its state against the stand-in backend, and the page of a reset link as the router shows it. */
class TestAuthResetPassword : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    // Created in initTestCase() and not with the object, because the base URL is known only once
    // the backend has started.
    std::unique_ptr<AppServices> m_services;
    QObject m_toastHost;
    // The demo passwords as they were before the first case. It is a value of its own, so later
    // changes in the backend do not reach it.
    QJsonValue m_credentials;

    struct Fixture : AuthStateFixture<AuthResetPasswordState> {
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
            // Token and address are what a followed link would supply. Cases that need others
            // overwrite them before calling reset().
            state->setToken(kToken);
            state->setEmail(DemoData::userEmail());
        }
        // Returns straight after submit(). Failed checks can be read at once, while the outcome of
        // a request needs settled().
        void reset(const QString& password, const QString& confirmation)
        {
            state->setPassword(password);
            state->setConfirmation(confirmation);
            state->submit();
        }
        bool settled() { return AuthStateFixture::settled(5000ms); }
    };
    std::unique_ptr<Fixture> make(const QString& base = {})
    {
        return std::make_unique<Fixture>(&m_network, base.isEmpty() ? m_backend.apiBaseUrl() : base, m_dir.filePath(u"prefs.ini"_s));
    }

    // The link the backend mailed to the demo user `ageSeconds` ago.
    void mailLink(qint64 ageSeconds = 0)
    {
        // The age is subtracted from the current UTC time: 7200 gives a link created two hours
        // ago.
        const QString at = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds).toString(Qt::ISODate);
        // Replaces the whole list, so there is one link at a time and a second call changes its
        // age instead of adding another.
        m_backend.data().setValue(
            u"password_resets"_s, QJsonArray { QJsonObject { { u"email"_s, DemoData::userEmail() }, { u"token"_s, kToken }, { u"created_at"_s, at } } });
    }
    // Asks the backend's data directly and not over HTTP, so the check leaves no trace in the
    // recorded requests. The credentials have to belong to user 1.
    [[nodiscard]] bool passwordIs(const QString& password) { return m_backend.data().userIdForCredentials(DemoData::userEmail(), password) == 1; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"app.ini"_s)));
        ZvToasts::instance()->attachHost(&m_toastHost);
        // Has to be read here, before any reset has changed a password; init() writes it back.
        m_credentials = m_backend.data().value(u"credentials"_s);
    }
    void init()
    {
        // Each case starts from the demo passwords.
        m_backend.data().setValue(u"credentials"_s, m_credentials);
        m_backend.clearFaults();
        m_backend.clearRequests();
        // Stores a fresh link for each case, whatever the case before did to it.
        mailLink();
    }
    void cleanupTestCase()
    {
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }

    void resetThenDone()
    {
        auto f = make();
        // Overwrites the fixture's address with a padded one; the body compared below must hold it
        // without the blanks.
        f->state->setEmail(u"  "_s + DemoData::userEmail() + u" "_s);
        // Created before submitting, so that a toast from an earlier case is not taken for this
        // one.
        const ToastsSince toasts;
        f->reset(kNewPassword, kNewPassword);
        QVERIFY(f->state->acting());
        QVERIFY(f->settled());
        QCOMPARE(f->actions.size(), 1);
        QCOMPARE(f->actions.first().at(0).toString(), u"done"_s);
        QVERIFY(f->state->error().isEmpty());
        const ShownToast toast = lastToast(toasts);
        QCOMPARE(toast.message, u"Mot de passe réinitialisé avec succès !"_s);
        QCOMPARE(toast.type, int(ZvToasts::Success));
        QCOMPARE(toast.durationMs, 5000);
        // Sent: the link's token, the e-mail trimmed, the passwords as typed.
        const auto sent = m_backend.requestsTo(u"POST"_s, kResetPath);
        QCOMPARE(sent.size(), 1);
        // Compares the whole object, so an extra key in the body would fail as much as a wrong
        // value.
        QCOMPARE(sent.first().json(),
            (QJsonObject { { u"token"_s, kToken }, { u"email"_s, DemoData::userEmail() }, { u"password"_s, kNewPassword },
                { u"password_confirmation"_s, kNewPassword } }));
        // The stored password has really changed; the success message alone would not show that.
        QVERIFY(passwordIs(kNewPassword));
    }

    // The checks before sending: the message under each field, and nothing sent.
    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmationError");

        const QString ok = DemoData::userEmail();
        // Both fields hold the same seven characters, so the length rule fails and the
        // confirmation does not.
        QTest::newRow("seven characters") << ok << u"abcdefg"_s << u"abcdefg"_s << QString() << u"Min. 8 caractères"_s << QString();
        QTest::newRow("different confirmation") << ok << kNewPassword << u"Nouveau-2026"_s << QString() << QString()
                                                << u"Les mots de passe ne correspondent pas"_s;
        // One blank at the end is enough to differ: the passwords are compared as typed.
        QTest::newRow("confirmation with a blank") << ok << kNewPassword << kNewPassword + u' ' << QString() << QString()
                                                   << u"Les mots de passe ne correspondent pas"_s;
        QTest::newRow("e-mail without @") << u"camille.orvantis.test"_s << kNewPassword << kNewPassword << u"Email invalide"_s << QString() << QString();
        // Two rules fail in one pass, and both messages appear: the checks do not stop at the
        // first error.
        QTest::newRow("no e-mail, short password") << QString() << u"court"_s << u"court"_s << u"Email invalide"_s << u"Min. 8 caractères"_s << QString();
    }
    void checksBeforeSending()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmationError);
        auto f = make();
        f->state->setEmail(email);
        f->reset(password, confirmation);
        QVERIFY(!f->state->acting());
        QCOMPARE(f->state->emailError(), emailError);
        QCOMPARE(f->state->passwordError(), passwordError);
        QCOMPARE(f->state->confirmationError(), confirmationError);
        // The message at the top of the form is for failed requests; checks before sending leave
        // it empty.
        QVERIFY(f->state->error().isEmpty());
        // Leaves time for a request sent by mistake to arrive before the log is checked.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kResetPath).isEmpty());
        QVERIFY(f->actions.isEmpty());
    }

    void fixedFieldsClearTheirMessages()
    {
        auto f = make();
        f->state->setEmail(u"camille"_s);
        // All three checks fail here: no @ in the address, seven characters, and a last letter
        // that differs.
        f->reset(u"abcdefg"_s, u"abcdefh"_s);
        QVERIFY(!f->state->passwordError().isEmpty());
        f->state->setEmail(DemoData::userEmail());
        f->reset(kNewPassword, kNewPassword);
        // Read before waiting for the answer: the messages go when the corrected form is
        // submitted, not when the backend agrees.
        QVERIFY(f->state->emailError().isEmpty());
        QVERIFY(f->state->passwordError().isEmpty());
        QVERIFY(f->state->confirmationError().isEmpty());
        QVERIFY(f->settled());
        QCOMPARE(f->actions.size(), 1);
    }

    // Refusals: the message at the top of the form, shown again as an error toast for 6 s when the
    // backend answered with an error status; the password is left as it was.
    void refusals_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("linkAge"); // seconds since the link was mailed
        QTest::addColumn<int>("status"); // 0: the stand-in's own answer
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("toast");

        // The stored link is fresh and only the token differs, so the refusal can have no other
        // cause.
        QTest::newRow("invalid token") << u"reset-1-forged"_s << qint64(0) << 0 << QByteArray()
                                       << u"Ce jeton de réinitialisation du mot de passe n'est pas valide."_s << true;
        QTest::newRow("expired token") << kToken << qint64(2 * 3600) << 0 << QByteArray()
                                       << u"Ce lien de réinitialisation du mot de passe a expiré. Demandez-en un nouveau."_s << true;
        // An empty token is not caught before sending; this message is the backend's answer.
        QTest::newRow("link without token") << QString() << qint64(0) << 0 << QByteArray() << u"Le champ jeton est obligatoire."_s << true;
        // The answer also names the password field, yet the text is expected in error(), at the
        // top.
        QTest::newRow("password the backend refuses")
            << kToken << qint64(0) << 422
            << QByteArray(R"({"message":"Ce mot de passe est trop courant.","errors":{"password":["Ce mot de passe est trop courant."]}})")
            << u"Ce mot de passe est trop courant."_s << true;
        QTest::newRow("too many attempts") << kToken << qint64(0) << 429 << QByteArray(R"({"message":"Trop de tentatives. Réessayez dans 60 secondes."})")
                                           << u"Trop de tentatives. Réessayez dans 60 secondes."_s << true;
        QTest::newRow("rich text stays text") << kToken << qint64(0) << 422 << QByteArray(R"({"message":"<b>Refusé</b>"})") << u"<b>Refusé</b>"_s << true;
        // Refused with status 200: the message is shown on the form, without the toast that error
        // statuses bring.
        QTest::newRow("answered, not reset") << kToken << qint64(0) << 200 << QByteArray(R"({"success":false,"message":"Lien déjà utilisé."})")
                                             << u"Lien déjà utilisé."_s << false;
        // With neither an error status nor a message, the general form message takes over.
        QTest::newRow("not reset, no message") << kToken << qint64(0) << 200 << QByteArray(R"({"success":false})")
                                               << u"Merci de vérifier les champs du formulaire."_s << false;
        // A status of -1 marks the row without an answer in time; refusals() turns it into a delay
        // and short limits.
        QTest::newRow("slow answer") << kToken << qint64(0) << -1 << QByteArray() << u"Erreur réseau."_s << false;
    }
    void refusals()
    {
        QFETCH(QString, token);
        QFETCH(qint64, linkAge);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        QFETCH(bool, toast);
        // Replaces the link init() stored with one of the row's age.
        mailLink(linkAge);
        if (status < 0)
            m_backend.setFault(u"POST"_s, kResetPath, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        else if (status > 0)
            m_backend.setFault(u"POST"_s, kResetPath, Fault::raw(status, body));
        auto f = make();
        if (status < 0) // no answer in time
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f->state->setToken(token);
        const ToastsSince toasts;
        f->reset(kNewPassword, kNewPassword);
        // acting() is true once the request is under way, so this ends when the answer or the
        // timeout has been handled.
        QVERIFY(QTest::qWaitFor([&] { return !f->state->acting(); }, 8000));
        QCOMPARE(f->state->error(), error);
        QVERIFY(f->actions.isEmpty());
        const ShownToast shown = lastToast(toasts);
        if (toast) {
            QCOMPARE(shown.message, error);
            QCOMPARE(shown.type, int(ZvToasts::Error));
            QCOMPARE(shown.durationMs, 6000);
        } else {
            QCOMPARE(shown.type, -1);
        }
        // Holds for every row, the canned answers included: a refusal must leave the stored
        // password alone.
        QVERIFY(!passwordIs(kNewPassword));
    }

    void networkFailure()
    {
        auto f = make(refusingBaseUrl());
        const ToastsSince toasts;
        f->reset(kNewPassword, kNewPassword);
        QVERIFY(f->settled());
        QCOMPARE(f->state->error(), u"Erreur réseau."_s);
        // A failed connection is reported on the form only, with no toast.
        QCOMPARE(lastToast(toasts).type, -1);
        QVERIFY(f->actions.isEmpty());
    }

    void busyIgnoresASecondSubmit()
    {
        // The delay keeps the first request pending when submit() is called again; one request and
        // one action must remain.
        m_backend.setFault(u"POST"_s, kResetPath, Fault::delay(300));
        auto f = make();
        f->reset(kNewPassword, kNewPassword);
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kResetPath).size(), 1);
        QCOMPARE(f->actions.size(), 1);
    }

    void leavingWhileSendingDropsTheAnswer()
    {
        m_backend.setFault(u"POST"_s, kResetPath, Fault::delay(300));
        auto f = make();
        const ToastsSince toasts;
        f->reset(kNewPassword, kNewPassword);
        // Destroys the state right after sending, as leaving the screen would.
        f->state.reset();
        // The request still reaches the backend; only its answer has no one left to handle it.
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kResetPath).size(), 1);
        // Longer than the 300 ms delay, so the answer has fallen due before the toast is checked.
        QTest::qWait(400);
        QCOMPARE(lastToast(toasts).type, -1);
    }

    // The page of a reset link as the router shows it: the link's e-mail fills the field and the
    // focus waits on the new password; without one the e-mail field takes it.
    void pageFocus_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("focused");
        // The %40 in the link has to arrive in the field as @.
        QTest::newRow("with e-mail") << u"/reset-password/abc?email=camille.dubois%40orvantis.test"_s << DemoData::userEmail() << u"authResetPassword"_s;
        QTest::newRow("without e-mail") << u"/reset-password/abc"_s << QString() << u"authResetEmail"_s;
    }
    void pageFocus()
    {
        QFETCH(QString, location);
        QFETCH(QString, email);
        QFETCH(QString, focused);
        SplashGate gate(nullptr, 0ms);
        AppRouter router(m_services->session(), gate, nullptr);
        // Restoring the session first settles whether anyone is signed in before the router is
        // sent anywhere.
        await(m_services->session().restore());
        gate.start();
        router.go(location);
        // The location must stay as given, token and query included, and not be redirected.
        QTRY_COMPARE(router.location(), location);
        // Declared after the router it shows, so it is destroyed first and its bindings do not
        // outlive the router.
        QmlScene scene(390, 844);
        // Has to be set before load(), since the QML text refers to testRouter as soon as it is
        // created.
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* field = findVisibleItem(scene.root(), u"authResetEmail"_s);
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), email);
        // The named item is the whole field. The keyboard focus sits on the inner item that its
        // "input" property holds.
        auto* input = qobject_cast<QQuickItem*>(findVisibleItem(scene.root(), focused)->property("input").value<QObject*>());
        QTRY_VERIFY(input->hasActiveFocus());
    }

    // The whole reset with the keyboard, then the route's way back to sign-in.
    void pageResetsAndGoesToSignIn()
    {
        // Starts collecting before the scene is loaded, so that warnings from creating the page
        // count as well.
        WarningCollector warnings;
        SplashGate gate(nullptr, 0ms);
        AppRouter router(m_services->session(), gate, nullptr);
        await(m_services->session().restore());
        gate.start();
        // Uses the stored token and not a made-up one as in pageFocus(), because this case goes
        // through with the reset.
        router.go(u"/reset-password/"_s + kToken + u"?email=camille.dubois%40orvantis.test"_s);
        QmlScene scene(1280, 800);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));
        auto* password = qobject_cast<QQuickItem*>(findVisibleItem(scene.root(), u"authResetPassword"_s)->property("input").value<QObject*>());
        auto* confirmation = qobject_cast<QQuickItem*>(findVisibleItem(scene.root(), u"authResetConfirmation"_s)->property("input").value<QObject*>());
        QTRY_VERIFY(password->hasActiveFocus());

        // A mismatch first: the message under the confirmation only.
        typeText(&scene.window(), kNewPassword);
        // Return in the first field moves on to the confirmation; in the confirmation it submits.
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QTRY_VERIFY(confirmation->hasActiveFocus());
        // "Nouveau" is only the start of the new password, so the submission stops at the mismatch
        // and nothing is sent.
        typeText(&scene.window(), u"Nouveau"_s);
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QQuickItem* confirmationField = findVisibleItem(scene.root(), u"authResetConfirmation"_s);
        QTRY_VERIFY(confirmationField->findChild<QQuickItem*>(u"authFieldError"_s)->isVisible());
        QVERIFY(!findVisibleItem(scene.root(), u"authResetPassword"_s)->findChild<QQuickItem*>(u"authFieldError"_s)->isVisible());
        QVERIFY(m_backend.requestsTo(u"POST"_s, kResetPath).isEmpty());

        // The focus is still in the confirmation, so the keys add to what is there: "Nouveau" and
        // "-2025" make "Nouveau-2025".
        typeText(&scene.window(), u"-2025"_s);
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        // The route turns the state's "done" action into the way to the sign-in page.
        QTRY_COMPARE_WITH_TIMEOUT(router.location(), u"/login"_s, 5000);
        QVERIFY(passwordIs(kNewPassword));
        QCOMPARE(lastToastMessage(), u"Mot de passe réinitialisé avec succès !"_s);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // A refusal on the page: the message at the top, as text.
    void pageShowsARefusalAsText()
    {
        // The canned refusal replaces the backend's own judgement, so the token "abc" need not
        // exist.
        m_backend.setFault(u"POST"_s, kResetPath, Fault::raw(422, R"({"message":"<b>Refusé</b>"})"));
        QmlScene scene(390, 844);
        // Loads the screen alone, without a router, and sets the two properties that the link
        // would otherwise fill.
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Auth\nAuthResetPasswordScreen { token: \"abc\"; email: \"camille.dubois@orvantis.test\" }"),
            qPrintable(scene.errors().join(u'\n')));
        // The state is found inside the page and given the passwords directly; only the press on
        // the button goes through the window.
        auto* state = qobject_cast<AuthResetPasswordState*>(scene.find(u"authResetState"_s));
        state->setPassword(kNewPassword);
        state->setConfirmation(kNewPassword);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(scene.root(), u"authResetSubmit"_s)));
        QTRY_VERIFY(findVisibleItem(scene.root(), u"authResetError"_s));
        QQuickItem* error = findVisibleItem(scene.root(), u"authResetError"_s);
        QCOMPARE(error->property("text").toString(), u"<b>Refusé</b>"_s);
        // With Text's default format, tags such as <b> would be rendered as bold; plain text shows
        // them as they came.
        QCOMPARE(error->property("textFormat").toInt(), int(Qt::PlainText));
    }
};

} // namespace tst_auth_reset_password_cases
using tst_auth_reset_password_cases::TestAuthResetPassword;

ORVANTIS_TEST_MAIN(TestAuthResetPassword)
#include "tst_auth_reset_password.moc"
