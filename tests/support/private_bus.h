#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

/** A D-Bus session bus of a test's own: a dbus-daemon started for it and ended with it, and connections to it. */
class PrivateBus {
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    /** Starts the daemon; false when there is no dbus-daemon or it did not start. */
    bool start();
    [[nodiscard]] bool isRunning() const { return !m_address.isEmpty(); }
    /** The bus's address, as DBUS_SESSION_BUS_ADDRESS gives it to a program started on it. */
    [[nodiscard]] const QString& address() const { return m_address; }
    /** A new connection of its own to the bus, under a name that starts with `prefix`. */
    [[nodiscard]] QDBusConnection connection(const QString& prefix);

private:
    QProcess m_daemon;
    QString m_address;
    int m_connections = 0;
};
