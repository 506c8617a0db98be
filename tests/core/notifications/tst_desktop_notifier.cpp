/*
 * Checks desktop notifications at two levels: the D-Bus message built for a notification, examined
 * without any bus, and the exchange with a fake service on a private bus. For the exchange, the
 * fake announces the capabilities of the current data row, the notifier reads them during set-up,
 * and what it then shows is compared with what the fake recorded. Set-up must also fail without a
 * bus and without a service. Tests that need the bus skip themselves when it is not running.
 */
#include "core/platform/freedesktop_notifier.h"

#include "await.h"
#include "private_bus.h"
#include "test_env.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QVariantMap>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

/** What the notification service of the private bus was sent. */
struct ReceivedNotify {
    // The fields follow the order of Notify's parameters, because the record is filled by
    // position.
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

} // namespace

/** A notification service on a private bus: answers its capabilities and records every Notify call. */
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit FakeNotificationServer(QStringList capabilities)
        : m_capabilities(std::move(capabilities))
    {
    }
    QList<ReceivedNotify> received;

public Q_SLOTS:
    // The slots are exported as they stand, so their names and parameter types form the D-Bus
    // methods a caller must match; renaming one or changing a type breaks the call.
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary, const QString& body, const QStringList& actions,
        const QVariantMap& hints, int timeout)
    {
        received.append({ appName, replacesId, icon, summary, body, actions, hints, timeout });
        // The count after appending serves as the id, so the first notification gets 1 and none
        // gets 0, the value that stands for "replaces nothing" in a call.
        return uint(received.size());
    }

private:
    QStringList m_capabilities;
};

/** The freedesktop notifier: the Notify call it builds, and its set-up and sending on a private session bus. */
class TstDesktopNotifier : public QObject {
    Q_OBJECT

private:
    PrivateBus m_bus;

    /** A new connection of its own to the private bus. */
    QDBusConnection busConnection() { return m_bus.connection(u"notifier-test"_s); }

private Q_SLOTS:
    void initTestCase() { m_bus.start(); }

    void notifyMessage_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        // Both rows send the same text. Without markup it must arrive untouched; with markup each
        // &, <, > and quote must become an entity, so that the link shows as text and is not
        // interpreted.
        QTest::newRow("plain-text service") << false << u"Cabinet Mertens & Associés <a href=\"x\">ici</a>"_s;
        QTest::newRow("markup service") << true << u"Cabinet Mertens &amp; Associés &lt;a href=&quot;x&quot;&gt;ici&lt;/a&gt;"_s;
    }
    void notifyMessage()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        const DesktopNotification notification { u"5d0c8d9e-3f55-4a5e-9b1f-0c7e9a2d4b61"_s, u"Facture <FAC-2026-009> payée"_s,
            u"Cabinet Mertens & Associés <a href=\"x\">ici</a>"_s, false };
        const QDBusMessage message = FreedesktopNotifier::notifyMessage(u"Orvantis"_s, notification, markup);
        QCOMPARE(message.type(), QDBusMessage::MethodCallMessage);
        QCOMPARE(message.service(), u"org.freedesktop.Notifications"_s);
        QCOMPARE(message.path(), u"/org/freedesktop/Notifications"_s);
        QCOMPARE(message.interface(), u"org.freedesktop.Notifications"_s);
        QCOMPARE(message.member(), u"Notify"_s);

        const QList<QVariant> arguments = message.arguments();
        QCOMPARE(arguments.size(), 8);
        // The types are checked as well as the values: D-Bus derives the call's signature from
        // them, and toUInt() would also accept a plain int, which a service expecting an unsigned
        // one would not match.
        QCOMPARE(arguments.at(0).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(arguments.at(0).toString(), u"Orvantis"_s);
        QCOMPARE(arguments.at(1).metaType(), QMetaType::fromType<uint>());
        QCOMPARE(arguments.at(1).toUInt(), 0u);
        QCOMPARE(arguments.at(2).toString(), QString());
        // The summary is plain text in the protocol: never escaped.
        QCOMPARE(arguments.at(3).toString(), u"Facture <FAC-2026-009> payée"_s);
        QCOMPARE(arguments.at(4).toString(), body);
        QCOMPARE(arguments.at(5).metaType(), QMetaType::fromType<QStringList>());
        QVERIFY(arguments.at(5).toStringList().isEmpty());
        QCOMPARE(arguments.at(6).metaType(), QMetaType::fromType<QVariantMap>());
        // The hint carries the false given as the notification's last value. The extra parentheses
        // keep the macro from splitting the braces at their comma.
        QCOMPARE(arguments.at(6).toMap(), (QVariantMap { { u"suppress-sound"_s, false } }));
        QCOMPARE(arguments.at(7).metaType(), QMetaType::fromType<int>());
        QCOMPARE(arguments.at(7).toInt(), -1);
    }

    void setUpWithoutABus()
    {
        // No connection was registered under this name, so the object is a disconnected one and
        // set-up has to report failure.
        FreedesktopNotifier notifier(QDBusConnection(u"no-such-connection"_s));
        QVERIFY(!await(notifier.setUp(u"Orvantis"_s, true)));
    }

    /** Set-up learns the service's capabilities; shown notifications reach it as Notify calls. */
    void roundTripOnAPrivateBus_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain text") << QStringList { u"body"_s } << u"Lemaire & fils"_s;
        QTest::newRow("markup") << QStringList { u"body"_s, u"body-markup"_s } << u"Lemaire &amp; fils"_s;
    }
    void roundTripOnAPrivateBus()
    {
        if (!m_bus.isRunning())
            QSKIP("no dbus-daemon to start a private bus");
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);

        // The service and the notifier use separate connections, so the calls really cross the bus
        // as they would between two programs.
        QDBusConnection serverBus = busConnection();
        QVERIFY(serverBus.isConnected());
        FakeNotificationServer server(capabilities);
        // The object is registered before the name, so a client that sees the service can already
        // call it.
        QVERIFY(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(u"org.freedesktop.Notifications"_s));

        FreedesktopNotifier notifier(busConnection());
        QVERIFY(await(notifier.setUp(u"Orvantis"_s, true)));
        // Markup is used only if the service lists body-markup: the first row expects false and
        // the plain "&", the second true and "&amp;".
        QCOMPARE(notifier.bodyMarkup(), capabilities.contains(u"body-markup"_s));
        notifier.show({ u"5d0c8d9e-3f55-4a5e-9b1f-0c7e9a2d4b61"_s, u"Facture payée"_s, u"Lemaire & fils"_s, false });
        // The fake service lives in this thread, so the call is recorded only once events are
        // processed; the macro does so while it waits, where a plain comparison could run too
        // early.
        QTRY_COMPARE(server.received.size(), 1);
        const ReceivedNotify& call = server.received.first();
        QCOMPARE(call.appName, u"Orvantis"_s);
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.summary, u"Facture payée"_s);
        QCOMPARE(call.body, body);
        QVERIFY(call.actions.isEmpty());
        QCOMPARE(call.hints.value(u"suppress-sound"_s), QVariant(false));
        QCOMPARE(call.timeout, -1);

        // The next data row takes the same name and path, and setUpWithoutTheService() relies on
        // the name being free on this shared bus.
        serverBus.unregisterService(u"org.freedesktop.Notifications"_s);
        serverBus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }

    /** A bus without a notification service: set-up fails, so nothing will be shown. */
    void setUpWithoutTheService()
    {
        if (!m_bus.isRunning())
            QSKIP("no dbus-daemon to start a private bus");
        FreedesktopNotifier notifier(busConnection());
        QVERIFY(!await(notifier.setUp(u"Orvantis"_s, true)));
    }
};

ORVANTIS_TEST_MAIN_CORE(TstDesktopNotifier)
#include "tst_desktop_notifier.moc"
