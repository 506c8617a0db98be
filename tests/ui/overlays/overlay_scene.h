#pragma once

#include "qml_scene.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <memory>

class QQuickItem;

/** The item's rectangle in window coordinates. */
[[nodiscard]] QRectF windowRect(QQuickItem* item);

/** A window of the given size whose root holds an overlay host (plus any extra QML inside the root). */
[[nodiscard]] std::unique_ptr<QmlScene> overlayScene(int width, int height, const QByteArray& extra = {});

/** Ends every toast and every open overlay, so that a test starts from a clean application state. */
void clearOverlays();

/** Writes a QML file into the folder and answers its address. */
QUrl writeQmlFile(const QString& folder, const QString& name, const QByteArray& qml);
