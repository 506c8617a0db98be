#include "app/demo/demo_spotlight.h"

#include "app/demo/demo_controller.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <cmath>

DemoSpotlight::DemoSpotlight(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
}

void DemoSpotlight::setHole(const QRectF& hole)
{
    if (hole == m_hole)
        return;
    m_hole = hole;
    update();
    Q_EMIT holeChanged();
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
    m_pulse = pulse;
    update();
    Q_EMIT pulseChanged();
}

void DemoSpotlight::setRingColor(const QColor& color)
{
    if (color == m_ringColor)
        return;
    m_ringColor = color;
    update();
    Q_EMIT ringColorChanged();
}

void DemoSpotlight::paint(QPainter* painter)
{
    const QRectF all(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor scrim(0, 0, 0, int(std::lround(255 * std::clamp<qreal>(m_scrimOpacity, 0, 1))));
    if (m_hole.isEmpty()) {
        painter->fillRect(all, scrim);
        return;
    }
    QPainterPath dimmed;
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addRect(all);
    dimmed.addRoundedRect(m_hole, radius, radius);
    painter->fillPath(dimmed, scrim);

    const qreal grow = 2 + 4 * m_pulse;
    QColor ring = m_ringColor;
    ring.setAlphaF(float(std::clamp<qreal>(0.95 - 0.55 * m_pulse, 0, 1)));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(ring, 2));
    painter->drawRoundedRect(m_hole.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    painter->setPen(QPen(QColor(255, 255, 255, int(std::lround(255 * 0.9))), 1.5));
    painter->drawRoundedRect(m_hole, radius, radius);
}

bool DemoSpotlight::contains(const QPointF& point) const
{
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
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

}

bool DemoTourKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window first, then its focused item: it is looked at once, at the window.
    if (event->type() != QEvent::KeyPress || !m_controller || !m_controller->running() || !qobject_cast<QWindow*>(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    if (key->key() == Qt::Key_Escape) {
        m_controller->stopTour();
        return true;
    }
    const auto* window = qobject_cast<QQuickWindow*>(watched);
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
