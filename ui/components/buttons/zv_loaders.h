#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/** The pulse of each dot of the two dot loaders, for a controller value in 0..1. */
class ZvDots : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The ease-in-out curve (cubic Bézier 0.42, 0, 0.58, 1) at t in 0..1. */
    [[nodiscard]] static qreal easeInOut(qreal t);

    /** ZvDotsLoader: dot i rises for 40 % of the cycle and falls for 60 %, 0.1143 of a cycle after dot i - 1. */
    Q_INVOKABLE static qreal kitLevel(qreal c, int i);
    Q_INVOKABLE static QColor kitColor(int i);
    /** DotsLoader: up and down within a cycle, dot i 0.15 of a cycle behind dot i - 1. */
    Q_INVOKABLE static qreal glassLevel(qreal v, int i);
    Q_INVOKABLE static QColor glassColor(int i);
};
