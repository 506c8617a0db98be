#include "data/models/messenger.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_messenger_records_cases {

namespace {

QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/messenger/messenger_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the messenger fixture");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

}

/** Reading of the messenger's conversations, messages, contacts and support desk answers. */
class TstMessengerRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageSender_data()
    {
        const QJsonObject ana { { u"id"_s, 7 }, { u"name"_s, u"Ana"_s }, { u"avatar_url"_s, u"https://cdn.example.be/a/7.png"_s } };
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QVariant>("senderId"); // invalid: absent
        QTest::addColumn<QVariant>("senderName");
        QTest::newRow("user object") << QJsonObject { { u"body"_s, u"Bonjour"_s }, { u"user"_s, ana } } << QVariant(7) << QVariant(u"Ana"_s);
        QTest::newRow("sender_id wins") << QJsonObject { { u"sender_id"_s, 9 }, { u"user"_s, ana } } << QVariant(9) << QVariant(u"Ana"_s);
        QTest::newRow("sender text hides user") << QJsonObject { { u"sender"_s, u"Ana"_s }, { u"user"_s, ana } } << QVariant() << QVariant();
        QTest::newRow("sender text, flat user_id") << QJsonObject { { u"sender"_s, u"Ana"_s }, { u"user_id"_s, 3 }, { u"user"_s, ana } } << QVariant(3)
                                                   << QVariant();
        QTest::newRow("display name of sender") << QJsonObject { { u"sender"_s, QJsonObject { { u"id"_s, 2 }, { u"display_name"_s, u"Tom"_s } } } }
                                                << QVariant(2) << QVariant(u"Tom"_s);
    }
    void messageSender()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QVariant, senderId);
        QFETCH(QVariant, senderName);
        const Message message = Message::fromJson(json);
        QCOMPARE(message.senderId.has_value(), senderId.isValid());
        if (message.senderId)
            QCOMPARE(*message.senderId, senderId.toLongLong());
        QCOMPARE(message.senderName.has_value(), senderName.isValid());
        if (message.senderName)
            QCOMPARE(*message.senderName, senderName.toString());
    }

    void messageAlternateKeys()
    {
        const Message message = Message::fromJson(QJsonObject {
            { u"text"_s, u"Voici la facture"_s },
            { u"is_me"_s, u"1"_s },
            { u"read"_s, true },
            { u"message_type"_s, u"file"_s },
            { u"files"_s, QJsonArray { QJsonObject { { u"filename"_s, u"F-2024-031.pdf"_s } }, u"x"_s } },
            { u"sent_at"_s, u"2024-05-02T08:00:00Z"_s },
        });
        QCOMPARE(message.message, u"Voici la facture"_s);
        QVERIFY(message.isMine);
        QVERIFY(message.isRead);
        QCOMPARE(message.type, u"file"_s);
        QCOMPARE(message.attachments.size(), 1);
        QCOMPARE(message.createdAt, QDateTime(QDate(2024, 5, 2), QTime(8, 0), Qt::UTC));
        // A present key wins even when the message is empty there.
        QCOMPARE(Message::fromJson(QJsonObject { { u"message"_s, u""_s }, { u"body"_s, u"Bonjour"_s } }).message, QString());
    }

    void inbox()
    {
        const MessengerPoll poll = MessengerPoll::fromJson(fixtureCase(u"inbox"_s));
        QCOMPARE(poll.items.size(), 3);
        QVERIFY(poll.full);
        QCOMPARE(poll.timestamp->toSecsSinceEpoch(), 1714644000);

        const Conversation& group = poll.items.at(0);
        QVERIFY(group.isGroup);
        QCOMPARE(group.name, u"Équipe Gand"_s);
        QCOMPARE(group.avatar, u"https://cdn.example.be/g/10.png"_s);
        QCOMPARE(group.participants.size(), 2);
        QVERIFY(!group.isArchived);
        QVERIFY(!group.isTicket());

        const Conversation& ticket = poll.items.at(1);
        QCOMPARE(ticket.type, QString()); // an object is no type
        QVERIFY(ticket.isTicket());
        QCOMPARE(ticket.ticketType->name, u"Technique"_s);
        QCOMPARE(ticket.name, u"Export Peppol bloqué"_s);

        const Conversation& direct = poll.items.at(2);
        QVERIFY(!direct.isGroup);
        QVERIFY(!direct.isTicket());
        QCOMPARE(poll.messages.at(0).senderName, u"Ana"_s);
    }

    void ticketType_data()
    {
        const QJsonObject type { { u"id"_s, 4 }, { u"name"_s, u"Technique"_s } };
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("hasType");
        QTest::newRow("type object") << QJsonObject { { u"type"_s, type } } << true;
        QTest::newRow("ticket_type object") << QJsonObject { { u"ticket_type"_s, type } } << true;
        QTest::newRow("type text hides ticket_type") << QJsonObject { { u"type"_s, u"tech"_s }, { u"ticket_type"_s, type } } << false;
        QTest::newRow("type null") << QJsonObject { { u"type"_s, QJsonValue::Null }, { u"ticket_type"_s, type } } << true;
    }
    void ticketType()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, hasType);
        QCOMPARE(SupportTicket::fromJson(json).type.has_value(), hasType);
    }

    void ticketClosed_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("closed");
        QTest::newRow("closed") << u"closed"_s << true;
        QTest::newRow("resolved") << u"resolved"_s << false;
        QTest::newRow("capitals") << u"CLOSED"_s << false;
    }
    void ticketClosed()
    {
        QFETCH(QString, status);
        QFETCH(bool, closed);
        QCOMPARE(SupportTicket::fromJson(QJsonObject { { u"status"_s, status } }).isClosed(), closed);
    }

    void ticketWriterReadsBack()
    {
        const SupportTicket ticket = SupportTicket::fromJson(fixtureCase(u"ticket"_s));
        QCOMPARE(ticket.unreadCount, 2);
        QCOMPARE(ticket.messages.size(), 1);
        const QJsonObject written = ticket.toJson();
        QVERIFY(!written.contains(u"raw"_s));
        QCOMPARE(written.value(u"created_at"_s), u"2024-05-02T07:59:00.000Z"_s);
        QCOMPARE(SupportTicket::fromJson(written).toJson(), written);
        const QJsonObject inbox = MessengerPoll::fromJson(fixtureCase(u"inbox"_s)).toJson();
        QCOMPARE(MessengerPoll::fromJson(inbox).toJson(), inbox);
    }

    void contactName_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("name");
        QTest::newRow("first name only") << QJsonObject { { u"first_name"_s, u"Ana"_s } } << u"Ana"_s;
        QTest::newRow("names of user object") << QJsonObject { { u"user"_s, QJsonObject { { u"first_name"_s, u"Jan"_s }, { u"last_name"_s, u"Peeters"_s } } } }
                                              << u"Jan Peeters"_s;
        QTest::newRow("empty name wins") << QJsonObject { { u"name"_s, u""_s }, { u"first_name"_s, u"Ana"_s } } << QString();
        QTest::newRow("display name") << QJsonObject { { u"display_name"_s, u"Brasserie"_s }, { u"first_name"_s, u"Ana"_s } } << u"Brasserie"_s;
        QTest::newRow("nothing") << QJsonObject {} << QString();
    }
    void contactName()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, name);
        QCOMPARE(MessengerContact::fromJson(json).name, name);
    }

    void contactFromUserObject()
    {
        const MessengerContact contact = MessengerContact::fromJson(fixtureCase(u"contact"_s));
        QCOMPARE(contact.id, 44);
        QCOMPARE(contact.userId, 44);
        QCOMPARE(contact.relationshipId, 3);
        QCOMPARE(contact.email, u"ana@brasserie.be"_s);
        QCOMPARE(contact.avatarUrl, u"https://cdn.example.be/a/44.png"_s);
        QCOMPARE(contact.company, u"Brasserie De Koninck"_s);
        QVERIFY(contact.isOnline);
        QCOMPARE(MessengerContact::fromJson(contact.toJson()).toJson(), contact.toJson());
    }

    void support_data()
    {
        QTest::addColumn<QJsonValue>("withinHours");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("text zero") << QJsonValue(u"0"_s) << false;
        QTest::newRow("unreadable") << QJsonValue(u"bientôt"_s) << true;
    }
    void support()
    {
        QFETCH(QJsonValue, withinHours);
        QFETCH(bool, expected);
        QJsonObject json = fixtureCase(u"support"_s);
        if (!withinHours.isUndefined())
            json.insert(u"is_within_hours"_s, withinHours);
        const SupportInfo info = SupportInfo::fromJson(json);
        QCOMPARE(info.isWithinHours, expected);
        QCOMPARE(info.supportPhoneDisplay, u"02 290 00 00"_s);
        QCOMPARE(info.raw.value(u"avg_response"_s), u"2 h"_s);
        QVERIFY(!info.toJson().contains(u"avg_response"_s));
    }

    void thread_data()
    {
        const QJsonArray two { QJsonObject { { u"id"_s, 1 } }, QJsonObject { { u"id"_s, 2 } } };
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("hasConversation");
        QTest::addColumn<int>("messages");
        QTest::newRow("messages inside conversation") << QJsonObject { { u"conversation"_s, QJsonObject { { u"id"_s, 10 }, { u"messages"_s, two } } } } << true
                                                      << 2;
        QTest::newRow("data only") << QJsonObject { { u"data"_s, two } } << false << 2;
        QTest::newRow("top-level wins") << QJsonObject { { u"messages"_s, QJsonArray {} }, { u"data"_s, two } } << false << 0;
    }
    void thread()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, hasConversation);
        QFETCH(int, messages);
        const ConversationThread thread = ConversationThread::fromJson(json);
        QCOMPARE(thread.conversation.has_value(), hasConversation);
        QCOMPARE(thread.messages.size(), messages);
        QCOMPARE(ConversationThread::fromJson(thread.toJson()).messages.size(), messages);
    }

    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"inbox"_s), [](const QJsonObject& json) {
            const MessengerPoll poll = MessengerPoll::fromJson(json);
            for (const Conversation& conversation : poll.items)
                (void)conversation.isTicket();
            (void)MessengerPoll::fromJson(poll.toJson());
            (void)ConversationThread::fromJson(json).toJson();
        });
        feedHostile(fixtureCase(u"ticket"_s), [](const QJsonObject& json) {
            const SupportTicket ticket = SupportTicket::fromJson(json);
            (void)ticket.isClosed();
            (void)SupportTicket::fromJson(ticket.toJson());
            (void)Conversation::fromJson(json).toJson();
            (void)Message::fromJson(json).toJson();
        });
        feedHostile(fixtureCase(u"contact"_s), [](const QJsonObject& json) { (void)MessengerContact::fromJson(json).toJson(); });
        feedHostile(fixtureCase(u"support"_s), [](const QJsonObject& json) {
            (void)SupportInfo::fromJson(json).toJson();
            (void)TicketType::fromJson(json).toJson();
        });
    }
};

} // namespace tst_messenger_records_cases
using tst_messenger_records_cases::TstMessengerRecords;

ORVANTIS_TEST_MAIN_CORE(TstMessengerRecords)
#include "tst_messenger_records.moc"
