#include "core/http_exchange.h"

#include "core/api_exception.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <qcoronetworkreply.h>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcHttp, "orvantis.api", QtWarningMsg)

namespace {
/**
 * A request body that can be read once only. Qt sends a request again on its own when the
 * connection closes before the answer; it cannot do so without rewinding the body, so a body
 * that cannot be rewound keeps every request to one sending (the reply fails instead).
 */
class OneShotBody final : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override { return m_bytes.size() - m_position + QIODevice::bytesAvailable(); }
    [[nodiscard]] bool atEnd() const override { return m_position >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_bytes.size()) - m_position);
        if (count <= 0)
            return m_position >= m_bytes.size() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        if (reply)
            reply->deleteLater();
    }
};
}

bool answerBroken(const QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return true;
    // Beside a status below 400, an error broke the answer: the connection's (refused, reset, closed mid-answer, a
    // request that would have had to be sent again) or the protocol's (a body that did not come whole): whatever part
    // of a successful answer came is not trusted.
    return reply->error() != QNetworkReply::NoError && status.toInt() < 400;
}

QCoro::Task<HttpAnswer> performExchange(QNetworkAccessManager* network, HttpExchange exchange)
{
    // A redirect is an answer like any other: following it would carry the request (and its
    // token) to wherever the answer points.
    exchange.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    exchange.request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    exchange.request.setHeader(QNetworkRequest::ContentLengthHeader, exchange.body.size());
    auto* body = new OneShotBody(std::move(exchange.body), nullptr);
    QNetworkReply* raw = network->sendCustomRequest(exchange.request, exchange.verb, body);
    body->setParent(raw);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(raw);
    if (exchange.uploadProgress)
        QObject::connect(raw, &QNetworkReply::uploadProgress, raw, exchange.uploadProgress);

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
    if (answerBroken(raw)) {
        qCDebug(lcHttp) << exchange.verb << path << "failed:" << raw->error();
        throw ApiNetworkException(raw->error(), raw->errorString());
    }
    HttpAnswer answer;
    answer.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lcHttp) << exchange.verb << path << answer.status;
    if (answer.status < 400 || exchange.readBodyOnFailure)
        answer.body = raw->readAll();
    co_return answer;
}
