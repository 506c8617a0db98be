#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <functional>

/** A request as it arrived on the socket: its first line's parts, headers (names in lower case) and body. */
struct RawHttpRequest {
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

/**
 * An HTTP server on a loopback address that answers each request with the bytes a test gives,
 * whole (status line, headers, body) or not at all: an empty answer closes the connection
 * without one. Every request that arrived is recorded; each connection serves one request.
 */
class RawHttpServer : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<QByteArray(const RawHttpRequest&)>;

    explicit RawHttpServer(Answer answer, const QHostAddress& address = QHostAddress::LocalHost);

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] const QList<RawHttpRequest>& requests() const { return m_requests; }

    /** An answer with the status, the JSON content type and the body, and any extra header lines. */
    [[nodiscard]] static QByteArray answer(int status, const QByteArray& reason, const QByteArray& body, const QByteArray& extraHeaders = {});

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    Answer m_answer;
    QList<RawHttpRequest> m_requests;
};
