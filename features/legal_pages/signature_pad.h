#pragma once

#include "app/pages/page_state.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QPainter;

/** One stroke of a signature: the pointer positions in order, in the drawing surface's logical pixels. */
using SignatureStroke = QList<QPointF>;

/** Paints the strokes with the pad's pen: the same routine on screen and in the exported image. */
void paintSignatureStrokes(QPainter& painter, const QList<SignatureStroke>& strokes);

/** The strokes of a handwritten signature and their export as a PNG image at twice the logical size. */
class SignaturePadController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY changed)
    Q_PROPERTY(QSizeF canvasSize READ canvasSize WRITE setCanvasSize NOTIFY canvasSizeChanged)

public:
    explicit SignaturePadController(QObject* parent = nullptr);

    [[nodiscard]] const QList<SignatureStroke>& strokes() const { return m_strokes; }
    [[nodiscard]] int strokeCount() const { return int(m_strokes.size()); }
    /** Empty when no stroke has two points or more. */
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] QSizeF canvasSize() const { return m_canvasSize; }
    void setCanvasSize(QSizeF size);

    /** Starts a new stroke at the point. */
    Q_INVOKABLE void start(QPointF point);
    /** Adds the point to the last stroke; nothing without a stroke. */
    Q_INVOKABLE void extend(QPointF point);
    Q_INVOKABLE void clear();
    /**
     * The drawing as PNG bytes, transparent background, ceil(2 × the canvas size) pixels; empty when the
     * pad is empty or was never laid out. Throws std::runtime_error when the image cannot be encoded.
     */
    [[nodiscard]] QByteArray toPng() const;

Q_SIGNALS:
    void changed();
    void canvasSizeChanged();

private:
    QList<SignatureStroke> m_strokes;
    QSizeF m_canvasSize;
};

/** The drawing surface of the signature pad: shows the controller's strokes and turns press-and-drag into strokes while enabled. */
class SignatureCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SignaturePadController* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit SignatureCanvas(QQuickItem* parent = nullptr);

    [[nodiscard]] SignaturePadController* controller() const { return m_controller; }
    void setController(SignaturePadController* controller);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void controllerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void followEnabled();

    QPointer<SignaturePadController> m_controller;
    bool m_drawing = false;
};
