#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The avatar letters of a party: the first two characters of the trimmed name, upper-cased; "?" for no name. */
[[nodiscard]] QString twoLetters(const QString& name);

/** What the party table cells compute, for QML. */
class PartyCells : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString letters(const QString& name) { return twoLetters(name); }
};
