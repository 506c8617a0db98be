#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "ui/components/buttons/zv_cached_paint.h"

/**
 * An image (SVG or raster, from a qrc or file URL) drawn at the item's size with every painted pixel
 * in one colour; items of the same image, colour and size share one texture.
 */
class ZvTintedImage : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** Whether the source could be read. */
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit ZvTintedImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool isReady() const { return m_ready; }

    /** The source read at the size and painted in the colour; a null image when it cannot be read. */
    [[nodiscard]] static QImage render(const QUrl& source, const QSize& size, const QColor& color);

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void readyChanged();

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

private:
    QUrl m_source;
    QColor m_color = Qt::black;
    bool m_ready = false;
};
