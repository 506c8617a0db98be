// The messenger's thread state against the stand-in: loading a conversation or a ticket (with the 404 fallback),
// failures and an expired session in the load and the polls, the poll's marks and repeats, sending with its echo
// and its failures, the ticket reply whose reload failed, attachments at the size bound and above, and closing.

#include "await.h"
#include "core/app_session.h"
#include "features/messenger/messenger_messages_model.h"
#include "features/messenger/messenger_thread_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace messenger_thread_cases {

const QString kApi = u"/api/mobile"_s;

QString conversationPath(qint64 id, const QString& tail = {})
{
    return kApi + u"/messenger/conversations/"_s + QString::number(id) + (tail.isEmpty() ? QString() : u"/"_s + tail);
}

QString ticketPath(qint64 id, const QString& tail = {})
{
    return kApi + u"/messenger/tickets/"_s + QString::number(id) + (tail.isEmpty() ? QString() : u"/"_s + tail);
}

/** A thread state on the stand-in, signed in as the first demo user on their first shop. */
struct ThreadFixture : PageFixture<MessengerThreadState> {
    AnsweredOpenDialog& dialog = openDialog;

    ThreadFixture(StandInBackend& backend, const QString& prefsPath, qint64 id, bool ticket = false, std::chrono::milliseconds timeLimit = TestLimits::generous)
        : PageFixture(backend, prefsPath, timeLimit)
    {
        state->setConversationId(id);
        state->setTicketFlag(ticket);
        // The tests poll by hand: the thread's own timer must not add a poll (and a read mark) on a slow machine.
        state->setPollInterval(std::chrono::hours(1));
        dialog.extensions = { u"unset"_s };
    }
    bool pollOnce()
    {
        return settle(&MessengerThreadState::polled, [this] { state->poll(); });
    }
    bool sendAndWait(const QString& text)
    {
        return settle(
            &MessengerThreadState::sendFinished, [&] { state->send(text); }, std::chrono::seconds(8));
    }
    QList<qint64> ids() const
    {
        QList<qint64> out;
        for (const Message& message : state->messages()->messages())
            out.append(message.id);
        return out;
    }
};

QString messengerThreadToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

QJsonObject messengerMessageJson(qint64 id, const QString& text, bool mine = false)
{
    return QJsonObject { { u"id"_s, id }, { u"message"_s, text }, { u"is_mine"_s, mine }, { u"sender_id"_s, mine ? 1 : 2 },
        { u"created_at"_s, u"2026-12-15T10:00:00Z"_s } };
}

} // namespace messenger_thread_cases

using namespace messenger_thread_cases;

class TestMessengerThread : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    void answerConfirm(bool confirm)
    {
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(confirm);
    }

    /** A file of that many bytes (sparse: nothing is written). */
    QString fileOfSize(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
        ZvOverlays::instance()->attachHost(&m_host);
    }
    void cleanupTestCase()
    {
        ZvOverlays::instance()->detachHost(&m_host);
        ZvToasts::instance()->detachHost(&m_host);
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // A conversation: its messages oldest first, the header from the answer, the read mark, the poll timer.
    void loadsAConversation()
    {
        ThreadFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->asTicket());
        QCOMPARE(f.ids(), QList<qint64>({ 1, 2, 3, 4 }));
        QCOMPARE(f.state->title(), u"Lucas Peeters"_s);
        QCOMPARE(f.state->subtitle(), u"Conversation directe"_s);
        QVERIFY(!f.state->closed());
        QVERIFY(f.state->polling());
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, conversationPath(1, u"read"_s)).size(), 1);
    }

    void groupHeader()
    {
        ThreadFixture f(m_backend, prefsPath(), 5);
        QVERIFY(f.open());
        QCOMPARE(f.state->title(), u"Projet Garage Delvaux"_s);
        QCOMPARE(f.state->subtitle(), u"3 participants"_s);
    }

    // An id the conversation endpoint does not know is read as the ticket of the same id; polls go to the ticket then.
    void notFoundFallsBackToTheTicket()
    {
        ThreadFixture f(m_backend, prefsPath(), 101);
        QVERIFY(f.open());
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->asTicket());
        QCOMPARE(f.state->title(), u"Support #TCK-2026-0187"_s);
        QVERIFY(f.state->subtitle().startsWith(u"Envoi Peppol refusé pour FAC-2026-008 · "_s));
        QCOMPARE(f.ids(), QList<qint64>({ 12, 13, 14 }));
        QVERIFY(f.pollOnce());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, conversationPath(101)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, ticketPath(101, u"poll"_s)).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, conversationPath(101, u"poll"_s)).size(), 0);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, conversationPath(101, u"read"_s)).size(), 0);
    }

    void closedNotice_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("ticket");
        QTest::addColumn<QString>("recordStatus");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("badge");
        QTest::newRow("closed ticket") << qint64(103) << true << QString() << true << u"closed"_s;
        QTest::newRow("resolved ticket") << qint64(102) << true << QString() << false << u"resolved"_s;
        QTest::newRow("conversation record marked closed") << qint64(1) << false << u"closed"_s << true << u"closed"_s;
    }
    void closedNotice()
    {
        QFETCH(qint64, id);
        QFETCH(bool, ticket);
        QFETCH(QString, recordStatus);
        QFETCH(bool, closed);
        QFETCH(QString, badge);
        if (!recordStatus.isEmpty()) {
            QJsonObject conversation { { u"id"_s, id }, { u"name"_s, u"Lucas"_s }, { u"status"_s, recordStatus } };
            m_backend.setFault(
                u"GET"_s, conversationPath(id), Fault::json(200, QJsonObject { { u"conversation"_s, conversation }, { u"messages"_s, QJsonArray {} } }));
        }
        ThreadFixture f(m_backend, prefsPath(), id, ticket);
        QVERIFY(f.open());
        QCOMPARE(f.state->closed(), closed);
        QCOMPARE(f.state->statusKey(), badge);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("server message") << 500 << QByteArray(R"({"message":"Maintenance."})") << u"Maintenance."_s;
        QTest::newRow("unreadable") << 200 << QByteArray("nope") << u"La réponse du serveur est illisible."_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_backend.setFault(u"GET"_s, conversationPath(1), Fault::raw(status, body));
        ThreadFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.open());
        QCOMPARE(f.state->error(), error);
        QVERIFY(f.state->messages()->messages().isEmpty());
    }

    // An expired session in the load or in a poll signs the user out instead of showing an error.
    void expiredSession_data()
    {
        QTest::addColumn<bool>("inPoll");
        QTest::newRow("load") << false;
        QTest::newRow("poll") << true;
    }
    void expiredSession()
    {
        QFETCH(bool, inPoll);
        if (!inPoll)
            m_backend.setFault(u"GET"_s, conversationPath(1), Fault::unauthorized());
        ThreadFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.open());
        if (inPoll) {
            QCOMPARE(f.session.state(), SessionState::signedIn);
            m_backend.setFault(u"GET"_s, conversationPath(1, u"poll"_s), Fault::unauthorized());
            QVERIFY(f.pollOnce());
        }
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
    }

    // An empty thread polls without a mark; a poll that repeats held messages adds nothing and marks nothing read.
    void pollMarks()
    {
        // A conversation of its own: the read marks other tests send without awaiting them may reach the stand-in late.
        m_backend.setFault(u"GET"_s, conversationPath(3), Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray {} } }));
        ThreadFixture f(m_backend, prefsPath(), 3);
        QVERIFY(f.open());
        QCOMPARE(f.state->title(), u"Conversation"_s);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, conversationPath(3, u"read"_s)).size(), 1);
        m_backend.clearRequests();
        m_backend.setFault(u"GET"_s, conversationPath(3, u"poll"_s),
            Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray { messengerMessageJson(7, u"a"_s), messengerMessageJson(8, u"b"_s) } } }));
        QVERIFY(f.pollOnce());
        const RecordedRequest first = m_backend.requestsTo(u"GET"_s, conversationPath(3, u"poll"_s)).first();
        QVERIFY(first.rawQuery.isEmpty());
        QCOMPARE(f.ids(), QList<qint64>({ 7, 8 }));
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, conversationPath(3, u"read"_s)).size(), 1);
        // The same answer again: nothing new, no read mark.
        QVERIFY(f.pollOnce());
        const RecordedRequest second = m_backend.requestsTo(u"GET"_s, conversationPath(3, u"poll"_s)).last();
        QCOMPARE(second.queryValue(u"after"), u"8"_s);
        QCOMPARE(second.queryValue(u"last_id"), u"8"_s);
        QCOMPARE(f.ids(), QList<qint64>({ 7, 8 }));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, conversationPath(3, u"read"_s)).size(), 1);
    }

    // Until the backend answers a send in a new conversation, the echo is the only message and the mark its id.
    void echoIsThePollMark()
    {
        m_backend.setFault(u"GET"_s, conversationPath(2), Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray {} } }));
        ThreadFixture f(m_backend, prefsPath(), 2);
        QVERIFY(f.open());
        // The real conversation holds messages: the polls of this thread answer with none.
        m_backend.setFault(u"GET"_s, conversationPath(2, u"poll"_s), Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray {} } }));
        m_backend.setFault(u"POST"_s, conversationPath(2, u"messages"_s), Fault::delay(800));
        QSignalSpy cleared(f.state.get(), &MessengerThreadState::inputCleared);
        QSignalSpy finished(f.state.get(), &MessengerThreadState::sendFinished);
        f.state->send(u"  Bonjour  "_s);
        QCOMPARE(cleared.size(), 1);
        QVERIFY(f.state->sending());
        QCOMPARE(f.ids().size(), 1);
        const qint64 echo = f.ids().first();
        QVERIFY(echo < 0);
        QCOMPARE(f.state->messages()->messages().first().message, u"Bonjour"_s);
        // A second send while one runs does nothing.
        f.state->send(u"encore"_s);
        QCOMPARE(f.ids().size(), 1);
        QVERIFY(f.pollOnce());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, conversationPath(2, u"poll"_s)).last().queryValue(u"after"), QString::number(echo));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 8000);
        QCOMPARE(f.ids().size(), 1);
        QVERIFY(f.ids().first() > 0);
        QVERIFY(!f.state->sending());
    }

    // A failed send takes its echo back and gives the text back to the input; a blank text sends nothing.
    void failedSend()
    {
        ThreadFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.open());
        f.state->send(u"   "_s);
        QVERIFY(!f.state->sending());
        m_backend.setFault(u"POST"_s, conversationPath(1, u"messages"_s), Fault::json(500, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        QSignalSpy restored(f.state.get(), &MessengerThreadState::inputRestored);
        QSignalSpy focus(f.state.get(), &MessengerThreadState::focusInput);
        QSignalSpy changed(f.state.get(), &MessengerThreadState::changed);
        QVERIFY(f.sendAndWait(u"Mon texte"_s));
        QCOMPARE(restored.size(), 1);
        QCOMPARE(restored.first().first().toString(), u"Mon texte"_s);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.ids(), QList<qint64>({ 1, 2, 3, 4 }));
        QCOMPARE(messengerThreadToast(), u"Refusé."_s);
    }

    // A sent message replaces its echo once; an answer without a message brings it in by a poll.
    void sentMessageShownOnce_data()
    {
        QTest::addColumn<bool>("withMessage");
        QTest::newRow("answer with the message") << true;
        QTest::newRow("answer without message") << false;
    }
    void sentMessageShownOnce()
    {
        QFETCH(bool, withMessage);
        if (!withMessage)
            m_backend.setFault(u"POST"_s, conversationPath(1, u"messages"_s), Fault::json(200, QJsonObject { { u"success"_s, true } }));
        ThreadFixture f(m_backend, prefsPath(), 1);
        QVERIFY(f.open());
        QSignalSpy changed(f.state.get(), &MessengerThreadState::changed);
        const qsizetype before = f.ids().size();
        if (!withMessage)
            m_backend.setFault(u"GET"_s, conversationPath(1, u"poll"_s),
                Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray { messengerMessageJson(500, u"Vu"_s, true) } } }));
        QVERIFY(f.sendAndWait(u"Vu"_s));
        QTRY_COMPARE(f.ids().size(), before + 1);
        QVERIFY(f.ids().last() > 0);
        QCOMPARE(changed.size(), 1);
        // A poll bringing the same message again adds nothing.
        const qint64 sent = f.ids().last();
        m_backend.setFault(u"GET"_s, conversationPath(1, u"poll"_s),
            Fault::json(200, QJsonObject { { u"messages"_s, QJsonArray { messengerMessageJson(sent, u"Vu"_s, true) } } }));
        QVERIFY(f.pollOnce());
        QCOMPARE(f.ids().size(), before + 1);
    }

    // A ticket reply the backend took is not handed back for resending when only its reload failed.
    void acceptedReplyIsNotResent()
    {
        ThreadFixture f(m_backend, prefsPath(), 101, true);
        QVERIFY(f.open());
        const qsizetype before = f.ids().size();
        Fault broken = Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } });
        broken.times = 1;
        m_backend.setFault(u"GET"_s, ticketPath(101), broken);
        QSignalSpy restored(f.state.get(), &MessengerThreadState::inputRestored);
        QSignalSpy changed(f.state.get(), &MessengerThreadState::changed);
        QVERIFY(f.sendAndWait(u"Merci pour votre aide"_s));
        QCOMPARE(restored.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, ticketPath(101, u"messages"_s)).size(), 1);
        QCOMPARE(f.ids().size(), before + 1);
        QVERIFY(f.ids().last() < 0);
        // The next poll brings the reply and the echo goes.
        QVERIFY(f.pollOnce());
        QCOMPARE(f.ids().size(), before + 1);
        QVERIFY(f.ids().last() > 0);
        QCOMPARE(f.state->messages()->messages().last().message, u"Merci pour votre aide"_s);
    }

    // A reply refused in a 200 answer is a failed send.
    void refusedReply()
    {
        m_backend.setFault(
            u"POST"_s, ticketPath(101, u"messages"_s), Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ticket verrouillé."_s } }));
        ThreadFixture f(m_backend, prefsPath(), 101, true);
        QVERIFY(f.open());
        QSignalSpy restored(f.state.get(), &MessengerThreadState::inputRestored);
        QVERIFY(f.sendAndWait(u"Bonjour"_s));
        QCOMPARE(restored.size(), 1);
        QCOMPARE(messengerThreadToast(), u"Ticket verrouillé."_s);
    }

    // A file within 50 MiB is read and sent under its base name with no type filter; a larger one is refused unread.
    void attachmentBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("small") << qint64(64) * 1024 << true;
        QTest::newRow("at the bound") << qint64(50) * 1024 * 1024 << true;
        QTest::newRow("one byte above") << qint64(50) * 1024 * 1024 + 1 << false;
    }
    void attachmentBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sent);
        // 50 MiB may take longer than the tests' usual limit on a loaded machine.
        ThreadFixture f(m_backend, prefsPath(), 1, false, 90000ms);
        QVERIFY(f.open());
        const qint64 held = f.ids().last();
        // The answer carries a message the thread already holds: it is not added twice.
        m_backend.setFault(
            u"POST"_s, conversationPath(1, u"files"_s), Fault::json(200, QJsonObject { { u"message"_s, messengerMessageJson(held, u""_s, true) } }));
        f.dialog.answer = fileOfSize(u"releve-2026.pdf"_s, size);
        QVERIFY(!f.dialog.answer.isEmpty());
        QSignalSpy finished(f.state.get(), &MessengerThreadState::sendFinished);
        QSignalSpy progress(f.state.get(), &MessengerThreadState::uploadProgressChanged);
        f.state->attach();
        // The body goes to the network thread piece by piece through the event loop, which runs unbroken here.
        QVERIFY(waitInEventLoop([&] { return !finished.isEmpty(); }, 90000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(f.dialog.extensions, QStringList());
        const QList<RecordedRequest> uploads = m_backend.requestsTo(u"POST"_s, conversationPath(1, u"files"_s));
        QCOMPARE(uploads.size(), sent ? 1 : 0);
        QCOMPARE(finished.first().first().toBool(), sent);
        if (sent) {
            QCOMPARE(uploads.first().parts.size(), 1);
            QCOMPARE(uploads.first().parts.first().fileName, u"releve-2026.pdf"_s);
            QCOMPARE(uploads.first().parts.first().content.size(), size);
            QVERIFY(progress.size() >= 2);
            QCOMPARE(f.state->uploadProgress(), -1.0);
        } else {
            QCOMPARE(messengerThreadToast(), u"Le fichier dépasse 50 Mo."_s);
        }
        QCOMPARE(f.ids().last(), held);
        QCOMPARE(f.ids().count(held), 1);
        QFile::remove(f.dialog.answer);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("refused");
        // The refusal first: the other row closes the stand-in's ticket.
        QTest::newRow("refused in a 200 answer") << true;
        QTest::newRow("closed") << false;
    }
    void closing()
    {
        QFETCH(bool, refused);
        if (refused)
            m_backend.setFault(
                u"POST"_s, ticketPath(101, u"close"_s), Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Déjà en cours."_s } }));
        ThreadFixture f(m_backend, prefsPath(), 101, true);
        QVERIFY(f.open());
        QSignalSpy closed(f.state.get(), &MessengerThreadState::closeFinished);
        QSignalSpy changed(f.state.get(), &MessengerThreadState::changed);
        f.state->closeTicket();
        answerConfirm(true);
        QVERIFY(closed.wait(5000));
        QCOMPARE(closed.first().first().toBool(), !refused);
        QCOMPARE(changed.size(), refused ? 0 : 1);
        if (refused) {
            QCOMPARE(messengerThreadToast(), u"Déjà en cours."_s);
            QVERIFY(!f.state->closed());
        } else {
            QCOMPARE(messengerThreadToast(), u"Ticket fermé"_s);
            QTRY_VERIFY(f.state->closed());
        }
    }
};

ORVANTIS_TEST_MAIN(TestMessengerThread)
#include "tst_messenger_thread.moc"
