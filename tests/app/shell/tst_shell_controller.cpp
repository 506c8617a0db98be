// The shell controller against the stand-in backend: loading signed in and out, the refresh that
// reads the parts together (and its failures kept quiet), the refreshes a shop switch shares and
// the one it does not, and the parts following the session.

#include "closed_port.h"
#include "shell_rig.h"

#include "app/sidebar/sidebar_tree.h"
#include "core/notifications/notifications_service.h"

#include "recording_notifier.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TstShellController : public ShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void signedOutLoadSendsNothing()
    {
        auto shell = m_bench.makeShell();
        shell->prefs.setString(QString(ShellPreferences::sidebarExpandedKey), u"0"_s);
        await(shell->session.restore()); // no stored token: signed out
        QSignalSpy changed(&shell->shell, &ShellController::loadedChanged);
        shell->load();
        QVERIFY(shell->shell.loaded());
        QVERIFY(changed.count() >= 1);
        QCOMPARE(m_bench.count(u"GET"_s, u"/user/profile"_s), 0);
        QVERIFY(!shell->shell.notifications()->refreshTimerActive());
        QVERIFY(shell->shell.tree()->loaded());
        QVERIFY(!shell->shell.preferences()->sidebarExpanded()); // load opened the store for the preferences
    }

    void signedInLoadReadsEverything()
    {
        m_bench.backend().data().update(u"countries"_s, 22, QJsonObject { { u"iso_code"_s, u"BE"_s } });
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        const ShellController& c = shell->shell;
        QVERIFY(c.loaded());
        QVERIFY(c.shop()->hasProfile());
        QCOMPARE(c.shop()->currentShopId(), 1);
        QCOMPARE(c.shop()->shopName(), u"Studio Dubois"_s);
        QCOMPARE(c.shop()->profile()->shops.size(), 2);
        QVERIFY(c.bank()->bankStatus());
        QVERIFY(c.bank()->bankStatus()->linked);
        QCOMPARE(c.bank()->bankStatus()->accounts.size(), 2);
        QVERIFY(!c.bank()->bankMissing());
        QCOMPARE(c.bank()->bankUnreadCount(), 3);
        QCOMPARE(c.shop()->peppolPendingCount(), 2);
        QVERIFY(!c.shop()->documentTypes().isEmpty());
        QVERIFY(c.notifications()->page());
        QVERIFY(c.notifications()->unreadCount() > 0);
        QCOMPARE(c.shop()->countryCode(), u"be"_s);
        QCOMPARE(c.shop()->ipAddress(), u"81.246.113.25"_s);
        QCOMPARE(c.shop()->email(), u"camille.dubois@orvantis.test"_s);
        QCOMPARE(c.shop()->displayName(), u"Camille Dubois"_s);
        QVERIFY(c.notifications()->refreshTimerActive());
        // The tree got the context.
        QCOMPARE(c.tree()->context().documentTypes.size(), c.shop()->documentTypes().size());
        QVERIFY(c.tree()->context().bankSync);
        QCOMPARE(c.tree()->context().peppolPending, 2);
    }

    void fullRefreshReadsNewData()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QSignalSpy changed(shell->shell.shop(), &ShopContext::profileChanged);
        m_bench.backend().data().update(u"users"_s, 1, QJsonObject { { u"simplified_mode"_s, true }, { u"role_id"_s, 8 } });
        // The unread count follows the bank lines: every line of the shop's accounts turns unread.
        const QJsonArray lines = m_bench.backend().data().list(u"bank_sync_transactions"_s);
        for (const QJsonValue& line : lines)
            m_bench.backend().data().update(u"bank_sync_transactions"_s, line[u"id"_s].toInteger(), QJsonObject { { u"is_read"_s, false } });
        await(shell->shell.refresh());
        QVERIFY(shell->shell.shop()->simplifiedMode());
        QVERIFY(shell->shell.shop()->isFiduciary());
        QCOMPARE(shell->shell.bank()->bankUnreadCount(), 13);
        QVERIFY(shell->shell.tree()->context().simplified);
        QVERIFY(shell->shell.tree()->context().fiduciary);
        QVERIFY(changed.count() >= 1);
    }

    /** A failed call leaves its field as it was; a 401 ends the session; nothing reaches the caller. */
    void failuresAreQuiet_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("profile 500") << u"/user/profile"_s << 500 << true;
        QTest::newRow("profile 401") << u"/user/profile"_s << 401 << false;
        QTest::newRow("bank status 503") << u"/bank-sync/status"_s << 503 << true;
        QTest::newRow("notifications 404") << u"/notifications"_s << 404 << true;
        QTest::newRow("notifications 401") << u"/notifications"_s << 401 << false;
        QTest::newRow("document types 500") << u"/document-types"_s << 500 << true;
    }

    void failuresAreQuiet()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, signedIn);
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.shop()->hasProfile());
        shell->repositories.clearCaches();
        m_bench.backend().setFault(u"GET"_s, u"/api/mobile"_s + path, Fault::json(status, QJsonObject { { u"message"_s, u"Non."_s } }));
        WarningCollector warnings;
        await(shell->shell.refresh());
        QCOMPARE(shell->session.state() == SessionState::signedIn, signedIn);
        if (signedIn) {
            // The previous values stay in place.
            QVERIFY(shell->shell.shop()->hasProfile());
            QVERIFY(shell->shell.bank()->bankStatus());
            QVERIFY(shell->shell.notifications()->page());
            QVERIFY(!shell->shell.shop()->documentTypes().isEmpty());
        } else {
            QVERIFY(!shell->shell.shop()->hasProfile());
        }
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void unreachableBackendIsQuiet()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        const quint16 port = m_bench.backend().port();
        m_bench.backend().stop();
        // Until the test ends, no server of a test beside this one takes the stopped backend's port.
        const ClosedPort gone(port);
        WarningCollector warnings;
        await(shell->shell.refresh());
        QCOMPARE(await(shell->shell.shop()->setSimplifiedMode(true)), false);
        QVERIFY(shell->shell.shop()->hasProfile());
        QCOMPARE(shell->session.state(), SessionState::signedIn);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void switchFetchesEachThingOnce()
    {
        auto shell = m_bench.makeShell();
        // The desktop pop-ups follow the same session, as in the application, and poll the
        // notification list at each of its changes.
        RecordingNotifier notifier;
        shell->prefs.setInt(NotificationsService::lastIdKey, 1);
        NotificationsService popups(shell->session, shell->prefs, notifier);
        popups.setPollInterval(std::chrono::hours(1));
        await(popups.start());
        shell->signIn(1);
        shell->load();
        const QStringList paths { u"/user/profile"_s, u"/bank-sync/status"_s, u"/document-types"_s, u"/notifications"_s, u"/me"_s };
        QHash<QString, qsizetype> before;
        for (const QString& path : paths)
            before.insert(path, m_bench.count(u"GET"_s, path));
        await(shell->shell.shop()->switchShop(2));
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
        for (const QString& path : paths)
            QVERIFY2(m_bench.count(u"GET"_s, path) == before.value(path) + 1,
                qPrintable(u"%1 fetched %2 times"_s.arg(path).arg(m_bench.count(u"GET"_s, path) - before.value(path))));
    }

    void refreshBegunBeforeASwitchIsNotShared()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        const qsizetype before = m_bench.count(u"GET"_s, u"/user/profile"_s);
        // A refresh of shop 1 is under way when the switch begins; the switch reads the profile again.
        // The earlier refresh's answers were made before the switch and arrive after it: stale, they
        // must not put shop 1 back.
        Fault stale = Fault::late(1500);
        stale.times = 1;
        m_bench.backend().setFault(u"GET"_s, u"/api/mobile/user/profile"_s, stale);
        QCoro::Task<> earlier = shell->shell.refresh();
        await(shell->shell.shop()->switchShop(2));
        await(std::move(earlier));
        QCOMPARE(m_bench.count(u"GET"_s, u"/user/profile"_s), before + 2);
        QCOMPARE(shell->shell.shop()->currentShopId(), 2);
    }

    void signOutClearsTheUserState()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        const qsizetype types = shell->shell.shop()->documentTypes().size();
        shell->shell.preferences()->toggleSidebar();
        shell->shell.preferences()->dismissNotice();
        await(shell->shell.logout());
        QCOMPARE(shell->session.state(), SessionState::signedOut);
        QVERIFY(!shell->shell.shop()->hasProfile());
        QVERIFY(!shell->shell.bank()->bankStatus());
        QVERIFY(!shell->shell.notifications()->page());
        QCOMPARE(shell->shell.notifications()->unreadCount(), 0);
        // Kept: the document types, the country, the notice and the sidebar preferences.
        QCOMPARE(shell->shell.shop()->documentTypes().size(), types);
        QVERIFY(shell->shell.shop()->countryCode());
        QVERIFY(shell->shell.preferences()->noticeDismissed());
        QVERIFY(!shell->shell.preferences()->sidebarExpanded());
        // The next sign-in refreshes everything.
        shell->signIn(1);
        QTRY_VERIFY(shell->shell.shop()->hasProfile());
        QTRY_VERIFY(shell->shell.notifications()->page().has_value());
    }
};

ORVANTIS_TEST_MAIN_CORE(TstShellController)

#include "tst_shell_controller.moc"
