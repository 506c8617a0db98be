/*
 * Listens on a local address, gathers each connection's bytes until a request is complete, records
 * it and writes back whatever the given function returns. The work runs in socket signals, so the
 * thread that owns the server needs a running event loop for a request to be answered.
 */
#include "raw_http_server.h"

#include <QTcpSocket>

RawHttpServer::RawHttpServer(Answer answer, const QHostAddress& address)
    : m_answer(std::move(answer))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
    // No port is given, so the system picks a free one, which port() and baseUrl() then report.
    m_server.listen(address);
}

QString RawHttpServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(port());
}

QByteArray RawHttpServer::answer(int status, const QByteArray& reason, const QByteArray& body, const QByteArray& extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

void RawHttpServer::serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives in the lambda, one for each connection, because a request may arrive over
    // several reads.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        RawHttpRequest request;
        // Splitting on the line feed leaves a carriage return at each line's end, which trimmed()
        // removes.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // With the headers ending at 120 and a length of 30, it waits for 120 + 4 + 30 = 154
        // bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.clear();
        // Recorded before the answer is made, so the function already finds this request in
        // requests().
        m_requests.append(request);
        const QByteArray reply = m_answer(request);
        if (reply.isEmpty()) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->write(reply);
        // Closes only after the pending bytes are written, unlike abort() above.
        socket->disconnectFromHost();
    });
}

#include "moc_raw_http_server.cpp"
