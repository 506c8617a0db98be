#pragma once

#include "zv_paint.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** The eight looks of ZvButton, in the kit's order. */
namespace ZvButtonVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Primary, Gradient, Secondary, Outline, Ghost, Danger, Link, Dark };
Q_ENUM_NS(Value)
}

/** The three sizes of ZvButton. */
namespace ZvButtonSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Sm, Md, Lg };
Q_ENUM_NS(Value)
}

/** One box shadow; absent when its colour is invalid. */
struct ZvShadow {
    Q_GADGET
    QML_VALUE_TYPE(zvShadow)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal offsetX MEMBER offsetX)
    Q_PROPERTY(qreal offsetY MEMBER offsetY)
    Q_PROPERTY(qreal blur MEMBER blur)
    Q_PROPERTY(qreal spread MEMBER spread)
    Q_PROPERTY(bool visible READ isVisible)

public:
    QColor color;
    qreal offsetX = 0;
    qreal offsetY = 0;
    qreal blur = 0;
    qreal spread = 0;

    [[nodiscard]] bool isVisible() const { return color.isValid() && color.alpha() > 0; }
    friend bool operator==(const ZvShadow&, const ZvShadow&) = default;
};

/** The resolved look of a button in one state; an absent colour is an invalid one. */
struct ButtonStyle {
    Q_GADGET
    QML_VALUE_TYPE(zvButtonStyle)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(ZvGradient gradient MEMBER gradient)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(ZvShadow shadow MEMBER shadow)
    Q_PROPERTY(bool hasGradient READ hasGradient)
    Q_PROPERTY(bool hasBorder READ hasBorder)

public:
    QColor background;
    ZvGradient gradient;
    QColor foreground;
    QColor border;
    ZvShadow shadow;

    [[nodiscard]] bool hasGradient() const { return gradient.isValid(); }
    [[nodiscard]] bool hasBorder() const { return border.isValid(); }
};

/** The measures of a button size: box height, horizontal padding, label, icon and spinner sizes. */
struct ButtonMetrics {
    Q_GADGET
    QML_VALUE_TYPE(zvButtonMetrics)
    Q_PROPERTY(qreal height MEMBER height)
    Q_PROPERTY(qreal paddingX MEMBER paddingX)
    Q_PROPERTY(qreal fontSize MEMBER fontSize)
    Q_PROPERTY(qreal iconSize MEMBER iconSize)

public:
    qreal height = 38;
    qreal paddingX = 16;
    qreal fontSize = 13;
    /** Leading and trailing icons, and the loading spinner's square. */
    qreal iconSize = 14;
};

/** The look of an icon button in one state. */
struct IconButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(zvIconButtonLook)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(bool hasBorder READ hasBorder)

public:
    QColor background;
    QColor border;
    QColor iconColor;

    [[nodiscard]] bool hasBorder() const { return border.isValid(); }
};

/** The looks of ZvButton and ZvIconButton, resolved from their fields, the pointer flags and the theme set. */
class ZvButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The button colour: the given one, or the theme's accent for outline and link, or indigo 0xFF4F46E5. */
    [[nodiscard]] static QColor buttonColor(int variant, const QColor& color, bool dark);
    /** The look of a variant; the colour and the gradient may be invalid (not given). */
    Q_INVOKABLE static ButtonStyle style(int variant, bool hovered, bool pressed, bool disabled, const QColor& color, const ZvGradient& gradient, bool dark);
    Q_INVOKABLE static ButtonMetrics metrics(int size, int variant);
    /** The gradient variant's background: the given gradient, or 0xFF3A0F65 to 0xFF4F46E5 from left to right. */
    Q_INVOKABLE static ZvGradient gradientOf(const ZvGradient& gradient);
    /** How far the gradient is mixed toward black: 8 % when hovered, 14 % when also pressed. */
    Q_INVOKABLE static qreal gradientDarkening(bool hovered, bool pressed) { return hovered ? (pressed ? 0.14 : 0.08) : 0.0; }
    /** 12, or 9999 for a pill. */
    Q_INVOKABLE static qreal radius(bool pill) { return pill ? 9999 : 12; }

    /** The look of an icon button; the optional colours are invalid when not given. */
    Q_INVOKABLE static IconButtonLook iconButtonLook(bool filled, bool bordered, bool hovered, const QColor& background, const QColor& iconColor,
        const QColor& hoverIconColor, const QColor& styleHoverBackground, const QColor& styleHoverIconColor, bool dark);
    /** Half the side for a circle, else 10 above a side of 32 and 8 otherwise. */
    Q_INVOKABLE static qreal iconButtonRadius(qreal size, bool circle);
    /** The given icon size when positive, else 0.42 of the side. */
    Q_INVOKABLE static qreal iconButtonIconSize(qreal size, qreal iconSize);
};
