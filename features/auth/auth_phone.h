#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The international dial code of a country (two letters, any case), without "+"; empty outside the table. */
[[nodiscard]] QString dialOf(const QString& countryCode);

/**
 * A typed phone number in international form for the country (the one of the dial table): only
 * digits and "+" are kept, a leading "00" becomes "+", a national number loses one leading "0"
 * and gets "+" and the dial code, and a trunk "0" written right after the country's own code is
 * dropped. Empty when the text holds no digit and no "+".
 */
[[nodiscard]] QString toE164(const QString& countryCode, const QString& typed);

/** Phone helpers of the signed-out screens for QML. */
class AuthPhone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString dialOf(const QString& countryCode) { return ::dialOf(countryCode); }
    Q_INVOKABLE static QString toE164(const QString& countryCode, const QString& typed) { return ::toE164(countryCode, typed); }
};
