#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The report screens' texts for QML: a share's percentage, the web-only hint and the web front end's host. */
class ReportTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString pct(double value);
    Q_INVOKABLE static QString webOnly();
    /** The web front end's host name (a build setting). */
    Q_INVOKABLE static QString webHost();
};
