/*
 * Captures a signature drawn by mouse or touch and turns it into PNG bytes. The canvas passes
 * presses and drags to its controller as points; the controller stores them and emits changed,
 * which makes the canvas repaint. Screen and export share one painting routine working in canvas
 * coordinates, so the controller must have been given the canvas size before toPng can produce an
 * image.
 */
#include "signature_pad.h"

#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <cmath>
#include <stdexcept>

namespace {
const QColor kInk(0x1E, 0x1B, 0x4B);
constexpr qreal kInkWidth = 2.4;
constexpr qreal kDotRadius = 1.2;
}

void paintSignatureStrokes(QPainter& painter, const QList<SignatureStroke>& strokes)
{
    // Saved and restored so that the pen, brush and render hint do not leak into the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen pen(kInk, kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const SignatureStroke& stroke : strokes) {
        if (stroke.isEmpty())
            continue;
        // A single point has no length to stroke, so a tap is drawn as a filled dot.
        if (stroke.size() == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kInk);
            painter.drawEllipse(stroke.first(), kDotRadius, kDotRadius);
            continue;
        }
        QPainterPath path(stroke.first());
        const qsizetype last = stroke.size() - 1;
        // Each inner point is a control point and each curve ends halfway to the next point, so
        // the pieces join without corners. For (0,0), (10,0), (10,10) the curve bends around
        // (10,0) and ends at (10,5); the closing line goes on to (10,10). With two points the loop
        // does not run and the stroke is straight.
        for (qsizetype j = 1; j < last; ++j)
            path.quadTo(stroke[j], (stroke[j] + stroke[j + 1]) / 2);
        path.lineTo(stroke[last]);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

SignaturePadController::SignaturePadController(QObject* parent)
    : PageState(parent)
{
}

bool SignaturePadController::isEmpty() const
{
    // Taps alone leave the pad empty although they are painted and counted in strokeCount.
    for (const SignatureStroke& stroke : m_strokes) {
        if (stroke.size() >= 2)
            return false;
    }
    return true;
}

void SignaturePadController::setCanvasSize(QSizeF size)
{
    if (size == m_canvasSize)
        return;
    // Strokes already drawn are not rescaled to the new size.
    m_canvasSize = size;
    Q_EMIT canvasSizeChanged();
}

void SignaturePadController::start(QPointF point)
{
    m_strokes.append(SignatureStroke { point });
    Q_EMIT changed();
}

void SignaturePadController::extend(QPointF point)
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.last().append(point);
    Q_EMIT changed();
}

void SignaturePadController::clear()
{
    m_strokes.clear();
    Q_EMIT changed();
}

QByteArray SignaturePadController::toPng() const
{
    // A default QSizeF is -1 by -1, so a pad whose size was never set stops here.
    if (isEmpty() || m_canvasSize.width() <= 0 || m_canvasSize.height() <= 0)
        return {};
    // Rounding up keeps the last partial pixel: a width of 150.3 gives 300.6, hence 301 pixels.
    QImage image(int(std::ceil(m_canvasSize.width() * 2)), int(std::ceil(m_canvasSize.height() * 2)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw std::runtime_error("signature image not allocated");
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        // Scaling the painter enlarges the pen with the points: a width of 2.4 becomes 4.8 pixels.
        painter.scale(2, 2);
        paintSignatureStrokes(painter, m_strokes);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("signature image not encoded");
    return bytes;
}

SignatureCanvas::SignatureCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // A QQuickItem accepts no mouse button by default; without this the press handler would not be
    // called.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
    followEnabled();
}

void SignatureCanvas::setController(SignaturePadController* controller)
{
    if (controller == m_controller)
        return;
    // Changes in the former controller must no longer repaint this canvas.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &SignaturePadController::changed, this, [this] { update(); });
    update();
    Q_EMIT controllerChanged();
}

void SignatureCanvas::paint(QPainter* painter)
{
    if (m_controller)
        paintSignatureStrokes(*painter, m_controller->strokes());
}

void SignatureCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!m_controller || !isEnabled()) {
        event->ignore();
        return;
    }
    m_drawing = true;
    m_controller->start(event->position());
    event->accept();
}

void SignatureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only after a press that was accepted, so a stray move cannot lengthen the
    // previous stroke.
    if (m_drawing && m_controller && isEnabled())
        m_controller->extend(event->position());
    event->accept();
}

void SignatureCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    m_drawing = false;
    event->accept();
}

void SignatureCanvas::touchEvent(QTouchEvent* event)
{
    if (!m_controller || !isEnabled() || event->points().isEmpty()) {
        event->ignore();
        return;
    }
    // Only the event's first point is read; its stationary and released states add nothing.
    const QEventPoint& point = event->points().first();
    if (point.state() == QEventPoint::Pressed)
        m_controller->start(point.position());
    else if (point.state() == QEventPoint::Updated)
        m_controller->extend(point.position());
    event->accept();
}

void SignatureCanvas::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemEnabledHasChanged)
        followEnabled();
    QQuickPaintedItem::itemChange(change, value);
}

void SignatureCanvas::followEnabled()
{
    setCursor(isEnabled() ? QCursor(Qt::CrossCursor) : QCursor(Qt::ArrowCursor));
    // Disabling in the middle of a drag ends it, so a new press is needed once the canvas is
    // enabled again.
    if (!isEnabled())
        m_drawing = false;
}

#include "moc_signature_pad.cpp"
