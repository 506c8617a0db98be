#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <qcorotask.h>

#include <chrono>
#include <stdexcept>

class QNetworkAccessManager;

/** What a public service answered: the status and the body. */
struct PublicAnswer {
    int status = 0;
    QByteArray body;
};

/** An answer larger than the caller accepts; the transfer was stopped. */
struct PublicAnswerTooLarge : std::runtime_error {
    PublicAnswerTooLarge()
        : std::runtime_error("answer too large")
    {
    }
};

/** The largest answer read from a public service (1 MiB). */
inline constexpr qint64 kPublicAnswerCap = 1024 * 1024;

/**
 * One GET to a public service, without the backend's token: the limit bounds the whole exchange (not only
 * silences), an answer past `cap` bytes is cut off and fails, and no redirect is followed. Throws
 * ApiTimeoutException, ApiNetworkException or PublicAnswerTooLarge; any HTTP status is returned.
 */
QCoro::Task<PublicAnswer> publicGet(QNetworkAccessManager* network, QNetworkRequest request, std::chrono::milliseconds limit, qint64 cap = kPublicAnswerCap);
