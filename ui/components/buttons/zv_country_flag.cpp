#include "zv_country_flag.h"

#include "build_config.h"
#include "core/web_base.h"
#include "ui/theme/zv_tokens.h"
#include "zv_paint.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Codes are looked up as file names only when made of letters, digits and hyphens.
bool isPlainCode(const QString& code)
{
    for (const QChar c : code) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && c != u'-')
            return false;
    }
    return !code.isEmpty();
}

}

QString ZvCountryFlags::normalize(const QString& code)
{
    const QString c = code.trimmed().toLower();
    return c == "en"_L1 ? u"gb"_s : c;
}

QUrl ZvCountryFlags::source(const QString& code)
{
    const QString c = normalize(code);
    if (c.isEmpty())
        return {};
    // The application carries one flag asset per code of its known set.
    if (isPlainCode(c) && QFile::exists(u":/Orvantis/Ui/flags/"_s + c + ".svg"_L1))
        return QUrl(u"qrc:/Orvantis/Ui/flags/"_s + c + ".svg"_L1);
    // Any other code is one path segment of the web front end's address.
    const QString path = WebBase::url() + "/images/flags/"_L1 + QString::fromLatin1(QUrl::toPercentEncoding(c)) + ".svg"_L1;
    return QUrl(ZvMedia::resolve(path));
}

ZvRoundedImage::ZvRoundedImage(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

ZvRoundedImage::~ZvRoundedImage()
{
    if (m_reply)
        m_reply->abort();
}

void ZvRoundedImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    if (isComponentComplete())
        load();
}

void ZvRoundedImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void ZvRoundedImage::componentComplete()
{
    ZvCachedPaintItem::componentComplete();
    load();
}

void ZvRoundedImage::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void ZvRoundedImage::load()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_bytes.clear();
    m_image = {};
    update();
    if (m_source.isEmpty()) {
        setStatus(Null);
        return;
    }
    const QString scheme = m_source.scheme();
    if (scheme == "qrc"_L1 || scheme == "file"_L1 || m_source.isLocalFile()) {
        QFile file(scheme == "qrc"_L1 ? u':' + m_source.path() : m_source.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            setStatus(Error);
            return;
        }
        decode(file.readAll());
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    if ((scheme != "http"_L1 && scheme != "https"_L1) || !engine || !engine->networkAccessManager()) {
        setStatus(Error);
        return;
    }
    setStatus(Loading);
    m_reply = engine->networkAccessManager()->get(QNetworkRequest(m_source));
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        if (reply->error() != QNetworkReply::NoError) {
            setStatus(Error);
            return;
        }
        decode(reply->readAll());
    });
}

void ZvRoundedImage::decode(const QByteArray& bytes)
{
    m_bytes = bytes;
    QBuffer buffer(&m_bytes);
    buffer.open(QIODevice::ReadOnly);
    // Decoded at the box's pixel size (scaled to cover), so vector images stay sharp.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_image = ZvPaint::readPicture(buffer, m_source.path(), [&](const QSize& natural) -> QSize {
        if (width() <= 0 || height() <= 0)
            return {};
        const qreal scale = std::max(width() / natural.width(), height() / natural.height()) * dpr;
        return QSize(std::max(1, int(std::ceil(natural.width() * scale))), std::max(1, int(std::ceil(natural.height() * scale))));
    });
    setStatus(m_image.isNull() ? Error : Ready);
    update();
}

void ZvRoundedImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ZvCachedPaintItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size() && !m_bytes.isEmpty())
        decode(QByteArray(m_bytes));
}

QByteArray ZvRoundedImage::cacheKey() const
{
    if (m_image.isNull())
        return {};
    // The pixels follow from the source's bytes, the radius and the size (added by the cache).
    QByteArray key = "rounded-image:";
    addToKey(key, m_radius);
    key += m_source.toEncoded();
    return key;
}

void ZvRoundedImage::paintCached(QPainter& p, const QSizeF& boxSize, qreal) const
{
    QPainter* painter = &p;
    if (m_image.isNull() || boxSize.isEmpty())
        return;
    const QRectF box(QPointF(0, 0), boxSize);
    const QSizeF size = m_image.size();
    const qreal scale = std::max(box.width() / size.width(), box.height() / size.height());
    const QSizeF drawn = size * scale;
    const QRectF target(box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(ZvPaint::roundedRect(box, m_radius));
    painter->drawImage(target, m_image);
}

#include "moc_zv_country_flag.cpp"
