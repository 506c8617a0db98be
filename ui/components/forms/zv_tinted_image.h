#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/** An image (SVG or raster, from a qrc or file URL) drawn at the item's size with every painted pixel in one colour. */
class ZvTintedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** Whether the source could be read. */
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit ZvTintedImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool isReady() const { return m_ready; }

    /** The source read at the size and painted in the colour; a null image when it cannot be read. */
    [[nodiscard]] static QImage render(const QUrl& source, const QSize& size, const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void readyChanged();

private:
    QUrl m_source;
    QColor m_color = Qt::black;
    bool m_ready = false;
};
