#pragma once

#include "demo_data.h"
#include "recorded_request.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}
class BackendRouter;

/** A canned answer that the stand-in backend gives to one endpoint in place of (or before) its route. */
struct Fault {
    int status = 200;
    QByteArray body {};
    QByteArray contentType = "application/json";
    int delayMs = 0; // wait before answering
    bool passThrough = false; // after the delay, answer with the normal route instead of body/status
    bool answerFirst = false; // with passThrough: the route answers on arrival, the answer is held for the delay
    int times = -1; // how many requests it serves (-1: until cleared)
    QString queryKey {}; // when set, only requests whose query has this key with `queryValue` (e.g. one page of a list)
    QString queryValue {};
    bool dropped = false; // the connection is closed before the answer's body: the client gets no answer

    [[nodiscard]] static Fault json(int status, const QJsonValue& body);
    [[nodiscard]] static Fault raw(int status, QByteArray bytes, QByteArray contentType = "application/json");
    [[nodiscard]] static Fault delay(int ms); // passThrough after ms
    [[nodiscard]] static Fault late(int ms); // the route's answer of the moment it arrived, given ms later (made stale meanwhile)
    [[nodiscard]] static Fault unauthorized(); // 401 {"message": "Unauthenticated."}
    [[nodiscard]] static Fault drop(); // the connection is closed mid-answer
};
Q_DECLARE_METATYPE(Fault)

/** A small HTTP server of ours on 127.0.0.1 that speaks the client's REST API with the demo data set, for the tests and the run command. */
class StandInBackend {
public:
    StandInBackend(); // loads the demo data set
    ~StandInBackend(); // stops
    StandInBackend(const StandInBackend&) = delete;
    StandInBackend& operator=(const StandInBackend&) = delete;

    // Binds 127.0.0.1 (port 0: a free one), serves on threads of its own and returns once listening: the port, 0 when it cannot bind.
    quint16 start(quint16 port = 0);
    void stop(); // answers in progress finish (a fault's delay is cut short)
    [[nodiscard]] quint16 port() const; // the last port start() bound, kept after stop()
    [[nodiscard]] QString origin() const; // "http://127.0.0.1:<port>"
    [[nodiscard]] QString apiBaseUrl() const; // origin + "/api/mobile"

    // Method "*" for any; path exact, without query (as sent, or decoded), e.g. "/api/mobile/me"; any path, routed or not.
    // A path ending in "*" is every path it begins ("/api/mobile/*"); a fault on an exact path wins over it.
    // A second fault on the same method and path replaces the first.
    void setFault(const QString& method, const QString& path, Fault fault);
    void clearFaults();
    // Every write (a method other than GET, HEAD and OPTIONS) without a fault of its own is answered ms late, by its route
    // as it stands then; 0 answers at once again. clearFaults() leaves it.
    void delayWrites(int ms);

    [[nodiscard]] QList<RecordedRequest> requests() const; // every request received, in order
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString& method, const QString& path) const; // method "*" for any
    void clearRequests();
    // The requests no route or served file takes (answered 404 or 405 whatever their data), in order.
    [[nodiscard]] QList<RecordedRequest> unservedRequests() const;
    // While kept, the text values of every JSON answer are gathered: the backend's own words, which the client shows as they come.
    void keepAnsweredTexts(bool keep);
    [[nodiscard]] QSet<QString> answeredTexts() const;

    QString issueToken(qint64 userId = 1); // a valid bearer token for a demo user (for tests that skip login)
    void revokeTokens(); // every issued token becomes invalid (→ 401)
    void serveFile(const QString& path, QByteArray bytes, QByteArray contentType); // static bytes for GET at an exact path (e.g. "/storage/…")
    [[nodiscard]] DemoData& data(); // the in-memory data; its methods lock the backend's mutex
    [[nodiscard]] const BackendRouter& router() const { return *m_router; } // the routes it serves (read only)

private:
    struct FaultEntry {
        QString method;
        QString path;
        Fault fault;
    };
    struct StaticFile {
        QByteArray bytes;
        QByteArray contentType;
    };

    void handle(const httplib::Request& request, httplib::Response& response, QByteArray body);
    [[nodiscard]] std::optional<Fault> takeFault(const RecordedRequest& request);
    void gatherAnsweredTexts(const QByteArray& body);
    void wait(int ms) const;

    mutable QRecursiveMutex m_mutex; // guards everything below and the data set
    DemoData m_data;
    const BackendRouter* m_router; // shared by every backend of the process
    QList<RecordedRequest> m_requests;
    QList<FaultEntry> m_faults;
    QHash<QString, StaticFile> m_files;
    bool m_keepAnsweredTexts = false;
    int m_writeDelay = 0;
    QSet<QString> m_answeredTexts;

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopping { false };
    quint16 m_port = 0;
};
