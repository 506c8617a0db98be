#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "zv_cached_paint.h"

class QNetworkReply;

/** Where the small country flag of a code comes from: the application's flag assets, else the web front end. */
class ZvCountryFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Trimmed and lower-cased; "en" becomes "gb". */
    Q_INVOKABLE static QString normalize(const QString& code);
    /**
     * The image of a code: the application's flag asset when it carries one for the code,
     * else the web front end's /images/flags/<code>.svg resolved as a media path; empty for a
     * blank code.
     */
    Q_INVOKABLE static QUrl source(const QString& code);
};

/**
 * An image scaled to cover its box, cropped and clipped to rounded corners; paints on every renderer.
 * Boxes of the same source, radius and size share one texture.
 */
class ZvRoundedImage : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit ZvRoundedImage(QQuickItem* parent = nullptr);
    ~ZvRoundedImage() override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] Status status() const { return m_status; }

    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void statusChanged();

protected:
    [[nodiscard]] QByteArray cacheKey() const override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void load();
    void decode(const QByteArray& bytes);
    void setStatus(Status status);

    QUrl m_source;
    QByteArray m_bytes;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
    qreal m_radius = 0;
    Status m_status = Null;
};
