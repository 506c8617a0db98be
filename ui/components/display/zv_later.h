#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * A call put off to the next turn of the event loop on behalf of an owner, skipped when the owner has gone by then.
 * `Qt.callLater` with a closure calls it whatever became of the items it names: an item left in the turn it was made in
 * (a screen left at once, a page the router replaced) then raised a TypeError from the delayed call.
 * `ZvLater.call(root, () => root.focusBox(0))`.
 */
class ZvLater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Calls `function` on the next turn of the event loop, unless `owner` is destroyed first. */
    Q_INVOKABLE static void call(QObject* owner, const QJSValue& function);
};
