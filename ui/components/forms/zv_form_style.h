#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** Track, knob and travel of a ZvSwitch of one size. */
struct ZvSwitchMetrics {
    Q_GADGET
    QML_VALUE_TYPE(zvSwitchMetrics)
    Q_PROPERTY(qreal trackWidth MEMBER trackWidth)
    Q_PROPERTY(qreal trackHeight MEMBER trackHeight)
    Q_PROPERTY(qreal knob MEMBER knob)
    Q_PROPERTY(qreal knobOffX MEMBER knobOffX)
    Q_PROPERTY(qreal knobOnX MEMBER knobOnX)

public:
    qreal trackWidth = 32;
    qreal trackHeight = 16;
    qreal knob = 12;
    qreal knobOffX = 2;
    qreal knobOnX = 18;
};

/** The border of a ZvSelectCard: its colour and width. */
struct ZvCardBorder {
    Q_GADGET
    QML_VALUE_TYPE(zvCardBorder)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal width MEMBER width)

public:
    QColor color;
    qreal width = 1;
};

/**
 * The rules of the kit's small form controls, for QML (ZvFormStyle.switchMetrics(large) and the
 * rest). The controls keep no value: the page passes it, and a tap only reports the value asked for
 * through the control's change function.
 */
class ZvFormStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ZvSwitchMetrics switchMetrics(bool large);
    /** On: the active colour (0xFF6366F1 when not given); off: the strong border colour (dark) or 0xFFE5E7EB (light). */
    Q_INVOKABLE static QColor switchTrack(bool on, const QColor& activeColor, bool isDark);
    /** Whether a radio of the value is the selected one of a group holding groupValue. */
    Q_INVOKABLE static bool sameValue(const QVariant& value, const QVariant& groupValue);
    Q_INVOKABLE static ZvCardBorder selectCardBorder(bool selected, bool hovered);
    /** The fill of a select card's icon box: accent-soft (dark) or 0xFFE0E7FF (light) when selected, the subtle colour otherwise. */
    Q_INVOKABLE static QColor selectCardIconFill(bool selected, bool isDark);
    /** The field label's colour: body text (dark) or 0xFF374151 (light). */
    Q_INVOKABLE static QColor fieldLabelColor(bool isDark);
    /** The text cut to at most maxLength code points (no limit when maxLength <= 0), never splitting a surrogate pair. */
    Q_INVOKABLE static QString clipLength(const QString& text, int maxLength);
};
