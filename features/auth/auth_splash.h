#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "ui/components/buttons/zv_cached_paint.h"

class QJSEngine;
class QQmlEngine;

/** One dash of a dashed ring: where it starts on the circle and how far it runs, in radians. */
struct AuthRingArc {
    qreal start = 0;
    qreal span = 0;
    friend bool operator==(const AuthRingArc&, const AuthRingArc&) = default;
};

/**
 * A thin circle outline filling its square, solid or as 6-long dashes with 6-long gaps. Drawn
 * again only when its colour or its dashed flag changes (or its size).
 */
class AuthRing : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool dashed READ dashed WRITE setDashed NOTIFY dashedChanged)

public:
    explicit AuthRing(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool dashed() const { return m_dashed; }
    void setDashed(bool dashed);

    /** The dashes of a ring in a box of the given width: every other one of floor(2πr ÷ 6) segments. */
    [[nodiscard]] static QList<AuthRingArc> dashesFor(qreal width);

Q_SIGNALS:
    void colorChanged();
    void dashedChanged();

public:
    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

private:
    QColor m_color = Qt::white;
    bool m_dashed = false;
};

/** A disc filled with a radial gradient from the colour in its centre to transparent at a fraction of its radius. */
class AuthRadialGlow : public ZvCachedPaintItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY reachChanged)

public:
    explicit AuthRadialGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal reach() const { return m_reach; }
    void setReach(qreal reach);

Q_SIGNALS:
    void colorChanged();
    void reachChanged();

public:
    void paintCached(QPainter& painter, const QSizeF& size, qreal devicePixelRatio) const override;

protected:
    [[nodiscard]] QByteArray cacheKey() const override;

private:
    QColor m_color = Qt::white;
    qreal m_reach = 1.0;
};

/**
 * The splash screen's sizes and motion: sizes follow the window's shorter side; the entry run
 * (0 to 1 over 1600 ms) is cut into the intervals of the logo, the title, the subtitle and the dots.
 */
class AuthSplash : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The logo's side: 14 % of the shorter side, kept between 72 and 104. */
    Q_INVOKABLE static qreal logoSide(qreal shorterSide);
    /** The title's size: 5 % of the shorter side, kept between 25.6 and 36. */
    Q_INVOKABLE static qreal titleSize(qreal shorterSide);
    /** The subtitle's size: 2.2 % of the shorter side, kept between 12 and 14. */
    Q_INVOKABLE static qreal subtitleSize(qreal shorterSide);

    /** The logo's scale at entry value t: 0.3 + 0.7 × elastic-out over the first 55 % (overshoots). */
    Q_INVOKABLE static qreal logoScale(qreal t);
    /** Ease-out of t over [begin, end]: 0 before, 1 after. */
    Q_INVOKABLE static qreal easeOutInterval(qreal t, qreal begin, qreal end);

    /** The elastic-out curve (period 0.4) at t in 0..1. */
    [[nodiscard]] static qreal elasticOut(qreal t);
    /** The ease-out curve (cubic Bézier 0.25, 0.1, 0.25, 1) at t in 0..1. */
    [[nodiscard]] static qreal easeOut(qreal t);
};
