#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "build_config.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The router view: it shows the current route's page, follows the page's actions and stands in for pages not built yet. */
class TestAppRouterView : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    RecordingUrlOpener* m_opener = nullptr;
    QUrl m_testPage;

    // The named object inside the page the view shows now (a page it left may linger until deleted).
    static QObject* inPage(const QmlScene& scene, const QString& name)
    {
        auto* page = scene.root()->property("page").value<QQuickItem*>();
        if (!page)
            return nullptr;
        return page->objectName() == name ? page : page->findChild<QObject*>(name);
    }
    static QPointF centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), std::nullopt, &m_opener));

        // A page of the shape the router view expects: initial properties in, actions out.
        QFile page(m_dir.filePath(u"TestPage.qml"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(R"qml(
import QtQuick
Item {
    objectName: "testPage"
    property string greeting
    signal action(string name, var data)
    function fire(name, data) { action(name, data) }
}
)qml");
        page.close();
        m_testPage = QUrl::fromLocalFile(page.fileName());
    }
    void cleanupTestCase() { m_services.reset(); }

    void showsThePageAndFollowsItsActions()
    {
        WarningCollector warnings;
        SplashGate gate(nullptr, 0ms);
        const QUrl testPage = m_testPage;
        AppRouter router(m_services->session(), gate, nullptr, {}, [testPage](const QString& location, const QVariant& extra) {
            if (location == "/dashboard"_L1)
                return RouteMatch { u"/dashboard"_s, u"Tableau de bord"_s, true,
                    PageSpec { testPage, { { u"greeting"_s, u"Bonjour"_s } }, { { u"next"_s, u"/contracts"_s } } }, {} };
            return AppRoutes::resolve(location, extra);
        });
        await(m_services->session().adoptToken(u"tok"_s, QJsonObject { { u"id"_s, 1 } }));
        gate.start();
        QTRY_COMPARE(router.location(), u"/dashboard"_s);

        QmlScene scene(800, 600);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));

        // A new shell is drawn before its page is built: the page comes a few frames later.
        QPointer<QObject> page;
        QTRY_VERIFY((page = inPage(scene, u"testPage"_s)));
        QCOMPARE(page->property("greeting").toString(), u"Bonjour"_s);
        QCOMPARE(scene.root()->property("comingSoon").toBool(), false);

        // An action the route does not name goes nowhere.
        QMetaObject::invokeMethod(page, "fire", Q_ARG(QVariant, u"unknown"_s), Q_ARG(QVariant, QVariant()));
        QTest::qWait(20);
        QCOMPARE(router.location(), u"/dashboard"_s);

        // A named action replaces the route, its data becoming the next route's extra data.
        const QVariant data = QVariantMap { { u"k"_s, 1 } };
        QMetaObject::invokeMethod(page, "fire", Q_ARG(QVariant, u"next"_s), Q_ARG(QVariant, data));
        QTRY_COMPARE(router.location(), u"/contracts"_s);
        QCOMPARE(router.extra().toMap().value(u"k"_s).toInt(), 1);
        QTRY_VERIFY(!page);

        // A page that is not built yet (every page of the table is): the coming-soon page, titled after its path.
        QCOMPARE(scene.root()->property("comingSoon").toBool(), true);
        QObject* state = inPage(scene, u"comingSoonState"_s);
        QVERIFY(state);
        QCOMPARE(state->property("title").toString(), u"/contracts"_s);
        auto* button = qobject_cast<QQuickItem*>(inPage(scene, u"comingSoonWebButton"_s));
        QVERIFY(button);
        m_opener->opened.clear();
        // Inside the shell the page's veil takes the pointer until the page has come in.
        if (QObject* transition = scene.find(u"shellPageTransition"_s))
            QTRY_VERIFY(transition->property("completed").toBool());
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centreOf(button).toPoint());
        QTRY_COMPARE(m_opener->opened.size(), 1);
        QCOMPARE(m_opener->opened.first(), QUrl(QStringLiteral(ORVANTIS_WEB_BASE_URL "/contracts")));

        // Back to the same page: built afresh.
        router.go(u"/dashboard"_s);
        QPointer<QObject> again = inPage(scene, u"testPage"_s);
        QVERIFY(again);
        QCOMPARE(again->property("greeting").toString(), u"Bonjour"_s);
        QCOMPARE(scene.root()->property("comingSoon").toBool(), false);

        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    // QML reaches the application's own router.
    void singletonIsTheApplicationsRouter()
    {
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nItem { property var router: AppRouter; property string location: AppRouter.location }"),
            qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(scene.root()->property("router").value<QObject*>(), &m_services->router());
        m_services->router().go(u"/zv-gallery"_s);
        QCOMPARE(scene.root()->property("location").toString(), u"/zv-gallery"_s);
    }

    // The page surface sits behind the shell's pages only.
    void shellPagesSitOnThePageSurface()
    {
        WarningCollector warnings;
        SplashGate gate(nullptr, 0ms);
        AppRouter router(m_services->session(), gate, nullptr);
        gate.start();
        QTRY_VERIFY(gate.ready());
        QmlScene scene(800, 600);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }"), qPrintable(scene.errors().join(u'\n')));
        QObject* surface = scene.find(u"routerPageSurface"_s);
        QVERIFY(surface);
        router.go(u"/zv-gallery"_s);
        QCOMPARE(surface->property("visible").toBool(), false);
        // The gallery is a built page, outside the shell.
        QCOMPARE(scene.root()->property("comingSoon").toBool(), false);
        QVERIFY(inPage(scene, u"zvGallery"_s));
        router.go(u"/contracts"_s);
        QCOMPARE(surface->property("visible").toBool(), true);
        QObject* state = nullptr;
        QTRY_VERIFY((state = inPage(scene, u"comingSoonState"_s)));
        QCOMPARE(state->property("title").toString(), u"/contracts"_s);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestAppRouterView)
#include "tst_app_router_view.moc"
