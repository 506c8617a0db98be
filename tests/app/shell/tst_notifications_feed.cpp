// The notifications feed against the stand-in backend: its rows and the panel's unread filter
// under the model tester, the marks and the unread count, the periodic refresh while signed in,
// and an unreadable answer keeping the last page.

#include "shell_rig.h"

#include "app/shell/notifications_filter.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

// Each function makes its own shell, signs in, then loads. The order matters: signing in here only
// adopts a token and a record, and the load that follows gives the feed its page.
class TstNotificationsFeed : public ShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    /** The feed's rows follow its page; the panel's filter keeps the unread ones and follows the marks. */
    void feedRowsAndUnreadFilter()
    {
        auto shell = m_bench.makeShell();
        NotificationsFeed& feed = *shell->shell.notifications();
        // Both testers are attached while the models are still empty, so they check every row
        // change that the load, the marks and the sign-out announce, and report a broken model
        // rule as a test failure.
        QAbstractItemModelTester feedTester(&feed, QAbstractItemModelTester::FailureReportingMode::QtTest);
        NotificationsFilter filter;
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Connected before there are rows, so the filter has to learn of them from the feed's own
        // signals.
        filter.setFeed(&feed);
        shell->signIn(1);
        shell->load();
        const NotificationsPage& page = *feed.page();
        QCOMPARE(feed.rowCount(), int(page.data.size()));
        for (int row = 0; row < feed.rowCount(); ++row) {
            const QModelIndex index = feed.index(row);
            QCOMPARE(index.data(NotificationsFeed::IdRole).toLongLong(), page.data.at(row).id);
            QCOMPARE(index.data(NotificationsFeed::UnreadRole).toBool(), !page.data.at(row).checked);
            QVERIFY(!index.data(NotificationsFeed::TitleRole).toString().isEmpty());
        }
        filter.setUnreadOnly(true);
        // Compares two separate results: the rows the filter lets through and the count the feed
        // states.
        QCOMPARE(filter.count(), feed.unreadCount());
        // The filter is still on unread only and is not touched here, so the rows must leave it
        // through the feed's change alone.
        await(feed.markAllRead());
        QCOMPARE(filter.count(), 0);
        filter.setUnreadOnly(false);
        QCOMPARE(filter.count(), feed.rowCount());
        // Signing out empties the feed.
        await(shell->shell.logout());
        QCOMPARE(feed.rowCount(), 0);
        QVERIFY(!feed.hasPage());
    }

    void markReadUpdatesTheUnreadCount()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        const int unread = shell->shell.notifications()->unreadCount();
        // With two or more, one mark still leaves an unread notification for markAllRead to clear;
        // from 2 the count goes to 1, then 0.
        QVERIFY(unread >= 2);
        // 0 means that no unread row was found, which the check after the loop turns into a
        // failure.
        qint64 unreadId = 0;
        for (const AppNotification& notification : shell->shell.notifications()->page()->data) {
            if (!notification.checked) {
                unreadId = notification.id;
                break;
            }
        }
        QVERIFY(unreadId != 0);
        await(shell->shell.notifications()->markRead(unreadId));
        QCOMPARE(m_bench.count(u"POST"_s, u"/notifications/"_s + QString::number(unreadId) + u"/read"_s), 1);
        QCOMPARE(shell->shell.notifications()->unreadCount(), unread - 1);
        await(shell->shell.notifications()->markAllRead());
        QCOMPARE(m_bench.count(u"POST"_s, u"/notifications/read-all"_s), 1);
        QCOMPARE(shell->shell.notifications()->unreadCount(), 0);
    }

    void notificationsRefreshPeriodically()
    {
        auto shell = m_bench.makeShell();
        // Set before the sign-in and the load, so the periodic refresh runs every 40 ms from its
        // start.
        shell->shell.setRefreshInterval(40);
        shell->signIn(1);
        shell->load();
        // Both counts are taken after the load, so its own requests do not pass for periodic ones.
        const qsizetype profiles = m_bench.count(u"GET"_s, u"/user/profile"_s);
        const qsizetype lists = m_bench.count(u"GET"_s, u"/notifications"_s);
        // Two more requests, since a single one would not show that the refresh repeats.
        QTRY_VERIFY(m_bench.count(u"GET"_s, u"/notifications"_s) >= lists + 2);
        QCOMPARE(m_bench.count(u"GET"_s, u"/user/profile"_s), profiles); // only the notifications are periodic
        // A refresh restarts the one timer; sign-out stops it.
        await(shell->shell.refresh());
        QVERIFY(shell->shell.notifications()->refreshTimerActive());
        await(shell->shell.logout());
        QVERIFY(!shell->shell.notifications()->refreshTimerActive());
        const qsizetype after = m_bench.count(u"GET"_s, u"/notifications"_s);
        // 150 ms spans three intervals of 40 ms, so a timer still running would raise the count.
        QTest::qWait(150);
        QCOMPARE(m_bench.count(u"GET"_s, u"/notifications"_s), after);
    }

    void unreadableNotificationsKeepTheLastPage()
    {
        auto shell = m_bench.makeShell();
        shell->signIn(1);
        shell->load();
        QVERIFY(shell->shell.notifications()->page());
        const qsizetype shown = shell->shell.notifications()->page()->data.size();
        const int unread = shell->shell.notifications()->unreadCount();
        // Neither may be zero: an emptied feed would otherwise pass the comparisons below as 0
        // against 0.
        QVERIFY(shown > 0);
        QVERIFY(unread > 0);
        // A 200 whose body was cut off mid-JSON is not "no notifications".
        m_bench.backend().setFault(u"GET"_s, u"/api/mobile/notifications"_s, Fault::raw(200, "{\"data\":[{\"id\":1,\"title\":\"Fac"));
        await(shell->shell.notifications()->refresh());
        // The page is asked for again after the refresh, so a page replaced by an empty one would
        // show here.
        QCOMPARE(shell->shell.notifications()->page()->data.size(), shown);
        QCOMPARE(shell->shell.notifications()->unreadCount(), unread);
    }
};

ORVANTIS_TEST_MAIN_CORE(TstNotificationsFeed)

#include "tst_notifications_feed.moc"
