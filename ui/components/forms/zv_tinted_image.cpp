/*
 * Draws an image as a one-colour silhouette: the source is read at the wanted pixel size, then its
 * colours are replaced while its transparency stays. Changing the source also tests whether it can
 * be read, and that result decides whether cacheKey() gives a key.
 */
#include "zv_tinted_image.h"

#include <QImageReader>
#include <QPainter>

namespace {

QString localPath(const QUrl& url)
{
    // QImageReader takes resource paths, not qrc URLs: "qrc:/a.svg" becomes ":/a.svg".
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}

} // namespace

ZvTintedImage::ZvTintedImage(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void ZvTintedImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    const bool ready = !source.isEmpty() && QImageReader(localPath(source)).canRead();
    Q_EMIT sourceChanged();
    if (ready != m_ready) {
        m_ready = ready;
        Q_EMIT readyChanged();
    }
    update();
}

void ZvTintedImage::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

QImage ZvTintedImage::render(const QUrl& source, const QSize& size, const QColor& color)
{
    if (source.isEmpty() || size.isEmpty())
        return {};
    QImageReader reader(localPath(source));
    // Has to precede read(). The image is stretched to exactly this size, whatever its
    // proportions.
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // SourceIn keeps the fill only as far as the image's alpha: a half-transparent pixel becomes
    // half-transparent colour, and a fully opaque image a plain rectangle.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

QByteArray ZvTintedImage::cacheKey() const
{
    if (!m_ready)
        return {};
    QByteArray key = "tinted-image:";
    addToKey(key, m_color);
    key += m_source.toEncoded();
    return key;
}

void ZvTintedImage::paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const
{
    // Rendered in device pixels and drawn back into the logical rectangle: 16 by 16 at ratio 2 is
    // read as 32 by 32.
    const QImage image = render(m_source, (size * devicePixelRatio).toSize(), m_color);
    if (image.isNull())
        return;
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
}

#include "moc_zv_tinted_image.cpp"
