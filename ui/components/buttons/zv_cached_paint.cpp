#include "zv_cached_paint.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <list>

namespace {

// Textures no item shows any more are kept this many per window, for the rows a scroll brings back.
constexpr int kSpareTextures = 48;

/** One window's textures by look and size, with how many nodes show each. */
struct ZvPaintCache {
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
    };
    QHash<QByteArray, Entry> entries;
    std::list<QByteArray> spare; // unused keys, oldest first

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
        if (found->users++ == 0)
            spare.remove(key);
        return found->texture;
    }
    void add(const QByteArray& key, QSGTexture* texture) { entries.insert(key, Entry { texture, 1 }); }
    void release(const QByteArray& key)
    {
        const auto found = entries.find(key);
        if (found == entries.end() || --found->users > 0)
            return;
        spare.push_back(key);
        while (spare.size() > size_t(kSpareTextures)) {
            const QByteArray oldest = spare.front();
            spare.pop_front();
            delete entries.take(oldest).texture;
        }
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

/** The node of one item: the shared texture's image node, and the key it holds a use of. */
class ZvCachedPaintNode : public QSGNode {
public:
    explicit ZvCachedPaintNode(QQuickWindow* window)
        : m_window(window)
    {
    }
    ~ZvCachedPaintNode() override { drop(); }

    void show(const QByteArray& key, QSGTexture* texture, const QRectF& rect, QSGTexture::Filtering filtering)
    {
        if (!m_image) {
            m_image = m_window->createImageNode();
            m_image->setOwnsTexture(false);
            appendChildNode(m_image);
        }
        m_image->setFiltering(filtering);
        if (key != m_key) {
            drop();
            m_key = key;
        }
        m_image->setTexture(texture);
        m_image->setRect(rect);
    }
    [[nodiscard]] const QByteArray& key() const { return m_key; }
    void setRect(const QRectF& rect)
    {
        if (m_image && m_image->rect() != rect)
            m_image->setRect(rect);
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
    QSGImageNode* m_image = nullptr;
    QByteArray m_key;
};

} // namespace

ZvCachedPaintItem::ZvCachedPaintItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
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
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    if (!win || look.isEmpty() || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    QByteArray key = look;
    key += '@';
    key += QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + '/' + QByteArray::number(dpr);

    auto* node = static_cast<ZvCachedPaintNode*>(old);
    if (!node)
        node = new ZvCachedPaintNode(win);
    const QSGTexture::Filtering filtering = cachedFiltering();
    const QRectF rect(
        0, 0, filtering == QSGTexture::Nearest ? pixels.width() / dpr : width(), filtering == QSGTexture::Nearest ? pixels.height() / dpr : height());
    if (node->key() == key) {
        node->setRect(rect); // the same look at the same size in pixels: the texture shown stays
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
            paintCached(painter, QSizeF(pixels) / dpr, dpr);
        }
        texture = win->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
        QMutexLocker lock(&zvPaintCachesLock());
        cache->add(key, texture);
    }
    node->show(key, texture, rect, filtering);
    return node;
}

#include "moc_zv_cached_paint.cpp"
