#pragma once

#include "core/api_exception.h"
#include "core/api_query.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <qcorotask.h>

#include <QFuture>
#include <QHash>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

/** The one road to the backend's REST API: builds requests, waits a bounded time, decodes answers, raises ApiException. */
class ApiClient {
public:
    /** Time limits of the calls; tests shorten them. */
    struct TimeLimits {
        std::chrono::milliseconds json { 25000 }; // get, post, put, delete: the whole exchange
        std::chrono::milliseconds bytes { 40000 }; // getBytes: the whole exchange
        std::chrono::milliseconds upload { 120000 }; // postFile: until the answer's status and headers
    };

    ApiClient(QNetworkAccessManager* network, QString baseUrl);

    [[nodiscard]] const QString& baseUrl() const { return m_baseUrl; }
    [[nodiscard]] const std::optional<QString>& token() const { return m_token; }
    /** Only the session writes the token; absent sends no "Authorization" header, the empty text sends "Bearer ". */
    void setToken(std::optional<QString> token) { m_token = std::move(token); }
    [[nodiscard]] QNetworkAccessManager* network() const { return m_network; }
    [[nodiscard]] const TimeLimits& timeLimits() const { return m_limits; }
    void setTimeLimits(const TimeLimits& limits) { m_limits = limits; }
    /** Told as each write (post, put, delete, file upload) is sent, before its answer. */
    void setWriteObserver(std::function<void()> observer) { m_writeObserver = std::move(observer); }

    QCoro::Task<QJsonObject> get(QString path, std::optional<ApiQuery> query = std::nullopt);
    /** Like get, but a caller asking for the same address, with the same token, while that request
     *  is on its way waits for it instead of sending another: its answer, or its failure, reaches
     *  every caller. Any other request sent meanwhile (a write may change the answer) makes later
     *  callers send a new one. For reads that several parts poll on the same events.
     *  With `keepFor`, a successful answer also serves the callers of the same address (and token) for that long
     *  after it came, until any other request is sent: for a read that several parts make on one event, one after
     *  the other. A caller without `keepFor` never takes a kept answer (it sends a new request). */
    QCoro::Task<QJsonObject> getShared(QString path, std::optional<ApiQuery> query = std::nullopt, std::chrono::milliseconds keepFor = {});
    /** Without a body the request carries "{}". */
    QCoro::Task<QJsonObject> post(QString path, std::optional<QJsonObject> body = std::nullopt);
    QCoro::Task<QJsonObject> put(QString path, QJsonObject body);
    QCoro::Task<QJsonObject> deleteResource(QString path);
    /** One file as a multipart form part ("application/octet-stream"), plus optional text parts. */
    QCoro::Task<QJsonObject> postFile(QString path, QByteArray bytes, QString fieldName, QString fileName,
        std::optional<QMap<QString, QString>> fields = std::nullopt, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** The raw body; a status of 400 or more fails with "Téléchargement impossible." without reading the body. */
    QCoro::Task<QByteArray> getBytes(QString path, std::optional<ApiQuery> query = std::nullopt);

    /** The base URL joined with the path (dot segments resolved), with the query as its whole query part. */
    [[nodiscard]] QUrl uri(const QString& path, const std::optional<ApiQuery>& query = std::nullopt) const;
    /** The headers of the JSON calls. */
    [[nodiscard]] QNetworkRequest jsonRequest(const QUrl& url) const;

    /** An answer body to an object ({"data": value} for a non-object), or an ApiException for a status of 400 or more. */
    [[nodiscard]] static QJsonObject decode(int status, const QByteArray& body);

private:
    QCoro::Task<QJsonObject> sendJson(QByteArray verb, QString path, std::optional<ApiQuery> query, std::optional<QByteArray> body);
    void setAuthorization(QNetworkRequest& request) const;

    QNetworkAccessManager* m_network;
    QString m_baseUrl;
    std::optional<QString> m_token;
    TimeLimits m_limits;
    std::function<void()> m_writeObserver;
    struct SharedRead {
        quint64 serial = 0;
        QFuture<QJsonObject> answer;
        std::optional<std::chrono::steady_clock::time_point> keptUntil; // when the answer came (it is kept from then on)
    };
    struct SharedReads {
        quint64 lastSerial = 0;
        QHash<QString, SharedRead> byKey; // by address and token
    };
    // Held apart so that a read finishing after the client is gone touches nothing of it.
    std::shared_ptr<SharedReads> m_sharedReads = std::make_shared<SharedReads>();
};
