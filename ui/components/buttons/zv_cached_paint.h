#pragma once

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QQuickItem>
#include <QSGTexture>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPainter;

/**
 * An item drawn once into an image by QPainter and shown as a scene-graph texture that every item of
 * the same look and size shares, per window: a hundred rows with the same shadow hold one texture, not
 * a hundred images and their copies. Subclasses describe what they draw in cacheKey() (everything that
 * changes the pixels besides the size) and draw it in paintCached(); call update() when it changes.
 * A soft look without edges (a glow, a gradient filling a square box) can be drawn at a fraction of
 * the pixels and stretched (resolution); a look that repeats (cachedTile()) is drawn once and laid as tiles;
 * a look whose middle does not change along it (a shadow, cachedNinePatch()) is drawn once at a small size
 * and its middle stretched, so that every size shares it.
 */
class ZvCachedPaintItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    /**
     * The texture's pixels per item pixel, in (0, 1]: 0.25 draws a sixteenth of the pixels and stretches
     * them with linear filtering, for looks whose colour changes gently everywhere (no edge, no fine detail).
     */
    Q_PROPERTY(qreal resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)

public:
    /** Textures no item shows any more are kept this many per window, for the rows a scroll brings back. */
    static constexpr int spareTextures = 48;
    /**
     * And while they hold no more than this many bytes together: the small looks that rows repeat are kept, a screen's
     * large decorations (the splash's rings, 1 MB) go with it.
     */
    static constexpr qsizetype spareBytes = 512 * 1024;

    explicit ZvCachedPaintItem(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal resolution() const { return m_resolution; }
    void setResolution(qreal resolution);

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
    /**
     * A look that repeats with this period (in item units, from the item's top left corner) is drawn
     * once at this size and laid as tiles over the item, cut at its right and bottom edges; empty (the
     * default): drawn at the item's size.
     */
    [[nodiscard]] virtual QSizeF cachedTile() const { return {}; }
    /** A look drawn at `tile` (item units) whose edges, `fixed` wide, are shown as drawn and whose middle is stretched. */
    struct NinePatch {
        QSizeF tile;
        QMarginsF fixed;
    };
    /**
     * For a look that does not change along its middle row and column: what to draw at the item's size and this pixel
     * ratio, or none (the default) to draw the whole item. The key then says nothing of the item's size. Its pieces are
     * sampled nearest, whatever cachedFiltering() says.
     */
    [[nodiscard]] virtual std::optional<NinePatch> cachedNinePatch(qreal devicePixelRatio) const
    {
        Q_UNUSED(devicePixelRatio)
        return std::nullopt;
    }
    /** Appends a figure or a colour to a cache key. */
    static void addToKey(QByteArray& key, qreal value);
    static void addToKey(QByteArray& key, const QColor& color);

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

Q_SIGNALS:
    void resolutionChanged();

private:
    qreal m_resolution = 1;
};
