#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/** QML's side of the placeholders: ZvTr.fill(qsTr("Bonjour {name}"), { name: n }). */
class ZvTr : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString fill(const QString& text, const QVariantMap& values);
};
