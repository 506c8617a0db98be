/*
 * Runs a dbus-daemon as a child process and opens connections to the address it prints, which
 * start must have read first.
 */
#include "private_bus.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateBus::start()
{
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
    if (daemon.isEmpty())
        return false;
    m_daemon.start(daemon, { u"--session"_s, u"--nofork"_s, u"--print-address=1"_s });
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return false;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return isRunning();
}

QDBusConnection PrivateBus::connection(const QString& prefix)
{
    // Qt hands back the existing connection for a name already in use, so the counter keeps each
    // one separate.
    return QDBusConnection::connectToBus(m_address, u"%1-%2"_s.arg(prefix).arg(++m_connections));
}
