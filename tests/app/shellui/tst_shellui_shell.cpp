// The shell around the signed-in pages, driven through the whole application against the stand-in
// backend: the layouts by width, the phone drawer, the floating actions bar, the notifications
// panel and the shop and user menus.

#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/shell/notifications_feed.h"
#include "app/shell/shell_controller.h"
#include "app/sidebar/sidebar_tree.h"
#include "core/notifications/notifications_service.h"
#include "core/web_base.h"
#include "core/zv_i18n.h"
#include "features/legal_pages/legal_acceptance_gate.h"
#include "host/host_window.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/theme/zv_theme.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/** Every object under root (object children and visual children), breadth first. */
QList<QObject*> descendants(QObject* root)
{
    QList<QObject*> all;
    QSet<QObject*> seen;
    QList<QObject*> queue { root };
    while (!queue.isEmpty()) {
        QObject* o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        all.append(o);
        for (QObject* c : o->children())
            queue.append(c);
        if (auto* item = qobject_cast<QQuickItem*>(o)) {
            for (QQuickItem* c : item->childItems())
                queue.append(c);
        }
    }
    return all;
}

/**
 * The visible items of that object name, in the order of descendants(). The items a hidden item holds are hidden with it
 * and are not walked (most of a window is hidden pages, menus and skeletons); its other objects, popups among them, are.
 */
QList<QQuickItem*> visibleItems(QObject* root, const QString& name)
{
    QList<QQuickItem*> found;
    QSet<QObject*> seen;
    QList<QObject*> queue { root };
    while (!queue.isEmpty()) {
        QObject* o = queue.takeFirst();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        auto* item = qobject_cast<QQuickItem*>(o);
        const bool hidden = item && !item->isVisible();
        if (item && !hidden && o->objectName() == name)
            found.append(item);
        for (QObject* c : o->children()) {
            auto* childItem = hidden ? qobject_cast<QQuickItem*>(c) : nullptr;
            if (!childItem || childItem->parentItem() != item)
                queue.append(c);
        }
        if (item && !hidden) {
            for (QQuickItem* c : item->childItems())
                queue.append(c);
        }
    }
    return found;
}

QQuickItem* visibleItem(QObject* root, const QString& name)
{
    const auto found = visibleItems(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

QObject* object(QObject* root, const QString& name)
{
    for (QObject* o : descendants(root)) {
        if (o->objectName() == name)
            return o;
    }
    return nullptr;
}

/** The open menu's row of the entry with that object name. */
QQuickItem* menuRow(QObject* root, const QString& entryName)
{
    for (QQuickItem* row : visibleItems(root, u"menuRow"_s)) {
        auto* entry = row->property("item").value<QObject*>();
        if (entry && entry->objectName() == entryName)
            return row;
    }
    return nullptr;
}

} // namespace

/**
 * The warnings a page gave, less the remote pictures the stand-in does not serve (bank logos under the web site's
 * address): such a picture shows its fallback, which is what the page does with a missing picture.
 */
QStringList shellShownWarnings(const WarningCollector& collector)
{
    QStringList out = collector.warnings();
    out.removeIf([](const QString& line) { return line.contains(u"ZvRemoteImage.qml"_s) && isRefusedConnectionWarning(line); });
    return out;
}

class TstShellUiShell : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppServices> m_services;
    // The answers the application received since the services were made, and the backend's requests then.
    qsizetype m_answered = 0;
    qsizetype m_requestsAtStart = 0;
    // The system notifications' poll interval for the next start; none: the service's own.
    std::optional<std::chrono::milliseconds> m_systemPoll;
    std::unique_ptr<HostWindow> m_host;
    RecordingUrlOpener* m_opener = nullptr;

    [[nodiscard]] QQuickItem* root() const { return m_host->root(); }
    [[nodiscard]] QQuickWindow& window() const { return m_host->window(); }
    [[nodiscard]] ShellController& shell() const { return m_services->shell(); }
    [[nodiscard]] AppRouter& router() const { return m_services->router(); }

    /** The demo user's application, signed in, at that window width, on the dashboard with its data read. */
    bool start(int width, int height = 800)
    {
        m_services
            = std::make_unique<AppServices>(testServicesOptions(m_backend->apiBaseUrl(), m_dir->filePath(u"prefs.ini"_s), m_backend->issueToken(), &m_opener));
        m_answered = 0;
        m_requestsAtStart = m_backend->requests().size();
        connect(&m_services->network(), &QNetworkAccessManager::finished, this, [this] { ++m_answered; });
        if (m_systemPoll)
            m_services->notifications().setPollInterval(*std::exchange(m_systemPoll, std::nullopt));
        m_services->start();
        m_host = std::make_unique<HostWindow>(qmlImportDir());
        if (!m_host->load()) {
            qWarning("%s", qPrintable(m_host->errors().join(u'\n')));
            return false;
        }
        window().resize(width, height);
        m_host->showWhenDrawn();
        if (!QTest::qWaitFor([&] { return router().path() == u"/dashboard"_s && shell().loaded() && shell().notifications()->hasPage(); }, 20000)) {
            qWarning() << "start: path" << router().path() << "shell loaded" << shell().loaded() << "notifications" << shell().notifications()->hasPage();
            return false;
        }
        // The shell and its page are built (between frames) and the page's entrance has run (the veil no longer takes
        // the pointer).
        const bool unveiled = QTest::qWaitFor(
            [&] {
                const QObject* page = object(root(), u"routerPageLoader"_s);
                return visibleItem(root(), u"appShell"_s) && page && page->property("item").value<QObject*>() && !visibleItem(root(), u"shellPageVeil"_s);
            },
            15000);
        if (!unveiled)
            qWarning() << "start: the page veil is still shown";
        return unveiled;
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        QTest::mouseMove(&window(), windowPoint(item));
        QTest::mouseClick(&window(), Qt::LeftButton, {}, windowPoint(item));
    }

    /** Opens the floating bar with the pointer and taps its notifications button. */
    void openNotificationsPanel()
    {
        QQuickItem* area = visibleItem(root(), u"floatingBarArea"_s);
        QVERIFY(area);
        QTest::mouseMove(&window(), windowPoint(area));
        QQuickItem* button = visibleItem(root(), u"barNotifications"_s);
        QVERIFY(button);
        QQuickItem* card = visibleItem(root(), u"floatingBarCard"_s);
        QTRY_COMPARE(card->y(), 0.0);
        click(button);
        QTRY_VERIFY(visibleItem(root(), u"notificationsPanelBody"_s));
        QTRY_COMPARE(object(root(), u"notificationsPanel"_s)->property("position").toReal(), 1.0);
    }

    [[nodiscard]] int listCount() const
    {
        QQuickItem* list = visibleItem(root(), u"notificationsList"_s);
        return list ? list->property("count").toInt() : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backend's media (bank pictures, logos) are under the web front end: on a port no one serves, not the build's.
        WebBase::overrideForTests(closedLocalOrigin());
    }
    void cleanupTestCase() { WebBase::overrideForTests(QString()); }
    void init()
    {
        TestMotion::setSpeed(TestMotion::fast);
        m_backend = std::make_unique<StandInBackend>();
        // Every case starts alike: the terms accepted (the sheet would cover the shell) and the process-wide gate
        // without the users it checked in an earlier case.
        m_backend->data().acceptCurrentTerms();
        LegalAcceptanceGate::instance()->resetForTest();
        QVERIFY(m_backend->start() > 0);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        m_host.reset();
        m_services.reset();
        m_backend.reset();
    }

    /** Sidebar, floating bar and bank notice beside the page from 768 up; below, the phone's button, bottom bar and drawer. */
    void layouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("desktop 1280") << 1280 << false;
        QTest::newRow("tablet 800") << 800 << false;
        QTest::newRow("tablet edge 768") << 768 << false;
        QTest::newRow("phone 767") << 767 << true;
        QTest::newRow("phone 390") << 390 << true;
    }
    void layouts()
    {
        QFETCH(int, width);
        QFETCH(bool, mobile);
        WarningCollector warnings;
        QVERIFY(start(width));
        QQuickItem* shellItem = visibleItem(root(), u"appShell"_s);
        QVERIFY(shellItem);
        QCOMPARE(shellItem->width(), qreal(width));
        QCOMPARE(shellItem->property("mobile").toBool(), mobile);
        QCOMPARE(visibleItem(root(), u"shellSidebar"_s) != nullptr, !mobile);
        QCOMPARE(visibleItem(root(), u"floatingActionsBar"_s) != nullptr, !mobile);
        QCOMPARE(visibleItem(root(), u"shellMenuFab"_s) != nullptr, mobile);
        QCOMPARE(visibleItem(root(), u"shellBottomNav"_s) != nullptr, mobile);
        QQuickItem* column = visibleItem(root(), u"shellPageColumn"_s);
        QVERIFY(column);
        if (mobile) {
            QCOMPARE(column->x(), 0.0);
            QCOMPARE(column->width(), qreal(width));
            QVERIFY(!visibleItem(root(), u"shellDrawerPanel"_s));
            // The floating menu button covers nothing of the page: the page starts below it.
            QQuickItem* fab = visibleItem(root(), u"shellMenuFab"_s);
            QQuickItem* page = visibleItem(root(), u"shellPageTransition"_s);
            QVERIFY(fab && page);
            QVERIFY2(page->mapToScene(QPointF(0, 0)).y() >= fab->mapToScene(QPointF(0, fab->height())).y(),
                qPrintable(u"page top %1"_s.arg(page->mapToScene(QPointF(0, 0)).y())));
        } else {
            // The page takes what the sidebar leaves; the bar is centred over the whole window.
            QQuickItem* sidebar = visibleItem(root(), u"shellSidebar"_s);
            QCOMPARE(column->x(), sidebar->width());
            QCOMPARE(column->x() + column->width(), qreal(width));
            QQuickItem* bar = visibleItem(root(), u"floatingActionsBar"_s);
            QCOMPARE(bar->mapToScene(QPointF(0, 0)).x() + bar->width() / 2, width / 2.0);
            QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), 0.0);
        }
        // The page itself sits in the shell.
        QQuickItem* slot = visibleItem(root(), u"shellPageSlot"_s);
        QVERIFY(slot);
        QObject* loader = object(root(), u"routerPageLoader"_s);
        QCOMPARE(loader->property("parent").value<QQuickItem*>(), slot);
        QVERIFY2(shellShownWarnings(warnings).isEmpty(), qPrintable(shellShownWarnings(warnings).join(u'\n')));
    }

    /** A window resized across 768 switches layouts; messenger locations hide the floating bar. */
    void layoutFollowsWidthAndLocation()
    {
        QVERIFY(start(390));
        QVERIFY(!visibleItem(root(), u"floatingActionsBar"_s));
        window().resize(1024, 800);
        QTRY_VERIFY(visibleItem(root(), u"floatingActionsBar"_s));
        QVERIFY(visibleItem(root(), u"shellSidebar"_s));
        for (const QString& path : { u"/messenger"_s, u"/messenger/12"_s }) {
            router().go(path);
            QTRY_VERIFY(!visibleItem(root(), u"floatingActionsBar"_s));
        }
        router().go(u"/todo"_s);
        QTRY_VERIFY(visibleItem(root(), u"floatingActionsBar"_s));
        // The bar comes back closed.
        QCOMPARE(visibleItem(root(), u"floatingActionsBar"_s)->property("open").toBool(), false);
    }

    /** Every page the sidebar leads to that the client does not serve yet is titled by name, not by its path. */
    void comingSoonPagesOfTheSidebarHaveTitles()
    {
        QVERIFY(start(1280));
        QStringList paths;
        for (const SidebarNode& node : shell().tree()->model().allNodes()) {
            paths.append(node.pathText());
            for (const SidebarNode& child : node.children)
                paths.append(child.pathText());
        }
        int comingSoon = 0;
        for (const QString& path : std::as_const(paths)) {
            if (!path.startsWith(u'/') || path.contains(u'?'))
                continue;
            router().go(path);
            QTRY_COMPARE(router().path(), path);
            QQuickItem* state = visibleItem(root(), u"comingSoonState"_s);
            if (!state)
                continue;
            ++comingSoon;
            const QString title = state->property("title").toString();
            QVERIFY2(!title.isEmpty() && !title.startsWith(u'/'), qPrintable(path + u" is titled "_s + title));
        }
        QVERIFY(comingSoon > 0);
    }

    /** The sidebar's entries: the brand folds it, a section header folds its section, an entry leads to its page. */
    void sidebarEntriesAct()
    {
        QVERIFY(start(1280));
        // The entry a tap region belongs to: the nearest item above it that holds a node.
        const auto nodeOf = [](QQuickItem* tap) {
            for (QQuickItem* item = tap; item; item = item->parentItem()) {
                const QVariant node = item->property("node");
                if (node.canConvert<SidebarNode>())
                    return node.value<SidebarNode>();
            }
            return SidebarNode();
        };

        // An entry without children leads to its page.
        QQuickItem* leaf = nullptr;
        for (QQuickItem* tap : visibleItems(root(), u"navTap"_s)) {
            const SidebarNode node = nodeOf(tap);
            if (!leaf && !node.hasChildren() && node.pathText().startsWith(u'/') && !node.pathText().contains(u'?') && node.pathText() != router().path())
                leaf = tap; // the first: it lies in the part of the list shown
        }
        QVERIFY(leaf);
        const QString leafPath = nodeOf(leaf).pathText();
        click(leaf);
        QTRY_COMPARE(router().path(), leafPath);

        // A section header folds its section. It is tapped once the sidebar shows the new location: the groups that hold
        // it have opened, and the headers below them moved, to the end of their animation. A group that has just been
        // told to open is still at height 0 until the animation's first step, so its height is held against what its
        // open state asks, not only against its full height.
        QTRY_COMPARE(object(root(), u"shellSidebar"_s)->property("location").toString(), leafPath);
        QTRY_VERIFY([&] {
            for (QQuickItem* children : visibleItems(root(), u"groupChildren"_s)) {
                const QList<QQuickItem*> column = children->childItems();
                const bool open = children->parentItem()->property("open").toBool();
                const qreal target = open && !column.isEmpty() ? column.constFirst()->implicitHeight() : 0;
                if (children->height() != target)
                    return false;
            }
            return true;
        }());
        // The first, brought into the part of the list the shop block leaves shown, as a user scrolls to it.
        QQuickItem* list = visibleItem(root(), u"sidebarList"_s);
        QQuickItem* shop = visibleItem(root(), u"shopBlockTap"_s);
        QQuickItem* headerTap = visibleItem(root(), u"sectionHeaderTap"_s);
        QVERIFY(list && shop && headerTap);
        const auto inView = [&] {
            // Where the sidebar's columns place the header after the group's last height, not before their layout.
            layOut(window());
            const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            const QRectF rect = headerTap->mapRectToScene(QRectF(0, 0, headerTap->width(), headerTap->height()));
            return shown.contains(rect) && rect.bottom() < shop->mapToScene(QPointF()).y();
        };
        if (!inView()) {
            auto* content = list->property("contentItem").value<QQuickItem*>();
            QVERIFY(content);
            const qreal top = headerTap->mapToItem(content, QPointF()).y();
            const qreal most = std::max(0.0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", std::clamp(top - 8, 0.0, most));
        }
        QTRY_VERIFY(inView());
        QString section;
        for (QQuickItem* item = headerTap; item && section.isEmpty(); item = item->parentItem()) {
            if (item->objectName().startsWith(u"sectionHeader_"_s))
                section = item->objectName().mid(14);
        }
        QVERIFY(!section.isEmpty());
        QVERIFY(!shell().preferences()->collapsedSections().contains(section));
        click(headerTap);
        QTRY_VERIFY(shell().preferences()->collapsedSections().contains(section));

        // The brand folds the sidebar.
        QVERIFY(shell().preferences()->sidebarExpanded());
        click(visibleItem(root(), u"brandTap"_s));
        QTRY_VERIFY(!shell().preferences()->sidebarExpanded());
    }

    // Every entry's label shows whole at the sidebar's width, or ends with an ellipsis and gives its whole text as a tooltip.
    void sidebarLabelsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << u"fr"_s;
        QTest::newRow("en") << u"en"_s;
    }
    void sidebarLabelsShowWhole()
    {
        QFETCH(QString, language);
        QVERIFY(start(1280, 2400));
        ZvI18n::instance()->setLanguageFromUi(language);
        const auto restore = qScopeGuard([] { ZvI18n::instance()->setLanguageFromUi(u"fr"_s); });
        const QString dashboard = ZvI18n::instance()->translate(u"Tableau de bord"_s);
        QTRY_VERIFY(
            !visibleItems(root(), u"navLabel"_s).isEmpty() && visibleItems(root(), u"navLabel"_s).constFirst()->property("text").toString() == dashboard);
        const QList<QQuickItem*> labels = visibleItems(root(), u"navLabel"_s);
        QVERIFY(labels.size() > 10);
        for (QQuickItem* label : labels) {
            const QString text = label->property("text").toString();
            if (!label->property("truncated").toBool()) {
                QVERIFY2(label->implicitWidth() <= label->width() + 0.5, qPrintable(text));
                continue;
            }
            // One that cannot fit ends with an ellipsis and gives its whole text as a tooltip.
            QCOMPARE(label->property("elide").toInt(), int(Qt::ElideRight));
            const QList<QQuickItem*> parts = label->childItems();
            const auto found = std::find_if(parts.cbegin(), parts.cend(), [](const QQuickItem* part) { return part->objectName() == u"navLabelTooltip"_s; });
            const QQuickItem* tooltip = found == parts.cend() ? nullptr : *found;
            QVERIFY2(tooltip && tooltip->property("text").toString() == text, qPrintable(text));
        }
    }

    /**
     * A shop without a bank account asks one thing at a time: the set-up prompt first, with neither the banner nor the
     * floating notice; once it is closed, the banner, and the notice never beside it.
     */
    void bankMissingAsksOneThingAtATime_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 390;
    }
    void bankMissingAsksOneThingAtATime()
    {
        QFETCH(int, width);
        QVERIFY(m_backend->data().update(u"bank_sync_shops"_s, 1, QJsonObject { { u"linked"_s, false }, { u"accounts"_s, QJsonArray() } }));
        QVERIFY(start(width));
        QObject* prompt = object(root(), u"shellBankSetup"_s);
        QVERIFY(prompt);
        const auto modalOpen = [&] { return !prompt->property("request").isNull() && prompt->property("request").value<QObject*>() != nullptr; };
        const auto banner = [&] { return visibleItem(root(), u"shellBankBanner"_s) != nullptr; };
        const auto notice = [&] { return visibleItem(root(), u"shellBankNotice"_s) != nullptr; };
        QStringList together;
        const auto oneAtATime = [&] {
            const int shown = int(modalOpen()) + int(banner()) + int(notice());
            if (shown > 1)
                together << u"modal %1 banner %2 notice %3"_s.arg(modalOpen()).arg(banner()).arg(notice());
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                oneAtATime();
                return modalOpen();
            },
            10000));
        QVERIFY2(together.isEmpty(), qPrintable(together.join(u'\n')));
        QVERIFY(QMetaObject::invokeMethod(prompt, "closeWith", Q_ARG(QVariant, QVariant())));
        QVERIFY(QTest::qWaitFor(
            [&] {
                oneAtATime();
                return banner();
            },
            10000));
        QVERIFY(!modalOpen());
        QVERIFY(!notice());
        QVERIFY2(together.isEmpty(), qPrintable(together.join(u'\n')));
    }

    /** The drawer opens from the menu button and the bottom bar, and closes on the dimmed area or after a navigation. */
    void drawerOpensAndCloses()
    {
        QVERIFY(start(390));
        QQuickItem* shellItem = visibleItem(root(), u"appShell"_s);
        click(visibleItem(root(), u"shellMenuFab"_s));
        QTRY_VERIFY(shellItem->property("drawerOpen").toBool());
        QQuickItem* panel = visibleItem(root(), u"shellDrawerPanel"_s);
        QVERIFY(panel);
        QCOMPARE(panel->width(), 334.0); // min(390 × 0.86, 310) + 24
        QTRY_COMPARE(panel->x(), 0.0);
        // A tap on the dimmed area right of the drawer closes it. The drawer stays shown, over
        // the page, until it has slid out: a tap meanwhile lands on it, not on what lies below.
        QObject* drawer = object(root(), u"shellDrawer"_s);
        QVERIFY(drawer);
        const auto shownWhileOnScreen = [&] { return drawer->property("position").toReal() == 0.0 || visibleItem(root(), u"shellDrawerPanel"_s); };
        QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(380, 400));
        QTRY_VERIFY(!shellItem->property("drawerOpen").toBool());
        QVERIFY(shownWhileOnScreen());
        QTRY_VERIFY(!visibleItem(root(), u"shellDrawerPanel"_s));
        QCOMPARE(drawer->property("position").toReal(), 0.0);

        // Escape closes it too.
        click(visibleItem(root(), u"shellMenuFab"_s));
        QTRY_VERIFY(shellItem->property("drawerOpen").toBool());
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!shellItem->property("drawerOpen").toBool());
        QVERIFY(shownWhileOnScreen());
        QTRY_VERIFY(!visibleItem(root(), u"shellDrawerPanel"_s));

        click(visibleItem(root(), u"bottomNavMenu"_s));
        QTRY_VERIFY(shellItem->property("drawerOpen").toBool());
        // The sidebar in the drawer reports an in-app navigation: the drawer closes.
        QObject* sidebar = object(root(), u"shellDrawerSidebar"_s);
        QVERIFY(sidebar);
        QVERIFY(sidebar->property("inDrawer").toBool());
        QVERIFY(QMetaObject::invokeMethod(sidebar, "navigated"));
        QTRY_VERIFY(!shellItem->property("drawerOpen").toBool());
    }

    /** The bottom bar's items: Documents is active below /documents and goes to the invoices. */
    void bottomNavigation()
    {
        QVERIFY(start(390));
        QQuickItem* dashboard = visibleItem(root(), u"bottomNavDashboard"_s);
        QQuickItem* documents = visibleItem(root(), u"bottomNavDocuments"_s);
        QVERIFY(dashboard && documents);
        QVERIFY(dashboard->property("active").toBool());
        router().go(u"/documents/estimates/5"_s);
        QTRY_VERIFY(documents->property("active").toBool());
        QVERIFY(!dashboard->property("active").toBool());
        QTRY_VERIFY(!visibleItem(root(), u"shellPageVeil"_s));
        click(documents);
        QTRY_COMPARE(router().location(), u"/documents/invoices"_s);
    }

    /** On a phone the bottom bar's labels ("Tableau de bord" is wider than its third of the bar) wrap or shrink, never cut. */
    void bottomNavLabelsStayWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("390") << 390;
        QTest::newRow("320") << 320;
    }
    void bottomNavLabelsStayWhole()
    {
        QFETCH(int, width);
        QVERIFY(start(width, 700));
        const QList<QQuickItem*> labels = visibleItems(root(), u"bottomNavLabel"_s);
        QCOMPARE(labels.size(), 3);
        for (QQuickItem* label : labels) {
            const QString text = label->property("text").toString();
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
            QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 1, qPrintable(text));
            QVERIFY2(label->property("contentHeight").toReal() <= label->height() + 1, qPrintable(text));
        }
    }

    /** The bar opens while the pointer is over it; a tap on an empty part toggles; the handle shows unread notifications. */
    void floatingBarHover()
    {
        QVERIFY(start(1280));
        QQuickItem* bar = visibleItem(root(), u"floatingActionsBar"_s);
        QVERIFY(bar);
        QVERIFY(!bar->property("open").toBool());
        // The demo user has unread notifications: a red handle 60 wide.
        QVERIFY(shell().notifications()->unreadCount() > 0);
        QCOMPARE(visibleItem(root(), u"floatingBarHandle"_s)->width(), 60.0);
        // Closed, only the strip that shows takes the pointer: below it lies the page.
        QTest::mouseMove(&window(), QPoint(640, 30));
        QVERIFY(visibleItem(root(), u"floatingBarZone"_s)->height() <= 14);
        QVERIFY(!bar->property("open").toBool());
        QTest::mouseMove(&window(), QPoint(640, 6));
        QTRY_VERIFY(bar->property("open").toBool());
        // Open, the whole area keeps it open.
        QTest::mouseMove(&window(), QPoint(640, 30));
        QTRY_COMPARE(visibleItem(root(), u"floatingBarZone"_s)->height(), 64.0);
        QVERIFY(bar->property("open").toBool());
        // The empty space left of the first button.
        const QPoint empty = bar->mapToScene(QPointF(3, 30)).toPoint();
        QTest::mouseMove(&window(), empty);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, empty);
        QVERIFY(!bar->property("open").toBool());
        QTest::mouseMove(&window(), QPoint(640, 400));
        QTRY_VERIFY(!bar->property("open").toBool());
        QTest::mouseMove(&window(), QPoint(640, 6));
        QTRY_VERIFY(bar->property("open").toBool());
        // A button runs only its action; the bar stays open.
        QQuickItem* agenda = visibleItem(root(), u"barAgenda"_s);
        QTRY_COMPARE(visibleItem(root(), u"floatingBarCard"_s)->y(), 0.0);
        click(agenda);
        QTRY_COMPARE(router().path(), u"/calendar"_s);
        QVERIFY(bar->property("open").toBool());
    }

    /** The panel lists the demo user's notifications; the unread filter; marking one, then all, read updates the counts. */
    void notificationsPanelLists()
    {
        WarningCollector warnings;
        QVERIFY(start(1280));
        openNotificationsPanel();
        const int total = shell().notifications()->count();
        const int unread = shell().notifications()->unreadCount();
        QVERIFY(total > 0);
        QVERIFY(unread > 0 && unread < total);
        QTRY_COMPARE(listCount(), total);
        QQuickItem* box = visibleItem(root(), u"notificationsPanelBox"_s);
        QCOMPARE(box->width(), 440.0);
        QCOMPARE(box->height(), window().height() * 1.0);
        QCOMPARE(box->mapToScene(QPointF(0, 0)).x() + 440, window().width() * 1.0);

        click(visibleItem(root(), u"notificationsFilterUnread"_s));
        QTRY_COMPARE(listCount(), unread);
        QCOMPARE(visibleItem(root(), u"notificationsFilterUnreadBadge"_s)->property("count").toInt(), unread);

        // Hovering an unread row shows its check button; the tap marks only that one read. The row is the list's first,
        // found anew at each try: a refresh of the feed may rebuild the rows meanwhile.
        QQuickItem* list = visibleItem(root(), u"notificationsList"_s);
        int nudge = 0;
        const auto hoveredFirstRow = [&]() -> QQuickItem* {
            QQuickItem* card = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, card), Q_ARG(int, 0));
            QQuickItem* hover = card ? card->findChild<QQuickItem*>(u"notificationRowHover"_s) : nullptr;
            if (!hover)
                return nullptr;
            if (!hover->property("hovered").toBool())
                QTest::mouseMove(&window(), windowPoint(hover) + QPoint(0, nudge++ % 2));
            return hover->property("hovered").toBool() ? hover : nullptr;
        };
        QTRY_VERIFY(hoveredFirstRow());
        QQuickItem* check = nullptr;
        for (QQuickItem* button : visibleItems(root(), u"notificationMarkRead"_s)) {
            if (button->opacity() > 0)
                check = button;
        }
        QVERIFY(check);
        click(check);
        QTRY_COMPARE(shell().notifications()->unreadCount(), unread - 1);
        QTRY_COMPARE(listCount(), unread - 1);
        QCOMPARE(router().path(), u"/dashboard"_s);

        click(visibleItem(root(), u"notificationsMarkAll"_s));
        QTRY_COMPARE(shell().notifications()->unreadCount(), 0);
        QTRY_VERIFY(visibleItem(root(), u"notificationsEmpty"_s));
        QCOMPARE(visibleItem(root(), u"notificationsEmpty"_s)->property("title").toString(), u"Aucune notification non lue"_s);
        QCOMPARE(visibleItem(root(), u"notificationsSummary"_s)->property("text").toString(), u"Tout est à jour"_s);
        // The floating bar's handle turns back to indigo.
        QTRY_COMPARE(object(root(), u"floatingBarHandle"_s)->property("width").toReal(), 50.0);
        // Marking all again still asks the backend.
        const qsizetype before = m_backend->requestsTo(u"POST"_s, u"/api/mobile/notifications/read-all"_s).size();
        QCOMPARE(before, 1);
        click(visibleItem(root(), u"notificationsMarkAll"_s));
        QTRY_COMPARE(m_backend->requestsTo(u"POST"_s, u"/api/mobile/notifications/read-all"_s).size(), before + 1);

        click(visibleItem(root(), u"notificationsClose"_s));
        QTRY_VERIFY(!visibleItem(root(), u"notificationsPanelBody"_s));
        QVERIFY2(shellShownWarnings(warnings).isEmpty(), qPrintable(shellShownWarnings(warnings).join(u'\n')));
    }

    /** Opening a row: an in-app link closes the panel and goes to its path; another host opens the browser and keeps it open. */
    void notificationLinks()
    {
        QVERIFY(start(1280));
        openNotificationsPanel();
        QTRY_VERIFY(listCount() > 0);
        QQuickItem* list = visibleItem(root(), u"notificationsList"_s);
        // The panel's rows: its filter over the shell's notifications feed.
        const auto* rows = qobject_cast<QAbstractItemModel*>(object(root(), u"notificationsPanelBody"_s)->property("rows").value<QObject*>());
        QVERIFY(rows);
        auto rowIndex = [&](const QString& url) {
            for (int i = 0; i < rows->rowCount(); ++i) {
                if (rows->index(i, 0).data(NotificationsFeed::UrlRole).toString() == url)
                    return i;
            }
            return -1;
        };
        // A row brought into view and laid out inside the list. The list may rebuild its delegates while events run (the
        // feed refreshes), so the item is looked up again right before each click instead of being kept.
        auto rowInView = [&](int index) -> QQuickItem* {
            if (index < 0)
                return nullptr;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* ListView.Beginning */));
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
            if (!item || !item->isVisible() || item->height() <= 0)
                return nullptr;
            const QPointF top = item->mapToItem(list, QPointF(0, 0));
            return top.y() >= 0 && top.y() + item->height() <= list->height() + 1 ? item : nullptr;
        };
        // The pointer's move runs events: the row is clicked only if it is still where the pointer went, else it is
        // looked up again (under load the list may still be settling its layout).
        auto clickRow = [&](const QString& url) {
            const auto clickIfSettled = [&] {
                QQuickItem* item = rowInView(rowIndex(url));
                if (!item)
                    return false;
                const QPoint at = windowPoint(item);
                QTest::mouseMove(&window(), at);
                QQuickItem* still = rowInView(rowIndex(url));
                if (still != item || windowPoint(still) != at)
                    return false;
                QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
                return true;
            };
            bool clicked = false; // QTRY_VERIFY evaluates its condition again once it holds: one click only
            QTRY_VERIFY(clicked || (clicked = clickIfSettled()));
        };
        const QString external = u"https://finances.belgium.be/fr/entreprises/tva/declaration"_s;
        QVERIFY(rowIndex(external) >= 0);
        const int unread = shell().notifications()->unreadCount();
        clickRow(external);
        QTRY_COMPARE(m_opener->opened.size(), 1);
        QCOMPARE(m_opener->opened.first(), QUrl(external));
        QTRY_COMPARE(shell().notifications()->unreadCount(), unread - 1);
        QVERIFY(visibleItem(root(), u"notificationsPanelBody"_s));

        const QString inApp = u"/documents/invoices/5"_s;
        QVERIFY(rowIndex(inApp) >= 0);
        clickRow(inApp);
        QTRY_COMPARE(router().path(), u"/documents/invoices/5"_s);
        QTRY_VERIFY(!visibleItem(root(), u"notificationsPanelBody"_s));
    }

    /** The shop menu lists the profile's shops; choosing another one switches shop, goes to the dashboard and builds the page anew. */
    void shopMenuSwitchesShop()
    {
        WarningCollector warnings;
        // The system notifications' poll every minute is not the switch's either (set before its timer starts).
        m_systemPoll = std::chrono::hours(1);
        QVERIFY(start(1280));
        QVERIFY(shell().shop()->profile() && shell().shop()->profile()->shops.size() >= 2);
        const qint64 current = shell().shop()->currentShopId().value();
        qint64 other = 0;
        for (const Shop& s : shell().shop()->profile()->shops) {
            if (s.id != current)
                other = s.id;
        }
        // The shop already current: nothing changes on the backend, the dashboard all the same.
        const auto openMenuFrom = [&](const QString& path) {
            router().go(path);
            QTRY_VERIFY(!visibleItem(root(), u"shellPageVeil"_s));
            click(visibleItem(root(), u"shopBlockTap"_s));
        };
        openMenuFrom(u"/todo"_s);
        QTRY_VERIFY(menuRow(root(), u"shopMenuShop"_s + QString::number(current)));
        QVERIFY(menuRow(root(), u"shopMenuShop"_s + QString::number(current))->property("item").value<QObject*>()->property("selected").toBool());
        QVERIFY(!menuRow(root(), u"shopMenuShop"_s + QString::number(other))->property("item").value<QObject*>()->property("selected").toBool());
        QVERIFY(menuRow(root(), u"shopMenuCreate"_s));
        QVERIFY(menuRow(root(), u"shopMenuSettings"_s));
        const int epoch = shell().shopEpoch();
        const qsizetype seen = m_backend->requests().size();
        click(menuRow(root(), u"shopMenuShop"_s + QString::number(current)));
        QTRY_COMPARE(router().path(), u"/dashboard"_s);
        QCOMPARE(shell().shopEpoch(), epoch);
        for (qsizetype i = seen; i < m_backend->requests().size(); ++i)
            QCOMPARE(m_backend->requests().at(i).method, u"GET"_s);

        // Another shop, from the dashboard with its data read: switched, then the dashboard, built anew.
        // The controller is looked up once per dashboard (a walk of the whole window each poll slowed a loaded machine
        // past the wait); the pointer empties when the page goes.
        QPointer<QObject> controller;
        const auto dashboardSettled = [&] {
            if (!controller)
                controller = object(root(), u"dashboardController"_s);
            return controller && !controller->property("loading").toBool() && !controller->property("analyticsLoading").toBool();
        };
        QTRY_VERIFY_WITH_TIMEOUT(dashboardSettled(), 60000);
        openMenuFrom(u"/dashboard"_s);
        QTRY_VERIFY(menuRow(root(), u"shopMenuShop"_s + QString::number(other)));
        QPointer<QObject> page = object(root(), u"routerPageLoader"_s)->property("item").value<QObject*>();
        QVERIFY(page);
        // The notifications' refresh every minute is not the switch's: on a loaded machine the switch outlasts it.
        shell().notifications()->setRefreshInterval(3600000);
        shell().notifications()->startTimer();
        // Every answer the application received since here, against what the backend was asked; the leaving page's
        // last answers (feeds beside the ones the settled check follows) have come first.
        QTRY_VERIFY_WITH_TIMEOUT(m_answered == m_backend->requests().size() - m_requestsAtStart, 60000);
        const qsizetype answeredBefore = m_answered;
        // A feed the backend does not answer is not asked again either.
        m_backend->setFault(u"GET"_s, u"/api/mobile/agenda/events"_s, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        const qsizetype beforeSwitch = m_backend->requests().size();
        click(menuRow(root(), u"shopMenuShop"_s + QString::number(other)));
        QTRY_VERIFY(!menuRow(root(), u"shopMenuCreate"_s));
        QTRY_COMPARE(shell().shopEpoch(), epoch + 1);
        // The veil covers the page again for at least 350 ms.
        QVERIFY(visibleItem(root(), u"shellPageVeil"_s));
        QTRY_COMPARE(router().path(), u"/dashboard"_s);
        QTRY_COMPARE(shell().shop()->currentShopId().value_or(0), other);
        QTRY_VERIFY(!page);
        QVERIFY(object(root(), u"routerPageLoader"_s)->property("item").value<QObject*>());
        // The new dashboard has read all it reads, and nothing is still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(dashboardSettled() && m_answered - answeredBefore == m_backend->requests().size() - beforeSwitch, 60000);
        // Each thing once per switch: the shell's profile, bank status and types, the dashboard's feeds, and a route
        // the backend does not answer. The bank status and the document types have two readers each (the shell and
        // the dashboard), who share one request.
        QHash<QString, int> asked;
        for (qsizetype i = beforeSwitch; i < m_backend->requests().size(); ++i) {
            const RecordedRequest& request = m_backend->requests().at(i);
            asked[request.method + u' ' + request.path + u'?' + request.rawQuery] += 1;
        }
        QStringList twice;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
            if (it.value() > 1)
                twice.append(u"%1 ×%2"_s.arg(it.key()).arg(it.value()));
        }
        twice.sort();
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
        for (const QString& thing : { u"GET /api/mobile/bank-sync/status?"_s, u"GET /api/mobile/document-types?"_s, u"GET /api/mobile/agenda/events?"_s })
            QVERIFY2(asked.value(thing) == 1, qPrintable(thing));
        QVERIFY2(shellShownWarnings(warnings).isEmpty(), qPrintable(shellShownWarnings(warnings).join(u'\n')));
    }

    /** The user menu's dark-mode and language rows change the interface while the menu stays open. */
    void userMenuRowsActAtOnce()
    {
        WarningCollector warnings;
        QVERIFY(start(1280));
        QVERIFY(!ZvTheme::instance()->isDark());
        click(visibleItem(root(), u"userBlockTap"_s));
        QTRY_VERIFY(visibleItem(root(), u"userMenuDarkSwitch"_s));
        QCOMPARE(visibleItem(root(), u"userMenuDarkLabel"_s)->property("text").toString(), u"Mode sombre"_s);
        click(visibleItem(root(), u"userMenuDarkSwitch"_s));
        QTRY_VERIFY(ZvTheme::instance()->isDark());
        QCOMPARE(visibleItem(root(), u"userMenuDarkLabel"_s)->property("text").toString(), u"Mode clair"_s);

        QVERIFY(visibleItem(root(), u"userMenuLanguage_fr"_s)->property("selected").toBool());
        click(visibleItem(root(), u"userMenuLanguage_en"_s));
        QTRY_COMPARE(shell().shop()->languageCode(), u"en"_s);
        QTRY_VERIFY(visibleItem(root(), u"userMenuLanguage_en"_s)->property("selected").toBool());
        QVERIFY(!visibleItem(root(), u"userMenuLanguage_fr"_s)->property("selected").toBool());
        QQuickItem* profile = menuRow(root(), u"userMenuProfile"_s);
        QVERIFY(profile);
        QQuickItem* label = nullptr;
        for (QObject* o : descendants(profile)) {
            if (o->objectName() == u"menuRowLabel"_s)
                label = qobject_cast<QQuickItem*>(o);
        }
        QVERIFY(label);
        QTRY_COMPARE(label->property("text").toString(), u"User profile"_s);

        // Turning dark off sets the light mode; the menu is still open.
        click(visibleItem(root(), u"userMenuDarkSwitch"_s));
        QTRY_VERIFY(!ZvTheme::instance()->isDark());
        click(visibleItem(root(), u"userMenuLanguage_fr"_s));
        QTRY_COMPARE(shell().shop()->languageCode(), u"fr"_s);
        QVERIFY2(shellShownWarnings(warnings).isEmpty(), qPrintable(shellShownWarnings(warnings).join(u'\n')));
    }

    /** The user menu's links: a web front-end page goes to the browser, logout goes to the sign-in screen. */
    void userMenuLinks()
    {
        QVERIFY(start(1280));
        click(visibleItem(root(), u"userBlockTap"_s));
        QTRY_VERIFY(menuRow(root(), u"userMenuFeedback"_s));
        QVERIFY(visibleItem(root(), u"userMenuIpRow"_s) != nullptr || !shell().shop()->ipAddress().has_value());
        click(menuRow(root(), u"userMenuFeedback"_s));
        QTRY_COMPARE(m_opener->opened.size(), 1);
        QCOMPARE(m_opener->opened.first().path(), u"/dashboard"_s);
        QCOMPARE(m_opener->opened.first().query(), u"satisfaction=1"_s);
        QTRY_VERIFY(!menuRow(root(), u"userMenuFeedback"_s));
        click(visibleItem(root(), u"userBlockTap"_s));
        QTRY_VERIFY(menuRow(root(), u"userMenuLogout"_s));
        click(menuRow(root(), u"userMenuLogout"_s));
        QTRY_COMPARE_WITH_TIMEOUT(router().path(), u"/login"_s, 5000);
    }
};

ORVANTIS_TEST_MAIN(TstShellUiShell)
#include "tst_shellui_shell.moc"
