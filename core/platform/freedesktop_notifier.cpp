#include "core/platform/freedesktop_notifier.h"

#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <qcorosignal.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;
}

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

QCoro::Task<bool> FreedesktopNotifier::setUp(QString appName, bool createShortcut)
{
    // No shortcut to create here: the service identifies the sender by the name in each call.
    Q_UNUSED(createShortcut);
    m_appName = appName;
    if (!m_bus.isConnected())
        co_return false;
    // The first call starts a service that is activatable but not yet running.
    const QDBusMessage probe = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"GetCapabilities"_s);
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(m_bus.asyncCall(probe));
    if (!watcher->isFinished())
        co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<QStringList> reply = *watcher;
    if (reply.isError())
        co_return false;
    m_bodyMarkup = reply.value().contains(u"body-markup"_s);
    co_return true;
}

void FreedesktopNotifier::show(DesktopNotification notification)
{
    // Sent without waiting for the service's answer (the number it gives the notification).
    m_bus.send(notifyMessage(m_appName, notification, m_bodyMarkup));
}

QDBusMessage FreedesktopNotifier::notifyMessage(const QString& appName, const DesktopNotification& notification, bool bodyMarkup)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    const QVariantMap hints { { u"suppress-sound"_s, notification.silent } };
    message << appName // app_name
            << uint(0) // replaces_id: a new notification
            << QString() // app_icon
            << notification.title // summary
            << (bodyMarkup ? notification.body.toHtmlEscaped() : notification.body) // body
            << QStringList() // actions
            << hints // hints
            << int(-1); // expire_timeout: the server's default
    return message;
}
