// The notifications page state against the stand-in: paging twenty at a time (the more-pages rule, a notification
// shifting the pages), the tabs over what is loaded, marking one and all read, opening to a path, outside or
// nowhere, and the load's failures; the card's presses by the pointer and the keyboard.

#include "core/app_session.h"
#include "features/notifications/notifications_page_state.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace notifications_page_cases {

const QString kList = u"/api/mobile/notifications"_s;

// Builds the address for marking one notification, such as /api/mobile/notifications/1/read for id
// 1. Faults and recorded requests are both looked up by this exact text.
QString readPath(qint64 id)
{
    return kList + u"/"_s + QString::number(id) + u"/read"_s;
}

/** Notifications first..first+count-1, every third one read. */
QJsonArray notificationsRun(int first, int count, QJsonObject data = {})
{
    QJsonArray out;
    // Ids divisible by 3 are read, so a run from 1 to 6 has 3 and 6 read and 1, 2, 4 and 5 unread.
    // The tab and opening tests count on this pattern.
    for (int id = first; id < first + count; ++id)
        out.append(QJsonObject { { u"id"_s, id }, { u"title"_s, u"Notification %1"_s.arg(id) }, { u"checked"_s, id % 3 == 0 }, { u"data"_s, data } });
    return out;
}

// Wraps the items in the list answer with its meta counts. total and unread are given separately
// and need not agree with the items, which lets a test set up counts that contradict the list.
Fault notificationsAnswer(const QJsonArray& items, int total, int unread, int page = 0)
{
    Fault fault = Fault::json(200, QJsonObject { { u"data"_s, items }, { u"meta"_s, QJsonObject { { u"total"_s, total }, { u"unread"_s, unread } } } });
    // A page above 0 ties the answer to requests with that page number; 0 sets no query condition,
    // so the answer serves whichever page is asked for.
    if (page > 0) {
        fault.queryKey = u"page"_s;
        fault.queryValue = QString::number(page);
    }
    return fault;
}

// Adds a five-second open() and a view of the displayed ids to the common page fixture.
struct NotificationsFixture : PageFixture<NotificationsPageState> {
    using PageFixture::PageFixture;
    bool open() { return PageFixture::open(std::chrono::seconds(5)); }
    // Reads the ids from the row model, hence after the tab filter; items() on the state holds
    // what is loaded regardless of the tab.
    QList<qint64> rowIds() const
    {
        QList<qint64> out;
        for (const QVariant& row : state->rows()->values())
            out.append(row.toMap().value(u"id"_s).toLongLong());
        return out;
    }
};

// Returns the message of the newest toast, or a null string when there is none. The toasts belong
// to a single instance, so an entry may come from an earlier test.
QString notificationsLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** An unread card with an action link, its signals counted in the root's opens and marks. */
const QByteArray kCardScene = R"(import QtQuick
import Orvantis.Notifications
Item {
    property int opens: 0
    property int marks: 0
    width: 600; height: 200
    NotificationCard {
        objectName: "card"
        width: parent.width
        row: ({ id: 1, unread: true, title: "Facture payée", body: "Le client a payé.", ago: "il y a 2 h", actionLabel: "Voir le détail" })
        onOpened: parent.opens += 1
        onMarkRequested: parent.marks += 1
    }
}
)";

/** The visible label showing the text, below root. */
QQuickItem* notificationsLabel(QQuickItem* root, const QString& text)
{
    // Searches depth first and checks each child before its descendants, so the first visible
    // match in item order wins. Hidden items are not matched themselves, and nullptr means no
    // label was found.
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible() && child->property("text").toString() == text)
            return child;
        if (QQuickItem* found = notificationsLabel(child, text))
            return found;
    }
    return nullptr;
}

} // namespace notifications_page_cases

using namespace notifications_page_cases;

class TestNotificationsPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    // The counter rises before use, giving prefs1.ini, prefs2.ini and so on, so no fixture starts
    // with preferences saved by another.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
    }
    // The host is a member of this object, so it is detached before it is destroyed; otherwise the
    // toast instance, which outlives the test object, would keep a pointer to it.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_host); }
    // Several tests compare exact request counts or take the first recorded request, which holds
    // only if nothing is left from the test before.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("more");
        // More pages need both a full page of 20 and a total not yet reached: 20 of 20 fails the
        // second condition, 19 of 100 the first, and 20 of 100 meets both.
        QTest::newRow("20 of 20") << 20 << 20 << false;
        QTest::newRow("19 of 100") << 19 << 100 << false;
        QTest::newRow("20 of 100") << 20 << 100 << true;
    }
    void paging()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(bool, more);
        m_backend.setFault(u"GET"_s, kList, notificationsAnswer(notificationsRun(1, count), total, 5));
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->hasMore(), more);
        QCOMPARE(f.state->items().size(), count);
        const RecordedRequest request = m_backend.requestsTo(u"GET"_s, kList).first();
        QCOMPARE(request.queryValue(u"page"), u"1"_s);
        QCOMPARE(request.queryValue(u"per_page"), u"20"_s);
        QCOMPARE(f.state->footer(), u"%1 sur %2 notification(s)"_s.arg(count).arg(total));
    }

    // A notification arriving between two pages shifts them: the one that comes again is not shown twice.
    void loadMoreSkipsWhatIsLoaded()
    {
        m_backend.setFault(u"GET"_s, kList, notificationsAnswer(notificationsRun(1, 20), 45, 10, 1));
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Page 2 starts again at id 20, as if one new notification had pushed the list down by
        // one. Pages 1 to 20 and 20 to 39 merge into 39 distinct items, and the total becomes 46.
        m_backend.setFault(u"GET"_s, kList, notificationsAnswer(notificationsRun(20, 20), 46, 10, 2));
        // The spy is created before the call so that the signal cannot be missed.
        QSignalSpy loaded(f.state.get(), &NotificationsPageState::loaded);
        f.state->loadMore();
        QVERIFY(f.state->loadingMore());
        QVERIFY(loaded.wait(5000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).last().queryValue(u"page"), u"2"_s);
        QCOMPARE(f.state->items().size(), 39);
        QCOMPARE(f.rowIds().count(20), 1);
        QCOMPARE(f.state->total(), 46);
        // 39 items are loaded out of 46 and the last page came back with 20 entries, so there is
        // more to load even though one entry was a duplicate.
        QVERIFY(f.state->hasMore());
    }

    // The tabs filter what is loaded; the read figure never goes below 0.
    void tabs()
    {
        // The answer claims 9 unread out of a total of 6; a plain subtraction would give -3, and
        // readCount() must give 0.
        m_backend.setFault(u"GET"_s, kList, notificationsAnswer(notificationsRun(1, 6), 6, 9));
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->readCount(), 0);
        f.state->setTab(1);
        QCOMPARE(f.rowIds(), QList<qint64>({ 1, 2, 4, 5 }));
        f.state->setTab(2);
        QCOMPARE(f.rowIds(), QList<qint64>({ 3, 6 }));
        QCOMPARE(f.state->emptyMessage(), u"Aucune notification lue pour le moment."_s);
        // The single request is the one from opening, which shows that changing tabs filters
        // locally and does not ask the server again.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kList).size(), 1);
    }

    // Marking one on the unread tab takes its card away, lowers the figure and says so; a read one sends nothing.
    void markOne()
    {
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setTab(1);
        const int unread = f.state->unread();
        QVERIFY(unread > 0);
        const qint64 id = f.rowIds().first();
        QSignalSpy marked(f.state.get(), &NotificationsPageState::markFinished);
        f.state->markRead(id);
        // Checked before waiting for markFinished: the card leaves the tab and the figure drops at
        // once, without waiting for the server's reply.
        QVERIFY(!f.rowIds().contains(id));
        QCOMPARE(f.state->unread(), unread - 1);
        QVERIFY(marked.wait(5000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, readPath(id)).size(), 1);
        QCOMPARE(notificationsLastToast(), u"Notification marquée comme lue."_s);
        f.state->markRead(id);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, readPath(id)).size(), 1);
    }

    // "Tout marquer comme lu" does nothing at 0; otherwise every card is read after it.
    void markAll()
    {
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->unread() > 0);
        QSignalSpy marked(f.state.get(), &NotificationsPageState::markFinished);
        f.state->markAllRead();
        QVERIFY(marked.wait(5000));
        QCOMPARE(f.state->unread(), 0);
        for (const AppNotification& item : f.state->items())
            QVERIFY(item.checked);
        QCOMPARE(notificationsLastToast(), u"Toutes les notifications ont été marquées comme lues."_s);
        // Clears the POST of the first call, so that the count of 0 below concerns only the second
        // call, made when nothing is unread.
        m_backend.clearRequests();
        f.state->markAllRead();
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kList + u"/read-all"_s).size(), 0);
    }

    void opening_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("opened");
        QTest::newRow("to a path") << QJsonObject { { u"conversation_id"_s, 5 } } << u"/messenger/5"_s << QString();
        QTest::newRow("outside") << QJsonObject { { u"url"_s, u"https://example.com/offre"_s } } << QString() << u"https://example.com/offre"_s;
        // An ftp link is neither a path in the application nor opened outside, so both expected
        // values are empty, yet openFinished must still arrive.
        QTest::newRow("nowhere") << QJsonObject { { u"url"_s, u"ftp://example.com/x"_s } } << QString() << QString();
    }
    void opening()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, location);
        QFETCH(QString, opened);
        // Notification 1 is unread (every third one is read).
        m_backend.setFault(u"GET"_s, kList, notificationsAnswer(notificationsRun(1, 3, data), 3, 2));
        m_backend.setFault(u"POST"_s, readPath(1), Fault::json(200, QJsonObject { { u"success"_s, true } }));
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QSignalSpy done(f.state.get(), &NotificationsPageState::openFinished);
        // Opening an unread notification marks it read without a toast. The newest message is
        // remembered because earlier tests may have left some, so an empty queue cannot be
        // assumed.
        const QString toastBefore = notificationsLastToast();
        f.state->open(1);
        QVERIFY(done.wait(5000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, readPath(1)).size(), 1);
        QCOMPARE(notificationsLastToast(), toastBefore);
        QCOMPARE(f.lastLocation(), location);
        QCOMPARE(f.opener.opened.isEmpty() ? QString() : f.opener.opened.last().toString(), opened);
        // A read one is opened without a request.
        f.state->open(3);
        // Polls the spy's count instead of calling wait(), which would miss a signal already
        // emitted during open().
        QTRY_COMPARE(done.size(), 2);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, readPath(3)).size(), 0);
    }

    // Each place of the card sends one signal per tap: the link is the card's own opening, "Marquer comme lu" does not
    // open it as well.
    void cardTaps_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("marks");
        QTest::newRow("title") << u"Facture payée"_s << 1 << 0;
        QTest::newRow("action link") << u"Voir le détail"_s << 1 << 0;
        QTest::newRow("mark read") << u"Marquer comme lu"_s << 0 << 1;
    }
    void cardTaps()
    {
        QFETCH(QString, label);
        QFETCH(int, opens);
        QFETCH(int, marks);
        QmlScene scene(600, 200);
        QVERIFY2(scene.load(kCardScene), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* target = notificationsLabel(scene.root(), label);
        QVERIFY(target);
        QVERIFY(tapItem(scene.window(), target));
        // Waits on the sum of both counters, so a tap that raises the wrong signal ends the wait
        // too and is then caught by the separate comparisons.
        QTRY_COMPARE(scene.root()->property("opens").toInt() + scene.root()->property("marks").toInt(), opens + marks);
        QCOMPARE(scene.root()->property("opens").toInt(), opens);
        QCOMPARE(scene.root()->property("marks").toInt(), marks);
    }

    // Tab reaches the card, then "Marquer comme lu"; Space presses what has the focus.
    void cardKeyboard()
    {
        QmlScene scene(600, 200);
        QVERIFY2(scene.load(kCardScene), qPrintable(scene.errors().join(u'\n')));
        // Key events go to the focused item of an active window, so the window has to be active
        // before the first Tab.
        QVERIFY(scene.activate());
        QTest::keyClick(&scene.window(), Qt::Key_Tab);
        // Waits until the focused item shows its focus; Space sent earlier could reach nothing.
        QTRY_VERIFY(scene.window().activeFocusItem() && scene.window().activeFocusItem()->property("focusShown").toBool());
        QTest::keyClick(&scene.window(), Qt::Key_Space);
        QTRY_COMPARE(scene.root()->property("opens").toInt(), 1);
        QTest::keyClick(&scene.window(), Qt::Key_Tab);
        QTest::keyClick(&scene.window(), Qt::Key_Space);
        QTRY_COMPARE(scene.root()->property("marks").toInt(), 1);
        // Still 1 after the second Space: pressing the mark button by keyboard must not open the
        // card as well.
        QCOMPARE(scene.root()->property("opens").toInt(), 1);
    }

    // Counts not read are no 0 nor those of before: a failed first page leaves them not read; a failed next page keeps them.
    void countsNotRead_data()
    {
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<bool>("nextPage");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("read");
        QTest::newRow("first load, cut-off body") << false << false << Fault::raw(200, "{\"data\": [") << false;
        QTest::newRow("reload, dropped") << true << false << Fault::drop() << false;
        QTest::newRow("next page, 500") << true << true << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }) << true;
    }
    void countsNotRead()
    {
        QFETCH(bool, readFirst);
        QFETCH(bool, nextPage);
        QFETCH(Fault, fault);
        QFETCH(bool, read);
        m_backend.setFault(u"GET"_s, kList, readFirst ? notificationsAnswer(notificationsRun(1, 20), 45, 10) : fault);
        NotificationsFixture f(m_backend, prefsPath());
        // open() succeeds even when the first load fails; the failure shows in countsRead(), which
        // is false in the cut-off body row.
        QVERIFY(f.open());
        QCOMPARE(f.state->countsRead(), readFirst);
        if (readFirst) {
            // This fault has no page condition, so it hits a reload of page 1 as well as the
            // request for page 2. With 20 of 45 loaded, loadMore() does have a next page to ask
            // for.
            m_backend.setFault(u"GET"_s, kList, fault);
            QSignalSpy loaded(f.state.get(), &NotificationsPageState::loaded);
            nextPage ? f.state->loadMore() : f.state->load();
            QVERIFY(loaded.wait(5000));
        }
        QCOMPARE(f.state->countsRead(), read);
        // The total is compared only where the counts stay read: after the failed next page it is
        // still the 45 of the first answer.
        if (read)
            QCOMPARE(f.state->total(), 45);
    }

    void loadFailures()
    {
        // A 200 status with a body that is not JSON counts as a failed load and gives the
        // unreadable-answer message.
        m_backend.setFault(u"GET"_s, kList, Fault::raw(200, "oops"));
        NotificationsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->error(), u"La réponse du serveur est illisible."_s);
        m_backend.setFault(u"GET"_s, kList, Fault::unauthorized());
        QSignalSpy loaded(f.state.get(), &NotificationsPageState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(5000));
        // Polled because the session may change state after loaded has been emitted.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }
};

ORVANTIS_TEST_MAIN(TestNotificationsPage)
#include "tst_notifications_page.moc"
