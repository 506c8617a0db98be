#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The reading of a formatted figure ("1 234,56 €", "+3", "12 %"): its value, the text around the
 * figure, its decimals and separators, so that intermediate values can be written in the same shape.
 */
struct ZvStatNumber {
    Q_GADGET
    QML_VALUE_TYPE(zvStatNumber)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QString prefix MEMBER prefix)
    Q_PROPERTY(QString suffix MEMBER suffix)
    Q_PROPERTY(int decimals MEMBER decimals)
    Q_PROPERTY(QString decimalSeparator MEMBER decimalSeparator)
    Q_PROPERTY(QString thousandsSeparator MEMBER thousandsSeparator)

public:
    bool valid = false;
    /** Never negative: a sign stays in the prefix. */
    double value = 0;
    QString prefix;
    QString suffix;
    int decimals = 0;
    QString decimalSeparator = QStringLiteral(",");
    /** Empty when the figure is not grouped. */
    QString thousandsSeparator;

    /** None when the text is not a single figure of at most 15 digits. */
    [[nodiscard]] static std::optional<ZvStatNumber> tryParse(const QString& text);
    /** x (its absolute value) written in the shape of the parsed text. */
    [[nodiscard]] QString format(double x) const;
};

/**
 * How the figure cards lay out their cells: as many columns per line as the width allows for the
 * minimum column width (at least 1, at most the number of cells), lines filled in order.
 */
class ZvStatLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** floor(width / minimum), clamped to 1 and count (1 for no cells or a width that is not a number). */
    Q_INVOKABLE static int perLine(qreal width, qreal minimumColumnWidth, int count);
    /** The figure bands' gradient: left to right, indigo to violet. */
    Q_INVOKABLE static ZvGradient statGradient();
    /** ceil(count / perLine). */
    Q_INVOKABLE static int lineCount(qreal width, qreal minimumColumnWidth, int count);
    /** The number of cells on the line: perLine, fewer on the last line. */
    Q_INVOKABLE static int cellsOnLine(qreal width, qreal minimumColumnWidth, int count, int line);
};

/** Display figures for QML: ZvStatNumbers.tryParse(text), and the text of one frame of a count. */
class ZvStatNumbers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** An invalid reading when the text is not a single figure. */
    Q_INVOKABLE static ZvStatNumber tryParse(const QString& text);
    Q_INVOKABLE static QString format(const ZvStatNumber& number, double x) { return number.format(x); }
    /**
     * What a counting figure shows at the value: the text itself when it is not a figure or the
     * value has reached the figure's (within 1e-9), else the value in the figure's shape.
     */
    Q_INVOKABLE static QString frame(const QString& text, double value);
    /** The number with two decimals: the counted figures' default formatter. */
    Q_INVOKABLE static QString twoDecimals(double value) { return QString::number(value, 'f', 2); }
};
