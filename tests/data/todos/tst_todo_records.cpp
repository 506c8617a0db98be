#include "data/models/todo_task.h"

#include "json_fuzz.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_todo_records_cases {

namespace {

// Ends the whole program when the case cannot be had. An empty object in its place would let
// taskReadsBackFromItsJson() loop over nothing and pass.
QJsonObject fixtureCase(const QString& name)
{
    QFile file(testDataDir() + u"/todos/todo_cases.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the to-do fixture");
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!value.isObject())
        qFatal("fixture has no case \"%s\"", qPrintable(name));
    return value.toObject();
}

void useTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    // Needed after the change of TZ: localtime_r() is not bound to read the variable again by
    // itself, so later conversions could keep the former zone.
    tzset();
}

}

/** Reading and writing of the to-do tasks and their overdue mark. */
class TstTodoRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { useTimeZone("Europe/Brussels"); }

    void dueDateKeepsItsCalendarDate_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("dueDate");
        QTest::addColumn<QDate>("date");
        for (const QByteArray& zone : { QByteArray("Europe/Brussels"), QByteArray("America/New_York") }) {
            QTest::addRow("plain date, %s", zone.constData()) << zone << u"2024-05-31"_s << QDate(2024, 5, 31);
            // 23:30 UTC is already 01:30 on 1 June in Brussels and still 19:30 on 31 May in New
            // York; both must give 31 May.
            QTest::addRow("late UTC time, %s", zone.constData()) << zone << u"2024-05-31T23:30:00Z"_s << QDate(2024, 5, 31);
            // Written as 1 June, but 01:00 at +02:00 is 23:00 UTC on 31 May: the UTC date counts,
            // not the written one.
            QTest::addRow("offset time, %s", zone.constData()) << zone << u"2024-06-01T01:00:00+02:00"_s << QDate(2024, 5, 31);
            QTest::addRow("day first, %s", zone.constData()) << zone << u"31/05/2024"_s << QDate(2024, 5, 31);
        }
    }
    void dueDateKeepsItsCalendarDate()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, dueDate);
        QFETCH(QDate, date);
        useTimeZone(zone);
        const TodoTask task = TodoTask::fromJson(QJsonObject { { u"due_date"_s, dueDate } });
        QVERIFY(task.dueDate);
        QCOMPARE(task.dueDate->timeSpec(), Qt::LocalTime);
        QCOMPARE(task.dueDate->date(), date);
        QCOMPARE(task.dueDate->time(), QTime(0, 0));
        // Whatever form came in, the date goes out as a plain one: "31/05/2024" comes back as
        // "2024-05-31".
        QCOMPARE(task.toJson().value(u"due_date"_s), date.toString(Qt::ISODate));
    }

    void isOverdue_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("overdue");
        // Today is 15 May 2024.
        QTest::newRow("open, due last week") << QJsonObject { { u"due_date"_s, u"2024-05-08"_s } } << true;
        QTest::newRow("done, due last week") << QJsonObject { { u"due_date"_s, u"2024-05-08"_s }, { u"completed_at"_s, u"2024-05-09T10:00:00Z"_s } } << false;
        QTest::newRow("open, completion null") << QJsonObject { { u"due_date"_s, u"2024-05-08"_s }, { u"completed_at"_s, QJsonValue::Null } } << true;
        QTest::newRow("due yesterday") << QJsonObject { { u"due_date"_s, u"2024-05-14"_s } } << true;
        // The due day itself still counts as in time; the mark starts on the day after.
        QTest::newRow("due today") << QJsonObject { { u"due_date"_s, u"2024-05-15"_s } } << false;
        QTest::newRow("due tomorrow") << QJsonObject { { u"due_date"_s, u"2024-05-16"_s } } << false;
        QTest::newRow("no due date") << QJsonObject {} << false;
        QTest::newRow("unreadable due date") << QJsonObject { { u"due_date"_s, u"bientôt"_s } } << false;
    }
    void isOverdue()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, overdue);
        QCOMPARE(TodoTask::fromJson(json).isOverdue(QDate(2024, 5, 15)), overdue);
    }

    void completionIsLocalAndWrittenInUtc_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QTime>("localTime");
        // In late May Brussels is two hours ahead of UTC and New York four behind, so 08:15 UTC
        // reads as 10:15 and 04:15.
        QTest::newRow("Brussels") << QByteArray("Europe/Brussels") << QTime(10, 15);
        QTest::newRow("New York") << QByteArray("America/New_York") << QTime(4, 15);
    }
    void completionIsLocalAndWrittenInUtc()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QTime, localTime);
        useTimeZone(zone);
        const TodoTask task = TodoTask::fromJson(QJsonObject { { u"completed_at"_s, u"2024-05-30T08:15:00Z"_s } });
        QCOMPARE(task.completedAt->timeSpec(), Qt::LocalTime);
        QCOMPARE(task.completedAt->time(), localTime);
        // The writer converts back to UTC and adds milliseconds, so the text differs from the one
        // read though the moment is the same.
        QCOMPARE(task.toJson().value(u"completed_at"_s), u"2024-05-30T08:15:00.000Z"_s);
    }

    void writerLeavesOutAbsentValues()
    {
        const QJsonObject written = TodoTask::fromJson(QJsonObject { { u"id"_s, 3 }, { u"title"_s, u"Commander du papier"_s } }).toJson();
        // Compares the whole object, so an extra key such as a null "due_date" would fail.
        // Priority is the exception: when absent it is written as "normal".
        QCOMPARE(written, (QJsonObject { { u"id"_s, 3 }, { u"title"_s, u"Commander du papier"_s }, { u"priority"_s, u"normal"_s } }));
        QCOMPARE(TodoTask::fromJson(QJsonObject { { u"priority"_s, QJsonValue::Null } }).priority, u"normal"_s);
    }

    void taskReadsBackFromItsJson()
    {
        for (const QJsonValue& item : fixtureCase(u"feed"_s).value(u"data"_s).toArray()) {
            if (!item.isObject())
                continue;
            const QJsonObject written = TodoTask::fromJson(item.toObject()).toJson();
            // Compares the second writing with the first, not with the fixture: the first may
            // already differ from its source through the default priority and the reformatted
            // dates.
            QCOMPARE(TodoTask::fromJson(written).toJson(), written);
        }
    }

    void feed()
    {
        const QJsonObject answer = fixtureCase(u"feed"_s);
        const TodoFeed feed = TodoFeed::fromJson(answer);
        QCOMPARE(feed.tasks.size(), 3); // from "data"; the number is dropped
        QCOMPARE(feed.tasks.at(0).sortOrder, 2);
        QCOMPARE(feed.tasks.at(1).priority, u"normal"_s);
        QCOMPARE(feed.pending, 2);
        QCOMPARE(feed.completed, 1);
        QCOMPARE(feed.overdue, 1);
        QCOMPARE(feed.raw, answer);

        const QJsonObject written = feed.toJson();
        // Read from "data" but written under "tasks"; the reader accepts both, as the read back
        // below shows.
        QCOMPARE(written.value(u"tasks"_s).toArray().size(), 3);
        QCOMPARE(written.value(u"counts"_s).toObject(), (QJsonObject { { u"pending"_s, 2 }, { u"completed"_s, 1 }, { u"overdue"_s, 1 } }));
        QCOMPARE(TodoFeed::fromJson(written).tasks.size(), 3);

        // The counters are the backend's, never counted from the tasks.
        const TodoFeed uncounted = TodoFeed::fromJson(QJsonObject { { u"tasks"_s, answer.value(u"data"_s) } });
        QCOMPARE(uncounted.tasks.size(), 3);
        QCOMPARE(uncounted.pending + uncounted.completed + uncounted.overdue, 0);
    }

    void hostileValuesNeverThrow()
    {
        // No value is checked: the callback just runs the reading, the overdue test and a write
        // followed by a second read on the JSON it is given, so an exception is what would fail
        // the case.
        feedHostile(fixtureCase(u"feed"_s), [](const QJsonObject& json) {
            const TodoFeed feed = TodoFeed::fromJson(json);
            for (const TodoTask& task : feed.tasks)
                (void)task.isOverdue(QDate(2024, 5, 15));
            (void)TodoFeed::fromJson(feed.toJson());
        });
    }
};

} // namespace tst_todo_records_cases
using tst_todo_records_cases::TstTodoRecords;

ORVANTIS_TEST_MAIN_CORE(TstTodoRecords)
#include "tst_todo_records.moc"
