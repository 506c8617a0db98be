#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class DemoController;

/**
 * The guided tours' scrim: the whole item dimmed except a rounded hole around the target, a
 * pulsing ring around the hole and a thin white edge. It takes every pointer event outside the
 * hole, so the page underneath receives only what falls inside an interactive step's hole.
 */
class DemoSpotlight : public QQuickPaintedItem {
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

    void paint(QPainter* painter) override;
    [[nodiscard]] bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void holeChanged();
    void interactiveChanged();
    void scrimOpacityChanged();
    void pulseChanged();
    void ringColorChanged();

protected:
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
