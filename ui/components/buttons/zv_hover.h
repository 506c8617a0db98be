#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZvHoverAttached;

/**
 * The kit's one way of reacting to the mouse and the keyboard: tracks whether the pointer is over the region and
 * whether it is pressed there, and emits tapped() on a tap. The content binds to hovered and
 * pressed to draw its own looks; a region that nothing listens to for taps lets presses through. Every live region is registered so that ZvHover.releaseAll()
 * (QML) or ZvHover::releaseAll() (C++) clears all hover and pressed looks at once.
 *
 * A tappable region is also reached with Tab and pressed with Space (on its release, as Qt's buttons do) or Enter,
 * unless a control it lies in takes the focus itself (another region, a table's row, does not: both are stops) or
 * `tabStop` is false; given the focus by the keyboard, it draws the focus ring
 * around itself (`focusRadius` rounds it as the control's box). Hidden while it has the focus, it presses no key and
 * hands the focus to the control that took its place (else to the next stop).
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
    /** Whether Tab reaches the region while it is tappable (a control whose own parts the keyboard skips says false). */
    Q_PROPERTY(bool tabStop READ tabStop WRITE setTabStop NOTIFY tabStopChanged)
    /** The focus came by the keyboard and the ring shows. */
    Q_PROPERTY(bool focusShown READ focusShown NOTIFY focusShownChanged)
    /** The radius of the control's box, which the focus ring follows at its distance. */
    Q_PROPERTY(qreal focusRadius READ focusRadius WRITE setFocusRadius NOTIFY focusRadiusChanged)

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
    [[nodiscard]] bool tabStop() const { return m_tabStop; }
    void setTabStop(bool tabStop);
    [[nodiscard]] bool focusShown() const { return m_focusShown; }
    [[nodiscard]] qreal focusRadius() const { return m_focusRadius; }
    void setFocusRadius(qreal radius);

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
    void tabStopChanged();
    void focusShownChanged();
    void focusRadiusChanged();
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
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void release();
    void setHover(bool hovering);
    void setPressed(bool pressed);
    void updateCursor();
    void updateTappable(bool wasTappable, bool wasHovered);
    void setTapListened(bool listened);
    /** A tab stop while tappable, unless it says otherwise or lies in a control that is one itself. */
    void updateTabStop();
    void setFocusShown(bool shown);
    /** The ring's distance and corners, inside the region where a view that clips would cut it outside. */
    void placeRing();
    /** Hidden with the focus: the focus goes to the stop that took the region's place, else to the next stop. */
    void passFocus(Qt::FocusReason reason);

    QPointF m_pressPos;
    int m_cursorShape = -1;
    bool m_active = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_doublePress = false;
    bool m_keyPressed = false; // pressed by Space, tapped on its release
    bool m_focusShown = false;
    bool m_tabStop = true;
    qreal m_focusRadius = 8;
    QQuickItem* m_ring = nullptr; // made at the first focus by the keyboard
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
