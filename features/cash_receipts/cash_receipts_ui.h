#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** The register's colours: the operation type pills by key, in the light and the dark theme. */
class CashReceiptsUi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** {background, text} of a type's pill; a key outside the table takes the colours of "other". */
    Q_INVOKABLE static QVariantMap typeColours(const QString& key, bool dark);
};
