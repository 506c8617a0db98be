/*
 * Checks the messenger repository from both sides: what it sends for a call and what it makes of
 * the answer. The table of plain requests goes to the base class as a template argument, while the
 * slots cover multipart parts, answer shapes, seeded data and errors. Calls are run with await, or
 * with m_harness.failure where an error is expected, and m_harness keeps the request for
 * inspection. Answers come from the seeded backend unless answerRaw has set a fixed one
 * beforehand. The round trips change that data as they go, so their steps depend on their order.
 */
#include "data/repositories/messenger_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_messenger_repository_cases {

namespace {

using R = MessengerRepository;

// Holds one row for a plain call: its label, the call, then the method, path, query pairs and JSON
// body it must produce. The two empty forms in the body column differ: {} stands for no body, as
// in the GET rows, while "{}" is an empty JSON object, which markRead and closeTicket send.
QList<RequestCase<R>> requestCases()
{
    // Ids in a path are taken from the call's argument, so thread(2) must ask for
    // /messenger/conversations/2. openConversation has no id in its path and sends the same number
    // under two keys: 9 becomes both recipient_id and user_id.
    return {
        { "inbox", [](R& r) { run(r.inbox()); }, u"GET"_s, u"/messenger"_s, {}, {} },
        { "contacts", [](R& r) { run(r.contacts()); }, u"GET"_s, u"/messenger/contacts"_s, {}, {} },
        { "searchUsers sends the text untouched", [](R& r) { run(r.searchUsers(u" Élise & co "_s)); }, u"GET"_s, u"/messenger/search-users"_s,
            { { u"q"_s, u" Élise & co "_s } }, {} },
        { "openConversation", [](R& r) { run(r.openConversation(9)); }, u"POST"_s, u"/messenger/conversations"_s, {}, R"({"recipient_id":9,"user_id":9})" },
        { "thread", [](R& r) { run(r.thread(2)); }, u"GET"_s, u"/messenger/conversations/2"_s, {}, {} },
        { "sendMessage", [](R& r) { run(r.sendMessage(1, u"Je regarde ça."_s)); }, u"POST"_s, u"/messenger/conversations/1/messages"_s, {},
            R"({"message":"Je regarde ça."})" },
        { "markRead", [](R& r) { run(r.markRead(1)); }, u"POST"_s, u"/messenger/conversations/1/read"_s, {}, "{}" },
        { "pollConversation without a last id", [](R& r) { run(r.pollConversation(1)); }, u"GET"_s, u"/messenger/conversations/1/poll"_s, {}, {} },
        { "pollConversation after 42", [](R& r) { run(r.pollConversation(1, 42)); }, u"GET"_s, u"/messenger/conversations/1/poll"_s,
            { { u"after"_s, u"42"_s }, { u"last_id"_s, u"42"_s } }, {} },
        { "supportInfo", [](R& r) { run(r.supportInfo()); }, u"GET"_s, u"/messenger/support-info"_s, {}, {} },
        { "ticketTypes", [](R& r) { run(r.ticketTypes()); }, u"GET"_s, u"/messenger/ticket-types"_s, {}, {} },
        { "tickets", [](R& r) { run(r.tickets()); }, u"GET"_s, u"/messenger/tickets"_s, {}, {} },
        { "ticket", [](R& r) { run(r.ticket(1)); }, u"GET"_s, u"/messenger/tickets/1"_s, {}, {} },
        { "createTicket sends the map unchanged",
            [](R& r) {
                // The keys are given in one order and expected in another because QJsonObject
                // keeps its keys sorted: extra comes out first and type last. The null under extra
                // has to survive as "extra":null, which shows that the map is not filtered on its
                // way out.
                run(r.createTicket(QJsonObject { { u"ticket_type_id"_s, 3 }, { u"type"_s, u"peppol"_s }, { u"subject"_s, u"Envoi refusé"_s },
                    { u"message"_s, u"Code receiver not found."_s }, { u"priority"_s, u"high"_s }, { u"extra"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/messenger/tickets"_s, {},
            R"({"extra":null,"message":"Code receiver not found.","priority":"high","subject":"Envoi refusé","ticket_type_id":3,"type":"peppol"})" },
        { "replyTicket", [](R& r) { run(r.replyTicket(1, u"Merci, tout est réglé."_s)); }, u"POST"_s, u"/messenger/tickets/1/messages"_s, {},
            R"({"message":"Merci, tout est réglé."})" },
        { "pollTicket without a last id", [](R& r) { run(r.pollTicket(1)); }, u"GET"_s, u"/messenger/tickets/1/poll"_s, {}, {} },
        { "pollTicket after 14", [](R& r) { run(r.pollTicket(1, 14)); }, u"GET"_s, u"/messenger/tickets/1/poll"_s,
            { { u"after"_s, u"14"_s }, { u"last_id"_s, u"14"_s } }, {} },
        { "closeTicket", [](R& r) { run(r.closeTicket(2)); }, u"POST"_s, u"/messenger/tickets/2/close"_s, {}, "{}" },
    };
}

// Keeps the order of the messages, so comparing the result with a list of ids checks their
// sequence as well as which ones are there.
QList<qint64> idsOf(const QList<Message>& messages)
{
    QList<qint64> out;
    for (const Message& message : messages)
        out.append(message.id);
    return out;
}

} // namespace

/** The messenger repository against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstMessengerRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- every operation: the exact request ----

    void pollQueryKeepsItsOrder()
    {
        (void)await(repository().pollConversation(1, 42));
        // The raw query text is compared, so the order of the pairs counts here: after comes
        // before last_id, and both carry the same id.
        QCOMPARE(m_harness.lastRequest().rawQuery, u"after=42&last_id=42"_s);
        QVERIFY(MessengerRepository::pollQuery(std::nullopt).isEmpty());
        // An id of 0 is an id the caller gave, not "none".
        QCOMPARE(MessengerRepository::pollQuery(0).size(), 2);
    }

    // Uploads one file and checks the request first, then the message read from the answer, then
    // the refusal for a conversation that is out of reach.
    void sendFileIsOneFilePart()
    {
        // The length is passed by hand because the text holds a null byte: without it the array
        // would stop after the 9 bytes up to the line break. The 18 bytes are the 17 written ones
        // and the literal's own terminator.
        const QByteArray bytes("%PDF-1.7\n\x00\x01 devis", 18);
        const std::optional<Message> sent = await(repository().sendFile(1, bytes, u"Devis DEV-2026-004.pdf"_s));
        // Takes a copy before the next call is made, since the refused upload further down sends a
        // request of its own.
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(request.path, kApi + u"/messenger/conversations/1/files"_s);
        // The header goes on with a boundary after the media type, so its start is compared rather
        // than the whole text.
        QVERIFY(request.header(u"content-type").startsWith("multipart/form-data"_L1));
        // Seven characters cover the scheme and the space after it; the token itself is not
        // compared.
        QCOMPARE(request.header(u"authorization").left(7), u"Bearer "_s);
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.first().name, u"file"_s);
        QCOMPARE(request.parts.first().fileName, u"Devis DEV-2026-004.pdf"_s);
        // The bytes must come through unchanged, null byte included, which a conversion to text on
        // the way would be likely to break.
        QCOMPARE(request.parts.first().content, bytes);

        // The stand-in answers with the message under "data".
        QVERIFY(sent.has_value());
        // The checks above return from the slot when they fail, so the optional is known to hold a
        // message from here on.
        QCOMPARE(sent->type, std::optional<QString>(u"file"_s));
        QVERIFY(sent->isMine);
        QCOMPARE(sent->attachments.size(), 1);
        QCOMPARE(sent->attachments.first().value(u"name"_s).toString(), u"Devis DEV-2026-004.pdf"_s);
        // The name keeps its space, while the same name inside the url has it percent-encoded as
        // %20.
        QVERIFY(sent->attachments.first().value(u"url"_s).toString().endsWith(u"/Devis%20DEV-2026-004.pdf"_s));

        // The id is well formed but belongs to shop 2, where otherShopHasItsOwnInbox reads it;
        // from the first shop the answer is 404, as for something that does not exist.
        const ApiException refused = m_harness.failure(repository().sendFile(4, bytes, u"x.pdf"_s)); // a conversation of the other shop
        QCOMPARE(refused.statusCode(), 404);
    }

    // ---- reading the answers ----

    void sentMessageShapes_data()
    {
        // The rows fix where a sent message is looked for: an object under "message" first, then
        // an object under "data". A text under "message" is a notice for the user and does not
        // count as the message itself.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("id"); // 0: no message
        // Both keys hold an object here, and 51 has to win over 99.
        QTest::newRow("message object") << QByteArray(R"({"success":true,"message":{"id":51,"message":"ok"},"data":{"id":99}})") << qint64(51);
        QTest::newRow("message is a text, data an object") << QByteArray(R"({"message":"Message envoyé.","data":{"id":52}})") << qint64(52);
        QTest::newRow("message is a text, no data") << QByteArray(R"({"success":true,"message":"Message envoyé."})") << qint64(0);
        // A list under "data" is not opened to take its first item, so id 53 must not come back.
        // The answer still counts as a success, just without a message.
        QTest::newRow("data is a list") << QByteArray(R"({"data":[{"id":53}]})") << qint64(0);
        QTest::newRow("data is a text") << QByteArray(R"({"message":null,"data":"ok"})") << qint64(0);
        QTest::newRow("bare list") << QByteArray(R"([{"id":54}])") << qint64(0);
        QTest::newRow("empty body") << QByteArray() << qint64(0);
    }
    void sentMessageShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, id);
        // Sets the same fixed answer for both ways of sending, so that text and file messages are
        // held to the same reading rules.
        m_harness.answerRaw(u"POST"_s, u"/messenger/conversations/1/messages"_s, answer);
        m_harness.answerRaw(u"POST"_s, u"/messenger/conversations/1/files"_s, answer);
        const std::optional<Message> text = await(repository().sendMessage(1, u"Bonjour"_s));
        const std::optional<Message> file = await(repository().sendFile(1, "x", u"x.txt"_s));
        // The presence is settled before the ids are read: on a mismatch QCOMPARE leaves the slot,
        // and the empty optional of a row with id 0 is not dereferenced.
        QCOMPARE(text.has_value(), id != 0);
        QCOMPARE(file.has_value(), id != 0);
        if (id != 0) {
            QCOMPARE(text->id, id);
            QCOMPARE(file->id, id);
        }
    }

    void listShapes_data()
    {
        // The rows give the order in which a list is searched for. For the inbox it is items, then
        // conversations, then data, then some other key that holds records; the decoy with id 9
        // shows which key has to lose.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        const QString inbox = u"/messenger"_s;
        QTest::newRow("inbox under items") << inbox << QByteArray(R"({"items":[{"id":1},{"id":2}],"conversations":[{"id":9}]})") << QList<qint64> { 1, 2 };
        QTest::newRow("inbox under conversations") << inbox << QByteArray(R"({"conversations":[{"id":3}],"data":[{"id":9}]})") << QList<qint64> { 3 };
        // The text "x" between the two records is dropped without costing its neighbours, so 4 and
        // 5 remain.
        QTest::newRow("inbox under data") << inbox << QByteArray(R"({"unread_count":2,"data":[{"id":4},"x",{"id":5}]})") << QList<qint64> { 4, 5 };
        // None of the known keys is present. "labels" is a list too, but it holds no objects, so
        // the search has to go on to "threads" and find id 6.
        QTest::newRow("inbox under another key") << inbox << QByteArray(R"({"total":1,"labels":["a"],"threads":[{"id":6}]})") << QList<qint64> { 6 };
        // Here "items" is not the list itself but a page object with the list under its own
        // "data".
        QTest::newRow("inbox paged data") << inbox << QByteArray(R"({"items":{"data":[{"id":7}],"total":1}})") << QList<qint64> { 7 };
        // An answer without a list gives an empty result and not an error.
        QTest::newRow("inbox without rows") << inbox << QByteArray(R"({"message":"ok"})") << QList<qint64> {};
        // The second contact has no id of its own; it is taken from the nested user, which gives
        // 7.
        QTest::newRow("contacts under data") << u"/messenger/contacts"_s << QByteArray(R"({"data":[{"id":2},{"user":{"id":7}}]})") << QList<qint64> { 2, 7 };
        QTest::newRow("search under users") << u"/messenger/search-users"_s << QByteArray(R"({"users":[{"id":9}],"data":[{"id":1}]})") << QList<qint64> { 9 };
        QTest::newRow("types under data") << u"/messenger/ticket-types"_s << QByteArray(R"({"data":[{"id":3,"slug":"peppol"}]})") << QList<qint64> { 3 };
        QTest::newRow("tickets under tickets") << u"/messenger/tickets"_s << QByteArray(R"({"tickets":[{"id":1},{"id":2}]})") << QList<qint64> { 1, 2 };
        QTest::newRow("tickets under data") << u"/messenger/tickets"_s << QByteArray(R"({"data":[{"id":1},{"id":2}]})") << QList<qint64> { 1, 2 };
    }
    void listShapes()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        m_harness.answerRaw(u"GET"_s, path, answer);
        QList<qint64> actual;
        // A generic lambda, because the repository calls return lists of different types; an id
        // member is what they need to have in common.
        const auto collect = [&actual](const auto& items) {
            for (const auto& item : items)
                actual.append(item.id);
        };
        // The path of the row picks the call. The inbox path is compared whole because the other
        // paths begin with it, and whatever matches none of the tests goes to tickets(), so a row
        // with a new path needs a branch of its own here.
        if (path == "/messenger"_L1)
            collect(await(repository().inbox()));
        else if (path.endsWith("/contacts"_L1))
            collect(await(repository().contacts()));
        else if (path.endsWith("/search-users"_L1))
            collect(await(repository().searchUsers(u"x"_s)));
        else if (path.endsWith("/ticket-types"_L1))
            collect(await(repository().ticketTypes()));
        else
            collect(await(repository().tickets()));
        // The comparison covers the order too: records must come out as they stood in the answer.
        QCOMPARE(actual, ids);
    }

    void objectShapes_data()
    {
        // KEY is a placeholder that objectShapes replaces with the record's own name, which lets
        // one row serve tickets and conversations alike.
        QTest::addColumn<QByteArray>("answer");
        // The record's own key wins over "data", so the id must be 8 and not 1.
        QTest::newRow("under the record's key") << QByteArray(R"({"success":true,"KEY":{"id":8,"subject":"S","status":"open"},"data":{"id":1}})");
        QTest::newRow("under data") << QByteArray(R"({"KEY":"x","data":{"id":8,"subject":"S","status":"open"}})");
        // No record key is present and "data" holds a list rather than an object, so the answer
        // itself is read as the record.
        QTest::newRow("the whole answer") << QByteArray(R"({"id":8,"subject":"S","status":"open","data":[1]})");
    }
    void objectShapes()
    {
        QFETCH(QByteArray, answer);
        // The replacement works in place, so it is done on a fresh copy; the row's text keeps its
        // KEY for the two lines that follow.
        m_harness.answerRaw(u"GET"_s, u"/messenger/tickets/8"_s, QByteArray(answer).replace("KEY", "ticket"));
        m_harness.answerRaw(u"POST"_s, u"/messenger/tickets"_s, QByteArray(answer).replace("KEY", "ticket"));
        m_harness.answerRaw(u"POST"_s, u"/messenger/conversations"_s, QByteArray(answer).replace("KEY", "conversation"));
        const SupportTicket shown = await(repository().ticket(8));
        QCOMPARE(shown.id, 8);
        QCOMPARE(shown.subject, u"S"_s);
        // The empty map does not matter for the result, since the answer for this path is fixed
        // above; the call shows that creating reads the same shapes as showing.
        QCOMPARE(await(repository().createTicket(QJsonObject {})).id, 8);
        const Conversation opened = await(repository().openConversation(7));
        QCOMPARE(opened.id, 8);
        QCOMPARE(opened.name, u"S"_s); // "subject" stands in for the name
    }

    // ---- against the stand-in's data ----

    void inboxAndSupportDesk()
    {
        // The inbox mixes conversations and support tickets in one list, so an id means something
        // only together with isTicket().
        const QList<Conversation> inbox = await(repository().inbox());
        QList<qint64> conversations;
        QList<qint64> tickets;
        for (const Conversation& entry : inbox)
            (entry.isTicket() ? tickets : conversations).append(entry.id);
        // Sorting takes the activity order out of the comparison, which is then about which
        // entries are there; the order is checked separately on the first entry.
        std::sort(conversations.begin(), conversations.end());
        std::sort(tickets.begin(), tickets.end());
        QCOMPARE(conversations, QList<qint64>({ 1, 2, 3, 5 }));
        QCOMPARE(tickets, QList<qint64>({ 101, 102, 103 })); // not the other shop's, not Lucas's
        QCOMPARE(inbox.first().ticketNumber, std::optional<QString>(u"TCK-2026-0187"_s)); // the latest activity first
        QCOMPARE(inbox.first().unreadCount, 1);
        // The result is dereferenced without a test against the end. The comparison of the
        // conversation ids above has already shown that 1 is among them, so it has to stay before
        // this search.
        const auto lucas = std::find_if(inbox.cbegin(), inbox.cend(), [](const Conversation& c) { return !c.isTicket() && c.id == 1; });
        QCOMPARE(lucas->name, u"Lucas Peeters"_s);
        QCOMPARE(lucas->unreadCount, 2);
        QCOMPARE(lucas->lastMessage, std::optional<QString>(u"Je lui envoie le devis DEV-2026-004 en même temps ?"_s));

        const QList<MessengerContact> contacts = await(repository().contacts());
        QCOMPARE(contacts.size(), 2);
        QCOMPARE(contacts.at(0).name, u"Lucas Peeters"_s);
        QCOMPARE(contacts.at(0).conversationId, std::optional<qint64>(1));
        QCOMPARE(contacts.at(1).company, std::optional<QString>(u"Fiduciaire Fontaine"_s));
        const QList<MessengerContact> found = await(repository().searchUsers(u"support"_s));
        QCOMPARE(found.size(), 2);
        // An empty search text gives no users rather than the whole directory.
        QVERIFY(await(repository().searchUsers(u""_s)).isEmpty());

        const SupportInfo info = await(repository().supportInfo());
        QCOMPARE(info.supportPhoneDisplay, std::optional<QString>(u"081 40 15 20"_s));
        QVERIFY(info.isWithinHours);
        // avg_response is read from raw, where the answer stays reachable by its own keys next to
        // the typed members.
        QCOMPARE(info.raw.value(u"avg_response"_s).toString(), u"2 h"_s);
        const QList<TicketType> types = await(repository().ticketTypes());
        // Has to come before the access by index below: at(2) on a shorter list would stop the
        // program instead of failing the case.
        QCOMPARE(types.size(), 5);
        QCOMPARE(types.at(2).slug, u"peppol"_s);

        const QList<SupportTicket> listed = await(repository().tickets());
        QCOMPARE(listed.size(), 3);
        QCOMPARE(listed.first().type->name, u"Peppol"_s);
        QCOMPARE(listed.first().lastMessageRole, std::optional<QString>(u"support"_s));
        QVERIFY(listed.last().isClosed());
    }

    void otherShopHasItsOwnInbox()
    {
        // The calls that follow speak for shop 2. Conversation 4, refused to the first shop, opens
        // here, and conversation 1 is the one that gives 404.
        m_harness.switchShop(2);
        const QList<Conversation> inbox = await(repository().inbox());
        QCOMPARE(inbox.size(), 2);
        QCOMPARE(await(repository().tickets()).first().ticketNumber, std::optional<QString>(u"TCK-2026-0179"_s));
        QCOMPARE(await(repository().thread(4)).messages.size(), 2);
        QCOMPARE(m_harness.failure(repository().thread(1)).statusCode(), 404);
    }

    void conversationRoundTrip()
    {
        // Conversation 1 starts with four messages, and the ids and counts further down build on
        // that: 4 is the poll mark and 5 the total after one message is sent.
        const ConversationThread thread = await(repository().thread(1));
        QCOMPARE(thread.conversation->name, u"Lucas Peeters"_s);
        QCOMPARE(idsOf(thread.messages), QList<qint64>({ 1, 2, 3, 4 }));
        QVERIFY(thread.messages.at(1).isMine);
        QVERIFY(!thread.messages.at(3).isRead);

        // Nothing new after the last message shown.
        const MessengerPoll quiet = await(repository().pollConversation(1, thread.messages.last().id));
        QVERIFY(quiet.messages.isEmpty());
        QVERIFY(!quiet.full);

        const std::optional<Message> sent = await(repository().sendMessage(1, u"  Oui, envoie-le.  "_s));
        QVERIFY(sent.has_value());
        QVERIFY(sent->id > 4);
        // The text goes in with two spaces at both ends and comes back trimmed.
        QCOMPARE(sent->message, u"Oui, envoie-le."_s);
        QCOMPARE(sent->conversationId, std::optional<qint64>(1));
        // Polls from the last id known before sending, so the new message is the one result.
        const MessengerPoll fresh = await(repository().pollConversation(1, 4));
        QCOMPARE(idsOf(fresh.messages), QList<qint64>({ sent->id }));
        // Has to be read before markRead below, which takes two messages off the count.
        QCOMPARE(fresh.unreadCount, 4); // the whole inbox: two from Lucas, one from Élise, one from the support
        // Without a last id the poll answers with the whole thread: the four first messages and
        // the one just sent, with full set to tell it from an update.
        const MessengerPoll full = await(repository().pollConversation(1));
        QVERIFY(full.full);
        QCOMPARE(full.messages.size(), 5);
        QVERIFY(!full.items.isEmpty());

        const ApiAck read = await(repository().markRead(1));
        QVERIFY(read.success);
        // The number of messages changed is 2, the same as the unread count of this conversation
        // in the untouched inbox.
        QCOMPARE(read.raw.value(u"updated"_s).toInt(), 2);
        const QList<Conversation> inbox = await(repository().inbox());
        const auto lucas = std::find_if(inbox.cbegin(), inbox.cend(), [](const Conversation& c) { return !c.isTicket() && c.id == 1; });
        QCOMPARE(lucas->unreadCount, 0);

        // Opening a conversation with someone already written to gives the same one; a new person a new one.
        QCOMPARE(await(repository().openConversation(2)).id, 1);
        const Conversation support = await(repository().openConversation(12));
        QVERIFY(support.id > 4);
        QCOMPARE(support.name, u"Manon Servais"_s);
        // A conversation just opened has a thread without messages; nothing is written until
        // someone sends.
        QVERIFY(await(repository().thread(support.id)).messages.isEmpty());
    }

    void ticketRoundTrip()
    {
        // The text given under "message" does not stay a field of the ticket: it becomes the first
        // entry of its messages.
        const SupportTicket created = await(repository().createTicket(QJsonObject { { u"ticket_type_id"_s, 4 }, { u"type"_s, u"bank"_s },
            { u"subject"_s, u"Compte Belfius"_s }, { u"message"_s, u"Le solde ne se met plus à jour."_s }, { u"priority"_s, u"urgent"_s } }));
        QVERIFY(created.id > 5);
        QCOMPARE(created.status, u"open"_s);
        QCOMPARE(created.priority, std::optional<QString>(u"urgent"_s));
        QCOMPARE(created.type->slug, u"bank"_s);
        QVERIFY(created.ticketNumber->startsWith(u"TCK-"_s));
        QCOMPARE(created.messages.size(), 1);
        // Kept as the mark for the poll below, so that the reply comes back without the opening
        // message.
        const qint64 firstMessage = created.messages.first().id;

        const ApiAck replied = await(repository().replyTicket(created.id, u"Il s'agit du compte BE68539007547034."_s));
        QVERIFY(replied.success);
        const MessengerPoll poll = await(repository().pollTicket(created.id, firstMessage));
        QCOMPARE(poll.messages.size(), 1);
        QCOMPARE(poll.messages.first().message, u"Il s'agit du compte BE68539007547034."_s);
        // Without a mark the poll gives the opening message and the reply, the same two that the
        // ticket itself shows.
        QCOMPARE(await(repository().pollTicket(created.id)).messages.size(), 2);
        QCOMPARE(await(repository().ticket(created.id)).messages.size(), 2);

        QVERIFY(await(repository().closeTicket(created.id)).success);
        QVERIFY(await(repository().ticket(created.id)).isClosed());
        // Closing twice is a refusal the page shows, not an error.
        const ApiAck again = await(repository().closeTicket(created.id));
        QVERIFY(!again.success);
        QCOMPARE(again.message, u"Ce ticket est déjà fermé."_s);
    }

    void failures_data()
    {
        // The variant number ties a row to its branch in failures(). An empty text in the code
        // column means that the error carries no code.
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::newRow("reply to a closed ticket") << 0 << 403 << u"Ce ticket est fermé."_s << u"ticket_closed"_s;
        // Two fields are missing, so two errors are expected: the message shows the first and
        // counts the other one.
        QTest::newRow("ticket without subject nor message") << 1 << 422 << u"Le sujet est obligatoire. (et 1 erreur en plus)"_s << QString();
        QTest::newRow("blank message") << 2 << 422 << u"Le message est obligatoire."_s << QString();
        QTest::newRow("conversation with oneself") << 3 << 422 << u"Vous ne pouvez pas ouvrir une conversation avec vous-même."_s << u"self_conversation"_s;
        QTest::newRow("another user's ticket") << 4 << 404 << u"Ticket introuvable."_s << QString();
        // With no body to read, the text of the error is built from the status alone.
        QTest::newRow("server error without a body") << 5 << 500 << u"Erreur serveur (500)"_s << QString();
        QTest::newRow("session expired") << 6 << 401 << u"Unauthenticated."_s << QString();
    }
    void failures()
    {
        QFETCH(int, variant);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, code);
        // Both preparations have to be in place before the switch, where the call is made: variant
        // 5 fixes an empty answer with status 500, variant 6 takes away the session's tokens.
        if (variant == 5)
            m_harness.answerRaw(u"GET"_s, u"/messenger"_s, QByteArray(), 500);
        if (variant == 6)
            m_harness.backend().revokeTokens();
        std::optional<ApiException> error;
        switch (variant) {
        case 0:
            error = m_harness.failure(repository().replyTicket(103, u"Encore une question."_s));
            break;
        case 1:
            error = m_harness.failure(repository().createTicket(QJsonObject { { u"priority"_s, u"low"_s } }));
            break;
        case 2:
            error = m_harness.failure(repository().sendMessage(2, u"   "_s));
            break;
        case 3:
            // The signed-in user is person 1, so this asks for a conversation with oneself.
            error = m_harness.failure(repository().openConversation(1));
            break;
        case 4:
            error = m_harness.failure(repository().pollTicket(105));
            break;
        // Variants 5 and 6 share this branch, because they differ in what was prepared and not in
        // the call. A further variant without its own case would also end up here.
        default:
            error = m_harness.failure(repository().inbox());
            break;
        }
        QCOMPARE(error->statusCode(), status);
        QCOMPARE(error->message(), message);
        // The code is optional; an error without one is compared as an empty text.
        QCOMPARE(error->code().value_or(QString()), code);
    }
};

} // namespace tst_messenger_repository_cases
using tst_messenger_repository_cases::TstMessengerRepository;

// The class name is brought out of its namespace just before, so that the macro can use it
// unqualified. The moc file has to follow because the Q_OBJECT class is declared in a source file.
ORVANTIS_TEST_MAIN(TstMessengerRepository)

#include "tst_messenger_repository.moc"
