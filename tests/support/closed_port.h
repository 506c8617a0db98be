#pragma once

#include <QHostAddress>
#include <QTcpSocket>

/**
 * A loopback port held shut for as long as it lives: bound by a socket that never listens, so that a connection to it
 * is refused and no other process of the suite (another test's stand-in) takes it meanwhile. A port freed and left
 * free, the stand-in started and stopped again, may be taken by a server of a test running beside and answer.
 * Given a port (a stand-in just stopped), it holds that one; without, a free one.
 */
class ClosedPort {
public:
    explicit ClosedPort(quint16 port = 0)
    {
        // The port's last connections may still linger in TIME_WAIT: the hint lets the bind through them.
        if (!m_socket.bind(QHostAddress::LocalHost, port, QAbstractSocket::ReuseAddressHint))
            qFatal("ClosedPort: cannot hold port %u: %s", unsigned(port), qPrintable(m_socket.errorString()));
    }

    [[nodiscard]] quint16 port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};
