#include "zv_auth_kit.h"

#include "ui/components/buttons/zv_paint.h"

#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A missing key, a null value or an item that is not a map gives an empty text, so a search finds
// nothing there.
QString field(const QVariant& item, const QString& name)
{
    const QVariant value = item.toMap().value(name);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

bool isNone(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Values arrive from QML as numbers, texts or objects; an integer 3 and a double 3.0 are equal, the text "3" is not.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // Settled before the types are compared, so null and undefined from QML count as equal and
    // neither equals 0 or false.
    if (isNone(a) || isNone(b))
        return isNone(a) && isNone(b);
    if (isNumber(a) || isNumber(b))
        return isNumber(a) && isNumber(b) && a.toDouble() == b.toDouble();
    return a.metaType() == b.metaType() && a == b;
}

}

namespace {

// Both the host of the rewritten URLs and the name the provider is registered under; the two must
// agree for the engine to find it.
constexpr QLatin1StringView pictureProvider { "orvantis-asset" };

// Reads a bundled picture by its path under the resource root, at the requested size filled as a crop (the whole size
// covered, the picture's shape kept), in the format its suffix names: only that format's plug-in is loaded.
class ZvAssetPictures final : public QQuickImageProvider {
public:
    // Forced asynchronous loading runs requestImage() outside the GUI thread, so it must not touch
    // items or other GUI state.
    ZvAssetPictures()
        : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
    {
    }
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QFile file(QQmlFile::urlToLocalFileOrQrc(QUrl(ZvAuthKit::resourceRoot + id)));
        QImage image;
        if (file.open(QIODevice::ReadOnly)) {
            image = ZvPaint::readPicture(file, id, [&](const QSize& natural) -> QSize {
                const qreal across = requestedSize.width() > 0 ? qreal(requestedSize.width()) / natural.width() : 0;
                const qreal down = requestedSize.height() > 0 ? qreal(requestedSize.height()) / natural.height() : 0;
                // The larger ratio covers both sides: a 1000 × 500 picture asked at 200 × 200 has
                // ratios 0.2 and 0.4 and is read at 400 × 200. A side not asked for counts as 0
                // and leaves the choice to the other.
                const qreal factor = std::max(across, down);
                // Never larger than the picture: the scene graph stretches it as it would the picture itself.
                if (factor <= 0 || factor >= 1)
                    return {};
                return QSize(std::max(1, qRound(natural.width() * factor)), std::max(1, qRound(natural.height() * factor)));
            });
        }
        if (size)
            *size = image.size();
        // Still null when the file could not be opened, which Qt Quick takes as a failed load.
        return image;
    }
};

}

QUrl ZvAuthKit::coverUrl()
{
    return pictureUrl(assetUrl(u"assets/brand/auth_cover.jpg"_s));
}

QUrl ZvAuthKit::pictureUrl(const QUrl& url)
{
    const QString text = url.toString();
    // An already rewritten URL does not start with the root either, so a second pass leaves it
    // unchanged.
    if (!text.startsWith(resourceRoot))
        return url;
    return QUrl(u"image://"_s + pictureProvider + u'/' + QStringView(text).mid(resourceRoot.size()));
}

void ZvAuthKit::installPictures(QQmlEngine& engine)
{
    // The engine takes ownership of the provider; the check lets a repeated call keep the one
    // already registered.
    if (!engine.imageProvider(pictureProvider))
        engine.addImageProvider(pictureProvider, new ZvAssetPictures);
}

QUrl ZvAuthKit::logoUrl()
{
    return assetUrl(u"assets/brand/logo_sm.png"_s);
}

QUrl ZvAuthKit::assetUrl(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QUrl url(path);
    if (url.isValid() && !url.scheme().isEmpty())
        return url;
    QString relative = path;
    // The root ends in a slash, so leading ones are dropped: "/assets/x.png" and "assets/x.png"
    // give the same URL.
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return QUrl(resourceRoot + relative);
}

QSize ZvAuthKit::coverDecodeSize(qreal width, qreal height)
{
    // Written as a negation so that NaN, for which both comparisons are false, also gives no size.
    if (!(width > 0 && height > 0))
        return {};
    constexpr int step = 256;
    const qreal longer = std::max({ width, height, qreal(1) });
    // A 900 × 1100 panel gives 1100 / 256 ≈ 4.3, rounded up to 5 steps: 1280 × 1280.
    const int side = std::max(step, int(std::ceil(longer / step)) * step);
    return { side, side };
}

bool ZvAuthKit::coverShown(qreal width, bool showCover)
{
    return showCover && width >= 1024;
}

QList<int> ZvAuthKit::matches(const QVariantList& items, const QString& search)
{
    // The indexes point into items, not into the filtered list, so a view has to look its row up
    // through them.
    QList<int> result;
    const QString needle = search.toLower();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QVariant& item = items.at(i);
        if (needle.isEmpty() || field(item, u"label"_s).toLower().contains(needle) || field(item, u"searchText"_s).toLower().contains(needle)
            || field(item, u"shortLabel"_s).toLower().contains(needle))
            result.append(int(i));
    }
    return result;
}

QVariantList ZvAuthKit::visibleRows(const QVariantList& items, const QString& search)
{
    QVariantList rows;
    for (int index : matches(items, search))
        rows.append(index);
    return rows;
}

int ZvAuthKit::indexOfValue(const QVariantList& items, const QVariant& value)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (sameValue(items.at(i).toMap().value(u"value"_s), value))
            return int(i);
    }
    return -1;
}

QVariantMap ZvAuthKit::item(const QVariant& value, const QString& label, const QString& shortLabel, const QString& searchText)
{
    QVariantMap map { { u"value"_s, value }, { u"label"_s, label } };
    // Leaving the key out does not change the search, as field() reads a missing key as an empty
    // text.
    if (!shortLabel.isEmpty())
        map.insert(u"shortLabel"_s, shortLabel);
    if (!searchText.isEmpty())
        map.insert(u"searchText"_s, searchText);
    return map;
}

QString ZvAuthKit::cgvHtml(const QString& prefix, const QString& link, const QString& suffix)
{
    // Only the three texts are escaped; otherwise a "<" or "&" in them would be read as markup.
    auto part = [](const QString& text) { return text.toHtmlEscaped(); };
    return u"<span>"_s + part(prefix) + u"</span><a href=\"cgv\" style=\"color:#A5B4FC; font-weight:500; text-decoration:underline;\">"_s + part(link)
        + u"</a><span>"_s + part(suffix) + u"</span>"_s;
}

qreal ZvAuthKit::menuWidth(qreal fieldWidth, qreal menuWidth)
{
    return std::max<qreal>(220, menuWidth > 0 ? menuWidth : fieldWidth);
}

ZvDotGrid::ZvDotGrid(QQuickItem* parent)
    : ZvCachedPaintItem(parent)
{
}

void ZvDotGrid::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

QList<QPointF> ZvDotGrid::centres(qreal width, qreal height)
{
    QList<QPointF> points;
    // The bounds are exclusive: 56 × 56 holds centres at 14 and 42 each way, four dots. In the
    // 224-wide cached tile the last centre is 210 and the next tile's first is 238, again 28
    // apart, so the repeated tiles show no seam.
    for (qreal y = offset; y < height; y += step) {
        for (qreal x = offset; x < width; x += step)
            points.append({ x, y });
    }
    return points;
}

QByteArray ZvDotGrid::cacheKey() const
{
    if (!m_color.isValid() || m_color.alpha() == 0)
        return {};
    QByteArray key = "dot-grid:";
    // The colour is the only input that varies the tile, as spacing and radius are constants; a
    // new property that changes the drawing must join the key.
    addToKey(key, m_color);
    return key;
}

void ZvDotGrid::paintCached(QPainter& painter, const QSizeF& size, qreal) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    for (const QPointF& centre : centres(size.width(), size.height()))
        painter.drawEllipse(centre, dotRadius, dotRadius);
}

#include "moc_zv_auth_kit.cpp"
