/*
 * Forwards bytes between clients and a local server, and records a time, method and target for the
 * request lines it finds on the way. Each accepted client gets a paired upstream socket, and
 * signals carry data both ways and pass on a disconnect from either side. The server and sockets
 * live under m_context in m_thread; callers reach that thread through blocking calls and share
 * only the request list, under m_lock.
 */
#include "request_relay.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <ctime>

RequestRelay::~RequestRelay()
{
    // The server and its sockets belong to the relay thread, so they are deleted there. The call
    // blocks until that is done, while the thread's event loop still runs; after quit() it could
    // not be served.
    if (m_context) {
        QMetaObject::invokeMethod(
            m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
        m_context = nullptr;
    }
    m_thread.quit();
    m_thread.wait();
}

qint64 RequestRelay::nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // Widened before multiplying: 2 s and 5 ns give 2000000005.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

quint16 RequestRelay::start(quint16 serverPort)
{
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    quint16 port = 0;
    // Blocking keeps port alive for the lambda's reference and makes the result ready on return;
    // it stays 0 when listening fails.
    QMetaObject::invokeMethod(
        m_context,
        [this, serverPort, &port] {
            auto* server = new QTcpServer(m_context);
            if (!server->listen(QHostAddress::LocalHost, 0))
                return;
            port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, server, [this, server, serverPort] {
                while (QTcpSocket* client = server->nextPendingConnection()) {
                    // A child of the client, so the client's deleteLater() frees both sockets.
                    auto* upstream = new QTcpSocket(client);
                    // Written while it connects, the bytes wait in the socket's buffer.
                    upstream->connectToHost(QHostAddress::LocalHost, serverPort);
                    QObject::connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream] {
                        const QByteArray bytes = client->readAll();
                        noteRequests(bytes);
                        upstream->write(bytes);
                    });
                    QObject::connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
                    QObject::connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
                    QObject::connect(client, &QTcpSocket::disconnected, client, [client, upstream] {
                        upstream->disconnectFromHost();
                        client->deleteLater();
                    });
                }
            });
        },
        Qt::BlockingQueuedConnection);
    return port;
}

void RequestRelay::noteRequests(const QByteArray& bytes)
{
    // A request starts with its request line; a connection kept alive carries several, one after another (a line may
    // follow the body before it directly).
    static const QRegularExpression line(QStringLiteral("(GET|POST|PUT|PATCH|DELETE) (/\\S*) HTTP/1\\.[01]\\r\\n"));
    // Taken before the matching and the lock, so neither delays it; requests matched in one chunk
    // share this time.
    const qint64 at = nowNs();
    const QString text = QString::fromLatin1(bytes);
    QMutexLocker locked(&m_lock);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        m_requests.append({ at, match.captured(1).toLatin1(), match.captured(2).toLatin1() });
    }
}

QList<RequestRelay::Request> RequestRelay::requestsSince(qint64 atNs) const
{
    QMutexLocker locked(&m_lock);
    QList<Request> out;
    for (const Request& request : m_requests) {
        if (request.atNs >= atNs)
            out.append(request);
    }
    return out;
}
