#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QLineF>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

/**
 * The box of a loading placeholder, swept once per 1400 ms by a bright band: a rectangle with
 * rounded corners or a circle. Its controller is made when the box enters a window, repeats from
 * 0 to 1 without reversing, pauses while the box is hidden or its window is hidden or minimised,
 * and is released when the box leaves.
 * The translucent form (for coloured backgrounds) is white at 14 % with a white 18 % border and a
 * white sheen. The item draws nothing itself: it gives the shape it holds (ZvSkeleton.qml) the corner
 * radius, the colours and the gradient's line, so the sweep changes a gradient's ends each frame and
 * never repaints an image.
 */
class ZvSkeletonFill : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool circle READ circle WRITE setCircle NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(bool translucent READ translucent WRITE setTranslucent NOTIFY shapeChanged)
    /** The controller's value, 0 to 1 (writable to hold a frame). */
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    /** The controller's value through the ease-in-out curve. */
    Q_PROPERTY(qreal t READ t NOTIFY progressChanged)
    /** Whether the controller runs while the box is shown (true by default). */
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    /** Whether a controller exists (the box is in a window). */
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
    /** The corner radius drawn: half the shorter side for a circle, else the radius within it. */
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged)
    /** The gradient's line in item coordinates at the current frame. */
    Q_PROPERTY(QPointF gradientStart READ gradientStart NOTIFY gradientChanged)
    Q_PROPERTY(QPointF gradientEnd READ gradientEnd NOTIFY gradientChanged)
    /** The gradient's colour at both ends and at its middle (the translucent form's fill and sheen laid together). */
    Q_PROPERTY(QColor edgeColor READ edgeColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor middleColor READ middleColor NOTIFY colorsChanged)
    /** The box's outline as a path string for the shape: its rounded rectangle (or circle) over the whole box. */
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    /** The translucent form's edge: the outline inset by half a pixel, its corners half a pixel tighter. */
    Q_PROPERTY(QString edgePath READ edgePath NOTIFY pathChanged)

public:
    static constexpr int cycleMs = 1400;

    explicit ZvSkeletonFill(QQuickItem* parent = nullptr);
    ~ZvSkeletonFill() override;

    [[nodiscard]] bool circle() const { return m_circle; }
    void setCircle(bool circle);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] bool translucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] qreal t() const;
    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] bool animating() const { return m_animation != nullptr; }
    [[nodiscard]] qreal cornerRadius() const;
    [[nodiscard]] QPointF gradientStart() const { return gradientLine(size(), t(), m_translucent).p1(); }
    [[nodiscard]] QPointF gradientEnd() const { return gradientLine(size(), t(), m_translucent).p2(); }
    [[nodiscard]] QColor edgeColor() const;
    [[nodiscard]] QColor middleColor() const;
    [[nodiscard]] QString path() const;
    [[nodiscard]] QString edgePath() const;

    /** A w × h box's rounded rectangle of corner radius r, inset on every side, as one path string (fewer objects
     *  per placeholder than a path of lines and arcs). */
    [[nodiscard]] static QString boxPath(qreal w, qreal h, qreal r, qreal inset);

    /** The base and highlight colours of the normal form in a theme. */
    [[nodiscard]] static QColor baseColor(bool dark);
    [[nodiscard]] static QColor highlightColor(bool dark);
    /** The ease-in-out view of a controller value (cubic Bézier 0.42, 0, 0.58, 1). */
    [[nodiscard]] static qreal eased(qreal progress);
    /**
     * The gradient's line in a box of the size at eased value t: from the alignment (4t − 3, −0.3)
     * to (4t − 1, 0.3), or (4t − 3, −1) to (4t − 1, 1) for the translucent sheen.
     */
    [[nodiscard]] static QLineF gradientLine(const QSizeF& size, qreal t, bool translucent);

Q_SIGNALS:
    void shapeChanged();
    void progressChanged();
    void runningChanged();
    void animatingChanged();
    void cornerRadiusChanged();
    void gradientChanged();
    void colorsChanged();
    void pathChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void attach();
    void release();
    void syncRunning();
    void updatePaths();

    QVariantAnimation* m_animation = nullptr;
    QMetaObject::Connection m_windowVisibility;
    // Made when read, dropped when the box changes.
    mutable QString m_path;
    mutable QString m_edgePath;
    qreal m_radius = 8;
    qreal m_progress = 0;
    bool m_circle = false;
    bool m_translucent = false;
    bool m_running = true;
};
