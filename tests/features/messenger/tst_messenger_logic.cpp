// The messenger's rules without state: the route's id, the inbox's order, tabs and search, the fiduciary test, day
// comparisons and separator labels around midnight, and merging a poll into the messages held.

#include "features/messenger/messenger_logic.h"
#include "features/messenger/messenger_messages_model.h"
#include "test_env.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace messenger_logic_cases {

// Builds small conversation and message rows by hand, passes them to the stateless MessengerLogic
// functions, and reads the per-row flags of a MessengerMessagesModel. The builders set just the
// fields a case depends on, and idsOf reduces a result to its ids, so one QCOMPARE checks both
// which rows came back and their order. Slots with a _data partner run once per table row. Each
// slot makes its own data, so they share no state and need no order.
Conversation messengerConversation(
    qint64 id, const QString& name, std::optional<QDateTime> last = std::nullopt, std::optional<QDateTime> updated = std::nullopt)
{
    Conversation row;
    row.id = id;
    row.name = name;
    row.lastMessageAt = std::move(last);
    row.updatedAt = std::move(updated);
    return row;
}

Message messengerMessage(qint64 id, std::optional<QDateTime> at = std::nullopt, bool mine = false, std::optional<qint64> sender = std::nullopt)
{
    Message message;
    message.id = id;
    message.createdAt = std::move(at);
    message.isMine = mine;
    message.senderId = sender;
    return message;
}

// Without a zone argument QDateTime is in local time, so these values follow the time zone of the
// machine. Year and month are fixed: a case gives just day, hour and minute.
QDateTime local(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

QList<qint64> idsOf(const QList<Conversation>& rows)
{
    QList<qint64> out;
    for (const Conversation& row : rows)
        out.append(row.id);
    return out;
}

QList<qint64> idsOf(const QList<Message>& rows)
{
    QList<qint64> out;
    for (const Message& row : rows)
        out.append(row.id);
    return out;
}

} // namespace messenger_logic_cases

using namespace messenger_logic_cases;
using OptDate = std::optional<QDateTime>;
using OptId = std::optional<qint64>;

// QTest finds the slots through the meta-object and pairs a test with its table by name alone:
// rename routeId and routeId_data together.
class TestMessengerLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void routeId_data()
    {
        QTest::addColumn<QString>("text");
        // A streamed value must have exactly the column's type, so the rows wrap numbers as
        // OptId(42); a bare 42 would be an int and stop the run.
        QTest::addColumn<OptId>("expected");
        QTest::newRow("number") << u"42"_s << OptId(42);
        QTest::newRow("empty") << QString() << OptId();
        QTest::newRow("not a number") << u"abc"_s << OptId();
        // The whole text has to be a number: "12x" gives no id, not 12.
        QTest::newRow("number then text") << u"12x"_s << OptId();
    }
    void routeId()
    {
        QFETCH(QString, text);
        QFETCH(OptId, expected);
        QCOMPARE(MessengerLogic::parseConversationId(text), expected);
    }

    // Newest activity first by the last message, else the update; undated rows after every dated one, in their order.
    void inboxOrder()
    {
        // Sort keys: row 3 the 12th (its update), row 5 the 11th, row 2 the 10th, rows 1 and 4
        // none. Row 5 also has an update on the 13th, which would put it first if it counted
        // beside a last message.
        QList<Conversation> rows { messengerConversation(1, u"a"_s), messengerConversation(2, u"b"_s, local(10, 9, 0)),
            messengerConversation(3, u"c"_s, std::nullopt, local(12, 9, 0)), messengerConversation(4, u"d"_s),
            messengerConversation(5, u"e"_s, local(11, 9, 0), local(13, 0, 0)) };
        MessengerLogic::sortInbox(rows);
        QCOMPARE(idsOf(rows), QList<qint64>({ 3, 5, 2, 1, 4 }));
    }

    void visibleRows_data()
    {
        // The tab is passed as a plain int: 0 shows every row, 1 the unread ones, 2 the tickets.
        // The expected ids refer to the three conversations built in visibleRows.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("all") << 0 << QString() << QList<qint64> { 1, 2, 3 };
        QTest::newRow("unread hides a zero count") << 1 << QString() << QList<qint64> { 2 };
        // Conversation 2 qualifies by its type, conversation 3 by its ticket number alone, since
        // its type is never set.
        QTest::newRow("tickets: type or number") << 2 << QString() << QList<qint64> { 2, 3 };
        QTest::newRow("search in the title, trimmed, any case") << 0 << u"  LUCAS "_s << QList<qint64> { 1 };
        QTest::newRow("search in the last message") << 0 << u"devis"_s << QList<qint64> { 1 };
        QTest::newRow("search in a ticket's subject only") << 0 << u"peppol"_s << QList<qint64> { 2 };
        // Both conditions must hold: conversation 1 matches "lucas" but is no ticket, and the two
        // tickets do not contain the word.
        QTest::newRow("tab and search together") << 2 << u"lucas"_s << QList<qint64> {};
    }
    void visibleRows()
    {
        QFETCH(int, filter);
        QFETCH(QString, search);
        QFETCH(QList<qint64>, expected);
        Conversation lucas = messengerConversation(1, u"Lucas Peeters"_s);
        lucas.lastMessage = u"Je lui envoie le devis ?"_s;
        Conversation ticket = messengerConversation(2, u"Support"_s);
        ticket.type = u"ticket"_s;
        ticket.subject = u"Envoi Peppol refusé"_s;
        ticket.unreadCount = 2;
        Conversation numbered = messengerConversation(3, u"Ancien"_s);
        numbered.ticketNumber = u"TCK-1"_s;
        QCOMPARE(idsOf(MessengerLogic::visibleConversations({ lucas, ticket, numbered }, filter, search)), expected);
    }

    // Each positive row turns on one sign and leaves the other two off, so a sign that stops
    // working fails its own row.
    void fiduciary_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("expected");
        QTest::newRow("flag") << u"direct"_s << u"Élise"_s << true << true;
        QTest::newRow("type") << u"fiduciary"_s << u"Élise"_s << false << true;
        QTest::newRow("title in any case") << u"direct"_s << u"FIDUCIAIRE Fontaine"_s << false << true;
        QTest::newRow("none") << u"direct"_s << u"Lucas"_s << false << false;
    }
    void fiduciary()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, flag);
        QFETCH(bool, expected);
        Conversation row = messengerConversation(1, name);
        row.type = type;
        // The flag is read from the raw JSON. When false the key is left out, so those rows test
        // an absent key.
        if (flag)
            row.raw.insert(u"is_fiduciary"_s, true);
        QCOMPARE(MessengerLogic::isFiduciary(row), expected);
    }

    // The UTC row needs a local zone at least half an hour ahead of UTC; with UTC as the local
    // zone, 23:30 would stay on the 14th and the row would fail.
    void days_data()
    {
        QTest::addColumn<OptDate>("a");
        QTest::addColumn<OptDate>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("a minute apart across midnight") << OptDate(local(14, 23, 59)) << OptDate(local(15, 0, 0)) << false;
        QTest::newRow("morning and evening") << OptDate(local(14, 0, 1)) << OptDate(local(14, 23, 59)) << true;
        // 23:30 UTC is already the next day in Brussels: the comparison is local.
        QTest::newRow("UTC evening is the local next day")
            << OptDate(QDateTime(QDate(2026, 12, 14), QTime(23, 30), Qt::UTC)) << OptDate(local(15, 8, 0)) << true;
        QTest::newRow("both absent") << OptDate() << OptDate() << true;
        QTest::newRow("one absent") << OptDate(local(14, 9, 0)) << OptDate() << false;
    }
    void days()
    {
        QFETCH(OptDate, a);
        QFETCH(OptDate, b);
        QFETCH(bool, same);
        QCOMPARE(MessengerLogic::sameDay(a, b), same);
        // Swapping the arguments must not change the answer, which matters most for the row with
        // one absent date.
        QCOMPARE(MessengerLogic::sameDay(b, a), same);
    }

    void separatorLabels_data()
    {
        QTest::addColumn<OptDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << OptDate() << QString();
        QTest::newRow("today, just after midnight") << OptDate(local(15, 0, 1)) << u"Aujourd'hui"_s;
        QTest::newRow("yesterday, just before midnight") << OptDate(local(14, 23, 59)) << u"Hier"_s;
        // NOT is a marker, not a label: separatorLabels then asks for some non-empty text other
        // than the two special words, leaving the wording for older days open.
        QTest::newRow("two days back") << OptDate(local(13, 12, 0)) << u"NOT"_s;
    }
    void separatorLabels()
    {
        QFETCH(OptDate, date);
        QFETCH(QString, expected);
        // The current time is passed in as 00:30 on the 15th, so the result does not depend on the
        // clock. 23:59 on the 14th is just 31 minutes earlier and still "Hier": calendar days
        // count, not elapsed hours.
        const QString label = MessengerLogic::separatorLabel(date, local(15, 0, 30));
        if (expected == u"NOT"_s) {
            QVERIFY(!label.isEmpty());
            QVERIFY(label != u"Hier"_s && label != u"Aujourd'hui"_s);
        } else {
            QCOMPARE(label, expected);
        }
    }

    void pollMerge_data()
    {
        QTest::addColumn<QList<qint64>>("held");
        QTest::addColumn<QList<qint64>>("answer");
        QTest::addColumn<OptId>("mark");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("no message: no mark") << QList<qint64> {} << QList<qint64> { 4, 5 } << OptId() << QList<qint64> { 4, 5 };
        QTest::newRow("repeats add nothing") << QList<qint64> { 1, 2, 3 } << QList<qint64> { 2, 3 } << OptId(3) << QList<qint64> {};
        // With mark 5, id 2 is dropped although it is not held; 7 and 6 pass and are not sorted.
        QTest::newRow("only above the mark, answer's order") << QList<qint64> { 1, 5 } << QList<qint64> { 7, 2, 6 } << OptId(5) << QList<qint64> { 7, 6 };
        // The second 2 is above the mark and not in the held ids, so the merge must also remember
        // what it has already taken from this answer.
        QTest::newRow("an id twice in one answer") << QList<qint64> { 1 } << QList<qint64> { 2, 2 } << OptId(1) << QList<qint64> { 2 };
        // A negative mark lies below every positive id, so message 1 still passes.
        QTest::newRow("a pending echo's negative mark")
            << QList<qint64> { -1700000000000 } << QList<qint64> { 1 } << OptId(-1700000000000) << QList<qint64> { 1 };
    }
    void pollMerge()
    {
        QFETCH(QList<qint64>, held);
        QFETCH(QList<qint64>, answer);
        QFETCH(OptId, mark);
        QFETCH(QList<qint64>, expected);
        QList<Message> heldMessages;
        QSet<qint64> ids;
        for (qint64 id : held) {
            heldMessages.append(messengerMessage(id));
            ids.insert(id);
        }
        // A wrong mark ends the slot here, so the merge below runs only with a mark that pollMark
        // has just confirmed.
        QCOMPARE(MessengerLogic::pollMark(heldMessages), mark);
        QList<Message> answered;
        for (qint64 id : answer)
            answered.append(messengerMessage(id));
        QCOMPARE(idsOf(MessengerLogic::newMessages(answered, ids, mark)), expected);
    }

    // Separators and continuations of the rows: a new day at midnight, a sender change, a removed row's successor.
    void rowsFlags()
    {
        MessengerMessagesModel model;
        // The tester follows the model's signals through the reset, the removal and the mode
        // change, and reports a broken model contract as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset({ messengerMessage(1, local(14, 23, 58), false, 2), messengerMessage(2, local(14, 23, 59), false, 2),
            messengerMessage(3, local(15, 0, 0), false, 2), messengerMessage(4, local(15, 0, 1), true, 1), messengerMessage(5, local(15, 0, 2), false, 2) });
        const auto flags = [&model](int role) {
            QList<bool> out;
            for (int row = 0; row < model.rowCount(); ++row)
                out.append(model.data(model.index(row), role).toBool());
            return out;
        };
        // The first row has no predecessor and starts a day; the third, at 00:00 on the 15th,
        // starts the next.
        QCOMPARE(flags(MessengerMessagesModel::NewDayRole), QList<bool>({ true, false, true, false, false }));
        // Message 3 has the same sender as message 2, but the new day breaks the run; messages 4
        // and 5 each change sender.
        QCOMPARE(flags(MessengerMessagesModel::ContinuationRole), QList<bool>({ false, true, false, false, false }));
        QCOMPARE(flags(MessengerMessagesModel::AvatarColumnRole), QList<bool>({ true, true, true, false, true }));
        // The argument is a message id, not a row index. Message 5 then follows message 3, with
        // the same sender and day, so its flag turns true: the model has to work it out again for
        // the successor.
        model.remove(4);
        QCOMPARE(flags(MessengerMessagesModel::ContinuationRole), QList<bool>({ false, true, false, true }));
        model.setTicketMode(true);
        QCOMPARE(flags(MessengerMessagesModel::AvatarColumnRole), QList<bool>({ false, false, false, false }));
    }

    void attachmentKeys()
    {
        // When several keys are present, download_url wins over path here, and filename over
        // original_name below.
        QCOMPARE(MessengerLogic::attachmentLink(QJsonObject { { u"path"_s, u"p"_s }, { u"download_url"_s, u"d"_s } }), u"d"_s);
        QCOMPARE(MessengerLogic::attachmentLink(QJsonObject { { u"name"_s, u"x"_s } }), QString());
        QCOMPARE(MessengerLogic::attachmentLabel(QJsonObject { { u"original_name"_s, u"o"_s }, { u"filename"_s, u"f"_s } }), u"f"_s);
    }
};

ORVANTIS_TEST_MAIN(TestMessengerLogic)
#include "tst_messenger_logic.moc"
