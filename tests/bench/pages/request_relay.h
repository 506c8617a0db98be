#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

class QObject;

/**
 * A TCP relay on a loopback port of its own, in a thread of its own, between the application and a server: it notes
 * the CLOCK_REALTIME time at which each request's first line reached it, the moment the request left the client,
 * whatever the application's GUI thread does meanwhile.
 */
class RequestRelay {
public:
    struct Request {
        qint64 atNs = 0;
        QByteArray method;
        QByteArray target;
    };

    RequestRelay() = default;
    ~RequestRelay();
    RequestRelay(const RequestRelay&) = delete;
    RequestRelay& operator=(const RequestRelay&) = delete;

    /** Listens and relays to the port of the server on 127.0.0.1; answers the port listened on, or 0. */
    quint16 start(quint16 serverPort);
    /** The requests whose first line arrived at or after the time, in their order. */
    [[nodiscard]] QList<Request> requestsSince(qint64 atNs) const;

    /** The CLOCK_REALTIME time now, in ns. */
    [[nodiscard]] static qint64 nowNs();

private:
    void noteRequests(const QByteArray& bytes);

    QThread m_thread;
    QObject* m_context = nullptr;
    mutable QMutex m_lock;
    QList<Request> m_requests;
};
