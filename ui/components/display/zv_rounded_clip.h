#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Clips its children to its rectangle with rounded corners, without drawing them into a layer first: the item's
 * own clip takes the corner radius, which the hardware renderers clip to through the stencil buffer. The software
 * renderer clips to the rectangle (it has no other clip).
 */
class ZvRoundedClip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit ZvRoundedClip(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

Q_SIGNALS:
    void radiusChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal m_radius = 0;
};
