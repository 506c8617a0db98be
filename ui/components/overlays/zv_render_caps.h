#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

/**
 * What the window's renderer does well enough to draw on every frame. A live blur of a page or of what lies behind a
 * modal is cheap on a graphics card, but on a rasteriser that draws on the processor (the software scene graph, or a
 * GL driver such as Mesa's llvmpipe in a virtual machine or a remote session) it holds up whole frames; there the
 * veils are drawn without it.
 */
class ZvRenderCaps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Whether backdrops blur in this window: false for the software scene graph and for a processor rasteriser. */
    Q_INVOKABLE static bool blurs(QQuickWindow* window);

    /** Whether a device name that a graphics driver reports is one of a rasteriser that draws on the processor. */
    [[nodiscard]] static bool isProcessorRasterizer(const QByteArray& deviceName);
};
