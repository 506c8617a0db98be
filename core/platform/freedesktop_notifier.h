#pragma once

#include "core/platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>

/**
 * The freedesktop notification service ("org.freedesktop.Notifications") on the session bus.
 * The service needs no application shortcut and asks for no permission, so set-up only checks that
 * the service answers and learns whether it reads markup in bodies; the notification's own identifier
 * has no place in the protocol (the service numbers notifications itself).
 */
class FreedesktopNotifier final : public DesktopNotifier {
public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus());

    QCoro::Task<bool> setUp(QString appName, bool createShortcut) override;
    void show(DesktopNotification notification) override;

    /** Whether the service said it reads markup in bodies (known after set-up). */
    [[nodiscard]] bool bodyMarkup() const { return m_bodyMarkup; }

    /** The "Notify" call for one notification: no icon, no actions, the server's default display time.
     *  With `bodyMarkup` the body is escaped, so that a text from outside is shown as written and never read as markup. */
    [[nodiscard]] static QDBusMessage notifyMessage(const QString& appName, const DesktopNotification& notification, bool bodyMarkup);

private:
    QDBusConnection m_bus;
    QString m_appName;
    bool m_bodyMarkup = false;
};
