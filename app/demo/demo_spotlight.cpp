/*
 * Paints the dimming layer with its rounded hole, keeps pointer input from the page outside that
 * hole, and turns key presses into tour commands. Setters that change the scrim's look call
 * update(), after which the scene graph calls updatePaintNode; that builds the nodes once and
 * later only changes their opacity and rectangles. The ring is not painted here: its geometry is
 * computed from the hole and the pulse and announced through ringChanged. The key filter shares no
 * state with the scrim and acts through the controller alone.
 */
#include "app/demo/demo_spotlight.h"

#include "app/demo/demo_controller.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QWindow>

#include <QtMath>

#include <algorithm>
#include <cmath>

DemoSpotlight::DemoSpotlight(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Qt Quick calls updatePaintNode only for items with this flag.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void DemoSpotlight::setHole(const QRectF& hole)
{
    if (hole == m_hole)
        return;
    m_hole = hole;
    update();
    Q_EMIT holeChanged();
    // The ring's rectangle derives from the hole, so its bindings must be read again too.
    Q_EMIT ringChanged();
}

void DemoSpotlight::setInteractive(bool interactive)
{
    if (interactive == m_interactive)
        return;
    m_interactive = interactive;
    Q_EMIT interactiveChanged();
}

void DemoSpotlight::setScrimOpacity(qreal opacity)
{
    // The comparison is relative, so a value of exactly 0 equals only 0 and the first small step
    // of a fade is not swallowed.
    if (qFuzzyCompare(opacity, m_scrimOpacity))
        return;
    m_scrimOpacity = opacity;
    update();
    Q_EMIT scrimOpacityChanged();
}

void DemoSpotlight::setPulse(qreal pulse)
{
    if (qFuzzyCompare(pulse, m_pulse))
        return;
    // No update() here: the scrim's nodes do not depend on the pulse, so animating it does not lay
    // them out again.
    m_pulse = pulse;
    Q_EMIT pulseChanged();
    Q_EMIT ringChanged();
}

void DemoSpotlight::setRingColor(const QColor& color)
{
    if (color == m_ringColor)
        return;
    m_ringColor = color;
    Q_EMIT ringColorChanged();
}

QRectF DemoSpotlight::ringRect() const
{
    // A 2 px line on the hole grown by 2 to 6 px: its outer edge is one more pixel out.
    const qreal out = 2 + 4 * m_pulse + 1;
    // At pulse 0 the hole grows by 3 on each side, at pulse 1 by 7: a 100 x 40 hole at (50, 50)
    // gives 106 x 46 at (47, 47) at pulse 0. Without a hole there is no ring.
    return m_hole.isEmpty() ? QRectF() : m_hole.adjusted(-out, -out, out, out);
}

qreal DemoSpotlight::ringRadius() const
{
    // Grows by the same amount as ringRect, from 17 at pulse 0 to 21 at pulse 1, so that the arcs
    // stay concentric with the hole's corners.
    return radius + 2 + 4 * m_pulse + 1;
}

qreal DemoSpotlight::ringOpacity() const
{
    // Fades from 0.95 at pulse 0 to 0.4 at pulse 1; the clamp matters only for a pulse outside
    // that range.
    return std::clamp<qreal>(0.95 - 0.55 * m_pulse, 0, 1);
}

QSizeF DemoSpotlight::holeCorner() const
{
    // A 20 x 100 hole gets corners of 10 x 14, so opposite corner images meet but do not overlap.
    return { std::clamp<qreal>(radius, 0, m_hole.width() / 2), std::clamp<qreal>(radius, 0, m_hole.height() / 2) };
}

void DemoSpotlight::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The nodes use item coordinates, so a mere move needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

namespace {

/**
 * The scrim's nodes: an opacity node over four opaque black bands and four corner images, so that
 * the scrim's opacity changes one value and the corner image (black outside a quarter circle) is
 * drawn once.
 */
class SpotlightNode : public QSGOpacityNode {
public:
    explicit SpotlightNode(QQuickWindow* window)
    {
        for (QSGRectangleNode*& band : m_bands) {
            band = window->createRectangleNode();
            band->setColor(Qt::black);
            appendChildNode(band);
        }
        const qreal dpr = window->effectiveDevicePixelRatio();
        // The image is sized in device pixels for sharp edges: a ratio of 1.25 gives 17.5, rounded
        // up to 18.
        const int side = qCeil(DemoSpotlight::radius * dpr);
        QImage corner(side, side, QImage::Format_ARGB32_Premultiplied);
        corner.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is turned into a texture.
            QPainter painter(&corner);
            painter.setRenderHint(QPainter::Antialiasing);
            // Clear mode erases to transparency whatever the brush colour; antialiasing leaves a
            // soft edge.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            // The top left corner: clear inside the circle around the corner's inner point.
            painter.drawEllipse(QPointF(side, side), qreal(side), qreal(side));
        }
        m_texture = window->createTextureFromImage(corner, QQuickWindow::TextureHasAlphaChannel);
        // The order must match the corner rectangles in layout: top left, top right, bottom left,
        // bottom right.
        const QSGImageNode::TextureCoordinatesTransformMode mirrors[4] = {
            QSGImageNode::NoTransform,
            QSGImageNode::MirrorHorizontally,
            QSGImageNode::MirrorVertically,
            QSGImageNode::MirrorHorizontally | QSGImageNode::MirrorVertically,
        };
        for (int i = 0; i < 4; ++i) {
            m_corners[i] = window->createImageNode();
            m_corners[i]->setTexture(m_texture);
            // Four nodes share one texture, so none may delete it; the destructor does so once.
            m_corners[i]->setOwnsTexture(false);
            m_corners[i]->setFiltering(QSGTexture::Linear);
            m_corners[i]->setTextureCoordinatesTransform(mirrors[i]);
            appendChildNode(m_corners[i]);
        }
    }
    ~SpotlightNode() override
    {
        // The corner nodes only point at the texture (they are deleted after this body).
        delete m_texture;
    }

    void layout(const QRectF& all, const QRectF& hole, const QSizeF& corner)
    {
        // Without a hole the first band covers everything, and the other nodes are emptied in case
        // an earlier layout filled them.
        if (hole.isEmpty()) {
            m_bands[0]->setRect(all);
            for (int i = 1; i < 4; ++i)
                m_bands[i]->setRect(QRectF());
            for (QSGImageNode* c : m_corners)
                c->setRect(QRectF());
            return;
        }
        // A hole reaching past the item's edge gives a band of size 0 instead of a negative one.
        const auto span = [](qreal from, qreal to) { return std::max<qreal>(0, to - from); };
        // The bands must not overlap, as opacity applies to each node and would darken twice. For
        // a 400 x 300 item with a 200 x 80 hole at (100, 50), the top band is 400 x 50, the bottom
        // one 400 x 170 and each side 100 x 80.
        m_bands[0]->setRect(QRectF(all.left(), all.top(), all.width(), span(all.top(), hole.top())));
        m_bands[1]->setRect(QRectF(all.left(), hole.bottom(), all.width(), span(hole.bottom(), all.bottom())));
        m_bands[2]->setRect(QRectF(all.left(), hole.top(), span(all.left(), hole.left()), hole.height()));
        m_bands[3]->setRect(QRectF(hole.right(), hole.top(), span(hole.right(), all.right()), hole.height()));
        const qreal w = corner.width();
        const qreal h = corner.height();
        m_corners[0]->setRect(QRectF(hole.left(), hole.top(), w, h));
        m_corners[1]->setRect(QRectF(hole.right() - w, hole.top(), w, h));
        m_corners[2]->setRect(QRectF(hole.left(), hole.bottom() - h, w, h));
        m_corners[3]->setRect(QRectF(hole.right() - w, hole.bottom() - h, w, h));
    }

private:
    QSGRectangleNode* m_bands[4] {};
    QSGImageNode* m_corners[4] {};
    QSGTexture* m_texture = nullptr;
};

} // namespace

QSGNode* DemoSpotlight::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!window() || width() <= 0 || height() <= 0) {
        // The old node belongs to this function, so it must be deleted before null is returned.
        delete old;
        return nullptr;
    }
    auto* node = static_cast<SpotlightNode*>(old);
    if (!node)
        node = new SpotlightNode(window());
    node->setOpacity(std::clamp<qreal>(m_scrimOpacity, 0, 1));
    node->layout(QRectF(0, 0, width(), height()), m_hole, holeCorner());
    return node;
}

bool DemoSpotlight::contains(const QPointF& point) const
{
    // Qt Quick hit-tests with this, so answering false lets the event reach the item below.
    if (!QQuickItem::contains(point))
        return false;
    // Inside an interactive step's hole the pointer goes to the page underneath.
    return !(m_interactive && !m_hole.isEmpty() && m_hole.contains(point));
}

// Outside the hole every pointer event stops here, unused.
void DemoSpotlight::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void DemoSpotlight::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
void DemoSpotlight::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void DemoSpotlight::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
void DemoSpotlight::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
void DemoSpotlight::touchEvent(QTouchEvent* event)
{
    event->accept();
}

DemoTourKeys::DemoTourKeys(QObject* parent)
    : QObject(parent)
{
    // A filter on the application object sees events before their receivers do.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

DemoTourKeys::~DemoTourKeys()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void DemoTourKeys::setController(DemoController* controller)
{
    if (m_controller == controller)
        return;
    m_controller = controller;
    Q_EMIT controllerChanged();
}

namespace {

// Whether the focused object edits text (a text field or text area takes the arrows itself).
bool editsText(const QObject* object)
{
    // Matched by class name because these Qt classes are private; derived controls match too, and
    // null answers false.
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

}

bool DemoTourKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window first, then its focused item: it is looked at once, at the window.
    if (event->type() != QEvent::KeyPress || !m_controller || !m_controller->running() || !qobject_cast<QWindow*>(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Holding an arrow down moves one step, not many.
    if (key->isAutoRepeat())
        return false;
    // Handled before the focus check, so that Escape also works while text is being edited.
    if (key->key() == Qt::Key_Escape) {
        m_controller->stopTour();
        return true;
    }
    const auto* window = qobject_cast<QQuickWindow*>(watched);
    // The arrows stay with the text field to move its cursor.
    if (window && editsText(window->activeFocusItem()))
        return false;
    if (key->key() == Qt::Key_Right) {
        m_controller->next();
        return true;
    }
    if (key->key() == Qt::Key_Left) {
        m_controller->previous();
        return true;
    }
    return false;
}

#include "moc_demo_spotlight.cpp"
