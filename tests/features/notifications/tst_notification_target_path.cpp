// Where a notification leads inside the application: its data keys, its type's slug and its link, in their order,
// a link on the service or elsewhere (a look-alike host included), and a data value that holds a "/".

#include "features/notifications/notification_target_path.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

using OptPath = std::optional<QString>;

// Runs a table of notifications through notificationTargetPath and compares the in-app path it
// returns with the expected one. Each row gives the JSON data, the type slug and the link, and
// paths() builds an AppNotification from them before making one call with the service domain
// orvantis.test. An expected OptPath() stands for no path inside the application, which differs
// from a path that is merely short. Rows that fill two sources at once fix their precedence, so
// reordering the checks in the function shows up here.
class TestNotificationTargetPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paths_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("url");
        QTest::addColumn<OptPath>("expected");
        // Both keys are present, so this row fixes precedence: document 12 wins over conversation
        // 5, although either alone would give a path.
        QTest::newRow("document before conversation") << QByteArray(R"({"document_id":12,"conversation_id":5})") << QString() << QString()
                                                      << OptPath(u"/documents/12"_s);
        // The id is JSON text here and a number in the row above; both forms must end up as the
        // last path segment.
        QTest::newRow("invoice") << QByteArray(R"({"invoice_id":"7"})") << QString() << QString() << OptPath(u"/documents/7"_s);
        // The slug outranks the conversation key: conversation_id 5 alone gives /messenger/5, but
        // with ticket_reply the target is /support.
        QTest::newRow("ticket slug before conversation") << QByteArray(R"({"conversation_id":5})") << u"ticket_reply"_s << QString() << OptPath(u"/support"_s);
        QTest::newRow("ticket id") << QByteArray(R"({"ticket_id":3})") << QString() << QString() << OptPath(u"/support"_s);
        QTest::newRow("conversation") << QByteArray(R"({"conversation_id":5})") << QString() << QString() << OptPath(u"/messenger/5"_s);
        // The reverse of the ticket case: a customer id beats a payment or peppol slug, and those
        // slugs decide only when the data holds no such key.
        QTest::newRow("customer before payment slug") << QByteArray(R"({"customer_id":9})") << u"payment_received"_s << QString() << OptPath(u"/customers/9"_s);
        QTest::newRow("customer before peppol slug") << QByteArray(R"({"customer_id":9})") << u"peppol_in"_s << QString() << OptPath(u"/customers/9"_s);
        QTest::newRow("supplier") << QByteArray(R"({"supplier_id":4})") << QString() << QString() << OptPath(u"/suppliers/4"_s);
        QTest::newRow("transaction") << QByteArray(R"({"transaction_id":4})") << QString() << QString() << OptPath(u"/transactions/listing"_s);
        QTest::newRow("payment slug") << QByteArray("{}") << u"invoice_payment_received"_s << QString() << OptPath(u"/transactions/listing"_s);
        QTest::newRow("peppol slug") << QByteArray("{}") << u"peppol_document_received"_s << QString() << OptPath(u"/peppol/inbox"_s);
        QTest::newRow("null key is absent") << QByteArray(R"({"document_id":null})") << QString() << QString() << OptPath();
        // Only null counts as absent. An empty string still selects the document branch and leaves
        // the path with an empty last segment.
        QTest::newRow("empty text is present") << QByteArray(R"({"document_id":""})") << QString() << QString() << OptPath(u"/documents/"_s);
        // The slash is percent-encoded as %2F, so the value cannot climb out of /documents/ and
        // reach another page.
        QTest::newRow("a value with a slash stays one segment")
            << QByteArray(R"({"document_id":"../settings"})") << QString() << QString() << OptPath(u"/documents/..%2Fsettings"_s);
        QTest::newRow("link elsewhere") << QByteArray("{}") << QString() << u"https://example.com/documents/3"_s << OptPath();
        // The host ends with the letters of the service domain but has no dot before them, so a
        // plain suffix comparison would wrongly accept it.
        QTest::newRow("look-alike host") << QByteArray("{}") << QString() << u"https://evilorvantis.test/documents/3"_s << OptPath();
        QTest::newRow("domain in another host's name") << QByteArray("{}") << QString() << u"https://orvantis.test.example.com/documents/3"_s << OptPath();
        // A subdomain of the service is accepted, and both ?tab=lines and #top are cut from the
        // path.
        QTest::newRow("service host, query dropped") << QByteArray("{}") << QString() << u"https://app.orvantis.test/documents/3?tab=lines#top"_s
                                                     << OptPath(u"/documents/3"_s);
        QTest::newRow("service domain itself") << QByteArray("{}") << QString() << u"https://orvantis.test/messenger/8"_s << OptPath(u"/messenger/8"_s);
        QTest::newRow("bare path") << QByteArray("{}") << QString() << u"/integrations/chift"_s << OptPath(u"/integrations"_s);
        QTest::newRow("transactions") << QByteArray("{}") << QString() << u"/transactions/123"_s << OptPath(u"/transactions/listing"_s);
        QTest::newRow("any settings page") << QByteArray("{}") << QString() << u"/settings/vat"_s << OptPath(u"/settings/shop/edit"_s);
        QTest::newRow("profile") << QByteArray("{}") << QString() << u"/profile"_s << OptPath(u"/profile/edit"_s);
        // The match is on the leading letters, not on a whole segment: /banking-news goes to
        // /bank-sync.
        QTest::newRow("a word starting with bank") << QByteArray("{}") << QString() << u"/banking-news"_s << OptPath(u"/bank-sync"_s);
        QTest::newRow("other path as it is") << QByteArray("{}") << QString() << u"/calendar"_s << OptPath(u"/calendar"_s);
        QTest::newRow("root") << QByteArray("{}") << QString() << u"/"_s << OptPath();
        QTest::newRow("not a web link") << QByteArray("{}") << QString() << u"javascript:alert(1)"_s << OptPath();
        QTest::newRow("nothing") << QByteArray("{}") << QString() << QString() << OptPath();
    }
    void paths()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, slug);
        QFETCH(QString, url);
        QFETCH(OptPath, expected);
        AppNotification notification;
        notification.data = QJsonDocument::fromJson(data).object();
        // An empty column leaves the type or link as a new AppNotification has it, so such rows
        // test a missing value rather than one set to empty text.
        if (!slug.isEmpty()) {
            NotificationType type;
            type.slug = slug;
            notification.type = type;
        }
        if (!url.isEmpty())
            notification.url = url;
        QCOMPARE(notificationTargetPath(notification, u"orvantis.test"_s), expected);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestNotificationTargetPath)
#include "tst_notification_target_path.moc"
