#include "zv_renderer_renewal.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgrenderer_p.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/**
 * Run by the render loop before it synchronises the window's scene (the GUI thread waits meanwhile): takes the item
 * tree off the renderer's root and drops both; the synchronisation that follows finds no renderer, makes a new one over
 * a new root and marks every item to be synchronised again, as it does for a window's first frame.
 */
class ZvRenewRendererJob final : public QRunnable {
public:
    explicit ZvRenewRendererJob(QQuickWindow* window)
        : m_window(window)
    {
    }

    void run() override
    {
        // A job still waiting when its window goes is dropped with the window, never run.
        QQuickWindowPrivate* window = QQuickWindowPrivate::get(m_window);
        QSGRenderer* renderer = window->renderer;
        if (!renderer)
            return;
        QSGRootNode* root = renderer->rootNode();
        QSGNode* content = window->contentItem ? QQuickItemPrivate::get(window->contentItem)->itemNodeInstance : nullptr;
        if (root && content && content->parent() == root)
            root->removeChildNode(content);
        window->renderer = nullptr;
        delete root;
        delete renderer;
    }

private:
    QQuickWindow* m_window;
};

/**
 * Run on the render thread once the frame with the new renderer is shown, when the old renderer's buffers have been
 * freed. The graphics layer's pool of update batches (Qt 6.4) keeps, in every batch, each upload slot a frame ever
 * filled, with a copy as large as the largest vertex, index or texture upload it carried, for reuse, never shrunk: a
 * page's first frame uploads every batch of its scene, so after a few pages the pool holds copies of thousands of
 * uploads, and more as heavier frames reach more of its batches. Its idle batches give them back here. Then the heap
 * gives its free pages back (glibc): freed and made again at every page, the buffers of pages of different sizes leave
 * holes in the heap that it would otherwise keep growing around.
 */
class ZvReleaseUploadsJob final : public QRunnable {
public:
    explicit ZvReleaseUploadsJob(QQuickWindow* window)
        : m_window(window)
    {
    }

    void run() override
    {
        if (QRhi* rhi = QQuickWindowPrivate::get(m_window)->rhi)
            rhi->releaseCachedResources();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

private:
    QQuickWindow* m_window;
};

} // namespace

bool ZvRendererRenewal::renew(QQuickWindow* window)
{
    if (!window)
        return false;
    const QSGRendererInterface* renderer = window->rendererInterface();
    if (!renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi()))
        return false;
    window->scheduleRenderJob(new ZvRenewRendererJob(window), QQuickWindow::BeforeSynchronizingStage);
    window->scheduleRenderJob(new ZvReleaseUploadsJob(window), QQuickWindow::AfterSwapStage);
    window->update();
    return true;
}
