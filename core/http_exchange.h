#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <qcorotask.h>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

/** What an HTTP exchange brought back: the status and, unless told not to, the body. */
struct HttpAnswer {
    int status = 0;
    QByteArray body;
};

/** How far a time limit reaches: the whole exchange, or until the answer's status and headers arrived. */
enum class LimitScope { WholeExchange, UntilHeaders };

/** One HTTP request with a time limit; the one place where requests are sent and awaited. */
struct HttpExchange {
    QNetworkRequest request;
    QByteArray verb; // "GET", "POST", "PUT", "DELETE"
    QByteArray body; // the request's body, empty for GET and DELETE
    std::chrono::milliseconds limit { 25000 };
    LimitScope scope = LimitScope::WholeExchange;
    bool readBodyOnFailure = true; // false: a status of 400 or more leaves the body unread
    std::function<void(qint64 sent, qint64 total)> uploadProgress; // called as the body goes out; none: not followed
};

/**
 * Sends the exchange once and waits for its end. Throws ApiTimeoutException when the limit passes
 * (the request is aborted and a later answer ignored) and ApiNetworkException when no whole HTTP
 * answer came (see answerBroken; a connection broken before the answer is never followed by a
 * second sending); any HTTP status is returned, not thrown, and no redirect is followed.
 */
QCoro::Task<HttpAnswer> performExchange(QNetworkAccessManager* network, HttpExchange exchange);

/**
 * Whether a finished reply brought no whole HTTP answer: no status, or an error beside a status below 400. A failure
 * status that arrived is the backend's answer, whatever Qt's error code beside it.
 */
[[nodiscard]] bool answerBroken(const QNetworkReply* reply);
