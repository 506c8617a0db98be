#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace VCard {
/** A linear gradient over a box laid out as a CSS linear-gradient of the angle (0 up, 90 right, clockwise). */
[[nodiscard]] QLinearGradient cssLinearGradient(double degrees, const QSizeF& size, const QList<QColor>& colours);
}

/**
 * The card's coloured band: one colour fills it, several make a CSS-like gradient at the angle; with the aurora
 * flag and two lights, two soft discs (Gaussian falloff of sigma 46) are drawn over it, clipped to the box.
 */
class VCardHeroPaint : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colours READ colours WRITE setColours NOTIFY changed)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY changed)
    Q_PROPERTY(bool aurora READ aurora WRITE setAurora NOTIFY changed)
    Q_PROPERTY(QVariantList lights READ lights WRITE setLights NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed)

public:
    explicit VCardHeroPaint(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    /** Paints a box of the size: used by the item and by the tests. */
    void paintBox(QPainter* painter, const QSizeF& size) const;

    [[nodiscard]] QVariantList colours() const { return m_colours; }
    void setColours(const QVariantList& colours);
    [[nodiscard]] qreal angle() const { return m_angle; }
    void setAngle(qreal angle);
    [[nodiscard]] bool aurora() const { return m_aurora; }
    void setAurora(bool aurora);
    [[nodiscard]] QVariantList lights() const { return m_lights; }
    void setLights(const QVariantList& lights);

Q_SIGNALS:
    void changed();

private:
    QVariantList m_colours;
    qreal m_angle = 140;
    bool m_aurora = false;
    QVariantList m_lights;
    qreal m_radius = 0; // the box's corners, for the swatches
};

/** A theme swatch's outline: a 2 px rounded line inset by 1 px (radius 19), dashed 6 px every 10 px when asked. */
class VCardSwatchBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY changed)
    Q_PROPERTY(bool dashed READ dashed WRITE setDashed NOTIFY changed)

public:
    explicit VCardSwatchBorder(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    [[nodiscard]] QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    [[nodiscard]] bool dashed() const { return m_dashed; }
    void setDashed(bool dashed);

Q_SIGNALS:
    void changed();

private:
    QColor m_colour = Qt::transparent;
    bool m_dashed = false;
};

/** The colour picker's fields: the saturation-value square of a hue, or the hue strip. */
class VCardHsvField : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool strip READ strip WRITE setStrip NOTIFY changed)
    Q_PROPERTY(qreal hue READ hue WRITE setHue NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)

public:
    explicit VCardHsvField(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    [[nodiscard]] bool strip() const { return m_strip; }
    void setStrip(bool strip);
    [[nodiscard]] qreal hue() const { return m_hue; }
    void setHue(qreal hue);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

Q_SIGNALS:
    void changed();

private:
    bool m_strip = false;
    qreal m_hue = 0;
    qreal m_radius = 0;
};

class QNetworkReply;

/**
 * A picture scaled to cover its box and clipped to the box's rounded corners, painted with QPainter so the
 * corners are cut on every renderer, the software one included. Remote addresses load through the QML engine's
 * network access; a picture that cannot be fetched or decoded ends in the error status.
 */
class VCardRoundPhoto : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit VCardRoundPhoto(QQuickItem* parent = nullptr);
    ~VCardRoundPhoto() override;
    void paint(QPainter* painter) override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] Status status() const { return m_status; }

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void finish(const QImage& image);
    void setStatus(Status status);
    void dropReply();

    QUrl m_source;
    qreal m_radius = 0;
    Status m_status = Null;
    QImage m_image;
    QNetworkReply* m_reply = nullptr;
};
