#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "core/app_session.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TwoFactorFlowTests {
const QString kLogin = u"/api/mobile/login"_s;
}

/** A sign-in with a second factor through the real screens and router: password, challenge, code, dashboard. */
class TestAuthTwoFactorFlow : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QUrl m_dashboard;

    // The named object inside the page the view shows now.
    static QObject* inPage(const QmlScene& scene, const QString& name)
    {
        auto* page = scene.root()->property("page").value<QQuickItem*>();
        if (!page)
            return nullptr;
        if (page->objectName() == name)
            return page;
        if (QObject* found = page->findChild<QObject*>(name))
            return found;
        return findItem(page, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QFile page(m_dir.filePath(u"Dashboard.qml"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick\nItem { objectName: \"dashboardPage\"; signal action(string name, var data) }\n");
        page.close();
        m_dashboard = QUrl::fromLocalFile(page.fileName());
    }
    void cleanupTestCase() { m_services.reset(); }

    // The three forms in which a backend asks for the second factor; none of their messages names it.
    void signInWithSecondFactor_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("200 with the flag") << 200 << QByteArray(R"({"two_factor_required":true,"message":"Encore une étape."})");
        QTest::newRow("403 with the flag") << 403 << QByteArray(R"({"two_factor_required":true,"message":"Vérification supplémentaire requise."})");
        QTest::newRow("422 with the flag") << 422 << QByteArray(R"({"two_factor_required":true,"message":"Accès refusé pour le moment."})");
    }
    void signInWithSecondFactor()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        WarningCollector warnings;
        await(m_services->session().expire());
        m_backend.clearRequests();
        // The first sign-in attempt gets the form under test; the one with the code reaches the stand-in's own route.
        m_backend.setFault(u"POST"_s, TwoFactorFlowTests::kLogin, Fault { .status = status, .body = answer, .times = 1 });

        SplashGate gate(nullptr, 0ms);
        const QUrl dashboard = m_dashboard;
        AppRouter router(m_services->session(), gate, nullptr, {}, [dashboard](const QString& location, const QVariant& extra) {
            if (location == "/dashboard"_L1)
                return RouteMatch { u"/dashboard"_s, u"Tableau de bord"_s, true, PageSpec { dashboard, {}, {} }, {} };
            return AppRoutes::resolve(location, extra);
        });
        gate.start();
        router.go(u"/login"_s);
        QTRY_COMPARE(router.location(), u"/login"_s);

        QmlScene scene(1280, 900);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));

        QObject* login = inPage(scene, u"authLoginState"_s);
        QVERIFY(login);
        login->setProperty("email", u"lucas.peeters@orvantis.test"_s);
        login->setProperty("password", u"lucas-orvantis"_s);
        QMetaObject::invokeMethod(login, "submit");
        QTRY_COMPARE_WITH_TIMEOUT(router.location(), u"/two-factor-challenge"_s, 5000);

        // The challenge shows its code boxes, focused on the first; six typed digits sign in at once.
        QQuickItem* first = nullptr;
        QTRY_VERIFY((first = qobject_cast<QQuickItem*>(inPage(scene, u"digitInput0"_s))) && first->hasActiveFocus());
        for (const char key : QByteArray("246810"))
            QTest::keyClick(&scene.window(), key);
        QTRY_COMPARE_WITH_TIMEOUT(router.location(), u"/dashboard"_s, 5000);
        QTRY_VERIFY(inPage(scene, u"dashboardPage"_s));
        QVERIFY(m_services->session().state() == SessionState::signedIn);

        const QList<RecordedRequest> logins = m_backend.requestsTo(u"POST"_s, TwoFactorFlowTests::kLogin);
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins.last().json(),
            (QJsonObject { { u"email"_s, u"lucas.peeters@orvantis.test"_s }, { u"password"_s, u"lucas-orvantis"_s }, { u"code"_s, u"246810"_s } }));
        // The password went no further than the screen that needed it.
        QVERIFY(!router.extra().isValid());
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
        m_backend.clearFaults();
    }

    // The activation route shows its screen; with an empty phone the SMS button says so.
    void verifyEmailScreenOpens()
    {
        WarningCollector warnings;
        await(m_services->session().expire());
        SplashGate gate(nullptr, 0ms);
        AppRouter router(m_services->session(), gate, nullptr);
        gate.start();
        router.go(u"/email/verify"_s);
        QTRY_COMPARE(router.location(), u"/email/verify"_s);
        QmlScene scene(800, 1200);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));
        auto* button = qobject_cast<QQuickItem*>(inPage(scene, u"authVerifySendSms"_s));
        QVERIFY(button);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(button));
        QTRY_COMPARE(inPage(scene, u"authVerifyError"_s)->property("text").toString(), u"Numéro de mobile invalide."_s);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestAuthTwoFactorFlow)
#include "tst_auth_two_factor_flow.moc"
