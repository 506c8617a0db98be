#pragma once

#include <QByteArray>
#include <QColor>
#include <QQuickItem>
#include <QSGTexture>
#include <QtQml/qqmlregistration.h>

class QPainter;

/**
 * An item drawn once into an image by QPainter and shown as a scene-graph texture that every item of
 * the same look and size shares, per window: a hundred rows with the same shadow hold one texture, not
 * a hundred images and their copies. Subclasses describe what they draw in cacheKey() (everything that
 * changes the pixels besides the size) and draw it in paintCached(); call update() when it changes.
 */
class ZvCachedPaintItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ZvCachedPaintItem(QQuickItem* parent = nullptr);

    /** How many textures the window's cache holds (used and kept for reuse): for tests. */
    [[nodiscard]] static int cachedTextureCount(const QQuickWindow* window);
    /**
     * Draws the look into a transparent image of the given size (the painter's unit is one item unit,
     * antialiasing on); public so that a test can draw it without a window.
     */
    virtual void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const = 0;

protected:
    /** Everything but the size that changes what paintCached() draws; empty draws nothing. */
    [[nodiscard]] virtual QByteArray cacheKey() const = 0;
    /**
     * Linear by default; Nearest shows the texture pixel for pixel at its own size (the item's size
     * rounded up to whole pixels), so that text stays sharp at a fractional position.
     */
    [[nodiscard]] virtual QSGTexture::Filtering cachedFiltering() const { return QSGTexture::Linear; }
    /** Appends a figure or a colour to a cache key. */
    static void addToKey(QByteArray& key, qreal value);
    static void addToKey(QByteArray& key, const QColor& color);

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};
