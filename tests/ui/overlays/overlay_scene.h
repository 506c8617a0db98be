#pragma once

#include "qml_scene.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <memory>

class QQuickItem;

/** The first item below root (root included) with the object name, depth first over the visual tree. */
[[nodiscard]] QQuickItem* findItem(QQuickItem* root, const QString& objectName);
/** Every item below root with the object name, in tree order. */
[[nodiscard]] QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName);
/** The window position of a point of the item (its centre by default). */
[[nodiscard]] QPoint windowPoint(QQuickItem* item, qreal fx = 0.5, qreal fy = 0.5);
/** The item's rectangle in window coordinates. */
[[nodiscard]] QRectF windowRect(QQuickItem* item);

/** A window of the given size whose root holds an overlay host (plus any extra QML inside the root). */
[[nodiscard]] std::unique_ptr<QmlScene> overlayScene(int width, int height, const QByteArray& extra = {});

/** Ends every toast and every open overlay, so that a test starts from a clean application state. */
void clearOverlays();

/** Writes a QML file into the folder and answers its address. */
QUrl writeQmlFile(const QString& folder, const QString& name, const QByteArray& qml);
