#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The international dial code of a country (two letters, any case), without "+"; empty outside the table. */
[[nodiscard]] QString dialOf(const QString& countryCode);

/**
 * A phone number in international form: only digits and "+" kept; "00" at the start read as "+";
 * a number without "+" loses one leading "0" and gets "+" and the country's dial code; a "0"
 * right after the dial code is dropped. The empty text when nothing is left.
 */
[[nodiscard]] QString toE164(const QString& countryCode, const QString& raw);

/** Phone helpers of the signed-out screens for QML. */
class AuthPhone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString dialOf(const QString& countryCode) { return ::dialOf(countryCode); }
    Q_INVOKABLE static QString toE164(const QString& countryCode, const QString& raw) { return ::toE164(countryCode, raw); }
};
