#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/** Where the tour bubble lies relative to its target; None means centred in the window. */
namespace TourBubbleSide {
Q_NAMESPACE
QML_ELEMENT
enum Value { Top, Bottom, Left, Right, None };
Q_ENUM_NS(Value)
}

/** The bubble's place in the window and its arrow (arrowSide None: no arrow). */
struct TourBubbleGeometry {
    Q_GADGET
    QML_VALUE_TYPE(tourBubbleGeometry)
    Q_PROPERTY(qreal x MEMBER x)
    Q_PROPERTY(qreal y MEMBER y)
    Q_PROPERTY(int side MEMBER side)
    Q_PROPERTY(int arrowSide MEMBER arrowSide)
    Q_PROPERTY(qreal arrowX MEMBER arrowX)
    Q_PROPERTY(qreal arrowY MEMBER arrowY)

public:
    qreal x = 0;
    qreal y = 0;
    int side = TourBubbleSide::None;
    int arrowSide = TourBubbleSide::None;
    /** Top-left corner of the arrow's square (before its 45° turn), in the bubble's coordinates. */
    qreal arrowX = 0;
    qreal arrowY = 0;

    friend bool operator==(const TourBubbleGeometry&, const TourBubbleGeometry&) = default;
};

/**
 * How the tour bubble sits next to its target: its width in a window, the side it takes and its
 * position inside the window. The target rectangle is already padded and clamped to the window.
 */
class TourBubbleLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr qreal margin = 16;
    static constexpr qreal gap = 14;
    static constexpr qreal verticalRoom = 280;
    static constexpr qreal maxWidth = 380;

    Q_INVOKABLE static qreal bubbleWidth(qreal windowWidth);
    /** The side for a target (none when hasTarget is false) and the step's placement (a DemoPlacement value). */
    Q_INVOKABLE static int resolveSide(const QRectF& target, bool hasTarget, int placement, qreal windowWidth, qreal windowHeight);
    /** The placing offset along the side: the bubble's left for top/bottom, its top for left/right. */
    Q_INVOKABLE static qreal offsetFor(const QRectF& target, int side, qreal windowWidth, qreal windowHeight);
    /** The target grown by `padding` on every side and clamped to a width × height window; empty stays empty. */
    Q_INVOKABLE static QRectF padded(const QRectF& rect, qreal padding, qreal width, qreal height);
    /** Whether two targets are the same to half a pixel in each of left, top, width and height (two empty ones are). */
    Q_INVOKABLE static bool sameRect(const QRectF& a, const QRectF& b);
    /** Where a bubble of the measured size goes, with its arrow. */
    Q_INVOKABLE static TourBubbleGeometry place(
        const QRectF& target, bool hasTarget, int placement, qreal windowWidth, qreal windowHeight, qreal bubbleWidth, qreal bubbleHeight);
};
