#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZvIconButtonStyle;

/**
 * What an item sees of the ZvIconButtonStyle above it: `ZvIconButtonStyle.nearest` (or null) and its
 * two colours (invalid colours when there is none). Follows re-parenting of the item and of its
 * ancestors, and changes of the style's colours.
 */
class ZvIconButtonStyleAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ZvIconButtonStyle* nearest READ nearest NOTIFY changed)
    Q_PROPERTY(QColor hoverBackground READ hoverBackground NOTIFY changed)
    Q_PROPERTY(QColor hoverIconColor READ hoverIconColor NOTIFY changed)

public:
    explicit ZvIconButtonStyleAttached(QObject* attachee);

    [[nodiscard]] ZvIconButtonStyle* nearest() const;
    [[nodiscard]] QColor hoverBackground() const;
    [[nodiscard]] QColor hoverIconColor() const;

Q_SIGNALS:
    void changed();

private:
    void track();

    QPointer<QQuickItem> m_item;
    // Held as a plain object: a style being destroyed reparents its children, which calls track()
    // while the style is no longer a ZvIconButtonStyle (a typed pointer would be downcast then).
    QPointer<QObject> m_nearest;
    QList<QMetaObject::Connection> m_watches;
};

/**
 * Carries a hover background and a hover icon colour to the ZvIconButtons below it: a button
 * without colours of its own takes them from the nearest style among its ancestors
 * (ZvIconButtonStyle.nearest in QML, maybeOf in C++). The data table wraps its row actions in one.
 */
class ZvIconButtonStyle : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ZvIconButtonStyleAttached)
    Q_PROPERTY(QColor hoverBackground READ hoverBackground WRITE setHoverBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor hoverIconColor READ hoverIconColor WRITE setHoverIconColor NOTIFY colorsChanged)

public:
    explicit ZvIconButtonStyle(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor hoverBackground() const { return m_hoverBackground; }
    void setHoverBackground(const QColor& color);
    [[nodiscard]] QColor hoverIconColor() const { return m_hoverIconColor; }
    void setHoverIconColor(const QColor& color);

    /** The nearest style among the item's ancestors (the item itself excluded), or null. */
    [[nodiscard]] static ZvIconButtonStyle* maybeOf(const QQuickItem* item);
    static ZvIconButtonStyleAttached* qmlAttachedProperties(QObject* object);

Q_SIGNALS:
    /** Sent only when a colour differs from the previous one. */
    void colorsChanged();

private:
    QColor m_hoverBackground;
    QColor m_hoverIconColor;
};
