#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The international dial code of a country (two letters, any case), without "+"; empty outside the table. */
[[nodiscard]] QString dialOf(const QString& countryCode);

/** Phone helpers of the signed-out screens for QML. */
class AuthPhone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString dialOf(const QString& countryCode) { return ::dialOf(countryCode); }
};
