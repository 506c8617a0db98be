#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "auth_state_fixture.h"
#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/auth/auth_forgot_password_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_auth_forgot_password_cases {

namespace {

const QString kForgotPath = u"/api/mobile/forgot-password"_s;
const QString kSent = u"Nous vous avons envoyé par e-mail le lien de réinitialisation du mot de passe."_s;

// An address on this machine where nothing listens: connections to it are refused.
QString refusingBaseUrl()
{
    // Listening without a port number makes the system pick a free one. The port has to be read
    // before close(), after which serverPort() gives 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1/api/mobile"_s.arg(port);
}

} // namespace

/** The forgotten-password screen: its state against the stand-in backend, and the page as the router shows it. */
class TestAuthForgotPassword : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the backend, declared first, outlives the network
    // manager and the services that talk to it.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    // Holds two separate settings files, prefs.ini for the fixtures and app.ini for the services,
    // so neither reads what the other saved.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    // The state on a client of its own, pointed at the stand-in or at another address.
    struct Fixture : AuthStateFixture<AuthForgotPasswordState> {
        // Passes no time limit, so the base's generous default applies; the slow-answer row
        // shortens it afterwards.
        Fixture(QNetworkAccessManager* network, const QString& base, const QString& prefsPath)
            : AuthStateFixture(network, base, prefsPath)
        {
        }
        // Returns with the request still in flight when the address is accepted, so callers have
        // to wait before reading the outcome.
        void ask(const QString& email)
        {
            state->setEmail(email);
            state->submit();
        }
        // Hides the base version to fix the wait at five seconds. It returns false on a timeout
        // instead of failing the test, so calls belong inside QVERIFY.
        bool settled() { return AuthStateFixture::settled(5000ms); }
    };
    std::unique_ptr<Fixture> make(const QString& base = {})
    {
        return std::make_unique<Fixture>(&m_network, base.isEmpty() ? m_backend.apiBaseUrl() : base, m_dir.filePath(u"prefs.ini"_s));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend has to be listening first, because the services are built with its address.
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"app.ini"_s)));
    }
    void init()
    {
        // Qt Test runs this before each test function and each data row, so a fault must be set
        // inside the test that needs it. Emptying password_resets keeps the entries read later
        // about the current test alone.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_backend.data().setValue(u"password_resets"_s, QJsonArray());
    }
    void cleanupTestCase() { m_services.reset(); }

    void linkSentForATrimmedAddress()
    {
        auto f = make();
        f->ask(u"  "_s + DemoData::userEmail() + u" "_s);
        // submit() turns busy on before it returns, without waiting for the event loop.
        QVERIFY(f->state->busy());
        QVERIFY(f->settled());
        QCOMPARE(f->state->successMessage(), kSent);
        QVERIFY(f->state->error().isEmpty());
        const auto sent = m_backend.requestsTo(u"POST"_s, kForgotPath);
        QCOMPARE(sent.size(), 1);
        // Compares the whole body, so an extra field would fail as well as an untrimmed address.
        QCOMPARE(sent.first().json(), (QJsonObject { { u"email"_s, DemoData::userEmail() } }));
        // The link the backend would have mailed is for that address.
        QCOMPARE(m_backend.data().list(u"password_resets"_s).first().toObject().value(u"email"_s).toString(), DemoData::userEmail());
        // Success shows a message and raises no action.
        QVERIFY(f->actions.isEmpty());
    }

    // What each answer of the backend shows: the confirmation, or the error under the e-mail field.
    void answers_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("status"); // 0: the stand-in's own answer
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("error");

        // An empty object with status 200 counts as sent; with no message to show, the screen
        // falls back on its own text.
        QTest::newRow("sent without a message") << DemoData::userEmail() << 200 << QByteArray("{}")
                                                << u"Nous vous avons envoyé par email le lien de réinitialisation du mot de passe !"_s << QString();
        QTest::newRow("sent with a message") << DemoData::userEmail() << 200 << QByteArray(R"({"success":true,"message":"Lien envoyé."})") << u"Lien envoyé."_s
                                             << QString();
        // Status 200 alone does not mean sent: success set to false turns the message into an
        // error.
        QTest::newRow("answered, but not sent") << DemoData::userEmail() << 200 << QByteArray(R"({"success":false,"message":"Compte suspendu."})") << QString()
                                                << u"Compte suspendu."_s;
        QTest::newRow("not sent, no message") << DemoData::userEmail() << 200 << QByteArray(R"({"success":false})") << QString()
                                              << u"Merci de vérifier les champs du formulaire."_s;
        QTest::newRow("unknown address") << u"personne@exemple.be"_s << 0 << QByteArray() << QString()
                                         << u"Nous ne trouvons aucun utilisateur avec cette adresse e-mail."_s;
        // This address gets past the screen's own check, whose text would be "Email invalide"; the
        // wording here comes from the backend.
        QTest::newRow("address the backend refuses") << u"a@b"_s << 0 << QByteArray() << QString() << u"L'adresse e-mail n'est pas valide."_s;
        // An empty message is treated like a missing one, here with an error status.
        QTest::newRow("refusal without a message") << DemoData::userEmail() << 500 << QByteArray(R"({"message":""})") << QString()
                                                   << u"Merci de vérifier les champs du formulaire."_s;
        QTest::newRow("unreadable answer") << DemoData::userEmail() << 200 << QByteArray("<html>") << QString() << u"La réponse du serveur est illisible."_s;
        // A timeout reads the same to the user as a refused connection, which networkFailure()
        // covers.
        QTest::newRow("slow answer") << DemoData::userEmail() << -1 << QByteArray() << QString() << u"Erreur réseau."_s;
    }
    void answers()
    {
        QFETCH(QString, email);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, success);
        QFETCH(QString, error);
        if (status < 0)
            m_backend.setFault(u"POST"_s, kForgotPath, Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() });
        else if (status > 0)
            m_backend.setFault(u"POST"_s, kForgotPath, Fault::raw(status, body));
        auto f = make();
        // Shortened before ask() so that the request runs under the brief limit; the other rows
        // keep the generous one.
        if (status < 0) // no answer in time
            f->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        f->ask(email);
        QVERIFY(QTest::qWaitFor([&] { return !f->state->busy(); }, 8000));
        // Each row leaves one of the two texts empty, so these checks also prove that a
        // confirmation and an error never show together.
        QCOMPARE(f->state->successMessage(), success);
        QCOMPARE(f->state->error(), error);
        // The address stays for another attempt.
        QCOMPARE(f->state->email(), email);
    }

    void addressWithoutAtSendsNothing()
    {
        auto f = make();
        f->ask(u"  camille.orvantis.test "_s);
        QVERIFY(!f->state->busy());
        QCOMPARE(f->state->error(), u"Email invalide"_s);
        // Gives a request sent by mistake time to reach the backend; checking at once could pass
        // too early.
        QTest::qWait(50);
        QVERIFY(m_backend.requestsTo(u"POST"_s, kForgotPath).isEmpty());
    }

    // A second link too soon after the first: the backend's wait, and the first confirmation gone before it asks.
    void secondLinkTooSoonSaysToWait()
    {
        auto f = make();
        f->ask(DemoData::userEmail());
        QVERIFY(f->settled());
        QCOMPARE(f->state->successMessage(), kSent);
        m_backend.setFault(u"POST"_s, kForgotPath, Fault { .delayMs = 200, .passThrough = true });
        f->state->submit();
        QVERIFY(f->state->busy());
        QVERIFY(f->state->successMessage().isEmpty());
        QVERIFY(f->state->error().isEmpty());
        QVERIFY(f->settled());
        QVERIFY(f->state->successMessage().isEmpty());
        // The number of seconds depends on timing, so only the text around it is compared.
        QVERIFY2(f->state->error().startsWith(u"Trop de tentatives. Veuillez patienter "_s), qPrintable(f->state->error()));
        QVERIFY(f->state->error().endsWith(u" secondes avant de réessayer."_s));
        // Both requests reached the backend, so the refusal is its own and not a check in the
        // screen.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kForgotPath).size(), 2);
        // The backend kept the first link.
        QCOMPARE(m_backend.data().list(u"password_resets"_s).size(), 1);
    }

    void networkFailure()
    {
        auto f = make(refusingBaseUrl());
        f->ask(DemoData::userEmail());
        QVERIFY(f->settled());
        QCOMPARE(f->state->error(), u"Erreur réseau."_s);
        QVERIFY(f->state->successMessage().isEmpty());
    }

    void busyIgnoresASecondSubmit()
    {
        // The delay keeps the first request in flight while the second submit() comes in.
        m_backend.setFault(u"POST"_s, kForgotPath, Fault::delay(300));
        auto f = make();
        QSignalSpy busy(f->state.get(), &AuthForgotPasswordState::busyChanged);
        f->ask(DemoData::userEmail());
        f->state->submit();
        QVERIFY(f->settled());
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kForgotPath).size(), 1);
        // One change to busy and one back; the ignored submit adds none.
        QCOMPARE(busy.size(), 2);
    }

    void leavingWhileAskingChangesNothing()
    {
        m_backend.setFault(u"POST"_s, kForgotPath, Fault::delay(300));
        auto f = make();
        f->ask(DemoData::userEmail());
        QVERIFY(f->state->busy());
        // Destroys the state while its request is pending, as leaving the screen does. The
        // fixture's client and context stay alive, so the answer can still arrive.
        f->state.reset();
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kForgotPath).size(), 1);
        // Keeps the event loop running past the 300 ms delay, so the late answer is handled with
        // the state gone. The test passes if nothing breaks.
        QTest::qWait(400);
    }

    // The page as the router shows it: typing and Enter send, the confirmation shows, the backend's
    // refusal stands under the field, and the two footer links lead where the route says.
    void pageThroughTheRouter()
    {
        // Created first so that it collects warnings from the whole walk, which the last line
        // checks.
        WarningCollector warnings;
        SplashGate gate(nullptr, 0ms);
        AppRouter router(m_services->session(), gate, nullptr);
        // The session is restored before the gate starts and before a page is requested, so the
        // route is chosen for a settled session.
        await(m_services->session().restore());
        gate.start();
        router.go(u"/forgot-password"_s);
        QTRY_COMPARE(router.location(), u"/forgot-password"_s);

        QmlScene scene(390, 844);
        // Has to be set before load(), because the QML reads testRouter while it is being built.
        // The router is declared before the scene and so outlives the view that uses it.
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* field = findVisibleItem(scene.root(), u"authForgotEmail"_s);
        QVERIFY(field);
        // The named item wraps the actual text input, which it exposes as a property; focus and
        // text belong to that inner item.
        auto* input = qobject_cast<QQuickItem*>(field->property("input").value<QObject*>());
        QTRY_VERIFY(input->hasActiveFocus());
        // Looked up as a child object, not as a visible item, because it is hidden until there is
        // an error.
        auto* error = field->findChild<QQuickItem*>(u"authFieldError"_s);

        for (const QChar c : u"personne@exemple.be"_s)
            QTest::keyClick(&scene.window(), char(c.toLatin1()));
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), u"Nous ne trouvons aucun utilisateur avec cette adresse e-mail."_s);
        // Backend text must be shown as plain text, so any markup in it appears literally and is
        // not rendered.
        QCOMPARE(error->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!findVisibleItem(scene.root(), u"authForgotSent"_s));

        // Replaces the whole address in one go; typing would add to the one already there. The
        // click then covers the second way of sending, after Enter above.
        input->setProperty("text", DemoData::userEmail());
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findVisibleItem(scene.root(), u"authForgotSubmit"_s)));
        QTRY_VERIFY(findVisibleItem(scene.root(), u"authForgotSent"_s));
        QVERIFY(!error->isVisible());
        QQuickItem* message = findVisibleItem(scene.root(), u"authFlashMessage"_s);
        QCOMPARE(message->property("text").toString(), kSent);
        QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));

        const QList<QQuickItem*> links = findItems(scene.root(), u"authFooterLink"_s);
        QCOMPARE(links.size(), 2);
        // Of the two footer links, the second leads to registration and the first to sign-in.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(links.at(1)));
        QTRY_COMPARE(router.location(), u"/register"_s);
        // Waits for the old page to go; otherwise the search after the return could find the
        // outgoing page's field.
        QTRY_VERIFY(!findVisibleItem(scene.root(), u"authForgotEmail"_s));
        router.go(u"/forgot-password"_s);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"authForgotEmail"_s));
        // The earlier list points to items of the page that was left, so the links are searched
        // again, once exactly two are present.
        QTRY_COMPARE(findItems(scene.root(), u"authFooterLink"_s).size(), 2);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItems(scene.root(), u"authFooterLink"_s).first()));
        QTRY_COMPARE(router.location(), u"/login"_s);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

} // namespace tst_auth_forgot_password_cases
using tst_auth_forgot_password_cases::TestAuthForgotPassword;

ORVANTIS_TEST_MAIN(TestAuthForgotPassword)
#include "tst_auth_forgot_password.moc"
