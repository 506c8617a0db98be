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

    /**
     * A text field's border: 1 px in the input border colour, 1.5 px in the focus colour while
     * focused, red (0xFFEF4444) either way while an error is shown; a disabled field has the plain
     * 1 px border colour, error or not.
     */
    Q_INVOKABLE static ZvCardBorder textFieldBorder(bool hasError, bool focused, bool enabled);
    /** A text field's fill: the given colour when valid, else the input fill when enabled, else the alternate surface. */
    Q_INVOKABLE static QColor textFieldFill(const QColor& fill, bool enabled);
    /** Whether a text field hides its text: a password field while obscured, any other one when asked to obscure. */
    Q_INVOKABLE static bool textHidden(bool password, bool obscured, bool obscure);
    /** The most lines a text field shows: one for a hidden or password field, else maxLines (at least one). */
    Q_INVOKABLE static int fieldMaxLines(bool password, bool obscure, int maxLines);
    /**
     * A select box's border: 1.5 px while its menu is open, else 1 px; red with an error, else the
     * focus colour while open, the strong border while hovered, the input border otherwise.
     */
    Q_INVOKABLE static ZvCardBorder selectBoxBorder(bool hasError, bool open, bool hovered);
};
