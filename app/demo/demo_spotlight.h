#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class DemoController;

/**
 * The guided tours' scrim: the whole item dimmed except a rounded hole around the target. It takes
 * every pointer event outside the hole, so the page underneath receives only what falls inside an
 * interactive step's hole. The scrim is four bands around the hole and its four corners (one small
 * corner image, mirrored); the pulsing ring and the white edge around the hole are drawn by the
 * overlay from ringRect, ringRadius and ringOpacity.
 */
class DemoSpotlight : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /** The hole, in this item's coordinates; an empty rectangle: none (everything dimmed). */
    Q_PROPERTY(QRectF hole READ hole WRITE setHole NOTIFY holeChanged)
    /** Whether pointer input inside the hole reaches the page. */
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(qreal scrimOpacity READ scrimOpacity WRITE setScrimOpacity NOTIFY scrimOpacityChanged)
    /** The ring's pulse, 0 to 1. */
    Q_PROPERTY(qreal pulse READ pulse WRITE setPulse NOTIFY pulseChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorChanged)
    /** The ring's outer edge at the current pulse (2 px wide), its corner radius and opacity. */
    Q_PROPERTY(QRectF ringRect READ ringRect NOTIFY ringChanged)
    Q_PROPERTY(qreal ringRadius READ ringRadius NOTIFY ringChanged)
    Q_PROPERTY(qreal ringOpacity READ ringOpacity NOTIFY ringChanged)

public:
    static constexpr qreal radius = 14;

    explicit DemoSpotlight(QQuickItem* parent = nullptr);

    [[nodiscard]] QRectF hole() const { return m_hole; }
    void setHole(const QRectF& hole);
    [[nodiscard]] bool interactive() const { return m_interactive; }
    void setInteractive(bool interactive);
    [[nodiscard]] qreal scrimOpacity() const { return m_scrimOpacity; }
    void setScrimOpacity(qreal opacity);
    [[nodiscard]] qreal pulse() const { return m_pulse; }
    void setPulse(qreal pulse);
    [[nodiscard]] QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color);

    [[nodiscard]] QRectF ringRect() const;
    [[nodiscard]] qreal ringRadius() const;
    [[nodiscard]] qreal ringOpacity() const;
    /** The hole's corner radii: the radius, at most half of each side. */
    [[nodiscard]] QSizeF holeCorner() const;
    [[nodiscard]] bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void holeChanged();
    void interactiveChanged();
    void scrimOpacityChanged();
    void pulseChanged();
    void ringColorChanged();
    void ringChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    QRectF m_hole;
    bool m_interactive = false;
    qreal m_scrimOpacity = 0.55;
    qreal m_pulse = 0;
    QColor m_ringColor { 0x81, 0x8C, 0xF8 };
};

/**
 * The keys of a running tour, seen before any item of the application gets them: Escape stops the
 * tour (also from a text field), the right and left arrows go to the next and previous step unless
 * a text field has the focus. Other keys, repeats and releases pass through.
 */
class DemoTourKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DemoController* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit DemoTourKeys(QObject* parent = nullptr);
    ~DemoTourKeys() override;

    [[nodiscard]] DemoController* controller() const { return m_controller; }
    void setController(DemoController* controller);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void controllerChanged();

private:
    QPointer<DemoController> m_controller;
};
