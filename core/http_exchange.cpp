#include "core/http_exchange.h"

#include "core/api_exception.h"

#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <qcoronetworkreply.h>

#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcHttp, "orvantis.api", QtWarningMsg)

namespace {
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        if (reply)
            reply->deleteLater();
    }
};
}

QCoro::Task<HttpAnswer> performExchange(QNetworkAccessManager* network, HttpExchange exchange)
{
    QNetworkReply* raw = nullptr;
    if (exchange.multipart) {
        raw = network->sendCustomRequest(exchange.request, exchange.verb, exchange.multipart);
        exchange.multipart->setParent(raw);
    } else if (exchange.verb == "POST" || exchange.verb == "PUT") {
        raw = network->sendCustomRequest(exchange.request, exchange.verb, exchange.body);
    } else {
        raw = network->sendCustomRequest(exchange.request, exchange.verb);
    }
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);

    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, raw, [&timedOut, raw] {
        timedOut = true;
        raw->abort();
    });
    if (exchange.scope == LimitScope::UntilHeaders)
        QObject::connect(raw, &QNetworkReply::metaDataChanged, &limit, &QTimer::stop);
    limit.start(exchange.limit);

    if (!raw->isFinished())
        co_await qCoro(raw).waitForFinished();
    limit.stop();

    // The path alone is logged: queries and bodies may carry secrets.
    const QString path = exchange.request.url().path();
    if (timedOut) {
        qCDebug(lcHttp) << exchange.verb << path << "timed out";
        throw ApiTimeoutException(u"the request outlived its time limit"_s);
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are of the connection (refused, reset, closed mid-answer, proxy):
    // whatever part of an answer came is not trusted.
    const bool brokenConnection = raw->error() != QNetworkReply::NoError && raw->error() < QNetworkReply::ContentAccessDenied;
    if (!status.isValid() || brokenConnection) {
        qCDebug(lcHttp) << exchange.verb << path << "failed:" << raw->error();
        throw ApiNetworkException(raw->error(), raw->errorString());
    }
    HttpAnswer answer;
    answer.status = status.toInt();
    qCDebug(lcHttp) << exchange.verb << path << answer.status;
    if (answer.status < 400 || exchange.readBodyOnFailure)
        answer.body = raw->readAll();
    co_return answer;
}
