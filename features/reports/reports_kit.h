#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** QML's side of the report helpers: the share and money texts, the web-only hint, the payment icons. */
class ReportsKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString pct(double value);
    Q_INVOKABLE static QString num(double value);
    Q_INVOKABLE static QString webOnly();
    /** The web front end's host name (a build setting). */
    Q_INVOKABLE static QString webHost();
    Q_INVOKABLE static QVariantMap paymentIcon(const QString& label);
};
