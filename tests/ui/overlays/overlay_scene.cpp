/*
 * Builds the windows the overlay tests run in and resets the overlay and toast singletons they
 * share. A scene that fails to load is still returned after a warning, so the fault shows later as
 * an item not found.
 */
#include "overlay_scene.h"

#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

QRectF windowRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

std::unique_ptr<QmlScene> overlayScene(int width, int height, const QByteArray& extra)
{
    auto scene = std::make_unique<QmlScene>(width, height);
    // The host comes after the extra QML, so at equal z it is painted above it.
    const QByteArray qml = "import QtQuick\nimport Orvantis.Ui\nRectangle {\n color: ZvTheme.pageBg\n" + extra
        + "\n ZvOverlayHost { objectName: \"host\"; anchors.fill: parent }\n}\n";
    if (!scene->load(qml))
        qWarning().noquote() << scene->errors().join(u'\n');
    return scene;
}

void clearOverlays()
{
    ZvToastModel* toasts = ZvToasts::instance()->toasts();
    while (toasts->count() > 0)
        ZvToasts::instance()->dismiss(toasts->entries().first().id);
    // Iterates over a list of its own, since dismissing takes requests off the registry's list.
    const QList<ZvOverlayRequest*> open = ZvOverlays::instance()->openRequests();
    for (ZvOverlayRequest* request : open)
        request->dismiss();
}

QUrl writeQmlFile(const QString& folder, const QString& name, const QByteArray& qml)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(qml);
    return QUrl::fromLocalFile(file.fileName());
}
