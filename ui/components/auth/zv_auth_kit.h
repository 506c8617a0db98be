#pragma once

#include "ui/components/buttons/zv_cached_paint.h"
#include <QColor>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

/** Helpers of the signed-out look for QML: bundled brand assets, the cover rule and the glass dropdown's matching. */
class ZvAuthKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl coverUrl READ coverUrl CONSTANT)
    Q_PROPERTY(QUrl logoUrl READ logoUrl CONSTANT)

public:
    using QObject::QObject;

    /** Where the module's bundled files live. */
    static constexpr QLatin1StringView resourceRoot { "qrc:/Orvantis/Ui/" };

    /** A bundled asset path ("assets/brand/auth_cover.jpg") as a resource URL; a full URL (with a scheme) is kept; empty gives an empty URL. */
    Q_INVOKABLE static QUrl assetUrl(const QString& path);
    /** The bundled cover image and logo of the signed-out screens. */
    [[nodiscard]] static QUrl coverUrl();
    /**
     * A bundled picture (a resource URL under resourceRoot) as the engine's picture reader for bundled assets gives it
     * ("image://orvantis-asset/<path>"): read in the format its suffix names, at the size asked, filling it as a crop
     * does, without the image plug-ins Qt Quick's own reader loads to look at a file. Any other URL is kept.
     */
    Q_INVOKABLE static QUrl pictureUrl(const QUrl& url);
    /** Gives the engine the reader of pictureUrl(): every engine that shows the signed-out screens has it. */
    static void installPictures(QQmlEngine& engine);
    [[nodiscard]] static QUrl logoUrl();

    /**
     * The size the square cover is decoded at for a panel of width × height cropped from it: a square
     * whose side is the panel's longer side rounded up to a multiple of 256 (so a window resized a
     * little decodes it once), at least 256; no size while the panel has none yet (a side of 0), when the cover is not
     * to be decoded at all.
     */
    Q_INVOKABLE static QSize coverDecodeSize(qreal width, qreal height);
    /** The cover panel stands beside the form only on desktop widths and when asked for. */
    Q_INVOKABLE static bool coverShown(qreal width, bool showCover);

    /**
     * The indexes of the dropdown items that pass the search, in their order: with an empty search
     * every item; otherwise those whose label, search text or short label, lower-cased, contains
     * the lower-cased search (plain substring, no trimming).
     */
    [[nodiscard]] static QList<int> matches(const QVariantList& items, const QString& search);
    /** matches() as a list QML views take for a model. */
    Q_INVOKABLE static QVariantList visibleRows(const QVariantList& items, const QString& search);
    /** The index of the first item whose value equals the given one, or -1. */
    Q_INVOKABLE static int indexOfValue(const QVariantList& items, const QVariant& value);
    /** A dropdown item as a map (value, label and, when not empty, shortLabel and searchText). */
    Q_INVOKABLE static QVariantMap item(const QVariant& value, const QString& label, const QString& shortLabel = {}, const QString& searchText = {});
    /** The terms acceptance line as rich text: the plain parts escaped, the link (href "cgv") light indigo, medium weight, underlined. */
    Q_INVOKABLE static QString cgvHtml(const QString& prefix, const QString& link, const QString& suffix);
    /** The menu's width: the given menu width when set (above 0), else the field's width, never below 220. */
    Q_INVOKABLE static qreal menuWidth(qreal fieldWidth, qreal menuWidth);
};

/** The fine dot grid of the signed-out background: dots of radius 1 at every (14 + 28 i, 14 + 28 j) inside the item. */
class ZvDotGrid : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit ZvDotGrid(QQuickItem* parent = nullptr);

    static constexpr qreal step = 28;
    static constexpr qreal offset = 14;
    static constexpr qreal dotRadius = 1;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

    /** The dot centres inside a width × height area (x below the width, y below the height). */
    [[nodiscard]] static QList<QPointF> centres(qreal width, qreal height);

Q_SIGNALS:
    void colorChanged();

public:
    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;
    /** Eight steps of the grid: one tile of 8 × 8 dots, laid over the whole background. */
    [[nodiscard]] QSizeF cachedTile() const override { return { 8 * step, 8 * step }; }

private:
    QColor m_color = QColor::fromRgbF(1, 1, 1, 0.045f);
};
