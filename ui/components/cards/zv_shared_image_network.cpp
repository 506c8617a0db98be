/*
 * Serves http and https GET requests so that one address is fetched once for everyone who asks
 * while it is under way or kept. Each caller gets its own reply object, filled from memory. A
 * request is answered from the kept answers, joins the waiting list of a running fetch, or starts
 * a fetch; when that ends, the waiting list is emptied, its replies are answered and a successful
 * answer is kept. An address is thus in the waiting list or among the kept answers, not in both.
 */
#include "zv_shared_image_network.h"

#include <QNetworkReply>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {
// What the kept answers may hold at most: pictures of a few pages.
constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;
}

/** An answer given from what the shared network fetched: its bytes, content type and status, or its failure. */
class ZvSharedImageReply final : public QNetworkReply {
    Q_OBJECT

public:
    // The device has to be open before the caller reads from it. It is unbuffered because the
    // bytes already lie in memory.
    ZvSharedImageReply(const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // The bytes and headers are in place before any signal goes out, so a slot on metaDataChanged
    // can read them. A status of 0 means the fetch had none, and the attribute stays unset.
    void answer(const QByteArray& bytes, const QByteArray& contentType, int status)
    {
        if (isFinished())
            return;
        m_bytes = bytes;
        if (!contentType.isEmpty())
            setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(contentType));
        setHeader(QNetworkRequest::ContentLengthHeader, m_bytes.size());
        if (status > 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        // Delivered from the event loop, as a network answer is: the caller connects after it gets the reply.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT metaDataChanged();
            Q_EMIT downloadProgress(m_bytes.size(), m_bytes.size());
            if (!m_bytes.isEmpty())
                Q_EMIT readyRead();
            finish();
        });
    }

    void fail(QNetworkReply::NetworkError code, const QString& message)
    {
        // The caller may have aborted its reply while the fetch was still running; a finished
        // reply must not report a second result.
        if (isFinished())
            return;
        QTimer::singleShot(0, this, [this, code, message] {
            setError(code, message);
            Q_EMIT errorOccurred(code);
            finish();
        });
    }

    // Ends this reply alone. The fetch behind it goes on, for the other replies waiting and for
    // the kept answers.
    void abort() override
    {
        if (isFinished())
            return;
        setError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
        Q_EMIT errorOccurred(QNetworkReply::OperationCanceledError);
        finish();
    }

    // The base class adds what QIODevice itself holds buffered, which m_read does not count.
    [[nodiscard]] qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - m_read);
        // For a sequential device 0 means nothing to read yet and -1 the end, so -1 has to wait
        // until the reply is finished.
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    void finish()
    {
        // Keeps finished() to one emission when an abort comes between the queuing of a delivery
        // and its run.
        if (isFinished())
            return;
        setFinished(true);
        Q_EMIT finished();
    }

    QByteArray m_bytes;
    qint64 m_read = 0;
};

ZvSharedImageNetwork::ZvSharedImageNetwork(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

ZvSharedImageNetwork::~ZvSharedImageNetwork() = default;

void ZvSharedImageNetwork::install(QQmlEngine& engine)
{
    // The engine does not take ownership of the factory, so it is static to outlive the engine.
    static ZvSharedImageNetworkFactory factory;
    engine.setNetworkAccessManagerFactory(&factory);
}

// The address alone is the key. Requests that join a fetch or get a kept answer do not have their
// own headers sent; those of the request that started the fetch count.
QNetworkReply* ZvSharedImageNetwork::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    const QString scheme = url.scheme().toLower();
    if (op != GetOperation || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);

    auto* shared = new ZvSharedImageReply(request, this);
    if (const auto kept = m_kept.constFind(url); kept != m_kept.cend()) {
        shared->answer(kept->bytes, kept->contentType, kept->status);
        return shared;
    }
    auto waiting = m_waiting.find(url);
    if (waiting != m_waiting.end()) {
        // Held through a QPointer, as the caller owns the reply and may delete it before the fetch
        // ends.
        waiting->append(shared);
        return shared;
    }
    m_waiting.insert(url, { shared });
    QNetworkReply* fetch = QNetworkAccessManager::createRequest(op, request, outgoingData);
    connect(fetch, &QNetworkReply::finished, this, [this, url, fetch] { finished(url, fetch); });
    return shared;
}

// Runs inside a signal of the fetch's reply, hence deleteLater. Taking the list out first closes
// the address for joining; the answers below are only queued, so no caller's slot runs during the
// loops.
void ZvSharedImageNetwork::finished(const QUrl& url, QNetworkReply* reply)
{
    reply->deleteLater();
    const QList<QPointer<ZvSharedImageReply>> waiting = m_waiting.take(url);
    // After a failure the address is neither waiting nor kept, so the next request for it fetches
    // again.
    if (reply->error() != QNetworkReply::NoError) {
        for (const QPointer<ZvSharedImageReply>& shared : waiting) {
            if (shared)
                shared->fail(reply->error(), reply->errorString());
        }
        return;
    }
    Answer answer { reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString().toLatin1(),
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() };
    for (const QPointer<ZvSharedImageReply>& shared : waiting) {
        if (shared)
            shared->answer(answer.bytes, answer.contentType, answer.status);
    }
    keep(url, std::move(answer));
}

// An address is fetched only when it is not kept, so each has one entry in m_keptOrder, and
// m_keptBytes stays the sum of the kept sizes.
void ZvSharedImageNetwork::keep(const QUrl& url, Answer answer)
{
    // One picture above a quarter of the limit (4 MiB) would push out too many others.
    if (answer.bytes.size() > kKeptBytes / 4)
        return;
    m_keptBytes += answer.bytes.size();
    m_kept.insert(url, std::move(answer));
    m_keptOrder.append(url);
    // Drops by age of arrival; being used again does not renew an entry. Five answers of 4 MiB
    // make 20 MiB, so the first goes and 16 MiB remain. Replies already given keep their bytes,
    // which QByteArray shares by reference count.
    while (m_keptBytes > kKeptBytes && !m_keptOrder.isEmpty()) {
        const QUrl oldest = m_keptOrder.takeFirst();
        m_keptBytes -= m_kept.take(oldest).bytes.size();
    }
}

#include "moc_zv_shared_image_network.cpp"
#include "zv_shared_image_network.moc"
