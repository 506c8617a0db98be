// The messenger's inbox state against the stand-in: the first load (order, unread total, notifications count), the
// empty tab texts, failures and an expired session, the silent refresh, the last started load winning, the search,
// the selection kept while hidden, and the new-conversation picker and opening.

#include "core/app_session.h"
#include "features/messenger/messenger_page_state.h"
#include "features/messenger/messenger_user_picker_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace messenger_inbox_cases {

const QString kInbox = u"/api/mobile/messenger"_s;
const QString kNotifications = u"/api/mobile/notifications"_s;
const QString kOpen = u"/api/mobile/messenger/conversations"_s;
const QString kMessengerSearchUsers = u"/api/mobile/messenger/search-users"_s;
const QString kContacts = u"/api/mobile/messenger/contacts"_s;

/** The inbox state on the stand-in, signed in as the first demo user on their first shop. */
struct InboxFixture : PageFixture<MessengerPageState> {
    // The route id is set here, before open() hands over the context and starts the first load, so
    // the page already knows which conversation to select when the rows arrive.
    InboxFixture(StandInBackend& backend, const QString& prefsPath, const QString& routeId = {})
        : PageFixture(backend, prefsPath)
    {
        state->setRouteId(routeId);
    }
    // Ties an action to the state's loaded signal. Answers arrive asynchronously, so callers check
    // the result with QVERIFY before they read the state.
    template <class Action> bool loadAfter(Action action) { return settle(&MessengerPageState::loaded, action); }
    // Reads the ids from the rows model, in display order. That is what the current tab and search
    // let through, whereas conversations() keeps the full inbox.
    QList<qint64> rowIds() const
    {
        QList<qint64> out;
        for (const QVariant& row : state->rows()->values())
            out.append(row.toMap().value(u"id"_s).toLongLong());
        return out;
    }
};

// The toasts live in one instance shared by the whole program, so entries of earlier tests may
// still be there. The newest is the last, and an empty string means there is none.
QString messengerLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

} // namespace messenger_inbox_cases

using namespace messenger_inbox_cases;

class TestMessengerInbox : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // Host for the toasts while the tests run. cleanupTestCase detaches it before this object is
    // destroyed, so the shared toasts instance is not left with a dangling host.
    QQuickItem m_host;

    // Each call gives a new file name, so no test starts with preferences written by another.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_host); }
    void init()
    {
        m_backend.clearFaults();
        // Many tests compare exact request counts, which would be wrong if those of an earlier
        // test were still recorded.
        m_backend.clearRequests();
    }

    // Newest activity first, the unread total over every row, the notifications count asked once with one per page.
    void firstLoad()
    {
        InboxFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The page counts as loading even before it has a context, so it starts on its
        // placeholders and not on an empty list.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->refreshing());
        const QList<Conversation>& rows = f.state->conversations();
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.first().ticketNumber, std::optional<QString>(u"TCK-2026-0187"_s));
        // A conversation without a last message date takes an invalid QDateTime, which Qt orders
        // before every valid one. Such rows can therefore only stand at the end.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).lastMessageAt.value_or(QDateTime()) >= rows.at(i).lastMessageAt.value_or(QDateTime()));
        int unread = 0;
        for (const Conversation& row : rows)
            unread += int(row.unreadCount);
        // The expected total is added up from the rows. It has to be above zero, or a total that
        // was never computed would match as well.
        QVERIFY(unread > 0);
        QCOMPARE(f.state->unreadTotal(), unread);
        // The count comes from a request of its own, which may be answered after the inbox has
        // loaded, so the test waits for it.
        QTRY_VERIFY(f.state->notificationsUnread() > 0);
        const QList<RecordedRequest> counts = m_backend.requestsTo(u"GET"_s, kNotifications);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().queryValue(u"per_page"), u"1"_s);
        QCOMPARE(f.rowIds().size(), 7);
    }

    void emptyTabs_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << 0 << u"Aucune conversation"_s << u"Démarrez une nouvelle conversation."_s;
        QTest::newRow("unread") << 1 << u"Aucun message non lu"_s << u"Démarrez une nouvelle conversation."_s;
        QTest::newRow("support") << 2 << u"Aucun ticket"_s << u"Créez un ticket depuis la page Support."_s;
    }
    void emptyTabs()
    {
        QFETCH(int, filter);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Read conversations only: the unread and support tabs have nothing to show.
        m_backend.setFault(u"GET"_s, kInbox,
            Fault::json(
                200, QJsonObject { { u"items"_s, QJsonArray { QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"Lucas"_s }, { u"unread_count"_s, 0 } } } } }));
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->setFilter(filter);
        // Only the "all" tab, number 0, shows the one read conversation. Its empty texts are
        // checked all the same, since they follow the tab and not the number of rows.
        QCOMPARE(f.rowIds().isEmpty(), filter != 0);
        QCOMPARE(f.state->unreadTotal(), 0);
        QCOMPARE(f.state->emptyTitle(), title);
        QCOMPARE(f.state->emptyMessage(), message);
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // The backend's own message is shown when the answer has one. The next row is a 200 whose
        // body is not JSON: it counts as a failure too, with a text of the application.
        QTest::newRow("server message") << 500 << QByteArray(R"({"message":"Maintenance en cours."})") << u"Maintenance en cours."_s;
        QTest::newRow("unreadable answer") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_backend.setFault(u"GET"_s, kInbox, Fault::raw(status, body));
        InboxFixture f(m_backend, prefsPath());
        // open() succeeds here although the load failed: loaded announces the end of a load,
        // whatever its result.
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), error);
        QVERIFY(f.state->conversations().isEmpty());
        // The retry clears the error and loads again.
        m_backend.clearFaults();
        QVERIFY(f.loadAfter([&] { f.state->load(); }));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->conversations().size(), 7);
    }

    void expiredSession()
    {
        m_backend.setFault(u"GET"_s, kInbox, Fault::unauthorized());
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The 401 ends the session, and the page shows no error of its own for it. The sign-out
        // may finish after loaded, hence the wait.
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
    }

    // The refresh never shows the placeholders or an error, and never asks for the notifications count.
    void silentRefresh()
    {
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Waits until the one request of the first load has been recorded. The same comparison at
        // the end then shows that neither refresh added another.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kNotifications).size(), 1);
        m_backend.setFault(u"GET"_s, kInbox, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QSignalSpy changes(f.state.get(), &MessengerPageState::stateChanged);
        QVERIFY(f.loadAfter([&] { f.state->refresh(); }));
        // The failed refresh leaves no trace: no change signal, no error, and the seven rows stay
        // on screen.
        QCOMPARE(changes.size(), 0);
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->conversations().size(), 7);
        m_backend.clearFaults();
        QVERIFY(f.loadAfter([&] { f.state->refresh(); }));
        QVERIFY(!f.state->loading());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kNotifications).size(), 1);
    }

    // A slow load answered after a newer one is dropped; a tick while a load runs sends nothing.
    void lastStartedLoadWins()
    {
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        m_backend.clearRequests();
        // The slow answer holds a single conversation, number 99. Had it been applied, the list
        // would have one row instead of seven.
        Fault slow = Fault::json(200, QJsonObject { { u"items"_s, QJsonArray { QJsonObject { { u"id"_s, 99 }, { u"name"_s, u"Ancienne"_s } } } } });
        slow.delayMs = 600;
        // The fault serves one request only, so the newer load gets the normal answer at once.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kInbox, slow);
        f.state->load(true);
        // The request must have reached the backend before the next one starts. Otherwise the
        // newer load could be the one that takes the slow answer.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kInbox).size(), 1);
        f.state->refresh();
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kInbox).size(), 1);
        QSignalSpy dropped(f.state.get(), &MessengerPageState::answerDropped);
        // Unlike refresh(), load() does not wait for the load already running: it starts another,
        // and from then on only its answer counts.
        QVERIFY(f.loadAfter([&] { f.state->load(); }));
        QCOMPARE(f.state->conversations().size(), 7);
        // The slow answer arrives last and changes nothing.
        QSignalSpy changes(f.state.get(), &MessengerPageState::stateChanged);
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 5000);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(f.state->conversations().size(), 7);
    }

    // A silent load that overtakes the first one and fails leaves the page that never loaded with its error, not its placeholders.
    void silentLoadOvertakingTheFirstShowsItsFailure()
    {
        InboxFixture f(m_backend, prefsPath());
        Fault slow = Fault::json(200, QJsonObject { { u"items"_s, QJsonArray {} } });
        slow.delayMs = 600;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kInbox, slow);
        // The context is set directly because open() would wait for the first load to end, and
        // this test needs it still running.
        f.state->setContext(&f.context);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kInbox).size(), 1);
        QVERIFY(f.state->loading());
        // The first request has already taken the slow answer, so this failure meets the silent
        // load that follows.
        m_backend.setFault(u"GET"_s, kInbox, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QSignalSpy dropped(f.state.get(), &MessengerPageState::answerDropped);
        // silentRefresh hides the same failure because it has rows to keep. Here nothing was ever
        // loaded, and staying silent would leave the placeholders up for good.
        QVERIFY(f.loadAfter([&] { f.state->load(true); }));
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->rows()->loading());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), u"Panne"_s);
        QTRY_COMPARE_WITH_TIMEOUT(dropped.size(), 1, 5000);
        // The late answer is a valid empty list. It is dropped like any overtaken one, so it does
        // not clear the error of the newer load.
        QVERIFY(f.state->hasError());
        // Its retry loads the page.
        m_backend.clearFaults();
        QVERIFY(f.loadAfter([&] { f.state->load(); }));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->conversations().size(), 7);
    }

    // The search, trimmed and in any case, finds a ticket by the words of its subject.
    void searchFindsATicketBySubject()
    {
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The spaces and the lower case are part of the test: the search still has to find
        // conversation 102.
        f.state->setSearch(u"  belfius "_s);
        QCOMPARE(f.rowIds(), QList<qint64>({ 102 }));
        const Conversation ticket = f.state->visible().first();
        QVERIFY(ticket.isTicket());
        f.state->setSearch(QString());
        QCOMPARE(f.rowIds().size(), 7);
    }

    // The open conversation stays open when the tab or the search hides its row; a different route id selects anew.
    void selectionKeptWhenHidden()
    {
        InboxFixture f(m_backend, prefsPath(), u"1"_s);
        QVERIFY(f.open());
        QVERIFY(f.state->hasSelection());
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(1));
        f.state->setFilter(2);
        QVERIFY(f.state->hasSelection());
        // Conversation 1 is not on the support tab, number 2, yet its data is still available. The
        // selection is looked up in the whole inbox and not among the visible rows.
        QVERIFY(f.state->selectedConversation().isValid());
        f.state->setSearch(u"zzz"_s);
        QVERIFY(f.rowIds().isEmpty());
        QCOMPARE(f.state->selectedId(), std::optional<qint64>(1));
        // A route id that is not a number selects nothing, and it also ends the earlier selection.
        f.state->setRouteId(u"abc"_s);
        QVERIFY(!f.state->hasSelection());
        f.state->select(3);
        // Selecting also moves the application to the conversation's own address, so the route and
        // the selection agree.
        QCOMPARE(f.lastLocation(), u"/messenger/3"_s);
        QVERIFY(!f.state->selectedIsTicket());
        f.state->clearSelection();
        QVERIFY(!f.state->hasSelection());
    }

    // One character filters the contacts locally; two ask the backend; back to one shows the contacts again.
    void pickerSearch()
    {
        TestPageContext page(m_backend, prefsPath());
        MessengerUserPickerState picker;
        // The spy has to exist before setContext, which starts the loading of the contacts.
        QSignalSpy contacts(&picker, &MessengerUserPickerState::contactsLoaded);
        picker.setContext(&page.context);
        QVERIFY(contacts.wait(5000));
        QCOMPARE(picker.people()->count(), 2);
        picker.search(u"L"_s);
        QCOMPARE(picker.people()->count(), 2); // "Lucas" and "Élise"
        // "L" matched both names whatever the case, while "u" is found in "Lucas" only. The
        // request count below confirms that neither search left the machine.
        picker.search(u"u"_s);
        QCOMPARE(picker.people()->count(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kMessengerSearchUsers).size(), 0);
        QSignalSpy searched(&picker, &MessengerUserPickerState::searchFinished);
        // The trailing space is trimmed, so the backend is asked for "su". loading() is true as
        // soon as the call returns, before any answer.
        picker.search(u"su "_s);
        QVERIFY(picker.loading());
        QVERIFY(searched.wait(5000));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kMessengerSearchUsers).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kMessengerSearchUsers).first().queryValue(u"q"), u"su"_s);
        QVERIFY(picker.remote());
        QVERIFY(picker.people()->count() >= 2);
        picker.search(u"u"_s);
        // One person again, as in the first search for "u": the contacts replace the backend's
        // results without being loaded anew.
        QCOMPARE(picker.people()->count(), 1);
    }

    // A person with a conversation opens it without a request; another is opened on the backend, then selected.
    void openingAConversation()
    {
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        MessengerContact known;
        known.id = 2;
        known.conversationId = 1;
        QSignalSpy opened(f.state.get(), &MessengerPageState::openFinished);
        f.state->openWith(QVariant::fromValue(known));
        // No wait is needed: the conversation is already known, so openFinished is emitted before
        // openWith returns.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(f.lastLocation(), u"/messenger/1"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kOpen).size(), 0);

        MessengerContact fresh;
        // The two ids differ on purpose. The request must carry the userId, 12, and not the
        // contact's id, 40; it sends it under both user_id and recipient_id.
        fresh.id = 40;
        fresh.userId = 12;
        f.state->openWith(QVariant::fromValue(fresh));
        QVERIFY(opened.wait(5000));
        QCOMPARE(opened.last().first().toBool(), true);
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kOpen);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().value(u"user_id"_s).toInteger(), 12);
        QCOMPARE(posts.first().json().value(u"recipient_id"_s).toInteger(), 12);
        // The backend chooses the new conversation's id, so only the start of the address can be
        // checked. The valid selection below shows that the inbox knows the new conversation.
        QVERIFY(f.lastLocation().startsWith(u"/messenger/"_s));
        QVERIFY(f.state->selectedConversation().isValid());
    }

    // A refusal in a 200 answer opens nothing and says why.
    void openingRefused()
    {
        InboxFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The HTTP status reports success, so the refusal can be seen only in the success field of
        // the body.
        m_backend.setFault(u"POST"_s, kOpen, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Destinataire bloqué."_s } }));
        MessengerContact person;
        person.id = 12;
        QSignalSpy opened(f.state.get(), &MessengerPageState::openFinished);
        f.state->openWith(QVariant::fromValue(person));
        QVERIFY(opened.wait(5000));
        QCOMPARE(opened.last().first().toBool(), false);
        // No address was ever recorded, so the page did not move to a conversation that does not
        // exist.
        QVERIFY(f.locations.isEmpty());
        QCOMPARE(messengerLastToast(), u"Destinataire bloqué."_s);
    }
};

ORVANTIS_TEST_MAIN(TestMessengerInbox)
#include "tst_messenger_inbox.moc"
