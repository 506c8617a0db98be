// How long the messenger takes to merge a poll of 50 messages into a thread of 10,000, and to sort and filter an
// inbox of 2,000 conversations.

#include "features/messenger/messenger_logic.h"
#include "features/messenger/messenger_messages_model.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

class BenchMessenger : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void threadMergesAPoll()
    {
        // In UTC, as the backend sends its dates.
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
        QList<Message> held;
        for (int i = 1; i <= 10000; ++i) {
            Message message;
            message.id = i;
            message.message = u"Message %1"_s.arg(i);
            message.senderId = i % 3 ? 2 : 1;
            message.isMine = i % 3 == 0;
            message.createdAt = start.addSecs(i * 600);
            held.append(message);
        }
        MessengerMessagesModel model;
        // Handed over as the thread state does: a list still shared would be copied whole by the first append.
        model.reset(std::move(held));
        qint64 next = 10001;
        QBENCHMARK
        {
            // The answer repeats the last 10 held messages and brings 40 new ones.
            QList<Message> answer;
            for (qint64 id = next - 10; id < next + 40; ++id) {
                Message message;
                message.id = id;
                message.createdAt = start;
                answer.append(message);
            }
            const std::optional<qint64> mark = MessengerLogic::pollMark(model.messages());
            model.append(MessengerLogic::newMessages(answer, model.ids(), mark));
            next += 40;
        }
        QVERIFY(model.count() > 10000);
    }

    void inboxSortsAndFilters()
    {
        // In UTC, as the backend sends its dates.
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
        QList<Conversation> inbox;
        for (int i = 1; i <= 2000; ++i) {
            Conversation row;
            row.id = i;
            row.name = u"Client %1 Garage"_s.arg(i * 7919 % 2000);
            row.lastMessage = i % 4 ? std::optional<QString>(u"Merci pour la facture %1"_s.arg(i)) : std::nullopt;
            if (i % 5)
                row.lastMessageAt = start.addSecs((i * 7919 % 2000) * 3600);
            else
                row.updatedAt = start.addSecs(i * 1800);
            row.unreadCount = i % 7 == 0 ? 2 : 0;
            row.type = i % 9 == 0 ? u"ticket"_s : u"direct"_s;
            inbox.append(row);
        }
        qsizetype shown = 0;
        QBENCHMARK
        {
            QList<Conversation> rows = inbox;
            MessengerLogic::sortInbox(rows);
            shown = MessengerLogic::visibleConversations(rows, MessengerLogic::FilterAll, u"client 1"_s).size();
        }
        QVERIFY(shown > 0);
    }
};

ORVANTIS_TEST_MAIN_CORE(BenchMessenger)
#include "bench_messenger.moc"
