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
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/**
 * The router view: it shows the current route's page, follows the page's actions and stands in for pages not built yet;
 * the overlays a page opened end when it goes.
 */
class TestAppRouterView : public QObject {
    Q_OBJECT

public:
    /** How an overlay is opened: by the page (through the kit's awaited openers, or its view), or by the shell or the application. */
    enum class Opener { Modal, BottomSheet, Popover, Confirm, PageViewModal, ShellUserMenu, ApplicationModal };
    Q_ENUM(Opener)

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    RecordingUrlOpener* m_opener = nullptr;
    QUrl m_testPage;
    QUrl m_overlayBody;

    /** What an awaiter got: nothing while it waits, then the value it ended with (invalid: none). */
    using Ending = std::shared_ptr<std::optional<QVariant>>;

    static QCoro::Task<> awaitInto(QCoro::Task<QVariant> task, Ending ending)
    {
        const QVariant value = co_await std::move(task);
        *ending = value;
    }
    static QCoro::Task<QVariant> confirmAnswer(ZvConfirmOptions options)
    {
        const std::optional<bool> answer = co_await showZvConfirm(std::move(options));
        co_return answer ? QVariant(*answer) : QVariant();
    }

    // The named object inside the page the view shows now (a page it left may linger until deleted).
    static QObject* inPage(const QmlScene& scene, const QString& name)
    {
        auto* page = scene.root()->property("page").value<QQuickItem*>();
        if (!page)
            return nullptr;
        return page->objectName() == name ? page : page->findChild<QObject*>(name);
    }
    static QPointF centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

    /** A router view over a router of its own, whose splash gate opens at once, in an 800 × 600 scene. */
    struct ViewRig {
        SplashGate gate { nullptr, 0ms };
        AppRouter router;
        QmlScene scene { 800, 600 };

        explicit ViewRig(AppSession& session)
            : router(session, gate, nullptr)
        {
            gate.start();
        }
        bool load()
        {
            scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
            return scene.load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }");
        }
    };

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
import Orvantis.Ui
Item {
    objectName: "testPage"
    property string greeting
    signal action(string name, var data)
    function fire(name, data) { action(name, data) }
    function openModal(content) { return ZvOverlays.modal(content, { "title": "Modale" }) }
}
)qml");
        page.close();
        m_testPage = QUrl::fromLocalFile(page.fileName());

        QFile body(m_dir.filePath(u"OverlayBody.qml"_s));
        QVERIFY(body.open(QIODevice::WriteOnly));
        body.write("import QtQuick\nItem { implicitWidth: 200; implicitHeight: 60 }\n");
        body.close();
        m_overlayBody = QUrl::fromLocalFile(body.fileName());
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

    void overlaysEndWithTheirPage_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<bool>("stays");
        QTest::newRow("modal") << Opener::Modal << false << false;
        QTest::newRow("bottom sheet") << Opener::BottomSheet << false << false;
        QTest::newRow("popover") << Opener::Popover << false << false;
        QTest::newRow("confirmation") << Opener::Confirm << false << false;
        QTest::newRow("modal of the page's view") << Opener::PageViewModal << false << false;
        QTest::newRow("modal closed before the page goes") << Opener::Modal << true << false;
        QTest::newRow("the shell's user menu") << Opener::ShellUserMenu << false << true;
        QTest::newRow("the application's modal") << Opener::ApplicationModal << false << true;
    }

    // An overlay opened while a page is shown ends, without a value, when the route changes, unless it is the shell's or the
    // application's; one that ended before keeps its value.
    void overlaysEndWithTheirPage()
    {
        QFETCH(Opener, opener);
        QFETCH(bool, closedBefore);
        QFETCH(bool, stays);
        WarningCollector warnings;
        SplashGate gate(nullptr, 0ms);
        const QUrl testPage = m_testPage;
        AppRouter router(m_services->session(), gate, nullptr, {}, [testPage](const QString& location, const QVariant& extra) {
            if (location == "/overlays"_L1)
                return RouteMatch { u"/overlays"_s, u"Overlays"_s, true, PageSpec { testPage, {}, {} }, {} };
            return AppRoutes::resolve(location, extra);
        });
        await(m_services->session().adoptToken(u"tok"_s, QJsonObject { { u"id"_s, 1 } }));
        gate.start();
        QTRY_VERIFY(gate.ready());
        router.go(u"/overlays"_s);
        QCOMPARE(router.location(), u"/overlays"_s);

        QmlScene scene(1280, 800);
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\nItem {\n"
                            " AppRouterView { objectName: \"view\"; anchors.fill: parent; router: testRouter }\n"
                            " ZvOverlayHost { anchors.fill: parent }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        QObject* view = scene.find(u"view"_s);
        QVERIFY(view);
        QPointer<QQuickItem> page;
        QTRY_VERIFY((page = view->property("page").value<QQuickItem*>()) && page->objectName() == u"testPage"_s);

        QList<QPointer<ZvOverlayRequest>> opened;
        const QMetaObject::Connection watch
            = connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [&opened](ZvOverlayRequest* request) { opened.append(request); });
        const Ending ending = std::make_shared<std::optional<QVariant>>();
        ZvModalOptions modal;
        modal.content = m_overlayBody;
        modal.title = u"Modale"_s;
        switch (opener) {
        case Opener::Modal:
            awaitInto(showZvModal(modal), ending);
            break;
        case Opener::BottomSheet: {
            ZvBottomSheetOptions sheet;
            sheet.content = m_overlayBody;
            awaitInto(showZvBottomSheet(sheet), ending);
            break;
        }
        case Opener::Popover: {
            ZvPopoverOptions popover;
            popover.content = m_overlayBody;
            popover.size.width = 200;
            awaitInto(showZvPopover(page, popover), ending);
            break;
        }
        case Opener::Confirm:
            awaitInto(confirmAnswer(ZvConfirmOptions { .title = u"Supprimer ?"_s }), ending);
            break;
        case Opener::PageViewModal: {
            QVariant request;
            QVERIFY(QMetaObject::invokeMethod(page, "openModal", Q_RETURN_ARG(QVariant, request), Q_ARG(QVariant, m_overlayBody)));
            awaitInto(awaitZvOverlay(request.value<ZvOverlayRequest*>()), ending);
            break;
        }
        case Opener::ShellUserMenu: {
            QQuickItem* userBlock = nullptr;
            QTRY_VERIFY((userBlock = findVisibleItem(scene.root(), u"userBlockTap"_s)));
            QVERIFY(tapItem(scene.window(), userBlock));
            QTRY_COMPARE(opened.size(), 1);
            QCOMPARE(opened.first()->kind(), ZvOverlayRequest::Popover);
            awaitInto(awaitZvOverlay(opened.first()), ending);
            break;
        }
        case Opener::ApplicationModal:
            modal.outlivesPage = true;
            awaitInto(showZvModal(modal), ending);
            break;
        }
        disconnect(watch);
        QCOMPARE(opened.size(), 1);
        const QPointer<ZvOverlayRequest> request = opened.first();
        QVERIFY(request && !request->isDone());
        QSignalSpy completed(request.data(), &ZvOverlayRequest::completed);
        if (closedBefore) {
            request->close(7);
            QTRY_VERIFY(ending->has_value());
            QCOMPARE(ending->value(), QVariant(7));
        }

        router.go(u"/contracts"_s);
        if (stays) {
            QVERIFY(request && !request->isDone());
            QVERIFY(ZvOverlays::instance()->openRequests().contains(request.data()));
        } else {
            // Ended at once, as a dismissal ends it (or not again, once closed); the host then lets it go.
            QVERIFY(!request || request->isDone());
            QVERIFY(!ZvOverlays::instance()->openRequests().contains(request.data()));
        }
        QTRY_VERIFY(!page);
        QTRY_VERIFY(view->property("comingSoon").toBool());
        if (stays) {
            QVERIFY(request && !request->isDone());
            QVERIFY(!ending->has_value());
            request->dismiss();
        }
        QTRY_VERIFY(ending->has_value());
        QCOMPARE(ending->value(), closedBefore ? QVariant(7) : QVariant());
        QCOMPARE(completed.size(), 1);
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
        ViewRig rig(m_services->session());
        QTRY_VERIFY(rig.gate.ready());
        QVERIFY2(rig.load(), qPrintable(rig.scene.errors().join(u'\n')));
        AppRouter& router = rig.router;
        QmlScene& scene = rig.scene;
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

    // A page left keeps its compiled type: the engine's trim of its type cache, which drops every type without a live
    // object, leaves it, and coming back does not load its QML again.
    void pageLeftKeepsItsType()
    {
        ViewRig rig(m_services->session());
        QTRY_VERIFY(rig.gate.ready());
        QVERIFY2(rig.load(), qPrintable(rig.scene.errors().join(u'\n')));
        AppRouter& router = rig.router;
        QmlScene& scene = rig.scene;
        router.go(u"/zv-gallery"_s);
        QTRY_VERIFY(inPage(scene, u"zvGallery"_s));
        const QUrl gallery = scene.find(u"routerPageLoader"_s)->property("source").toUrl();
        QVERIFY(gallery.isValid());
        // Whichever page the next address leads to (the coming-soon page signed in, the sign-in page signed out).
        router.go(u"/contracts"_s);
        QObject* loader = scene.find(u"routerPageLoader"_s);
        QTRY_VERIFY(loader->property("item").value<QObject*>() && loader->property("source").toUrl() != gallery);
        QTRY_VERIFY(!inPage(scene, u"zvGallery"_s));
        // The loader's own component of the gallery goes at a later turn of the event loop; then nothing of it lives.
        QTRY_VERIFY(std::none_of(loader->children().cbegin(), loader->children().cend(), [&](const QObject* child) {
            const auto* component = qobject_cast<const QQmlComponent*>(child);
            return component && component->url() == gallery;
        }));
        scene.engine().collectGarbage();
        scene.engine().trimComponentCache();
        // A type still in the cache is ready at once, even when asked for without waiting.
        QQmlComponent again(&scene.engine(), gallery, QQmlComponent::Asynchronous);
        QCOMPARE(again.status(), QQmlComponent::Ready);
    }

    // A press that led elsewhere started something: the next press within the interval reaches nothing of the page it
    // brought (the sidebar's entry the new location moved under the pointer); one past the interval does.
    void aPressThatLedElsewhereHoldsTheNextOneBack()
    {
        ViewRig rig(m_services->session());
        QTRY_VERIFY(rig.gate.ready());
        QVERIFY2(rig.load(), qPrintable(rig.scene.errors().join(u'\n')));
        QQuickWindow& window = rig.scene.window();
        const QPoint point(400, 300);
        const auto clickAt = [&](ulong timestamp) {
            QTest::lastMouseTimestamp = timestamp - 1; // a press adds one
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
        };
        const ulong at = QTest::lastMouseTimestamp + 10 * ZvPressGate::interval();
        clickAt(at);
        rig.router.go(u"/zv-gallery"_s);
        int dropped = ZvPressGate::instance()->dropped();
        clickAt(at + 90);
        QVERIFY(ZvPressGate::instance()->dropped() > dropped);
        dropped = ZvPressGate::instance()->dropped();
        clickAt(at + ZvPressGate::interval() + 60);
        QCOMPARE(ZvPressGate::instance()->dropped(), dropped);
    }

    // The page that went is off the window at once, and deleted only once the window has taken in a frame since the
    // navigation (the next page's first), not before it; a view that goes first takes it along.
    void pageThatWentIsDeletedAfterTheNextFrame()
    {
        auto rig = std::make_unique<ViewRig>(m_services->session());
        QTRY_VERIFY(rig->gate.ready());
        QVERIFY2(rig->load(), qPrintable(rig->scene.errors().join(u'\n')));
        QQuickWindow& window = rig->scene.window();
        const auto framesTaken = std::make_shared<std::atomic<int>>(0);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [framesTaken] { ++*framesTaken; }, Qt::DirectConnection);
        // A still page (whichever the address leads to, signed in or out), drawn: no frame is asked for meanwhile.
        rig->router.go(u"/contracts"_s);
        QTRY_VERIFY(rig->scene.root()->property("page").value<QQuickItem*>());
        *framesTaken = 0;
        window.update();
        QTRY_VERIFY(*framesTaken > 0);

        QPointer<QQuickItem> still = rig->scene.root()->property("page").value<QQuickItem*>();
        int framesAtDeletion = -1;
        QObject::connect(still, &QObject::destroyed, [&framesAtDeletion, framesTaken] { framesAtDeletion = *framesTaken; });
        // Navigated from the event loop, as a tap does: there a deletion asked for runs at the loop's next turn.
        QSignalSpy deleted(still.data(), &QObject::destroyed);
        bool offTheWindow = false;
        QTimer::singleShot(0, &window, [&] {
            *framesTaken = 0;
            rig->router.go(u"/zv-gallery"_s);
            offTheWindow = still && still->window() == nullptr;
        });
        QVERIFY(deleted.wait());
        QVERIFY(offTheWindow);
        QVERIFY2(framesAtDeletion >= 1, qPrintable(QString::number(framesAtDeletion)));

        // Left, then the view gone before any frame: nothing of the page outlives it.
        QPointer<QQuickItem> left = rig->scene.root()->property("page").value<QQuickItem*>();
        QVERIFY(left);
        rig->router.go(u"/contracts"_s);
        QVERIFY(left && left->window() == nullptr);
        rig.reset();
        QVERIFY(!left);
    }
};

ORVANTIS_TEST_MAIN(TestAppRouterView)
#include "tst_app_router_view.moc"
