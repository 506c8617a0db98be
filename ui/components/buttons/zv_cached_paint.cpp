#include "zv_cached_paint.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <list>

namespace {

/** One window's textures by look and size, with how many nodes show each. */
struct ZvPaintCache {
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
    };
    QHash<QByteArray, Entry> entries;
    std::list<QByteArray> spare; // unused keys, oldest first
    qsizetype spareBytes = 0;

    ~ZvPaintCache()
    {
        for (const Entry& entry : std::as_const(entries))
            delete entry.texture;
    }
    QSGTexture* take(const QByteArray& key)
    {
        const auto found = entries.find(key);
        if (found == entries.end())
            return nullptr;
        if (found->users++ == 0) {
            spare.remove(key);
            spareBytes -= bytes(found->texture);
        }
        return found->texture;
    }
    void add(const QByteArray& key, QSGTexture* texture) { entries.insert(key, Entry { texture, 1 }); }
    void release(const QByteArray& key)
    {
        const auto found = entries.find(key);
        if (found == entries.end() || --found->users > 0)
            return;
        spare.push_back(key);
        spareBytes += bytes(found->texture);
        while (spare.size() > size_t(ZvCachedPaintItem::spareTextures) || spareBytes > ZvCachedPaintItem::spareBytes) {
            const QByteArray oldest = spare.front();
            spare.pop_front();
            QSGTexture* texture = entries.take(oldest).texture;
            spareBytes -= bytes(texture);
            delete texture;
        }
    }
    static qsizetype bytes(const QSGTexture* texture)
    {
        const QSize size = texture ? texture->textureSize() : QSize();
        return qsizetype(size.width()) * size.height() * 4;
    }
};

QMutex& zvPaintCachesLock()
{
    static QMutex lock;
    return lock;
}

QHash<const QQuickWindow*, ZvPaintCache*>& zvPaintCaches()
{
    static QHash<const QQuickWindow*, ZvPaintCache*> caches;
    return caches;
}

// The window's cache, made on first use and dropped with the window's scene graph.
ZvPaintCache* zvPaintCacheOf(QQuickWindow* window)
{
    QMutexLocker lock(&zvPaintCachesLock());
    ZvPaintCache*& cache = zvPaintCaches()[window];
    if (!cache) {
        cache = new ZvPaintCache;
        QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, window,
            [window] {
                QMutexLocker lock(&zvPaintCachesLock());
                delete zvPaintCaches().take(window);
            },
            Qt::DirectConnection);
    }
    return cache;
}

/** Where one image node of an item goes: its rectangle in the item and the part of the texture it shows, in pixels (null: all of it). */
struct ZvTilePlacement {
    QRectF rect;
    QRectF source;
};

/** The nodes of one item: the shared texture's image nodes (one, or one per tile), and the key it holds a use of. */
class ZvCachedPaintNode : public QSGNode {
public:
    explicit ZvCachedPaintNode(QQuickWindow* window)
        : m_window(window)
    {
    }
    ~ZvCachedPaintNode() override { drop(); }

    void show(const QByteArray& key, QSGTexture* texture, const QList<ZvTilePlacement>& placements, QSGTexture::Filtering filtering)
    {
        if (key != m_key) {
            drop();
            m_key = key;
        }
        m_texture = texture;
        m_filtering = filtering;
        place(placements);
    }
    [[nodiscard]] const QByteArray& key() const { return m_key; }
    // Lays the nodes of the texture shown; more or fewer of them when the item's tiles changed.
    void place(const QList<ZvTilePlacement>& placements)
    {
        while (m_images.size() > placements.size()) {
            QSGImageNode* image = m_images.takeLast();
            removeChildNode(image);
            delete image;
        }
        while (m_images.size() < placements.size()) {
            QSGImageNode* image = m_window->createImageNode();
            image->setOwnsTexture(false);
            image->setFiltering(m_filtering);
            image->setTexture(m_texture);
            appendChildNode(image);
            m_images.append(image);
        }
        for (qsizetype i = 0; i < placements.size(); ++i) {
            QSGImageNode* image = m_images.at(i);
            if (image->texture() != m_texture)
                image->setTexture(m_texture);
            if (image->filtering() != m_filtering)
                image->setFiltering(m_filtering);
            if (image->rect() != placements.at(i).rect)
                image->setRect(placements.at(i).rect);
            // A null part: the whole texture (set again: the node may have shown a piece of another one).
            const QRectF source
                = placements.at(i).source.isNull() && m_texture ? QRectF(QPointF(0, 0), QSizeF(m_texture->textureSize())) : placements.at(i).source;
            if (image->sourceRect() != source)
                image->setSourceRect(source);
        }
    }

private:
    void drop()
    {
        if (m_key.isEmpty())
            return;
        QMutexLocker lock(&zvPaintCachesLock());
        if (ZvPaintCache* cache = zvPaintCaches().value(m_window))
            cache->release(m_key);
        m_key.clear();
    }

    QQuickWindow* m_window;
    QList<QSGImageNode*> m_images;
    QSGTexture* m_texture = nullptr;
    QSGTexture::Filtering m_filtering = QSGTexture::Linear;
    QByteArray m_key;
};

} // namespace

ZvCachedPaintItem::ZvCachedPaintItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void ZvCachedPaintItem::setResolution(qreal resolution)
{
    resolution = std::clamp(resolution, 0.01, 1.0);
    if (qFuzzyCompare(m_resolution, resolution))
        return;
    m_resolution = resolution;
    Q_EMIT resolutionChanged();
    update();
}

void ZvCachedPaintItem::addToKey(QByteArray& key, qreal value)
{
    key += QByteArray::number(value, 'g', 6);
    key += ',';
}

void ZvCachedPaintItem::addToKey(QByteArray& key, const QColor& color)
{
    key += QByteArray::number(color.isValid() ? color.rgba() : 0u, 16);
    key += ',';
}

int ZvCachedPaintItem::cachedTextureCount(const QQuickWindow* window)
{
    QMutexLocker lock(&zvPaintCachesLock());
    const ZvPaintCache* cache = zvPaintCaches().value(window);
    return cache ? int(cache->entries.size()) : 0;
}

void ZvCachedPaintItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* ZvCachedPaintItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* win = window();
    const QByteArray look = cacheKey();
    const qreal dpr = win ? win->effectiveDevicePixelRatio() : 1.0;
    // What is drawn: one tile of a repeating look, a look whose middle stretches, or the whole item at its resolution.
    const QSizeF tile = cachedTile();
    const bool tiled = !tile.isEmpty();
    const std::optional<NinePatch> nine = tiled || !win ? std::nullopt : cachedNinePatch(dpr);
    const qreal scale = tiled || nine ? dpr : dpr * m_resolution;
    const QSizeF drawn = tiled ? tile : nine ? nine->tile : size();
    const QSize pixels(qCeil(drawn.width() * scale), qCeil(drawn.height() * scale));
    if (!win || look.isEmpty() || pixels.isEmpty() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    QByteArray key = look;
    key += '@';
    key += QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + '/' + QByteArray::number(scale);
    if (tiled)
        key += "/tile";
    else if (nine)
        key += "/nine";

    // A look stretched from fewer pixels is sampled between them. A nine patch's pieces lie one texture pixel to a device
    // pixel across, and along their stretch the drawing does not change: the nearest pixel is what linear sampling
    // gives too, and the software renderer draws a nearest stretch as a scaled copy, where linear sampling filters
    // every pixel covered (the shadows of a page of cards, drawn again at each frame that changes them).
    QSGTexture::Filtering filtering = cachedFiltering();
    if (nine)
        filtering = QSGTexture::Nearest;
    else if (m_resolution < 1 && !tiled)
        filtering = QSGTexture::Linear;
    QList<ZvTilePlacement> placements;
    if (tiled) {
        // Whole tiles from the top left corner, the last column and row cut to the item.
        for (qreal y = 0; y < height(); y += tile.height()) {
            const qreal h = std::min(tile.height(), height() - y);
            for (qreal x = 0; x < width(); x += tile.width()) {
                const qreal w = std::min(tile.width(), width() - x);
                placements.append({ QRectF(x, y, w, h), QRectF(0, 0, std::min(qreal(pixels.width()), w * dpr), std::min(qreal(pixels.height()), h * dpr)) });
            }
        }
    } else if (nine) {
        // The corners as drawn, the edges stretched along them and the middle both ways.
        const QMarginsF& fixed = nine->fixed;
        const qreal xs[] = { 0, fixed.left(), width() - fixed.right(), width() };
        const qreal ys[] = { 0, fixed.top(), height() - fixed.bottom(), height() };
        const qreal us[] = { 0, fixed.left() * dpr, pixels.width() - fixed.right() * dpr, qreal(pixels.width()) };
        const qreal vs[] = { 0, fixed.top() * dpr, pixels.height() - fixed.bottom() * dpr, qreal(pixels.height()) };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
                const QRectF source(QPointF(us[column], vs[row]), QPointF(us[column + 1], vs[row + 1]));
                if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
                    placements.append({ target, source });
            }
        }
    } else {
        const bool exact = filtering == QSGTexture::Nearest;
        placements.append({ QRectF(0, 0, exact ? pixels.width() / dpr : width(), exact ? pixels.height() / dpr : height()), QRectF() });
    }

    auto* node = static_cast<ZvCachedPaintNode*>(old);
    if (!node)
        node = new ZvCachedPaintNode(win);
    if (node->key() == key) {
        node->place(placements); // the same look at the same size in pixels: the texture shown stays
        return node;
    }
    ZvPaintCache* cache = zvPaintCacheOf(win);
    QSGTexture* texture = nullptr;
    {
        QMutexLocker lock(&zvPaintCachesLock());
        texture = cache->take(key);
    }
    if (!texture) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (!tiled && !nine && m_resolution < 1)
                painter.scale(m_resolution, m_resolution); // one painter unit: one item unit
            paintCached(painter, QSizeF(pixels) / scale, scale);
        }
        texture = win->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
        QMutexLocker lock(&zvPaintCachesLock());
        cache->add(key, texture);
    }
    node->show(key, texture, placements, filtering);
    return node;
}

#include "moc_zv_cached_paint.cpp"
