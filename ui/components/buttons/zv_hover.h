#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZvHoverAttached;

/**
 * The kit's one way of reacting to the mouse: tracks whether the pointer is over the region and
 * whether it is pressed there, and emits tapped() on a tap. The content binds to hovered and
 * pressed to draw its own looks; a region that nothing listens to for taps lets presses through. Every live region is registered so that ZvHover.releaseAll()
 * (QML) or ZvHover::releaseAll() (C++) clears all hover and pressed looks at once.
 */
class ZvHover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ZvHoverAttached)
    /** When false the content is drawn as not hovered and taps are ignored (the pointer is still followed). */
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    /** A Qt.CursorShape, or -1: the pointing hand when tappable, else the cursor of what lies below. */
    Q_PROPERTY(int cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged)
    /** The hover flag the content draws: false while not active. */
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    /** Whether the pointer is over the region, whatever the active flag says: the look of a region that hovers without taps. */
    Q_PROPERTY(bool pointerOver READ pointerOver NOTIFY hoverChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    /** The last press is the second of a double-click (the platform's own double-click). */
    Q_PROPERTY(bool doublePress READ doublePress NOTIFY pressedChanged)
    /** Active and with something connected to tapped() (a QML onTapped: handler counts; a listener's
     * departure is seen once the event loop has run). */
    Q_PROPERTY(bool tappable READ tappable NOTIFY tappableChanged)

public:
    explicit ZvHover(QQuickItem* parent = nullptr);
    ~ZvHover() override;

    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] int cursorShape() const { return m_cursorShape; }
    void setCursorShape(int shape);

    [[nodiscard]] bool hovered() const { return m_active && m_hovered; }
    /** Whether the pointer is over the region, whatever the active flag says. */
    [[nodiscard]] bool pointerOver() const { return m_hovered; }
    [[nodiscard]] bool pressed() const { return m_pressed; }
    [[nodiscard]] bool doublePress() const { return m_doublePress; }
    [[nodiscard]] bool tappable() const { return m_active && m_tapListened; }

    /** Clears the hover and pressed flags of every live region (over a copy of the set). */
    static void releaseAll();
    /** The live regions, in the order they were created (tests). */
    [[nodiscard]] static QList<ZvHover*> live();

    static ZvHoverAttached* qmlAttachedProperties(QObject* object);

Q_SIGNALS:
    void activeChanged();
    void cursorShapeChanged();
    void hoveredChanged();
    void pressedChanged();
    void tappableChanged();
    /** Told each time the pointer's hover flag changes, also while not active. */
    void hoverChanged(bool hovering);
    /** A tap on the region while it is tappable. */
    void tapped();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void release();
    void setHover(bool hovering);
    void setPressed(bool pressed);
    void updateCursor();
    void updateTappable(bool wasTappable, bool wasHovered);
    void setTapListened(bool listened);

    QPointF m_pressPos;
    int m_cursorShape = -1;
    bool m_active = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_doublePress = false;
    // Whether tapped() has a receiver: set on a connection, looked at again after a disconnection.
    bool m_tapListened = false;
};

/** What QML reaches as ZvHover.releaseAll(). */
class ZvHoverAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    Q_INVOKABLE static void releaseAll() { ZvHover::releaseAll(); }
};
