#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/** The colours of a ZvLink: the base colour, and the one under the pointer (a given colour stays as it is). */
class ZvLinkStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The given colour when valid, else the theme's accent. */
    Q_INVOKABLE static QColor baseColor(const QColor& given);
    /** The given colour when valid; else the accent text colour in the dark theme, 0xFF4338CA in the light one. */
    Q_INVOKABLE static QColor hoverColor(const QColor& given, bool isDark);
};
