/*
 * Checks how notification records are read from JSON and written back. Two data-driven tests take
 * their rows from fixture files: the row builder stores an input and an expected object, and the
 * test of the same name reads the input with fromJson() and compares the result. The other tests
 * build their JSON in place: they pin the defaults for an empty object, the exact keys that are
 * written, and the round trip in which a written object must read back to the same written object.
 * The last one feeds badly typed values to the readers and mainly asks that they return at all.
 */
#include "data/models/app_notification.h"
#include "data/models/notifications_page.h"

#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_notification_records_cases {

namespace {

// A fixture that cannot be opened or parsed ends the whole program through qFatal, since without
// its rows the data-driven tests would have nothing to check. The document must hold an object at
// its root: object() on any other root gives an empty object, and so no rows.
QJsonObject readCases(const QString& name)
{
    QFile file(testDataDir() + u"/notifications/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture %s is not JSON: %s", qPrintable(name), qPrintable(error.errorString()));
    return document.object();
}

// Gives a value's JSON text for failure messages. QJsonDocument takes an array or an object at its
// root, so the value is wrapped in an array and the brackets are cut off again: 5 becomes "[5]"
// and then "5".
QString compact(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

/** The written form with the two link fields that it leaves out, so that a case can check them too. */
QJsonObject observed(const AppNotification& notification)
{
    QJsonObject out = notification.toJson();
    out.insert(u"url"_s, RecordJson::orNull(notification.url));
    out.insert(u"label"_s, RecordJson::orNull(notification.label));
    return out;
}

/** Values of every kind a careless backend may send. */
QList<QJsonValue> oddValues()
{
    // The numeric extremes aim at integer conversion: the text of 22 nines has more digits than a
    // qint64 can hold, and 1e300 lies far beyond its range as a double. The last object has known
    // key names with values of the wrong kind, to reach the readers of nested objects.
    return {
        QJsonValue(QJsonValue::Null),
        QJsonValue(true),
        QJsonValue(u""_s),
        QJsonValue(u"n'importe quoi"_s),
        QJsonValue(u"9999999999999999999999"_s),
        QJsonValue(1e300),
        QJsonValue(-1e300),
        QJsonValue(std::numeric_limits<qint64>::min()),
        QJsonValue(QJsonArray { 1, u"x"_s, QJsonObject {} }),
        QJsonValue(QJsonObject {}),
        QJsonValue(QJsonObject { { u"data"_s, 5 }, { u"action"_s, QJsonArray {} }, { u"url"_s, QJsonObject {} } }),
    };
}

} // namespace

/** The notification records: alternate keys, defaults, lenient conversions and the written forms. */
class TstNotificationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before notificationCases() and then runs that test once per row. Each
    // top-level key of the fixture names a row, so a new case needs an entry in the fixture and no
    // code.
    void notificationCases_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonObject>("expect");
        const QJsonObject cases = readCases(u"notification_cases.json"_s);
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            const QJsonObject row = it.value().toObject();
            QTest::newRow(qPrintable(it.key())) << row.value(u"json"_s).toObject() << row.value(u"expect"_s).toObject();
        }
    }
    void notificationCases()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QJsonObject, expect);
        const QJsonObject actual = observed(AppNotification::fromJson(json));
        // Walks the expected keys, so a fixture row may list just the fields it is about. A key
        // missing from the actual object reads as undefined, which is not equal to null: an
        // expected null needs the key to be there.
        for (auto it = expect.begin(); it != expect.end(); ++it)
            QVERIFY2(
                actual.value(it.key()) == it.value(), qPrintable(u"%1: %2, expected %3"_s.arg(it.key(), compact(actual.value(it.key())), compact(it.value()))));
    }

    void notificationDefaults()
    {
        const AppNotification bare = AppNotification::fromJson({});
        QCOMPARE(bare.id, 0);
        QVERIFY(!bare.typeId && !bare.type && !bare.userId && !bare.shopId);
        QCOMPARE(bare.title, QString());
        QCOMPARE(bare.text, QString());
        QVERIFY(!bare.checked);
        QVERIFY(!bare.isAdminNotification);
        QVERIFY(!bare.url && !bare.label);
        QCOMPARE(bare.data, QJsonObject());
        QVERIFY(!bare.createdAt && !bare.updatedAt);

        const NotificationType type = NotificationType::fromJson({});
        // QJsonValue() is null, so the three optional texts must be written as keys with null and
        // not left out, while name and slug fall back to empty text.
        QCOMPARE(type.toJson(),
            (QJsonObject { { u"id"_s, 0 }, { u"name"_s, u""_s }, { u"slug"_s, u""_s }, { u"description"_s, QJsonValue() }, { u"color_class"_s, QJsonValue() },
                { u"icon_class"_s, QJsonValue() } }));
    }

    /** The written form reads back to itself; the raw object is kept unchanged and never written. */
    void notificationWrittenForm()
    {
        // The input uses the alternate keys "subject", "body" and "is_read", and gives no
        // "type_id". The checks below show them coming out under "title", "text" and "checked".
        const QJsonObject json {
            { u"id"_s, 12 },
            { u"type"_s,
                QJsonObject { { u"id"_s, 4 }, { u"name"_s, u"Rappel"_s }, { u"slug"_s, u"reminder"_s }, { u"description"_s, u"Une échéance approche."_s },
                    { u"color_class"_s, u"warning"_s }, { u"icon_class"_s, u"fa-bell"_s } } },
            { u"user_id"_s, 1 },
            { u"shop_id"_s, 1 },
            { u"subject"_s, u"Facture FAC-2026-005 en retard"_s },
            { u"body"_s, u"La facture de Julie Lambert est échue depuis 30 jours."_s },
            { u"is_read"_s, true },
            { u"data"_s, QJsonObject { { u"action"_s, QJsonObject { { u"url"_s, u"/documents/invoices/5"_s }, { u"label"_s, u"Envoyer un rappel"_s } } } } },
            { u"created_at"_s, u"2026-12-11T06:30:00.000000Z"_s },
            { u"updated_at"_s, u"2026-12-11T09:12:00+01:00"_s },
        };
        const AppNotification notification = AppNotification::fromJson(json);
        QCOMPARE(notification.raw, json);
        // Both times are compared as instants in UTC. The second has an offset of one hour, so
        // 09:12+01:00 must equal 08:12 UTC.
        QCOMPARE(notification.createdAt, QDateTime(QDate(2026, 12, 11), QTime(6, 30), Qt::UTC));
        QCOMPARE(notification.updatedAt, QDateTime(QDate(2026, 12, 11), QTime(8, 12), Qt::UTC));

        const QJsonObject written = notification.toJson();
        // keys() returns the names in sorted order, so the expected list has to be kept sorted
        // too. Comparing the whole list also proves that none of the alternate input keys is
        // written.
        QCOMPARE(written.keys(),
            (QStringList { u"checked"_s, u"created_at"_s, u"data"_s, u"id"_s, u"is_admin_notification"_s, u"shop_id"_s, u"text"_s, u"title"_s, u"type"_s,
                u"type_id"_s, u"updated_at"_s, u"user_id"_s }));
        QCOMPARE(written.value(u"title"_s).toString(), u"Facture FAC-2026-005 en retard"_s);
        QCOMPARE(written.value(u"checked"_s), QJsonValue(true));
        // The input has no "type_id", so the 4 comes from the "id" of the nested type.
        QCOMPARE(written.value(u"type_id"_s), QJsonValue(4));
        // This second read takes the main keys where the first took the alternate ones, so equal
        // results show that both spellings lead to the same record.
        const AppNotification again = AppNotification::fromJson(written);
        QCOMPARE(again.toJson(), written);
        QCOMPARE(again.createdAt, notification.createdAt);
        QCOMPARE(again.updatedAt, notification.updatedAt);
        // The link lives in "data", which is written, so it survives the trip.
        QCOMPARE(again.url, notification.url);
        QCOMPARE(again.label, notification.label);
    }

    void pageCases_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonObject>("expect");
        const QJsonObject cases = readCases(u"page_cases.json"_s);
        for (auto it = cases.begin(); it != cases.end(); ++it) {
            const QJsonObject row = it.value().toObject();
            QTest::newRow(qPrintable(it.key())) << row.value(u"json"_s).toObject() << row.value(u"expect"_s).toObject();
        }
    }
    void pageCases()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QJsonObject, expect);
        const NotificationsPage page = NotificationsPage::fromJson(json);
        QJsonArray ids;
        for (const AppNotification& item : page.data)
            ids.append(item.id);
        QCOMPARE(ids, expect.value(u"ids"_s).toArray());
        // toInteger() gives 0 for a missing key, so a fixture row that leaves out "total" or
        // "unread" expects 0 there.
        QCOMPARE(page.total, expect.value(u"total"_s).toInteger());
        QCOMPARE(page.unread, expect.value(u"unread"_s).toInteger());
    }

    void pageWrittenForm()
    {
        // No total is given, and the written "meta" must still say 2, which is the number of rows.
        // The unread count comes from "unread_count" and moves into "meta" when written.
        const NotificationsPage page = NotificationsPage::fromJson(QJsonObject {
            { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 2 }, { u"title"_s, u"Document Peppol reçu"_s } }, QJsonObject { { u"id"_s, 1 } } } },
            { u"unread_count"_s, 2 },
        });
        const QJsonObject written = page.toJson();
        QCOMPARE(written.value(u"meta"_s).toObject(), (QJsonObject { { u"total"_s, 2 }, { u"unread"_s, 2 } }));
        QCOMPARE(written.value(u"data"_s).toArray().size(), 2);
        QCOMPARE(written.value(u"data"_s).toArray().at(0).toObject().value(u"title"_s).toString(), u"Document Peppol reçu"_s);
        QCOMPARE(NotificationsPage::fromJson(written).toJson(), written);
    }

    /** Every field's key, alone or nested, with every odd value: the readers give defaults and never fail. */
    void oddValuesNeverBreakTheReaders()
    {
        const QStringList keys { u"id"_s, u"type_id"_s, u"type"_s, u"user_id"_s, u"shop_id"_s, u"title"_s, u"subject"_s, u"text"_s, u"message"_s, u"body"_s,
            u"content"_s, u"checked"_s, u"is_read"_s, u"read_at"_s, u"is_admin_notification"_s, u"data"_s, u"created_at"_s, u"updated_at"_s, u"name"_s,
            u"slug"_s, u"description"_s, u"color_class"_s, u"icon_class"_s, u"notifications"_s, u"meta"_s, u"unread_count"_s };
        for (const QString& key : keys) {
            for (const QJsonValue& value : oddValues()) {
                // Each of the 26 keys meets each of the 11 odd values in two shapes, 572 rounds in
                // all. The nested shape puts the same pair inside "type", "data", its "action" and
                // "meta".
                const QJsonObject flat { { key, value } };
                const QJsonObject nested { { u"type"_s, flat }, { u"data"_s, QJsonObject { { u"action"_s, flat }, { key, value } } }, { u"meta"_s, flat } };
                for (const QJsonObject& json : { flat, nested }) {
                    const AppNotification notification = AppNotification::fromJson(json);
                    (void)AppNotification::fromJson(notification.toJson()).toJson();
                    (void)NotificationType::fromJson(json).toJson();
                    // The pair given last wins in a QJsonObject. When the key is "data", the odd
                    // value therefore replaces the list, and the page reader meets it directly.
                    const NotificationsPage page = NotificationsPage::fromJson(QJsonObject { { u"data"_s, QJsonArray { json, value } }, { key, value } });
                    QVERIFY(page.total >= 0);
                    (void)page.toJson();
                }
            }
        }
    }
};

} // namespace tst_notification_records_cases
using tst_notification_records_cases::TstNotificationRecords;

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included here,
// after the class.
ORVANTIS_TEST_MAIN_CORE(TstNotificationRecords)
#include "tst_notification_records.moc"
