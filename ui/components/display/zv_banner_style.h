#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The colour variants of inline banners. */
namespace ZvBannerVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Info, Success, Warning, Danger, Indigo };
Q_ENUM_NS(Value)
/** The variant of a number; info for a number that is none. */
[[nodiscard]] Value of(int value);
}

/**
 * A banner variant's colours in one theme: box, border, icon box, icon, title and message, and the
 * two ends of its solid gradient (diagonal from the top left, or left to right).
 */
struct ZvBannerColors {
    Q_GADGET
    QML_VALUE_TYPE(zvBannerColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor iconBackground MEMBER iconBackground)
    Q_PROPERTY(QColor icon MEMBER icon)
    Q_PROPERTY(QColor title MEMBER title)
    Q_PROPERTY(QColor message MEMBER message)
    Q_PROPERTY(QColor gradientStart MEMBER gradientStart)
    Q_PROPERTY(QColor gradientEnd MEMBER gradientEnd)
    Q_PROPERTY(bool gradientDiagonal MEMBER gradientDiagonal)

public:
    QColor background;
    QColor border;
    QColor iconBackground;
    QColor icon;
    QColor title;
    QColor message;
    QColor gradientStart;
    QColor gradientEnd;
    bool gradientDiagonal = false;

    [[nodiscard]] static ZvBannerColors of(ZvBannerVariant::Value variant, bool dark);
};

/** The banners' colours for QML: ZvBannerStyle.colors(ZvBannerVariant.Warning, ZvTheme.isDark); another number draws as info. */
class ZvBannerStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ZvBannerColors colors(int variant, bool dark);
};
