// The application as the host starts it, against the stand-in backend: the splash held until the
// session is known, the sign-in with its outcomes, remember-me across starts, and a 401 sending
// the user back to the sign-in screen.

#include "app/app_services.h"
#include "app/pages/page_context.h"
#include "app/router/app_router.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "host/host_window.h"
#include "offscreen_screen.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** A started application: its services and its window, torn down in that order's reverse. */
struct RunningApp {
    std::unique_ptr<AppServices> services;
    std::unique_ptr<HostWindow> host;

    [[nodiscard]] AppRouter& router() const { return services->router(); }

    /** The first object of the scene with that object name, or null. */
    [[nodiscard]] QObject* find(const QString& name) const
    {
        if (!host || !host->root())
            return nullptr;
        return host->root()->findChild<QObject*>(name);
    }
};

} // namespace

class TstStartup : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;

    RunningApp start(std::optional<QString> storedToken = std::nullopt)
    {
        RunningApp app;
        app.services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir->filePath(u"prefs.ini"_s), storedToken));
        app.services->start();
        app.host = std::make_unique<HostWindow>(qmlImportDir());
        if (!app.host->load())
            qWarning("%s", qPrintable(app.host->errors().join(u'\n')));
        app.host->showWhenDrawn();
        return app;
    }

    static void stop(RunningApp& app)
    {
        app.host.reset();
        app.services.reset();
    }

    /** Types the credentials into the sign-in screen and submits them. */
    static void signIn(const RunningApp& app, const QString& email, const QString& password, bool remember = true)
    {
        QObject* state = app.find(u"authLoginState"_s);
        QVERIFY(state);
        QVERIFY(state->setProperty("email", email));
        QVERIFY(state->setProperty("password", password));
        QVERIFY(state->setProperty("rememberMe", remember));
        QVERIFY(QMetaObject::invokeMethod(state, "submit"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // A screen with room for the window's own size, which the application starts at.
        QVERIFY(setOffscreenScreen(QSize(1920, 1080)));
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_backend.clearFaults();
    }

    /** Without a stored token the splash holds until its gate opens, then the sign-in screen shows. */
    void splashThenSignIn()
    {
        WarningCollector warnings;
        RunningApp app = start();
        QCOMPARE(app.router().path(), u"/splash"_s);
        QTRY_COMPARE_WITH_TIMEOUT(app.router().path(), u"/login"_s, 5000);
        QTRY_VERIFY(app.find(u"authLoginState"_s));
        // The signed-out window builds none of the signed-in interface: no shell, no tours' layer,
        // no overlay layer while nothing is open.
        QVERIFY(!app.find(u"appShell"_s));
        QVERIFY(!app.find(u"demoOverlay"_s));
        QVERIFY(!app.find(u"modalLayer"_s));
        QVERIFY(!app.find(u"routerShellLoader"_s)->property("item").value<QObject*>());
        stop(app);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** The outcomes of a sign-in: the dashboard, the backend's refusal, the second-factor screen. */
    void signInOutcomes_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("right credentials") << DemoData::userEmail() << DemoData::userPassword() << u"/dashboard"_s << QString();
        QTest::newRow("wrong password") << DemoData::userEmail() << u"not-the-password"_s << u"/login"_s
                                        << u"Ces identifiants ne correspondent pas à nos enregistrements."_s;
        QTest::newRow("second factor") << u"lucas.peeters@orvantis.test"_s << u"lucas-orvantis"_s << u"/two-factor-challenge"_s << QString();
    }
    void signInOutcomes()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, path);
        QFETCH(QString, message);
        WarningCollector warnings;
        RunningApp app = start();
        QTRY_COMPARE_WITH_TIMEOUT(app.router().path(), u"/login"_s, 5000);
        QTRY_VERIFY(app.find(u"authLoginState"_s));
        signIn(app, email, password);
        if (path == u"/login"_s) {
            QTRY_COMPARE(app.find(u"authLoginState"_s)->property("message").toString(), message);
            QCOMPARE(app.router().path(), path);
        } else {
            QTRY_COMPARE(app.router().path(), path);
        }
        // The shell is built with the first signed-in page, not before.
        if (path == u"/dashboard"_s)
            QTRY_VERIFY(app.find(u"appShell"_s));
        else
            QVERIFY(!app.find(u"appShell"_s));
        // The password travels only as the route's extra data: never in the location.
        QVERIFY(!app.router().location().contains(password));
        if (path == u"/two-factor-challenge"_s) {
            // The challenge screen holds what the user typed, in memory only.
            QObject* loader = app.find(u"routerPageLoader"_s);
            QVERIFY(loader);
            QTRY_VERIFY(loader->property("item").value<QObject*>());
            QObject* screen = loader->property("item").value<QObject*>();
            QCOMPARE(screen->property("email").toString(), email);
            // The password moved into the screen's state; the screen keeps no copy.
            QCOMPARE(screen->property("password").toString(), QString());
            QCOMPARE(screen->property("state").value<QObject*>()->property("password").toString(), password);
        }
        stop(app);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    /** Remember-me keeps the e-mail for the next start; without it the field starts empty. */
    void rememberMeAcrossStarts()
    {
        {
            RunningApp app = start();
            QTRY_VERIFY_WITH_TIMEOUT(app.find(u"authLoginState"_s), 5000);
            signIn(app, u"  "_s + DemoData::userEmail() + u" "_s, u"wrong"_s, true);
            QTRY_VERIFY(!app.find(u"authLoginState"_s)->property("message").toString().isEmpty());
            stop(app);
        }
        RunningApp app = start();
        QTRY_VERIFY_WITH_TIMEOUT(app.find(u"authLoginState"_s), 5000);
        QTRY_COMPARE(app.find(u"authLoginState"_s)->property("email").toString(), DemoData::userEmail());
        signIn(app, DemoData::userEmail(), u"wrong"_s, false);
        QTRY_VERIFY(!app.find(u"authLoginState"_s)->property("message").toString().isEmpty());
        stop(app);
        RunningApp third = start();
        QTRY_VERIFY_WITH_TIMEOUT(third.find(u"authLoginState"_s), 5000);
        QCOMPARE(third.find(u"authLoginState"_s)->property("email").toString(), QString());
        stop(third);
    }

    /** A restored session lands on the dashboard; a 401 seen by a page sends the user back to the sign-in screen. */
    void unauthorizedReturnsToSignIn()
    {
        RunningApp app = start(m_backend.issueToken());
        QTRY_COMPARE_WITH_TIMEOUT(app.router().path(), u"/dashboard"_s, 5000);
        app.services->pageContext().report(std::make_exception_ptr(ApiException(401, u"Unauthenticated."_s)), u"Chargement impossible."_s);
        QTRY_COMPARE(app.router().path(), u"/login"_s);
        stop(app);
    }
};

ORVANTIS_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
