#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlContext;

/**
 * The box of one table cell: creates the column's component once, hands it the row (context
 * properties `row` and `rowIndex`, and the root's own `row`/`rowIndex` properties when it declares
 * them), and places it inside the horizontal padding at the alignment, never wider than the box.
 * A recycled row only changes the row it hands on. When the interface's language changes, the row is handed on
 * again, so that what the content writes of it follows.
 */
class ZvTableCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY componentChanged)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(int rowIndex READ rowIndex WRITE setRowIndex NOTIFY rowIndexChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    /** The created content (null without a component or when it failed). */
    Q_PROPERTY(QQuickItem* content READ content NOTIFY contentChanged)

public:
    explicit ZvTableCell(QQuickItem* parent = nullptr);
    ~ZvTableCell() override;

    [[nodiscard]] QQmlComponent* component() const { return m_component; }
    void setComponent(QQmlComponent* component);
    [[nodiscard]] QVariant row() const { return m_row; }
    void setRow(const QVariant& row);
    [[nodiscard]] int rowIndex() const { return m_rowIndex; }
    void setRowIndex(int rowIndex);
    [[nodiscard]] Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    [[nodiscard]] QQuickItem* content() const { return m_content; }

Q_SIGNALS:
    void componentChanged();
    void rowChanged();
    void rowIndexChanged();
    void alignmentChanged();
    void paddingChanged();
    void contentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void rebuild();
    void handRowAgain();
    void destroyContent();
    void place();
    void placeOnce();

    QPointer<QQmlComponent> m_component;
    QVariant m_row;
    int m_rowIndex = -1;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qreal m_padding = 8;
    QQmlContext* m_context = nullptr;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_content;
    bool m_placing = false;
    bool m_placeAgain = false;
};
