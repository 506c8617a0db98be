#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

/** The corner-radius tokens of the kit. */
class ZvRadius : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal rSm READ rSm CONSTANT)
    Q_PROPERTY(qreal r READ r CONSTANT)
    Q_PROPERTY(qreal rBase READ rBase CONSTANT)
    Q_PROPERTY(qreal rMd READ rMd CONSTANT)
    Q_PROPERTY(qreal rLg READ rLg CONSTANT)
    Q_PROPERTY(qreal rXl READ rXl CONSTANT)
    Q_PROPERTY(qreal rXxl READ rXxl CONSTANT)
    Q_PROPERTY(qreal rFull READ rFull CONSTANT)

public:
    using QObject::QObject;
    static constexpr qreal sm = 4, plain = 6, base = 8, md = 12, lg = 16, xl = 20, xxl = 24, full = 9999;
    [[nodiscard]] qreal rSm() const { return sm; }
    [[nodiscard]] qreal r() const { return plain; }
    [[nodiscard]] qreal rBase() const { return base; }
    [[nodiscard]] qreal rMd() const { return md; }
    [[nodiscard]] qreal rLg() const { return lg; }
    [[nodiscard]] qreal rXl() const { return xl; }
    [[nodiscard]] qreal rXxl() const { return xxl; }
    [[nodiscard]] qreal rFull() const { return full; }
};

/** The layout class of a window width: below 768 mobile, 768 to 1023 tablet, 1024 and more desktop. */
class ZvBreakpoint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Class { Mobile, Tablet, Desktop };
    Q_ENUM(Class)

    using QObject::QObject;

    /** A width that is not a number counts as desktop. */
    [[nodiscard]] static Class classOf(qreal width);
    Q_INVOKABLE static int of(qreal width) { return classOf(width); }
    Q_INVOKABLE static bool isMobile(qreal width) { return classOf(width) == Mobile; }
    Q_INVOKABLE static bool isTablet(qreal width) { return classOf(width) == Tablet; }
    Q_INVOKABLE static bool isDesktop(qreal width) { return classOf(width) == Desktop; }
    /** The value given for the width's layout class (zvValue). */
    Q_INVOKABLE static QVariant value(qreal width, const QVariant& mobile, const QVariant& tablet, const QVariant& desktop);
};

/** Turns media paths stored by the backend into addresses images can load, through one replaceable resolver. */
class ZvMedia : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Resolver = std::function<QString(const QString&)>;
    using QObject::QObject;

    /** Replaces the process-wide resolver (initially the identity). */
    static void setResolver(Resolver resolver);
    Q_INVOKABLE static QString resolve(const QString& path);
    /** Null for a null or empty path, without asking the resolver. */
    Q_INVOKABLE static QVariant resolveOrNull(const QVariant& path);
};
