/*
 * Checks how agenda events, feeds and contacts are read from JSON and written back, with no
 * repository or backend involved. Input comes from named cases of one fixture file or is built in
 * the test, goes through the static fromJson readers, and is compared field by field or after a
 * second trip through toJson. The process time zone is shared state: a case that depends on
 * another zone sets it before it builds or reads local times, and cleanup() puts Brussels back.
 * The last case feeds damaged variants of the same fixtures through the same readers and writers.
 */
#include "data/models/agenda_event.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_agenda_records_cases {

namespace {

// Returns the object stored under the given name in the fixture file. An unknown name yields an
// undefined value, which is not an object, so the run stops there instead of going on with an
// empty object that the lenient readers would accept.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/agenda/agenda_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the agenda fixture");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

// Changes the zone of the whole process. tzset() makes the C library read TZ again; without it,
// local conversions could go on using the zone set before.
void useTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

// In May both zones are on summer time: Brussels is at UTC+2 and New York at UTC-4. The expected
// hours of the rows below rest on these two offsets.
const QByteArray brussels("Europe/Brussels");
const QByteArray newYork("America/New_York");

// The month is fixed to May 2024, so rows name the day and the time alone.
QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute), Qt::UTC);
}

// Holds a wall clock time, not a fixed instant: which UTC time it stands for depends on the zone
// in force when it is converted.
QDateTime local(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, minute), Qt::LocalTime);
}

}

/** Reading and writing of agenda times (UTC on the backend, local on screen) and the agenda answers. */
class TstAgendaRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, also after a failed one, so a New York row cannot
    // shift the times of the row or case that follows.
    void cleanup() { useTimeZone(brussels); }

    // Each row gives the text or number received, the instant to be stored and the wall clock to
    // be shown. For example, a zoneless 10:00 is stored as 10:00 UTC and shown at 12:00 in
    // Brussels and at 06:00 in New York.
    void readTimes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QJsonValue>("startAt");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QDateTime>("stored"); // UTC
        QTest::addColumn<int>("shownDay"); // local wall clock of `start`
        QTest::addColumn<int>("shownHour");
        QTest::newRow("zoneless, Brussels") << brussels << QJsonValue(u"2024-05-01 10:00:00"_s) << false << utc(1, 10) << 1 << 12;
        QTest::newRow("zoneless, New York") << newYork << QJsonValue(u"2024-05-01 10:00:00"_s) << false << utc(1, 10) << 1 << 6;
        // A written offset is applied: 10:00 at +02:00 is stored as 08:00 UTC, which New York
        // shows at 04:00.
        QTest::newRow("offset, Brussels") << brussels << QJsonValue(u"2024-05-01T10:00:00+02:00"_s) << false << utc(1, 8) << 1 << 10;
        QTest::newRow("offset, New York") << newYork << QJsonValue(u"2024-05-01T10:00:00+02:00"_s) << false << utc(1, 8) << 1 << 4;
        QTest::newRow("all day, Brussels") << brussels << QJsonValue(u"2024-05-01 00:00:00"_s) << true << utc(1, 0) << 1 << 0;
        // An all-day event is shown at local midnight of its stored date. Converting 00:00 UTC to
        // New York time would show 30 April at 20:00 instead.
        QTest::newRow("all day, New York") << newYork << QJsonValue(u"2024-05-01 00:00:00"_s) << true << utc(1, 0) << 1 << 0;
        // The time of day is kept in the stored value but not shown: 23:00 UTC on 1 May still
        // gives 1 May at 00:00.
        QTest::newRow("all day zoned late, New York") << newYork << QJsonValue(u"2024-05-01T23:00:00Z"_s) << true << utc(1, 23) << 1 << 0;
        QTest::newRow("milliseconds dropped") << brussels << QJsonValue(u"2024-05-01 10:00:00.250"_s) << false << utc(1, 10) << 1 << 12;
        // An epoch count is an instant: its zone does not shift it.
        QTest::newRow("epoch seconds, Brussels") << brussels << QJsonValue(1714557600) << false << utc(1, 10) << 1 << 12;
        // 1714557600 seconds after the epoch is 2024-05-01 10:00:00 UTC, so the expected values
        // equal those of the zoneless text.
        QTest::newRow("epoch seconds, New York") << newYork << QJsonValue(1714557600) << false << utc(1, 10) << 1 << 6;
        // A day-first text with a zone at its end is read as local time, then kept as that instant.
        QTest::newRow("day first with zone, Brussels") << brussels << QJsonValue(u"01/05/2024 10:00 +02:00"_s) << false << utc(1, 8) << 1 << 10;
        // 10:00 on a New York clock is 14:00 UTC. The +02:00 at the end does not enter the result;
        // applied, it would have given 08:00 UTC.
        QTest::newRow("day first with zone, New York") << newYork << QJsonValue(u"01/05/2024 10:00 +02:00"_s) << false << utc(1, 14) << 1 << 10;
    }
    void readTimes()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QJsonValue, startAt);
        QFETCH(bool, allDay);
        QFETCH(QDateTime, stored);
        QFETCH(int, shownDay);
        QFETCH(int, shownHour);
        // Must come before the reading, because a day-first text is turned into an instant with
        // the zone in force at that moment.
        useTimeZone(zone);
        const AgendaEvent event = AgendaEvent::fromJson(QJsonObject { { u"start_at"_s, startAt }, { u"all_day"_s, allDay } });
        // Ends the case when no start was read, so the dereferences below have a value.
        QVERIFY(event.startAt);
        // Comparing two QDateTime values compares instants, whatever their time spec, so the spec
        // needs a check of its own.
        QCOMPARE(event.startAt->timeSpec(), Qt::UTC);
        QCOMPARE(*event.startAt, stored);
        QCOMPARE(event.startAt->time().msec(), 0);
        const std::optional<QDateTime> shown = event.start();
        QCOMPARE(shown->timeSpec(), Qt::LocalTime);
        QCOMPARE(shown->date(), QDate(2024, 5, shownDay));
        QCOMPARE(shown->time(), QTime(shownHour, 0));
        // The JSON has no end_at, and an absent end stays absent instead of taking the start's
        // value.
        QCOMPARE(event.end(), std::nullopt);
    }

    // A second JSON form of an event goes through the same AgendaEvent::fromJson and must fill the
    // same fields, the times as UTC included.
    void calendarFeedForm()
    {
        const AgendaEvent event = AgendaEvent::fromJson(fixtureCase(u"calendar form"_s));
        QCOMPARE(*event.startAt, utc(3, 9));
        QCOMPARE(*event.endAt, utc(3, 17));
        QVERIFY(!event.allDay);
        QCOMPARE(event.location, u"Brussels Expo"_s); // the top level wins
        QCOMPARE(event.description, u"Stand 5B"_s);
        QCOMPARE(event.customerId, 9);
        QCOMPARE(event.supplierName, u"Bois Dubois"_s);
        QCOMPARE(event.url, u"https://batibouw.example.be"_s);
        QCOMPARE(event.reminderMinutesBefore, 60);
    }

    // The opposite direction of readTimes: a time chosen on screen becomes the text sent to the
    // backend, without a zone mark.
    void serverDateTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("chosen");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QString>("sent");
        QTest::newRow("timed, Brussels summer") << brussels << local(1, 9, 30) << false << u"2024-05-01 07:30:00"_s;
        QTest::newRow("all day, Brussels") << brussels << local(1, 9, 30) << true << u"2024-05-01 00:00:00"_s;
        // 21:30 in New York is 01:30 UTC on the next day, so the date in the sent text moves on to
        // 2 May.
        QTest::newRow("timed, New York evening") << newYork << local(1, 21, 30) << false << u"2024-05-02 01:30:00"_s;
        // With the all-day flag the chosen local date is sent at midnight without conversion.
        // Going through UTC would have sent 2 May.
        QTest::newRow("all day, New York evening") << newYork << local(1, 21, 30) << true << u"2024-05-01 00:00:00"_s;
        // 45.5 seconds are cut off, not rounded up to the next minute.
        QTest::newRow("seconds never sent") << brussels << QDateTime(QDate(2024, 5, 1), QTime(9, 30, 45, 500), Qt::LocalTime) << false
                                            << u"2024-05-01 07:30:00"_s;
        // The value is given in UTC, so the zone has no part in it. The year is written as 987,
        // without a leading zero.
        QTest::newRow("year unpadded") << brussels << QDateTime(QDate(987, 1, 2), QTime(10, 5), Qt::UTC) << false << u"987-01-02 10:05:00"_s;
    }
    void serverDateTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, chosen);
        QFETCH(bool, allDay);
        QFETCH(QString, sent);
        // The rows are built before their zone is set. Local 21:30 becomes 01:30 UTC only once New
        // York is in force, hence this call ahead of the rebuild below.
        useTimeZone(zone);
        // The row's local date-time is built again under the zone of the row.
        const QDateTime value = chosen.timeSpec() == Qt::LocalTime ? QDateTime(chosen.date(), chosen.time(), Qt::LocalTime) : chosen;
        QCOMPARE(AgendaEvent::serverDateTime(value, allDay), sent);
    }

    // The expected times assume Brussels: 09:30 is sent as 07:30. The location is trimmed, while
    // title and description keep their outer spaces.
    void payload()
    {
        AgendaEventInput input;
        input.title = u"  Visite chantier "_s;
        input.start = local(1, 9, 30);
        input.end = local(1, 11);
        input.location = u"  Gent  "_s;
        input.description = u"  Apporter les plans  "_s;
        input.customerId = 12;
        const QJsonObject body = AgendaEvent::payload(input);
        // Seven keys with a value and three nulls, all checked below, make ten. Fields that were
        // not set are still sent.
        QCOMPARE(body.size(), 10);
        QCOMPARE(body.value(u"title"_s), u"  Visite chantier "_s);
        QCOMPARE(body.value(u"start_at"_s), u"2024-05-01 07:30:00"_s);
        QCOMPARE(body.value(u"end_at"_s), u"2024-05-01 09:00:00"_s);
        QCOMPARE(body.value(u"all_day"_s), false);
        QCOMPARE(body.value(u"location"_s), u"Gent"_s);
        QCOMPARE(body.value(u"description"_s), u"  Apporter les plans  "_s);
        QCOMPARE(body.value(u"customer_id"_s), 12);
        // contains() comes first so that a key left out is told apart from a key with a wrong
        // value.
        for (const QString& key : { u"color"_s, u"supplier_id"_s, u"reminder_minutes_before"_s }) {
            QVERIFY2(body.contains(key), qPrintable(key));
            QVERIFY2(body.value(key).isNull(), qPrintable(key));
        }

        // A text of spaces alone becomes null in both fields, even though a description with real
        // text is sent untrimmed.
        input.location = u"   "_s;
        input.description = u" "_s;
        const QJsonObject blanks = AgendaEvent::payload(input);
        QVERIFY(blanks.value(u"location"_s).isNull());
        QVERIFY(blanks.value(u"description"_s).isNull());

        // A move sends these three keys and nothing else. Local midnight of 2 May in Brussels is
        // 22:00 UTC on 1 May, yet the all-day form sends 2 May.
        const QJsonObject move = AgendaEvent::datesPayload(local(2, 0), local(3, 0), true);
        QCOMPARE(move, (QJsonObject { { u"start_at"_s, u"2024-05-02 00:00:00"_s }, { u"end_at"_s, u"2024-05-03 00:00:00"_s }, { u"all_day"_s, true } }));
    }

    void writerReadsBack_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Brussels") << brussels;
        QTest::newRow("New York") << newYork;
    }
    void writerReadsBack()
    {
        QFETCH(QByteArray, zone);
        useTimeZone(zone);
        const AgendaFeed feed = AgendaFeed::fromJson(fixtureCase(u"feed"_s));
        // Reading, writing and reading again must give an equal event in either zone, for the
        // events of both lists.
        for (const AgendaEvent& event : feed.events + feed.today) {
            const QJsonObject written = event.toJson();
            QCOMPARE(AgendaEvent::fromJson(written), event);
        }
        const QJsonObject first = feed.events.at(0).toJson();
        // The writer uses ISO text with milliseconds and a Z, unlike the zoneless form of
        // payload(). Both name the same instant when read back.
        QCOMPARE(first.value(u"start_at"_s), u"2024-05-01T10:00:00.000Z"_s);
        QCOMPARE(first.value(u"customer_id"_s), 12);

        // The calendar's optimistic move: copy the map, replace the times, read it back.
        QJsonObject moved = feed.events.at(1).toJson();
        // insert() replaces the value of an existing key. The new texts are in the backend's
        // zoneless form, while the rest of the map comes from the writer, so the reader has to
        // take both in one object.
        moved.insert(u"start_at"_s, u"2024-05-16 00:00:00"_s);
        moved.insert(u"end_at"_s, u"2024-05-17 00:00:00"_s);
        const AgendaEvent movedEvent = AgendaEvent::fromJson(moved);
        QCOMPARE(movedEvent.title, u"Congé"_s);
        // The second event lasts all day, so the date is 16 May in New York too, where 00:00 UTC
        // would otherwise fall on 15 May.
        QCOMPARE(movedEvent.start()->date(), QDate(2024, 5, 16));
    }

    // Unlike payload(), which sends nulls, toJson() leaves out keys without a value. all_day is a
    // plain flag and is written even when the JSON did not have it.
    void writerLeavesOutAbsentValues()
    {
        const QJsonObject written = AgendaEvent::fromJson(QJsonObject { { u"id"_s, 5 }, { u"title"_s, u"Appel"_s } }).toJson();
        QCOMPARE(written, (QJsonObject { { u"id"_s, 5 }, { u"title"_s, u"Appel"_s }, { u"all_day"_s, false } }));
    }

    void feed()
    {
        const AgendaFeed feed = AgendaFeed::fromJson(fixtureCase(u"feed"_s));
        QCOMPARE(feed.events.size(), 2);
        QCOMPARE(feed.events.at(1).title, u"Congé"_s); // from "name"
        QVERIFY(feed.events.at(1).allDay);
        QCOMPARE(feed.today.size(), 1);
        QCOMPARE(feed.total, 12);
        QCOMPARE(feed.upcomingCount, 4);
        QCOMPARE(AgendaFeed::fromJson(feed.toJson()).total, 12);

        // Without the counts, the total falls back to the number of events read, here 2, while the
        // other two counts stay at 0.
        QJsonObject uncounted = fixtureCase(u"feed"_s);
        uncounted.remove(u"counts"_s);
        const AgendaFeed counted = AgendaFeed::fromJson(uncounted);
        QCOMPARE(counted.total, 2);
        QCOMPARE(counted.todayCount + counted.upcomingCount, 0);
        QVERIFY(AgendaFeed::fromJson(QJsonObject {}).events.isEmpty());
    }

    // key() joins type and numeric id with a colon, so ids that arrive in different forms end up
    // in one form.
    void contact_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("prefixed text id") << fixtureCase(u"contact"_s) << qint64(42) << u"customer:42"_s;
        QTest::newRow("number id") << QJsonObject { { u"id"_s, 7 }, { u"type"_s, u"user"_s } } << qint64(7) << u"user:7"_s;
        // A contact without an id gets 0, and its key is still built.
        QTest::newRow("no id") << QJsonObject { { u"type"_s, u"supplier"_s } } << qint64(0) << u"supplier:0"_s;
        // The digits exceed the largest qint64, 9223372036854775807, and the id becomes 0 instead
        // of a wrapped number. Without a type the key starts with the colon.
        QTest::newRow("digits beyond 64 bits") << QJsonObject { { u"id"_s, u"c-99999999999999999999"_s } } << qint64(0) << u":0"_s;
    }
    void contact()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, id);
        QFETCH(QString, key);
        const AgendaContact contact = AgendaContact::fromJson(json);
        QCOMPARE(contact.id, id);
        QCOMPARE(contact.key(), key);
        // Compares the written forms: what toJson() gives must come out the same after one more
        // reading.
        QCOMPARE(AgendaContact::fromJson(contact.toJson()).toJson(), contact.toJson());
    }

    // The callbacks compare nothing and discard their results. They go past reading to the derived
    // times and the writers, because a value that was read without trouble could still upset
    // those.
    void hostileValuesNeverThrow()
    {
        feedHostile(fixtureCase(u"feed"_s), [](const QJsonObject& json) {
            const AgendaFeed feed = AgendaFeed::fromJson(json);
            for (const AgendaEvent& event : feed.events) {
                (void)event.start();
                (void)event.end();
                (void)AgendaEvent::fromJson(event.toJson());
            }
            (void)AgendaFeed::fromJson(feed.toJson());
        });
        // Damaged JSON may leave either time unset, so both are tested before they are
        // dereferenced.
        feedHostile(fixtureCase(u"calendar form"_s), [](const QJsonObject& json) {
            const AgendaEvent event = AgendaEvent::fromJson(json);
            if (event.startAt && event.endAt)
                (void)AgendaEvent::datesPayload(*event.startAt, *event.endAt, event.allDay);
        });
        feedHostile(fixtureCase(u"contact"_s), [](const QJsonObject& json) { (void)AgendaContact::fromJson(json).key(); });
    }
};

} // namespace tst_agenda_records_cases
using tst_agenda_records_cases::TstAgendaRecords;

// The using declaration above lets the macro take the class by its plain name. The class with
// Q_OBJECT is defined in this .cpp, so its generated moc code is included after it.
ORVANTIS_TEST_MAIN_CORE(TstAgendaRecords)
#include "tst_agenda_records.moc"
