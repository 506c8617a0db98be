/*
 * Performs one GET with a time limit and a size cap, and returns the status and body or throws.
 * The size handlers and the timer set a flag and abort the reply, which wakes the waiting
 * coroutine. The flags are then turned into their own exceptions before the network error is
 * looked at.
 */
#include "public_answer.h"

#include "core/api_exception.h"
#include "core/http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <qcoronetworkreply.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
namespace PublicGet {
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        // The handlers hold the coroutine's locals: none may run once it has ended.
        if (reply) {
            reply->disconnect();
            // Deferred, because Qt does not allow a reply to be deleted inside a slot connected to
            // its own signals.
            reply->deleteLater();
        }
    }
};
} // namespace PublicGet
} // namespace

QCoro::Task<PublicAnswer> publicGet(QNetworkAccessManager* network, QNetworkRequest request, std::chrono::milliseconds limit, qint64 cap)
{
    // A redirect is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply, PublicGet::ReplyDeleter> reply(network->get(request));
    QNetworkReply* raw = reply.get();

    bool timedOut = false;
    bool tooLarge = false;
    // A declared length past the cap stops the transfer before its body; one without a length is
    // stopped as soon as the bytes received pass it.
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, cap, &tooLarge] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            tooLarge = true;
            raw->abort();
        }
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, cap, &tooLarge](qint64 received, qint64) {
        if (received > cap && !tooLarge) {
            tooLarge = true;
            raw->abort();
        }
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [raw, &timedOut] {
        timedOut = true;
        raw->abort();
    });
    // The limit spans the whole exchange, headers and body, and is not restarted by progress.
    timer.start(limit);
    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();
    timer.stop();

    // Both flags come before answerBroken(), since abort() itself leaves a cancellation error on
    // the reply that would hide the real cause.
    if (tooLarge)
        throw PublicAnswerTooLarge();
    if (timedOut)
        throw ApiTimeoutException(u"the public service did not answer in time"_s);
    if (answerBroken(raw))
        throw ApiNetworkException(raw->error(), raw->errorString());
    PublicAnswer answer;
    answer.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // One extra byte reveals an overrun: with a cap of 100, reading 101 bytes means refusal.
    answer.body = raw->read(cap + 1);
    if (answer.body.size() > cap)
        throw PublicAnswerTooLarge();
    co_return answer;
}
