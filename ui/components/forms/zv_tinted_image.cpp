#include "zv_tinted_image.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

namespace {

QString localPath(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}

} // namespace

ZvTintedImage::ZvTintedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

void ZvTintedImage::paint(QPainter* painter)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (boundingRect().size() * dpr).toSize();
    const QImage image = render(m_source, pixels, m_color);
    if (image.isNull())
        return;
    painter->drawImage(boundingRect(), image);
}

#include "moc_zv_tinted_image.cpp"
