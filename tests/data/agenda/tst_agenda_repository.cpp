#include "data/repositories/agenda_repository.h"

#include "fixture_clock.h"
#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>
#include <QTimeZone>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_agenda_repository_cases {

namespace {

using R = AgendaRepository;

// A wall clock time in the zone of the test run. The year comes last so that the December 2026
// dates can leave it out.
QDateTime local(int month, int day, int hour, int minute = 0, int year = 2026)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// The counterpart of local(), with the same order of parameters. In December Brussels is at UTC+1,
// so local(12, 21, 10) and utc(12, 21, 9) are the same instant.
QDateTime utc(int month, int day, int hour, int minute = 0, int year = 2026)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

/** The form's event of the tests: a photo session for Julie Lambert (customer 104), in Brussels time. */
AgendaEventInput photoSession()
{
    // Built anew on each call, so a case can change fields without touching another case.
    // Description and supplier are left unset and go out as null.
    AgendaEventInput input;
    input.title = u"Séance photo – Julie Lambert"_s;
    input.start = local(12, 21, 10);
    // The session runs from 10:00 to 11:30 in Brussels, which the payload sends as 09:00 to 10:30.
    input.end = local(12, 21, 11, 30);
    input.color = u"#F59E0B"_s;
    // The outer spaces are missing from the expected bodies and answers, since the payload trims
    // the location.
    input.location = u"  Studio Dubois, Namur  "_s;
    input.customerId = 104;
    input.reminderMinutesBefore = 30;
    return input;
}

// Each row holds a name, the call, the method, the path, the query and the body; an empty pair of
// braces stands where no query or body is expected. The bodies list their keys in alphabetical
// order, the order in which QJsonObject writes them.
QList<RequestCase<R>> requestCases()
{
    // Long bodies are split over two raw literals, which the compiler joins into one text. A comma
    // or brace lost at the seam would make the JSON invalid.
    return {
        { "events", [](R& r) { run(r.events()); }, u"GET"_s, u"/agenda/events"_s, {}, {} },
        { "create sends the payload, nulls included", [](R& r) { run(r.create(AgendaEvent::payload(photoSession()))); }, u"POST"_s, u"/agenda/events"_s, {},
            R"({"all_day":false,"color":"#F59E0B","customer_id":104,"description":null,"end_at":"2026-12-21 10:30:00","location":"Studio Dubois, Namur",)"
            R"("reminder_minutes_before":30,"start_at":"2026-12-21 09:00:00","supplier_id":null,"title":"Séance photo – Julie Lambert"})" },
        { "update after a move sends the three date keys",
            [](R& r) { run(r.update(5, AgendaEvent::datesPayload(local(12, 22, 14), local(12, 22, 15), false))); }, u"PUT"_s, u"/agenda/events/5"_s, {},
            R"({"all_day":false,"end_at":"2026-12-22 14:00:00","start_at":"2026-12-22 13:00:00"})" },
        { "update after an all-day move keeps the dates", [](R& r) { run(r.update(7, AgendaEvent::datesPayload(local(12, 23, 0), local(12, 27, 0), true))); },
            u"PUT"_s, u"/agenda/events/7"_s, {}, R"({"all_day":true,"end_at":"2026-12-27 00:00:00","start_at":"2026-12-23 00:00:00"})" },
        { "update after an edit sends a cleared location as null",
            [](R& r) {
                // The blank location and the reset customer stay in the body as nulls. Left out,
                // they could not tell the backend to clear the old values.
                AgendaEventInput input = photoSession();
                input.location = u"   "_s;
                input.customerId.reset();
                run(r.update(5, AgendaEvent::payload(input)));
            },
            u"PUT"_s, u"/agenda/events/5"_s, {},
            R"({"all_day":false,"color":"#F59E0B","customer_id":null,"description":null,"end_at":"2026-12-21 10:30:00","location":null,)"
            R"("reminder_minutes_before":30,"start_at":"2026-12-21 09:00:00","supplier_id":null,"title":"Séance photo – Julie Lambert"})" },
        { "remove", [](R& r) { run(r.remove(5)); }, u"DELETE"_s, u"/agenda/events/5"_s, {}, {} },
        { "invite, a recipient without name has only its address",
            [](R& r) {
                // A name of std::nullopt leaves the key out of that recipient; it is not sent as
                // null.
                run(r.invite(4, { { u"a.mertens@mertens-avocats.be"_s, u"Anne Mertens"_s }, { u"atelier@garage-delvaux.be"_s, std::nullopt } }));
            },
            u"POST"_s, u"/agenda/events/4/invite"_s, {},
            R"({"recipients":[{"email":"a.mertens@mertens-avocats.be","name":"Anne Mertens"},{"email":"atelier@garage-delvaux.be"}]})" },
        { "invite, an empty name is a name",
            [](R& r) {
                // An empty text is still a value of the optional, so the name is sent, unlike the
                // absent name of the row above.
                run(r.invite(4, { { u"x@y.be"_s, u""_s } }));
            },
            u"POST"_s, u"/agenda/events/4/invite"_s, {}, R"({"recipients":[{"email":"x@y.be","name":""}]})" },
        { "contacts trims the text", [](R& r) { run(r.contacts(u"  jan  "_s)); }, u"GET"_s, u"/agenda/contacts"_s, { { u"q"_s, u"jan"_s } }, {} },
        { "contacts keeps inner spaces", [](R& r) { run(r.contacts(u"\tMertens & Associés\n"_s)); }, u"GET"_s, u"/agenda/contacts"_s,
            { { u"q"_s, u"Mertens & Associés"_s } }, {} },
        { "contacts of only spaces sends no query", [](R& r) { run(r.contacts(u"   "_s)); }, u"GET"_s, u"/agenda/contacts"_s, {}, {} },
        { "contacts without text sends no query", [](R& r) { run(r.contacts()); }, u"GET"_s, u"/agenda/contacts"_s, {}, {} },
    };
}

// Keeps order and duplicates, so one comparison of id lists also checks the sorting and finds
// repeated events.
QList<qint64> idsOf(const QList<AgendaEvent>& events)
{
    QList<qint64> out;
    for (const AgendaEvent& event : events)
        out.append(event.id);
    return out;
}

} // namespace

/** The agenda repository against the stand-in backend: the exact requests in the backend's time forms, the answers read back, the failures. */
class TstAgendaRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- reading the answers ----

    void eventShapes_data()
    {
        // The rows cover the three places where the answer to a create or update may hold the
        // event, and which of them wins.
        QTest::addColumn<QByteArray>("answer");
        // Both keys hold an object here. The expected id is 31 and not 1, so "event" goes before
        // "data".
        QTest::newRow("under event") << QByteArray(R"({"success":true,"event":{"id":31,"title":"T","start_at":"2026-12-21 09:00:00"},"data":{"id":1}})");
        // A null under "event" does not count as an event, and the reader goes on to "data".
        QTest::newRow("under data") << QByteArray(R"({"event":null,"data":{"id":31,"title":"T","start_at":"2026-12-21 09:00:00"}})");
        // Here "data" is a text and not an object, so the outer object itself is read as the
        // event.
        QTest::newRow("the event itself") << QByteArray(R"({"id":31,"title":"T","start_at":"2026-12-21 09:00:00","data":"ok"})");
    }
    void eventShapes()
    {
        QFETCH(QByteArray, answer);
        // The same answer is set for both calls, since create and update must read it alike. The
        // 31 in the second path has to match the id passed to update() below.
        m_harness.answerRaw(u"POST"_s, u"/agenda/events"_s, answer);
        m_harness.answerRaw(u"PUT"_s, u"/agenda/events/31"_s, answer);
        // Both calls are finished, in this order, before the loop body runs for the first time.
        for (const AgendaEvent& event : { await(repository().create(QJsonObject {})), await(repository().update(31, QJsonObject {})) }) {
            QCOMPARE(event.id, 31);
            QCOMPARE(event.title, u"T"_s);
            // The zoneless 09:00 of the answer is taken as UTC, not as 09:00 in Brussels.
            QCOMPARE(event.startAt, std::optional<QDateTime>(utc(12, 21, 9)));
        }
    }

    void inviteResultShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("failed");
        QTest::newRow("both counts") << QByteArray(R"({"success":true,"sent":2,"failed":1})") << qint64(2) << qint64(1);
        // Numbers that arrive as texts are converted.
        QTest::newRow("counts as texts") << QByteArray(R"({"sent":"3","failed":"0"})") << qint64(3) << qint64(0);
        // A fraction is cut off, not rounded: 1.9 gives 1. The failed count is not in the answer
        // and becomes 0.
        QTest::newRow("a real count") << QByteArray(R"({"sent":1.9})") << qint64(1) << qint64(0);
        QTest::newRow("no counts") << QByteArray(R"({"message":"Invitations envoyées."})") << qint64(0) << qint64(0);
        // Null and a list cannot be read as a count. Both give 0 and the call still succeeds.
        QTest::newRow("unreadable counts") << QByteArray(R"({"sent":null,"failed":[1]})") << qint64(0) << qint64(0);
    }
    void inviteResultShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, sent);
        QFETCH(qint64, failed);
        // Sets the answer for event 4, the id used in the call. The recipient has no bearing on
        // the counts, which come from the answer.
        m_harness.answerRaw(u"POST"_s, u"/agenda/events/4/invite"_s, answer);
        const AgendaInviteResult result = await(repository().invite(4, { { u"x@y.be"_s, std::nullopt } }));
        QCOMPARE(result.sent, sent);
        QCOMPARE(result.failed, failed);
    }

    void listShapes()
    {
        // Of the three entries the text "x" is skipped, which leaves two contacts. The type and
        // the digits of "customer_101" give the key customer:101.
        m_harness.answerRaw(u"GET"_s, u"/agenda/contacts"_s, QByteArray(R"({"data":[{"id":"customer_101","type":"customer","name":"B"},"x",{"id":7}]})"));
        const QList<AgendaContact> contacts = await(repository().contacts(u"b"_s));
        QCOMPARE(contacts.size(), 2);
        QCOMPARE(contacts.first().key(), u"customer:101"_s);
        // A bare list is not the object a feed is read from, so its event is not picked up. The
        // result is an empty feed with a total of 0 and no error.
        m_harness.answerRaw(u"GET"_s, u"/agenda/events"_s, QByteArray(R"([{"id":1}])"));
        const AgendaFeed bare = await(repository().events());
        QVERIFY(bare.events.isEmpty());
        QCOMPARE(bare.total, 0);
    }

    // ---- against the stand-in's data ----

    void feed()
    {
        const AgendaFeed feed = await(repository().events());
        // The shop's events in the order of their start; the other shop's events (11 and 12) are not there.
        const QList<qint64> ids = idsOf(feed.events);
        // The comparison is limited to ids up to 12, so further events in the backend's data do
        // not disturb it. The limit still takes in 11 and 12, which would show up here if they
        // were sent.
        QList<qint64> named;
        for (qint64 id : ids) {
            if (id <= 12)
                named.append(id);
        }
        QCOMPARE(named, QList<qint64>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        // The total is the size of the whole list, including the events above id 12 that the
        // comparison passed over.
        QCOMPARE(feed.total, feed.events.size());
        // Dereferences the search result without a test, so the id has to be in the feed. The ids
        // used below, 3, 4 and 6, are covered by the list comparison above, which ends the case
        // when it fails. The event is returned as a copy.
        const auto byId
            = [&feed](qint64 id) { return *std::find_if(feed.events.cbegin(), feed.events.cend(), [id](const AgendaEvent& e) { return e.id == id; }); };
        QCOMPARE(feed.todayCount, feed.today.size());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const AgendaEvent& event : feed.upcoming)
            QVERIFY(*event.startAt > now);

        // The customer's name arrives with the event, next to its id, so no second request is
        // needed to show it.
        const AgendaEvent meeting = byId(4);
        QCOMPARE(meeting.customerName, std::optional<QString>(u"Cabinet Mertens & Associés"_s));
        // The stand-in's agenda moves by whole weeks with the clock.
        const QDate meetingDay = FixtureClock::weekdaySinceWritten(QDate(2026, 12, 15));
        const QDateTime meetingUtc(meetingDay, QTime(14, 0), Qt::UTC);
        QCOMPARE(meeting.startAt, std::optional<QDateTime>(meetingUtc)); // a zoneless backend time is UTC
        // Shown in the tests' zone: 15:00 in Brussels in winter time, 16:00 in summer time.
        QCOMPARE(meeting.start()->toLocalTime().time(), QTime(14, 0).addSecs(QTimeZone("Europe/Brussels").offsetFromUtc(meetingUtc)));
        // The event is in today's list on one day of its week alone, so the check is skipped on
        // the others.
        if (QDate::currentDate() == meetingDay)
            QVERIFY(idsOf(feed.today).contains(4));

        // For an all-day event the expected start is midnight on the local clock, where the
        // meeting above is shifted by the zone's offset.
        const AgendaEvent vat = byId(3);
        QVERIFY(vat.allDay);
        QCOMPARE(vat.start(),
            std::optional<QDateTime>(
                QDateTime(FixtureClock::weekdaySinceWritten(QDate(2026, 12, 14)), QTime(0, 0), Qt::LocalTime))); // its own date, whatever the zone
        QCOMPARE(byId(6).supplierName, std::optional<QString>(u"Imprimerie Hayoit"_s));
    }

    // One event goes through its whole life. The steps share its id and build on the state the
    // previous step left, so they cannot be reordered.
    void createMoveEditDelete()
    {
        const AgendaEvent created = await(repository().create(AgendaEvent::payload(photoSession())));
        // Ids 1 to 12 belong to events that are already there, so the new one has to lie above
        // them.
        QVERIFY(created.id > 12);
        QCOMPARE(created.startAt, std::optional<QDateTime>(utc(12, 21, 9)));
        // The instant is sent as UTC and has to come back as the local time that was put in,
        // 10:00.
        QCOMPARE(created.start(), std::optional<QDateTime>(local(12, 21, 10)));
        QCOMPARE(created.end(), std::optional<QDateTime>(local(12, 21, 11, 30)));
        QCOMPARE(created.location, std::optional<QString>(u"Studio Dubois, Namur"_s));
        // The request carried just customer id 104; the name is filled in by the backend's answer.
        QCOMPARE(created.customerName, std::optional<QString>(u"Julie Lambert"_s));
        QVERIFY(!created.description.has_value());

        // A move changes the times only.
        const AgendaEvent moved = await(repository().update(created.id, AgendaEvent::datesPayload(local(12, 22, 14), local(12, 22, 15, 30), false)));
        QCOMPARE(moved.start(), std::optional<QDateTime>(local(12, 22, 14)));
        // 15:30 in Brussels is 14:30 UTC. The end moves along with the start.
        QCOMPARE(moved.endAt, std::optional<QDateTime>(utc(12, 22, 14, 30)));
        // The body of the move had neither location nor customer, and keys left out of an update
        // keep their stored value.
        QCOMPARE(moved.location, created.location);
        QCOMPARE(moved.customerId, std::optional<qint64>(104));

        // An edit that clears the location and the customer clears them on the backend.
        AgendaEventInput edited = photoSession();
        // Starts from the original form input, not from the moved event, and is sent with all its
        // keys.
        edited.location = QString();
        edited.customerId.reset();
        edited.supplierId = 203;
        const AgendaEvent changed = await(repository().update(created.id, AgendaEvent::payload(edited)));
        QVERIFY(!changed.location.has_value());
        QVERIFY(!changed.customerId.has_value());
        QCOMPARE(changed.supplierName, std::optional<QString>(u"Imprimerie Hayoit"_s));
        // The full payload carries the times as well, so the event is back on 21 December at 10:00
        // and the earlier move is undone.
        QCOMPARE(changed.start(), std::optional<QDateTime>(local(12, 21, 10)));

        // An all-day event crosses no date line.
        const AgendaEvent allDay = await(repository().update(created.id, AgendaEvent::datesPayload(local(1, 4, 0, 0, 2027), local(1, 4, 0, 0, 2027), true)));
        QVERIFY(allDay.allDay);
        // Midnight of 4 January in Brussels is 23:00 UTC on 3 January. The stored date is still 4
        // January, because all-day dates are sent without conversion.
        QCOMPARE(allDay.startAt, std::optional<QDateTime>(utc(1, 4, 0, 0, 2027)));
        QCOMPARE(allDay.start(), std::optional<QDateTime>(local(1, 4, 0, 0, 2027)));

        const ApiAck removed = await(repository().remove(created.id));
        QVERIFY(removed.success);
        QCOMPARE(removed.message, u"Événement supprimé."_s);
        // Asks for the feed again, so the check covers the backend's state and not just the
        // acknowledgement.
        QVERIFY(!idsOf(await(repository().events()).events).contains(created.id));
        // A second removal of the same id is an error with status 404, not a silent success.
        QCOMPARE(failure(repository().remove(created.id)).statusCode(), 404);
    }

    // One malformed address does not stop the others: of three recipients two are sent, one is
    // counted as failed, and the two good ones are stored.
    void invitations()
    {
        const AgendaInviteResult result = await(repository().invite(4,
            { { u"a.mertens@mertens-avocats.be"_s, u"Anne Mertens"_s }, { u"pas-une-adresse"_s, std::nullopt },
                { u"atelier@garage-delvaux.be"_s, std::nullopt } }));
        QCOMPARE(result.sent, 2);
        QCOMPARE(result.failed, 1);
        const QJsonArray stored = backend().data().list(u"agenda_invitations"_s);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).toObject().value(u"name"_s).toString(), u"Anne Mertens"_s);
        // isNull() is false for a missing key, so this asks for a name that is stored and null.
        QVERIFY(stored.at(1).toObject().value(u"name"_s).isNull());
    }

    // The expected keys are in the order of the answer: customers, suppliers, users, then the
    // accountant, each group by rising id. The search text takes the same path as in the request
    // table, so it is trimmed before it is sent.
    void contacts_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("keys");
        // Besides the trimming, this row needs a search that ignores case, as the customer is
        // Julie Lambert.
        QTest::newRow("a customer") << u"  lambert "_s << QStringList { u"customer:104"_s };
        QTest::newRow("a supplier by address") << u"imprimerie-hayoit"_s << QStringList { u"supplier:203"_s };
        QTest::newRow("the accountant") << u"Fontaine"_s << QStringList { u"fiduciary:7"_s };
        QTest::newRow("not the other shop's customers") << u"Vrac"_s << QStringList {};
        // After trimming nothing is left, so no query is sent and the backend answers with the
        // full list.
        QTest::newRow("everyone with an address") << u" "_s
                                                  << QStringList { u"customer:101"_s, u"customer:102"_s, u"customer:103"_s, u"customer:104"_s,
                                                         u"customer:105"_s, u"supplier:201"_s, u"supplier:202"_s, u"supplier:203"_s, u"supplier:204"_s,
                                                         u"supplier:205"_s, u"supplier:206"_s, u"supplier:207"_s, u"supplier:208"_s, u"supplier:209"_s,
                                                         u"supplier:210"_s, u"supplier:214"_s, u"supplier:215"_s, u"user:2"_s, u"fiduciary:7"_s };
    }
    void contacts()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, keys);
        QStringList actual;
        for (const AgendaContact& contact : await(repository().contacts(search)))
            actual.append(contact.key());
        // Compares the lists in order, so a wrong sorting fails as well as a missing or extra
        // contact.
        QCOMPARE(actual, keys);
    }

    // The variant number picks the branch of the switch in failures(), so a new row needs a branch
    // there too, or it ends up in the default one.
    void failures_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("event without title") << 0 << 422 << u"Le titre est obligatoire."_s;
        QTest::newRow("end before start") << 1 << 422 << u"La fin doit suivre le début."_s;
        QTest::newRow("another shop's customer") << 2 << 422 << u"Client introuvable."_s;
        QTest::newRow("another shop's event") << 3 << 404 << u"Événement introuvable."_s;
        QTest::newRow("invitation without recipients") << 4 << 422 << u"Ajoutez au moins un destinataire."_s;
        // The answer has an empty body, so the message cannot come from it and is made from the
        // status alone.
        QTest::newRow("server error without a body") << 5 << 500 << u"Erreur serveur (500)"_s;
        QTest::newRow("session expired") << 6 << 401 << u"Unauthenticated."_s;
    }
    void failures()
    {
        QFETCH(int, variant);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The raw answer and the revoked tokens have to be in place before the switch sends its
        // request.
        if (variant == 5)
            m_harness.answerRaw(u"GET"_s, u"/agenda/contacts"_s, QByteArray(), 500);
        if (variant == 6)
            backend().revokeTokens();
        AgendaEventInput input = photoSession();
        // Empty until a branch fills it. Each branch does, the default one included, so the reads
        // at the end have a value.
        std::optional<ApiException> error;
        switch (variant) {
        case 0:
            // Two spaces are enough for the title to count as not given.
            input.title = u"  "_s;
            error = failure(repository().create(AgendaEvent::payload(input)));
            break;
        case 1:
            // The session starts at 10:00, so an end at 09:00 comes before it.
            input.end = local(12, 21, 9);
            error = failure(repository().create(AgendaEvent::payload(input)));
            break;
        case 2:
            input.customerId = 112;
            error = failure(repository().create(AgendaEvent::payload(input)));
            break;
        case 3:
            // An event of another shop gives 404, the same status as an event that was already
            // deleted.
            error = failure(repository().update(11, AgendaEvent::datesPayload(local(12, 20, 8), local(12, 20, 17), false)));
            break;
        case 4:
            error = failure(repository().invite(4, {}));
            break;
        default:
            // Variants 5 and 6 share this call. What differs between them was arranged before the
            // switch.
            error = failure(repository().contacts(u"lemaire"_s));
            break;
        }
        QCOMPARE(error->statusCode(), status);
        QCOMPARE(error->message(), message);
    }
};

} // namespace tst_agenda_repository_cases
using tst_agenda_repository_cases::TstAgendaRepository;

ORVANTIS_TEST_MAIN(TstAgendaRepository)

#include "tst_agenda_repository.moc"
