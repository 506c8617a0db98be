#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/**
 * QML's face of the feature pages' formatters and links: Ops.money(1234.5), Ops.dateDash(date),
 * Ops.relative(date), Ops.absUrl(path), Ops.openUrl(url)… Dates may be JS Dates, QDate or QDateTime
 * values or ISO 8601 texts; null, undefined and unreadable values count as no date.
 */
class Ops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Null and undefined format as 0. */
    Q_INVOKABLE static QString money(const QVariant& value);
    Q_INVOKABLE static QString number(double value);
    Q_INVOKABLE static QString integer(double value);
    /** Exactly `decimals` fraction digits (opsFixed): 2 with one decimal gives "2,0" in French. */
    Q_INVOKABLE static QString fixed(double value, int decimals);
    Q_INVOKABLE static QString two(int value);
    /** A shortcut's text for this platform: "⌘" is the command key on macOS and "Ctrl+" elsewhere ("⌘↵", "Ctrl+↵"). */
    Q_INVOKABLE static QString keys(const QString& text);

    Q_INVOKABLE static QString dateSlash(const QVariant& date);
    Q_INVOKABLE static QString dateDash(const QVariant& date);
    Q_INVOKABLE static QString apiDate(const QVariant& date);
    Q_INVOKABLE static QString time(const QVariant& date);
    Q_INVOKABLE static QString longDate(const QVariant& date);
    Q_INVOKABLE static QString relative(const QVariant& date);
    Q_INVOKABLE static QString shortAgo(const QVariant& date);

    /** The address as text, or null. */
    Q_INVOKABLE static QVariant absUrl(const QVariant& path);
    Q_INVOKABLE static void go(const QString& location);
    Q_INVOKABLE static void openUrl(const QString& text);

    Q_INVOKABLE static qreal pagePadding(qreal windowWidth);
    Q_INVOKABLE static int rowRevealDelay(int index);
    Q_INVOKABLE static QString rowRevealKey(int page, int index);

    Q_INVOKABLE static QColor twBackground(const QString& classes, const QColor& fallback);
    /** Without a valid fallback colour: 0xFF4F46E5. */
    Q_INVOKABLE static QColor twForeground(const QString& classes, const QColor& fallback = QColor());

    /** The date a QML value stands for; an invalid QDateTime for none. */
    [[nodiscard]] static QDateTime toDateTime(const QVariant& value);
};
