#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

/**
 * Gives a window a fresh scene graph renderer when the scene it drew is gone (a page left for another). Qt Quick's
 * batch renderer (Qt 6.4) keeps every batch it ever made in a pool, with its vertex, index and uniform buffers grown to
 * the largest scene that batch drew, and frees them only with the renderer: after a few heavy pages the window holds
 * buffers for all of them. A new renderer starts with none; it shares the render context's shaders, pipelines, glyph
 * caches and textures, so the next frame only batches and uploads the whole scene afresh, which a caller leaves out of a
 * frame that is already heavy (the router renews at the second frame after a page change, not the first). Once
 * that frame is shown, the graphics layer's idle update batches drop the copies of the uploads they carried, and the
 * heap gives its free pages back (glibc), so that buffers freed and made again at every page do not make it grow.
 */
class ZvRendererRenewal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /**
     * Replaces the window's renderer at its next frame, before the scene is synchronised. Only for a renderer on a
     * graphics API (OpenGL, Vulkan, …): the software scene graph keeps no such buffers. False when nothing is done.
     */
    Q_INVOKABLE static bool renew(QQuickWindow* window);
};
