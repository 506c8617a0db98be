#pragma once

#include "zv_glyph.h"

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickText;

/**
 * The kit's icon (ZvIcon.qml): a square of the size with the glyph centred in it, drawn by one text item the icon makes
 * and sets itself (the icon font's family and weight, the size as its pixel size and fixed line height), so that an
 * icon costs one item and no bindings beyond what its user gives it. A glyph wider than tall overflows the square
 * sideways without changing the layout; an icon without a usable value draws nothing.
 */
class ZvIconBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /** A zvGlyph, a Font Awesome class string ("fa-solid fa-bell") or a Material icon name ("close"). */
    Q_PROPERTY(QVariant icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** What the icon value names. */
    Q_PROPERTY(ZvGlyph glyph READ glyph NOTIFY glyphChanged)

public:
    explicit ZvIconBase(QQuickItem* parent = nullptr);

    [[nodiscard]] QVariant icon() const { return m_icon; }
    void setIcon(const QVariant& icon);
    [[nodiscard]] qreal size() const { return m_size; }
    void setSize(qreal size);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] ZvGlyph glyph() const { return m_glyph; }

Q_SIGNALS:
    void iconChanged();
    void sizeChanged();
    void colorChanged();
    void glyphChanged();

protected:
    void componentComplete() override;

private:
    void applyGlyph();
    void applySize();

    QQuickText* m_text;
    QVariant m_icon;
    ZvGlyph m_glyph;
    qreal m_size = 18;
    QColor m_color;
};
